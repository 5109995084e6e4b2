#pragma once
// Internal to the engine layer: TrueType fonts opened once per (font, size) from the font
// asset's bytes, shared by the SDL backend and the recording painter so both measure alike.
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "engine/Font.h"
#include "engine/Types.h"

namespace engine::fontcache {

// Point size the style asks for (its own, or the default).
int effectiveSize(const LabelStyle& style);

// SDL_ttf is initialised here on first use and never shut down by the engine: a TTF_Quit
// would free the cached faces under the cache.

// The opened font, or null when the style has no font or its bytes are no font.
// The cache keeps the Font alive while it holds the opened face, so the face never reads
// freed bytes. Main thread only.
TTF_Font* get(const std::shared_ptr<Font>& font, int size);

// Size of the text in pixels: its widest line ("\n" breaks lines) by its rows as the
// renderer lays them out. Throws std::runtime_error when there is no usable font.
Vec2 measure(const std::string& text, const LabelStyle& style);

}  // namespace engine::fontcache
