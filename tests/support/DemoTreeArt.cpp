/*
 * Paints the pictures for the pea tree, its card collection and its lucky draw as flat shapes.
 * Each shape is a function from a logical pixel to a colour; box and strip build on draw, which
 * scales the result by the zoom and writes the file. Sheet 4 takes its measures from DemoTree,
 * whose region method tells where each small image lies, so the two have to change together.
 */
#include "support/DemoTreeArt.h"

#include <functional>

#include "support/DemoTree.h"
#include "support/Harness.h"

namespace tsupport::demoart {

namespace {

constexpr int kZoom = 2;
constexpr uint32_t kEdgeRgb = 0x202020;
constexpr uint32_t kCardRgb[] = {0xB0B0B0, 0x40C040, 0x4080F0, 0xA040E0, 0xF0A020, 0xE03030};

engine::Rgba8 rgba(uint32_t c, uint8_t alpha = 255) {
    return {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), alpha};
}
constexpr engine::Rgba8 kClear{0, 0, 0, 0};

// The shape function sees logical coordinates: at zoom 2 the picture pixels 6 and 7 both ask for
// 3, which gives hard 2 x 2 blocks.
void draw(const std::string& root, const std::string& rel, int w, int h,
          const std::function<engine::Rgba8(int, int)>& f) {
    writePng(root, "res/x2/" + rel, w * kZoom, h * kZoom,
             makePixels(w * kZoom, h * kZoom, [&](int x, int y) { return f(x / kZoom, y / kZoom); }));
}

void box(const std::string& root, const std::string& rel, int w, int h, uint32_t fill, uint8_t alpha = 255) {
    draw(root, rel, w, h, [&](int x, int y) {
        return rgba(x == 0 || y == 0 || x == w - 1 || y == h - 1 ? kEdgeRgb : fill, alpha);
    });
}

// The rim counts as inside, so a disc of radius r spans 2r + 1 pixels.
bool inDisc(int x, int y, int cx, int cy, int r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

// A strip of n frames of w x h, one below the other, each from f(frame, x, y).
void strip(const std::string& root, const std::string& rel, int w, int h, int n,
           const std::function<engine::Rgba8(int, int, int)>& f) {
    // With frames 30 high, row 65 of the strip is row 5 of frame 2.
    draw(root, rel, w, h * n, [&](int x, int y) { return f(y / h, x, y % h); });
}

}  // namespace

void writeTreeArt(const std::string& root) {
    using Tree = DemoTree;
    // Sheet 4: the tree (a round crown on a trunk), the draw's button, then the six cards.
    const int sheetW = Tree::kTreeW + 20 + 20 * Tree::kCardCount;
    // The crown is tested before the trunk, so the trunk's top rows, from 30 on, stay hidden
    // behind it. The edge colour shows where the disc of radius 18 reaches beyond the one of
    // radius 16.
    draw(root, "img/Big4", sheetW, Tree::kTreeH, [](int x, int y) {
        if (x < Tree::kTreeW) {
            if (inDisc(x, y, Tree::kTreeW / 2, 18, 18)) return rgba(inDisc(x, y, Tree::kTreeW / 2, 18, 16) ? kTreeCrownRgb : kEdgeRgb);
            if (x >= 16 && x < 24 && y >= 30) return rgba(kTreeTrunkRgb);
            return kClear;
        }
        if (y >= 20) return kClear;
        if (x < Tree::kTreeW + 20) return inDisc(x - Tree::kTreeW, y, 10, 10, 9) ? rgba(kDrawButtonRgb) : kClear;
        // Cards start at x 60 and are 20 wide: x 85 is card 1, column 5. The sheet's width ends
        // with the last card, which keeps the index within the six colours.
        const int card = (x - Tree::kTreeW - 20) / 20, cx = (x - Tree::kTreeW - 20) % 20;
        return rgba(cx < 2 || cx > 17 || y < 2 || y > 17 ? kEdgeRgb : kCardRgb[card]);
    });
    // Doubled coordinates put the centre between pixels 2 and 3, so the disc is symmetric on an
    // even width of 6.
    draw(root, "mainImage/myTexture2dhatdau", 6, 6, [](int x, int y) {
        return inDisc(2 * x + 1, 2 * y + 1, 6, 6, 6) ? rgba(kPeaRgb) : kClear;
    });

    // The collection book.
    box(root, "radar/0", 200, 219, kRadarPanelRgb);
    box(root, "radar/1", 12, 12, 0xF0E0A0);
    box(root, "radar/2", 12, 12, 0xF0E0A0);
    strip(root, "radar/3", 30, 30, 2, [](int frame, int x, int y) {
        const bool edge = x < 2 || y < 2 || x > 27 || y > 27;
        return edge ? rgba(frame == 1 ? 0xF0E060 : 0x807090) : rgba(0x201830, 160);
    });
    // Doubling only y squashes the disc into a flat oval around row 3.
    draw(root, "radar/4", 10, 6, [](int x, int y) { return inDisc(x, 2 * y, 5, 6, 5) ? rgba(0xFFF0A0, 160) : kClear; });
    box(root, "radar/5", 28, 28, 0x101010, 150);
    for (const char* name : {"radar/6", "radar/15", "radar/16"}) box(root, name, 17, 17, 0x907050);
    draw(root, "radar/14", 17, 17, [](int x, int y) { return x > 3 && x < 13 && y > 6 && y < 10 ? rgba(0xFFFFFF) : kClear; });
    // Card frames by rarity, the selection frame and the equipped mark: outlines only.
    strip(root, "radar/17", 28, 28, 9, [](int frame, int x, int y) {
        // Frames 0 to 5 take the card colours and frame 6 wraps to the first. Frame 7 is the white
        // selection outline and frame 8 a mark in the top right corner.
        if (frame == 8) return x > 20 && y < 7 ? rgba(0x40E040) : kClear;
        const bool edge = x < 2 || y < 2 || x > 25 || y > 25;
        if (!edge) return kClear;
        return rgba(frame == 7 ? 0xFFFFFF : kCardRgb[frame % 6]);
    });
    // Writes radar/7 to radar/13; the seventh box reuses the first colour.
    for (int i = 0; i < 7; ++i) box(root, "radar/" + std::to_string(7 + i), 20, 20, kCardRgb[i % 6]);
    box(root, "radar/18", 120, 80, 0x241C3A, 220);
    box(root, "radar/19", 7, 60, 0x40E040);
    box(root, "radar/20", 120, 12, 0x241C3A);
    box(root, "radar/21", 94, 6, 0xF0C040);
    box(root, "radar/22", 7, 60, 0x101010);
    // A plus sign whose arms grow from 2 pixels in frame 0 to 5 in frame 3.
    strip(root, "radar/23", 11, 11, 4, [](int frame, int x, int y) {
        return (x == 5 || y == 5) && inDisc(x, y, 5, 5, 2 + frame) ? rgba(0xFFFFC0) : kClear;
    });

    // The lucky draw: its beam, its burst and the two buttons' icons.
    strip(root, "e/e_1", 30, 30, 4, [](int frame, int, int y) {
        return y > 10 - frame && y < 20 + frame ? rgba(0xFFF080, 140) : kClear;
    });
    strip(root, "e/e_0", 68, 65, 4, [](int frame, int x, int y) {
        return inDisc(x, y, 34, 32, 12 + 5 * frame) ? rgba(0xFFD040, 120) : kClear;
    });
    box(root, "e/nut2", 26, 26, kDrawButtonRgb);
    draw(root, "e/nut3", 26, 26, [](int x, int y) { return x == y || x == 25 - y ? rgba(0xF0F0F0) : kClear; });
}

}  // namespace tsupport::demoart
