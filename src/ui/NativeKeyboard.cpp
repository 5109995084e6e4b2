/*
 * Bridges the engine's keyboard to records that text fields and hand-offs read later. open starts
 * a session and returns its record; pollPlatformKeyboard then has to run repeatedly until the
 * session ends, because it is what copies the typed text into a record and releases the keyboard.
 */
#include "ui/NativeKeyboard.h"

#include "device/MainPlatform.h"
#include "panel/GamePanel.h"
#include "ui/ChatInput.h"
#include "ui/GameCanvas.h"
#include "ui/KeyboardInput.h"
#include "ui/TextField.h"

std::shared_ptr<engine::TouchKeyboard> NativeKeyboard::platformKeyboard;
NativeKeyboard::Opener NativeKeyboard::platformOpen = &engine::TouchKeyboard::open;

std::shared_ptr<NativeKeyboard> NativeKeyboard::open(const std::string& text, int32_t kind, bool autocorrection,
                                                     bool multiline, bool secure, bool alert,
                                                     const std::string& placeholder) {
    // Desktops type into the fields through key events.
    if (MainPlatform::isPC || !platformOpen) return nullptr;
    using Type = engine::TouchKeyboard::Type;
    const Type type = kind == KIND_ASCII ? Type::AsciiCapable : kind == KIND_NUMBER_PAD ? Type::NumberPad : Type::Default;
    std::shared_ptr<engine::TouchKeyboard> keyboard =
        platformOpen(text, type, autocorrection, multiline, secure, alert, placeholder);
    if (!keyboard) return nullptr;
    // Stored only after a successful open, so a failed attempt leaves an earlier session in place.
    platformKeyboard = keyboard;
    auto record = std::make_shared<NativeKeyboard>();
    record->text = text;
    record->done = false;
    record->active = true;
    return record;
}

void NativeKeyboard::pollPlatformKeyboard() {
    const std::shared_ptr<engine::TouchKeyboard> keyboard = platformKeyboard;
    if (!keyboard) return;
    using Status = engine::TouchKeyboard::Status;
    const Status status = keyboard->status();
    if (status == Status::Done) {
        // A waiting hand-off wins over the text field's record. The target is looked up now, not
        // remembered from open, so the text goes to whichever record is current when the keyboard
        // finishes.
        const std::shared_ptr<NativeKeyboard> target =
            KeyboardInput::pending ? KeyboardInput::pending : TextField::nativeKeyboard;
        if (target) {
            target->text = keyboard->text();
            target->done = true;
        }
    } else if (status == Status::Canceled || status == Status::LostFocus) {
        // A cancelled entry is dropped: the chat inputs close without telling their listeners.
        if (ChatInput::instance) ChatInput::instance->isShown = false;
        if (TextField::nativeKeyboard) TextField::nativeKeyboard->text.clear();
        if (GameCanvas::panel && GameCanvas::panel->chatInput) GameCanvas::panel->chatInput->isShown = false;
    } else {
        // The session is still running: keep the keyboard for the next poll.
        return;
    }
    // Dropping the pointer makes each ending count once: the next poll finds no keyboard and
    // returns.
    keyboard->setText("");
    platformKeyboard = nullptr;
}
