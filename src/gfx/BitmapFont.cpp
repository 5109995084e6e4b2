// The font set, glyph tables, font images, system-font styles and their colours.
#include "gfx/BitmapFont.h"

#include <exception>
#include <map>
#include <stdexcept>

#include "device/TextUtil.h"
#include "engine/Resources.h"
#include "gfx/ErrorLog.h"
#include "gfx/GraphicsContext.h"
#include "gfx/ResourceBytesLoader.h"

// Builds the fixed set of text fonts and holds the colour, size and offset tables they draw from.
// init() reads the zoom level and fills the static pointers: up to zoom 1 with glyph images cut up
// by rectangle tables, above it with numbered styles over engine fonts. For a style, the number
// alone selects face, vertical offset, size and colour through the small lookup functions below.
// The zoom level has to be set before init(), because font loading and sizing read it during
// construction.
int32_t BitmapFont::labelYOffset = 0;

// Indexed by style number, each entry packed as 0xRRGGBB. The last index is 30, so style 31 has no
// colour here and takes it from kOutlined.
const std::array<int32_t, 31> BitmapFont::colorTable = {
    0x000000, 0xFF0000, 0x637DFF, 0xFFFFFF, 0xFFAA00, 0x532905, 0x005325, 0x00CC00,
    0x70B474, 0xFFEACC, 0x000000, 0x00FFFF, 0x005325, 0xFFFF00, 0x555555, 0xFF7777,
    0x0080FF, 0x84C729, 0xEFEBEF, 0x7A1125, 0xFFDF2F, 0xE44A55, 0x3EF0E3, 0x474747,
    0xF59C38, 0xFF0000, 0xFFAA00, 0x00CC00, 0xFFFFFF, 0x637DFF, 0xF59C38};

// The glyph images hold these units in this order, irregularities included (the second "*"
// is never found, w follows z, the â and ă groups swap places between the cases).
const std::string BitmapFont::fullGlyphOrder =
    " 0123456789+-*='_?.,<>/[]{}!@#$%^&*():"
    "aáàảãạâấầẩẫậăắằẳẵặbcdđeéèẻẽẹêếềểễệfghiíìỉĩịjklmnoóòỏõọôốồổỗộơớờởỡợpqrstuúùủũụưứừửữựvxyýỳỷỹỵzw"
    "AÁÀẢÃẠĂẰẮẲẴẶÂẤẦẨẪẬBCDĐEÉÈẺẼẸÊẾỀỂỄỆFGHIÍÌỈĨỊJKLMNOÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢPQRSTUÚÙỦŨỤƯỨỪỬỮỰVXYÝỲỶỸỴZW";
// A unit's place in the string is its row in the glyph table: the space is row 0, "0" is row 1 and
// "7" is row 8.
const std::string BitmapFont::numberGlyphOrder = " 0123456789+-";

// Every font pointer in this set stays null until init() has run.
std::shared_ptr<BitmapFont> BitmapFont::boldRed, BitmapFont::boldBlue, BitmapFont::boldWhite,
    BitmapFont::boldYellow, BitmapFont::boldYellow2, BitmapFont::boldBrown, BitmapFont::boldGreen2,
    BitmapFont::boldGreen, BitmapFont::boldFocus, BitmapFont::boldUnfocus;
std::shared_ptr<BitmapFont> BitmapFont::regular, BitmapFont::regularBlue1, BitmapFont::regularGreen2,
    BitmapFont::regularYellow, BitmapFont::regularGrey, BitmapFont::regularRed, BitmapFont::regularBlue,
    BitmapFont::regularGreen, BitmapFont::regularWhite;
std::shared_ptr<BitmapFont> BitmapFont::boldLarge;
std::shared_ptr<BitmapFont> BitmapFont::numberYellow, BitmapFont::numberRed, BitmapFont::numberGreen,
    BitmapFont::numberGray, BitmapFont::numberOrange;
std::shared_ptr<BitmapFont> BitmapFont::flyRed, BitmapFont::flyYellow, BitmapFont::flyGreen,
    BitmapFont::flyWhite, BitmapFont::flyBlue, BitmapFont::flyOrange, BitmapFont::flyShadow;
