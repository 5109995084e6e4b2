// The chat input: its layout, the one-per-second send, Clear/Close, desktop Enter and
// Backspace, opening with a key or over a dialog, and the phone keyboard hand-off.
#include <memory>
#include <string>

#include "chat_fixture.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/Dialog.h"
#include "ui/GameScreen.h"
#include "ui/KeyboardInput.h"
#include "ui/NativeKeyboard.h"
#include "ui/TextField.h"
#include "ui/UiText.h"

namespace chattest {
namespace {

// Drives a ChatInput with keys, commands, a movable clock and a fake phone keyboard, then reads
// the outcome from the field and the inherited log. SetUp sizes the canvas before it builds the
// box, because the layout is taken from the canvas. The box reports to the fixture's recording
// listener, so a send appears as "chat <text> to <target>" and a cancel as "cancel". The clock
// stands for the send limit, and a test that expects a second send through OK must first move it
// on by 1000 ms.
class ChatInputTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        sizeCanvas(240, 320);
        chat = makeInput();
    }
    // Laid out as the world screen does it, listening to the test.
    std::shared_ptr<ChatInput> makeInput() {
        auto c = std::make_shared<ChatInput>();
        // The height of the canvas must be final by now. The layout test finds the field 5 pixels
        // above this y once the box is set up.
        c->textField->y = GameCanvas::height - c->textField->h - 35;
        c->initCommands();
        c->listener = listener;
        return c;
    }
    // Sends the characters as single key presses, so what follows a key, such as the right
    // command's caption turning from close to clear, happens as well.
    void type(const std::string& s) {
        for (char c : s) chat->keyPress(c);
    }
    std::shared_ptr<ChatInput> chat;
};

// One platform and canvas width with the field width they must give: the canvas less 6, so 240
// gives 234 and a phone's 1024 gives 1018, but at most 250 on a desktop.
struct LayoutRow {
    const char* name;
    bool pc;
    int32_t width;
    int32_t fieldWidth;
};

TEST_F(ChatInputTest, LayoutFollowsTheCanvasWithTheDesktopCap) {
    const LayoutRow rows[] = {
        {"desktop 1024", true, 1024, 250},
        {"desktop 240", true, 240, 234},
        {"phone 1024", false, 1024, 1018},
    };
    // The platform flag is static and outlives this test, so its value is kept and put back after
    // the loop.
    const bool wasPc = Main::isPC;
    for (const LayoutRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Flag and canvas come before makeInput, since a box takes its layout from them when it is
        // set up.
        Main::isPC = r.pc;
        sizeCanvas(r.width, 320);
        auto c = makeInput();
        const int32_t fh = GameScreen::rowHeight + 2;
        const int32_t fy = 320 - fh - 35;
        EXPECT_EQ(c->textField->w, r.fieldWidth);
        EXPECT_EQ(c->textField->h, fh);
        EXPECT_EQ(c->textField->x, r.width / 2 - r.fieldWidth / 2);
        EXPECT_EQ(c->textField->y, fy - 5);
        EXPECT_EQ(c->textField->maxLength, 80);
        // The frame is 20 wider than the field and centred like it. On a 240 canvas that is 254
        // wide at x = 120 - 127 = -7, so it runs 7 pixels past both edges.
        EXPECT_EQ(c->w, r.fieldWidth + 20);
        EXPECT_EQ(c->h, fh + 56);
        EXPECT_EQ(c->x, r.width / 2 - c->w / 2);
        EXPECT_EQ(c->y, fy - 38);
        ASSERT_TRUE(c->left && c->right);
        EXPECT_EQ(c->left->caption, UiText::ok);
        EXPECT_EQ(c->right->caption, UiText::clear);
        // On a 240 x 320 canvas the two commands stand at x 47 and 125, both at y 290.
        EXPECT_EQ(std::make_pair(c->left->x, c->left->y), std::make_pair(r.width / 2 - 73, 320 - 30));
        EXPECT_EQ(std::make_pair(c->right->x, c->right->y), std::make_pair(r.width / 2 + 5, 320 - 30));
        EXPECT_FALSE(c->center);
        EXPECT_EQ(c->title, "Chat ");
    }
    Main::isPC = wasPc;
}

