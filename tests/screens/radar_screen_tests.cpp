// The collection book opened by 127: its pages, selection, equip request, the server's single
// card changes under the shown view, and the guards on the values the server sends.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gfx/BitmapFont.h"
#include "gfx/FrameStrip.h"
#include "gfx/GraphicsContext.h"
#include "message_screens_fixture.h"
#include "screens/RadarScreen.h"
#include "world/objects/items/MemberEntry.h"

namespace screenstest {
namespace {

// Drives the collection book with list messages built from short card records and checks its
// pages, selection, requests and painting. A test opens the book, sets a page, slot or key, lets
// the screen handle it and compares the ids on the page, the selected entry or the bytes sent. The
// page ids and card lists are static on the screen class, so they outlast a screen object, and the
// lists are emptied before and after each test. The selected entry follows the selected slot when
// update runs, so tests call it before they read the entry or press equip.
struct Card {
    // Tests fill cards by position, so the field order matters: {1, 7, 2, 0} is id 1, rarity 7,
    // progress 2 and a progress maximum of 0, with the rest at their defaults.
    int16_t id;
    int8_t rarity = 1, progress = 1, progressMax = 4;
    int8_t level = 1, equipped = 0;
    std::string description = "a card";
};

class RadarScreenTest : public MessageScreensTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MessageScreensTest::SetUp());
        RadarScreen::instance = nullptr;
        RadarScreen::allEntries.removeAllElements();
        RadarScreen::equippedEntries.removeAllElements();
        GameCanvas::currentScreen = WorldScreen::getInstance();
    }
    void TearDown() override {
        RadarScreen::instance = nullptr;
        RadarScreen::allEntries.removeAllElements();
        RadarScreen::equippedEntries.removeAllElements();
        MessageScreensTest::TearDown();
    }
    // Sends the whole list as one message: kind 0, a 16-bit count, then one record per card. The
    // records carry no field names, so the order and width of the writes must stay as they are.
    // Returns the shared instance, which SetUp made null, so a null result means that no book
    // opened.
    static std::shared_ptr<RadarScreen> open(const std::vector<Card>& cards) {
        ByteWriter w;
        w.writeByte(0);
        w.writeShort(static_cast<int16_t>(cards.size()));
        for (const Card& c : cards) {
            w.writeShort(c.id);
            w.writeShort(static_cast<int16_t>(c.id + 100));
            w.writeByte(c.rarity);
            w.writeByte(c.progress);
            w.writeByte(c.progressMax);
            w.writeByte(0);       // a monster
            w.writeShort(-1);     // outside the template table: no figure
            w.writeUTF("Card " + std::to_string(c.id));
            w.writeUTF(c.description);
            w.writeByte(c.level);
            w.writeByte(c.equipped);
            w.writeByte(0);
        }
        dispatch(127, w);
        return RadarScreen::instance;
    }
    // Ids run from 1 to n, so an id tells the card's place: card 6 is the first of page 2. For n =
    // 0 the list is empty.
    static std::vector<Card> numbered(int n) {
        std::vector<Card> out;
        for (int i = 1; i <= n; ++i) out.push_back({static_cast<int16_t>(i)});
        return out;
    }
    static std::vector<int32_t> ids() { return {RadarScreen::pageIds.begin(), RadarScreen::pageIds.end()}; }
    // Taps the centre of a 20 x 20 area whose top-left is (x, y).
    static void tap(int32_t x, int32_t y) {
        GameCanvas::pointerPressed(x, y);
        GameCanvas::pointerReleased(x, y);
    }
};

