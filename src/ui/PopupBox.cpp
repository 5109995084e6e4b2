/*
 * Draws framed boxes and runs the list of captioned boxes on the map. A box's text and anchor are
 * turned into a fixed position and size by place, when it is built or given new lines. Each update
 * then takes a fresh world view to decide whether the box is in range, counts down a press and
 * performs its command, and may reveal or hide a box that follows the task. paint relies on the
 * flags the last update left, so updates belong before painting.
 */
#include "ui/PopupBox.h"

#include <algorithm>

#include "device/TextUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/HintArrow.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/TaskInfo.h"

Vector<std::shared_ptr<PopupBox>> PopupBox::boxes;
std::shared_ptr<Image> PopupBox::cornerImage;
std::shared_ptr<Image> PopupBox::stripImage;
std::shared_ptr<Image> PopupBox::stripImageHighlighted;

// Until the backdrop carries its offset, that reads as 0.
std::function<PopupBox::WorldView()> PopupBox::worldView = [] {
    // Without a hero the defaults stand: no task and heroX 0, while the camera is still read.
    WorldView v;
    if (Char::myChar) {
        v.heroX = Char::myChar->x;
        if (Char::myChar->task) {
            v.hasTask = true;
            v.taskId = Char::myChar->task->taskId;
            v.taskStep = Char::myChar->task->stepIndex;
        }
    }
    v.cameraX = WorldScreen::camX;
    v.cameraY = WorldScreen::camY;
    return v;
};

void PopupBox::loadImages() {
    if (!cornerImage) cornerImage = GameCanvas::loadImage("/mainImage/myTexture2dbd3.png");
    if (!stripImage) stripImage = GameCanvas::loadImage("/mainImage/myTexture2dimgPopup.png");
    if (!stripImageHighlighted) stripImageHighlighted = GameCanvas::loadImage("/mainImage/myTexture2dimgPopup2.png");
}

void PopupBox::add(const std::shared_ptr<PopupBox>& box) { boxes.addElement(box); }

void PopupBox::updateAll() {
    // A copy: a box's command may change the list.
    const Vector<std::shared_ptr<PopupBox>> all = boxes;
    // The copy also shares ownership, so a box taken off the list during the loop stays alive and
    // still gets this tick's update.
    for (const std::shared_ptr<PopupBox>& box : all) {
        if (box) box->update();
    }
}

void PopupBox::paintAll(GraphicsContext& g) {
    // Painting changes no list, so the live one serves: no copy every frame.
    for (const std::shared_ptr<PopupBox>& box : boxes) {
        if (box) box->paint(g);
    }
}

namespace {

// Number of whole 10-pixel edge tiles along a side of length n (the corners take 20).
int32_t edgeTiles(int32_t n) {
    // Rounds up so that no gap is left: length 65 has 45 pixels inside and gets 5 tiles, the last
    // one running 5 pixels into the corner. Multiples of 10 fit exactly.
    const int64_t inner = static_cast<int64_t>(n) - 20;
    return inner <= 0 ? 0 : static_cast<int32_t>((inner + 9) / 10);
}

// Sizes here are positive and small.
int32_t roundUpToTen(int32_t v) { return v <= 0 ? 0 : (v + 9) / 10 * 10; }

}  // namespace

