#include "support/DemoArt.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "device/ByteWriter.h"
#include "support/Harness.h"

namespace tsupport::demoart {

namespace {

constexpr int kZoom = 2;
// Part frames sit in cells of sheet 0, ten to a row.
constexpr int kCellW = 24, kCellH = 20, kCellsPerRow = 10;

struct Part {
    int16_t id;
    int8_t type;   // head, body, leg
    int frames, w, h;
    uint32_t rgb;
};
// Frame counts as the part types hold them; inner widths (w - 2) prime to five.
constexpr Part kParts[] = {
    {kHeadPart, 0, 3, 22, 18, kHeadRgb},
    {kBodyPart, 1, 17, 16, 12, kBodyRgb},
    {kLegPart, 2, 14, 14, 10, kLegRgb},
    {kOtherBodyPart, 1, 17, 16, 12, kOtherBodyRgb},
    {kOtherLegPart, 2, 14, 14, 10, kOtherLegRgb},
    {kVisitorBodyPart, 1, 17, 16, 12, kVisitorBodyRgb},
    {kVisitorLegPart, 2, 14, 14, 10, kVisitorLegRgb},
};

// The first image id of a part: the parts' frames are numbered one after another.
int firstImage(const Part& part) {
    int n = 0;
    for (const Part& p : kParts) {
        if (p.id == part.id) return n;
        n += p.frames;
    }
    return n;
}

constexpr int partImages() {
    int n = 0;
    for (const Part& p : kParts) n += p.frames;
    return n;
}
static_assert(partImages() == kPearlIcon, "the pearl follows the parts' frames");
static_assert(kNpcFaceIcon == kPearlIcon + 1, "the face follows the pearl");
constexpr int kPearlSide = 10, kFaceSide = 18;
constexpr int imageCount() { return partImages() + 2; }

uint8_t channel(uint32_t c, int shift) { return static_cast<uint8_t>((c >> shift) & 0xFF); }
engine::Rgba8 rgba(uint32_t c, uint8_t alpha) { return {channel(c, 16), channel(c, 8), channel(c, 0), alpha}; }

// A logical w x h picture drawn at zoom 2 from f(x, y) in logical pixels.
void draw(const std::string& root, const std::string& rel, int w, int h,
          const std::function<engine::Rgba8(int, int)>& f) {
    writePng(root, "res/x2/" + rel, w * kZoom, h * kZoom,
             makePixels(w * kZoom, h * kZoom, [&](int x, int y) { return f(x / kZoom, y / kZoom); }));
}

// A flat box with a one-pixel outline.
void box(const std::string& root, const std::string& rel, int w, int h, uint32_t fill, uint32_t edge,
         uint8_t alpha = 255) {
    draw(root, rel, w, h, [&](int x, int y) {
        const bool onEdge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        return rgba(onEdge ? edge : fill, alpha);
    });
}

// A round shape with an outline, clear outside.
void disc(const std::string& root, const std::string& rel, int w, int h, uint32_t fill, uint32_t edge,
          uint8_t alpha = 255) {
    draw(root, rel, w, h, [&](int x, int y) {
        const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
        const double d = dx * dx + dy * dy;
        if (d > 1.0) return engine::Rgba8{0, 0, 0, 0};
        return rgba(d > 0.7 ? edge : fill, alpha);
    });
}

struct Box {
    const char* rel;
    int w, h;
    uint32_t fill, edge;
};

// The HUD, buttons and small marks the world screen loads, in logical pixels.
const Box kBoxes[] = {
    {"mainImage/myTexture2dpanel", 150, 44, kHudPanelRgb, kHudEdgeRgb},
    {"mainImage/panel2", 150, 44, kGaugePanelRgb, 0xC8C8D8},
    {"mainImage/myTexture2dHP", 66, 10, kHpRgb, kHpRgb},
    {"mainImage/myTexture2dhpLost", 66, 10, kHpLostRgb, kHpLostRgb},
    {"mainImage/myTexture2dMP", 59, 6, kKiRgb, kKiRgb},
    {"mainImage/myTexture2dmpLost", 59, 6, 0xB8D8F8, 0xB8D8F8},
    {"mainImage/myTexture2dmobHP", 30, 4, 0xD85050, 0x401010},
    {"mainImage/myTexture2dskill", 24, 24, 0x3A3A3A, 0xE0E0E0},
    {"mainImage/myTexture2dskill2", 24, 24, 0x6A5A2A, 0xFFE070},
    {"mainImage/myTexture2dmenu", 30, 30, 0x4A6A8A, 0xF0F0F0},
    {"mainImage/myTexture2dfocus", 40, 40, 0x8A4A6A, 0xF0F0F0},
    {"mainImage/myTexture2dfocus2", 40, 40, 0xB06A8A, 0xF0F0F0},
    {"mainImage/myTexture2dchat", 30, 30, 0x4A8A6A, 0xF0F0F0},
    {"mainImage/myTexture2dchat2", 30, 30, 0x6AAA8A, 0xF0F0F0},
    {"pc/chat", 30, 30, 0x4A8A6A, 0xF0F0F0},
    {"pc/chat2", 30, 30, 0x6AAA8A, 0xF0F0F0},
    {"mainImage/myTexture2dnut", 30, 30, 0x5A5A7A, 0xF0F0F0},
    {"mainImage/myTexture2dnutF", 30, 30, 0x7A7AAA, 0xF0F0F0},
    {"mainImage/myTexture2dbtnl", 70, 24, 0x506070, 0xE0E0E0},
    {"mainImage/myTexture2dbtnl2", 70, 24, 0x708090, 0xE0E0E0},
    {"mainImage/myTexture2dbtnlf", 70, 24, 0x607050, 0xE0E0E0},
    {"mainImage/myTexture2dbtnlf2", 70, 24, 0x809070, 0xE0E0E0},
    {"mainImage/myTexture2dbtX", 16, 16, 0xA03030, 0xF0F0F0},
    {"mainImage/myTexture2dcheck", 12, 12, 0x30A030, 0xF0F0F0},
    {"mainImage/myTexture2dup", 16, 16, 0x606060, 0xF0F0F0},
    {"mainImage/myTexture2ddown", 16, 16, 0x606060, 0xF0F0F0},
    {"mainImage/myTexture2darrow", 12, 12, 0xF0D040, 0x604010},
    {"mainImage/myTexture2darrow2", 12, 12, 0xF0A040, 0x604010},
    {"mainImage/myTexture2darrow3", 12, 12, 0xF07040, 0x604010},
    {"mainImage/myTexture2dbantay", 16, 16, 0xF8E0C0, 0x605040},
    {"mainImage/myTexture2dgoc5", 12, 12, 0xD8C890, 0xD8C890},
    {"mainImage/myTexture2dgoc6", 12, 12, 0xD8C890, 0xD8C890},
    {"mainImage/myTexture2dimgDiamond", 12, 12, 0x60E0F0, 0x206070},
    {"mainImage/myTexture2dimgMoney", 12, 12, 0xF0C020, 0x705010},
    {"mainImage/myTexture2dstat", 16, 16, 0x808040, 0xF0F0F0},
    {"mainImage/myTexture2dmobCapcha", 16, 16, 0x70A040, 0x304010},
    {"mainImage/myTexture2dmat-trai-dat", 8, 4, 0x503020, 0x503020},
    {"mainImage/myTexture2dmat-velar", 8, 4, 0x503020, 0x503020},
    {"mainImage/myTexture2dlineColor00", 16, 4, 0xF0F0F0, 0xF0F0F0},
    {"mainImage/myTexture2dlineColor01", 16, 4, 0xF0E060, 0xF0E060},
    {"mainImage/myTexture2dlineColor02", 16, 4, 0xF09060, 0xF09060},
    {"mainImage/myTexture2dlineColor20", 16, 4, 0x60F0E0, 0x60F0E0},
    {"mainImage/myTexture2dlineColor21", 16, 4, 0x60A0F0, 0x60A0F0},
    {"mainImage/myTexture2dlineColor22", 16, 4, 0xA060F0, 0xA060F0},
    {"mainImage/12+", 24, 12, 0xE08020, 0xF0F0F0},
    {"mainImage/SP", 24, 12, 0x2080E0, 0xF0F0F0},
    {"mainImage/new", 16, 8, 0xE02020, 0xF0F0F0},
    {"mainImage/luongkhoa", 16, 16, 0xC0A020, 0x403010},
    {"mainImage/ticket12", 16, 16, 0xE0A0C0, 0x603040},
    {"img/Big1", 16, 16, 0x808080, 0x808080},
    {"img/Big2", 16, 16, 0x808080, 0x808080},
    {"img/Big3", 16, 16, 0x808080, 0x808080},
    {"img/Big4", 16, 16, 0x808080, 0x808080},
    // Mounts: a saddle block each.
    {"mainImage/myTexture2dthucuoi10", 32, 24, 0xA07050, 0x402010},
    {"mainImage/myTexture2dthucuoi11", 32, 24, 0xA07050, 0x402010},
    {"mainImage/myTexture2dthucuoi20", 32, 24, 0x70A0B0, 0x203040},
    {"mainImage/myTexture2dthucuoi21", 32, 24, 0x70A0B0, 0x203040},
    {"mainImage/myTexture2dthucuoi22", 32, 24, 0x70A0B0, 0x203040},
    {"mainImage/myTexture2dthucuoi23", 32, 24, 0x70A0B0, 0x203040},
    {"mainImage/myTexture2dthucuoi30", 32, 24, 0xB0B070, 0x404020},
    {"mainImage/myTexture2dthucuoi31", 32, 24, 0xB0B070, 0x404020},
    {"mainImage/myTexture2drong", 32, 32, 0x50B050, 0x104010},
    {"mainImage/myTexture2dcanhrong", 32, 16, 0x80D080, 0x104010},
    // Water: the fill, the fill under a tile and three surface strips.
    {"tWater/wtf", 24, 24, 0x2A60C0, 0x2A60C0},
    {"tWater/twtf", 24, 24, 0x2A60C0, 0x2A60C0},
    {"tWater/wts", 24, 8, 0x5A90E0, 0xD0E8FF},
    {"tWater/wtsN", 24, 8, 0x5A90E0, 0xD0E8FF},
    {"tWater/wtsN2", 24, 8, 0x5A90E0, 0xD0E8FF},
};

struct Disc {
    const char* rel;
    int w, h;
    uint32_t fill, edge;
    uint8_t alpha;
};

// Round buttons, the joystick, sparks and puffs.
const Disc kDiscs[] = {
    {"mainImage/myTexture2dfirebtn0", 60, 60, 0xC04020, 0xF0F0F0, 255},
    {"mainImage/myTexture2dfirebtn1", 60, 60, 0xE06040, 0xF0F0F0, 255},
    {"mainImage/myTexture2danalog1", 80, 80, 0x404860, 0xC0C8E0, 160},
    {"mainImage/myTexture2danalog2", 40, 40, 0x8090B0, 0xE0E8FF, 220},
    {"mainImage/myTexture2dPea0", 30, 30, 0x40A040, 0xE0F0E0, 255},
    {"mainImage/myTexture2dPea1", 30, 30, 0x50B050, 0xE0F0E0, 255},
    {"mainImage/myTexture2dPea2", 30, 30, 0x60C060, 0xE0F0E0, 255},
    {"mainImage/myTexture2dPea3", 30, 30, 0x70D070, 0xE0F0E0, 255},
    {"mainImage/star", 10, 10, 0xF8E040, 0xA08010, 255},
    {"mainImage/starE", 10, 10, 0x808080, 0x404040, 255},
    {"mainImage/myTexture2dbong", 20, 6, 0x000000, 0x000000, 90},
    // An item's glint, its focus corner and its auras.
    {"mainImage/myTexture2dflare", 12, 12, 0xFFFFE0, 0xF0D060, 200},
    {"mainImage/myTexture2dgocnhon", 8, 8, 0xF8F080, 0x806010, 255},
    {"mainImage/myTexture2ditemaura1", 24, 8, 0x80F0E0, 0x40A0A0, 110},
    {"mainImage/myTexture2ditemaura2", 24, 8, 0xF0E080, 0xA0A040, 110},
    {"mainImage/myTexture2ditemaura3", 24, 8, 0xF080E0, 0xA040A0, 110},
    {"e/sp0", 16, 16, 0xF0F060, 0xF0A020, 255},
    {"e/sp1", 16, 16, 0xF0F060, 0xF0A020, 255},
    {"e/sp2", 16, 16, 0xF0F060, 0xF0A020, 255},
};

}  // namespace

int homeGroundTop(int column) {
    const int steps = kHomeFloorColumn - column;   // steps of two rows down to the floor
    if (steps <= 0) return kHomeFloorRow;
    return std::max(kHomeGroundRow, kHomeFloorRow - 2 * steps);
}

std::vector<uint8_t> homeMap() {
    std::vector<uint8_t> out{kHomeColumns, kHomeRows};
    for (int row = 0; row < kHomeRows; ++row)
        for (int col = 0; col < kHomeColumns; ++col) out.push_back(row >= homeGroundTop(col) ? 1 : 0);
    return out;
}

std::vector<int8_t> partTable() {
    ByteWriter w;
    w.writeShort(static_cast<int32_t>(std::size(kParts)));
    for (const Part& p : kParts) {
        w.writeByte(p.type);
        for (int k = 0; k < p.frames; ++k) {
            w.writeShort(firstImage(p) + k);
            w.writeByte(0);
            w.writeByte(0);
        }
    }
    return w.getData();
}

std::vector<int8_t> imageRegions() {
    ByteWriter w;
    w.writeShort(imageCount());
    for (const Part& p : kParts) {
        for (int k = 0; k < p.frames; ++k) {
            const int cell = firstImage(p) + k;
            w.writeByte(0);
            w.writeShort((cell % kCellsPerRow) * kCellW);
            w.writeShort((cell / kCellsPerRow) * kCellH);
            w.writeShort(p.w);
            w.writeShort(p.h);
        }
    }
    w.writeByte(0);
    w.writeShort((kPearlIcon % kCellsPerRow) * kCellW);
    w.writeShort((kPearlIcon / kCellsPerRow) * kCellH);
    w.writeShort(kPearlSide);
    w.writeShort(kPearlSide);
    w.writeByte(0);
    w.writeShort((kNpcFaceIcon % kCellsPerRow) * kCellW);
    w.writeShort((kNpcFaceIcon / kCellsPerRow) * kCellH);
    w.writeShort(kFaceSide);
    w.writeShort(kFaceSide);
    return w.getData();
}

namespace {

// The weather the demo map asks for: a strip of four leaf frames turning as they fall, and the
// fog band, tiled every 287 pixels and kept thin so it hides little of what it crosses.
void writeWeatherArt(const std::string& root) {
    constexpr int kLeaf = 6;
    draw(root, "bg/lacay", kLeaf, 4 * kLeaf, [](int x, int y) {
        const int frame = y / kLeaf, cy = y % kLeaf;
        // a diamond, turned wide and narrow in turn; the last frame shows its stem
        const int half = frame % 2 ? 1 : 2, dx = x < kLeaf / 2 ? kLeaf / 2 - 1 - x : x - kLeaf / 2;
        const int dy = cy < kLeaf / 2 ? kLeaf / 2 - 1 - cy : cy - kLeaf / 2;
        if (dx * half + dy * (3 - half) > 4) return engine::Rgba8{0, 0, 0, 0};
        return rgba(frame == 3 && dx == 0 ? kStripeRgb : kLeafRgb, 255);
    });
    // Rain, which some backdrops roll for: a drop behind and one in front, slanting with the
    // wind, and a splash of two frames.
    const auto drop = [](uint32_t rgb) {
        return [rgb](int x, int y) { return x == 3 - y / 3 ? rgba(rgb, 200) : engine::Rgba8{0, 0, 0, 0}; };
    };
    draw(root, "bg/mua1", 4, 12, drop(0xC0DCF8));
    draw(root, "bg/mua2", 4, 12, drop(0x80A0C0));
    draw(root, "bg/mua", 13, 20, [](int x, int y) {
        const int cy = y % 10, spread = y < 10 ? 3 : 6;
        const bool on = cy == 9 - (std::abs(x - 6) * 3) / spread && std::abs(x - 6) <= spread;
        return on ? rgba(0xC0DCF8, 220) : engine::Rgba8{0, 0, 0, 0};
    });
    // painted at its texture's size, so the texture itself is 287 wide
    constexpr int kFogW = 287, kFogH = 6;
    writePng(root, "res/x2/bg/fog0", kFogW, kFogH, makePixels(kFogW, kFogH, [](int x, int y) {
                 const bool wisp = (x / 17 + y / 2) % 4 != 0;
                 return wisp ? rgba(kFogRgb, 110) : engine::Rgba8{0, 0, 0, 0};
             }));
}

// The layered backdrops: the world's type 0 and the types the menu picks from (1 to 4, 7, 8).
// A type's layers run "bg/b<type>0" (nearest) to "b<type><n-1>" (farthest): the far mountains
// under the sky (its top pixel is the sky's colour), then rows of hills, each see-through above
// its ridge; the layers' top and bottom colours fill around them. Then the suns and the tree
// the loaders ask for.
void writeBackdropArt(const std::string& root) {
    constexpr int kW = 160;
    const struct {
        int h, period, rise;
        uint32_t rgb;
    } hills[] = {{100, 32, 8, kNearestHillRgb}, {90, 53, 10, kNearHillRgb}, {80, 80, 14, kHillRgb},
                 {80, 64, 12, 0x5AA07E}};
    const struct {
        int type, layers;
    } types[] = {{0, 4}, {1, 4}, {2, 5}, {3, 3}, {4, 4}, {7, 4}, {8, 4}};
    for (const auto& t : types) {
        const std::string base = "bg/b" + std::to_string(t.type);
        for (int k = 0; k + 1 < t.layers; ++k) {
            const auto& hill = hills[k];
            draw(root, base + std::to_string(k), kW, hill.h, [&hill](int x, int y) {
                const int u = x % hill.period, half = hill.period / 2;
                const int d = u < half ? half - u : u - half;   // round-topped hills
                const int ridge = hill.rise * d * d / (half * half);
                return y < ridge ? engine::Rgba8{0, 0, 0, 0} : rgba(hill.rgb, 255);
            });
        }
        draw(root, base + std::to_string(t.layers - 1), kW, 90, [](int x, int y) {
            const int peak = 20 + std::abs((x % 40) - 20);   // sharp peaks every 40
            return rgba(y < peak ? kSkyRgb : kMountainRgb, 255);
        });
    }
    for (const char* sun : {"bg/sun0", "bg/sun2", "bg/sun3", "bg/sun9"}) disc(root, sun, 28, 28, 0xF8E8A0, 0xE0B040);
    // the tall tree by the third layer of map 1, tiled from top to bottom: a trunk with a leafy
    // bough to each side in turn
    draw(root, "bg/caycot", 30, 40, [](int x, int y) {
        if (x >= 13 && x < 17) return rgba(0x6B4A2A, 255);
        const int cx = y < 20 ? 7 : 22, cy = y < 20 ? 10 : 30, dx = x - cx, dy = y - cy;
        if (dx * dx + dy * dy * 2 <= 7 * 7 * 2) return rgba(0x2E6B2E, 255);
        return engine::Rgba8{0, 0, 0, 0};
    });
}

}  // namespace

void writeDemoArt(const std::string& root) {
    {
        const std::filesystem::path dir = std::filesystem::path(root) / "res/mymap";
        std::filesystem::create_directories(dir);
        const std::vector<uint8_t> map = homeMap();
        std::ofstream out(dir / "1", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(map.data()), static_cast<std::streamsize>(map.size()));
        if (!out) throw std::runtime_error("cannot write the home map");
    }
    writeWeatherArt(root);
    writeBackdropArt(root);
    for (const Box& b : kBoxes) box(root, b.rel, b.w, b.h, b.fill, b.edge);
    for (const Disc& d : kDiscs) disc(root, d.rel, d.w, d.h, d.fill, d.edge, d.alpha);
    // Sky light and the dimming cover are see-through.
    box(root, "bg/light", 64, 16, 0xFFFFF0, 0xFFFFF0, 40);
    box(root, "bg/trans", 16, 16, 0x000000, 0x000000, 120);
    // Dust puffs and the skills' coloured effect frames.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            disc(root, "e/d" + std::to_string(row) + std::to_string(column), 8 + 2 * column, 8 + 2 * column,
                 0xD8D0C0, 0xA09880, 200);
    for (int i = 0; i < 7; ++i) {
        disc(root, "effectdata/blue/" + std::to_string(i), 12 + 2 * i, 12 + 2 * i, 0x4080F0, 0xC0E0FF, 220);
        disc(root, "effectdata/violet/" + std::to_string(i), 12 + 2 * i, 12 + 2 * i, 0x9040E0, 0xE0C0FF, 220);
    }
    // Craft: a hull with a window for the rider's head, pointing left (the game mirrors it).
    for (int kind = 1; kind <= 3; ++kind) {
        draw(root, "mainImage/myTexture2dmaybay" + std::to_string(kind), 40, 28, [](int x, int y) {
            const bool hull = y >= 10 && (x >= 4 || y >= 14);
            const bool window = y < 10 && x >= 10 && x < 30;
            if (!hull && !window) return engine::Rgba8{0, 0, 0, 0};
            const bool edge = x == 0 || y == 0 || x == 39 || y == 27 || (window && (x == 10 || x == 29));
            if (window && !edge) return rgba(0xC8E8F8, 120);
            return rgba(edge ? kStripeRgb : kCraftRgb, 255);
        });
    }
    // The travel screen's ship (72 x 95, drawn turned) and submarine (144 x 79).
    box(root, "mainImage/myTexture2dfutherShip", 72, 95, kShipRgb, 0x404858);
    box(root, "mainImage/taungam", 144, 79, kSubmarineRgb, 0x604010);
    // Sheet 0: the hero's part frames, one cell each, an outlined shape with a stripe whose place
    // is the frame's number.
    const int rows = (imageCount() + kCellsPerRow - 1) / kCellsPerRow;
    draw(root, "img/Big0", kCellW * kCellsPerRow, kCellH * rows, [](int x, int y) {
        const int cell = (y / kCellH) * kCellsPerRow + x / kCellW;
        const int cx = x % kCellW, cy = y % kCellH;
        for (const Part& p : kParts) {
            const int k = cell - firstImage(p);
            if (k < 0 || k >= p.frames) continue;
            if (cx >= p.w || cy >= p.h) return engine::Rgba8{0, 0, 0, 0};
            if (cx == 0 || cy == 0 || cx == p.w - 1 || cy == p.h - 1) return rgba(kStripeRgb, 255);
            // the stripe jumps five pixels a frame (across widths prime to five), and a second
            // one marks the frames past a full round
            const int inner = p.w - 2;
            if (cx == 1 + (k * 5) % inner || (k >= inner && cy == 1 + k / inner)) return rgba(kStripeRgb, 255);
            return rgba(p.rgb, 255);
        }
        if (cell == kPearlIcon && cx < kPearlSide && cy < kPearlSide) {
            const int dx = 2 * cx + 1 - kPearlSide, dy = 2 * cy + 1 - kPearlSide;
            const int d = dx * dx + dy * dy, r = kPearlSide * kPearlSide;
            if (d <= r) return rgba(d > r * 6 / 10 ? kStripeRgb : kPearlRgb, 255);
        }
        // the elder's face: an outlined square with two eyes
        if (cell == kNpcFaceIcon && cx < kFaceSide && cy < kFaceSide) {
            const bool edge = cx == 0 || cy == 0 || cx == kFaceSide - 1 || cy == kFaceSide - 1;
            const bool eye = cy == 6 && (cx == 5 || cx == 12);
            return rgba(edge || eye ? kStripeRgb : kNpcFaceRgb, 255);
        }
        return engine::Rgba8{0, 0, 0, 0};
    });
}

}  // namespace tsupport::demoart
