/*
 * Paints the soft-key bar and the shared box frames straight onto the graphics context, keeping no
 * state between calls beyond the class-wide images. paintCommands hands each command to paintSlot
 * with the geometry of its place, while the frames are layered: outlines first, then fills, then
 * corner images on top. The images and fonts must be loaded before painting; where a font is
 * missing, its text is left out.
 */
#include "ui/SoftKeyBar.h"

#include "gfx/BitmapFont.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "world/WorldScreen.h"

int32_t SoftKeyBar::barHeight = 24;
std::array<std::shared_ptr<Image>, 6> SoftKeyBar::cornerImages;
std::shared_ptr<Image> SoftKeyBar::checkImage;

// A second call loads the six frame images again but keeps a check image that is already there.
void SoftKeyBar::loadCornerImages() {
    for (int32_t n = 1; n <= 6; ++n)
        cornerImages[n - 1] = GameCanvas::loadImage("/mainImage/myTexture2dgoc" + std::to_string(n) + ".png");
    if (!checkImage) checkImage = GameCanvas::loadImage("/mainImage/myTexture2dcheck.png");
}

// Also 0 while the font is not loaded, which makes paintSlot skip the command altogether.
int32_t SoftKeyBar::captionWidth(const Command& c) {
    if (c.caption.empty() || !BitmapFont::boldBrown) return 0;
    return BitmapFont::boldBrown->getWidth(c.caption);
}

namespace {

// Geometry of one place in the bar; paintCommands fills it in afresh on every call, so it follows
// the canvas width.
struct Slot {
    int32_t index;       // the value of GameScreen::pressedSoftKey that presses it
    int32_t selfFromX;   // a command at x >= this (and y >= 1) paints itself
    int32_t buttonX, captionX;
};

void paintSlot(GraphicsContext& g, const std::shared_ptr<Command>& command, const Slot& slot) {
    if (!command || SoftKeyBar::captionWidth(*command) <= 0) return;
    // A command with its own position draws itself and gets no bar button. One at y = 0 or less
    // stays in the bar whatever its x.
    if (command->x >= slot.selfFromX && command->y >= 1) {
        command->paint(g);
        return;
    }
    const int32_t top = GameCanvas::height - GameScreen::commandHeight;
    const bool pressed = GameScreen::pressedSoftKey == slot.index;
    g.drawImage(pressed ? WorldScreen::imgButtonLFocus : WorldScreen::imgButtonL, slot.buttonX, top - 1, 0);
    if (BitmapFont::boldBrown)
        BitmapFont::boldBrown->drawString(g, command->caption, slot.captionX, top + 6, BitmapFont::CENTER);
}

}  // namespace

void SoftKeyBar::paintCommands(GraphicsContext& g, const std::shared_ptr<Command>& left,
                               const std::shared_ptr<Command>& center, const std::shared_ptr<Command>& right) {
    const int32_t w = GameCanvas::width;
    // Only the left slot lets a command at x = 0 paint itself.
    paintSlot(g, left, {0, 0, 1, 35});
    // On a canvas 320 wide the centre button starts at 125 with its caption centred on 160, and
    // the right one starts at 249 with its caption on 285.
    paintSlot(g, center, {1, 1, w / 2 - 35, w / 2});
    paintSlot(g, right, {2, 1, w - 71, w - 35});
}

void SoftKeyBar::paintFrame(int32_t x, int32_t y, int32_t w, int32_t h, GraphicsContext& g) {
    g.setColor(0x664400);
    g.fillRect(x, y, w, h);
    g.setColor(0xDAC9B4);
    // The inner fill is one pixel smaller on each side, and what stays uncovered of the first fill
    // is the border.
    g.fillRect(x + 1, y + 1, w - 2, h - 2);
}

