/*
 * Runs the shared chat box: an open method stores the target and shows the box, and the typed text
 * goes to the ChatListener. On PC it leaves through the left command and perform; elsewhere the
 * platform keyboard also delivers it through the two onText callbacks. The constructor only
 * prepares the text field, while initCommands makes the commands and callbacks, so it should run
 * before the box is opened. The right command deletes text while there is some and closes the box
 * when there is none.
 */
#include "ui/ChatInput.h"

#include <algorithm>

#include "device/MainPlatform.h"
#include "device/NoOpHooks.h"
#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "ui/ChatListener.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/KeyboardInput.h"
#include "ui/PopupBox.h"
#include "ui/SoftKeyBar.h"
#include "ui/TextField.h"
#include "ui/UiText.h"

// The commands' listener and keyboard callbacks. It refers to its input without owning it, so
// the input and its commands do not keep each other alive; once the input is gone it does nothing.
class ChatInput::Forwarder : public ActionListener {
public:
    explicit Forwarder(ChatInput* input) : input(input) {}
    void perform(int32_t actionId, const std::any& param) override {
        if (input) input->perform(actionId, param);
    }
    ChatInput* input;
};

std::shared_ptr<ChatInput> ChatInput::instance;

std::shared_ptr<ChatInput> ChatInput::getInstance() {
    if (!instance) instance = std::make_shared<ChatInput>();
    return instance;
}

ChatInput::ChatInput() : forwarder_(std::make_shared<Forwarder>(this)) {
    textField = std::make_shared<TextField>();
    textField->hint = "chat";
    applyPlatformOptions();
    const int32_t width = GameCanvas::width;
    int32_t fw = width - 6;
    if (MainPlatform::isPC) fw = std::min(fw, kDesktopFieldWidth);
    textField->w = fw;
    textField->h = GameScreen::rowHeight + 2;
    textField->x = width / 2 - fw / 2;
    textField->focused = true;
    textField->maxLength = kMaxLength;
}

// Commands may outlive the input through other holders. Clearing the pointer turns their later
// calls into no-ops instead of uses of a destroyed object.
ChatInput::~ChatInput() { forwarder_->input = nullptr; }

void ChatInput::applyPlatformOptions() {
    if (MainPlatform::isWindowsPhone) textField->windowsPhoneOption = false;
    if (MainPlatform::IphoneVersionApp) textField->iphoneOption = false;
}

void ChatInput::initCommands() {
    const int32_t width = GameCanvas::width;
    const int32_t height = GameCanvas::height;
    left = std::make_shared<Command>(UiText::ok, forwarder_, kSendAction, std::any());
    right = std::make_shared<Command>(UiText::clear, forwarder_, kClearAction, std::any());
    center = nullptr;

    // The caller must have placed the field vertically by now, as the constructor sets no y. With
    // fy at 200 the frame starts at 162 and the field moves up to 195; each further call would
    // lift the field by 5 again.
    const int32_t fy = textField->y;
    w = textField->w + 20;
    h = textField->h + 56;
    x = width / 2 - w / 2;
    y = fy - 38;
    textField->y = fy - 5;

    left->x = width / 2 - 73;
    left->y = height - 30;
    right->x = width / 2 + 5;
    right->y = height - 30;

    // The callbacks capture the forwarder rather than this, so a keyboard answer that arrives
    // after the input is gone finds a null pointer and does nothing.
    const std::shared_ptr<Forwarder> self = forwarder_;
    keyboardDoneCommand = std::make_shared<Command>();
    keyboardDoneCommand->onText = [self](const std::string& text) {
        if (self->input) self->input->onKeyboardText(text);
    };
    keyboardCloseCommand = std::make_shared<Command>();
    keyboardCloseCommand->onText = [self](const std::string& text) {
        if (self->input) self->input->onKeyboardTextAndClose(text);
    };
}

// Keeps the listener already set, so the answer goes to whoever opened the chat with one before.
void ChatInput::open(const std::string& newTarget) {
    if (right) right->caption = UiText::close;
    target = newTarget;
    applyPlatformOptions();
    // An open dialog keeps the box hidden, yet the new target is stored and the field is emptied
    // all the same.
    if (!GameCanvas::currentDialog) {
        isShown = true;
        textField->focused = true;
        if (!MainPlatform::isPC) {
            KeyboardInput::open(title, KeyboardInput::TYPE_ANY, "", keyboardDoneCommand);
            textField->setFocusKeyboard(true);
        }
    }
    textField->setText("");
}

