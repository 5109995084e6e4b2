#pragma once
// What the boss classes and the server-framed monster share: table stepping, gliding, their
// effect-data load, hits on the attack's targets and the pieces of their painting.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/objects/monsters/Monster.h"

class Char;
class EffectDataReader;
class GraphicsContext;
class Image;

namespace boss {

using Targets = std::vector<std::shared_ptr<Char>>;
using Damages = std::vector<int32_t>;

inline constexpr const char* kShadowPath = "/mainImage/shadowBig.png";

// One entry per tick, wrapping past the end; an empty table leaves both as they are.
void stepTable(const std::vector<int32_t>& table, int32_t& index, int32_t& frame);
// A quarter of the way, truncated toward zero, so it stops up to 3 pixels short.
void glide(int32_t& x, int32_t& y, int32_t tx, int32_t ty);

// Loads a class's own effect data "/x<zoom>/effectdata/<id>" into data. When the packaged set is
// missing or unreadable it asks the server for the monster's template, and the class then shares
// that template's reader: the answer fills that one, so the boss is drawn once it arrives.
// The monster's w and h follow the reader.
void loadEffectData(std::shared_ptr<EffectDataReader>& data, int32_t id, Monster& m);

// The first target when it names a character, else none.
std::shared_ptr<Char> firstTarget(const Targets& targets);
// f(target, damage) for every entry within both arrays that names a character.
template <typename F>
void forEachTarget(const Targets& targets, const Damages& damages, F f) {
    const size_t n = targets.size() < damages.size() ? targets.size() : damages.size();
    for (size_t i = 0; i < n; ++i) {
        if (targets[i]) f(targets[i], damages[i]);
    }
}
// Damage and the hit effect 102 on every target.
void hitAll(const Targets& targets, const Damages& damages);
void pointEffect(int32_t id, int32_t x, int32_t y);

// Shadow centred on (x, y), then the world view clip again.
void paintShadow(GraphicsContext& g, const std::shared_ptr<Image>& image, int32_t x, int32_t y);
// The body lifted by the objects' offset, mirrored unless it faces right.
void paintBody(GraphicsContext& g, const EffectDataReader& data, int32_t frame, int32_t x, int32_t y, int32_t dir);
// The framed red bar whose frame top is top; none without a maximum or at a zero share.
void paintBar(GraphicsContext& g, int32_t x, int32_t top, int32_t hp, int32_t maxHp);
// One pair of crack effects per painted frame, 50 pairs in all, running outward.
void paintCrack(bool& cracking, int32_t& crackStep, int32_t x, int32_t y, int32_t attackType);

}  // namespace boss

// A boss drawn from its own effect data: the state its attacks, dying and painting share.
class BossMonster : public Monster {
public:
    // Own copies; the base's fields of these names are not used.
    int32_t targetX = 0, targetY = 0;
    int32_t xShadow = 0;
    int32_t frameIndex = 0;
    int32_t frame = 0;
    bool cracking = false;
    int32_t crackStep = 0;
    boss::Targets targets;
    boss::Damages damages;
    int8_t attackType = 0;

protected:
    // Takes the server's attack and restarts the frame table; the status is the caller's.
    void takeAttack(const boss::Targets& targets, const boss::Damages& damages, int32_t kind);
    // Every fifth tick a spark 167 at a random point of the box.
    void dyingSparks(int32_t left, int32_t right, int32_t top, int32_t bottom);
    // Shadow, body, the bar whose frame top is barTop, and the running crack.
    void paintBoss(GraphicsContext& g, const std::shared_ptr<EffectDataReader>& data,
                   const std::shared_ptr<Image>& shadow, int32_t barTop);
};
