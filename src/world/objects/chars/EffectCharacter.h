#pragma once
// A character (the server's clan id -100) that the server switches into scripted attacks drawn
// from two effect-data sets; between them a plain character.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/objects/chars/Char.h"

class EffectDataReader;
class EffectTemplate;

class EffectCharacter : public Char {
public:
    static std::shared_ptr<EffectDataReader> effectDataA, effectDataB;   // effect data 102 and 103
    static const std::vector<int32_t> frames0, frames1, frames2, frames3;
    static const std::array<const std::vector<int32_t>*, 4> actionFrames;

    EffectCharacter();

    int8_t action = -1;   // -1: a plain character
    int32_t frameIndex = 0;
    int32_t frame = 0;
    int32_t targetX = 0, targetY = 0;
    std::vector<std::shared_ptr<Char>> targets;
    std::vector<int32_t> damages;
    int32_t targetIndex = 0;
    int32_t savedDir = 1;
    bool trailOn = false;
    int32_t trailOffset = 0;
    std::shared_ptr<EffectTemplate> grabEffect;
    std::shared_ptr<Char> grabbed;

    void setAction(int32_t action, int32_t x, int32_t y, std::vector<std::shared_ptr<Char>> targets,
                   std::vector<int32_t> damages);
    void attachEffect(int32_t charId);
    void update() override;
    void paint(GraphicsContext& g) override;
    void stepAction();

private:
    bool scripted() const { return action >= 0 && action <= 3; }
    // Targets reached by hits: those inside both arrays.
    size_t targetCount() const { return std::min(targets.size(), damages.size()); }
    void updateGrab();
    void updateTrail();
    void updateDash();
    void hit(size_t i);
};
