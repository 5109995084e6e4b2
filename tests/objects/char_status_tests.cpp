// The status machine tick by tick on a small flag grid, the move requests it sends, the map-exit
// test and the skill hold states on the manual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "char_status_fixture.h"
#include "engine/Clock.h"
#include "gfx/GraphicsContext.h"
#include "ui/SoundManager.h"
#include "world/WorldScreen.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/items/MapWaypoint.h"

namespace charstatustest {
namespace {

// Drives a character's status by hand: a test places a character on the flag grid, sets its status
// and speed, calls the tick method and compares position, status and the requests the main session
// received. Positions are pixels with y growing downward, so tile row r has its top at 24 * r and
// a rise makes y smaller. The skill holds also depend on elapsed time, so their tests advance the
// clock between calls. Where a test loops over cases on shared characters, a case must set again
// what the one before it changed.
Bytes moveBytes(int8_t air, int32_t x, std::optional<int32_t> y) {
    // x goes out high byte first: x = 60 gives the bytes 0 and 60 after the air byte.
    Bytes b{air, static_cast<int8_t>(x >> 8), static_cast<int8_t>(x & 0xff)};
    // The two y bytes are optional because a move at an unchanged height is expected without them,
    // so such a request is 3 bytes long instead of 5.
    if (y) {
        b.push_back(static_cast<int8_t>(*y >> 8));
        b.push_back(static_cast<int8_t>(*y & 0xff));
    }
    return b;
}

// gtest builds a new instance for each test, so both characters and both sessions start fresh
// there, while the cases looped over inside one test share them.
class CharStatusTest : public CharStatusFixture {};

// The speed of -10 loses one pixel a tick. The nine ticks that stay in the jump rise 10 + 9 + ...
// + 2 = 54, and the tenth adds the last pixel: 200 - 55 = 145.
TEST_F(CharStatusTest, JumpRisesFiftyFivePixelsThenTheHeroFliesAndOthersWait) {
    for (const bool me : {false, true}) {
        SCOPED_TRACE(me);
        Char& c = me ? *hero : *other;
        c.x = 60;
        c.y = 200;
        c.vy = -10;
        c.status = Char::STATUS_JUMP;
        std::vector<int32_t> rises;
        for (int32_t t = 0; t < 10; ++t) {
            const int32_t before = c.y;
            c.runStatusHandler();
            // The tenth tick already changes the status, so its rise is left out of the list and
            // the expected list has nine entries.
            if (c.status == Char::STATUS_JUMP) rises.push_back(before - c.y);
        }
        EXPECT_EQ(rises, (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2}));
        if (me) {
            EXPECT_EQ(c.status, Char::STATUS_FLY);
            // The flight remembers the top of the jump, not the y it then holds; a later fall uses
            // this height to choose its platform.
            EXPECT_EQ(c.flightStartY, 145);
            // The test sets no vx, so this speed comes from the change into flight.
            EXPECT_EQ(c.vx, 4);
        } else {
            EXPECT_EQ(c.status, Char::STATUS_WAIT);
            EXPECT_EQ(c.y, 145);
        }
    }
}

// With steps 1 to 8 the first eight ticks cover 36 px and later ones 8 px each. Over the row at 96
// the fall reaches 92 after 15 ticks, and the next step would pass the top, so landing has to pull
// y back to 96. Without ground, 36 + 31 * 8 = 284, just above the map's lower edge at 288.
TEST_F(CharStatusTest, FallGainsAPixelATickUpToEightAndLandsOnATileTopOnly) {
    struct Case {
        const char* name;
        bool me;
        int32_t groundFlags;
        int32_t status, y;
    };
    const Case cases[] = {
        {"another character waits on the tile", false, TileMap::T_TOP, Char::STATUS_WAIT, 96},
        {"the hero stands on it", true, TileMap::T_TOP, Char::STATUS_STAND, 96},
        {"a wall flag is no ground: down to the bottom", false, TileMap::T_LEFT, Char::STATUS_STAND, 284},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The grid is wiped because the cases give row 4 different flags and a leftover tile top
        // would catch the wall case.
        TileMap::tileTypes.assign(120, TileMap::T_EMPTY);
        groundRow(4, k.groundFlags);
        Char& c = k.me ? *hero : *other;
        c.x = 60;
        c.y = 0;
        c.vy = 0;
        c.status = Char::STATUS_FALL;
        c.sentX = 60;
        c.sentY = 0;
        std::vector<int32_t> steps;
        // The cap of 60 ticks keeps a fall that never lands from hanging the test; the longest one
        // here, down to 284, needs about 39.
        for (int32_t t = 0; t < 60 && c.status == Char::STATUS_FALL; ++t) {
            const int32_t before = c.y;
            c.runStatusHandler();
            // Only ticks that end still falling are recorded, since the landing tick may be cut
            // short by the ground.
            if (c.status == Char::STATUS_FALL) steps.push_back(c.y - before);
        }
        EXPECT_EQ(c.status, k.status);
        EXPECT_GE(c.y, k.y);
        EXPECT_LE(c.y, k.y + 3);
        if (k.y == 96) {
            EXPECT_EQ(c.y, 96);
        }
        // The ninth step is the first where the limit matters (8 instead of 9), so a shorter list
        // would not show it.
        ASSERT_GE(steps.size(), 9u);
        for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], std::min<int32_t>(static_cast<int32_t>(i) + 1, 8));
    }
}

