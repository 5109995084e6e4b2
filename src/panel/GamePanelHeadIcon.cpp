// The head icon of a part: the small icon of the part's standing head frame, which the world
// map and the list rows draw beside a character's name.
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/PartFrameList.h"

const std::shared_ptr<PartFrame>& GamePanel::headIconFrame(int32_t partId) {
    return Char::partFrame(partId, Char::partOffsets[0][0].index);
}

bool GamePanel::paintHeadIcon(GraphicsContext& g, int32_t partId, int32_t x, int32_t y, int32_t anchor,
                              int32_t offsets) {
    const std::shared_ptr<PartFrame>& frame = headIconFrame(partId);
    if (!frame) return false;
    if (offsets & kHeadOffsetX) x += frame->dx;
    if (offsets & kHeadOffsetY) y += frame->dy;
    SmallImageCache::drawIcon(g, frame->imageId, x, y, 0, anchor);
    return true;
}
