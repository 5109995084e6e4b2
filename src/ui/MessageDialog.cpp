/*
 * Wraps a message once, when it is set, and draws the stored lines centred in a box near the
 * bottom of the canvas. setInfo fixes the line breaks and the box height, so the margin has to be
 * right before it runs; paint only reads them and then calls the base dialog's paint.
 */
#include "ui/MessageDialog.h"

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/SoftKeyBar.h"
#include "ui/UiText.h"

MessageDialog::MessageDialog() {
    if (GameCanvas::width < 177) {
        margin = 10;
    } else if (GameCanvas::width > 320) {
        margin = 80;
    }
}

// The extra 20 leaves 10 pixels between text and box on each side: a 240-pixel canvas with margin
// 35 wraps at 150.
int32_t MessageDialog::wrapWidth() const { return GameCanvas::width - 2 * margin - 20; }

void MessageDialog::setInfo(const std::string& text) {
    const std::shared_ptr<BitmapFont> font = BitmapFont::boldLarge;
    lines = font ? font->splitToWidth(text, wrapWidth()) : std::vector<std::string>{text};
    const int32_t n = static_cast<int32_t>(lines.size());
    boxHeight = kMinBoxHeight;
    // Five lines of an 18-pixel font need 110 pixels; up to four lines keep the minimum height.
    if (n > kMaxShortLines && font) boxHeight = font->getHeight() * n + 20;
}

void MessageDialog::setInfo(const std::string& text, const std::shared_ptr<Command>& leftCommand,
                            const std::shared_ptr<Command>& centerCommand,
                            const std::shared_ptr<Command>& rightCommand) {
    setInfo(text);
    left = leftCommand;
    center = centerCommand;
    right = rightCommand;
    // The positions are written into the command objects themselves, so a command also held
    // elsewhere moves there too.
    if (GameCanvas::isTouch) {
        const int32_t half = GameCanvas::width / 2;
        const int32_t rowY = GameCanvas::height - 50;
        if (left) {
            left->x = half - 73;
            left->y = rowY;
        }
        if (center) {
            center->x = half - 35;
            center->y = rowY;
        }
        if (right) {
            right->x = half + 5;
            right->y = rowY;
        }
    }
    waiting = false;
}

void MessageDialog::showPleaseWait() {
    setInfo(UiText::wait2, nullptr, nullptr, nullptr);
    show();
}

void MessageDialog::show() { makeCurrent(); }

void MessageDialog::paint(GraphicsContext& g) {
    g.setClip(0, 0, GameCanvas::width, GameCanvas::height);
    const int32_t top = GameCanvas::height - boxHeight - 38;
    SoftKeyBar::paintDialogFrame(margin, top, GameCanvas::width - 2 * margin, boxHeight, g);
    const int32_t lineHeight = BitmapFont::boldLarge ? BitmapFont::boldLarge->getHeight() : 0;
    const int32_t n = static_cast<int32_t>(lines.size());
    // lineHeight comes from the font that did the wrapping, as does a grown box height, so the
    // block keeps its place although another font draws it.
    int32_t y = top + (boxHeight - lineHeight * n) / 2;
    if (waiting) {
        GameCanvas::paintWaitIcon(GameCanvas::width / 2, y - 6, g);
        y += 6;
    } else {
        y -= 2;
    }
    if (const std::shared_ptr<BitmapFont> brown = BitmapFont::boldBrown) {
        for (const std::string& line : lines) {
            brown->drawString(g, line, GameCanvas::width / 2, y, BitmapFont::CENTER);
            y += lineHeight;
        }
    }
    Dialog::paint(g);
}
