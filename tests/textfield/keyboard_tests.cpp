// The platform keyboard: none on desktops; on phones the layouts asked for, the poll that
// hands a finished keyboard's text on, and the text hand-off with its retry.
#include <stdexcept>
#include <vector>

#include "engine/Keys.h"
#include "field_fixture.h"
#include "panel/GamePanel.h"
#include "ui/GameScreen.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"

namespace fieldtest {
namespace {

using Type = engine::TouchKeyboard::Type;
using Status = engine::TouchKeyboard::Status;

// The command keeps a reference to got, so the vector must outlive every call of the command.
// Deliveries are appended, which makes a repeated one visible.
std::shared_ptr<Command> recordingCommand(std::vector<std::string>& got) {
    auto c = std::make_shared<Command>();
    c->onText = [&got](const std::string& t) { got.push_back(t); };
    return c;
}

TEST_F(FieldTest, DesktopsOpenNoPlatformKeyboard) {
    usePhoneKeyboard();
    // Must follow usePhoneKeyboard, which sets isPC to false. The fake opener stays installed on
    // purpose: a desktop call that reached it would set lastKeyboard.
    Main::isPC = true;
    EXPECT_FALSE(NativeKeyboard::open("abc", NativeKeyboard::KIND_ASCII, false, false, false, false, "hint"));
    EXPECT_FALSE(lastKeyboard);

    std::vector<std::string> got;
    KeyboardInput::open("title", KeyboardInput::TYPE_ANY, "", recordingCommand(got));
    EXPECT_FALSE(KeyboardInput::pending);
    KeyboardInput::update();
    EXPECT_TRUE(got.empty());

    // Focus doesn't depend on a keyboard: the field still becomes focusedField, but no
    // nativeKeyboard record is made.
    field->setFocusKeyboard(true);
    EXPECT_FALSE(TextField::nativeKeyboard);
    EXPECT_FALSE(NativeKeyboard::platformKeyboard);
    EXPECT_EQ(TextField::focusedField, field);

    // Without a keyboard of the platform's own, phones get none either.
    NativeKeyboard::platformOpen = &engine::TouchKeyboard::open;
    Main::isPC = false;
    EXPECT_FALSE(NativeKeyboard::open("abc", NativeKeyboard::KIND_ASCII, false, false, false, false, ""));
    EXPECT_FALSE(NativeKeyboard::platformKeyboard);
}

// A form screen that hands its keys to its field, as the login and account screens do.
class FormScreen : public GameScreen {
public:
    explicit FormScreen(std::shared_ptr<TextField> f) : field(std::move(f)) {}
    void keyPress(int32_t code) override { field->keyPressed(code); }
    std::shared_ptr<TextField> field;
};

TEST_F(FieldTest, DesktopTypingArrivesThroughTheEngineKeyEvents) {
    ASSERT_TRUE(Main::isPC);
    GameCanvas::currentScreen = std::make_shared<FormScreen>(field);
    field->setFocusKeyboard(true);
    // Each key is pressed, released and given a frame of its own before the next one arrives.
    auto press = [this](int32_t key, bool shift = false) {
        h.key(key, true, shift);
        h.key(key, false, shift);
        h.frame();
    };
    // Letter and digit keys are numbered in sequence, so A + 1 is the "b" key and Num0 + 7 the "7"
    // key. Shift turns the minus key into "_".
    for (int32_t key : {engine::keys::A + 1, engine::keys::Num0 + 7, engine::keys::Space, engine::keys::A}) press(key);
    press(engine::keys::Minus, true);
    EXPECT_EQ(field->text, "b7 a_");
    press(engine::keys::Backspace);
    EXPECT_EQ(field->text, "b7 a");
    EXPECT_FALSE(TextField::nativeKeyboard);
    EXPECT_FALSE(NativeKeyboard::platformKeyboard);
}

struct LayoutRow {
    int32_t type;
    Type layout;
    bool secure;
};

// Type 3, given as a bare number, gets the number pad without secure entry. Each open() replaces
// the hand-off of the row before, so no row has to be finished first.
TEST_F(FieldTest, HandOffTypesPickTheLayout) {
    usePhoneKeyboard();
    const LayoutRow rows[] = {
        {KeyboardInput::TYPE_ANY, Type::AsciiCapable, false},
        {KeyboardInput::TYPE_NUMERIC, Type::NumberPad, false},
        {KeyboardInput::TYPE_PASSWORD, Type::AsciiCapable, true},
        {3, Type::NumberPad, false},
    };
    for (const LayoutRow& r : rows) {
        SCOPED_TRACE(r.type);
        KeyboardInput::open("Title", r.type, "start", std::make_shared<Command>());
        ASSERT_TRUE(lastKeyboard);
        EXPECT_EQ(lastKeyboard->type, r.layout);
        EXPECT_EQ(lastKeyboard->secure, r.secure);
        // The title travels as the keyboard's placeholder, while the start text goes into the
        // pending record, which begins active and not done.
        EXPECT_EQ(lastKeyboard->placeholder, "Title");
        ASSERT_TRUE(KeyboardInput::pending);
        EXPECT_EQ(KeyboardInput::pending->text, "start");
        EXPECT_TRUE(KeyboardInput::pending->active);
        EXPECT_FALSE(KeyboardInput::pending->done);
        EXPECT_EQ(NativeKeyboard::platformKeyboard, lastKeyboard);
    }
    // Other kinds ask for the default layout.
    NativeKeyboard::open("", 7, false, false, false, false, "");
    EXPECT_EQ(lastKeyboard->type, Type::Default);
}

struct FieldLayoutRow {
    const char* name;
    int32_t mode;
    bool secret;
    Type layout;
    bool secure;
};

TEST_F(FieldTest, FieldsOpenTheLayoutOfTheirMode) {
    usePhoneKeyboard();
    const FieldLayoutRow rows[] = {
        {"any", TextField::INPUT_ANY, false, Type::AsciiCapable, false},
        {"numeric", TextField::INPUT_NUMERIC, false, Type::NumberPad, false},
        {"password", TextField::INPUT_PASSWORD, false, Type::AsciiCapable, true},
        {"ascii", TextField::INPUT_ASCII, false, Type::AsciiCapable, false},
        {"secret number", TextField::INPUT_NUMERIC, true, Type::NumberPad, true},
    };
    field->hint = "Enter";
    for (const FieldLayoutRow& r : rows) {
        SCOPED_TRACE(r.name);
        // The order matters: setInputMode ends the secret state, so setSecretNumeric comes after
        // it, and setText comes last because it filters by the state it finds. "12" passes in each
        // mode used here.
        field->setInputMode(r.mode);
        field->setSecretNumeric(r.secret);
        field->setText("12");
        field->setFocusKeyboard(true);
        ASSERT_TRUE(lastKeyboard);
        EXPECT_EQ(lastKeyboard->type, r.layout);
        EXPECT_EQ(lastKeyboard->secure, r.secure);
        // A secure keyboard is given the real text too, not the asterisks.
        EXPECT_EQ(lastKeyboard->text_, "12");
        EXPECT_EQ(lastKeyboard->placeholder, "Enter");
        ASSERT_TRUE(TextField::nativeKeyboard);
        EXPECT_EQ(TextField::nativeKeyboard->text, "12");
    }
}

// The hand-off has two stages. A field's update() polls the keyboard and moves a finished text
// into the pending record; KeyboardInput::update() then passes it to the command. The field was
// never focused here, so the poll doesn't depend on focus.
TEST_F(FieldTest, FinishedKeyboardHandsItsTextToThePendingCommand) {
    usePhoneKeyboard();
    std::vector<std::string> got;
    KeyboardInput::open("Chat", KeyboardInput::TYPE_ANY, "", recordingCommand(got));
    KeyboardInput::update();   // still typing
    EXPECT_TRUE(got.empty());

    lastKeyboard->text_ = "hello";
    field->update();   // visible: the poll waits
    EXPECT_FALSE(KeyboardInput::pending->done);
    lastKeyboard->status_ = Status::Done;
    field->update();
    EXPECT_TRUE(KeyboardInput::pending->done);
    EXPECT_EQ(KeyboardInput::pending->text, "hello");
    EXPECT_FALSE(NativeKeyboard::platformKeyboard);
    // The poll has let go of the keyboard, but the fixture's own shared_ptr keeps it readable.
    EXPECT_EQ(lastKeyboard->text_, "");

    // The host's step runs the hand-off before the canvas tick.
    h.fixedStep();
    EXPECT_EQ(got, (std::vector<std::string>{"hello"}));
    EXPECT_FALSE(KeyboardInput::pending);
    // A second step must find nothing pending, or the command would get the text twice.
    h.fixedStep();
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(FieldTest, FocusedFieldTakesOverAKeyboardTextOfAtMost39) {
    usePhoneKeyboard();
    // 39 is the longest text taken over; at 40 the field keeps its typed "ab". Keep 40 last, since
    // the unfocused check at the end expects that "ab".
    for (int len : {39, 40}) {
        SCOPED_TRACE(len);
        field->setText("");
        field->setFocusKeyboard(true);
        type("ab");   // edits go to the keyboard's record
        EXPECT_EQ(TextField::nativeKeyboard->text, "ab");
        lastKeyboard->text_ = std::string(static_cast<size_t>(len), 'k');
        lastKeyboard->status_ = Status::Done;
        field->update();   // the poll fills the record
        EXPECT_TRUE(TextField::nativeKeyboard->done);
        field->update();   // the field takes it over
        EXPECT_EQ(field->text, len == 39 ? std::string(39, 'k') : std::string("ab"));
    }
    // An unfocused field takes nothing.
    field->setFocusKeyboard(true);
    TextField::nativeKeyboard->text = "zz";
    field->focused = false;
    field->update();
    EXPECT_EQ(field->text, "ab");
}

TEST_F(FieldTest, CancelledKeyboardHidesTheChatInputsAndDeliversNothing) {
    usePhoneKeyboard();
    GameCanvas::panel = std::make_shared<GamePanel>();
    GameCanvas::panel->chatInput = std::make_shared<ChatInput>();
    // Makes the nativeKeyboard record that the loop writes "draft" into. A cancel empties this
    // record even though the cancelled keyboard was opened for the chat hand-off.
    field->setFocusKeyboard(true);

    for (Status s : {Status::Canceled, Status::LostFocus}) {
        ChatInput::getInstance()->isShown = true;
        GameCanvas::panel->chatInput->isShown = true;
        TextField::nativeKeyboard->text = "draft";
        std::vector<std::string> got;
        KeyboardInput::open("Chat", KeyboardInput::TYPE_ANY, "", recordingCommand(got));
        lastKeyboard->text_ = "typed";
        lastKeyboard->status_ = s;
        field->update();
        // done is still false, so this delivers nothing although the keyboard held "typed".
        KeyboardInput::update();
        EXPECT_TRUE(got.empty());
        EXPECT_FALSE(ChatInput::getInstance()->isShown);
        EXPECT_FALSE(GameCanvas::panel->chatInput->isShown);
        EXPECT_EQ(TextField::nativeKeyboard->text, "");
        EXPECT_FALSE(NativeKeyboard::platformKeyboard);
        EXPECT_TRUE(KeyboardInput::pending);   // stays until the next open replaces it
        EXPECT_FALSE(KeyboardInput::pending->done);
    }
}

// Each KeyboardInput::update() makes one attempt: a throw leaves the hand-off pending with its
// text, a normal return clears it. The callback throws on calls 1 and 2 and returns on 3, so the
// direct update and two fixed steps use up the attempts and the last step calls nothing.
TEST_F(FieldTest, FailingCallbackIsCaughtAndRetriedEachStep) {
    usePhoneKeyboard();
    int calls = 0;
    auto command = std::make_shared<Command>();
    command->onText = [&calls](const std::string& t) {
        ++calls;
        // Checked inside the callback so that every retry is seen to get the same text.
        EXPECT_EQ(t, "42");
        if (calls < 3) throw std::runtime_error("not yet");
    };
    KeyboardInput::open("Code", KeyboardInput::TYPE_NUMERIC, "", command);
    lastKeyboard->text_ = "42";
    lastKeyboard->status_ = Status::Done;
    field->update();

    EXPECT_NO_THROW(KeyboardInput::update());
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(KeyboardInput::pending);
    EXPECT_EQ(KeyboardInput::pending->text, "42");
    // The exception has to stop inside KeyboardInput::update(), or it would escape through the
    // host's step.
    EXPECT_NO_THROW(h.fixedStep());   // the host's step itself catches nothing
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(KeyboardInput::pending);
    h.fixedStep();
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(KeyboardInput::pending);
    h.fixedStep();
    EXPECT_EQ(calls, 3);
}

// A callback that keeps throwing is retried for as long as its hand-off is pending. Opening
// another one replaces the record and with it the command, so failing stays at 2 from then on.
TEST_F(FieldTest, ReplacedHandOffEndsTheRetries) {
    usePhoneKeyboard();
    int failing = 0;
    auto bad = std::make_shared<Command>();
    bad->onText = [&failing](const std::string&) {
        ++failing;
        throw std::runtime_error("always");
    };
    KeyboardInput::open("A", KeyboardInput::TYPE_ANY, "", bad);
    lastKeyboard->status_ = Status::Done;
    field->update();
    KeyboardInput::update();
    KeyboardInput::update();
    EXPECT_EQ(failing, 2);

    std::vector<std::string> got;
    KeyboardInput::open("B", KeyboardInput::TYPE_ANY, "", recordingCommand(got));
    // "B" isn't done yet, so this update calls neither the old command nor the new one.
    KeyboardInput::update();
    EXPECT_EQ(failing, 2);
    lastKeyboard->text_ = "next";
    lastKeyboard->status_ = Status::Done;
    field->update();
    KeyboardInput::update();
    EXPECT_EQ(got, (std::vector<std::string>{"next"}));
    EXPECT_EQ(failing, 2);
}

}  // namespace
}  // namespace fieldtest
