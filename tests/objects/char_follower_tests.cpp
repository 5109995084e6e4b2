// The follower's eased glide, its frame cycle and bob, its server strip and the point its owner
// gives it every third tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "char_status_fixture.h"
#include "world/objects/chars/CharFollower.h"

namespace charstatustest {
namespace {

using CharFollowerTest = CharStatusFixture;

// The expected steps fit a quarter of the remaining distance per tick, rounded down, with the lost
// fraction carried to the next tick. Going up from 0 to 40, the quarters are 10, then 7.5 taken as
// 7, then 5.75 plus the carried 0.5 taken as 6. Going down, -7.5 rounds down to -8, which is why
// the two directions have different steps.
TEST_F(CharFollowerTest, FortyPixelsAwayMovesTenSevenSixAndEndsOnTheTarget) {
    struct Case {
        int32_t from, to;
        std::vector<int32_t> firstSteps;
    };
    for (const Case& c : {Case{0, 40, {10, 7, 6}}, Case{40, 0, {-10, -8, -5}}}) {
        SCOPED_TRACE(c.from);
        for (const bool vertical : {false, true}) {
            CharFollower f;
            int32_t& pos = vertical ? f.y : f.x;
            pos = c.from;
            (vertical ? f.targetY : f.targetX) = c.to;
            std::vector<int32_t> steps;
            // Only the first three steps are recorded. The remaining ticks let the glide run out,
            // so the final position can be compared exactly with the target.
            for (int32_t t = 0; t < 60; ++t) {
                const int32_t before = pos;
                f.update();
                if (steps.size() < 3) steps.push_back(pos - before);
            }
            EXPECT_EQ(steps, c.firstSteps);
            EXPECT_EQ(pos, c.to);
            // The other axis starts at its target of 0, so movement there would mean that the axes
            // are mixed up.
            EXPECT_EQ(vertical ? f.x : f.y, 0);
        }
    }
}

TEST_F(CharFollowerTest, TheDefaultStripCyclesFramesEveryThirdTickAndBobsOnePixel) {
    CharFollower f;
    std::vector<int32_t> frames;
    std::vector<int32_t> bob;
    for (int32_t t = 0; t < 24; ++t) {
        GameCanvas::gameTick = t;
        f.update();
        // Sampling at t = 0, 3, ... 21 gives eight frames, two full passes through the four-entry
        // strip 0, 1, 2, 1.
        if (t % 3 == 0) frames.push_back(f.frame);
        if (t < 10) {
            f.vanish();
            // The bob is read through the effect that vanish leaves behind. The follower rests at
            // y 0, so taking off the fixed 3 leaves only the bob: 0 for ticks 0 to 5, then 1 for
            // ticks 6 to 9.
            bob.push_back(tsupport::tableEffects().back().y - 3);
        }
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 2, 1, 0, 1, 2, 1}));
    EXPECT_EQ(bob, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
    for (const tsupport::TableEffect& e : tsupport::tableEffects()) {
        EXPECT_EQ(e.number, 60);
        EXPECT_EQ(e.plays, 1);
        EXPECT_FALSE(e.followsChar);   // left where the follower was
    }
}

TEST_F(CharFollowerTest, SetFramesNeedsACountAndFrames) {
    struct Case {
        int32_t count;
        std::vector<int32_t> frames;
        bool taken;
    };
    for (const Case& c : {Case{0, {3, 4}, false}, Case{-2, {3, 4}, false}, Case{2, {}, false}, Case{2, {3, 4}, true}}) {
        SCOPED_TRACE(c.count);
        CharFollower f;
        f.setFrames(c.count, c.frames, 40, 30);
        // A refused call leaves the defaults whole: a count of -1 and the built-in strip.
        EXPECT_EQ(f.frameCount, c.taken ? 2 : -1);
        EXPECT_EQ(f.frames, c.taken ? c.frames : (std::vector<int32_t>{0, 1, 2, 1}));
        for (int32_t t = 0; t < 9; ++t) {
            GameCanvas::gameTick = t;
            f.update();
        }
        if (c.taken) {
            // With the strip {3, 4} the frame is 3 from tick 0, 4 from tick 3 and 3 again from
            // tick 6, so tick 8 ends on 3.
            EXPECT_EQ(f.frame, 3);
        }
    }
}

TEST_F(CharFollowerTest, TheOwnerSetsItsTargetEveryThirdTickBesideAndAboveIt) {
    TileMap::pixelWidth = 400;
    struct Case {
        int32_t x, dir, followerX;
        int32_t targetX, followerDir;
    };
    // The target lies 20 pixels behind the owner, so x 200 gives 180 facing right and 220 facing
    // left. It is held 100 pixels off both map edges: 110 - 20 = 90 becomes 100, and 290 + 20 =
    // 310 becomes 300 on a map 400 wide. The last case shows that the follower faces its target,
    // not the way its owner faces.
    for (const Case c : {Case{200, 1, 0, 180, 1}, Case{200, -1, 300, 220, -1}, Case{110, 1, 0, 100, 1},
                         Case{290, -1, 0, 300, 1}}) {
        SCOPED_TRACE(c.x * 10 + c.dir);
        Char o;
        o.x = c.x;
        o.y = 150;
        o.dir = c.dir;
        o.follower = std::make_shared<CharFollower>();
        o.follower->x = c.followerX;
        GameCanvas::gameTick = 4;
        o.update();
        EXPECT_EQ(o.follower->targetX, 0);   // not a third tick: only the glide
        GameCanvas::gameTick = 3;
        o.update();
        EXPECT_EQ(o.follower->targetX, c.targetX);
        EXPECT_EQ(o.follower->targetY, 110);
        EXPECT_EQ(o.follower->dir, c.followerDir);
    }
}

}  // namespace
}  // namespace charstatustest