TEST_F(RadarScreenTest, PagesOfZeroFiveSixAndElevenCards) {
    struct Case {
        int cards;
        int32_t pages;
        std::vector<std::vector<int32_t>> pageIds;   // after each forward turn
    };
    // The last two rows of a case are equal because a turn past the last page changes nothing.
    // With 6 cards the first turn shows card 6 and four free slots at -1, and the second shows the
    // same. With no cards the page count is 0, yet the page number must not drop below 1.
    const std::vector<Case> cases{
        {0, 0, {{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}}},
        {5, 1, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}},
        {6, 2, {{1, 2, 3, 4, 5}, {6, -1, -1, -1, -1}, {6, -1, -1, -1, -1}}},
        {11, 3, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, -1, -1, -1, -1}, {11, -1, -1, -1, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        const std::shared_ptr<RadarScreen> s = open(numbered(c.cards));
        ASSERT_TRUE(s);
        EXPECT_EQ(GameCanvas::currentScreen, s);
        EXPECT_TRUE(WorldScreen::subScreenActive);
        EXPECT_EQ(s->pageCount, c.pages);
        EXPECT_EQ(s->selectedSlot, 2);
        for (size_t p = 0; p < c.pageIds.size(); ++p) {
            EXPECT_EQ(ids(), c.pageIds[p]) << "turn " << p;
            EXPECT_GE(s->page, 1);
            // the arrows the page shows
            EXPECT_EQ(s->page > 1, p > 0 && c.pages > 1) << "turn " << p;
            s->turnPage(true);
        }
        s->update();
        // Slot 2 holds a card when page 1 is shown and the list has three or more. With 6 cards
        // the turns end on page 2, where that slot is free.
        EXPECT_EQ(static_cast<bool>(s->selectedEntry), c.cards >= 3 && s->page == 1);
    }
}

TEST_F(RadarScreenTest, MovingTheSelectionAcrossPages) {
    struct Case {
        const char* what;
        int32_t page, slot;
        bool left;
        int32_t wantPage, wantSlot;
    };
    // Crossing a page lands on the near slot of the next one, 4 going left and 0 going right, and
    // both ends of the book stop the move. Page 3 holds just card 11, so its slot 4 is free and
    // can still be selected.
    const std::vector<Case> cases{
        {"left from slot 0 of page 2", 2, 0, true, 1, 4},
        {"right from slot 4 of the last page", 3, 4, false, 3, 4},
        {"left from slot 0 of page 1", 1, 0, true, 1, 0},
        {"right from slot 4 of page 1", 1, 4, false, 2, 0},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<RadarScreen> s = open(numbered(11));
        s->page = c.page;
        // Setting the page number alone leaves the ids of page 1 in the shared array, so the slots
        // are refilled before the move.
        s->fillPage();
        s->selectedSlot = c.slot;
        s->moveSelection(c.left);
        EXPECT_EQ(s->page, c.wantPage) << c.what;
        EXPECT_EQ(s->selectedSlot, c.wantSlot) << c.what;
        // Five cards to a page and ids from 1: page 3 starts at (3 - 1) * 5 + 1 = 11.
        EXPECT_EQ(RadarScreen::pageIds[0], (c.wantPage - 1) * 5 + 1) << c.what;
    }
}

TEST_F(RadarScreenTest, TheEmptyListsArrowTapKeepsPageOne) {
    GameCanvas::isTouch = true;
    const std::shared_ptr<RadarScreen> s = open({});
    for (const auto& a : {RadarScreen::arrowPos[2], RadarScreen::arrowPos[0]}) {
        tap(a[0] + 5, a[1] + 5);
        s->updateKey();
        EXPECT_EQ(s->page, 1);
        EXPECT_EQ(ids(), (std::vector<int32_t>{-1, -1, -1, -1, -1}));
    }
    s->update();
    EXPECT_FALSE(s->selectedEntry);
}

TEST_F(RadarScreenTest, EquipSendsTheSelectedCardOnlyAndCloseGoesBack) {
    // The third card lands in slot 2, the slot selected at opening. Its id has two different
    // bytes, so the payload 1, 0x12, 0x34 shows that the high byte goes first.
    const std::shared_ptr<RadarScreen> s = open({{300}, {301}, {0x1234}});
    s->update();
    pressKey(25);
    s->updateKey();
    EXPECT_EQ(sentOf(127), (std::vector<Bytes>{{1, 0x12, 0x34}}));

    s->selectedSlot = 4;   // an empty slot
    // Lets the selected entry follow the slot to nothing; the count then stays at the one request
    // from the first press.
    s->update();
    pressKey(5);
    s->updateKey();
    EXPECT_EQ(sentOf(127).size(), 1u);

    pressKey(13);
    s->updateKey();
    EXPECT_EQ(GameCanvas::currentScreen, WorldScreen::getInstance());
}

