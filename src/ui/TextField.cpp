/*
 * Edits one line of text that is stored as UTF-8, while caret, length and limit count UTF-16
 * units. The editing methods convert the text, change it, convert it back and refresh the mask and
 * the scroll position. The focused field and the native keyboard are shared by all fields. On each
 * tick update() copies the keyboard's text into the focused field, so an edit made here has to be
 * written to the keyboard too or the next tick would undo it.
 */
#include "ui/TextField.h"

#include <algorithm>

#include "device/MainPlatform.h"
#include "device/SysUtil.h"
#include "device/TextUtil.h"
#include "engine/Threads.h"
#include "gfx/BitmapFont.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/NativeKeyboard.h"
#include "ui/UiText.h"

// The clear command's listener. It refers to its field without owning it, so the field and
// the command it owns do not keep each other alive; once the field is gone it does nothing.
class TextField::ClearListener : public ActionListener {
public:
    explicit ClearListener(TextField* field) : field(field) {}
    void perform(int32_t actionId, const std::any& param) override {
        if (field) field->perform(actionId, param);
    }
    TextField* field;
};

// Twelve groups of six, each a plain vowel followed by its five marked forms. cycleToneMark()
// finds group and mark by dividing the index by 6, so every entry must stay one UTF-16 unit and
// the groups must stay whole.
const std::string TextField::vowels =
    "aáàảãạâấầẩẫậăắằẳẵặeéèẻẽẹêếềểễệiíìỉĩịoóòỏõọôốồổỗộơớờởỡợuúùủũụưứừửữựyýỳỷỹỵ";

int32_t TextField::caretHeight = 0;
bool TextField::isQwerty = true;
std::shared_ptr<TextField> TextField::focusedField;
std::shared_ptr<NativeKeyboard> TextField::nativeKeyboard;
int32_t TextField::toneKey = 0;
std::shared_ptr<Image> TextField::fieldImage;

