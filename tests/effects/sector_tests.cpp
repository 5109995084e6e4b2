/*
 * Checks how an angle in degrees becomes one of 16 sectors, and how the sector then selects a
 * frame and a transform from two parallel tables. Three frames serve the whole circle, turned or
 * mirrored by the transform.
 */
#include <gtest/gtest.h>

#include "world/objects/CharEffect.h"

namespace {

struct SectorRow {
    int32_t lo, hi;   // inclusive range of angles in the sector
    int32_t transform, frame;
};

// Every sector at both ends, with the image it draws.
TEST(SectorLookupTest, RangesTransformsAndFrames) {
    const SectorRow rows[] = {
        {0, 15, 0, 0},      {16, 37, 0, 1},     {38, 52, 0, 2},     {53, 75, 7, 1},
        {76, 105, 6, 0},    {106, 127, 6, 1},   {128, 142, 6, 2},   {143, 165, 2, 1},
        {166, 195, 2, 0},   {196, 217, 3, 1},   {218, 232, 3, 2},   {233, 255, 4, 1},
        {256, 285, 5, 0},   {286, 307, 5, 1},   {308, 322, 5, 2},   {323, 345, 1, 1},
    };
    // The row number is the expected sector. Testing both ends of a range catches a limit that is
    // off by one.
    for (int32_t s = 0; s < 16; ++s) {
        const SectorRow& r = rows[s];
        for (const int32_t v : {r.lo, r.hi}) {
            const int32_t found = CharEffect::findRangeIndex(v);
            EXPECT_EQ(found, s) << v;
            EXPECT_EQ(CharEffect::sectorTransforms[static_cast<size_t>(found)], r.transform) << v;
            EXPECT_EQ(CharEffect::sectorFrames[static_cast<size_t>(found)], r.frame) << v;
        }
    }
}

// Sector 0 straddles the zero angle, so 346 to 359 belong to it too. Negative and huge values fall
// back to it as well.
TEST(SectorLookupTest, WrapAndOutsideValuesGiveSectorZero) {
    for (const int32_t v : {346, 359, 360, 370, 371, -1, 1000, INT32_MIN, INT32_MAX})
        EXPECT_EQ(CharEffect::findRangeIndex(v), 0) << v;
}

}  // namespace