void PopupBox::paintFrame(GraphicsContext& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t colourOrStyle,
                          bool useImage) {
    if (useImage) {
        const bool highlighted = colourOrStyle == 1;
        const std::shared_ptr<Image>& strip = highlighted ? stripImageHighlighted : stripImage;
        // The strip is a column of 10x10 tiles, and sy picks one by its top: 0, 20, 50 and 70 are
        // the corners, 10 and 60 the top and bottom edges, 30 and 40 the left and right edges.
        auto tile = [&](int32_t sy, int32_t px, int32_t py) { g.drawRegion(strip, 0, sy, 10, 10, 0, px, py, 0); };
        tile(0, x, y);
        tile(20, x + w - 10, y);
        tile(50, x, y + h - 10);
        tile(70, x + w - 10, y + h - 10);
        const int32_t nx = edgeTiles(w), ny = edgeTiles(h);
        for (int32_t i = 0; i < nx; ++i) tile(10, x + 10 + 10 * i, y);
        for (int32_t j = 0; j < ny; ++j) tile(30, x, y + 10 + 10 * j);
        for (int32_t i = 0; i < nx; ++i) tile(60, x + 10 + 10 * i, y + h - 10);
        for (int32_t j = 0; j < ny; ++j) tile(40, x + w - 10, y + 10 + 10 * j);
        if (w > 20 && h > 20) {
            g.setColor(highlighted ? 0xB7E8B0 : 0xFFE5C7);
            g.fillRect(x + 10, y + 10, w - 20, h - 20);
        }
        return;
    }
    // Two crossing black rectangles leave the corners open, and two coloured ones inset by a pixel
    // turn the black into an outline. The corner images go on last, one image mirrored and flipped
    // to serve all four.
    g.setColor(0);
    g.fillRect(x + 6, y, w - 13, h);
    g.fillRect(x, y + 6, w, h - 11);
    g.setColor(colourOrStyle);
    g.fillRect(x + 6, y + 1, w - 12, h - 2);
    g.fillRect(x + 1, y + 6, w - 2, h - 12);
    g.drawRegion(cornerImage, 0, 0, 7, 6, GraphicsContext::TRANSFORM_NONE, x, y, 0);
    g.drawRegion(cornerImage, 0, 0, 7, 6, GraphicsContext::TRANSFORM_MIRROR, x + w - 7, y, 0);
    g.drawRegion(cornerImage, 0, 0, 7, 6, GraphicsContext::TRANSFORM_FLIP_V, x, y + h - 6, 0);
    g.drawRegion(cornerImage, 0, 0, 7, 6, GraphicsContext::TRANSFORM_ROT180, x + w - 7, y + h - 6, 0);
}

PopupBox::PopupBox(const std::string& text, int32_t x0, int32_t y0) {
    // Counts UTF-16 units, not bytes, so a precomposed accented letter counts as one: nine letters
    // still get the narrow box.
    baseWidth = TextUtil::utf16Length(text) < 10 ? 60 : 100;
    if (GameCanvas::width == 128) baseWidth = 128;
    if (BitmapFont::boldBrown) lines = BitmapFont::boldBrown->splitToWidth(text, baseWidth - 10);
    place(x0, y0);
}

void PopupBox::setText(const std::vector<std::string>& newLines, int32_t x0, int32_t y0) {
    // These lines are taken as they are, without wrapping; the box widens to fit them instead.
    lines = newLines;
    int32_t widest = 0;
    if (BitmapFont::boldBrown) {
        for (const std::string& line : lines) widest = std::max(widest, BitmapFont::boldBrown->getWidth(line));
    }
    baseWidth = widest + 20;
    place(x0, y0);
}

void PopupBox::place(int32_t x0, int32_t y0) {
    // In 64 bits: the anchor comes from the server and may lie anywhere.
    const int64_t n = static_cast<int64_t>(lines.size());
    const int64_t ax = x0;
    // For a one-line box of base width 60 anchored at (200, 100), well inside the map, px is 169
    // and py 70. The size 62 by 25 rounds up to 70 by 30, so the bottom edge lands on the anchor's
    // y.
    int64_t px = ax - baseWidth / 2 - 1;
    const int64_t py = static_cast<int64_t>(y0) - 12 * n - 18;
    w = roundUpToTen(baseWidth + 2);
    h = roundUpToTen(static_cast<int32_t>(std::min<int64_t>(12 * n + 13, kCoordLimit)));
    // An anchor within 24 pixels of the map's left edge moves the box inwards: anchor 10 with base
    // width 60 goes from -21 to 44. The right edge is handled likewise below.
    if (ax >= 0 && ax <= 24) px += w / 2 + 30;
    const int64_t mapRight = static_cast<int64_t>(TileMap::tilesWide) * TileMap::tileSize;
    if (ax >= mapRight - 24 && ax <= mapRight) px -= w / 2 + 6;
    // The steps of 2 towards the inside, taken in one go.
    if (px < 31) px += 2 * ((31 - px + 1) / 2);
    // The right end must stay below this limit. With limit 970, width 70 and px 905 the box ends
    // at 975, so px drops by 6 and it ends at 969. This runs after the left correction, so on a
    // map too narrow for both the right side wins.
    const int64_t limit = mapRight - 30;
    if (px + w >= limit) px -= 2 * ((px + w - limit) / 2 + 1);
    // Clamping has to come before the cast, since a 64-bit value outside the 32-bit range would
    // not survive it.
    x = static_cast<int32_t>(std::clamp<int64_t>(px, -kCoordLimit, kCoordLimit));
    y = static_cast<int32_t>(std::clamp<int64_t>(py, -kCoordLimit, kCoordLimit));
}

