#pragma once
// One frame of a skill animation: the body frame, three effect slots and a thrown effect.
#include <cstdint>

class IntRecord13 {
public:
    int32_t bodyFrame = 0;   // body frame of the character, 0..32
    int32_t effect1Id = 0;   // 1-based index into WorldScreen::effectDefs; 0 none
    int32_t effect1X = 0, effect1Y = 0;
    int32_t effect2Id = 0, effect2X = 0, effect2Y = 0;
    int32_t effect3Id = 0, effect3X = 0, effect3Y = 0;
    int32_t thrownEffect = 0;   // 0 none; 1..99 a directed effect; 100 and above a flying effect
    int32_t thrownX = 0, thrownY = 0;

    IntRecord13() = default;
};
