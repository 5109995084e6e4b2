#pragma once
// Internal to the engine layer: the SDL renderer backend of Painter.
#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/OffscreenPainter.h"
#include "engine/Painter.h"

namespace engine {

class SdlPainter : public Painter {
public:
    // Draws with the given renderer (window or software renderer over an offscreen surface).
    // The painter does not own the renderer but owns the SDL textures it makes on it, so it
    // must be destroyed before the renderer.
    SdlPainter(SDL_Renderer* renderer, int width, int height);
    ~SdlPainter() override;

    Vec2 measureText(const std::string& text, const LabelStyle& style) override;
    int width() const override { return w_; }
    int height() const override { return h_; }
    void resize(int w, int h) { w_ = w; h_ = h; }
    // Drops the clip, presents the frame and ages the upload cache (textures not drawn for a
    // while, or whose Texture is gone, give back their SDL copy).
    void endFrame() override;

    // Pixels of the render target, top row first. Exact for the offscreen software renderer;
    // a window's contents after the present are whatever the driver left.
    FrameImage readPixels();
    SDL_Renderer* renderer() const { return renderer_; }
    // Opaque draws skip blending (the default); off draws everything blended, for comparing
    // the two.
    void setOpaqueFastPath(bool on);
    // The software renderer's frame surface, which upright point-sampled copies are then blitted
    // into directly; null (the default, and for any other renderer) leaves every draw to SDL.
    // With a window, the frame is that window's own surface and endFrame shows it.
    void setDirectTarget(SDL_Surface* frame, SDL_Window* window = nullptr);
    // Off leaves upright copies to SDL even with a direct target, for comparing the two.
    void setOwnBlitter(bool on);
    // Whether upright copies go through the own blitter.
    bool blitsDirectly() const;
    // Off tints every label as it is drawn rather than keeping tinted copies, for comparing the two.
    void setTintedLabelCopies(bool on);
    LabelCacheUse labelCacheUse() const;

protected:
    void doClear(Color clear) override;
    void doTexture(const ResolvedDraw& d, const Texture& tex, const Rect& uv) override;
    void doFill(const ResolvedDraw& d, Color c) override;
    void doLabel(const ResolvedDraw& d, const std::string& text, const LabelStyle& style) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    SDL_Renderer* renderer_;
    SDL_Window* window_ = nullptr;
    int w_, h_;
};

}  // namespace engine
