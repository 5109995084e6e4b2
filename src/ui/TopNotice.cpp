/*
 * Runs one class-wide banner: setters fill the shared state, update counts it down, and paint
 * draws whatever it holds at that moment. Nothing queues, so a new notice replaces the text and
 * time of the one showing. Running out and an explicit clear both end in clearNotice, which also
 * drops the waiting style that setNotice leaves untouched.
 */
#include "ui/TopNotice.h"

#include <memory>

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"
#include "ui/SoftKeyBar.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"

bool TopNotice::isShown = false;
std::string TopNotice::text;
std::optional<std::string> TopNotice::subText;
int32_t TopNotice::ticksLeft = 0;
bool TopNotice::isWaiting = false;

namespace {

// The banner's first line and its smaller second line.
std::shared_ptr<BitmapFont> titleFont() { return BitmapFont::boldBrown; }
std::shared_ptr<BitmapFont> subTitleFont() { return BitmapFont::regular; }

}  // namespace

void TopNotice::setNotice(const std::optional<std::string>& newText, const std::optional<std::string>& newSubText,
                          int32_t ticks) {
    if (!newText) return;
    isShown = true;
    text = *newText;
    subText = newSubText;
    ticksLeft = ticks;
}

void TopNotice::showNotice() {
    if (!UiText::wait2.empty()) {
        isShown = true;
        text = UiText::wait2;
        subText.reset();
        ticksLeft = kWaitTicks;
    }
    isWaiting = true;
}

void TopNotice::clearNotice() {
    text.clear();
    subText.reset();
    ticksLeft = 0;
    isWaiting = false;
    isShown = false;
}

void TopNotice::update() {
    // Zero means no timeout, so such a banner stays until cleared or replaced; one set with 1 tick
    // goes at the next update.
    if (ticksLeft <= 0) return;
    ticksLeft -= 1;
    if (ticksLeft == 0) clearNotice();
}

void TopNotice::paint(GraphicsContext& g) {
    if (!isShown || (isWaiting && ticksLeft > kHiddenWaitTicks) || WorldScreen::hideTopNotice) return;
    const int32_t half = GameCanvas::halfWidth;
    SoftKeyBar::paintDialogFrame(half - kBoxWidth / 2, 10, kBoxWidth, kBoxHeight, g);
    const std::shared_ptr<BitmapFont> font = titleFont();
    if (!font) return;
    if (isWaiting) {
        // Icon and text shift apart: with half 160 and a text 60 wide, the icon is placed at x 120
        // and the text spans 135 to 195.
        GameCanvas::paintWaitIcon(half - font->getWidth(text) / 2 - 10, 38, g);
        font->drawString(g, text, half + 5, 31, BitmapFont::CENTER);
    } else if (subText) {
        font->drawString(g, text, half, 23, BitmapFont::CENTER);
        if (const std::shared_ptr<BitmapFont> second = subTitleFont())
            second->drawString(g, *subText, half, 40, BitmapFont::CENTER);
    } else {
        font->drawString(g, text, half, 31, BitmapFont::CENTER);
    }
}
