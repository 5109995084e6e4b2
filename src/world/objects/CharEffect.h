#pragma once
// A dart thrown at a character. For now only its direction tables and sector lookup, which the
// directed and flying effects share: sixteen sectors of the circle, each with the frame (one of
// three images) and the image transform that draw a projectile pointing that way.
#include <array>
#include <cstdint>
#include <memory>

class Char;

class CharEffect {
public:
    static constexpr int32_t kSectorCount = 16;

    // Degrees, y pointing up; the seventeenth range (345..370) wraps round to sector 0.
    static constexpr std::array<int32_t, 18> sectorBounds = {0,   15,  37,  52,  75,  105, 127, 142, 165,
                                                             195, 217, 232, 255, 285, 307, 322, 345, 370};
    static constexpr std::array<int32_t, kSectorCount> sectorTransforms = {0, 0, 0, 7, 6, 6, 6, 2,
                                                                           2, 3, 3, 4, 5, 5, 5, 1};
    // Only the first sixteen entries are ever read.
    static constexpr std::array<int8_t, 25> sectorFrames = {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0,
                                                            1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0};

    // The sector 0..15 of v; a value on a shared bound belongs to the lower sector, and a value
    // outside 0..370 gives 0.
    static int32_t findRangeIndex(int32_t v);

    // The effect of that id at (x, y), attached to the character; until the dart effect lands
    // it only reports its call (HandlerSeam).
    static void create(int32_t x, int32_t y, bool flag, int32_t a, int32_t b, const std::shared_ptr<Char>& owner,
                       int32_t effectId);
};
