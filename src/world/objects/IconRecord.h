#pragma once
// One level of a skill: what a character has and uses. Paints its icon with a cool-down shade.
#include <cstdint>
#include <memory>
#include <string>

class GraphicsContext;
class IconTemplate;

class IconRecord {
public:
    static constexpr int32_t kShadeColor = 0x298861;
    static constexpr float kShadeAlpha = 0.7f;
    static constexpr int32_t kBlockedColor = 0x0D613E;
    static constexpr int32_t kIconSize = 20;

    std::shared_ptr<IconTemplate> template_;
    int16_t skillId = 0;
    int32_t point = 0;          // level number
    int64_t powerRequired = 0;
    int32_t coolDown = 0;       // milliseconds
    int64_t lastUseTime = 0;    // clock of the last use; 0 until first used
    int32_t rangeX = 0, rangeY = 0;
    int32_t maxTargets = 0;
    int32_t manaUse = 0;
    bool blocked = false;       // tried during the cool-down: the shade flashes
    int16_t effectPercent = 0;
    std::string moreInfo;
    int16_t price = 0;

    IconRecord() = default;

    // The icon centred at (x, y) and, while the cool-down runs, a shade over it whose top
    // edge moves down as the cool-down runs out. Once it is over, clears blocked.
    void paint(int32_t x, int32_t y, GraphicsContext& g);
};