// After init() these point to the same objects as their namesakes, so a colour set through one
// shows through the other.
std::shared_ptr<BitmapFont> BitmapFont::regularGreyAlt, BitmapFont::boldGreen2Alt, BitmapFont::regularWhiteAlt;

namespace {

// Engine font sizes (pixels) by face and zoom level 2, 3, 4, chosen so that a line of text
// takes about the logical room the zoom-1 glyph images take and the layouts keep their fit.
struct FaceSizes {
    const char* face;
    // Columns stand for zoom 2 and below, zoom 3, and zoom 4 and above.
    int32_t size[3];
};
// Row 1 is also the fallback for an unlisted face, so reordering the rows changes what
// systemFontSize returns for unknown names.
constexpr FaceSizes kSystemFontSizes[] = {
    {"barmeneb", {16, 24, 32}},   // bold captions, dialogs, soft keys
    {"chelthm", {17, 25, 34}},    // plain texts and numbers
    {"staccato", {18, 27, 36}},   // outlined floating numbers
};

struct OutlinedColours {
    engine::Color text;
    // When false, outlineColor throws and the outline value is never handed out.
    bool hasOutline;
    engine::Color outline;
};
// Styles 25-31.
const OutlinedColours kOutlined[] = {
    {{1, 0, 0, 1}, true, {0.359375f, 0, 0, 1}},
    {{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}, true, {0.42578125f, 0.390625f, 0.00390625f, 1}},
    {{0, 1, 0, 1}, true, {0, 0.1171875f, 0, 1}},
    {{1, 1, 1, 1}, true, {0, 0, 0, 1}},
    {{0, 0.61328125f, 0.828125f, 1}, true, {0, 0.140625f, 0.1875f, 1}},
    {{1, 0, 0, 1}, true, {0.359375f, 0, 0, 1}},
    {{0, 0, 0, 1}, false, {0, 0, 0, 1}},
};

// The range check guards the array, which has one row for each of styles 25 to 31; style 26 reads
// row 1.
const OutlinedColours& outlined(int32_t style) {
    if (style < 25 || style > 31) throw std::out_of_range("not an outlined style: " + std::to_string(style));
    return kOutlined[style - 25];
}

// Style 19, the large bold font, shares the bold face. Style 0 and styles 10-18 and 20-24 fall
// through to the plain one.
const char* faceOf(int32_t style) {
    if ((style >= 1 && style <= 9) || style == 19) return "barmeneb";
    if (style >= 25 && style <= 31) return "staccato";
    return "chelthm";
}

// drawWithSystemFont subtracts this from y, so a larger value raises the text.
int32_t yOffsetOf(int32_t style) {
    if ((style >= 1 && style <= 9) || style == 19) return 1;
    if (style >= 10 && style <= 18) return 2;
    return 0;
}

// The styles share their three font assets rather than holding one copy of the file each.
std::shared_ptr<engine::Font> loadSystemFont(const std::string& path) {
    // Lives as long as the program. The path contains the zoom level, so each zoom gets its own
    // entries.
    static std::map<std::string, std::shared_ptr<engine::Font>> loaded;
    auto found = loaded.find(path);
    if (found != loaded.end()) return found->second;
    std::shared_ptr<engine::Font> font = engine::Resources::loadFont(path);
    // A failed load is not remembered: the caller gets null and the next request for the path
    // tries again.
    if (font) loaded[path] = font;
    return font;
}

}  // namespace

// Zoom levels outside 2 to 4 are clamped to the nearest column: "barmeneb" gives 24 at zoom 3, and
// 32 at zoom 4 or 7.
int32_t BitmapFont::systemFontSize(const std::string& face, int32_t zoom) {
    const int32_t column = zoom <= 2 ? 0 : (zoom >= 4 ? 2 : 1);
    for (const FaceSizes& f : kSystemFontSizes)
        if (face == f.face) return f.size[column];
    return kSystemFontSizes[1].size[column];
}