// A start height of 192 makes the fall ignore the platform at 144 and stop on the one at 192. A
// start height of 0 holds nothing back, so the first platform below y = 100 catches it. Landing
// sets the height back to 0, so the next fall is an ordinary one.
TEST_F(CharStatusTest, AFlightFallsThroughHigherPlatformsDownToWhereItStarted) {
    struct Case {
        int32_t flightStartY, landsAt;
    };
    for (const Case& k : {Case{192, 192}, Case{0, 144}}) {
        SCOPED_TRACE(k.flightStartY);
        groundRow(6);   // top at 144
        groundRow(8);   // top at 192
        other->x = 60;
        other->y = 100;
        other->vy = 0;
        other->flightStartY = k.flightStartY;
        other->status = Char::STATUS_FALL;
        // The tick count is ignored; a fall that never ended would show in the status check that
        // follows.
        runUntil(*other, [&] { return other->status != Char::STATUS_FALL; });
        EXPECT_EQ(other->status, Char::STATUS_WAIT);
        EXPECT_EQ(other->y, k.landsAt);
        EXPECT_EQ(other->flightStartY, 0);
    }
}

// The step is vx = 4, halved on slow ground and doubled by a transform, so with both it is 4
// again. The flags read are those of the row the body is in (y 72 to 95), not of the ground row
// under the feet.
TEST_F(CharStatusTest, RunCoversHalfTheDistanceOnSlowGround) {
    struct Case {
        const char* name;
        int32_t bodyFlags;
        int8_t transform;
        int32_t step;
    };
    const Case cases[] = {
        {"plain", 0, 0, 4},
        {"slow ground", TileMap::T_WATER, 0, 2},
        {"transformed runs twice as far", 0, 1, 8},
        {"transformed on slow ground", TileMap::T_WATER, 1, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        groundRow(4);
        // Row 3 is written again for each case, so the plain cases also clear the flags the case
        // before them left.
        groundRow(3, k.bodyFlags);   // the tile the feet stand in front of
        other->x = 30;
        other->y = 96;
        other->vx = 4;
        other->transform = k.transform;
        other->status = Char::STATUS_RUN;
        // Three ticks show that the step stays the same, as this character's vx does not fade
        // while it runs.
        for (int32_t t = 1; t <= 3; ++t) {
            other->runStatusHandler();
            EXPECT_EQ(other->x, 30 + t * k.step);
        }
        EXPECT_EQ(other->status, Char::STATUS_RUN);
    }
}

// A stopped runner keeps 11 px from the wall. Column 5 starts at x 120, which gives 120 - 11 =
// 109; column 2 ends at x 72, which gives 72 + 11 = 83. The flag names a side of the tile: a run
// to the right is stopped by the left side, a run to the left by the right side.
TEST_F(CharStatusTest, WallsStopARunFacingRightAndLeft) {
    struct Case {
        const char* name;
        bool me;
        int32_t dir, x, wallColumn, wallFlag;
        int32_t status, stopX;
    };
    const Case cases[] = {
        {"hero facing right", true, 1, 105, 5, TileMap::T_LEFT, Char::STATUS_STAND, 109},
        {"hero facing left", true, -1, 88, 2, TileMap::T_RIGHT, Char::STATUS_STAND, 83},
        {"the other kind of wall does not stop it", true, 1, 105, 5, TileMap::T_RIGHT, Char::STATUS_STAND, 115},
        {"another character waits at the wall", false, 1, 105, 5, TileMap::T_LEFT, Char::STATUS_WAIT, 109},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TileMap::tileTypes.assign(120, TileMap::T_EMPTY);
        groundRow(4);
        // The wall stands in row 3, level with the body, as the feet are at y 96 on top of row 4.
        setTile(k.wallColumn, 3, k.wallFlag);
        Char& c = k.me ? *hero : *other;
        c.x = k.x;
        c.y = 96;
        c.dir = k.dir;
        c.vx = k.dir * 4;
        c.status = Char::STATUS_RUN;
        // With the wrong wall flag the run still ends, but by itself: at x 115, 10 px on, with vx
        // down to 0.
        runUntil(c, [&] { return c.status != Char::STATUS_RUN; });
        EXPECT_EQ(c.status, k.status);
        EXPECT_EQ(c.x, k.stopX);
        EXPECT_EQ(c.vx, 0);
    }
}

// The first tick would bring y to 190 and the head into the tile. The jump then ends at once, with
// y set to 192, the line just below the ceiling tile, and a downward speed of 1.
TEST_F(CharStatusTest, ACeilingEndsAJump) {
    setTile(2, 7, TileMap::T_CEILING);   // y 168 to 191
    other->x = 60;
    other->y = 200;
    other->vy = -10;
    other->status = Char::STATUS_JUMP;
    other->runStatusHandler();   // the head reaches y 190 - 32 + 24 = 182
    EXPECT_EQ(other->status, Char::STATUS_FALL);
    EXPECT_EQ(other->vy, 1);
    EXPECT_EQ(other->y, 192);
}

// Dying first moves the body up and only then to the target, so the height is checked after seven
// ticks (100 - 42 = 58) and the end point separately. startDying itself sets hp to 0.
TEST_F(CharStatusTest, DyingRisesFortyTwoPixelsThenEndsExactlyOnTheTarget) {
    other->x = 100;
    other->y = 100;
    other->hp = 50;
    other->startDying(140, 200);
    EXPECT_EQ(other->status, Char::STATUS_DYING);
    EXPECT_EQ(other->hp, 0);
    for (int32_t t = 0; t < 7; ++t) other->runStatusHandler();
    EXPECT_EQ(other->y, 58);
    EXPECT_EQ(other->frame, 23);
    const int32_t ticks = runUntil(*other, [&] { return other->status != Char::STATUS_DYING; });
    // runUntil gives -1 when its limit runs out, so a positive count proves that the dying ended.
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(other->status, Char::STATUS_DEAD);
    EXPECT_EQ(other->x, 140);
    EXPECT_EQ(other->y, 200);
}

// The landing spot is (60, 96). With 0 as the last reported height a request is due; with 96 the
// server already has this position and nothing is sent.
TEST_F(CharStatusTest, TheHeroReportsALandingOnlyOffItsReportedPosition) {
    struct Case {
        int32_t sentY;
        bool sent;
    };
    for (const Case& k : {Case{0, true}, Case{96, false}}) {
        SCOPED_TRACE(k.sentY);
        // The session keeps its requests from case to case, so the list is emptied before the next
        // landing.
        main->sent.clear();
        groundRow(4);
        hero->x = 60;
        hero->y = 50;
        hero->vy = 0;
        hero->sentX = 60;
        hero->sentY = k.sentY;
        hero->status = Char::STATUS_FALL;
        runUntil(*hero, [&] { return hero->status != Char::STATUS_FALL; });
        ASSERT_EQ(hero->y, 96);
        if (k.sent) {
            // The leading 0 marks a position on the ground; requests sent from a flight carry 1.
            EXPECT_EQ(moves(), (std::vector<Bytes>{moveBytes(0, 60, 96)}));
        } else {
            EXPECT_TRUE(moves().empty());
        }
    }
}

// The limits are exclusive and work in both directions: 96 across and 24 up or down still send
// nothing, while 97 or 25 do. One axis over its limit is enough.
TEST_F(CharStatusTest, StartingAFlightReportsBeyondNinetySixAcrossOrTwentyFiveUp) {
    struct Case {
        int32_t dx, dy;
        bool sent;
    };
    const Case cases[] = {{96, 24, false}, {97, 0, true}, {-97, 0, true}, {0, 25, true}, {0, -25, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.dx) + "," + std::to_string(k.dy));
        main->sent.clear();
        hero->x = 120;
        hero->y = 108;   // already 12 below a tile line, where the flight holds it
        // The reported position is placed dx and dy away, so the hero's own position stays the
        // same in all the cases.
        hero->sentX = 120 - k.dx;
        hero->sentY = 108 - k.dy;
        hero->startFly();
        EXPECT_EQ(hero->status, Char::STATUS_FLY);
        EXPECT_EQ(hero->y, 108);
        if (k.sent) {
            // A flight that is only off sideways leaves the height out of the request; once dy is
            // not 0, y = 108 follows x.
            const std::optional<int32_t> y = k.dy != 0 ? std::optional<int32_t>(108) : std::nullopt;
            EXPECT_EQ(moves(), (std::vector<Bytes>{moveBytes(1, 120, y)}));
        } else {
            EXPECT_TRUE(moves().empty());
        }
    }
}

