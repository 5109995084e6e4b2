/*
 * Counts down a request and removes itself when the time is up. show sets the text and starts the
 * clock; each update then places the box and its button, which paint draws there, and finally
 * calls close. An empty line list is what marks the notice as idle.
 */
#include "ui/CountdownNotice.h"

#include "device/SysUtil.h"
#include "device/TextUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/MarqueeText.h"
#include "ui/PopupBox.h"
#include "world/WorldScreen.h"

namespace {

// The button images with their size; without the art the default command size, so the button
// still has a place to be tapped.
void dress(Command& c) {
    const std::shared_ptr<Image>& image = WorldScreen::imgKeyCap;
    c.image = image;
    c.focusImage = WorldScreen::imgKeyCapDone;
    c.w = image ? GraphicsContext::getImageWidth(image) : GameScreen::commandWidth;
    c.h = image ? GraphicsContext::getImageHeight(image) : GameScreen::commandHeight;
}

}  // namespace

void CountdownNotice::show(const std::string& text, std::shared_ptr<Command> accept, std::shared_ptr<Command> other) {
    lines = {text};
    height = kHeight;
    MarqueeText::reset();
    acceptCommand = std::move(accept);
    otherCommand = std::move(other);
    if (acceptCommand) dress(*acceptCommand);
    if (otherCommand) dress(*otherCommand);
    // the first second is counted a full second from now
    now = SysUtil::currentTimeMillis();
    lastSecondTime = now;
    const int32_t units = TextUtil::utf16Length(text);
    // A text of 44 units gets 15 seconds, one of 60 gets 20.
    secondsLeft = units < kShortTextUnits ? kShortTextSeconds : units / 3;
}

void CountdownNotice::update() {
    if (lines.empty()) return;
    const int32_t w = GameCanvas::width;
    x = w - width - 5;
    y = 45;
    // The default width of 120 needs a canvas wider than 325 for the upper place: 480 gives x 305,
    // y 5, while 320 gives x 195, y 45.
    if (width + 155 < w - 50) {
        x = w - width - 55;
        y = 5;
    }
    if (acceptCommand) {
        acceptCommand->x = x - 35;
        acceptCommand->y = y;
    }
    now = SysUtil::currentTimeMillis();
    if (now - lastSecondTime >= kSecondMs) {
        // Restarts from the present time, so a long stall costs one second of the count, not
        // several.
        lastSecondTime = now;
        secondsLeft -= 1;
        if (secondsLeft <= 0) close();
    } else if (secondsLeft <= 0) {
        close();
    }
}

void CountdownNotice::close() {
    lines.clear();
    // dropping it may end this object: nothing of it is touched after
    const std::shared_ptr<WorldScreen>& world = WorldScreen::instance;
    // Only its own reference is dropped; another notice that has taken its place stays.
    if (world && world->countdown.get() == this) world->countdown.reset();
}

void CountdownNotice::paint(GraphicsContext& g) {
    PopupBox::paintFrame(g, x, y, width, height, 0xFFFFFF, false);
    if (!lines.empty()) MarqueeText::paint(g, lines[0], x + 5, y + height / 2 - 4, width - 10, height, BitmapFont::regular);
    if (!acceptCommand) return;
    acceptCommand->paint(g);
    if (BitmapFont::boldYellow) {
        BitmapFont::boldYellow->drawString(g, std::to_string(secondsLeft), acceptCommand->x + acceptCommand->w / 2,
                                           acceptCommand->y + acceptCommand->h + 5, BitmapFont::CENTER);
    }
}
