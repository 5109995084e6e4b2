#pragma once
// An SDL-renderer painter over its own offscreen frame (the software renderer's ARGB layout,
// read back as RGBA), for tests and benchmarks that want real pixels without an engine or a
// window. Needs no SDL_Init.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Engine.h"
#include "engine/Painter.h"

namespace engine {

// Throws std::runtime_error when SDL cannot make the frame.
// windowLayout: the frame in the layout of a window's surface (XRGB, alpha read back as opaque).
std::unique_ptr<Painter> makeOffscreenPainter(int w, int h, bool windowLayout = false);
// Pixels of the painter's frame, top row first. Throws std::invalid_argument for a painter
// that does not draw with the SDL renderer.
FrameImage readOffscreen(Painter& painter);
// Switches the SDL painter's skipping of blending for opaque draws (on by default); off, every
// draw blends. Throws std::invalid_argument for a painter that does not draw with SDL.
void setOpaqueFastPath(Painter& painter, bool on);
// Switches the engine's own blitter for upright copies (on by default); off, SDL draws them.
// Throws std::invalid_argument for a painter that does not draw with SDL.
void setOwnBlitter(Painter& painter, bool on);
// Whether the painter's upright copies go through the engine's own blitter: a frame the
// software renderer draws into (offscreen, headless or a window's own surface) with the
// blitter on. False for any other painter.
bool drawsWithOwnBlitter(Painter& painter);
// Switches the SDL painter's tinted copies of label rasters (on by default; kept only where the
// own blitter draws the label); off, every tinted label is tinted as it is drawn. Throws
// std::invalid_argument for a painter that does not draw with SDL.
void setTintedLabelCopies(Painter& painter, bool on);
// What the SDL painter's label cache holds: rasters, their tinted copies, and the pixels of both
// (the one count its memory bound applies to).
struct LabelCacheUse {
    size_t labels = 0, tintedCopies = 0;
    int64_t pixels = 0;
};
// Throws std::invalid_argument for a painter that does not draw with SDL.
LabelCacheUse labelCacheUse(Painter& painter);

}  // namespace engine
