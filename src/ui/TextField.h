#pragma once
// The one-line editable text field of every form: a text with a caret, a framed box, a grey
// hint, a blinking caret, sideways scrolling that keeps the caret in view, a password mask,
// typed characters inserted directly, and on phones the platform keyboard's text taken over.
//
// Caret positions and lengths count UTF-16 units. A field must be held by a shared_ptr
// (std::make_shared<TextField>()): focusedField refers to it through that ownership.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ActionListener.h"

class Command;
class GraphicsContext;
class Image;
class NativeKeyboard;

class TextField : public ActionListener, public std::enable_shared_from_this<TextField> {
public:
    // --- input modes ---------------------------------------------------------------------------
    static constexpr int32_t INPUT_ANY = 0;
    static constexpr int32_t INPUT_NUMERIC = 1;    // the platform keyboard opens as a number pad
    static constexpr int32_t INPUT_PASSWORD = 2;   // ASCII letters and digits, shown as "*"
    static constexpr int32_t INPUT_ASCII = 3;      // ASCII letters and digits, shown in clear

    static constexpr int32_t kCaretWidth = 1;
    static constexpr int32_t kBlinkDivisor = 5;     // ticks per blink phase
    static constexpr int32_t kTextInset = 4;
    static constexpr int32_t kCaretHold = 10;       // ticks the caret stays solid after a move
    static constexpr int32_t kDefaultMaxLength = 500;
    static constexpr int32_t kClearAction = 1000;
    static constexpr int32_t kMaxKeyboardTake = 39;  // longer platform-keyboard texts are not taken
    static constexpr int64_t kToneTimeout = 5;       // tenths of a second
    static constexpr int32_t kCaretColor = 0x7A1125;
    static constexpr int32_t kTileWidth = 29, kTileHeight = 27;

    // Twelve groups of six: a base vowel followed by its five tone marks.
    static const std::string vowels;

    // --- class-wide state ----------------------------------------------------------------------
    static int32_t caretHeight;                          // GameScreen::rowHeight + 1, set by init
    static bool isQwerty;                                // full keyboard: printable codes insert
    static std::shared_ptr<TextField> focusedField;
    static std::shared_ptr<NativeKeyboard> nativeKeyboard;   // opened for the focused field
    static int32_t toneKey;                              // cycles the last vowel's tone (ANY mode)
    static std::shared_ptr<Image> fieldImage;            // "/mainImage/myTexture2dtf.png"

    // --- instance --------------------------------------------------------------------------------
    bool focused = false;
    int32_t x = 0, y = 0, w = 0, h = 0;
    std::string text;
    std::string maskedText;        // password mode (or a secret number): one "*" per character
    std::string shownText;         // what is painted and measured
    int32_t caret = 0;             // 0 .. text length
    int32_t tickCounter = 0;
    int32_t maxLength = kDefaultMaxLength;
    int32_t scrollX = 0;           // 0 or negative
    int32_t caretHoldTimer = kCaretHold;
    int32_t inputMode = INPUT_ANY;
    bool caretEnabled = true;      // the chat input switches the caret off
    std::string hint;              // drawn while the text is empty
    std::string keyboardTitle;     // the platform keyboard's title, set on Windows Phone only
    std::shared_ptr<Command> clearCommand;   // caption UiText::clear, action 1000 on this field
    int32_t deleteLock = 0;        // desktops: at most one delete per tick
    int32_t tonePosition = -1;     // index in the text of the vowel being toned, -1 none
    int32_t toneBase = 0;          // index in vowels of that vowel
    int32_t toneStep = 0;          // 0 .. 5
    int64_t toneTime = 0;          // tenths of a second of the last tone key
    bool updated = false;          // the caret is not drawn before the first update
    // Platform options the chat input clears for its own field; the field never reads them.
    bool windowsPhoneOption = true;
    bool iphoneOption = true;
    // A secret number (the account-protection code): digits only, shown masked, typed on a
    // secure number pad. Cleared by setInputMode, so only the prompt that sets it has it.
    bool secretNumeric = false;

    TextField();
    ~TextField() override;
    TextField(const TextField&) = delete;
    TextField& operator=(const TextField&) = delete;

    void init();
    // Mode and a maximum length of 500; ends secret-number entry.
    void setInputMode(int32_t mode);
    // Digits only, masked, secure keyboard; the current text is filtered to its digits.
    void setSecretNumeric(bool on);
    void setText(const std::string& value);
    void clear();
    // Removes the one character before the caret.
    void deleteBeforeCaret();
    void deleteLast();
    // Action 1000 clears the character before the caret; others do nothing.
    void perform(int32_t actionId, const std::any& param) override;
    // True when the key was taken as an edit key (delete) or meant nothing to the field.
    bool keyPressed(int32_t keyCode);
    void insertChar(int32_t c);
    void cycleToneMark();
    void update();
    void paint(GraphicsContext& g);
    void pointerTap();
    void setFocusKeyboard(bool f);
    void setFocus(bool f);
    void clearNativeText();
    void emptyTextHook() {}

    void updateMask();
    void scrollToCaret();
    void updateOffset();

    static void paintBox(GraphicsContext& g, bool focused, int32_t x, int32_t y, int32_t w, int32_t h,
                         int32_t textX, int32_t textY, const std::string& text, const std::string& hint);

    // The text is drawn masked (password mode or a secret number).
    bool isMasked() const { return inputMode == INPUT_PASSWORD || secretNumeric; }

private:
    class ClearListener;
    std::shared_ptr<ClearListener> clearListener_;

    int32_t length() const;
    void refreshShownText();
    int32_t shownWidth(int32_t units);
};
