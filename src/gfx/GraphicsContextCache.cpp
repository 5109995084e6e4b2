// GraphicsContext's texture cache keeps only textures smaller than the canvas.
#include "gfx/GraphicsContext.h"

#include "engine/Texture.h"
#include "gfx/CanvasHooks.h"

void GraphicsContext::cacheTexture(const std::string& key, const std::shared_ptr<engine::Texture>& texture) {
    // The whole cache is emptied once it holds 401 entries. Textures still held through a
    // shared_ptr elsewhere survive this.
    if (textureCache.size() > 400) textureCache.clear();
    // Widened to 64 bits before multiplying, so large sizes cannot overflow an int.
    const int64_t pixels = static_cast<int64_t>(texture->width()) * texture->height();
    const int64_t screen = static_cast<int64_t>(CanvasHooks::canvasWidth()) * CanvasHooks::canvasHeight();
    // The comparison is strict, so nothing is stored while the canvas size is 0.
    if (pixels < screen) textureCache[key] = texture;
}
