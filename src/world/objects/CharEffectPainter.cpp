#include "world/objects/CharEffectPainter.h"

#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"

CharEffectPainter::CharEffectPainter(std::shared_ptr<Image> image_, int32_t id_) : image(std::move(image_)), id(id_) {}

void CharEffectPainter::markUse() {
    // Marks fall on sweep ticks only, in the frame painted after the sweep.
    if (GameCanvas::gameTick % SmallImageCache::kSweepTicks == 0) {
        useMark += 1;
        ageMark = useMark;
    }
}

void CharEffectPainter::update() {
    ageMark += 1;
    if (ageMark - useMark < 2) return;
    if (Char::getMyChar()->usesPartImage(id)) return;
    // Only this entry's own slot: the table may have been replaced since it was made.
    auto& slots = SmallImageCache::slots;
    if (id >= 0 && id < static_cast<int32_t>(slots.size()) && slots[static_cast<size_t>(id)].get() == this)
        slots[static_cast<size_t>(id)].reset();
}

void CharEffectPainter::paint(GraphicsContext& g, int32_t transform, int32_t x, int32_t y, int32_t anchor) {
    if (!image) return;
    g.drawRegion(image, 0, 0, GraphicsContext::getImageWidth(image), GraphicsContext::getImageHeight(image),
                 transform, x, y, anchor);
    markUse();
}

void CharEffectPainter::paintFrame(GraphicsContext& g, int32_t transform, int32_t frame, int32_t x, int32_t y,
                                   int32_t w, int32_t h, int32_t anchor) {
    // A logical width of 1 is the placeholder at zoom level 1: not drawn, not marked.
    if (!image || GraphicsContext::getImageWidth(image) == 1) return;
    g.drawRegion(image, 0, frame * w, w, h, transform, x, y, anchor);
    markUse();
}
