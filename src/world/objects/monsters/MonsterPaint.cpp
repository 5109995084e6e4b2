// Painting an ordinary monster: shadow, body or mark, and the focused monster's hit-point bar.
#include <algorithm>

#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"
#include "world/ShadowClip.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/monsters/Monster.h"

void Monster::paint(GraphicsContext& g) {
    if (status != STATUS_GONE) paintShadow(g);
    if (!isVisible()) return;
    // blinks out one frame in three while it lies on the ground dying
    if (status == STATUS_DYING && p3 >= 1 && GameCanvas::gameTick % 3 == 0) return;
    const int32_t offset = GameCanvas::objectOffsetY;
    // The shift must be undone below before any return, or all later painting would be displaced.
    // The shadow and the bar are drawn without it.
    g.translate(0, offset);
    if (hasMark) {
        SmallImageCache::drawIcon(g, markImageId, x, y - 14, 0, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
    } else if (const EffectDataRecord* t = templateOrNull(); t && t->effectData) {
        t->effectData->paint(g, frame, x, y, dir == 1 ? 0 : 1, 2);
    }
    g.translate(0, -offset);

    const std::shared_ptr<Char> me = Char::getMyChar();
    if (!me || me->mobFocus.get() != this || status == STATUS_DYING) return;
    // no bar without a maximum to measure against
    if (maxHp <= 0 || !hpBarImage) return;
    // Computed in 64 bits because hp * 100 overflows an int above about 21 million.
    const int64_t percent = static_cast<int64_t>(hp) * 100 / maxHp;
    // The fullest bar is the top row of the image. At 100 percent n is 9 and the row offset 0; at
    // 55 percent n is 4 and the offset 30; under 10 percent n is 0 and the offset 54. The cap
    // covers hp above maxHp.
    const int64_t n = std::min<int64_t>(percent >= 10 ? percent / 10 - 1 : 0, 9);
    g.drawRegion(hpBarImage, 0, static_cast<int32_t>(9 - n) * 6, 9, 6, 0, x, y - h - 10,
                 GraphicsContext::HCENTER | GraphicsContext::VCENTER);
}

// Tests the monster's anchor point, not its box. The extra 30 at the bottom keeps a body visible
// when only its lower end is below the view. Data still without an image counts as not visible.
bool Monster::isVisible() const {
    const int64_t camX = WorldScreen::camX, camY = WorldScreen::camY;
    if (x < camX || x > camX + WorldScreen::viewWidth) return false;
    if (y < camY || y > camY + WorldScreen::viewHeight + 30) return false;
    const EffectDataRecord* t = templateOrNull();
    return t && t->effectData && t->effectData->image && status != STATUS_GONE;
}

void Monster::paintShadow(GraphicsContext& g) {
    // Narrows the clip for the shadow alone; the reset at the end must run, or the body would be
    // cut as well.
    ShadowClip::clipAtLedge(g, xShadow, yShadow);
    if (TileMap::imgShadow) {
        g.drawImage(TileMap::imgShadow, xShadow, yShadow, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
    }
    ShadowClip::resetToWorldView(g);
}
