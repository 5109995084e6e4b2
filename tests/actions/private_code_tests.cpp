// The account-protection code: typed as a masked secret of digits only, at most and at least
// six of them, and sent as an integer.
#include <gtest/gtest.h>

#include <string>

#include "actions_fixture.h"
#include "host/Main.h"
#include "ui/Command.h"
#include "ui/InputDialog.h"
#include "ui/TextField.h"

using namespace actionstest;
using tsupport::Bytes;
using tsupport::int32;
using tsupport::operator+;

namespace {

// Types each character of text into the field as a key press.
void type(TextField& field, const std::string& text) {
    // The cast keeps characters above 127 from turning negative where char is signed. The field
    // may reject a key, so its text can end up shorter than what was typed.
    for (const char c : text) field.keyPressed(static_cast<unsigned char>(c));
}

}  // namespace

TEST_F(ActionsTest, PrivateCodePromptIsAMaskedSixDigitNumberPad) {
    // A limit other than 6 is set beforehand, so the check below proves that the prompt sets its
    // own.
    GameCanvas::inputDialog->field->maxLength = 20;
    perform(GameCanvas::kActionPrivateCode);

    const std::shared_ptr<InputDialog> dialog = GameCanvas::inputDialog;
    ASSERT_EQ(GameCanvas::currentDialog, dialog);
    ASSERT_FALSE(dialog->titleLines.empty());
    EXPECT_EQ(dialog->titleLines[0], "Enter private password");
    ASSERT_TRUE(dialog->center);
    EXPECT_EQ(dialog->center->caption, UiText::accept);
    EXPECT_EQ(dialog->center->actionId, GameCanvas::kActionPrivateCodeAccept);
    TextField& field = *dialog->field;
    EXPECT_EQ(field.inputMode, TextField::INPUT_NUMERIC);
    EXPECT_TRUE(field.secretNumeric);
    EXPECT_TRUE(field.isMasked());
    EXPECT_EQ(field.maxLength, 6);

    // The letter, the dash and the space are rejected, which leaves 12345678, and the limit of six
    // cuts that to 123456. The mask has one star for each character kept.
    type(field, "12a-34 5678");
    EXPECT_EQ(field.text, "123456");
    EXPECT_EQ(field.maskedText, "******");
}

