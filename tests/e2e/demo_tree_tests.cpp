// The stand-in world's pea tree: its answers as bytes, and as the client's handler takes them
// (the tree's state, its menu, the harvest, the collection, an equip and the draw with prizes).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "screens/ButtonPanelScreen.h"
#include "screens/RadarScreen.h"
#include "support/DemoArt.h"
#include "support/DemoTree.h"
#include "support/Harness.h"
#include "support/HostFixture.h"
#include "support/WorldRoad.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/chars/SeedPlantNpc.h"
#include "world/objects/items/MemberEntry.h"

namespace {

using tsupport::Bytes;
using tsupport::DemoTree;
using tsupport::operator+;
using tsupport::int16;
using Replies = std::vector<DemoTree::Reply>;

// Keeps only the low byte: b(602) would give 90, which is why values past one byte go through
// int16 or int32.
Bytes b(int32_t v) { return {static_cast<int8_t>(v)}; }

// One tree serves the whole test, so the order matters: the harvest empties the three peas before
// the state request that finds one grown, and each equip request starts from the flag the last one
// left.
TEST(DemoTreeTest, TheTreesRequestsAndTheMenuRows) {
    DemoTree tree;
    EXPECT_EQ(tree.atMapLoad(), (Replies{{-34, tree.state()}}));
    EXPECT_EQ(tree.peas(), 3);
    // The order of the captions is the numbering of the rows: the second byte of a 22 request
    // picks 0 for the harvest, 1 for the collection and 2 for the draw.
    EXPECT_EQ(tree.answer(-34, b(1)),
              (Replies{{-34, b(1) + tsupport::utf("Harvest") + tsupport::utf("Collection") + tsupport::utf("Lucky draw")}}));
    EXPECT_EQ(tree.answer(22, b(4) + b(0) + b(0)), (Replies{{-34, b(2) + int16(0) + tsupport::int32(20)}}));
    EXPECT_EQ(tree.peas(), 0);
    // the next state request finds a pea grown
    tree.answer(-34, b(2));
    EXPECT_EQ(tree.peas(), 1);
    EXPECT_EQ(tree.answer(22, b(4) + b(1) + b(0)), (Replies{{127, tree.collection()}}));
    EXPECT_EQ(tree.answer(22, b(4) + b(2) + b(0)), (Replies{{-127, DemoTree::draw()}}));
    // The request's second byte is how many to draw, and the answer repeats it before one short
    // for each prize: 2 gives 602 and 604.
    EXPECT_EQ(tree.answer(-127, b(2) + b(2)), (Replies{{-127, b(1) + b(2) + int16(602) + int16(604)}}));
    EXPECT_EQ(tree.answer(-127, b(0)), (Replies{{-127, DemoTree::draw()}}));
    // the equip request toggles the card's flag
    EXPECT_EQ(tree.answer(127, b(1) + int16(1)), (Replies{{127, b(1) + int16(1) + b(0)}}));
    EXPECT_EQ(tree.answer(127, b(1) + int16(1)), (Replies{{127, b(1) + int16(1) + b(1)}}));
    // other menus, cards outside the six, short requests
    for (const auto& [command, payload] : std::vector<std::pair<int8_t, Bytes>>{
             {22, b(3) + b(0) + b(0)}, {127, b(1) + int16(7)}, {127, b(1)}, {-34, {}}, {22, b(4)}, {-127, {}}})
        EXPECT_TRUE(tree.answer(command, payload).empty()) << int(command);
}

// The given table is a count and then nine bytes for each image, one byte and four shorts. An
// image's id is its position, so the rows already there must keep their places while the table
// grows.
TEST(DemoTreeTest, TheImageRegionsGainTheTreesImages) {
    const Bytes given = int16(2) + b(0) + int16(1) + int16(2) + int16(3) + int16(4) + b(0) + int16(5) + int16(6) +
                        int16(7) + int16(8);
    const Bytes all = DemoTree::withTreeImages(given);
    ByteReader r(all);
    ASSERT_EQ(r.readShort(), DemoTree::kFirstCardIcon + DemoTree::kCardCount);
    // Two given rows of nine bytes after the two of the count end at offset 20.
    EXPECT_EQ(Bytes(all.begin() + 2, all.begin() + 20), Bytes(given.begin() + 2, given.end()));
    // Row id starts at 2 + 9 * id: row 1 is bytes 11 to 19.
    const auto row = [&](int32_t id) { return Bytes(all.begin() + 2 + 9 * id, all.begin() + 2 + 9 * (id + 1)); };
    EXPECT_EQ(row(DemoTree::kTreeIcon), DemoTree::region(DemoTree::kTreeIcon));
    // Spells the row out, since the comparison above would pass with a wrong region() on both
    // sides.
    EXPECT_EQ(row(DemoTree::kTreeIcon), b(4) + int16(0) + int16(0) + int16(DemoTree::kTreeW) + int16(DemoTree::kTreeH));
    // The size shows that the ids between the given rows and the cards have rows too; a gap would
    // shift every later id.
    EXPECT_EQ(all.size(), 2u + 9u * (DemoTree::kFirstCardIcon + DemoTree::kCardCount));
}

class DemoTreeClientTest : public tsupport::HostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
        Npc::templates.clear();
        // Filled from 0 without gaps, so that each template's position in the list equals its id.
        for (int32_t id = 0; id <= DemoTree::kTemplate; ++id) {
            auto t = std::make_shared<NpcTemplate>();
            t->id = id;
            Npc::templates.push_back(t);
        }
        PopupBox::boxes.removeAllElements();
        plant = SeedPlantNpc::create(0, 0, DemoTree::kX, DemoTree::kY, DemoTree::kTemplate, 0);
        // The screen and the fixture hold the same plant, so the test can read from its own
        // pointer what the replies do to the screen's.
        WorldScreen::getInstance()->seedPlant = plant;
        GameCanvas::currentScreen = WorldScreen::getInstance();
        // Cleared so that an instance found later in the test must have been made by a reply.
        RadarScreen::instance = nullptr;
        ButtonPanelScreen::instance = nullptr;
    }
    // These are statics that outlive the fixture; left as they are, the next test would start with
    // this one's plant, entries and screens.
    void TearDown() override {
        WorldScreen::getInstance()->seedPlant = nullptr;
        WorldScreen::getInstance()->dimWorld = false;
        WorldScreen::subScreenActive = false;
        PopupBox::boxes.removeAllElements();
        RadarScreen::instance = nullptr;
        RadarScreen::allEntries.removeAllElements();
        RadarScreen::equippedEntries.removeAllElements();
        ButtonPanelScreen::instance = nullptr;
        Npc::templates.clear();
    }
    // Hands the replies to the handler directly and in order, with no socket between. An empty
    // list delivers nothing, so a request the tree refuses shows up in the checks that follow.
    static void deliver(const Replies& replies) {
        for (const auto& [command, payload] : replies)
            GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(command, payload));
    }

    DemoTree tree;
    std::shared_ptr<SeedPlantNpc> plant;
};

