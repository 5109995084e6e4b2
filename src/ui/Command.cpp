/*
 * Turns a key press or tap into an action and draws the button that stands for it. A caller tests
 * isPointerReleased and then calls perform, which routes the id and parameter to the listener or
 * the world screen. The focus flag set by the pointer test is what paint reads to pick highlighted
 * art and font, so a held button lights up only if it is tested before it is painted.
 */
#include "ui/Command.h"

#include "gfx/BitmapFont.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/ActionListener.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/SoundManager.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/items/MapItem.h"

std::shared_ptr<Image> Command::frameLeft;
std::shared_ptr<Image> Command::frameMid;
std::shared_ptr<Image> Command::frameRight;
std::shared_ptr<Image> Command::frameLeftFocused;
std::shared_ptr<Image> Command::frameMidFocused;
std::shared_ptr<Image> Command::frameRightFocused;

Command::Command() : w(GameScreen::commandWidth), h(GameScreen::commandHeight) {}

Command::Command(const std::string& caption, int32_t actionId) : Command() {
    this->caption = caption;
    this->actionId = actionId;
}

Command::Command(const std::string& caption, int32_t actionId, std::any param) : Command(caption, actionId) {
    this->param = std::move(param);
}

Command::Command(const std::string& caption, std::shared_ptr<ActionListener> listener, int32_t actionId,
                 std::any param)
    : Command(caption, actionId, std::move(param)) {
    this->listener = std::move(listener);
}

Command::Command(const std::string& caption, int32_t actionId, int32_t x, int32_t y) : Command(caption, actionId) {
    this->x = x;
    this->y = y;
}

Command::Command(const std::string& caption, std::shared_ptr<ActionListener> listener, int32_t actionId,
                 std::any param, int32_t x, int32_t y)
    : Command(caption, std::move(listener), actionId, std::move(param)) {
    this->x = x;
    this->y = y;
}

void Command::perform() {
    GameCanvas::clearPointerState();
    // The chat button and blank commands stay silent.
    const bool audible = (!caption.empty() && caption != UiText::chat2) || image != nullptr;
    // An image makes the command audible whatever its caption, even the chat one.
    if (playSound && audible) SoundManager::getInstance()->playButtonSound();
    // The click has already sounded by now, so a command with id 0 is heard but does nothing.
    if (actionId < 1) return;
    if (listener) {
        // Held locally: the listener may drop this command while it acts.
        std::shared_ptr<ActionListener> target = listener;
        target->perform(actionId, param);
    } else {
        WorldScreen::getInstance()->perform(actionId, param);
    }
}

void Command::perform(const std::string& text) {
    if (onText) onText(text);
}

bool Command::isPointerReleased() {
    // Focus is rebuilt on each call, so sliding the pointer off the rectangle drops the highlight
    // at the next test.
    isFocused = false;
    if (!GameCanvas::isPointerHoldIn(x, y, w, h)) return false;
    if (GameCanvas::pointerDown) isFocused = true;
    return GameCanvas::pointerUp && GameCanvas::pointerClick;
}

void Command::paintFrame(const std::shared_ptr<Image>& left, const std::shared_ptr<Image>& mid,
                         const std::shared_ptr<Image>& right, int32_t x, int32_t y, int32_t width,
                         GraphicsContext& g) {
    // Fills the space between the two 10-wide end caps with 10-wide tiles, then a cut strip for
    // what is left over. At width 76 the tiles start at 10 to 50 and reach 60, a strip of 6 covers
    // 60 to 66, and the right cap starts at 66. At 160 there is no strip.
    for (int32_t offset = 10; offset <= width - 20; offset += 10) g.drawImage(mid, x + offset, y, 0);
    const int32_t rest = width % 10;
    if (rest > 0) g.drawRegion(mid, 0, 0, rest, 24, 0, x + width - rest - 10, y, 0);
    g.drawImage(left, x, y, 0);
    g.drawImage(right, x + width - 10, y, 0);
}

void Command::paint(GraphicsContext& g) {
    const int32_t yo = GraphicsContext::yOffset;
    const std::shared_ptr<BitmapFont>& font = isFocused ? BitmapFont::boldGreen2 : BitmapFont::boldBrown;
    if (image) {
        g.drawImage(image, x, y + yo, 0);
        if (isFocused) {
            if (focusImage) {
                g.drawImage(focusImage, x, y + yo, 0);
            } else {
                // Without focus art of its own an image button gets the shared flare, whose place
                // depends on the button.
                const std::shared_ptr<Image>& glow = MapItem::getFlareImage();
                if (centerGlow) {
                    g.drawImage(glow, x + 8, y + yo + 8, DrawConstants::VCENTER_HCENTER);
                } else if (image == WorldScreen::imgMenuButton) {
                    g.drawImage(glow, x - 10, y + yo, 0);
                } else {
                    g.drawImage(glow, x, y + yo, 0);
                }
            }
        }
        if (caption.empty() || caption == "menu") return;
        if (font) font->drawString(g, caption, x + image->getWidth() / 2, y + image->getHeight() / 2 - 5, 2);
        return;
    }
    if (caption.empty()) return;
    // The drawn width follows the wide flag, not w. Setting w by hand changes the tap area and
    // leaves the picture as it was.
    const int32_t frameWidth = wide == 1 ? 160 : 76;
    if (isFocused) {
        paintFrame(frameLeftFocused, frameMidFocused, frameRightFocused, x, y, frameWidth, g);
    } else {
        paintFrame(frameLeft, frameMid, frameRight, x, y, frameWidth, g);
    }
    if (!font) return;
    if (wide == 1) {
        font->drawString(g, caption, x + textOffset, y + 7, 2);
    } else {
        font->drawString(g, caption, x + 38, y + 7, 2);
    }
}

// Sets all three together so that the tap width matches the 160 frame and the caption offset of 80
// is its middle, as 38 is for the 76 frame.
void Command::makeWide() {
    textOffset = 80;
    w = 160;
    wide = 1;
}