TEST_F(RadarScreenTest, UnequippingUnderTheEquippedViewEmptiesTheSlotAtOnce) {
    const std::shared_ptr<RadarScreen> s = open({{1, 1, 1, 4, 1, 1}, {2}, {3, 1, 1, 4, 1, 1}});
    // Switches to the equipped view, which closes the gap left by card 2: card 3 moves up to slot
    // 1.
    pressKey(12);
    s->updateKey();
    ASSERT_FALSE(RadarScreen::showAll);
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 3, -1, -1, -1}));
    EXPECT_TRUE(s->cardAt(1));

    ByteWriter w;
    // Kind 1 changes a single card: here id 3, equipped 0.
    w.writeByte(1);
    w.writeShort(3);
    w.writeByte(0);
    dispatch(127, w);
    EXPECT_EQ(ids(), (std::vector<int32_t>{1, 3, -1, -1, -1}));   // not refilled
    EXPECT_FALSE(s->cardAt(1));
    EXPECT_TRUE(s->cardAt(0));
}

TEST_F(RadarScreenTest, AProgressMaximumOfZeroEndsTheUpdateAndARarityOfSevenDrawsNoFrame) {
    const std::shared_ptr<RadarScreen> s = open({{1, 7, 2, 0}, {2}, {3}});
    // A starting height of 5 makes a change visible. The update still sets the selected entry, but
    // it leaves the gauge as it was and writes its line to the log.
    s->gaugeHeight = 5;
    s->update();
    EXPECT_TRUE(s->selectedEntry);
    EXPECT_EQ(s->gaugeHeight, 5);
    EXPECT_NE(logText().find("-upd-radaScr-null: "), std::string::npos);
    // card 1 (rarity 7) unselected: frame 7 of the strip is the selection frame, so it draws no
    // frame at all; card 2 (rarity 1) its rarity frame
    s->selectedSlot = 2;
    s->update();
    const int32_t z = GraphicsContext::zoomLevel;
    // A strip of nine 28 x 28 frames. Its full texture height, 252 times the zoom, is how framesAt
    // tells its draws from others.
    RadarScreen::cardFrames = std::make_shared<FrameStrip>(image(28, 28 * 9), 28, 28);
    // Drops earlier draws so that the counts come from the single paint below.
    painter.clearRecords();
    s->paint(*GameCanvas::instance->graphics);
    EXPECT_EQ(logText().find("-pnt-radaScr-null: "), std::string::npos);
    const auto framesAt = [&](int32_t slot) {
        int n = 0;
        for (const auto& r : painter.of(engine::PaintRecord::Kind::Texture))
            n += r.textureHeight == 28 * 9 * z && static_cast<int32_t>(r.screen.x) == RadarScreen::slotPos[slot][0] * z;
        return n;
    };
    EXPECT_EQ(framesAt(0), 0);
    EXPECT_EQ(framesAt(1), 1);
}

// Here -1 is both the mark of a free slot and a real card's id. Slot 0 finds its card, while slots
// 2 to 4, past the end of the list, must not find that same card through their own -1.
TEST_F(RadarScreenTest, AnEmptySlotShowsNoCardEvenWithACardOfIdMinusOne) {
    const std::shared_ptr<RadarScreen> s = open({{-1}, {2}});
    EXPECT_EQ(ids(), (std::vector<int32_t>{-1, 2, -1, -1, -1}));
    EXPECT_TRUE(s->cardAt(0));
    s->update();   // the middle slot, empty
    EXPECT_FALSE(s->selectedEntry);
    for (int32_t k = 2; k < 5; ++k) EXPECT_FALSE(s->cardAt(k)) << k;
}

TEST_F(RadarScreenTest, TheFirstListsDescriptionsWrapAtTheScreensWidth) {
    ASSERT_TRUE(BitmapFont::regular);
    const std::string text = "a long description of this card that runs over several lines of the panel";
    open({{1, 1, 1, 4, 1, 0, text}});
    const std::shared_ptr<MemberEntry> card = RadarScreen::allEntries.elementAt(0);
    ASSERT_TRUE(card && card->popup);
    // The expected lines come from the same font at width 112. The two bounds keep the comparison
    // from passing on text that was never wrapped or was cut into very short lines.
    EXPECT_EQ(card->popup->lines, BitmapFont::regular->splitToWidth(card->buildDescription(), 112));
    EXPECT_GT(card->popup->lines.size(), 1u);
    EXPECT_LT(card->popup->lines.size(), 8u);
}

}  // namespace
}  // namespace screenstest