void SoftKeyBar::paintBox(int32_t x, int32_t y, int32_t w, int32_t h, GraphicsContext& g) {
    g.setColor(0xCE5E0C);
    // Two overlapping rectangles, one narrower and one lower, form a cross that leaves the corners
    // open for the images. The next pair, one pixel further in, doubles the line.
    g.drawRect(x + 6, y, w - 12, h);
    g.drawRect(x, y + 6, w, h - 12);
    g.drawRect(x + 7, y + 1, w - 14, h - 2);
    g.drawRect(x + 1, y + 7, w - 2, h - 14);
    g.setColor(0xDAC9B4);
    g.fillRect(x + 8, y + 2, w - 16, h - 3);
    g.fillRect(x + 2, y + 8, w - 3, h - 14);
    const std::shared_ptr<Image>& corner = GameCanvas::frameImages[2];
    g.drawImage(corner, x, y, DrawConstants::TOP_LEFT);
    // One 16 x 16 corner image serves all four corners, mirrored or turned for the other three.
    g.drawRegion(corner, 0, 0, 16, 16, GraphicsContext::TRANSFORM_MIRROR, x + w + 1, y, DrawConstants::TOP_RIGHT);
    g.drawRegion(corner, 0, 0, 16, 16, GraphicsContext::TRANSFORM_FLIP_V, x, y + h + 1, DrawConstants::BOTTOM_LEFT);
    g.drawRegion(corner, 0, 0, 16, 16, GraphicsContext::TRANSFORM_ROT180, x + w + 1, y + h + 1,
                 DrawConstants::BOTTOM_RIGHT);
}

void SoftKeyBar::paintTitleBox(GraphicsContext& g, int32_t x, int32_t y, int32_t w, int32_t h,
                               const std::vector<std::string>& lines) {
    paintBox(x, y, w, h, g);
    const std::shared_ptr<BitmapFont> font = BitmapFont::boldLarge;
    if (!font) return;
    const int32_t lineHeight = font->getHeight();
    // The first line moves up as the font grows: with y = 100 and a line height of 16 it starts at
    // 104, and the next at 120.
    int32_t lineY = y - lineHeight + 20;
    for (const std::string& line : lines) {
        font->drawString(g, line, x + w / 2, lineY, BitmapFont::CENTER);
        lineY += lineHeight;
    }
}

void SoftKeyBar::paintDialogFrame(int32_t x, int32_t y, int32_t w, int32_t h, GraphicsContext& g) {
    // The top is built from two pieces with a gap for the middle ornament. With w = 200, b is 82,
    // so the left piece spans x + 18 to x + 68 and the right one starts at x + 132, which centres
    // the gap on x + 100.
    const int32_t a = x + 18;
    const int32_t b = (w - 36) / 2;
    const int32_t c = x + b + 50;
    const int32_t d = y + h;

    g.setColor(0x8E855B);
    g.drawRect(a, y, b - 32, h);
    g.drawRect(c, y, b - 22, h);
    g.drawRect(x, y + 8, w, h - 17);

    // The fills have to follow the outlines, as they cover the lines that cross the inside.
    g.setColor(frameFillColor);
    g.fillRect(a, y + 3, b - 32, h - 4);
    g.fillRect(x + b + 49, y + 3, (w - 38) / 2 - 22, h - 4);
    g.fillRect(x + 1, y + 6, w - 1, h - 11);

    g.setColor(0xDFD08F);
    g.fillRect(a, y + 1, b - 32, 2);
    g.fillRect(c, y + 1, b - 12, 2);
    g.fillRect(a, d - 2, b - 31, 2);
    g.fillRect(c, d - 2, b - 31, 2);
    g.fillRect(x + 1, y + 11, 2, h - 18);
    g.fillRect(x + w - 2, y + 11, 2, h - 18);

    // The ornaments come last so that they hide the joints of the strips. The indices go down the
    // left side, then down the right: 0 and 1 left, 2 and 3 right, then top and bottom middle.
    g.drawImage(cornerImages[0], x - 3, y - 2, DrawConstants::TOP_LEFT);
    g.drawImage(cornerImages[2], x + w + 3, y - 2, DrawConstants::TOP_RIGHT);
    g.drawImage(cornerImages[1], x - 3, d + 3, DrawConstants::BOTTOM_LEFT);
    g.drawImage(cornerImages[3], x + w + 4, d + 2, DrawConstants::BOTTOM_RIGHT);
    g.drawImage(cornerImages[4], x + w / 2, y, DrawConstants::TOP_HCENTER);
    g.drawImage(cornerImages[5], x + w / 2, d + 1, DrawConstants::BOTTOM_HCENTER);
}