// Tree and client advance together here: each request changes the tree, and its answer is
// delivered before the next one is made.
TEST_F(DemoTreeClientTest, TheClientTakesEveryAnswer) {
    deliver(tree.atMapLoad());
    EXPECT_EQ(plant->iconId, DemoTree::kTreeIcon);
    EXPECT_EQ(plant->count, 3);
    EXPECT_EQ(plant->maximum, 5);
    EXPECT_EQ(plant->secondsLeft, 20);
    // A spot for each pea of the maximum, not just for the three grown.
    EXPECT_EQ(plant->peaX.size(), 5u);

    deliver(tree.answer(-34, b(1)));
    ASSERT_TRUE(GameCanvas::menu && GameCanvas::menu->showing);
    std::vector<std::string> rows;
    // A null command becomes an empty caption, so it fails the comparison instead of crashing the
    // loop.
    for (const auto& c : GameCanvas::menu->commands) rows.push_back(c ? c->caption : "");
    EXPECT_EQ(rows, (std::vector<std::string>{"Harvest", "Collection", "Lucky draw"}));

    deliver(tree.answer(22, b(4) + b(0) + b(0)));
    EXPECT_TRUE(plant->harvesting);
    EXPECT_EQ(plant->countAfterHarvest, 0);

    deliver(tree.answer(22, b(4) + b(1) + b(0)));
    ASSERT_TRUE(RadarScreen::instance);
    EXPECT_EQ(GameCanvas::currentScreen, RadarScreen::instance);
    EXPECT_EQ(RadarScreen::allEntries.size(), 6);
    EXPECT_EQ(RadarScreen::collectedCount, 3);
    EXPECT_EQ(RadarScreen::equippedEntries.size(), 1);
    EXPECT_EQ(RadarScreen::instance->pageCount, 2);
    // Card 2 starts unequipped, so the toggle adds it to the one already worn.
    deliver(tree.answer(127, b(1) + int16(2)));
    EXPECT_EQ(RadarScreen::equippedEntries.size(), 2);

    deliver(tree.answer(22, b(4) + b(2) + b(0)));
    const std::shared_ptr<ButtonPanelScreen> draw = ButtonPanelScreen::instance;
    ASSERT_TRUE(draw);
    EXPECT_EQ(GameCanvas::currentScreen, draw);
    EXPECT_EQ(draw->items.size(), static_cast<size_t>(DemoTree::kDrawTokens));
    EXPECT_EQ(draw->price, 0);

    // The draw puts the hero at its own point, which the demo's home map has in view on its
    // ground; from there each column's ground is at most two rows (a jump) from the next.
    const std::shared_ptr<Char> hero = Char::getMyChar();
    tsupport::TempDir dir("demo-map");
    tsupport::road::writeWorldArt(dir.path());
    tsupport::demoart::writeDemoArt(dir.path());
    std::ifstream in(dir.file("res/mymap/1"), std::ios::binary);
    const std::vector<uint8_t> map((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(map.size(), 2u);
    const int columns = map[0], mapRows = map[1];
    // The exact size keeps ground() within the vector for every column and row of the map.
    ASSERT_EQ(map.size(), 2u + static_cast<size_t>(columns * mapRows));
    // Cells are stored row by row after the two size bytes: with 10 columns, column 3 of row 2 is
    // at 2 + 20 + 3 = 25. Any tile but 0 counts as ground.
    const auto ground = [&](int col, int row) { return map[2 + static_cast<size_t>(row * columns + col)] != 0; };
    // A tile is 24 units. Feet on a tile's top edge fall in that tile's row: y 240 gives row 10,
    // so the ground is at row 10 and the free space at row 9.
    const int col = hero->x / 24, row = hero->y / 24;
    ASSERT_LT(col, columns);
    ASSERT_LT(row, mapRows - 1) << "the camera never shows the last row";
    EXPECT_TRUE(ground(col, row)) << "ground under the hero";
    EXPECT_FALSE(ground(col, row - 1)) << "room above it";
    // The first ground row from the top, or mapRows for a column with none, so a bottomless gap
    // beside higher ground also counts as a step.
    const auto top = [&](int c) {
        int r = 0;
        while (r < mapRows && !ground(c, r)) ++r;
        return r;
    };
    for (int c = 0; c + 1 < columns; ++c) EXPECT_LE(std::abs(top(c) - top(c + 1)), 2) << "column " << c;

    // Goes to the panel opened above: three asked for, three prizes held.
    deliver(tree.answer(-127, b(2) + b(3)));
    EXPECT_EQ(draw->state, 3);
    EXPECT_EQ(draw->prizes.size(), 3u);
}

}  // namespace
