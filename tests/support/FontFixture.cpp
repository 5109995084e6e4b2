/*
 * Draws the glyphs of each font table with an installed TTF face, then writes the glyph table and
 * one PNG for each image cut by it under a resource root. The FontFixture constructor drives the
 * work: layOut measures and draws a table's glyphs once, in white, and hands back their coverage.
 * Images sharing that table reuse the coverage as alpha and differ only in colour.
 * FixtureTable::source turns a table's running y into a place in the image, both for drawing here
 * and for later lookups, so the two agree.
 */
#include "support/FontFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "device/ByteWriter.h"
#include "device/TextUtil.h"
#include "engine/Font.h"
#include "engine/OffscreenPainter.h"
#include "gfx/BitmapFont.h"
#include "host/Main.h"
#include "support/Harness.h"

namespace fs = std::filesystem;

namespace tsupport {

namespace {

// The constructor pairs images with kFaces by comparing table strings, so table must match a
// kFaces entry exactly; otherwise the image is listed and has a colour, but no file is written for
// it.
struct ImageEntry {
    std::string image, table;
    int style;   // the font-set style whose colour the glyphs take
};

const std::vector<ImageEntry>& imageEntries() {
    static const std::vector<ImageEntry> entries = {
        {"/myfont/tahoma_7b_red.png", "/myfont/tahoma_7b", 1},
        {"/myfont/tahoma_7b_blue.png", "/myfont/tahoma_7b", 2},
        {"/myfont/tahoma_7b_white.png", "/myfont/tahoma_7b", 3},
        {"/myfont/tahoma_7b_yellow.png", "/myfont/tahoma_7b", 4},
        {"/myfont/tahoma_7b_brown.png", "/myfont/tahoma_7b", 5},
        {"/myfont/tahoma_7b_green2.png", "/myfont/tahoma_7b", 6},
        {"/myfont/tahoma_7b_green.png", "/myfont/tahoma_7b", 7},
        {"/myfont/tahoma_7b_focus.png", "/myfont/tahoma_7b", 8},
        {"/myfont/tahoma_7b_unfocus.png", "/myfont/tahoma_7b", 9},
        {"/myfont/tahoma_7.png", "/myfont/tahoma_7", 10},
        {"/myfont/tahoma_7_blue1.png", "/myfont/tahoma_7", 11},
        {"/myfont/tahoma_7_green2.png", "/myfont/tahoma_7", 12},
        {"/myfont/tahoma_7_yellow.png", "/myfont/tahoma_7", 13},
        {"/myfont/tahoma_7_grey.png", "/myfont/tahoma_7", 14},
        {"/myfont/tahoma_7_red.png", "/myfont/tahoma_7", 15},
        {"/myfont/tahoma_7_blue.png", "/myfont/tahoma_7", 16},
        {"/myfont/tahoma_7_green.png", "/myfont/tahoma_7", 17},
        {"/myfont/tahoma_7_white.png", "/myfont/tahoma_7", 18},
        {"/myfont/tahoma_8b.png", "/myfont/tahoma_8b", 19},
        {"/myfont/number_yellow.png", "/myfont/number", 20},
        {"/myfont/number_red.png", "/myfont/number", 21},
        {"/myfont/number_green.png", "/myfont/number", 22},
        {"/myfont/number_gray.png", "/myfont/number", 23},
        {"/myfont/number_orange.png", "/myfont/number", 24},
    };
    return entries;
}

struct TableFace {
    const char* table;
    const char* face;   // installed face under FontSys/x1
    int size;
};
constexpr TableFace kFaces[] = {
    {"/myfont/tahoma_7b", "barmeneb", 9},
    {"/myfont/tahoma_7", "chelthm", 9},
    {"/myfont/tahoma_8b", "barmeneb", 10},
    {"/myfont/number", "barmeneb", 9},
};

std::shared_ptr<engine::Font> readFace(const std::string& face) {
    const std::string file = std::string(TESSERA_FONT_ROOT) + "/FontSys/x1/" + face + ".ttf";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("FontFixture: no font file " + file);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::make_shared<engine::Font>(file, std::move(bytes));
}

// Removes each ".png" in the path, not just a trailing one: "/myfont/number_red.png" becomes
// "/myfont/number_red". writePng adds the extension itself, so leaving it on would double it.
std::string withoutPng(std::string path) {
    for (size_t at; (at = path.find(".png")) != std::string::npos;) path.erase(at, 4);
    return path;
}

// Glyph coverage (0..255) of one table's layout, top row first.
struct Coverage {
    int w = 0, h = 0;
    std::vector<uint8_t> alpha;
};

// Works in two passes, since the image size is known only once the widest and tallest glyphs are.
// Each UTF-16 unit counts as one glyph, so order must not contain surrogate pairs.
FixtureTable layOut(const TableFace& tf, const std::u16string& order, bool twoColumns, Coverage& cov) {
    engine::LabelStyle style;
    style.font = readFace(tf.face);
    style.fontSize = tf.size;
    style.color = {1, 1, 1, 1};

    // Used for measuring only, so its size does not matter; the real canvas is made further down.
    std::unique_ptr<engine::Painter> measure = engine::makeOffscreenPainter(8, 8);
    std::vector<std::string> glyphs;
    std::vector<int> widths;
    int cellW = 1, cellH = 1;
    for (char16_t u : order) {
        glyphs.push_back(TextUtil::toUtf8(std::u16string(1, u)));
        const engine::Vec2 s = measure->measureText(glyphs.back(), style);
        // The fraction is cut off, so a measured 5.8 gives 5, while 0.4 is raised to 1 so that no
        // glyph gets an empty rectangle.
        widths.push_back(std::max(1, static_cast<int>(s.x)));
        cellW = std::max(cellW, widths.back());
        cellH = std::max(cellH, static_cast<int>(s.y));
    }

    FixtureTable t;
    t.path = tf.table;
    t.order = order;
    t.glyphHeight = cellH;
    const int n = static_cast<int>(order.size());
    // Rounds up so that an odd glyph goes to the left column: 5 glyphs give 3 rows, with 3 on the
    // left and 2 on the right.
    const int perColumn = twoColumns ? (n + 1) / 2 : n;
    t.imageWidth = twoColumns ? 2 * cellW : cellW;
    t.imageHeight = perColumn * cellH;
    // y keeps growing through both columns. With 5 glyphs and cellH 12 the image is 36 high, yet
    // glyph 3 is stored at y 36 and glyph 4 at y 48. The last y has to fit in an int16_t.
    for (int i = 0; i < n; ++i) t.rects.push_back({0, static_cast<int16_t>(i * cellH), static_cast<int16_t>(widths[i]),
                                                   static_cast<int16_t>(cellH)});

    std::unique_ptr<engine::Painter> canvas = engine::makeOffscreenPainter(t.imageWidth, t.imageHeight);
    canvas->beginFrame({0, 0, 0, 1});
    for (int i = 0; i < n; ++i) {
        // For the right column source() returns imageWidth / 2, which equals cellW because the
        // image is two cells wide.
        const GlyphRect src = t.source(static_cast<size_t>(i));
        canvas->drawLabel({static_cast<float>(src[0]), static_cast<float>(src[1]), static_cast<float>(cellW),
                           static_cast<float>(cellH)},
                          glyphs[static_cast<size_t>(i)], style);
    }
    canvas->endFrame();
    const engine::FrameImage frame = engine::readOffscreen(*canvas);
    // The size comes from the frame that was read, so it matches the pixel count that writePng
    // checks.
    cov.w = frame.width;
    cov.h = frame.height;
    cov.alpha.clear();
    // White on black: the red channel is the coverage.
    for (const engine::Rgba8& p : frame.pixels) cov.alpha.push_back(p.r);
    return t;
}

}  // namespace

// Two glyphs take nine shorts, or 18 bytes: the count, then four values for each.
std::vector<int8_t> encodeGlyphTable(const std::vector<GlyphRect>& rects) {
    ByteWriter w;
    w.writeShort(static_cast<int32_t>(rects.size()));
    for (const GlyphRect& r : rects)
        for (int16_t v : r) w.writeShort(v);
    return w.getData();
}

void writeBytes(const std::string& root, const std::string& relPath, const std::vector<int8_t>& bytes) {
    // relPath must not start with a slash, because operator/ drops root when its right side is an
    // absolute path.
    const fs::path file = fs::path(root) / relPath;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("writeBytes: cannot write " + file.string());
}

// A glyph whose bottom edge passes the image height belongs to the right column. In an image 36
// high, y 48 with height 12 ends at 60, so it moves to y 12 in the right half; y 24 ends exactly
// at 36 and stays. In a single column none passes the edge. An index out of range throws.
GlyphRect FixtureTable::source(size_t i) const {
    const GlyphRect& r = rects.at(i);
    if (r[1] + r[3] > imageHeight)
        return {static_cast<int16_t>(imageWidth / 2), static_cast<int16_t>(r[1] - imageHeight), r[2], r[3]};
    return r;
}

FontFixture::FontFixture(const std::string& root, FontFixtureOptions options) {
    for (const TableFace& tf : kFaces) {
        const std::string order = std::string(tf.table) == "/myfont/number" ? BitmapFont::numberGlyphOrder
                                                                           : BitmapFont::fullGlyphOrder;
        Coverage cov;
        FixtureTable t = layOut(tf, TextUtil::toUtf16(order), options.twoColumns, cov);
        writeBytes(root, Main::res + tf.table, encodeGlyphTable(t.rects));
        for (const ImageEntry& e : imageEntries()) {
            if (e.table != tf.table) continue;
            const engine::Rgba8 c = imageColour(e.image);
            std::vector<engine::Rgba8> px;
            px.reserve(cov.alpha.size());
            // Full colour goes into every pixel, even where coverage is 0; only alpha varies.
            // Coverage 128 in pure red gives (255, 0, 0, 128).
            for (uint8_t a : cov.alpha) px.push_back({c.r, c.g, c.b, a});
            writePng(root, Main::res + "/x1" + withoutPng(e.image), cov.w, cov.h, px);
        }
        // Moved last, because encodeGlyphTable above still reads the rectangles.
        tables_[tf.table] = std::move(t);
    }
}

const FixtureTable& FontFixture::table(const std::string& path) const { return tables_.at(path); }

engine::Rgba8 FontFixture::imageColour(const std::string& imagePath) {
    for (const ImageEntry& e : imageEntries()) {
        if (e.image != imagePath) continue;
        // The colour is packed as 0xRRGGBB, so 0xFF8000 splits into 255, 128 and 0. A style beyond
        // the table throws from at(), just as an unknown path throws below.
        const int32_t rgb = BitmapFont::colorTable.at(static_cast<size_t>(e.style));
        return {static_cast<uint8_t>((rgb >> 16) & 0xFF), static_cast<uint8_t>((rgb >> 8) & 0xFF),
                static_cast<uint8_t>(rgb & 0xFF), 255};
    }
    throw std::out_of_range("FontFixture: no image " + imagePath);
}

const std::vector<std::pair<std::string, std::string>>& FontFixture::images() {
    static const std::vector<std::pair<std::string, std::string>> list = [] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const ImageEntry& e : imageEntries()) out.emplace_back(e.image, e.table);
        return out;
    }();
    return list;
}

}  // namespace tsupport