// A server position at another height starts a flight to that point instead of a jump there. The
// hero ends standing exactly on it, and the arrival sends a single move request.
TEST_F(CharStatusTest, FlyToEndsOnThePointClearsTheExitRequestAndReportsOnce) {
    hero->x = 50;
    hero->y = 200;
    hero->setPositionFromServer(80, 100);
    EXPECT_EQ(hero->status, Char::STATUS_FLY_TO);
    // Set after the placement call, so that only the flight can be what clears it.
    Char::exitRequested = true;
    hero->sentX = 60;   // a report that went out on the way
    hero->sentY = 150;
    runUntil(*hero, [&] { return hero->status != Char::STATUS_FLY_TO; });
    EXPECT_EQ(hero->status, Char::STATUS_STAND);
    EXPECT_EQ(hero->x, 80);
    EXPECT_EQ(hero->y, 100);
    EXPECT_FALSE(Char::exitRequested);
    // The air byte is 1 although the hero stands by now, as the move was made in flight.
    EXPECT_EQ(moves(), (std::vector<Bytes>{moveBytes(1, 80, 100)}));
}

// With y unchanged at 100 there is no flight: x is set at once and the status stays. The call also
// releases a pending exit, since it clears the request flag, the input lock and the walking target
// together.
TEST_F(CharStatusTest, AServerPlacementAtTheSameHeightOnlyMovesAcrossAndUnlocks) {
    hero->y = 100;
    hero->status = Char::STATUS_STAND;
    Char::exitRequested = true;
    Char::inputLocked = true;
    hero->moveTarget = std::make_shared<ScreenRect>(1, 1);
    hero->setPositionFromServer(77, 100);
    EXPECT_EQ(hero->x, 77);
    EXPECT_EQ(hero->status, Char::STATUS_STAND);
    EXPECT_FALSE(Char::exitRequested);
    EXPECT_FALSE(Char::inputLocked);
    EXPECT_EQ(hero->moveTarget, nullptr);
}

