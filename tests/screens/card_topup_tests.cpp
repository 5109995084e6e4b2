/*
 * Drives the card top-up screen from opening to closing and checks what the player, the server and
 * the log each get to see. A received -28 message opens the screen through the dispatcher, after
 * which the tests act on its fields, commands and keys directly. The screen lives in a static
 * instance and in GameCanvas::currentScreen, so tests that need a new one either leave it by a
 * command or reset the instance. Layout and focus are read back from the same object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gfx/BitmapFont.h"
#include "message_screens_fixture.h"
#include "ui/Command.h"

namespace screenstest {
namespace {

using tsupport::operator+;
using tsupport::utf;

class CardTopUpTest : public MessageScreensTest {
protected:
    static std::shared_ptr<TwoFieldInputScreen> open() {
        ByteWriter w;
        w.writeByte(16);
        dispatch(-28, w);
        return TwoFieldInputScreen::instance;
    }
};

TEST_F(CardTopUpTest, PayCardChecksSerialThenCodeThenSendsAndDropsTheScreen) {
    struct Case {
        std::string serial, code, message;
    };
    // With both fields empty the serial message is expected, which fixes the order of the checks:
    // the serial comes before the code.
    const std::vector<Case> refused{{"", "", UiText::enterSerialNumber},
                                    {"", "C0DE", UiText::enterSerialNumber},
                                    {"S123", "", UiText::enterCardsCode}};
    const std::shared_ptr<TwoFieldInputScreen> screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(GameCanvas::currentScreen, screen);
    for (const Case& c : refused) {
        SCOPED_TRACE(c.serial + "/" + c.code);
        screen->serialField->setText(c.serial);
        screen->codeField->setText(c.code);
        screen->payCommand->perform();
        EXPECT_EQ(dialogText(), c.message);
        // A refusal must leave everything in place: no message sent, the same screen instance, and
        // the typed serial still there to be corrected.
        EXPECT_TRUE(sentOf(-28).empty());
        EXPECT_EQ(TwoFieldInputScreen::instance, screen);
        EXPECT_EQ(screen->serialField->text, c.serial);
        // Drops the refusal's dialog, so the next case can't pass on a message left by the one
        // before.
        GameCanvas::currentDialog = nullptr;
    }

    screen->serialField->setText("S123");
    screen->codeField->setText("9988776655");
    const std::weak_ptr<TwoFieldInputScreen> old = screen;
    const std::shared_ptr<Command> pay = screen->payCommand;
    {
        const std::shared_ptr<TwoFieldInputScreen> keep = screen;
        pay->perform();
    }
    // The reply repeats the type byte 16 that opened the screen, then carries the serial and the
    // code in that order.
    EXPECT_EQ(sentOf(-28), std::vector<Bytes>{Bytes{16} + utf("S123") + utf("9988776655")});
    EXPECT_EQ(GameCanvas::currentScreen, WorldScreen::getInstance());
    EXPECT_FALSE(TwoFieldInputScreen::instance);
    // The card code is as good as money, so it must not turn up in the log text.
    EXPECT_EQ(logText().find("9988776655"), std::string::npos);
}

TEST_F(CardTopUpTest, AClosedScreenIsFreedAndTheNextOpeningIsEmpty) {
    for (const bool pay : {false, true}) {
        SCOPED_TRACE(pay ? "paid" : "closed");
        // A weak reference watches the screen without owning it. The strong one ends with the
        // inner block, so leaving the screen has to release what remains.
        std::weak_ptr<TwoFieldInputScreen> old;
        {
            const std::shared_ptr<TwoFieldInputScreen> screen = open();
            old = screen;
            screen->serialField->setText("S1");
            screen->codeField->setText("C1");
        }
        // The commands are held by the key bar's owner only: they must not keep the screen.
        const std::shared_ptr<Command> command =
            pay ? old.lock()->payCommand : old.lock()->closeCommand;
        command->perform();
        EXPECT_EQ(GameCanvas::currentScreen, WorldScreen::getInstance());
        EXPECT_FALSE(TwoFieldInputScreen::instance);
        EXPECT_TRUE(old.expired());
        // A command left over does nothing now.
        command->perform();
        // Opening after a close must build empty fields; S1 and C1 from the earlier screen may not
        // come back.
        const std::shared_ptr<TwoFieldInputScreen> fresh = open();
        EXPECT_EQ(fresh->serialField->text, "");
        EXPECT_EQ(fresh->codeField->text, "");
        fresh->closeCommand->perform();
    }
    // Over both rounds only the first perform of the pay command sends. Closing sends nothing, and
    // neither does the repeated perform on a screen that is gone.
    EXPECT_EQ(sentOf(-28).size(), 1u);
}

TEST_F(CardTopUpTest, TheBoxFitsTheCanvasAndTheFieldsStandAboveTheBottom) {
    // The box keeps 10 pixels free on either side until it reaches 320: a canvas of 320 gives 300,
    // 340 gives 320, and 400 stays at 320 with boxX 40.
    const std::vector<std::pair<int32_t, int32_t>> widths{{320, 300}, {340, 320}, {400, 320}};
    for (const auto& [w, box] : widths) {
        SCOPED_TRACE(w);
        sizeCanvas(w, 260);
        // Clearing the instance makes getInstance lay out a new screen for the current canvas
        // size.
        TwoFieldInputScreen::instance = nullptr;
        const std::shared_ptr<TwoFieldInputScreen> s = TwoFieldInputScreen::getInstance();
        EXPECT_EQ(s->boxWidth, box);
        EXPECT_EQ(s->boxX, (w - box) / 2);
        EXPECT_EQ(s->serialField->w, box - 20);
    }
    // More title lines raise only the box's top edge: titles of one to three lines.
    const std::string title = UiText::payVinaMobiViettel;
    sizeCanvas(200, 260);
    std::vector<size_t> lineCounts;
    std::string longer;
    // The title grows by a few words per pass until it wraps to three lines. The assertion on the
    // line count ends the test if wrapping goes past three, which also bounds the loop.
    while (lineCounts.size() < 3 || lineCounts.back() < 3) {
        longer += "Pay Vina Mobi ";
        UiText::payVinaMobiViettel = longer;
        TwoFieldInputScreen::instance = nullptr;
        const std::shared_ptr<TwoFieldInputScreen> s = TwoFieldInputScreen::getInstance();
        const int32_t lines = static_cast<int32_t>(s->titleLines.size());
        ASSERT_LE(lines, 3);
        // Notes a count only when it changes, so several passes with the same number of lines
        // leave one entry and the final list can be compared with 1, 2, 3.
        if (lineCounts.empty() || lineCounts.back() != s->titleLines.size()) lineCounts.push_back(s->titleLines.size());
        EXPECT_EQ(s->serialField->y, 260 - 115) << lines;
        EXPECT_EQ(s->codeField->y, 260 - 80) << lines;
        // With one title line the box starts at 110 and is 110 high; with three it starts at 70
        // and is 150 high. Both end at 220, 40 above the canvas bottom.
        EXPECT_EQ(s->boxY, 260 - (20 * lines + 130)) << lines;
        EXPECT_EQ(s->boxHeight, 20 * lines + 90) << lines;
    }
    // The text is static and shared with other tests, so the real title is put back.
    UiText::payVinaMobiViettel = title;
    EXPECT_EQ(lineCounts, (std::vector<size_t>{1, 2, 3}));
}

TEST_F(CardTopUpTest, PhoneKeysStopAtTheCodeFieldGoingDownAndWrapGoingUp) {
    const std::shared_ptr<TwoFieldInputScreen> s = open();
    EXPECT_TRUE(s->serialField->focused);
    EXPECT_EQ(s->right, s->serialField->clearCommand);
    struct Case {
        int32_t from, key, to;
    };
    // Key 2 moves up and key 8 moves down. Up from field 0 wraps to 1, while down from field 1
    // stays on 1.
    for (const Case& c : std::vector<Case>{{0, 2, 1}, {1, 8, 1}, {1, 2, 0}, {0, 8, 1}}) {
        SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
        s->focusIndex = c.from;
        pressKey(c.key);
        s->updateKey();
        EXPECT_EQ(s->focusIndex, c.to);
        EXPECT_EQ(s->serialField->focused, c.to == 0);
        EXPECT_EQ(s->codeField->focused, c.to == 1);
        // The right soft key has to clear the field that has the focus, so it changes along with
        // it.
        EXPECT_EQ(s->right, (c.to == 0 ? s->serialField : s->codeField)->clearCommand);
    }
    // Typed keys reach the focused field only.
    s->keyPress('7');
    // The last case above left the code field focused, which is why the 7 is expected there.
    EXPECT_FALSE(s->codeField->text.empty());
    EXPECT_EQ(s->serialField->text, "");
}

}  // namespace
}  // namespace screenstest
