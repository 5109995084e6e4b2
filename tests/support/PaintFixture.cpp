/*
 * Builds textures from rows listed top first, and loads a font face from a fixed system path.
 */
#include "support/PaintFixture.h"

#include <fstream>
#include <iterator>

namespace tsupport {

std::shared_ptr<engine::Texture> texture(int w, int h, const std::vector<engine::Rgba8>& topDown,
                                         engine::FilterMode filter) {
    auto t = engine::Texture::create(w, h);
    // The texture's rows run bottom first.
    std::vector<engine::Rgba8> bottomFirst;
    // Rows are copied last to first: with h 2, row 1 goes in before row 0.
    for (int y = h - 1; y >= 0; --y)
        bottomFirst.insert(bottomFirst.end(), topDown.begin() + y * w, topDown.begin() + (y + 1) * w);
    t->setPixels(bottomFirst);
    t->setFilterMode(filter);
    t->apply();
    return t;
}

std::shared_ptr<engine::Font> dejaVu() {
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::ifstream in(path, std::ios::binary);
    // If the file cannot be opened, the iterators yield nothing and the font receives empty data.
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::make_shared<engine::Font>(path, std::move(data));
}

}  // namespace tsupport