// Three rules are told apart. On map 48 the lower edge alone counts, from y = 288 - 48 = 240.
// Elsewhere the hero must be inside the waypoint, outside a cutscene and with exits not blocked.
// Maps 47 and 45 also accept a looser test that reaches down to y = 30 + 50 = 80, on 45 only at pk
// type 0.
TEST_F(CharStatusTest, MapExits) {
    struct Case {
        const char* name;
        int32_t map, x, y;
        int8_t pkType;
        bool cutscene, blockExits;
        bool exit;
    };
    // one waypoint, x 100..200, y 30..50
    const Case cases[] = {
        {"map 48 within 48 px of the bottom", 48, 10, 240, 0, false, false, true},
        {"map 48 just above that", 48, 10, 239, 0, false, false, false},
        {"the bottom counts even in a cutscene", 48, 10, 280, 0, true, false, true},
        {"inside the rectangle", 1, 150, 40, 0, false, false, true},
        {"inside, in a cutscene", 1, 150, 40, 0, true, false, false},
        {"inside, exits blocked", 1, 150, 40, 0, false, true, false},
        {"map 47 strictly inside x, y up to top + bottom", 47, 150, 80, 0, false, false, true},
        {"map 47 on the x edge", 47, 100, 80, 0, false, false, false},
        {"map 47 below top + bottom", 47, 150, 81, 0, false, false, false},
        {"elsewhere the loose test does not count", 1, 150, 80, 0, false, false, false},
        {"map 45 loose test at pk type 0", 45, 150, 80, 0, false, false, true},
        {"map 45 loose test at pk type 1", 45, 150, 80, 1, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TileMap::mapId = 1;   // a map where the waypoint exists
        TileMap::waypoints.removeAllElements();
        PopupBox::boxes.removeAllElements();
        MapWaypoint::create(100, 30, 200, 50, false, false, "x");
        // The waypoint enters the list through create, and a missing one would let the cases that
        // expect no exit pass for the wrong reason.
        ASSERT_EQ(TileMap::waypoints.size(), 1);
        TileMap::mapId = k.map;
        hero->x = k.x;
        hero->y = k.y;
        hero->pkType = k.pkType;
        hero->inCutscene = k.cutscene;
        hero->blockExits = k.blockExits;
        EXPECT_EQ(hero->isAtMapExit(), k.exit);
    }
}

// The hero starts inside the waypoint with an outdated reported height. The position has to go out
// before the exit request, so the order of the two is checked as well.
TEST_F(CharStatusTest, AJumpIntoAnExitAsksOnceAndLocksInput) {
    TileMap::mapId = 1;
    MapWaypoint::create(40, 100, 80, 220, false, false, "x");
    hero->x = 60;
    hero->y = 200;
    hero->sentX = 60;
    hero->sentY = 230;
    hero->vy = -5;
    hero->status = Char::STATUS_JUMP;
    hero->runStatusHandler();
    // The second tick is still inside the exit; two requests in total show that it asked for
    // nothing more.
    hero->runStatusHandler();
    EXPECT_TRUE(Char::exitRequested);
    EXPECT_TRUE(Char::inputLocked);
    ASSERT_EQ(main->sent.size(), 2u);
    EXPECT_EQ(main->sent[0].command, -7);
    EXPECT_EQ(main->sent[1].command, -23);
}

// --- skill hold states ----------------------------------------------------------------------

TEST_F(CharStatusTest, CastRiseClimbsThreePixelsATickForTwentyTicksThenHolds) {
    hero->x = 60;
    hero->y = 200;
    hero->castRise = true;
    hero->holdMs = 1000;
    hero->lockMove = true;
    hero->status = Char::STATUS_STAND;
    giveCastSkill(*hero, 10);
    for (int32_t t = 0; t < 20; ++t) ASSERT_TRUE(hero->updateHoldStates());
    EXPECT_EQ(hero->y, 140);
    EXPECT_EQ(hero->status, Char::STATUS_JUMP);
    // The hold's time is measured from here, so a changed start time would shift the end checked
    // below.
    EXPECT_EQ(hero->stateStartMs, kStartMs);
    engine::Clock::advance(1000);
    hero->updateHoldStates();
    EXPECT_EQ(hero->frame, 32);
    EXPECT_TRUE(hero->castRise) << "not more than holdMs yet";
    engine::Clock::advance(1);
    hero->updateHoldStates();
    EXPECT_FALSE(hero->castRise);
    EXPECT_TRUE(hero->castDone);
    EXPECT_TRUE(hero->skipPaint);
    // A completed hold starts the skill's animation, which needs the skill and the standing
    // monster given above.
    EXPECT_TRUE(released(*hero));
    EXPECT_EQ(hero->y, 140);
}

// The time limit is the smaller of holdMs and 10000 ms and has to be exceeded, so 10000 does not
// end a hold and 10001 does. Running out of state ticks ends it too, but then the skill is not
// started. One call is enough from a count of 498 for a hold and 499 for a rise.
TEST_F(CharStatusTest, HoldStatesEndAfterTheHoldAtMostTenSecondsOrAtStateTicks500) {
    struct Case {
        const char* name;
        bool rise;
        int32_t holdMs;
        int64_t wait;
        int32_t stateTicks;
        bool ended, released;
    };
    const Case cases[] = {
        {"hold: ten seconds cap a long holdMs", false, 50000, 10001, 0, true, true},
        {"hold: exactly ten seconds is not more", false, 50000, 10000, 0, false, false},
        {"hold: state ticks reach 500", false, 50000, 0, 498, true, false},
        {"rise: ten seconds cap", true, 50000, 10001, 0, true, true},
        {"rise: state ticks reach 500", true, 50000, 0, 499, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new character per case keeps a skill started in one case from counting as started in
        // the next.
        const auto fresh = std::make_shared<Char>();
        Char& c = *fresh;
        // This character does not come from getMyChar, so it is marked as the own hero by hand.
        c.isMe = true;
        giveCastSkill(c, k.rise ? 10 : 11);
        c.y = 200;
        c.castHold = !k.rise;
        c.castRise = k.rise;
        c.holdTicks = 20;   // a rise already at the top
        c.stateStartMs = engine::Clock::millis();
        c.holdMs = k.holdMs;
        c.stateTicks = k.stateTicks;
        engine::Clock::advance(k.wait);
        // The call returns true even when it ends the hold, so the result tells that a hold was
        // handled in this tick, not that it goes on.
        EXPECT_TRUE(c.updateHoldStates());
        // One of the two flags was set above, so both being off means the hold ended.
        EXPECT_EQ(k.ended, !c.castHold && !c.castRise);
        EXPECT_EQ(released(c), k.released);
    }
}

// The head at 200 - 32 = 168 already touches the ceiling tile, so the rise ends before moving a
// pixel. That call still returns true; the next one finds nothing held and returns false.
TEST_F(CharStatusTest, ACeilingEndsACastRise) {
    setTile(2, 7, TileMap::T_CEILING);   // y 168 to 191: the head at 200 - 32
    other->x = 60;
    other->y = 200;
    other->castRise = true;
    EXPECT_TRUE(other->updateHoldStates());
    EXPECT_FALSE(other->castRise);
    EXPECT_EQ(other->y, 200);
    EXPECT_FALSE(other->updateHoldStates());
}

// The hold ends in both statuses, as 101 ms is more than its 100, but only the standing character
// sets off the shockwave, at its own position.
TEST_F(CharStatusTest, AHoldOfRaceTwoEndsWithAViewDragOutsideDying) {
    for (const int32_t status : {Char::STATUS_STAND, Char::STATUS_DYING}) {
        SCOPED_TRACE(status);
        WorldScreen::camX = WorldScreen::camY = 0;
        // The screen object is shared by both rounds, so the mark of the standing case must be
        // cleared before the dying one.
        WorldScreen::getInstance()->shockwaveOn = false;
        other->race = 2;
        other->x = 70;
        other->y = 90;
        other->status = status;
        other->castHold = true;
        other->holdMs = 100;
        other->stateStartMs = engine::Clock::millis();
        engine::Clock::advance(101);
        other->updateHoldStates();
        EXPECT_FALSE(other->castHold);
        const std::shared_ptr<WorldScreen> w = WorldScreen::getInstance();
        EXPECT_EQ(w->shockwaveOn, status == Char::STATUS_STAND);
        if (w->shockwaveOn) {
            EXPECT_EQ(std::make_pair(w->shockwaveX, w->shockwaveY), std::make_pair(70, 90));
        }
    }
}

// clearState drops the hold flags and the attack repeat in the three statuses tried, but frees
// movement only for the standing hero. A dying or dead one would otherwise be able to move again.
TEST_F(CharStatusTest, EndingTheHoldKeepsLockMoveWhileDyingOrDead) {
    struct Case {
        int32_t status;
        bool locked;
    };
    for (const Case& k : {Case{Char::STATUS_STAND, false}, Case{Char::STATUS_DYING, true},
                          Case{Char::STATUS_DEAD, true}}) {
        SCOPED_TRACE(k.status);
        hero->status = k.status;
        hero->lockMove = true;
        hero->castHold = true;
        hero->castDone = true;
        WorldScreen::getInstance()->attackRepeat = 3;
        hero->clearState();
        EXPECT_EQ(hero->lockMove, k.locked);
        EXPECT_FALSE(hero->castHold);
        EXPECT_FALSE(hero->castDone);
        EXPECT_EQ(WorldScreen::getInstance()->attackRepeat, 0);
    }
}

// Death ends the hold yet leaves movement locked, which startDying must see to itself, as the test
// never sets lockMove. The pairing is undone on both sides.
TEST_F(CharStatusTest, DyingHeroKeepsLockMoveAndDropsFightPartners) {
    auto partner = std::make_shared<Char>();
    partner->fightPartnerId2 = 7;
    // The hero is given only an id, not a pointer, so the list is where its partner can be found.
    WorldScreen::charList.addElement(partner);
    hero->castHold = true;
    hero->fightPartnerId = 7;
    hero->pkType = 3;
    hero->startDying(10, 20);
    EXPECT_TRUE(hero->lockMove);
    EXPECT_FALSE(hero->castHold);
    EXPECT_EQ(partner->fightPartnerId2, -9999);
    EXPECT_EQ(hero->fightPartnerId, -9999);
    EXPECT_EQ(hero->pkType, 0);
    EXPECT_EQ(hero->status, Char::STATUS_DYING);
}

// The ground below decides how a flight ends. startFly moves y from 100 to 108, so a row with its
// top at 144 is 36 px away and ends the flight on the first tick. With no ground at all the fall
// starts with 40 hover ticks.
TEST_F(CharStatusTest, TheHerosFlightRunsOutAndFloatsWhereNoGroundIsNear) {
    struct Case {
        const char* name;
        int32_t groundRow;   // -1: none
        int32_t ticks, hoverTicks;
    };
    const Case cases[] = {
        {"open air below: it floats a while", -1, 4, 40},
        {"ground 144 px below: it just falls", 10, 4, 0},
        {"ground within 40 px ends the flight at once", 6, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TileMap::tileTypes.assign(120, TileMap::T_EMPTY);
        if (k.groundRow >= 0) groundRow(k.groundRow);
        hero->x = 60;
        hero->y = 100;
        hero->dir = 1;
        // The hero is reused, and the 40 left by the first case would spoil the two that expect 0.
        hero->hoverTicks = 0;
        hero->startFly();
        EXPECT_EQ(hero->y, 108);
        EXPECT_EQ(runUntil(*hero, [&] { return hero->status != Char::STATUS_FLY; }), k.ticks);
        EXPECT_EQ(hero->status, Char::STATUS_FALL);
        EXPECT_EQ(hero->hoverTicks, k.hoverTicks);
        EXPECT_EQ(hero->vx, 0);
    }
}

// At 10 px a tick the flight would go from 100 to 110, past the limit of 109 (120 - 11). It ends
// at that limit and gives up its target. To the left the limit is 72 + 11 = 83.
TEST_F(CharStatusTest, AFlightStopsAtAWallBeforeMoving) {
    struct Case {
        int32_t dir, x, wallColumn, wallFlag, stopX;
    };
    for (const Case& k : {Case{1, 100, 5, TileMap::T_LEFT, 109}, Case{-1, 84, 2, TileMap::T_RIGHT, 83}}) {
        SCOPED_TRACE(k.dir);
        TileMap::tileTypes.assign(120, TileMap::T_EMPTY);
        setTile(k.wallColumn, 4, k.wallFlag);
        other->x = k.x;
        other->y = 100;
        other->dir = k.dir;
        other->vx = k.dir * 10;
        other->vy = 0;
        other->moveTarget = std::make_shared<ScreenRect>(0, 0);
        other->status = Char::STATUS_FLY;
        other->runStatusHandler();
        other->runStatusHandler();
        EXPECT_EQ(other->x, k.stopX);
        EXPECT_EQ(other->moveTarget, nullptr);
    }
}

// The effect lies 17 px to the left of a character facing right and 27 px to the right of one
// facing left.
TEST_F(CharStatusTest, AHoveringFlightTrailsEffect111BehindItMirroredFacingLeft) {
    const struct {
        int32_t dir, dx, transform;
    } cases[] = {{1, -17, GraphicsContext::TRANSFORM_NONE}, {-1, 27, GraphicsContext::TRANSFORM_MIRROR}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.dir);
        // The whole effect list is compared at the end, so the trail of the first direction has to
        // be gone.
        tsupport::clearTableEffects();
        TileMap::tileTypes.assign(120, TileMap::T_EMPTY);
        other->x = 100;
        other->y = 60;
        other->dir = k.dir;
        other->vx = k.dir * 2;
        other->vy = 0;
        other->stillTicks = 20;
        other->status = Char::STATUS_FLY;
        GameCanvas::gameTick = 3;
        other->runStatusHandler();
        ASSERT_EQ(other->hoverTicks, 10);
        tsupport::TableEffect trail;
        trail.number = 111;
        trail.x = other->x + k.dx;
        // The height is worked out after the tick, because the tick itself may change the bob
        // offset.
        trail.y = other->y + other->bobOffset + 13;
        trail.plays = 1;
        trail.transform = k.transform;
        EXPECT_EQ(tsupport::tableEffects(), (std::vector<tsupport::TableEffect>{trail}));
    }
}

// A waiting character checks its ground each tick and falls as soon as there is none. On firm
// ground it keeps an unused target for 50 ticks and drops it on the next, without leaving the
// wait.
TEST_F(CharStatusTest, WaitingWithoutGroundFallsAndIdleTargetsAreDropped) {
    other->x = 60;
    other->y = 50;
    other->status = Char::STATUS_WAIT;
    other->runStatusHandler();
    EXPECT_EQ(other->status, Char::STATUS_FALL);
    EXPECT_EQ(other->frame, 7);

    groundRow(4);
    other->y = 95;   // the tile under y + 1 is ground
    other->status = Char::STATUS_WAIT;
    other->destY = 0;
    other->moveTarget = std::make_shared<ScreenRect>(0, 0);
    for (int32_t t = 0; t < 50; ++t) other->runStatusHandler();
    EXPECT_NE(other->moveTarget, nullptr);
    other->runStatusHandler();
    EXPECT_EQ(other->moveTarget, nullptr);
    EXPECT_EQ(other->status, Char::STATUS_WAIT);
}

// The offset climbs from 0 to 10, returns to 0 and starts again, so it never goes below 0 here.
// The 21 calls cover one full swing and the first step of the next, and each adds one still tick.
TEST_F(CharStatusTest, TheHoverBobSwingsTenPixelsEachWay) {
    std::vector<int32_t> offsets;
    for (int32_t t = 0; t < 21; ++t) {
        other->hoverBob();
        offsets.push_back(other->bobOffset);
    }
    EXPECT_EQ(offsets, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1}));
    EXPECT_EQ(other->stillTicks, 21);
}

