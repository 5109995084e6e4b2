/*
 * Drives the account form from the message that opens it to the reply it sends, both under number
 * 42. Each test opens the form through the dispatcher, then types, presses keys or performs its
 * commands, and reads the fields, the painted texts and the sent bytes. The form lives in
 * GameCanvas::accountScreen and is reused as long as it is there, so a test that needs a newly
 * built one has to clear that pointer first.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gfx/GraphicsContext.h"
#include "message_screens_fixture.h"
#include "ui/Command.h"
#include "ui/GameApp.h"

namespace screenstest {
namespace {

using tsupport::operator+;
using tsupport::utf;

const std::string kIncomplete = "Vui lòng điền đầy đủ thông tin";

class AccountFormTest : public MessageScreensTest {
protected:
    // The form comes from the canvas, not from a constructor, so this returns the existing one if
    // an earlier message has built it, and prefill then changes nothing in it.
    std::shared_ptr<AccountInfoScreen> open(int8_t prefill) {
        ByteWriter w;
        w.writeByte(prefill);
        dispatch(42, w);
        return GameCanvas::accountScreen;
    }
    // The order is that of fields(): name, day, month, year, address, id number, issue date, issue
    // place, contact. Neither the sent message nor the layout on screen follows it.
    static std::vector<std::string> texts(const AccountInfoScreen& form) {
        std::vector<std::string> out;
        for (const auto& f : form.fields()) out.push_back(f->text);
        return out;
    }
    void paintForm() {
        painter.clearRecords();
        // Paints the stored form even when another screen is current, so open must have run
        // before.
        GameCanvas::accountScreen->paint(*Main::g);
    }
};

TEST_F(AccountFormTest, TheFirstMessageBuildsTheFormAndALaterOneKeepsWhatWasTyped) {
    // Set beforehand to show that the message itself ends the loading state.
    Char::loadingMap = true;
    const std::shared_ptr<AccountInfoScreen> form = open(1);
    ASSERT_TRUE(form);
    EXPECT_EQ(GameCanvas::currentScreen, form);
    EXPECT_FALSE(Char::loadingMap);
    EXPECT_EQ(texts(*form), (std::vector<std::string>{"Nguyễn Văn A", "01", "01", "1990",
                                                      "123 đường số 1, Quận 1, TP.HCM", "123456789", "01/01/2005",
                                                      "TP.HCM", "01234567890"}));
    form->addressField->setText("typed");
    // Cleared so that the second message has to bring the form back on screen, not merely leave it
    // there.
    GameCanvas::currentScreen = nullptr;
    EXPECT_EQ(open(0), form);
    EXPECT_EQ(GameCanvas::currentScreen, form);
    EXPECT_EQ(form->addressField->text, "typed");
    EXPECT_EQ(form->fullNameField->text, "Nguyễn Văn A");

    // Any other byte on a fresh run: empty fields with their hints.
    GameCanvas::accountScreen = nullptr;
    const std::shared_ptr<AccountInfoScreen> empty = open(0);
    EXPECT_EQ(texts(*empty), std::vector<std::string>(9, ""));
    EXPECT_EQ(empty->idNumberField->hint, "Số Chứng minh nhân dân hoặc số hộ chiếu");
    EXPECT_EQ(empty->birthYearField->inputMode, TextField::INPUT_NUMERIC);
    EXPECT_EQ(empty->issuePlaceField->inputMode, TextField::INPUT_ANY);
}

TEST_F(AccountFormTest, OkRefusesEachEmptyFieldAndSendsTheNineTextsDayFirstNameLast) {
    const std::shared_ptr<AccountInfoScreen> form = open(0);
    const std::array<std::string, 9> filled{"Name", "02", "03", "1991", "Street", "987", "04/05/2006", "Hue", "090"};
    // One field is empty in each round and the other eight are filled, so no field's check can
    // hide behind another's.
    for (size_t empty = 0; empty < 9; ++empty) {
        SCOPED_TRACE(empty);
        for (size_t i = 0; i < 9; ++i) form->fields()[i]->setText(i == empty ? "" : filled[i]);
        // The refusal looks the same each time; without clearing, a round could pass on the dialog
        // of the one before.
        GameCanvas::currentDialog = nullptr;
        form->okCommand->perform();
        EXPECT_EQ(dialogText(), kIncomplete);
        EXPECT_TRUE(sentOf(42).empty());
    }

    // Spaces count as filled.
    for (const auto& f : form->fields()) f->setText(" ");
    form->okCommand->perform();
    ASSERT_EQ(sentOf(42).size(), 1u);

    // The message with the spaces is still recorded and would make the count below 2.
    recording->sent.clear();
    for (size_t i = 0; i < 9; ++i) form->fields()[i]->setText(filled[i]);
    form->okCommand->perform();
    EXPECT_EQ(dialogText(), UiText::wait2);
    ASSERT_EQ(sentOf(42).size(), 1u);
    // The name, first in fields(), goes out last; the other eight keep their order.
    EXPECT_EQ(sentOf(42)[0], utf("02") + utf("03") + utf("1991") + utf("Street") + utf("987") + utf("04/05/2006") +
                                 utf("Hue") + utf("090") + utf("Name"));
    // The identity texts stay out of the log.
    for (const char* text : {"Street", "987", "04/05/2006"})
        EXPECT_EQ(logText().find(text), std::string::npos) << text;
}

TEST_F(AccountFormTest, FocusKeysWrapAtBothEnds) {
    const std::shared_ptr<AccountInfoScreen> form = open(0);
    struct Case {
        int32_t from, key, to;
    };
    // Key 21 steps back and 22 forward over the indexes 0 to 8. -1 means no focus: from there 22
    // gives 0, and 21 gives 8, just as it does from 0.
    const std::vector<Case> cases{{-1, 21, 8}, {-1, 22, 0}, {0, 21, 8}, {8, 22, 0}, {0, 22, 1}, {8, 21, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
        // Only the index is set, not the fields' flags, so the loop below shows that updateKey
        // brings all nine in line with it.
        form->focusIndex = c.from;
        pressKey(c.key);
        form->updateKey();
        EXPECT_EQ(form->focusIndex, c.to);
        for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(form->fields()[static_cast<size_t>(i)]->focused, i == c.to) << i;
    }
    // With a pointer nothing is focused on showing.
    GameCanvas::isTouch = true;
    // The last case left field 7 focused, so both the index and the flags have something to clear.
    form->switchToMe();
    EXPECT_EQ(form->focusIndex, -1);
    for (const auto& f : form->fields()) EXPECT_FALSE(f->focused);
}

TEST_F(AccountFormTest, ButtonsAndNoticeFollowTheCanvasWidth) {
    struct Case {
        int32_t width;
        int32_t okX, okY, exitX, exitY;
        bool columnNotice;
    };
    const int32_t h = 300;
    // The layout changes at two widths. Up to 249 the buttons stand side by side around the
    // middle: 249 / 2 = 124 gives 124 - 80 = 44 and 124 + 10 = 134. From 250 they are stacked at x
    // 260, but the notice splits into two lines only from 251.
    const std::vector<Case> cases{
        {240, 40, h - 25, 130, h - 25, false},
        {249, 44, h - 25, 134, h - 25, false},
        {250, 260, h - 60, 260, h - 30, false},
        {251, 260, h - 60, 260, h - 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        sizeCanvas(c.width, h);
        // A form that is still there would be reused, so it is dropped to have one built for the
        // new canvas size.
        GameCanvas::accountScreen = nullptr;
        const std::shared_ptr<AccountInfoScreen> form = open(0);
        EXPECT_EQ(form->okCommand->x, c.okX);
        EXPECT_EQ(form->okCommand->y, c.okY);
        EXPECT_EQ(form->exitCommand->x, c.exitX);
        EXPECT_EQ(form->exitCommand->y, c.exitY);
        EXPECT_EQ(form->left, form->exitCommand);
        EXPECT_EQ(form->center, form->okCommand);
        paintForm();
        EXPECT_EQ(painted("Dưới 18 tuổi"), c.columnNotice);
        EXPECT_EQ(painted("chỉ có thể chơi"), c.columnNotice);
        // The first half is also part of this joined line, so the checks rely on painted comparing
        // whole labels.
        EXPECT_EQ(painted("Dưới 18 tuổi chỉ có thể chơi"), !c.columnNotice);
        EXPECT_TRUE(painted("180p 1 ngày"));
        // 249 gives 9 / 2 = 4 and 250 gives 5, the fixed value from 260 on. Width 251 gives 5 as
        // well, since 11 / 2 rounds down.
        EXPECT_EQ(form->frameX, c.width < 260 ? (c.width - 240) / 2 : 5);
        EXPECT_EQ(form->frameY, (h - 233) / 2);
        // Contact on top, then the name, then day, month and year side by side.
        EXPECT_EQ(form->contactField->y, form->frameY + 15);
        EXPECT_EQ(form->fullNameField->y, form->frameY + 45);
        EXPECT_EQ(form->birthYearField->x, form->frameX + 160);
        EXPECT_EQ(form->birthYearField->y, form->frameY + 75);
        EXPECT_EQ(form->issuePlaceField->y, form->frameY + 195);
    }
}

TEST_F(AccountFormTest, AnOpenDialogLeavesOnlyTheVersionBox) {
    open(0);
    // This paint shows that the texts appear without a dialog, which gives their absence further
    // down its meaning.
    paintForm();
    EXPECT_TRUE(painted(GameApp::version));
    EXPECT_TRUE(painted("Họ và tên"));
    EXPECT_TRUE(painted("180p 1 ngày"));

    GameCanvas::showMessageDialog("busy");
    paintForm();
    EXPECT_TRUE(painted(GameApp::version));
    EXPECT_FALSE(painted("Họ và tên"));
    EXPECT_FALSE(painted("180p 1 ngày"));
}

TEST_F(AccountFormTest, ExitClosesTheMainSessionAndShowsTheMenu) {
    // Without a server list the comparison below could pass with two null pointers.
    if (!GameCanvas::serverListScreen) GameCanvas::serverListScreen = std::make_shared<ServerListScreen>();
    const std::shared_ptr<AccountInfoScreen> form = open(0);
    form->exitCommand->perform();
    EXPECT_EQ(canvasSession->closes, 1);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverListScreen);
    EXPECT_TRUE(sentOf(42).empty());
}

}  // namespace
}  // namespace screenstest
