#pragma once
// The frame cursor a character keeps for one target of its attack: the frame of the hit
// animation shown on it and whether the hit is applied. The character code drives it.
#include <cstdint>
#include <memory>

class Char;
class EffectDef;
class Monster;

class EffectCursor {
public:
    int32_t frame = 0;
    std::shared_ptr<Monster> monster;   // the target when a monster
    std::shared_ptr<Char> char_;        // the target when a character
    std::shared_ptr<EffectDef> def;     // the hit animation
    bool applied = false;

    EffectCursor() = default;

    // Small-image id of frame `frame` of def; std::out_of_range with no def or a frame outside it.
    int32_t getFrameImageId() const;
};
