/*
 * Opens each font once per size and measures text with the opened face. get() looks up the font
 * and size in an index over a list kept in order of use, opens the face on a miss and closes the
 * least recently used ones past the bound. measure() goes through get(), so it can evict faces
 * too. Nothing here locks the cache.
 */
#include "engine/sdl/FontCache.h"

#include <SDL.h>

#include <algorithm>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"

namespace engine::fontcache {
namespace {

// A handful of faces at a few sizes per zoom level; the bound only stops runaway growth.
constexpr size_t kMaxOpenFonts = 64;

struct Entry {
    // Also keeps the font's address from being reused, so the raw pointer in the index key cannot
    // come to mean another font.
    std::shared_ptr<Font> font;  // keeps the bytes the face streams from alive
    int size = 0;
    TTF_Font* face = nullptr;    // null when the bytes did not open
};

struct Cache {
    std::list<Entry> lru;  // most recently used first
    // Holds one iterator per list entry; list iterators survive splicing, so reordering needs no
    // index update.
    std::map<std::pair<const Font*, int>, std::list<Entry>::iterator> index;

    ~Cache() {
        // After a TTF_Quit FreeType has already freed every face.
        if (TTF_WasInit() == 0) return;
        for (auto& e : lru)
            if (e.face) TTF_CloseFont(e.face);
    }
};

Cache& cache() {
    static Cache c;
    return c;
}

bool ttfReady() {
    // Tried once per process: a failure is remembered, and every later get() returns null.
    static const bool ok = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ok) log::writeOnce("ttf init", std::string("FONT LIBRARY FAILED: ") + TTF_GetError());
    return ok;
}

}  // namespace

int effectiveSize(const LabelStyle& style) {
    return style.fontSize > 0 ? style.fontSize : kDefaultFontSize;
}

// The cache owns the returned face, and a later call may evict and close it, so fetch it again
// rather than storing it.
TTF_Font* get(const std::shared_ptr<Font>& font, int size) {
    if (!font || font->data().empty() || !ttfReady()) return nullptr;
    Cache& c = cache();
    const auto key = std::make_pair(static_cast<const Font*>(font.get()), size);
    auto it = c.index.find(key);
    if (it != c.index.end()) {
        c.lru.splice(c.lru.begin(), c.lru, it->second);
        return it->second->face;
    }
    const auto& bytes = font->data();
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_ttf close rw itself, even when opening fails.
    TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!face) log::writeOnce("font:" + font->path(), "FONT BROKEN " + font->path() + ".ttf: " + TTF_GetError());
    // A failed open is cached as a null face, so broken bytes are not parsed again on each call.
    c.lru.push_front(Entry{font, size, face});
    c.index[key] = c.lru.begin();
    while (c.lru.size() > kMaxOpenFonts) {
        Entry& last = c.lru.back();
        if (last.face) TTF_CloseFont(last.face);
        // Must precede pop_back, since the key is read from the entry being dropped.
        c.index.erase(std::make_pair(static_cast<const Font*>(last.font.get()), last.size));
        c.lru.pop_back();
    }
    return face;
}

Vec2 measure(const std::string& text, const LabelStyle& style) {
    if (!style.font) throw std::runtime_error("label style has no font");
    TTF_Font* face = get(style.font, effectiveSize(style));
    if (!face) throw std::runtime_error("font does not open: " + style.font->path());
    int widest = 0, lines = 0;
    size_t start = 0;
    // Empty text counts as one line of width 0, and a trailing newline adds an empty line: "a\n"
    // has two.
    while (true) {
        const size_t nl = text.find('\n', start);
        const std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(face, line.c_str(), &w, &h) != 0)
            throw std::runtime_error(std::string("text measuring failed: ") + TTF_GetError());
        widest = std::max(widest, w);
        ++lines;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // The same rows the wrapped renderer makes.
    const int skip = TTF_FontLineSkip(face);
    // With a height of 20 and a skip of 22, one line gives 20 and three give 22 + 2 * 22 = 66.
    const int height = lines == 1 ? TTF_FontHeight(face) : std::max(TTF_FontHeight(face), skip) + skip * (lines - 1);
    return {static_cast<float>(widest), static_cast<float>(height)};
}

}  // namespace engine::fontcache
