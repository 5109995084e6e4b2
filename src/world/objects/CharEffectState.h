#pragma once
// One token of the button-panel minigame: it circles, drops when picked, shows its result
// and flies to the hero.
#include <cstdint>
#include <memory>

class Char;

class CharEffectState {
public:
    static constexpr int32_t kNone = -999;   // no target

    int32_t x = 0, y = 0;
    int32_t targetX = kNone;   // where the token flies to at the end
    int32_t targetY = kNone;   // height it drops to when picked
    int32_t pathIndex = 0;     // position on the circling path
    int32_t vy = 0;
    int32_t vx = 0;
    int32_t dir = 0;
    int32_t iconId = 0;        // small-image id drawn for the token
    bool visible = true;
    bool picked = false;
    bool revealed = false;
    std::shared_ptr<Char> char_;   // placeholder character, see createChar

    CharEffectState() = default;

    // A placeholder character whose id is negative (-999..-801), so it never matches a
    // server character.
    void createChar();
};
