#pragma once
// Hands text typed on the platform keyboard to the command that asked for it (the chat input's
// keyboard commands). Desktops never open a hand-off.
#include <cstdint>
#include <memory>
#include <string>

class Command;
class NativeKeyboard;

class KeyboardInput {
public:
    static constexpr int32_t TYPE_ANY = 0;
    static constexpr int32_t TYPE_NUMERIC = 1;
    static constexpr int32_t TYPE_PASSWORD = 2;

    static std::shared_ptr<NativeKeyboard> pending;     // the hand-off waiting for its text
    static std::shared_ptr<Command> pendingCommand;     // receives it through Command::perform(text)

    KeyboardInput() = delete;

    // Type 2 opens a secure ASCII keyboard, 0 an ASCII one, any other type the number pad.
    static void open(const std::string& title, int32_t type, const std::string& text,
                     const std::shared_ptr<Command>& command);
    // Once per fixed step, before the canvas tick. A callback that throws is caught here and
    // the hand-off stays pending, to be tried again on the next step.
    static void update();
};
