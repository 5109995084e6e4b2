#pragma once
// The client's own text: a fixed set of static fonts built once by init(). At zoom level 1
// each font is a glyph image cut into rectangles by a glyph table; above zoom 1 each font is
// a style (engine font asset, colour, for styles 25-31 an outline) drawn as engine labels.
// Both answer the same operations, so callers never look at the zoom level.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "device/Vector.h"
#include "engine/Font.h"
#include "engine/Types.h"

class GraphicsContext;
class Image;

class BitmapFont {
public:
    // --- instance fields -------------------------------------------------------------------
    int32_t spacing = 0;                           // extra pixels after every glyph (bitmap path)
    std::shared_ptr<Image> image;                  // bitmap path; none above zoom 1 or when missing
    std::string glyphOrder;                        // characters in glyph-table order
    std::vector<std::array<int32_t, 4>> glyphRects;   // the glyphs read: x, y, width, height
    std::shared_ptr<engine::Font> systemFont;      // style path; none at zoom 1 or when missing
    int32_t height = 0;                            // zoom 1: glyph height; above: screen pixels, 0 until measured
    int32_t oWidth = 0;                            // logical width of "o"; per-unit fallback width
    engine::Color color{1, 1, 1, 1};
    int8_t style = 0;
    int32_t yOffset = 0;
    std::string imagePath;

    // --- statics -------------------------------------------------------------------------------
    static int32_t labelYOffset;
    static const std::array<int32_t, 31> colorTable;

    static constexpr int32_t LEFT = 0;
    static constexpr int32_t RIGHT = 1;
    static constexpr int32_t CENTER = 2;

    static constexpr int32_t FLY_RED = 0;
    static constexpr int32_t FLY_YELLOW = 1;
    static constexpr int32_t FLY_GREEN = 2;
    static constexpr int32_t FLY_YELLOW_EDGED = 3;
    static constexpr int32_t FLY_WHITE_GREY = 4;
    static constexpr int32_t FLY_ORANGE = 5;
    static constexpr int32_t FLY_YELLOW_EDGED2 = 6;
    static constexpr int32_t FLY_WHITE_EDGED = 7;
    static constexpr int32_t FLY_GREEN_EDGED = 8;
    static constexpr int32_t FLY_RED_EDGED = 9;
    static constexpr int32_t FLY_BLUE_EDGED = 10;
    // The rising texts of the hero's own hit points and KI.
    static constexpr int32_t hpColour = FLY_GREEN;
    static constexpr int32_t kiColour = FLY_BLUE_EDGED;

    // Glyph orders of the letter tables and of the number tables.
    static const std::string fullGlyphOrder;
    static const std::string numberGlyphOrder;

    // The font set.
    static std::shared_ptr<BitmapFont> boldRed, boldBlue, boldWhite, boldYellow, boldYellow2, boldBrown,
        boldGreen2, boldGreen, boldFocus, boldUnfocus;
    static std::shared_ptr<BitmapFont> regular, regularBlue1, regularGreen2, regularYellow, regularGrey,
        regularRed, regularBlue, regularGreen, regularWhite;
    static std::shared_ptr<BitmapFont> boldLarge;
    static std::shared_ptr<BitmapFont> numberYellow, numberRed, numberGreen, numberGray, numberOrange;
    static std::shared_ptr<BitmapFont> flyRed, flyYellow, flyGreen, flyWhite, flyBlue, flyOrange, flyShadow;
    static std::shared_ptr<BitmapFont> regularGreyAlt, boldGreen2Alt, regularWhiteAlt;

    // Builds the whole font set for the current zoom level. Called once by the canvas.
    static void init();

    // A bitmap font: glyph image at imagePath (through the canvas loader), glyph table at
    // MainPlatform::res + tablePath.
    BitmapFont(const std::string& glyphOrder, const std::string& imagePath, const std::string& tablePath,
               int32_t spacing);
    // A system-font style 0-31.
    explicit BitmapFont(int8_t style);

    void loadImage();
    void setColorIndex(int32_t index);
    // Colour of colorTable at the style (channels / 256); std::out_of_range outside 0-30.
    static engine::Color styleColor(int32_t style);
    // Text colour of outlined style 25-31; std::out_of_range for other styles.
    static engine::Color outlinedStyleColor(int32_t style);
    // Outline colour of outlined style 25-30; std::out_of_range for other styles.
    static engine::Color outlineColor(int32_t style);
    // Engine font size of a face at a zoom level: the one table of system-font sizes.
    static int32_t systemFontSize(const std::string& face, int32_t zoom);

    // --- measuring and wrapping (logical pixels) ---------------------------------------------
    int32_t getWidth(const std::string& text);
    int32_t getSystemWidth(const std::string& text);
    int32_t getHeight();
    Vector<std::string> splitToVector(const std::string& text, int32_t width);
    std::vector<std::string> splitToWidth(const std::string& text, int32_t width);

    // --- drawing ---------------------------------------------------------------------------------
    void drawString(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align);
    void drawString(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                    const std::shared_ptr<BitmapFont>& shadow);
    void drawStringBordered(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                            const std::shared_ptr<BitmapFont>& shadow);
    void drawStringBordered(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align);
    void drawWithSystemFont(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                            int32_t colorIndex);
    void drawHeavy(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align);
    void drawLabel(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align);

    // A floating text of one of the FLY_ kinds, centred at (x, y); other kinds draw nothing.
    static void drawFlyText(GraphicsContext& g, int32_t kind, const std::string& text, int32_t x, int32_t y);

    // --- line colour codes ----------------------------------------------------------------------
    // One line of a coded text: "|code|text" or "|code|number|text". Server texts can carry
    // anything there, so a field that is not a number reads as absent.
    struct LineMarkup {
        std::string text;                 // what the line shows
        std::optional<int32_t> code;      // the line's code, none when it carries no valid one
        std::optional<int32_t> number;    // the second number of a four-field line
    };
    static LineMarkup readLineMarkup(const std::string& line);
    // As readLineMarkup; a valid code replaces currentCode, which carries over to later lines
    // (a display starts with -1).
    static LineMarkup readLineMarkup(const std::string& line, int32_t& currentCode);
    // The font of a code in the palette of the chat bubble and the chat popup's box.
    static std::shared_ptr<BitmapFont> fontForCode(int32_t code);

private:
    bool isBitmap_ = false;      // which realisation this object is
    int32_t fontSize_ = 0;       // engine font size of the style (system path)
    // Each unit of glyphOrder to its first place there, built once: every drawn glyph looks it up.
    std::unordered_map<char16_t, size_t> glyphIndex_;

    // The glyph of a unit, or none when the table did not provide it.
    const std::array<int32_t, 4>* glyphOf(char16_t unit) const;
    int32_t bitmapWidth(const std::u16string& units) const;
    int32_t lineWidth(const std::u16string& units);
    engine::LabelStyle plainStyle() const;
    void drawBitmap(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                    const BitmapFont* shadow);
    void readGlyphTable(const std::string& tablePath);
};
