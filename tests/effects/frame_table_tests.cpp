#include <gtest/gtest.h>

#include <optional>

#include "gfx/FrameTable.h"

namespace {

// The lists come from template data, so any length, an empty one included, must be survivable.
TEST(FrameTableTest, AgeOutsideTheListGivesNothing) {
    const FrameTable::Frames tail = {11, 12, 13};
    EXPECT_EQ(FrameTable::frameAt(tail, 0), 11);
    EXPECT_EQ(FrameTable::frameAt(tail, 2), 13);
    EXPECT_EQ(FrameTable::frameAt(tail, 3), std::nullopt);
    EXPECT_EQ(FrameTable::frameAt(tail, -1), std::nullopt);
    EXPECT_EQ(FrameTable::frameAt({}, 0), std::nullopt);
}

TEST(FrameTableTest, HeadRowCyclesWithTheTickAndChecksTheFrame) {
    const std::vector<FrameTable::Frames> rows = {{1, 2, 3}, {4, 5}};
    EXPECT_EQ(FrameTable::headFrameAt(rows, 0, 2), 3);
    EXPECT_EQ(FrameTable::headFrameAt(rows, 3, 1), 5);             // row 3 mod 2
    EXPECT_EQ(FrameTable::headFrameAt(rows, 1, 2), std::nullopt);  // a short row
    EXPECT_EQ(FrameTable::headFrameAt(rows, -1, 0), std::nullopt);
    EXPECT_EQ(FrameTable::headFrameAt(rows, 0, -1), std::nullopt);
    EXPECT_EQ(FrameTable::headFrameAt({}, 7, 0), std::nullopt);    // no rows: no division by zero
    EXPECT_EQ(FrameTable::headFrameAt({{}}, 7, 0), std::nullopt);
}

}  // namespace
