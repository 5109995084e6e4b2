#include "ui/KeyboardInput.h"

#include <exception>

#include "engine/Log.h"
#include "ui/Command.h"
#include "ui/NativeKeyboard.h"

std::shared_ptr<NativeKeyboard> KeyboardInput::pending;
std::shared_ptr<Command> KeyboardInput::pendingCommand;

void KeyboardInput::open(const std::string& title, int32_t type, const std::string& text,
                         const std::shared_ptr<Command>& command) {
    pendingCommand = command;
    const int32_t kind = type != TYPE_ANY && type != TYPE_PASSWORD ? NativeKeyboard::KIND_NUMBER_PAD
                                                                   : NativeKeyboard::KIND_ASCII;
    pending = NativeKeyboard::open(text, kind, false, false, type == TYPE_PASSWORD, false, title);
}

void KeyboardInput::update() {
    const std::shared_ptr<NativeKeyboard> handOff = pending;
    if (!handOff || !handOff->done) return;
    if (const std::shared_ptr<Command> command = pendingCommand) {
        // The host's step catches nothing: a failing callback keeps the hand-off for the next
        // step. The text may be a secret, so it stays out of the log.
        try {
            command->perform(handOff->text);
        } catch (const std::exception&) {
            engine::log::write("LOI KEYBOARD INPUT");
            return;
        } catch (...) {
            engine::log::write("LOI KEYBOARD INPUT");
            return;
        }
    }
    handOff->text.clear();
    // A callback that opened a new hand-off keeps it.
    if (pending == handOff) pending = nullptr;
}