void ChatInput::openChat(const std::shared_ptr<ChatListener>& newListener, const std::string& newTarget) {
    textField->setFocusKeyboard(true);
    target = newTarget;
    listener = newListener;
    applyPlatformOptions();
    if (!GameCanvas::currentDialog) {
        isShown = true;
        if (!MainPlatform::isPC) {
            // Unlike open, this passes the closing callback, so the box disappears after one
            // keyboard entry.
            KeyboardInput::open(title, KeyboardInput::TYPE_ANY, "", keyboardCloseCommand);
            textField->setFocusKeyboard(true);
        }
    }
    textField->setText("");
}

void ChatInput::openWithKey(int32_t key, const std::shared_ptr<ChatListener>& newListener,
                            const std::string& newTarget) {
    if (right) right->caption = UiText::close;
    target = newTarget;
    applyPlatformOptions();
    // The key is typed before the box is shown, so a key that leaves the field empty neither opens
    // it nor replaces the listener.
    textField->keyPressed(key);
    if (!textField->text.empty() && !GameCanvas::currentDialog) {
        listener = newListener;
        isShown = true;
    }
}

// The caption follows what the command will do: close on an empty field, delete otherwise.
void ChatInput::setRightCaption() {
    if (right) right->caption = textField->text.empty() ? UiText::close : UiText::clear;
}

void ChatInput::keyPress(int32_t key) {
    if (isShown) textField->keyPressed(key);
    setRightCaption();
}

void ChatInput::update() {
    if (!isShown) return;
    textField->update();
    if (!MainPlatform::isPC) return;
    auto& keys = GameCanvas::keysPressed;
    if (keys[15]) {
        // Locals keep the commands alive while they act.
        if (const std::shared_ptr<Command> send = left; send && !textField->text.empty()) send->perform();
        // The flags are cleared even when nothing was sent, so the press is used up here.
        keys[15] = false;
        keys[25] = false;
    }
    if (keys[14]) {
        if (const std::shared_ptr<Command> clear = right) clear->perform();
        keys[14] = false;
    }
}

void ChatInput::paint(GraphicsContext& g) {
    // The iPhone application's platform keyboard shows the text itself.
    if (!isShown || MainPlatform::IphoneVersionApp) return;
    if (MainPlatform::isWindowsPhone) {
        PopupBox::paintFrame(g, 0, textField->y - 5, GameCanvas::width, h, -1, true);
    } else {
        PopupBox::paintFrame(g, x, y, w, h, -1, true);
    }
    if (MainPlatform::isPC) {
        if (BitmapFont::boldGreen2) {
            BitmapFont::boldGreen2->drawString(g, title + target, textField->x, textField->y - 17, BitmapFont::LEFT);
        }
        if (GameCanvas::softKeyBar) GameCanvas::softKeyBar->paintCommands(g, left, center, right);
    }
    textField->paint(g);
}

// Hides the box without calling onCancelChat, unlike the right command on an empty field.
void ChatInput::close() {
    textField->setText("");
    isShown = false;
}

void ChatInput::perform(int32_t actionId, const std::any& /*param*/) {
    if (actionId == kClearAction) {
        NoOpHooks::logDebug("perform chat 8001");
        if (textField->text.empty()) {
            isShown = false;
            if (const std::shared_ptr<ChatListener> l = listener) l->onCancelChat();
        }
        textField->deleteBeforeCaret();
    } else if (actionId == kSendAction) {
        NoOpHooks::logDebug("perform chat 8000");
        // The local copy keeps the listener alive even if its callback replaces the one stored
        // here.
        const std::shared_ptr<ChatListener> l = listener;
        const int64_t now = SysUtil::currentTimeMillis();
        // A send that comes too soon is ignored with the text left in the field, so it can be sent
        // again. lastSendTime moves only on accepted sends, so repeated tries do not lengthen the
        // wait.
        if (!l || now - lastSendTime < kSendIntervalMs) return;
        lastSendTime = now;
        // A copy, so the listener's text stays intact if its callback changes the field.
        const std::string sent = textField->text;
        l->onChatFromMe(sent, target);
        textField->setText("");
        if (right) right->caption = UiText::close;
        textField->clearNativeText();
    }
}

void ChatInput::onKeyboardText(const std::string& text) {
    textField->setText(text);
    if (const std::shared_ptr<ChatListener> l = listener) l->onChatFromMe(text, target);
    textField->setText("");
    if (right) right->caption = UiText::close;
}

void ChatInput::onKeyboardTextAndClose(const std::string& text) {
    // Without a listener the text is dropped and the box just closes.
    if (const std::shared_ptr<ChatListener> l = listener) {
        textField->setText(text);
        l->onChatFromMe(text, target);
        textField->setText("");
        textField->clearNativeText();
        // On the now empty text this hides the box and tells the listener it was closed.
        if (const std::shared_ptr<Command> close = right) close->perform();
    }
    isShown = false;
}
