#pragma once
// The record of one platform-keyboard session: the text handed to it and, once the keyboard
// reports done, the text it returned. Desktops have no platform keyboard: open() gives none.
#include <functional>
#include <memory>
#include <string>

#include "engine/Device.h"

class NativeKeyboard {
public:
    static constexpr int32_t KIND_ASCII = 1;
    static constexpr int32_t KIND_NUMBER_PAD = 2;

    using Opener = std::function<std::shared_ptr<engine::TouchKeyboard>(
        const std::string& text, engine::TouchKeyboard::Type type, bool autocorrection, bool multiline,
        bool secure, bool alert, const std::string& placeholder)>;

    // The one open platform keyboard, or none.
    static std::shared_ptr<engine::TouchKeyboard> platformKeyboard;
    // How the platform keyboard is opened: the engine's, unless a test puts in its own.
    static Opener platformOpen;

    bool done = false;     // the keyboard finished with done; text holds what it returned
    bool active = false;   // set when opened
    std::string text;

    NativeKeyboard() = default;

    // Kind 1 the ASCII-capable layout, 2 the number pad, other values the default layout.
    // None on desktops, or when the platform opens no keyboard. Main thread only.
    static std::shared_ptr<NativeKeyboard> open(const std::string& text, int32_t kind, bool autocorrection,
                                                bool multiline, bool secure, bool alert,
                                                const std::string& placeholder);
    static void hook() {}

    // The poll every text field runs on phones: a finished platform keyboard hands its text to
    // the pending hand-off or the focused field's record; a cancelled one hides the chat inputs.
    static void pollPlatformKeyboard();
};
