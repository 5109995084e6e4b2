// Measuring, word wrap and the line colour codes.
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "device/GameMath.h"
#include "device/NoOpHooks.h"
#include "device/TextUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"

namespace {

// The floor of 1 keeps the divisions in getSystemWidth and getHeight from dividing by zero.
int32_t zoom() { return std::max<int32_t>(1, GraphicsContext::zoomLevel); }

// Everything up to the space counts as blank, as a trim would drop it.
bool isBlank(const std::u16string& units) {
    // An empty string is blank as well, since all_of holds for an empty range; tabs and other
    // control units below the space also count.
    return std::all_of(units.begin(), units.end(), [](char16_t u) { return u <= u' '; });
}


}  // namespace

engine::LabelStyle BitmapFont::plainStyle() const {
    engine::LabelStyle s;
    s.font = systemFont;
    s.fontSize = fontSize_;
    return s;
}

const std::array<int32_t, 4>* BitmapFont::glyphOf(char16_t unit) const {
    const auto found = glyphIndex_.find(unit);
    // A unit missing from the index is given glyph 0, so unknown characters still take up room.
    // The null result is left for an index outside glyphRects, as when the table is empty.
    const size_t index = found != glyphIndex_.end() ? found->second : 0;
    if (index >= glyphRects.size()) return nullptr;
    return &glyphRects[index];
}

int32_t BitmapFont::bitmapWidth(const std::u16string& units) const {
    int32_t w = 0;
    for (char16_t u : units) {
        const std::array<int32_t, 4>* r = glyphOf(u);
        // Element 2 of the rectangle is the glyph's width. Spacing follows the last glyph too, so
        // three glyphs 5 wide with spacing 1 measure 18. A unit without a rectangle adds nothing,
        // not even spacing.
        if (r) w += (*r)[2] + spacing;
    }
    return w;
}

// Takes UTF-16 so that splitToVector can measure its growing line; the bitmap route uses the units
// as they are, the system route converts them back to UTF-8 first.
int32_t BitmapFont::lineWidth(const std::u16string& units) {
    if (isBitmap_) return bitmapWidth(units);
    return getSystemWidth(TextUtil::toUtf8(units));
}

int32_t BitmapFont::getWidth(const std::string& text) {
    if (isBitmap_) return bitmapWidth(TextUtil::toUtf16(text));
    return getSystemWidth(text);
}

int32_t BitmapFont::getSystemWidth(const std::string& text) {
    std::string failure = "no font";
    if (systemFont) {
        try {
            const engine::Vec2 size = GraphicsContext::painter().measureText(text, plainStyle());
            // The fraction goes before the zoom is divided out: 25.9 at zoom 2 becomes 25, then
            // 12.
            return static_cast<int32_t>(size.x) / zoom();
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    NoOpHooks::logDebug("GET WIDTH OF " + text + " FAIL.\n" + failure + "\n");
    // Reached both without a font and after a failed measurement. The estimate is oWidth for each
    // UTF-16 unit and is not divided by the zoom.
    return oWidth * TextUtil::utf16Length(text);
}

int32_t BitmapFont::getHeight() {
    if (isBitmap_) return height;
    // For a system font, height caches the unzoomed measurement and the division is repeated on
    // each return. The fallback of 20 is cached the same way, so a failed measurement is not tried
    // again while height stays at 1 or more.
    if (height < 1) {
        std::string failure = "no font";
        bool measured = false;
        if (systemFont) {
            try {
                height = static_cast<int32_t>(GraphicsContext::painter().measureText("Adg", plainStyle()).y) + 2;
                measured = true;
            } catch (const std::exception& e) {
                failure = e.what();
            }
        }
        if (!measured) {
            NoOpHooks::logDebug("FAIL GET HEIGHT " + failure);
            height = 20;
        }
    }
    return height / zoom();
}

Vector<std::string> BitmapFont::splitToVector(const std::string& text, int32_t width) {
    Vector<std::string> lines;
    const std::u16string units = TextUtil::toUtf16(text);
    const size_t n = units.size();
    std::u16string line;
    // Every break resumes after the start of the line it ends, so the walk always advances.
    for (size_t i = 0; i < n; ++i) {
        const char16_t c = units[i];
        // Either unit ends the line and is itself dropped. The line is added even when empty, so
        // two breaks in a row give an empty line between them.
        if (c == u'\n' || c == u'\b') {
            lines.addElement(TextUtil::toUtf8(line));
            line.clear();
        } else {
            line.push_back(c);
            if (lineWidth(line) > width) {
                // The last space in the line is the break point. With room for 5 units, "ab cdef"
                // overflows at "ab cde" (i = 5, space = 2): "ab" is added, i drops by 3 to 2, and
                // the loop's step resumes at 'c'.
                const size_t space = line.rfind(u' ');
                if (space != std::u16string::npos) {
                    lines.addElement(TextUtil::toUtf8(line.substr(0, space)));
                    // Back to the unit after the space; the loop's step lands on it.
                    i -= line.size() - 1 - space;
                } else if (line.size() > 1) {
                    // Without a space the word is cut before the unit that overflowed, and
                    // stepping back makes that unit the first of the next line.
                    lines.addElement(TextUtil::toUtf8(line.substr(0, line.size() - 1)));
                    --i;
                } else {
                    // A single unit wider than the limit gets a line of its own; stepping back
                    // here would read the same unit forever.
                    lines.addElement(TextUtil::toUtf8(line));
                }
                line.clear();
            }
        }
        // The rest of the text is added at the last unit unless it is blank. Blank lines ended by
        // a break were already added above, so they stay.
        if (i == n - 1 && !line.empty() && !isBlank(line)) lines.addElement(TextUtil::toUtf8(line));
    }
    return lines;
}

std::vector<std::string> BitmapFont::splitToWidth(const std::string& text, int32_t width) {
    Vector<std::string> lines = splitToVector(text, width);
    return std::vector<std::string>(lines.begin(), lines.end());
}

BitmapFont::LineMarkup BitmapFont::readLineMarkup(const std::string& line) {
    LineMarkup m;
    if (line.empty() || line[0] != '|') {
        m.text = line;
        return m;
    }
    const std::vector<std::string> parts = GameMath::split(line, "|", 0);
    // Three parts mean code and text, as in "|2|Hello"; four put a number between them. With any
    // other count the whole line, bars included, stays as text, while the code read here is kept.
    m.code = TextUtil::parseInt(parts[1]);
    if (parts.size() == 3) {
        m.text = parts[2];
    } else if (parts.size() == 4) {
        m.number = TextUtil::parseInt(parts[2]);
        m.text = parts[3];
    } else {
        m.text = line;
    }
    return m;
}

BitmapFont::LineMarkup BitmapFont::readLineMarkup(const std::string& line, int32_t& currentCode) {
    LineMarkup m = readLineMarkup(line);
    // A line without a code leaves currentCode alone, so a caller passing the same variable from
    // line to line carries a colour on until the next code.
    if (m.code) currentCode = *m.code;
    return m;
}

std::shared_ptr<BitmapFont> BitmapFont::fontForCode(int32_t code) {
    switch (code) {
        case 0: return boldBrown;
        case 1: return boldGreen;
        case 2: return boldBlue;
        case 3: return regularRed;
        case 4: return regularGreen;
        case 5: return regularBlue;
        case 7: return boldRed;
        // Code 6 has no case of its own and lands here with the codes outside 0 to 7.
        default: return regular;
    }
}
