// The clan icon picker: its box on short and tall canvases, keys wrapping with the scroll
// target, the pick shown at once and sent only on Select, the founding and the change
// requests byte for byte, the slide out, a list that shrank under a pick, and no leak.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/ListPanel.h"
#include "panel_fixture.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/ScrollList.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/objects/EffectFrameSet.h"
#include "world/objects/InfoRecord.h"

namespace paneltest {
namespace {

// Drives the clan icon picker with keys, touches and updates and checks its place, its rows, its
// labels and the requests it sends. The rows come from the static list EffectFrameSet::emblems,
// which the fixture empties before and after each test and which tests fill before opening the
// box. key() and press() only leave input behind; the box acts on it when pointerEvent() is
// called. The target of the slide tells whether the box stays: 0 keeps it in place, x + width
// sends it out.
class ClanIconPickerTest : public PanelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        EffectFrameSet::emblems.removeAllElements();
        // Most tests here use the soft keys; the one that taps a button turns touch on itself.
        GameCanvas::isTouch = false;
    }
    void TearDown() override {
        EffectFrameSet::emblems.removeAllElements();
        PanelTest::TearDown();
    }
    // A price of 0 means that the row shows no line for that currency.
    static void addEmblem(int32_t id, const std::string& name, int32_t gold, int32_t gem) {
        auto e = std::make_shared<EffectFrameSet>();
        e->id = id;
        e->name = name;
        e->goldPrice = gold;
        e->gemPrice = gem;
        EffectFrameSet::emblems.addElement(e);
    }
    // Makes a box outside the panel. The clan name is set before open(), and Select later sends it
    // when a clan is founded.
    std::shared_ptr<ListPanel> openPicker(const std::string& name = "Dragons") {
        auto box = std::make_shared<ListPanel>();
        box->clanName = name;
        box->open();
        return box;
    }
    std::vector<engine::PaintRecord> labels() const { return painter.of(engine::PaintRecord::Kind::Label); }
};

TEST_F(ClanIconPickerTest, TheBoxStandsTenPixelsHigherOnA239PixelCanvas) {
    struct Case {
        int32_t height, y;
    };
    // At 239 the box starts at 119 - 95 = 24, at 241 at 120 - 85 = 35, so the limit between the
    // two layouts lies between these heights.
    for (const Case c : {Case{239, 239 / 2 - 95}, Case{241, 241 / 2 - 85}}) {
        SCOPED_TRACE(c.height);
        sizeCanvas(240, c.height);
        const auto box = openPicker();
        EXPECT_TRUE(box->isShown);
        EXPECT_EQ(box->x, 120 - 85);
        EXPECT_EQ(box->y, c.y);
        EXPECT_EQ(box->slideX, box->x);   // it slides in from the left edge
        ASSERT_TRUE(ListPanel::scrollList);
        // The list begins 50 below the top of the box and moves with it, at the same height of 120
        // in both layouts.
        EXPECT_EQ(ListPanel::scrollList->y, c.y + 50);
        EXPECT_EQ(ListPanel::scrollList->height, 120);
    }
}

TEST_F(ClanIconPickerTest, WithNoTemplatesThereAreNoRowsAndSelectDoesNothing) {
    const auto box = openPicker();
    EXPECT_EQ(box->rowCount, 0);
    key(kDown);
    box->pointerEvent();
    key(kLeftSoft);
    box->pointerEvent();
    EXPECT_TRUE(session->sent.empty());
    // Select without a row neither sends nor closes: a target still at 0 means the box stays.
    EXPECT_EQ(box->slideTargetX, 0);
    painter.clearRecords();
    box->paint(*Main::g);
    for (const auto& l : labels()) EXPECT_EQ(l.text.find(UiText::gold), std::string::npos) << l.text;
}