// The louder volume applies less than 50 px from the hero at x = 200: 151 and 249 are 49 px away
// and loud, 150 and 250 are 50 px away and quiet.
TEST_F(CharStatusTest, FootstepsAreLouderForTheHeroAndThoseBesideIt) {
    hero->x = 200;
    struct Case {
        bool me;
        int32_t x;
        float volume;
    };
    for (const Case& k : {Case{true, 0, 0.1f}, Case{false, 151, 0.1f}, Case{false, 249, 0.1f}, Case{false, 150, 0.05f},
                          Case{false, 250, 0.05f}}) {
        SCOPED_TRACE(k.x);
        Char& c = k.me ? *hero : *other;
        // The hero stays at 200 as the reference for the others; the x in its own row is not used.
        if (!k.me) c.x = k.x;
        EXPECT_FLOAT_EQ(c.footstepVolume(), k.volume);
    }
}

// The run's footstep plays only while the runner stands inside the view on both axes.
TEST_F(CharStatusTest, RunFootstepOnlyInsideTheView) {
    WorldScreen::viewWidth = 240;
    WorldScreen::viewHeight = 200;
    struct Case {
        int32_t camX, camY;
        bool plays;
    };
    const std::shared_ptr<SoundManager> sound = SoundManager::getInstance();
    for (const Case& k : {Case{0, 0, true}, Case{0, 101, false}, Case{0, -101, false}, Case{-141, 0, false},
                          Case{0, -100, true}}) {
        SCOPED_TRACE(k.camY * 1000 + k.camX);
        WorldScreen::camX = k.camX;
        WorldScreen::camY = k.camY;
        // The run moves the character, so its position is set again for each view.
        other->x = 100;
        other->y = 100;
        other->status = Char::STATUS_RUN;
        GameCanvas::gameTick = 8;
        // The sound manager is shared, so only the growth of its counter during this call is
        // compared.
        const int32_t before = sound->playCount;
        other->updateRun();
        EXPECT_EQ(sound->playCount - before, k.plays ? 1 : 0);
    }
}