// Each row goes through the whole path: open the prompt, type, press fire, then compare the
// messages and the dialog. A code that is too short sends nothing.
TEST_F(ActionsTest, AcceptingThePrivateCodeNeedsSixDigitsAndSendsThemAsAnInteger) {
    struct Row {
        std::string typed;
        std::string dialog;              // the message shown, empty for none
        Wire sent;
    };
    // An accepted code goes out as command -28, with 37 as the first payload byte and the number
    // after it. Cancelling the protection uses the same command with 41.
    const Row rows[] = {
        {"", "Password must be 6 characters length.", {}},
        {"12345", "Password must be 6 characters length.", {}},
        {"123456", "", {{-28, Bytes{37} + int32(123456)}}},
        {"012345", "", {{-28, Bytes{37} + int32(12345)}}},   // sent as a number: the leading zero goes
        {"999999", "", {{-28, Bytes{37} + int32(999999)}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        // The fake gathers messages across rows, so without this the fourth row would also see the
        // third row's code.
        mainSession->sent.clear();
        perform(GameCanvas::kActionPrivateCode);
        type(*GameCanvas::inputDialog->field, row.typed);
        // Fire performs the dialog's accept command.
        GameCanvas::keysPressed[Main::isPC ? 25 : 5] = true;
        GameCanvas::inputDialog->update();
        EXPECT_EQ(mainSession->wire(), row.sent);
        EXPECT_EQ(dialogText(), row.dialog);
        // The input dialog is shared, so the limit of six has to be lifted again. That happens for
        // refused codes as well as for accepted ones.
        EXPECT_EQ(GameCanvas::inputDialog->field->maxLength, 500);
        if (row.dialog.empty()) {
            // After a refusal the message dialog is current instead, so this holds for accepted
            // codes only.
            EXPECT_EQ(GameCanvas::currentDialog, nullptr);
        }
    }
}

// Covers three ways out of the prompt: its left command, an accepted code and a refused one. The
// shared field must not keep the code in any of them, neither as text nor as mask.
TEST_F(ActionsTest, PrivateCodeIsForgottenWhenThePromptCloses) {
    const struct {
        const char* name;
        const char* typed;
        void (*close)();
    } rows[] = {
        {"Close", "123456", [] { GameCanvas::inputDialog->left->perform(); }},
        {"accepted", "123456", [] { GameCanvas::inputDialog->center->perform(); }},
        {"too short", "12345", [] { GameCanvas::inputDialog->center->perform(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        perform(GameCanvas::kActionPrivateCode);
        type(*GameCanvas::inputDialog->field, row.typed);
        // Makes sure there was something to forget; otherwise the empty text below would prove
        // nothing.
        ASSERT_EQ(GameCanvas::inputDialog->field->text, row.typed);
        row.close();
        // Not compared with null, because a code that is too short leaves the message dialog open.
        EXPECT_NE(GameCanvas::currentDialog, GameCanvas::inputDialog);
        EXPECT_EQ(GameCanvas::inputDialog->field->text, "");
        EXPECT_EQ(GameCanvas::inputDialog->field->maskedText, "");
    }
}

TEST_F(ActionsTest, PrivateCodeThatIsNoIntegerAsksForDigits) {
    // Only reachable with a field that was not set up by the prompt.
    GameCanvas::inputDialog->setNotice("Code", nullptr, TextField::INPUT_ANY);
    // "12345x" has six characters, so it passes the length check and fails only as a number, which
    // gives a different message.
    GameCanvas::inputDialog->field->setText("12345x");
    perform(GameCanvas::kActionPrivateCodeAccept);
    EXPECT_TRUE(mainSession->sent.empty());
    EXPECT_EQ(dialogText(), "Enter number for private password only.");
}

// The action reads the code from the input dialog's field. Five digits are refused straight away,
// while six lead to a question, and the code is not sent until its left command, Yes, is
// performed.
TEST_F(ActionsTest, CancellingProtectionAsksFirstAndYesSendsTheCode) {
    GameCanvas::inputDialog->setNotice("Code", nullptr, TextField::INPUT_NUMERIC);
    GameCanvas::inputDialog->field->setText("12345");
    perform(GameCanvas::kActionPrivateCodeCancel);
    EXPECT_EQ(dialogText(), "Password must be 6 characters length.");
    EXPECT_TRUE(mainSession->sent.empty());

    GameCanvas::inputDialog->setNotice("Code", nullptr, TextField::INPUT_NUMERIC);
    GameCanvas::inputDialog->field->setText("654321");
    perform(GameCanvas::kActionPrivateCodeCancel);
    EXPECT_EQ(dialogText(), "Do you want to cancel account protection function ?");
    EXPECT_TRUE(mainSession->sent.empty());
    // Holding the pointer keeps the dialog alive while its own command closes it.
    const std::shared_ptr<MessageDialog> question = GameCanvas::messageDialog;
    question->left->perform();
    EXPECT_EQ(mainSession->wire(), (Wire{{-28, Bytes{41} + int32(654321)}}));
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
}

TEST_F(ActionsTest, CancellingProtectionWithNoIntegerAsksForDigits) {
    GameCanvas::inputDialog->setNotice("Code", nullptr, TextField::INPUT_ANY);
    // Six letters get past the length check, so the number check has to stop them before the
    // question is shown.
    GameCanvas::inputDialog->field->setText("abcdef");
    perform(GameCanvas::kActionPrivateCodeCancel);
    EXPECT_EQ(dialogText(), "Enter number for private password only.");
    EXPECT_TRUE(mainSession->sent.empty());
}

// The Yes command carries the code as its parameter, so performing it by mistake would send the
// code at once.
TEST_F(ActionsTest, TapOnNoNeverSendsTheCode) {
    GameCanvas::showYesNoDialogIds(UiText::doWantToCancel, GameCanvas::kActionPrivateCodeCancelYes,
                                   std::any(std::string("654321")), GameCanvas::kActionCloseMessage, {});
    const std::shared_ptr<Command> no = GameCanvas::messageDialog->right;
    // The tap is worked out from the command's position, so it means nothing until the dialog has
    // placed its commands.
    ASSERT_TRUE(no->isPositioned());
    // The left part of "No", where the unpainted centre command lies as well.
    GameCanvas::pointerPressed(no->x + 10, no->y + 5);
    // The press and the release fall on the same point, and the tap is handled in the dialog's
    // next update.
    GameCanvas::pointerReleased(no->x + 10, no->y + 5);
    GameCanvas::messageDialog->update();
    EXPECT_TRUE(mainSession->sent.empty());
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);

    // Fire still answers Yes.
    GameCanvas::showYesNoDialogIds(UiText::doWantToCancel, GameCanvas::kActionPrivateCodeCancelYes,
                                   std::any(std::string("654321")), GameCanvas::kActionCloseMessage, {});
    // The same dialog is opened again, this time answered by key. Fire must still reach Yes, so
    // ruling out the tap on "No" may not disable the centre command altogether.
    GameCanvas::keysPressed[Main::isPC ? 25 : 5] = true;
    GameCanvas::messageDialog->update();
    EXPECT_EQ(mainSession->wire(), (Wire{{-28, Bytes{41} + int32(654321)}}));
}