namespace {

// Set before the load, so an image that fails to load is not tried again by later fields.
bool fieldImageLoaded = false;

// Converted on first use rather than at start-up, so it does not depend on the order in which
// statics are initialised.
const std::u16string& vowels16() {
    static const std::u16string v = TextUtil::toUtf16(TextField::vowels);
    return v;
}

bool isAsciiLetterOrDigit(int32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Drops everything but 0 to 9 and keeps the order: "12a-3" becomes "123".
std::string digitsOf(const std::string& value) {
    std::u16string t = TextUtil::toUtf16(value);
    t.erase(std::remove_if(t.begin(), t.end(), [](char16_t c) { return !isDigit(c); }), t.end());
    return TextUtil::toUtf8(t);
}

int64_t nowTenths() { return SysUtil::currentTimeMillis() / 100; }

bool onMainThread() { return engine::currentThreadName() == MainPlatform::mainThreadName; }

}  // namespace

// init() runs inside the constructor, where weak_from_this() is still empty, so it must not try to
// take the focus.
TextField::TextField() : clearListener_(std::make_shared<ClearListener>(this)) { init(); }

// The command is shared and may outlive the field; clearing the pointer turns its listener into a
// no-op.
TextField::~TextField() { clearListener_->field = nullptr; }

void TextField::init() {
    caretHeight = GameScreen::rowHeight + 1;
    clearCommand = std::make_shared<Command>(UiText::clear, clearListener_, kClearAction, std::any());
    if (!fieldImageLoaded) {
        fieldImageLoaded = true;
        fieldImage = GameCanvas::loadImage("/mainImage/myTexture2dtf.png");
    }
}

int32_t TextField::length() const { return TextUtil::utf16Length(text); }

// Resets the length limit and the digits-only setting as well, so a caller that wants its own
// values sets them after the mode.
void TextField::setInputMode(int32_t mode) {
    maxLength = kDefaultMaxLength;
    inputMode = mode;
    secretNumeric = false;
    updateMask();
}

// Switching on strips non-digits from the present text and pulls the caret back inside it.
// Switching off does not bring them back.
void TextField::setSecretNumeric(bool on) {
    secretNumeric = on;
    if (on) {
        text = digitsOf(text);
        caret = std::clamp(caret, 0, length());
    }
    updateMask();
    scrollToCaret();
}

void TextField::setText(const std::string& value) {
    // The length limit is not applied here: a longer value is taken whole, and typing then adds
    // nothing until it is shortened.
    text = secretNumeric ? digitsOf(value) : value;
    shownText = text;
    if (text.empty()) NativeKeyboard::hook();
    updateMask();
    caret = length();
    updateOffset();
}

void TextField::clear() {
    text.clear();
    // Without this the next update() of the focused field would copy the old text back.
    if (nativeKeyboard) nativeKeyboard->text.clear();
    caret = 0;
    scrollToCaret();
    updateMask();
}

void TextField::deleteBeforeCaret() {
    std::u16string t = TextUtil::toUtf16(text);
    caret = std::clamp(caret, 0, static_cast<int32_t>(t.size()));
    if (caret <= 0 || t.empty()) return;
    // Only the character before the caret goes; a surrogate pair goes whole.
    int32_t from = caret - 1;
    if (from > 0 && t[from] >= 0xDC00 && t[from] <= 0xDFFF && t[from - 1] >= 0xD800 && t[from - 1] <= 0xDBFF) {
        from -= 1;
    }
    t.erase(static_cast<size_t>(from), static_cast<size_t>(caret - from));
    text = TextUtil::toUtf8(t);
    caret = from;
    scrollToCaret();
    updateMask();
    if (nativeKeyboard) nativeKeyboard->text = text;
}

// Removes the last unit wherever the caret stands, and moves the caret back by one: "abc" with the
// caret at 1 becomes "ab" with the caret at 0. A caret at 0 blocks the deletion.
void TextField::deleteLast() {
    std::u16string t = TextUtil::toUtf16(text);
    if (caret <= 0 || t.empty()) return;
    t.pop_back();
    text = TextUtil::toUtf8(t);
    caret = std::clamp(caret - 1, 0, static_cast<int32_t>(t.size()));
    updateOffset();
    updateMask();
    setFocusKeyboard(true);
    if (nativeKeyboard) nativeKeyboard->text.clear();
}

void TextField::perform(int32_t actionId, const std::any& /*param*/) {
    if (actionId == kClearAction) deleteBeforeCaret();
}

bool TextField::keyPressed(int32_t keyCode) {
    if (keyCode == -8 && MainPlatform::isPC) {
        // The lock swallows repeats of the key until update() has counted it down; a swallowed key
        // still returns true.
        if (deleteLock < 1) {
            deleteLock = 1;
            deleteBeforeCaret();
        }
        return true;
    }
    // 204 lies above 31, so this test has to come before the insert branch, which would type it as
    // a character.
    if (keyCode == -8 || keyCode == 8 || keyCode == 204) {
        deleteBeforeCaret();
        return true;
    }
    if (keyCode > 31) {
        insertChar(keyCode);
        return false;
    }
    // A tone key must be 31 or lower to get here, as higher codes have already been taken as text.
    if (keyCode == toneKey && inputMode == INPUT_ANY) {
        cycleToneMark();
        return false;
    }
    if (keyCode == 19) {
        deleteBeforeCaret();
        return false;
    }
    const int32_t len = length();
    caret = std::clamp(caret, 0, len);
    // 15 moves right and 14 left, by one unit. At the end of the text nothing changes and the
    // result is true.
    if (keyCode == 15 || keyCode == 14) {
        const bool canMove = keyCode == 15 ? caret < len : caret > 0;
        if (!canMove) return true;
        caret += keyCode == 15 ? 1 : -1;
        scrollToCaret();
        caretHoldTimer = kCaretHold;
        return false;
    }
    return true;
}

void TextField::insertChar(int32_t c) {
    // One UTF-16 unit that is a character of its own; key codes beyond that are no text.
    bool accept = c > 0 && c <= 0xFFFF && !(c >= 0xD800 && c <= 0xDFFF);
    // The filters add up: a field that is both a password field and digits-only accepts only
    // digits.
    if (inputMode == INPUT_PASSWORD || inputMode == INPUT_ASCII) accept = accept && isAsciiLetterOrDigit(c);
    if (secretNumeric) accept = accept && c >= '0' && c <= '9';
    std::u16string t = TextUtil::toUtf16(text);
    // A full field ignores the character; nothing is pushed out to make room.
    if (accept && static_cast<int32_t>(t.size()) < maxLength) {
        caret = std::clamp(caret, 0, static_cast<int32_t>(t.size()));
        t.insert(t.begin() + caret, static_cast<char16_t>(c));
        text = TextUtil::toUtf8(t);
        caret += 1;
        updateMask();
        scrollToCaret();
    }
    if (nativeKeyboard) nativeKeyboard->text = text;
}

// The first press only finds the nearest vowel at or before the caret; further presses change it.
// In "toi" with the caret at the end, press one remembers the i and press two makes it "toí".
// After the fifth mark the plain vowel returns.
void TextField::cycleToneMark() {
    toneTime = nowTenths();
    std::u16string t = TextUtil::toUtf16(text);
    const std::u16string& v = vowels16();
    // A tone position whose vowel the text no longer holds (edited meanwhile) is looked up afresh.
    if (tonePosition >= 0) {
        // The base must leave room for a whole group of six, or the lookup below would run past
        // the list.
        const bool groupOk = toneBase >= 0 && toneBase <= static_cast<int32_t>(v.size()) - 6;
        if (tonePosition >= static_cast<int32_t>(t.size()) || !groupOk ||
            v.substr(static_cast<size_t>(toneBase), 6).find(t[tonePosition]) == std::u16string::npos) {
            tonePosition = -1;
        }
    }
    if (tonePosition < 0) {
        // Searches backwards from the character before the caret. The list holds small letters
        // only, so capitals are passed over.
        const int32_t from = std::min(caret, static_cast<int32_t>(t.size())) - 1;
        for (int32_t i = from; i >= 0; --i) {
            const size_t at = v.find(t[i]);
            if (at != std::u16string::npos) {
                tonePosition = i;
                // The group's plain vowel: a vowel that already has a mark cycles in its own group.
                toneBase = static_cast<int32_t>(at) / 6 * 6;
                // For "ấ" at index 7 the base is 6 and the step 1, so the next press goes on to
                // the form at index 8.
                toneStep = static_cast<int32_t>(at) % 6;
                break;
            }
        }
        return;
    }
    toneStep = toneStep >= 0 && toneStep + 1 < 6 ? toneStep + 1 : 0;
    t[tonePosition] = v[toneBase + toneStep];
    text = TextUtil::toUtf8(t);
    updateMask();
}

void TextField::update() {
    updated = true;
    if (MainPlatform::isPC && deleteLock > 0) deleteLock -= 1;
    // Both conditions matter: setFocus(false) clears the flag but leaves focusedField pointing
    // here, and then the keyboard's text is not taken.
    if (nativeKeyboard && focusedField.get() == this) {
        if (focused && TextUtil::utf16Length(nativeKeyboard->text) <= kMaxKeyboardTake) {
            // Held locally: setText may replace the keyboard record.
            const std::string typed = nativeKeyboard->text;
            setText(typed);
        }
    }
    tickCounter += 1;
    if (caretHoldTimer > 0) caretHoldTimer -= 1;
    if (GameCanvas::pointerUp) pointerTap();
    // Every tone key press restarts this time. Once it runs out, the next press looks for a vowel
    // again instead of changing one.
    if (tonePosition != -1 && nowTenths() - toneTime > kToneTimeout) tonePosition = -1;
    if (!MainPlatform::isPC) NativeKeyboard::pollPlatformKeyboard();
}

void TextField::pointerTap() {
    // The clear zone is tested first and reaches 20 pixels past the right edge: a field at x = 0
    // with width 100 clears from 80 to 120, and the part from 0 to 80 opens the keyboard.
    if (GameCanvas::isPointerHoldIn(x + w - 20, y, 40, h)) {
        clear();
        focused = true;
    } else if (GameCanvas::isPointerHoldIn(x, y, w - 20, h)) {
        setFocusKeyboard(true);
    } else {
        setFocus(false);
    }
}

void TextField::setFocusKeyboard(bool f) {
    focused = f;
    if (f) {
        // Gives null unless a shared_ptr owns this field, and then no keyboard is opened.
        focusedField = weak_from_this().lock();
    } else if (focusedField.get() == this) {
        focusedField = nullptr;
    }
    // Away from the main thread only the focus changes. Giving up the focus while another field
    // holds it goes on and opens the keyboard for that one.
    if (!onMainThread() || !focusedField) return;
    // The local pointer keeps the field alive should focusedField change during the call.
    const std::shared_ptr<TextField> target = focusedField;
    const int32_t kind = inputMode == INPUT_NUMERIC || secretNumeric ? NativeKeyboard::KIND_NUMBER_PAD
                                                                     : NativeKeyboard::KIND_ASCII;
    nativeKeyboard = NativeKeyboard::open(target->text, kind, false, false, isMasked(), false, target->hint);
    if (nativeKeyboard) nativeKeyboard->text = target->text;
}

// Takes the focus without opening a keyboard, but loads this text into one that exists, so that
// update() does not bring in the previous field's text.
void TextField::setFocus(bool f) {
    focused = f;
    if (f) {
        focusedField = weak_from_this().lock();
        if (nativeKeyboard && focusedField) nativeKeyboard->text = focusedField->text;
    }
}

void TextField::clearNativeText() {
    if (nativeKeyboard) nativeKeyboard->text.clear();
}

void TextField::updateMask() {
    // One star per UTF-16 unit, so the caret index fits the masked text as well as the real one.
    // It has to be rebuilt after every change of length.
    if (isMasked()) maskedText.assign(static_cast<size_t>(length()), '*');
    refreshShownText();
}

void TextField::refreshShownText() { shownText = isMasked() ? maskedText : text; }

// Width of the first units of the shown text: below 0 counts as 0, past the end as the whole text,
// and without a font the result is 0.
int32_t TextField::shownWidth(int32_t units) {
    const std::shared_ptr<BitmapFont> font = BitmapFont::boldLarge;
    if (!font) return 0;
    const int32_t len = TextUtil::utf16Length(shownText);
    if (units >= len) return font->getWidth(shownText);
    return font->getWidth(TextUtil::substring(shownText, 0, std::max(units, 0)));
}

void TextField::scrollToCaret() {
    refreshShownText();
    const int32_t p = shownWidth(caret);
    const int32_t total = shownWidth(TextUtil::utf16Length(shownText));
    // Puts the caret 12 pixels from the right edge, then limits the shift to the text. With w =
    // 100, the caret at 150 and a total of 200 this gives -62, within -112 to 0; a short text
    // stays at 0.
    scrollX = w - p - 12;
    if (scrollX > 0) {
        scrollX = 0;
    } else if (scrollX < w - total - 12) {
        scrollX = w - total - 12;
    }
}

// Unlike scrollToCaret(), moves the text only when the caret would leave the view. With w = 100
// and a 95 pixel text ending at the caret, 95 is past 88, so the shift becomes -13.
void TextField::updateOffset() {
    refreshShownText();
    const int32_t p = shownWidth(caret);
    const int32_t total = shownWidth(TextUtil::utf16Length(shownText));
    // After a deletion, pulls a scrolled text back right so that it leaves no wide gap at the end.
    if (scrollX < 0 && total + scrollX < w - 17) scrollX = w - total - 10;
    if (scrollX + p < 1) {
        scrollX = 40 - p;
    } else if (scrollX + p >= w - 12) {
        scrollX = w - p - 18;
    }
    // Needed after the step to 40 - p, which is positive for a caret near the start.
    if (scrollX > 0) scrollX = 0;
}

void TextField::paint(GraphicsContext& g) {
    g.setClip(0, 0, GameCanvas::width, GameCanvas::height);
    refreshShownText();
    const std::shared_ptr<BitmapFont> font = BitmapFont::boldLarge;
    const int32_t lineHeight = font ? font->getHeight() : 0;
    paintBox(g, focused, x, y - 1, w, h + 5, x + scrollX + 5, y + (h - lineHeight) / 2 + 2, shownText, hint);

    // paintBox() leaves its own clip set, so the caret gets a fresh one here and the clip is reset
    // before the icon.
    g.setClip(x + 3, y + 1, w - 4, h - 2);
    // Steady while the hold timer runs after a caret move; otherwise shown in one of every four
    // blink phases.
    const bool blinkOn = caretHoldTimer > 0 || (tickCounter / kBlinkDivisor) % 4 == 0;
    if (focused && caretEnabled && updated && blinkOn && font) {
        const int32_t len = TextUtil::utf16Length(shownText);
        const std::string before = TextUtil::substring(shownText, 0, std::clamp(caret, 0, len));
        // Measures the text with an "a" behind it and takes the width of "a" off again, so the
        // caret stands where a following character would begin.
        const int32_t cx = x + scrollX + 4 + font->getWidth(before + "a") - 1 - font->getWidth("a") + 1;
        const int32_t cy = y + (h - caretHeight) / 2 + 5;
        g.setColor(kCaretColor);
        g.fillRect(cx, cy, kCaretWidth, caretHeight);
    }

    GameCanvas::resetClip(g);
    if (GameCanvas::isTouch && !text.empty()) {
        // The icon's centre lies inside the zone that pointerTap() treats as clear, which starts
        // 20 pixels from the right edge.
        g.drawImage(GameCanvas::textFieldImage, x + w - 13, y + h / 2 + 3, DrawConstants::VCENTER_HCENTER);
    }
}

void TextField::paintBox(GraphicsContext& g, bool focused, int32_t x, int32_t y, int32_t w, int32_t h,
                         int32_t textX, int32_t textY, const std::string& text, const std::string& hint) {
    // The image stacks six tiles: left, middle and right for the unfocused field, then the same
    // three for the focused one.
    const int32_t base = focused ? 3 * kTileHeight : 0;
    const int32_t leftY = base, midY = base + kTileHeight, rightY = base + 2 * kTileHeight;
    const std::shared_ptr<Image>& img = fieldImage;
    g.drawRegion(img, 0, leftY, kTileWidth, kTileHeight, GraphicsContext::TRANSFORM_NONE, x, y, 0);
    g.drawRegion(img, 0, rightY, kTileWidth, kTileHeight, GraphicsContext::TRANSFORM_NONE, x + w - kTileWidth, y, 0);
    // This middle tile sits against the right end and covers the remainder the loop leaves. At a
    // width of 5.5 tiles the loop fills 1 to 4 and this one 3.5 to 4.5.
    g.drawRegion(img, 0, midY, kTileWidth, kTileHeight, GraphicsContext::TRANSFORM_NONE, x + w - 2 * kTileWidth, y,
                 0);
    if (w - 2 * kTileWidth > kTileWidth - 1) {
        const int32_t count = (w - 2 * kTileWidth) / kTileWidth;
        for (int32_t i = 1; i <= count; ++i) {
            g.drawRegion(img, 0, midY, kTileWidth, kTileHeight, GraphicsContext::TRANSFORM_NONE,
                         x + i * kTileWidth, y, 0);
        }
    }

    g.setClip(x + 3, y + 1, w - 4, h);
    if (text.empty()) {
        // The clip set above stays in force on every way out, so a caller that draws on must set
        // its own.
        if (hint.empty()) return;
        const std::shared_ptr<BitmapFont> font = focused ? BitmapFont::boldFocus : BitmapFont::boldUnfocus;
        if (font) font->drawString(g, hint, textX, textY, BitmapFont::LEFT);
    } else if (const std::shared_ptr<BitmapFont> font = BitmapFont::boldLarge) {
        font->drawString(g, text, textX, textY, BitmapFont::LEFT);
    }
}
