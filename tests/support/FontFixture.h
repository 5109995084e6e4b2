#pragma once
// Glyph tables and font images of the whole font set, made in code from the free TTF faces
// the build installs, in the packaged format: so zoom-1 text draws headless.
//
//   root/res/myfont/<table>            count, then x, y, width, height per glyph (int16 BE)
//   root/res/x1/myfont/<image>.png     one glyph per row, continued in the right half
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace tsupport {

using GlyphRect = std::array<int16_t, 4>;   // x, y, width, height

// The bytes of a glyph table holding these glyphs.
std::vector<int8_t> encodeGlyphTable(const std::vector<GlyphRect>& rects);
// Writes a byte asset at root + "/" + relPath (folders created).
void writeBytes(const std::string& root, const std::string& relPath, const std::vector<int8_t>& bytes);

// One glyph table as written, with the size of the images drawn on it.
struct FixtureTable {
    std::string path;            // e.g. "/myfont/tahoma_7b"
    std::u16string order;        // the glyph order it was drawn for
    std::vector<GlyphRect> rects;
    int imageWidth = 0, imageHeight = 0;
    int glyphHeight = 0;

    // Source rectangle of glyph i in the image, after the two-column rule.
    GlyphRect source(size_t i) const;
};

struct FontFixtureOptions {
    // Lay the glyphs out in two columns (the table's y runs on past the image's height for
    // the right one) rather than in one tall column.
    bool twoColumns = true;
};

class FontFixture {
public:
    // Writes every table and image under root (a resource root).
    explicit FontFixture(const std::string& root, FontFixtureOptions options = {});

    // "/myfont/tahoma_7b", "/myfont/tahoma_7", "/myfont/tahoma_8b" or "/myfont/number".
    const FixtureTable& table(const std::string& path) const;
    // The colour an image's glyphs were drawn in, by its font-set path ("/myfont/tahoma_7_red.png").
    static engine::Rgba8 imageColour(const std::string& imagePath);
    // Every font image path of the font set, with the table it is cut by.
    static const std::vector<std::pair<std::string, std::string>>& images();

private:
    std::map<std::string, FixtureTable> tables_;
};

}  // namespace tsupport