TEST_F(ClanIconPickerTest, KeysWrapRoundTheRowsAndScrollToKeepTheRowInView) {
    for (int32_t i = 0; i < 10; ++i) addEmblem(i, "e" + std::to_string(i), 1, 0);
    const auto box = openPicker();
    box->cursorRow = 0;
    struct Case {
        int32_t key, row, scrollTo;
    };
    // 10 rows of 24 over 120 pixels: the target centres the row, limited to 0 .. 120.
    const Case cases[] = {{kUp, 9, 120}, {kDown, 0, 0}, {kDown, 1, 0}, {kDown, 2, 0}, {kDown, 3, 24}};
    for (const Case& c : cases) {
        key(c.key);
        box->pointerEvent();
        EXPECT_EQ(box->cursorRow, c.row);
        EXPECT_EQ(box->pickedRow, c.row);
        // Row 3 starts at 3 x 24 = 72; adding half a row and taking off half the view gives 72 +
        // 12 - 60 = 24. Row 9 would give 168 and is cut to 240 - 120 = 120.
        EXPECT_EQ(ListPanel::scrollList->scrollToY, c.scrollTo) << c.row;
        // The box has to consume the key, or the next pointerEvent() would move the row once more.
        EXPECT_FALSE(GameCanvas::isKeyPressed(c.key));
    }
    EXPECT_TRUE(session->sent.empty());   // picking sends nothing
}

TEST_F(ClanIconPickerTest, ARowShowsItsGoldPriceOverItsGemPriceAndThePickTurnsBlue) {
    ASSERT_GT(GraphicsContext::zoomLevel, 1) << "the labels name the fonts";
    addEmblem(1, "both", 10, 20);
    addEmblem(2, "gem", 0, 30);
    addEmblem(3, "free", 0, 0);
    const auto box = openPicker();
    // Paints afresh and leaves out the title and the two button labels, so that only the labels of
    // the rows remain, from top to bottom.
    const auto drawn = [&] {
        painter.clearRecords();
        box->paint(*Main::g);
        std::vector<engine::PaintRecord> out;
        for (const auto& l : labels())
            if (l.text != UiText::selectClansIcon && l.text != UiText::select && l.text != UiText::close) out.push_back(l);
        return out;
    };
    std::vector<std::string> texts;
    for (const auto& l : drawn()) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"both", "10 " + UiText::gold, "gem", "30 " + UiText::gem, "free"}));

    key(kDown);
    box->pointerEvent();
    // The cursor starts on row 0 although nothing is picked yet, so the first Down lands on row 1.
    ASSERT_EQ(box->pickedRow, 1);
    for (const auto& l : drawn()) {
        // Name and price of the picked row change colour together; the labels of the other rows
        // keep the grey font.
        const bool picked = l.text == "gem" || l.text == "30 " + UiText::gem;
        EXPECT_EQ(l.style.font, (picked ? BitmapFont::regularBlue : BitmapFont::regularGrey)->systemFont) << l.text;
    }
}

TEST_F(ClanIconPickerTest, SelectFoundsWithoutAClanAndChangesTheIconWithOne) {
    addEmblem(7, "a", 1, 0);
    addEmblem(200, "b", 1, 0);   // sent as the byte -56
    struct Case {
        const char* name;
        bool inClan;
        tsupport::Bytes payload;
    };
    // The first byte is 2 for founding and 4 for changing, then comes the icon id, 200 - 256 =
    // -56, then the name behind its two-byte length. A change sends an empty name, hence 0, 0,
    // even though the box was opened with "Ox".
    const Case cases[] = {
        {"founding", false, {2, -56, 0, 2, 'O', 'x'}},
        {"changing", true, {4, -56, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->sent.clear();
        hero->clan = c.inClan ? std::make_shared<InfoRecord>() : nullptr;
        const auto box = openPicker("Ox");
        box->pickedRow = 1;
        key(kLeftSoft);
        box->pointerEvent();
        const auto sent = sentOf(-46);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].payload, c.payload);
        // A sent pick also closes the box.
        EXPECT_EQ(box->slideTargetX, box->x + box->width);
    }
    // In touch mode Select is a button under the box; a box just opened has no row picked.
    session->sent.clear();
    GameCanvas::isTouch = true;
    const auto box = openPicker("Ox");
    box->pointerEvent();
    EXPECT_EQ(box->pickedRow, -1);
    box->pickedRow = 0;
    // A tap takes two passes: the box first sees the press, then the release together with the
    // click flag, at the same point below its lower edge.
    press(box->x + 5, box->y + box->height + 10);
    box->pointerEvent();
    release(box->x + 5, box->y + box->height + 10);
    GameCanvas::pointerClick = true;
    box->pointerEvent();
    ASSERT_EQ(sentOf(-46).size(), 1u);
    // The hero still has the clan from the last case above, so this is a change, 4, with the id 7
    // of row 0.
    EXPECT_EQ(sentOf(-46)[0].payload, (tsupport::Bytes{4, 7, 0, 0}));
}

