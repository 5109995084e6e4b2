// The stand-in world's answers to the hero's attacks, as bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/DemoCues.h"
#include "support/DemoFight.h"

namespace {

using tsupport::Bytes;
using tsupport::operator+;
using tsupport::int16;
using tsupport::int32;
using tsupport::utf;
using tsupport::DemoFight;
using Replies = std::vector<DemoFight::Reply>;

// A payload of one byte; the cast keeps the low eight bits, so b(-1) is the byte 0xFF.
Bytes b(int32_t v) { return {static_cast<int8_t>(v)}; }

// The cases share one fight and run in order, each starting from the health the earlier ones left.
// A blow takes 30: monster 0 goes 70, 40, 10 and then loses just the 10 it has; monster 1 goes 80,
// 50, 20. Inserting or moving a case changes the numbers expected after it.
TEST(DemoFightTest, AttacksHitThenKillTheMonster) {
    DemoFight fight({70, 80});
    const struct {
        const char* what;
        int8_t command;
        Bytes payload;
        Replies want;
    } cases[] = {
        {"a hit, and the blow back", 54, b(0),
         {{-9, b(0) + int32(40) + int32(30) + b(0) + b(-1)}, {-11, b(0) + int32(20) + int32(0)}}},
        {"the other monster, in the mixed form", -4, b(1) + b(1) + int32(7),
         {{-9, b(1) + int32(50) + int32(30) + b(0) + b(-1)}, {-11, b(1) + int32(20) + int32(0)}}},
        {"a hit to 10", 54, b(0),
         {{-9, b(0) + int32(10) + int32(30) + b(0) + b(-1)}, {-11, b(0) + int32(20) + int32(0)}}},
        {"the last hit takes what is left and drops item 1 of template 2 by the hero", 54, b(0),
         {{-12, b(0) + int32(10) + b(0) + b(1) + int16(1) + int16(2) + int16(12) + int16(0) + int32(-1)}}},
        {"a dead monster", 54, b(0), {}},
        {"an index past the list", 54, b(2), {}},
        {"a pet's id", 54, b(-1) + int32(1001), {}},
        {"a count past the bytes", -4, b(3) + b(1),
         {{-9, b(1) + int32(20) + int32(30) + b(0) + b(-1)}, {-11, b(1) + int32(20) + int32(0)}}},
        {"a move", -7, b(0), {}},
        {"an empty mixed request", -4, {}, {}},
    };
    // The count that opens the mixed form is not trusted beyond the payload: 3 with a single index
    // after it hits that one monster. Requests that name no living monster get an empty answer and
    // leave the health alone.
    for (const auto& c : cases) EXPECT_EQ(fight.answer(c.command, c.payload, 100), c.want) << c.what;
    EXPECT_EQ(fight.hp(0), 0);
    EXPECT_EQ(fight.hp(1), 20);
}

// The wait runs from the time passed with the killing blow and ends exactly at kRespawnMs, not one
// millisecond earlier. The return is reported once, with full health, so a later call finds
// nothing due.
TEST(DemoFightTest, TheDeadComeBackAfterTheirWait) {
    DemoFight fight({30});
    // One reply is the kill alone; a monster that survives would add its blow back as a second.
    ASSERT_EQ(fight.answer(54, b(0), 1000).size(), 1u);
    EXPECT_TRUE(fight.due(1000 + DemoFight::kRespawnMs - 1).empty());
    const Replies want{{-13, b(0) + b(0) + b(0) + int32(30)}};
    EXPECT_EQ(fight.due(1000 + DemoFight::kRespawnMs), want);
    EXPECT_TRUE(fight.due(1000 + 2 * DemoFight::kRespawnMs).empty());
    EXPECT_EQ(fight.hp(0), 30);
}

// A move with first byte 0 carries only x, one with 1 carries x and y, and the last position
// counts for the drop. The hero ends at 160, 200, so the item lands 12 to the right, at 172, 200.
// Items are numbered upwards from 1 across kills, whichever monster fell.
TEST(DemoFightTest, TheDropLandsByTheMovingHeroAndGoesToWhoeverPicksItUp) {
    DemoFight fight({30, 30}, 72, 264);
    const struct {
        const char* what;
        int8_t command;
        Bytes payload;
        Replies want;
    } cases[] = {
        {"a move on the ground", -7, b(0) + int16(150), {}},
        {"a move up", -7, b(1) + int16(160) + int16(200), {}},
        {"a kill drops item 1 where the hero is", 54, b(1),
         {{-12, b(1) + int32(30) + b(0) + b(1) + int16(1) + int16(2) + int16(172) + int16(200) + int32(-1)}}},
        {"an item never dropped", -20, int16(7), {}},
        {"the pick-up", -20, int16(1), {{-20, int16(1) + utf("") + int16(1)}}},
        {"a second pick-up of it", -20, int16(1), {}},
        {"a short pick-up", -20, b(0), {}},
        {"the next kill drops item 2", 54, b(0),
         {{-12, b(0) + int32(30) + b(0) + b(1) + int16(2) + int16(2) + int16(172) + int16(200) + int32(-1)}}},
    };
    for (const auto& c : cases) EXPECT_EQ(fight.answer(c.command, c.payload, 0), c.want) << c.what;
    // Item 1 left the list when it was picked up; the repeated, unknown and short requests did not
    // touch item 2.
    EXPECT_EQ(fight.drops(), std::vector<int16_t>{2});
}

// The arrival is kept after use, so each request gets the full list again, whatever the time.
TEST(DemoFightTest, AnArrivalFromATripGetsTheMapAgain) {
    DemoFight fight({30});
    EXPECT_TRUE(fight.answer(-105, {}, 0).empty()) << "no arrival set";
    const Replies arrival{{-24, b(1) + b(2)}, {-5, b(3)}};
    fight.setArrival(arrival);
    EXPECT_EQ(fight.answer(-105, {}, 0), arrival);
    EXPECT_EQ(fight.answer(-105, {}, 9000), arrival) << "every trip ends on the map";
}

// A cue is a time, a command and a payload. due returns the cues whose time has been reached and
// that have not gone out yet, in list order, so two with the same time come together and a late
// call still delivers what it missed.
TEST(DemoCuesTest, EachCueGoesOutOnceWhenItsTimeComes) {
    tsupport::DemoCues cues({{0, -42, b(1)}, {1500, -7, b(2)}, {1500, -7, b(3)}, {3000, -5, b(4)}});
    const Replies first{{-42, b(1)}};
    EXPECT_EQ(cues.due(0), first);
    EXPECT_TRUE(cues.due(1499).empty());
    const Replies both{{-7, b(2)}, {-7, b(3)}};
    EXPECT_EQ(cues.due(1500), both);
    const Replies last{{-5, b(4)}};
    EXPECT_EQ(cues.due(99999), last);
    EXPECT_TRUE(cues.due(99999).empty());
}

// The delay counts from the time given to follow: -12 seen at 1000 with a delay of 9000 is due at
// 10000. The trigger may stand anywhere in the list of replies, and a second one neither restarts
// nor repeats its cues.
TEST(DemoCuesTest, CuesAfterAMessageStartWithItsFirstSending) {
    tsupport::DemoCues cues({});
    cues.after(-12, {{9000, -105, b(6)}});
    cues.after(-13, {{0, 38, b(1)}, {0, -5, b(2)}});
    cues.follow({{-9, b(0)}}, 100);
    // Asking with a far later time has no lasting effect; the cues started below still count from
    // their own times.
    EXPECT_TRUE(cues.due(99999).empty()) << "nothing waits for -9";
    cues.follow({{-9, b(0)}, {-12, b(0)}}, 1000);
    cues.follow({{-12, b(0)}}, 5000);   // a second fall starts nothing more
    EXPECT_TRUE(cues.due(9999).empty());
    const Replies trip{{-105, b(6)}};
    EXPECT_EQ(cues.due(10000), trip);
    cues.follow({{-13, b(0)}}, 12000);
    const Replies back{{38, b(1)}, {-5, b(2)}};
    EXPECT_EQ(cues.due(12000), back);
    cues.follow({{-13, b(0)}}, 15000);
    EXPECT_TRUE(cues.due(99999).empty());
}

// Only hear starts these cues. The same number among the replies passed to follow is a message
// going the other way and must not set them off.
TEST(DemoCuesTest, CuesAfterARequestStartWithItsFirstHearing) {
    tsupport::DemoCues cues({});
    cues.afterRequest(-43, {{0, 40, b(12)}});
    cues.follow({{-43, b(0)}}, 100);
    cues.hear(-47, 200);
    EXPECT_TRUE(cues.due(99999).empty()) << "a message of the server's own or another request starts nothing";
    cues.hear(-43, 1000);
    const Replies task{{40, b(12)}};
    EXPECT_EQ(cues.due(1000), task);
    cues.hear(-43, 2000);
    EXPECT_TRUE(cues.due(99999).empty()) << "a second use starts nothing more";
}

TEST(DemoCuesTest, TheDemoScriptHasTheNoticeFernsLinesATwoPageSpeechAndACraft) {
    int notices = 0, lines = 0;
    for (const tsupport::DemoCue& c : tsupport::demoCues()) {
        notices += c.command == -25;
        // The length is tested first, so that taking the first four bytes cannot run past the end
        // of a short payload.
        lines += c.command == 44 && c.payload.size() > 6 && Bytes(c.payload.begin(), c.payload.begin() + 4) == int32(tsupport::kOtherId);
    }
    EXPECT_EQ(notices, 0) << "the notice comes with the walker's return";
    EXPECT_GT(lines, 10);
    // the elder speaks two pages, then its face; the visitor comes by craft near the top
    const std::vector<tsupport::DemoCue> back = tsupport::returnCues(97, 5, 6);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].command, -25);
    const Bytes& speech = back[1].payload;
    // This counts raw bytes of the whole payload, so any other byte with the value 10, in a length
    // or a number, would count as a page break too.
    EXPECT_EQ(std::count(speech.begin(), speech.end(), '\n'), 1);
    EXPECT_EQ(Bytes(speech.end() - 2, speech.end()), int16(97));
    const Bytes& visitor = back[2].payload;
    EXPECT_EQ(visitor.size(), tsupport::fernRecord().size());
    // The mode is found from the end of the record, six bytes back; adding or removing a field
    // behind it means changing this index.
    EXPECT_EQ(visitor[visitor.size() - 6], 1) << "fly-in mode 1";
}

}  // namespace