// Dividing by 256 means a full channel stays just under 1: style 4, 0xFFAA00, becomes about 0.996,
// 0.664, 0. A negative style must be rejected before the cast to size_t, which would turn it into
// a huge index.
engine::Color BitmapFont::styleColor(int32_t style) {
    if (style < 0 || style >= static_cast<int32_t>(colorTable.size()))
        throw std::out_of_range("no colour for style " + std::to_string(style));
    const int32_t rgb = colorTable[static_cast<size_t>(style)];
    return {static_cast<float>((rgb >> 16) & 0xFF) / 256.0f, static_cast<float>((rgb >> 8) & 0xFF) / 256.0f,
            static_cast<float>(rgb & 0xFF) / 256.0f, 1};
}

engine::Color BitmapFont::outlinedStyleColor(int32_t style) { return outlined(style).text; }

// Style 31 passes the range check in outlined() but still throws here, so callers must stop at 30.
engine::Color BitmapFont::outlineColor(int32_t style) {
    const OutlinedColours& c = outlined(style);
    if (!c.hasOutline) throw std::out_of_range("style " + std::to_string(style) + " has no outline");
    return c.outline;
}

// styleColor throws before the assignment, so a bad index leaves the current colour as it was.
void BitmapFont::setColorIndex(int32_t index) { color = styleColor(index); }

BitmapFont::BitmapFont(const std::string& order, const std::string& path, const std::string& tablePath,
                       int32_t space)
    : spacing(space), glyphOrder(order), imagePath(path), isBitmap_(true) {
    // Positions are counted in UTF-16 units, as drawBitmap does with its text; counting UTF-8
    // bytes would shift every row after the first accented letter.
    const std::u16string units = TextUtil::toUtf16(order);
    // emplace keeps the first place of a repeated unit, as a search from the start finds it
    for (size_t i = 0; i < units.size(); ++i) glyphIndex_.emplace(units[i], i);
    loadImage();
    readGlyphTable(tablePath);
}

// Leaves isBitmap_ false, which sends drawing down the label path. A style outside 0-31 throws
// from the colour lookup. The width of "o" is measured last, once the font and its size are in
// place.
BitmapFont::BitmapFont(int8_t id) : style(id) {
    const std::string face = faceOf(id);
    yOffset = yOffsetOf(id);
    fontSize_ = systemFontSize(face, GraphicsContext::zoomLevel);
    // Gives, for example, "FontSys/x2/barmeneb" for a bold style at zoom 2.
    systemFont = loadSystemFont("FontSys/x" + std::to_string(GraphicsContext::zoomLevel) + "/" + face);
    color = id > 24 ? outlinedStyleColor(id) : styleColor(id);
    oWidth = getSystemWidth("o");
}

// The table is a count followed by four shorts per glyph. A row is stored only after all four were
// read, so a table that breaks off inside a row loses that row and keeps the earlier ones.
void BitmapFont::readGlyphTable(const std::string& tablePath) {
    // A missing or short table keeps what was read: the glyphs after it measure 0.
    std::shared_ptr<ResourceBytesLoader> in = ErrorLog::loadResource(tablePath);
    if (!in) return;
    try {
        const int32_t n = in->readShort();
        for (int32_t i = 0; i < n; ++i) {
            std::array<int32_t, 4> r{};
            for (int32_t& v : r) v = in->readShort();
            glyphRects.push_back(r);
            // Each row overwrites this, so the font's height is that of the last glyph read.
            height = r[3];
        }
    } catch (const std::exception&) {
    }
    // Closing has its own try block so that a failure here cannot escape the constructor and
    // discard a font that was already read.
    try {
        in->close();
    } catch (const std::exception&) {
    }
}