TEST_F(ClanIconPickerTest, CloseSlidesTheBoxOutAndHidesIt) {
    const auto box = openPicker();
    // slideX is the distance still left to slide; it starts at x and 40 updates are enough to
    // bring it to 0.
    for (int32_t i = 0; i < 40; ++i) box->update();
    EXPECT_EQ(box->slideX, 0);
    EXPECT_TRUE(box->isShown);
    key(kRightSoft);
    box->pointerEvent();
    EXPECT_EQ(box->slideTargetX, box->x + box->width);
    int32_t ticks = 0;
    // The limit of 100 keeps a box that never hides from blocking the test.
    while (box->isShown && ticks < 100) {
        box->update();
        ++ticks;
    }
    EXPECT_FALSE(box->isShown);
    EXPECT_GT(ticks, 3);
    // The box may hide a little before it reaches its target, so up to 10 pixels short of it are
    // accepted.
    EXPECT_GE(box->slideX, box->x + box->width - 10);
}

TEST_F(ClanIconPickerTest, APickPastAShrunkenListIsNoRow) {
    for (int32_t i = 0; i < 3; ++i) addEmblem(i, "e" + std::to_string(i), 5, 0);
    const auto box = openPicker();
    box->pickedRow = 2;
    // Removed from the back, so that index 1 still names the same row. One row is left while the
    // pick stays at 2, because the box is not opened again.
    EffectFrameSet::emblems.removeElementAt(2);
    EffectFrameSet::emblems.removeElementAt(1);
    painter.clearRecords();
    EXPECT_NO_THROW(box->paint(*Main::g));
    key(kLeftSoft);
    box->pointerEvent();
    EXPECT_TRUE(sentOf(-46).empty());
    // The stale pick counts as no pick: nothing is sent and the box does not slide away.
    EXPECT_EQ(box->slideTargetX, 0);
}

TEST_F(ClanIconPickerTest, ThePanelOpensItForTheTypedNameAndADroppedPickerLeaksNothing) {
    panel->makeChatInput();
    panel->chatInput->textField->setText("Tigers");
    panel->chatInput->isShown = true;
    panel->openClanIconPicker();
    ASSERT_TRUE(panel->listPanel);
    std::shared_ptr<ListPanel> first = panel->listPanel;
    EXPECT_TRUE(first->isShown);
    // The name comes from the text field of the chat input, which closes as the picker opens.
    EXPECT_EQ(first->clanName, "Tigers");
    EXPECT_FALSE(panel->chatInput->isShown);
    panel->openClanIconPicker();
    EXPECT_EQ(panel->listPanel, first);   // made once, reused
    // Painted over the panel, last.
    if (GraphicsContext::zoomLevel > 1) {
        painter.clearRecords();
        panel->paint(*Main::g);
        const auto drawn = labels();
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back().text, UiText::close);
    }

    // Its commands do not keep it alive; one performed after the drop does nothing.
    const std::shared_ptr<Command> select = first->leftCommand;
    const std::weak_ptr<ListPanel> weak = first;
    panel->listPanel = nullptr;
    first.reset();
    // The panel's pointer and the test's own were the last two owners. Had a command held an
    // owning pointer to the box, box and command would keep each other alive and this would fail.
    EXPECT_TRUE(weak.expired());
    // The command outlives its box here, so performing it must notice that the box is gone and
    // send nothing.
    EXPECT_NO_THROW(select->perform());
    EXPECT_TRUE(sentOf(-46).empty());
}

}  // namespace
}  // namespace paneltest
