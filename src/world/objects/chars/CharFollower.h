#pragma once
// A character's follower; will hold the follower's images and motion.
#include <cstdint>

class CharFollower {
public:
    int16_t itemId = 0;   // the bag item that brings the follower
    int32_t x = 0, y = 0;
    int32_t dir = 1;
};
