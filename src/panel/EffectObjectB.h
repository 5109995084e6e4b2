#pragma once
// A short table effect of the world: the small-icon frames of one of WorldScreen::effectDefs,
// shown on a character, on a monster or at a place, played a number of times, then dropped.
// Lives in EffectObject::effects, which the world ticks and paints.
#include <cstdint>
#include <memory>

#include "world/objects/effects/EffectObject.h"

class Char;
class EffectDef;
class Monster;

class EffectObjectB : public EffectObject {
public:
    std::shared_ptr<EffectDef> def;
    int32_t frame = 0;
    int32_t x = 0, y = 0;
    // Followed, not kept alive: a gone one leaves the effect at its last point.
    std::weak_ptr<Char> targetChar;
    std::weak_ptr<Monster> targetMonster;
    bool followsChar = false;   // a gone character counts as having left the map
    int16_t plays = 0;   // passes still to show, the current one included
    int32_t transform = 0;

    EffectObjectB() = default;

    // Effect number n is WorldScreen::effectDefs entry n - 1; a number outside the table, or an
    // entry not read, creates nothing. A character or monster not held by a shared pointer is not
    // followed: the effect stays where it stood (and such a character counts as gone).
    static void createEffect(int32_t number, Char& target, int32_t plays);
    static void createEffect(int32_t number, Monster& target, int32_t plays);
    static void createEffect(int32_t number, int32_t x, int32_t y, int32_t plays);
    static void createEffect(int32_t number, int32_t x, int32_t y, int32_t plays, int32_t transform);

    void update() override;
    void paint(GraphicsContext& g) override;
};
