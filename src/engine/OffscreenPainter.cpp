/*
 * Builds a painter over an in-memory SDL surface and gives callers holding a plain Painter access
 * to SDL-specific switches and readings. These functions downcast to SdlPainter, so they accept
 * any painter of that type, not just one made here.
 */
#include "engine/OffscreenPainter.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/sdl/SdlPainter.h"

namespace engine {

namespace {

// Owns the frame and its renderer; a base class so it outlives the painter built on it.
struct OffscreenTarget {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    OffscreenTarget(int w, int h, bool windowLayout) {
        // A window's surface is commonly XRGB: the same order with the top byte unused.
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32,
                                                 windowLayout ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
        if (!surface) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            // The destructor does not run when the constructor throws, so the surface is freed by
            // hand.
            SDL_FreeSurface(surface);
            throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
        }
    }
    // The renderer draws into the surface and so goes first.
    ~OffscreenTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // A copy would free both handles twice.
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
};

// Base order matters: OffscreenTarget is built first, so the renderer exists when SdlPainter
// receives it, and is destroyed last.
class OffscreenPainter : private OffscreenTarget, public SdlPainter {
public:
    OffscreenPainter(int w, int h, bool windowLayout)
        : OffscreenTarget(w, h, windowLayout), SdlPainter(OffscreenTarget::renderer, w, h) {
        setDirectTarget(surface);
    }
};

}  // namespace

std::unique_ptr<Painter> makeOffscreenPainter(int w, int h, bool windowLayout) {
    if (w < 1 || h < 1) throw std::runtime_error("offscreen frame needs a positive size");
    return std::make_unique<OffscreenPainter>(w, h, windowLayout);
}

namespace {

SdlPainter& sdlPainter(Painter& painter) {
    // The pointer form of the cast gives null on a mismatch instead of throwing std::bad_cast, so
    // the documented exception can be thrown.
    auto* sdl = dynamic_cast<SdlPainter*>(&painter);
    if (!sdl) throw std::invalid_argument("not an SDL renderer painter");
    return *sdl;
}

}  // namespace

FrameImage readOffscreen(Painter& painter) { return sdlPainter(painter).readPixels(); }

void setOwnBlitter(Painter& painter, bool on) { sdlPainter(painter).setOwnBlitter(on); }

// Casts by itself because another kind of painter is a valid question here, answered with false,
// where sdlPainter would throw.
bool drawsWithOwnBlitter(Painter& painter) {
    auto* sdl = dynamic_cast<SdlPainter*>(&painter);
    return sdl && sdl->blitsDirectly();
}

void setTintedLabelCopies(Painter& painter, bool on) { sdlPainter(painter).setTintedLabelCopies(on); }

LabelCacheUse labelCacheUse(Painter& painter) { return sdlPainter(painter).labelCacheUse(); }

void setOpaqueFastPath(Painter& painter, bool on) { sdlPainter(painter).setOpaqueFastPath(on); }

}  // namespace engine