void BitmapFont::init() {
    const int32_t zoom = GraphicsContext::zoomLevel;
    if (zoom <= 1) {
        auto bold = [](const char* image) {
            return std::make_shared<BitmapFont>(fullGlyphOrder, image, "/myfont/tahoma_7b", 0);
        };
        auto plain = [](const char* image) {
            return std::make_shared<BitmapFont>(fullGlyphOrder, image, "/myfont/tahoma_7", 0);
        };
        auto number = [](const char* image) {
            return std::make_shared<BitmapFont>(numberGlyphOrder, image, "/myfont/number", 0);
        };
        boldRed = bold("/myfont/tahoma_7b_red.png");
        boldBlue = bold("/myfont/tahoma_7b_blue.png");
        boldWhite = bold("/myfont/tahoma_7b_white.png");
        boldYellow = bold("/myfont/tahoma_7b_yellow.png");
        // A second object over the same image, so changing boldYellow2 leaves boldYellow alone.
        boldYellow2 = bold("/myfont/tahoma_7b_yellow.png");
        boldBrown = bold("/myfont/tahoma_7b_brown.png");
        boldGreen2 = bold("/myfont/tahoma_7b_green2.png");
        boldGreen = bold("/myfont/tahoma_7b_green.png");
        boldFocus = bold("/myfont/tahoma_7b_focus.png");
        boldUnfocus = bold("/myfont/tahoma_7b_unfocus.png");
        regular = plain("/myfont/tahoma_7.png");
        regularBlue1 = plain("/myfont/tahoma_7_blue1.png");
        regularGreen2 = plain("/myfont/tahoma_7_green2.png");
        regularYellow = plain("/myfont/tahoma_7_yellow.png");
        regularGrey = plain("/myfont/tahoma_7_grey.png");
        regularRed = plain("/myfont/tahoma_7_red.png");
        regularBlue = plain("/myfont/tahoma_7_blue.png");
        regularGreen = plain("/myfont/tahoma_7_green.png");
        regularWhite = plain("/myfont/tahoma_7_white.png");
        // The spacing of -1 moves each glyph one pixel closer to the one before it.
        boldLarge = std::make_shared<BitmapFont>(fullGlyphOrder, "/myfont/tahoma_8b.png", "/myfont/tahoma_8b", -1);
        numberYellow = number("/myfont/number_yellow.png");
        numberRed = number("/myfont/number_red.png");
        numberGreen = number("/myfont/number_green.png");
        numberGray = number("/myfont/number_gray.png");
        numberOrange = number("/myfont/number_orange.png");
        // At this zoom the floating texts reuse existing fonts. Red, yellow, green and orange get
        // number fonts, which hold only the space, digits, plus and minus; white and blue get full
        // letter fonts.
        flyRed = numberRed;
        flyYellow = numberYellow;
        flyGreen = numberGreen;
        flyWhite = boldWhite;
        flyBlue = regularBlue1;
        flyOrange = numberOrange;
        // A null shadow makes drawBitmap draw the glyphs without one.
        flyShadow = nullptr;
        labelYOffset = 0;
    } else {
        auto styled = [](int8_t id) { return std::make_shared<BitmapFont>(id); };
        boldRed = styled(1);
        boldBlue = styled(2);
        boldWhite = styled(3);
        boldYellow = styled(4);
        boldYellow2 = styled(4);
        boldBrown = styled(5);
        boldGreen2 = styled(6);
        boldGreen = styled(7);
        boldFocus = styled(8);
        boldUnfocus = styled(9);
        regular = styled(10);
        regularBlue1 = styled(11);
        regularGreen2 = styled(12);
        regularYellow = styled(13);
        regularGrey = styled(14);
        regularRed = styled(15);
        regularBlue = styled(16);
        regularGreen = styled(17);
        regularWhite = styled(18);
        boldLarge = styled(19);
        numberYellow = styled(20);
        numberRed = styled(21);
        numberGreen = styled(22);
        numberGray = styled(23);
        numberOrange = styled(24);
        // Styles 25 to 30 bring their own outline, which drawWithSystemFont adds.
        flyRed = styled(25);
        flyYellow = styled(26);
        flyGreen = styled(27);
        flyWhite = styled(28);
        flyBlue = styled(29);
        flyOrange = styled(30);
        flyShadow = styled(31);
        // drawLabel adds this to y. It cancels the offset of 1 of the bold styles, while styles
        // 10-18, with an offset of 2, end up one pixel higher than asked.
        labelYOffset = 1;
    }
    // These copies must come after both branches, once the fonts they share exist.
    regularGreyAlt = regularGrey;
    boldGreen2Alt = boldGreen2;
    regularWhiteAlt = regularWhite;
}
