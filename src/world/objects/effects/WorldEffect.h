#pragma once
// An effect definition played at a fixed map point a number of times; lives in
// EffectObject::worldEffects.
#include <cstdint>
#include <memory>

#include "world/objects/effects/EffectObject.h"

class Char;
class EffectDef;
class Monster;

class WorldEffect : public EffectObject {
public:
    static constexpr int32_t kPaintBudget = 7;   // drawn per frame at zoom level 1

    std::shared_ptr<EffectDef> def;
    int32_t frame = 0;
    int32_t offsetX = 0, offsetY = 0;
    int32_t x = 0, y = 0;
    std::shared_ptr<Char> char_;         // never set
    std::shared_ptr<Monster> monster;    // never set
    int16_t loops = 0;                   // plays still to run, the current one included
    int64_t endTime = 0;                 // never set
    int32_t transform = 0;

    WorldEffect() = default;

    // Definition id (1-based into WorldScreen::effectDefs) at (x, y), appended to worldEffects.
    // std::out_of_range when no definition answers the id.
    static std::shared_ptr<WorldEffect> createEffect(int32_t id, int32_t x, int32_t y, int32_t loops);

    void update() override;
    void paint(GraphicsContext& g) override;
};