TEST_F(ChatInputTest, OkSendsAtMostOncePerSecondAndKeepsAThrottledText) {
    chat->open("World");
    ASSERT_TRUE(chat->isShown);
    EXPECT_EQ(chat->right->caption, UiText::close);
    type("hi");
    EXPECT_EQ(chat->right->caption, UiText::clear);
    chat->left->perform();
    EXPECT_EQ(log, (Log{"chat hi to World"}));
    EXPECT_EQ(chat->textField->text, "");
    EXPECT_EQ(chat->right->caption, UiText::close);
    EXPECT_TRUE(chat->isShown);   // hiding is the listener's business

    type("yo");
    // 999 ms after the first send is still too early and the text stays in the field. One more
    // millisecond makes the full 1000, and the same text goes out without being typed again.
    h.advanceClock(999);
    chat->left->perform();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(chat->textField->text, "yo");
    h.advanceClock(1);
    chat->left->perform();
    EXPECT_EQ(log, (Log{"chat hi to World", "chat yo to World"}));

    // An empty text is handed over too, once the second has passed; without a listener nothing is.
    h.advanceClock(1000);
    chat->left->perform();
    // Two spaces, because the empty text stands between "chat " and " to".
    EXPECT_EQ(log.back(), "chat  to World");
    chat->listener = nullptr;
    h.advanceClock(1000);
    type("lost");
    chat->left->perform();
    // Still the three entries "hi", "yo" and the empty one. With nobody to take it, the text also
    // stays in the field.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(chat->textField->text, "lost");
}

TEST_F(ChatInputTest, RightCommandDeletesOneCharacterAndClosesOnAnEmptyText) {
    chat->open("");
    type("ab");
    chat->right->perform();
    EXPECT_EQ(chat->textField->text, "a");
    EXPECT_EQ(chat->right->caption, UiText::clear);   // until the next key
    chat->right->perform();
    EXPECT_EQ(chat->textField->text, "");
    EXPECT_TRUE(chat->isShown);
    EXPECT_TRUE(log.empty());
    // Two characters take three presses: the second empties the field but leaves the box open, and
    // the third finds nothing to delete, so it hides the box and reports the cancel.
    chat->right->perform();
    EXPECT_FALSE(chat->isShown);
    EXPECT_EQ(log, (Log{"cancel"}));

    // close() hides without telling anyone.
    chat->open("");
    type("x");
    chat->close();
    EXPECT_FALSE(chat->isShown);
    EXPECT_EQ(chat->textField->text, "");
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ChatInputTest, DesktopEnterSendsOnlyATextAndBackspaceIsTheRightCommand) {
    ASSERT_TRUE(Main::isPC);
    auto& keys = GameCanvas::keysPressed;
    chat->open("");
    GameCanvas::keyPressed(-5);   // Enter
    ASSERT_TRUE(keys[15] && keys[25]);
    // Enter on an empty field sends nothing, unlike the OK command, which hands an empty text
    // over. Both key flags are cleared all the same, so the press is used up.
    chat->update();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(keys[15] || keys[25]);

    type("go");
    GameCanvas::keyPressed(-5);
    chat->update();
    EXPECT_EQ(log, (Log{"chat go to "}));

    type("ab");
    GameCanvas::keyPressed(-8);   // Backspace
    ASSERT_TRUE(keys[14]);
    chat->update();
    EXPECT_EQ(chat->textField->text, "a");
    EXPECT_FALSE(keys[14]);

    // A hidden box takes no keys.
    chat->isShown = false;
    GameCanvas::keyPressed(-5);
    chat->update();
    // The flag is still set, which shows that the hidden box did not consume the press.
    EXPECT_TRUE(keys[15]);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ChatInputTest, OpenWithKeyShowsTheBoxOnlyWhenTheKeyTyped) {
    auto fresh = makeInput();
    // Starting without a listener makes it visible that a key which types nothing leaves the
    // listener unset too.
    fresh->listener = nullptr;
    fresh->openWithKey(-1, listener, "");   // up: types nothing
    EXPECT_FALSE(fresh->isShown);
    EXPECT_FALSE(fresh->listener);
    fresh->openWithKey('a', listener, "Clan");
    EXPECT_TRUE(fresh->isShown);
    EXPECT_EQ(fresh->listener, listener);
    EXPECT_EQ(fresh->textField->text, "a");
    EXPECT_EQ(fresh->target, "Clan");
    // The caption is still close although the field already holds "a"; a key typed into an open
    // box turns it to clear.
    EXPECT_EQ(fresh->right->caption, UiText::close);
}