bool PopupBox::contains(int32_t px, int32_t py) const {
    const int64_t rx = x, ry = y;
    return px >= rx && px <= rx + w && py >= ry && py <= ry + h;
}

void PopupBox::update() {
    const WorldView v = worldView();
    const int64_t W = GameCanvas::width, H = GameCanvas::height;
    const int64_t bx = x, by = y, bw = w, bh = h;
    const bool verticallyOut = by + bh < v.cameraY || H + v.cameraY < by;
    // During task 0 a box counts as in range while it overlaps the view horizontally. Otherwise
    // the hero must be within 100 pixels of its centre: a centre at 204 shows for heroX 104 to
    // 304.
    if (v.hasTask && v.taskId == 0) {
        offScreen = bx + bw < v.cameraX || W + v.cameraX < bx || verticallyOut;
    } else {
        const int64_t centre = bx + bw / 2;
        offScreen = centre - v.heroX > 100 || v.heroX - centre > 100 || verticallyOut;
    }

    if (pressTimer > 0) {
        --pressTimer;
        // Fires only on the step from 1 to 0, so a timer set to 10 performs the command on the
        // tenth update. The local pointer keeps the command alive even if performing it replaces
        // the box's command.
        if (pressTimer == 0) {
            if (const std::shared_ptr<Command> c = command) c->perform();
        }
    }

    // Other boxes keep whatever visible was set to; the reveal rules below are not for them.
    if (!followsTask) return;
    if (!v.hasTask) {
        if (!visible) {
            // Repeated on each tick of the wait, so the arrow stays hidden until the box appears
            // and both show together.
            HintArrow::setVisible(false);
            ++revealTimer;
            if (revealTimer >= kRevealTicks) {
                visible = true;
                HintArrow::setVisible(true);
            }
        }
    } else if (v.taskId != 0) {
        if (!visible) {
            ++revealTimer;
            if (revealTimer >= kRevealTicks) visible = true;
        }
    } else if (v.taskStep == 1) {
        visible = true;
    } else if (v.taskStep == 0 || (v.taskStep >= 2 && v.taskStep <= 5)) {
        // Steps outside 0 to 5 match neither branch and leave the box as it was.
        visible = false;
    }
}

void PopupBox::paint(GraphicsContext& g) {
    if (!visible || lines.empty() || offScreen || ChatPopup::current) return;
    const int32_t offset = worldView().backdropOffset;
    const bool pressed = pressTimer > 0;
    g.fillRectAlpha(x, y - offset, w, h, pressed ? 0xFFFFFF : 0x000000, 0);
    const std::shared_ptr<BitmapFont> font = pressed ? BitmapFont::boldGreen2 : BitmapFont::boldWhite;
    if (!font) return;
    const int32_t n = static_cast<int32_t>(lines.size());
    for (int32_t i = 0; i < n; ++i) {
        // Rows are 12 pixels apart and centred as a block: two lines in a 40-pixel box start 8 and
        // 20 pixels below its top.
        font->drawString(g, lines[static_cast<size_t>(i)], x + w / 2, y + h / 2 + 12 * i - (12 * n) / 2 - offset,
                         BitmapFont::CENTER);
    }
}
