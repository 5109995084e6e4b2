/*
 * Checks the input form that a -125 message describes: a title and any number of fields, each with
 * a hint and a kind. The helper builds that message and dispatches it, and the answer goes back
 * under the same number as a count followed by the texts. OK leaves the form object in its static
 * instance, where the next message refills it, while closing drops it. The tests cover this
 * difference along with field modes, key movement, layout and a message that is cut short.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "message_screens_fixture.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"

namespace screenstest {
namespace {

using tsupport::operator+;
using tsupport::utf;

class InputFormTest : public MessageScreensTest {
protected:
    // -125 with a title and (hint, kind) per field.
    static std::shared_ptr<TitleListScreen> open(const std::string& title,
                                                 const std::vector<std::pair<std::string, int8_t>>& fields) {
        // The count is taken from the list itself, so forms built here are consistent; a wrong
        // count has to be written by hand, as the last test does.
        ByteWriter w;
        w.writeUTF(title);
        w.writeByte(static_cast<int32_t>(fields.size()));
        for (const auto& [hint, kind] : fields) {
            w.writeUTF(hint);
            w.writeByte(kind);
        }
        dispatch(-125, w);
        return TitleListScreen::instance;
    }
};

TEST_F(InputFormTest, AFormWithoutFieldsSendsTheCountZero) {
    // The chat input is switched on first to show that an arriving form hides it.
    ChatInput::getInstance()->isShown = true;
    const std::shared_ptr<TitleListScreen> form = open("Gift", {});
    ASSERT_TRUE(form);
    EXPECT_FALSE(ChatInput::getInstance()->isShown);
    EXPECT_EQ(GameCanvas::currentScreen, form);
    EXPECT_EQ(form->titleLines, std::vector<std::string>{"Gift"});
    form->okCommand->perform();
    // With no fields there is nothing to be left empty, so OK goes through and the answer is the
    // count byte alone.
    EXPECT_EQ(sentOf(-125), std::vector<Bytes>{Bytes{0}});
    EXPECT_EQ(GameCanvas::currentScreen, WorldScreen::getInstance());
    // OK returns to the world but keeps the instance, unlike the close command, which clears it.
    EXPECT_EQ(TitleListScreen::instance, form);
}

TEST_F(InputFormTest, KindsGiveTheFieldsModesAndHints) {
    // Kind 0 is numeric, 1 takes any text and 2 is a password. Kind 3 stands for a value outside
    // these and falls back to any text.
    const std::shared_ptr<TitleListScreen> form = open("Form", {{"n", 0}, {"t", 1}, {"p", 2}, {"x", 3}});
    ASSERT_EQ(form->fields.size(), 4u);
    const std::vector<int32_t> modes{TextField::INPUT_NUMERIC, TextField::INPUT_ANY, TextField::INPUT_PASSWORD,
                                     TextField::INPUT_ANY};
    const std::vector<std::string> hints{"n", "t", "p", "x"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(form->fields[i]->inputMode, modes[i]) << i;
        EXPECT_EQ(form->fields[i]->hint, hints[i]) << i;
    }
}

TEST_F(InputFormTest, FourFieldsWrapBothWays) {
    const std::shared_ptr<TitleListScreen> form = open("Form", {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}});
    struct Case {
        int32_t from, key, to;
    };
    // Unlike the card screen, this form wraps in both directions: up from 0 goes to 3, and down
    // from 3 goes to 0.
    for (const Case& c : std::vector<Case>{{0, 2, 3}, {3, 8, 0}, {1, 8, 2}, {2, 2, 1}}) {
        SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
        form->focusIndex = c.from;
        pressKey(c.key);
        form->updateKey();
        EXPECT_EQ(form->focusIndex, c.to);
        for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(form->fields[static_cast<size_t>(i)]->focused, i == c.to) << i;
        EXPECT_EQ(form->right, form->fields[static_cast<size_t>(c.to)]->clearCommand);
    }
}

TEST_F(InputFormTest, ThreeFieldsUnderOneTitleLine) {
    sizeCanvas(320, 400);
    const std::shared_ptr<TitleListScreen> form = open("Code", {{"a", 1}, {"b", 1}, {"c", 1}});
    // The box runs from 215 to 360 on a canvas 400 high. Its fields stand at 250, 285 and 320, 35
    // apart, and are inset 10 from the box's left edge.
    EXPECT_EQ(form->boxHeight, 145);
    EXPECT_EQ(form->boxY, 400 - 185);
    EXPECT_EQ(form->boxWidth, 300);
    EXPECT_EQ(form->boxX, 10);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(form->fields[static_cast<size_t>(i)]->y, 400 - 185 + 35 + 35 * i) << i;
        EXPECT_EQ(form->fields[static_cast<size_t>(i)]->x, 20) << i;
    }
    // With a pointer the keys sit under the box.
    GameCanvas::isTouch = true;
    const std::shared_ptr<TitleListScreen> touched = open("Code", {{"a", 1}, {"b", 1}, {"c", 1}});
    // The keys are placed around the canvas centre of 160, giving 178 for OK and 75 for close, at
    // 365, five below the box.
    EXPECT_EQ(touched->okCommand->x, 160 + 18);
    EXPECT_EQ(touched->closeCommand->x, 160 - 85);
    EXPECT_EQ(touched->okCommand->y, 400 - 185 + 145 + 5);
    EXPECT_FALSE(touched->fields[0]->focused);
}

TEST_F(InputFormTest, AnEmptyFieldRefusesOkAndASecondFormStartsEmptyInTheSameScreen) {
    const std::shared_ptr<TitleListScreen> form = open("First", {{"a", 1}, {"pin", 2}});
    form->fields[0]->setText("alpha");
    // Only the second field is empty. That is enough to refuse the whole form, and the text in the
    // first must survive.
    form->okCommand->perform();
    EXPECT_EQ(dialogText(), UiText::enterCompleteInformation);
    EXPECT_TRUE(sentOf(-125).empty());
    EXPECT_EQ(form->fields[0]->text, "alpha");
    GameCanvas::currentDialog = nullptr;

    form->fields[1]->setText("4321");
    form->okCommand->perform();
    // The answer holds the number of fields and their texts in form order, without hints or kinds.
    EXPECT_EQ(sentOf(-125), std::vector<Bytes>{Bytes{2} + utf("alpha") + utf("4321")});
    EXPECT_EQ(GameCanvas::currentScreen, WorldScreen::getInstance());
    EXPECT_EQ(logText().find("4321"), std::string::npos);

    const std::shared_ptr<TitleListScreen> second = open("Second", {{"x", 1}});
    // The second message reuses the object that OK left behind, so title, fields and texts must
    // all be replaced, with nothing of alpha or 4321 remaining.
    EXPECT_EQ(second, form);
    EXPECT_EQ(GameCanvas::currentScreen, form);
    EXPECT_EQ(form->titleLines, std::vector<std::string>{"Second"});
    ASSERT_EQ(form->fields.size(), 1u);
    EXPECT_EQ(form->fields[0]->text, "");
    EXPECT_EQ(form->fields[0]->hint, "x");
}

TEST_F(InputFormTest, CloseDropsTheFormAndSendsNothing) {
    std::weak_ptr<TitleListScreen> old;
    // The command is held beyond the form's scope on purpose: owning it must not keep the form
    // alive, or the weak reference would not expire.
    std::shared_ptr<Command> close;
    {
        const std::shared_ptr<TitleListScreen> form = open("Form", {{"a", 1}});
        form->fields[0]->setText("kept?");
        old = form;
        close = form->closeCommand;
    }
    close->perform();
    EXPECT_FALSE(TitleListScreen::instance);
    EXPECT_EQ(GameCanvas::currentScreen, WorldScreen::getInstance());
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(sentOf(-125).empty());
    EXPECT_EQ(open("Form", {{"a", 1}})->fields[0]->text, "");
}

// The message announces five fields but carries one. Reading runs out of data, and no half-filled
// form may become the instance.
TEST_F(InputFormTest, ACountBeyondTheMessageShowsNoForm) {
    ByteWriter w;
    w.writeUTF("Form");
    w.writeByte(5);
    w.writeUTF("a");
    w.writeByte(1);
    dispatch(-125, w);
    EXPECT_FALSE(TitleListScreen::instance);
}

}  // namespace
}  // namespace screenstest