// A single hit restarts the bar's hold count from 0, flashes both bars on the world screen and
// attaches exactly one effect, number 8, to a character.
TEST_F(CharStatusTest, HurtFlashesTheBarsAndHoldsTheBar) {
    other->startHurt();
    EXPECT_EQ(other->hurtTicks, 6);
    EXPECT_TRUE(other->hpBarHold);
    EXPECT_EQ(other->hpBarHoldTicks, 0);
    EXPECT_TRUE(WorldScreen::getInstance()->hpFlash);
    EXPECT_TRUE(WorldScreen::getInstance()->mpFlash);
    ASSERT_EQ(effectsOn().size(), 1u);
    EXPECT_EQ(effectsOn()[0].id, 8);
}

// Only the map id is changed between checks. 47 and 48 are neighbours with different answers, so
// the safe maps are a fixed set, not a range.
TEST_F(CharStatusTest, SafeMaps) {
    for (const int32_t map : {1, 10, 17, 22, 27, 32, 38, 43, 48, 72}) {
        TileMap::mapId = map;
        EXPECT_TRUE(Char::isSafeMap()) << map;
    }
    for (const int32_t map : {0, 2, 47, 113}) {
        TileMap::mapId = map;
        EXPECT_FALSE(Char::isSafeMap()) << map;
    }
}

}  // namespace
}  // namespace charstatustest
