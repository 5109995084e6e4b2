/*
 * Fills the icon cache with tiny images whose texture ids are known, then maps recorded texture
 * draws back to icon ids, places and transforms. The constructor saves the cache before replacing
 * it and the destructor puts it back, so the object must outlive the drawing it observes.
 */
#include "support/IconDraws.h"

#include <algorithm>
#include <cmath>

#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "world/objects/CharEffectPainter.h"

namespace tsupport {

IconDraws::IconDraws(int32_t count, engine::RecordingPainter* records)
    : records_(records ? records : &painter),
      savedSlots_(SmallImageCache::slots),
      savedSheets_(SmallImageCache::bigImages) {
    SmallImageCache::bigImages.reset();
    SmallImageCache::slots.assign(static_cast<size_t>(count), nullptr);
    for (int32_t id = 0; id < count; ++id) {
        const std::shared_ptr<Image> img = Image::createImage(2, 2);
        // Ids are pushed in icon order, so a texture's index in this list is its icon id; drawn()
        // relies on that.
        textureIds_.push_back(img->texture->id());
        SmallImageCache::slots[static_cast<size_t>(id)] = std::make_shared<CharEffectPainter>(img, id);
    }
    // A painter passed in was installed by the test, so neither end of this object's life touches
    // the context then.
    if (records_ == &painter) GraphicsContext::setPainter(&painter);
}

IconDraws::~IconDraws() {
    if (records_ == &painter) GraphicsContext::setPainter(nullptr);
    SmallImageCache::slots = savedSlots_;
    SmallImageCache::bigImages = savedSheets_;
}

std::vector<DrawnIcon> IconDraws::drawn() const {
    std::vector<DrawnIcon> out;
    const float z = static_cast<float>(GraphicsContext::zoomLevel);
    for (const engine::PaintRecord& r : records_->of(engine::PaintRecord::Kind::Texture)) {
        const auto it = std::find(textureIds_.begin(), textureIds_.end(), r.textureId);
        if (it == textureIds_.end()) continue;
        // The turn shows in the matrix; mirroring and flipping in the rectangle's signs.
        const int32_t angle = static_cast<int32_t>(std::lround(r.angle));
        int32_t transform = (r.flipX() ? 2 : 0) + (r.flipY() ? 1 : 0);
        // A quarter turn replaces the flip code: 90 gives 5 whatever the flips, while -90 or 270
        // gives 4, 7 or 6.
        if (angle == 90) transform = 5;
        else if (angle == -90 || angle == 270) transform = r.flipX() ? 4 : r.flipY() ? 7 : 6;
        // Adding half the signed size finds the centre of a flipped draw too: x 20 with width -4
        // gives 18, or 9 at zoom 2.
        const float cx = (r.screen.x + r.screen.w / 2) / z, cy = (r.screen.y + r.screen.h / 2) / z;
        out.push_back({static_cast<int32_t>(it - textureIds_.begin()), static_cast<int32_t>(std::floor(cx)),
                       static_cast<int32_t>(std::floor(cy)), transform});
    }
    return out;
}

}  // namespace tsupport