TEST_F(ChatInputTest, OpeningOverADialogLeavesTheBoxHiddenButEmptiesTheField) {
    GameCanvas::currentDialog = std::make_shared<Dialog>();
    type("old");
    chat->open("x");
    EXPECT_FALSE(chat->isShown);
    EXPECT_EQ(chat->textField->text, "");

    // A second listener on the same log, so the test can tell that openChat swaps the listener and
    // focuses the field even while the dialog keeps the box hidden.
    auto other = std::make_shared<RecordingChatListener>(log);
    chat->textField->setText("old");
    chat->openChat(other, "y");
    EXPECT_FALSE(chat->isShown);
    EXPECT_EQ(chat->textField->text, "");
    EXPECT_EQ(chat->listener, other);
    EXPECT_TRUE(chat->textField->focused);

    auto keyed = makeInput();
    keyed->openWithKey('q', other, "");
    EXPECT_FALSE(keyed->isShown);
    GameCanvas::currentDialog = nullptr;
}

// A phone keyboard whose text and status the test sets.
class FakeKeyboard : public engine::TouchKeyboard {
public:
    std::string text_;
    // Stays Visible until a test sets Done, which is how it plays the user finishing the entry.
    Status status_ = Status::Visible;
    std::string text() const override { return text_; }
    void setText(const std::string& t) override { text_ = t; }
    Status status() const override { return status_; }
    bool active() const override { return true; }
    void setActive(bool) override {}
};

TEST_F(ChatInputTest, PhoneKeyboardEntrySendsAndThenClosesWithoutTheThrottle) {
    std::shared_ptr<FakeKeyboard> keyboard;
    Main::isPC = false;
    // The opener holds a reference to the local pointer above, so it must not stay installed after
    // this test; the real one is put back at the end.
    NativeKeyboard::platformOpen = [&keyboard](const std::string& text, engine::TouchKeyboard::Type, bool, bool,
                                               bool, bool, const std::string&) {
        keyboard = std::make_shared<FakeKeyboard>();
        keyboard->text_ = text;
        return keyboard;
    };
    chat->openChat(listener, "Clan");
    ASSERT_TRUE(chat->isShown);
    ASSERT_TRUE(KeyboardInput::pending);
    // Both texts go out with no clock advance between them, which is what shows that this path
    // ignores the one-second limit.
    for (const std::string typed : {"hello", "again"}) {
        SCOPED_TRACE(typed);
        // The previous round ended with the box closed, so it is shown again by hand.
        chat->isShown = true;
        log.clear();
        // Opening creates a new fake, so its text and status can be set only after this call.
        KeyboardInput::open(chat->title, KeyboardInput::TYPE_ANY, "", chat->keyboardCloseCommand);
        keyboard->text_ = typed;
        keyboard->status_ = engine::TouchKeyboard::Status::Done;
        // The poll picks up the finished entry and the update then acts on it, so the order
        // matters.
        NativeKeyboard::pollPlatformKeyboard();
        KeyboardInput::update();
        EXPECT_EQ(log, (Log{"chat " + typed + " to Clan", "cancel"}));
        EXPECT_FALSE(chat->isShown);
        EXPECT_EQ(chat->textField->text, "");
    }

    // open()'s keyboard sends and leaves the box up.
    log.clear();
    chat->open("World");
    ASSERT_TRUE(chat->isShown);
    keyboard->text_ = "hey";
    keyboard->status_ = engine::TouchKeyboard::Status::Done;
    NativeKeyboard::pollPlatformKeyboard();
    KeyboardInput::update();
    EXPECT_EQ(log, (Log{"chat hey to World"}));
    EXPECT_TRUE(chat->isShown);
    EXPECT_EQ(chat->right->caption, UiText::close);
    NativeKeyboard::platformOpen = &engine::TouchKeyboard::open;
    Main::isPC = true;
}

TEST_F(ChatInputTest, TheFieldTakesAtMost80Characters) {
    chat->open("");
    // The last 20 of the 100 characters are dropped and the first 80 stay.
    type(std::string(100, 'z'));
    EXPECT_EQ(chat->textField->text, std::string(80, 'z'));
}

}  // namespace
}  // namespace chattest
