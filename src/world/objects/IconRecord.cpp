/*
 * Draws a skill's icon and, from the time since its last use, a shade that shrinks until the
 * cool-down ends.
 */
#include "world/objects/IconRecord.h"

#include "device/SysUtil.h"
#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/SmallImageCache.h"

void IconRecord::paint(int32_t x, int32_t y, GraphicsContext& g) {
    if (template_)
        SmallImageCache::drawIcon(g, template_->iconId, x, y, 0, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
    const int64_t elapsed = SysUtil::currentTimeMillis() - lastUseTime;
    // A cool-down of 0 or less (server data) never shades, and is never divided by.
    if (coolDown > 0 && elapsed < coolDown) {
        g.setColor(kShadeColor, kShadeAlpha);
        if (blocked && GameCanvas::gameTick % 6 > 2) g.setColor(kBlockedColor);
        // c is the uncovered height: with coolDown 1000 and elapsed 250 it is 5, so the shade
        // starts 5 pixels down and is 15 high.
        const int32_t c = static_cast<int32_t>(elapsed * kIconSize / coolDown);
        g.fillRect(x - 10, y + c - 10, kIconSize, kIconSize - c);
    } else {
        blocked = false;
    }
}
