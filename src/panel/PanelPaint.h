#pragma once
// Small steps the panel's list painters and row menus share.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "world/objects/SmallImageCache.h"

namespace panelpaint {

// The list rows' grounds, and the small cell some rows have at their left.
constexpr int32_t kSelectedRow = 0xF9FF4A, kOtherRow = 0xE7DFD2;
constexpr int32_t kSelectedCell = 0x919600, kOtherCell = 0x987B55;

// A text in the font, when the font is loaded.
inline void text(GraphicsContext& g, const std::shared_ptr<BitmapFont>& font, const std::string& s, int32_t x,
                 int32_t y, int32_t align) {
    if (font) font->drawString(g, s, x, y, align);
}

inline void fill(GraphicsContext& g, int32_t rgb, int32_t x, int32_t y, int32_t w, int32_t h) {
    g.setColor(rgb);
    g.fillRect(x, y, w, h);
}

// A small image by id, upright.
inline void icon(GraphicsContext& g, int32_t id, int32_t x, int32_t y, int32_t anchor) {
    SmallImageCache::drawIcon(g, id, x, y, 0, anchor);
}

// The row's entry, or none for an index outside the list (rows and lists come from the server).
template <typename T>
std::shared_ptr<T> at(const std::vector<std::shared_ptr<T>>& list, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

}  // namespace panelpaint
