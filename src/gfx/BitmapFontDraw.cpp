// Drawing: glyph regions at zoom level 1, engine labels above it.
#include "device/TextUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"

// Draws text by handing image fonts to drawBitmap and styles to drawWithSystemFont, which picks a
// colour and ends in drawLabel. Shadows, borders and floating texts are built by repeating those
// draws at small offsets, with the topmost text last. On the style path each draw overwrites the
// font's color field, so the colour has to be chosen again before every label.
void BitmapFont::drawString(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align) {
    if (isBitmap_) {
        drawBitmap(g, text, x, y, align, nullptr);
    } else {
        drawWithSystemFont(g, text, x, y, align, 0);
    }
}

void BitmapFont::drawString(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align,
                            const std::shared_ptr<BitmapFont>& shadow) {
    if (isBitmap_) {
        drawBitmap(g, text, x, y, align, shadow.get());
        return;
    }
    // Only the shadow's style number is used, as a colour index; the shadow text keeps this font's
    // own face and size.
    if (shadow) drawWithSystemFont(g, text, x, y + 1, align, shadow->style);
    drawWithSystemFont(g, text, x, y, align, 0);
}

// For a style the shadow font is ignored, and the border comes from drawHeavy's repeated passes.
void BitmapFont::drawStringBordered(GraphicsContext& g, const std::string& text, int32_t x, int32_t y,
                                    int32_t align, const std::shared_ptr<BitmapFont>& shadow) {
    if (isBitmap_) {
        drawString(g, text, x, y, align, shadow);
    } else {
        drawHeavy(g, text, x, y, align);
    }
}

void BitmapFont::drawStringBordered(GraphicsContext& g, const std::string& text, int32_t x, int32_t y,
                                    int32_t align) {
    drawString(g, text, x, y, align);
}

// For styles 25 and up colorIndex has no effect. Otherwise 1 to 30 pick a table colour, 31 picks
// the shadow style's, and 0 or anything else falls back to the font's own.
void BitmapFont::drawWithSystemFont(GraphicsContext& g, const std::string& text, int32_t x, int32_t y,
                                    int32_t align, int32_t colorIndex) {
    if (style >= 25) {
        if (style <= 30) {
            color = outlineColor(style);
            // The final text lands at x - 1, so these offsets are its eight neighbours: {0, 0}
            // lies one pixel to its right and {-2, 0} one to its left.
            static constexpr int32_t around[8][2] = {{0, 0},  {-2, 0}, {-1, -1}, {-1, 1},
                                                     {0, 1},  {0, -1}, {-2, -1}, {-2, 1}};
            for (const auto& d : around) drawLabel(g, text, x + d[0], y + d[1], align);
        }
        color = outlinedStyleColor(style);
    } else if (colorIndex >= 1 && colorIndex < static_cast<int32_t>(colorTable.size())) {
        setColorIndex(colorIndex);
    } else if (colorIndex == 31) {
        // The shadow style's own colour.
        color = outlinedStyleColor(colorIndex);
    } else {
        setColorIndex(style);
    }
    drawLabel(g, text, x - 1, y - yOffset, align);
}

// Covers a 3 by 3 block of offsets with the centre last. For an outlined style each pass draws
// nine labels, 81 in all, and the last one leaves the text colour on top.
void BitmapFont::drawHeavy(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t align) {
    static constexpr int32_t passes[9][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {0, -1},
                                             {0, 1},   {1, 0},  {-1, 0}, {0, 0}};
    for (const auto& d : passes) drawWithSystemFont(g, text, x + d[0], y + d[1], align, 0);
}

void BitmapFont::drawFlyText(GraphicsContext& g, int32_t kind, const std::string& text, int32_t x, int32_t y) {
    std::shared_ptr<BitmapFont> font, shadow;
    bool shadowed = true;
    switch (kind) {
        case FLY_RED: font = flyRed; shadowed = false; break;
        case FLY_YELLOW: font = flyYellow; shadowed = false; break;
        case FLY_GREEN: font = flyGreen; shadowed = false; break;
        case FLY_YELLOW_EDGED: font = flyYellow; shadow = flyShadow; break;
        case FLY_WHITE_GREY: font = flyWhite; shadow = regularGrey; break;
        case FLY_ORANGE: font = flyOrange; shadowed = false; break;
        case FLY_YELLOW_EDGED2: font = flyYellow; shadow = flyShadow; break;
        case FLY_WHITE_EDGED: font = flyWhite; shadow = flyShadow; break;
        case FLY_GREEN_EDGED: font = flyGreen; shadow = flyShadow; break;
        case FLY_RED_EDGED: font = flyRed; shadow = flyShadow; break;
        case FLY_BLUE_EDGED: font = flyBlue; shadow = flyShadow; break;
        default: return;
    }
    // The font is null if init() has not run.
    if (!font) return;
    // The shadow may itself be null, as flyShadow is at zoom 1, and the text is then drawn without
    // one.
    if (shadowed) {
        font->drawStringBordered(g, text, x, y, CENTER, shadow);
    } else {
        font->drawStringBordered(g, text, x, y, CENTER);
    }
}
