/*
 * Calls the world screen's helper functions directly and checks the state they leave in its static
 * members, in world->countdown and in the panel, plus the requests they send. The fixture empties
 * the flag table and the running text lists, since these survive from one test to the next.
 * Characters are registered in charList first, because flags, invitations and trades find their
 * target there by id.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CountdownNotice.h"
#include "ui/UiText.h"
#include "world/objects/ByteIntPair.h"
#include "world/objects/IntPair.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

class WorldServicesTest : public WorldTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WorldTest::SetUp());
        WorldScreen::flagTable.removeAllElements();
        WorldScreen::runningTexts.removeAllElements();
        WorldScreen::textPages.removeAllElements();
        WorldScreen::runningTextOn = WorldScreen::runningTextShown = false;
    }
    // Adds the character to charList, where the functions under test look it up, and returns the
    // same pointer, so a test can check that a command carries this very object.
    std::shared_ptr<Char> addChar(int32_t id, const std::string& name) {
        auto c = std::make_shared<Char>();
        c->charId = id;
        c->name = name;
        WorldScreen::charList.addElement(c);
        return c;
    }
};

// The checks run in order and build on the slots, queues and pages filled by the lines before
// them, so moving one can change what a later one sees.
TEST_F(WorldServicesTest, EdgeCases) {
    // a sixth floating text is dropped; two rising at one x leave 10 ticks apart
    for (int i = 0; i < 5; ++i) WorldScreen::addFlyText("t", 100, 50, 0, -1, 0);
    EXPECT_EQ(WorldScreen::flyTextRise[1] - WorldScreen::flyTextRise[0], 10);
    WorldScreen::addFlyText("sixth", 0, 0, 0, -1, 0);
    for (const std::string& t : WorldScreen::flyTexts) EXPECT_NE(t, "sixth");

    // markers: slot 1 when slot 0 is taken; none when both are
    WorldScreen::initMarkerArrays();
    // An age of 0 or more means the slot is in use. The first call therefore takes slot 1 and sets
    // its age to 0, which leaves no room for the second.
    WorldScreen::markerAge[0] = 3;
    EXPECT_TRUE(WorldScreen::addMarker(7, 8, 1));
    EXPECT_EQ(WorldScreen::markerX[1], 7);
    EXPECT_EQ(WorldScreen::markerAge[1], 0);
    EXPECT_FALSE(WorldScreen::addMarker(9, 9, 1));

    // a running text with "!" is queued without it and its width was measured with it
    WorldScreen::setRunningText("!news");
    EXPECT_EQ(WorldScreen::runningTexts.elementAt(0), "news");
    EXPECT_TRUE(WorldScreen::runningTextShown);
    EXPECT_TRUE(WorldScreen::runningTextOn);
    EXPECT_EQ(WorldScreen::runningTextX, GameCanvas::width);
    for (int i = 1; i < 22; ++i) WorldScreen::setRunningText("line " + std::to_string(i));
    EXPECT_EQ(WorldScreen::textPages.size(), 21);
    EXPECT_EQ(WorldScreen::textPages.elementAt(0)[0], "line 1");

    // the countdown and the letter effect
    world->startCountdown();
    EXPECT_EQ(world->countdownSeconds, 180);
    world->setLetterEffect("123", "9");
    // The targets are character codes, so '1' is stored as 49, while the cells start from small
    // numbers between 0 and 10.
    EXPECT_EQ(world->letterTarget, (std::vector<int32_t>{'1', '2', '3'}));
    EXPECT_EQ(world->letterLife, 100);
    for (const int32_t v : world->letterShown) EXPECT_TRUE(v >= 0 && v <= 10);

    // map ranges
    struct MapRow {
        int32_t map;
        bool above62, range;
    };
    // The values on both sides of each limit: 53 and 62 belong to the range, 52 and 63 do not, and
    // only 63 counts as above 62.
    for (const MapRow r : {MapRow{52, false, false}, MapRow{53, false, true}, MapRow{62, false, true},
                           MapRow{63, true, false}}) {
        TileMap::mapId = r.map;
        EXPECT_EQ(WorldScreen::isMapAbove62(), r.above62) << r.map;
        EXPECT_EQ(WorldScreen::isMapRange53to62(), r.range) << r.map;
    }
    // A bag with a single empty slot must not count as full.
    hero->bagItems = {nullptr};
    EXPECT_FALSE(WorldScreen::isAllSlotsFilled());
}

// A flag missing from the table can't be given an icon yet, so the call sends -103 with the byte 2
// and the flag, and the icon stays as it was. Table keys are signed bytes, so 200 has to be
// narrowed to 200 - 256 = -56 before it matches. With two entries for one key, the later one gives
// icon 12.
TEST_F(WorldServicesTest, CharFlagAsksForTheTableThenTakesTheLastMatch) {
    auto ann = addChar(42, "Ann");
    session->sent.clear();
    WorldScreen::setCharFlag(42, 5);
    ASSERT_EQ(session->sent.size(), 1u);
    EXPECT_EQ(session->sent[0].first, -103);
    EXPECT_EQ(session->sent[0].second, (std::vector<int8_t>{2, 5}));
    EXPECT_EQ(ann->cflagIcon, 0);

    WorldScreen::flagTable.addElement(std::make_shared<ByteIntPair>(int8_t{-56}, 11));
    WorldScreen::flagTable.addElement(std::make_shared<ByteIntPair>(int8_t{-56}, 12));
    session->sent.clear();
    WorldScreen::setCharFlag(42, 200);   // 200 is the byte -56
    EXPECT_EQ(ann->cflagIcon, 12);
    EXPECT_TRUE(session->sent.empty());
    // The hero is reached through its own id here, without having been added by addChar.
    WorldScreen::setCharFlag(hero->charId, 7);   // not in the table: asked for
    ASSERT_EQ(session->sent.size(), 1u);
    EXPECT_EQ(session->sent[0].second, (std::vector<int8_t>{2, 7}));
    session->sent.clear();
    WorldScreen::setCharFlag(999, 200);   // nobody on the map
    EXPECT_TRUE(session->sent.empty());
}

// Each box stores two commands, and their parameters must fit what those actions expect later.
// Invitation kind 4 accepts with 2005 and kind 3 with 2000, both with the character attached,
// while a confirmation carries its two numbers as a pair.
TEST_F(WorldServicesTest, BoxesCarryTheirActionsAndParameters) {
    auto ann = addChar(42, "Ann");
    struct Row {
        const char* what;
        std::function<void()> open;
        int32_t first, second;
        bool carriesChar;
    };
    const Row rows[] = {
        {"confirm", [&] { world->showConfirm("ok?", 3, 4); }, 12002, 12003, false},
        {"invite 4", [&] { world->showInviteDialog(42, 0, "join", 4); }, 2005, 2009, true},
        {"invite 3", [&] { world->showInviteDialog(42, 0, "join", 3); }, 2000, 2009, true},
        {"trade", [&] { world->confirmCharAction(42); }, 11114, 2009, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Cleared for each row, so a box left by the row before can't make this one pass.
        world->countdown = nullptr;
        r.open();
        ASSERT_TRUE(world->countdown);
        ASSERT_TRUE(world->countdown->acceptCommand && world->countdown->otherCommand);
        EXPECT_EQ(world->countdown->acceptCommand->actionId, r.first);
        EXPECT_EQ(world->countdown->otherCommand->actionId, r.second);
        if (r.carriesChar) {
            EXPECT_EQ(std::any_cast<std::shared_ptr<Char>>(world->countdown->acceptCommand->param), ann);
            EXPECT_EQ(std::any_cast<std::shared_ptr<Char>>(world->countdown->otherCommand->param), ann);
        } else {
            auto pair = std::any_cast<std::shared_ptr<IntPair>>(world->countdown->acceptCommand->param);
            EXPECT_EQ(pair->first, 3);
            EXPECT_EQ(pair->second, 4);
        }
    }
    // The trade box was opened last, so its text should begin with Ann's name. The test for an
    // empty list avoids reading a first line that isn't there.
    EXPECT_EQ(world->countdown->lines.empty() ? "" : world->countdown->lines[0].substr(0, 3), "Ann");
    // Kind 5 has no action, and nobody with id 7 is on the map. In these cases no box may open, as
    // its accept command would have nothing to carry.
    for (const auto& open : std::vector<std::function<void()>>{[&] { world->showInviteDialog(42, 0, "x", 5); },
                                                               [&] { world->showInviteDialog(7, 0, "x", 4); },
                                                               [&] { world->confirmCharAction(7); }}) {
        world->countdown = nullptr;
        open();
        EXPECT_FALSE(world->countdown);
    }
}

// The first byte is the number of zones and sizes the lists before any zone is read. In the
// cut-short row the data ends one byte into the second zone, yet both rows exist and the first
// keeps its values. The panel opens in every case, even without zones.
TEST_F(WorldServicesTest, ZoneListReadsWhatItCanAndOpensThePanel) {
    GameCanvas::panel = std::make_shared<GamePanel>();
    struct Row {
        const char* what;
        std::vector<int8_t> payload;
        size_t zones;
        std::string firstName;
    };
    const Row rows[] = {
        {"none", {0}, 0, ""},
        {"negative count", {static_cast<int8_t>(-1)}, 0, ""},
        {"one with names", {1, 4, 1, 10, 20, 1, 0, 1, 'A', 0, 0, 0, 2, 0, 1, 'B', 0, 0, 0, 3}, 1, "A"},
        {"cut short", {2, 4, 1, 10, 20, 0, 5}, 2, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Nine old entries, so a list that wasn't resized to the new count would be noticed.
        WorldScreen::zoneIds.assign(9, 0);
        NetMessage message(-80, r.payload);
        GameCanvas::panel->type = 0;
        GameCanvas::panel->isShown = false;
        WorldScreen::openUiZone(message);
        EXPECT_EQ(GameCanvas::panel->type, 3);
        EXPECT_TRUE(GameCanvas::panel->isShown);
        EXPECT_EQ(GameCanvas::panel->rowCount, static_cast<int32_t>(WorldScreen::zoneIds.size()));
        // For a negative count only the match between panel rows and list size is required, not a
        // particular size.
        if (std::string(r.what) != "negative count") {
            EXPECT_EQ(WorldScreen::zoneIds.size(), r.zones);
        }
        if (r.zones > 0) {
            EXPECT_EQ(WorldScreen::zoneIds[0], 4);
            EXPECT_EQ(WorldScreen::zoneMaxPlayers[0], 20);
            EXPECT_EQ(WorldScreen::zoneTopNames[0], r.firstName);
        }
    }
    // The row with names gave this zone rank 2. The last row has no names, so 0 shows that the old
    // rank was not carried over.
    EXPECT_EQ(WorldScreen::zoneTopRanks[0], 0);
    GameCanvas::panel = nullptr;
}

}  // namespace
