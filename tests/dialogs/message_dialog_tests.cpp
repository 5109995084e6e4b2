// The shared message dialog: margins and wrapping by canvas width, the box height rule, the
// button row on touch canvases, the yes/no taps, the waiting notice and the paint.
#include "dialog_fixture.h"
#include "ui/MessageDialog.h"
#include "ui/SoftKeyBar.h"
#include "ui/UiText.h"

namespace dialogtest {
namespace {

// Distinct action ids, so the log tells which answer was performed.
constexpr int32_t kYes = 11, kNo = 12;

// The widths sit on both sides of each step: 176 and 177, then 320 and 321.
struct WidthRow {
    int32_t width;
    int32_t margin;
};

TEST_F(DialogTest, MarginAndWrapWidthFollowTheCanvasWidth) {
    const WidthRow rows[] = {{128, 10}, {176, 10}, {177, 35}, {240, 35}, {320, 35}, {321, 80}, {512, 80}};
    const std::string text =
        "A rather long message that certainly has to wrap over several lines of the dialog box";
    for (const WidthRow& r : rows) {
        SCOPED_TRACE(r.width);
        sizeCanvas(r.width, 300);
        MessageDialog d;
        EXPECT_EQ(d.margin, r.margin);
        d.setInfo(text);
        // Margins and 10 pixels of padding per side come off the width. The larger margin makes
        // the text narrower on a slightly wider canvas: 230 pixels at 320, but 141 at 321.
        const int32_t wrap = r.width - 2 * r.margin - 20;
        EXPECT_EQ(d.lines, BitmapFont::boldLarge->splitToWidth(text, wrap));
        for (const std::string& line : d.lines) EXPECT_LE(BitmapFont::boldLarge->getWidth(line), wrap) << line;
    }
}

TEST_F(DialogTest, BoxIs80HighUpToFourLinesThenGrowsByLineHeight) {
    sizeCanvas(240, 320);
    const int32_t lh = BitmapFont::boldLarge->getHeight();
    MessageDialog d;
    std::string text = "one";
    for (int32_t n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        // Explicit line breaks and short lines keep the count at exactly n, with no wrapping of
        // its own.
        if (n > 1) text += "\nline " + std::to_string(n);
        d.setInfo(text);
        ASSERT_EQ(static_cast<int32_t>(d.lines.size()), n);
        // Up to four lines share the fixed 80; from the fifth on, the height is the line height
        // times n plus 20.
        EXPECT_EQ(d.boxHeight, n <= 4 ? 80 : lh * n + 20);
    }
}

// Changing only the text leaves the rest of a shown dialog alone. Passing commands starts a new
// message, so the waiting state must not carry over.
TEST_F(DialogTest, TextOnlyInfoKeepsCommandsAndWaitingWhileTheFullFormClearsWaiting) {
    sizeCanvas(240, 320);
    MessageDialog d;
    const auto ok = command("OK", 1);
    d.setInfo("first", nullptr, ok, nullptr);
    d.waiting = true;
    d.setInfo("second");
    EXPECT_EQ(d.center, ok);
    EXPECT_TRUE(d.waiting);
    d.setInfo("third", nullptr, ok, nullptr);
    EXPECT_FALSE(d.waiting);
}

TEST_F(DialogTest, TouchCanvasMovesTheCommandsToTheButtonRow) {
    sizeCanvas(240, 320);
    GameCanvas::isTouch = true;
    MessageDialog d;
    // The centre command has an empty caption: it gets a position like the others, but there is
    // nothing to draw for it.
    const auto yes = command("Yes", kYes), mid = command("", kYes), no = command("No", kNo);
    d.setInfo("Sure?", yes, mid, no);
    // The row lies 50 pixels above the bottom edge, at 320 - 50 = 270. With the middle at 120 the
    // buttons start at 47, 85 and 125.
    EXPECT_EQ(std::make_pair(yes->x, yes->y), std::make_pair(120 - 73, 270));
    EXPECT_EQ(std::make_pair(mid->x, mid->y), std::make_pair(120 - 35, 270));
    EXPECT_EQ(std::make_pair(no->x, no->y), std::make_pair(120 + 5, 270));
    EXPECT_TRUE(yes->isPositioned() && no->isPositioned());

    GameCanvas::isTouch = false;
    const auto plain = command("OK", 1);
    d.setInfo("Hello", nullptr, plain, nullptr);
    // Without touch the commands keep 0,0 and are left to the soft-key slots of the bar.
    EXPECT_EQ(std::make_pair(plain->x, plain->y), std::make_pair(0, 0));
}

// The yes/no question: "Yes" left, an empty-captioned centre carrying Yes's action, "No" right.
class YesNoTest : public DialogTest {
protected:
    void ask(bool touch) {
        sizeCanvas(240, 320);
        GameCanvas::isTouch = touch;
        dialog = std::make_shared<MessageDialog>();
        dialog->setInfo("Do you want to cancel account protection function ?", command("Yes", kYes),
                        command("", kYes), command("No", kNo));
        dialog->show();
        ASSERT_EQ(GameCanvas::currentDialog, dialog);
    }
    // What one tap at (x, y) performs.
    Log tapAt(int32_t x, int32_t y) {
        // The log is emptied first, so the result holds this tap alone.
        log.clear();
        tap(x, y);
        // A tap only records pointer state; the command is performed in update().
        dialog->update();
        // Leftover pointer state would otherwise leak into the next tap, and the loops below make
        // many in a row.
        GameCanvas::clearPointerState();
        return log;
    }
    std::shared_ptr<MessageDialog> dialog;
};

TEST_F(YesNoTest, TapAnywhereOnNoPerformsNoAndNeverYes) {
    ask(true);
    // "No" starts at 125, while the hidden centre starts at 85 and reaches across it. If the
    // centre took taps, the left part of "No" would answer Yes.
    const int32_t top = 320 - 50, noLeft = 120 + 5;
    // Every column of "No" (its left 28 pixels lie under the hidden centre), at three heights.
    for (int32_t x = noLeft; x <= noLeft + 68; ++x) {
        for (const int32_t y : {top, top + 13, top + 26}) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            // The log must match exactly, so an additional Yes beside the No also fails.
            EXPECT_EQ(tapAt(x, y), (Log{"perform " + std::to_string(kNo)}));
        }
    }
}

TEST_F(YesNoTest, TapOnYesPerformsYesOnceAndTheGapPerformsNothing) {
    ask(true);
    const int32_t top = 320 - 50;
    // Left and centre share action 11; a single entry shows that one tap does not trigger both.
    EXPECT_EQ(tapAt(120 - 73, top), (Log{"perform 11"}));
    // "Yes" runs from 47 to 115, so this is its last column, at the lower edge.
    EXPECT_EQ(tapAt(120 - 5, top + 26), (Log{"perform 11"}));
    // The columns 116 to 124 lie between "Yes" and "No" but inside the hidden centre, so they show
    // that it takes no taps.
    for (int32_t x = 120 - 4; x <= 120 + 4; ++x) EXPECT_TRUE(tapAt(x, top + 10).empty()) << x;
    // A tap in the bottom centre slot, where nothing is drawn.
    EXPECT_TRUE(tapAt(120, 318).empty());
}

// The empty caption only shuts out taps; the fire key still reaches the centre command, with or
// without touch.
TEST_F(YesNoTest, FireStillPerformsTheCentreYes) {
    for (const bool touch : {true, false}) {
        SCOPED_TRACE(touch);
        ask(touch);
        log.clear();
        dialog->keyPress(-5);
        dialog->update();
        EXPECT_EQ(log, (Log{"perform 11"}));
    }
}

TEST_F(YesNoTest, SoftKeySlotsWithoutTouchGiveYesLeftNoRightAndNothingInTheMiddle) {
    ask(false);
    // Ten pixels above the bottom edge, inside the soft-key bar.
    const int32_t y = 320 - 10;
    EXPECT_EQ(tapAt(10, y), (Log{"perform 11"}));
    EXPECT_EQ(tapAt(230, y), (Log{"perform 12"}));
    EXPECT_TRUE(tapAt(120, y).empty());
}

TEST_F(DialogTest, VisibleCentreCommandTakesTaps) {
    sizeCanvas(240, 320);
    GameCanvas::isTouch = true;
    auto d = std::make_shared<MessageDialog>();
    d->setInfo("Done", nullptr, command("OK", 1), nullptr);
    d->show();
    // The centre button starts at 85,270, so this point lies inside it. The caption is what sets
    // it apart from the hidden centre of the yes/no question.
    tap(120, 280);
    d->update();
    EXPECT_EQ(log, (Log{"perform 1"}));
}

TEST_F(DialogTest, PleaseWaitShowsTheTextWithoutCommandsOrSpinner) {
    sizeCanvas(240, 320);
    UiText::wait2 = "Please wait";
    auto d = std::make_shared<MessageDialog>();
    // Old text, commands and waiting state are all set, so that each one is seen to be replaced or
    // cleared.
    d->setInfo("old", command("A", 1), command("B", 2), command("C", 3));
    d->waiting = true;
    d->showPleaseWait();
    EXPECT_EQ(GameCanvas::currentDialog, d);
    EXPECT_EQ(d->lines, (std::vector<std::string>{"Please wait"}));
    EXPECT_FALSE(d->left || d->center || d->right);
    EXPECT_FALSE(d->waiting);
}

TEST_F(DialogTest, ShowNeedsASharedDialog) {
    MessageDialog onStack;
    onStack.show();   // not held by a shared_ptr: nothing to make current, and no throw
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(DialogTest, PaintDrawsTheFrameAboveTheBarAndCentresTheLines) {
    sizeCanvas(240, 320);
    GameCanvas::isTouch = true;
    SoftKeyBar::cornerImages[0] = image(8, 8);
    GameCanvas::waitIcon = image(16, 144);
    MessageDialog d;
    d.setInfo("first\nsecond", nullptr, command("Cancel", 1), nullptr);
    // Two lines give the 80-pixel box, which ends 38 pixels above the bottom: 320 - 80 - 38 = 202.
    const int32_t top = 320 - 80 - 38;

    painter.clearRecords();
    d.paint(*Main::g);
    // goc1 sits at (margin - 3, top - 2).
    const std::vector<Draw> corner = drawsOf(SoftKeyBar::cornerImages[0]);
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_EQ(std::make_pair(corner[0].x, corner[0].y), std::make_pair(35 - 3, top - 2));
    std::vector<std::string> texts = labels();
    // At zoom 1 the fonts draw no labels, so the order of the texts can only be checked above it.
    if (GraphicsContext::zoomLevel > 1) {
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0], "first");
        EXPECT_EQ(texts[1], "second");
        EXPECT_EQ(texts[2], "Cancel");   // the button's caption comes last, from the bar
    }
    // The icon is loaded but not drawn, as waiting is still false.
    EXPECT_TRUE(drawsOf(GameCanvas::waitIcon).empty());

    d.waiting = true;
    painter.clearRecords();
    d.paint(*Main::g);
    const int32_t lh = BitmapFont::boldLarge->getHeight();
    // The two lines are centred in the box: half of the height they leave free lies above the
    // first one.
    const int32_t y = top + (80 - lh * 2) / 2;
    const std::vector<Draw> spin = drawsOf(GameCanvas::waitIcon);
    ASSERT_EQ(spin.size(), 1u);
    // The icon is 16 wide and centred on 120, so it starts at 112. Its height follows the first
    // text line, just above it.
    EXPECT_EQ(std::make_pair(spin[0].x, spin[0].y), std::make_pair(120 - 8, y - 6 - 8));
}

}  // namespace
}  // namespace dialogtest
