/*
 * Moves and draws an item on the ground, driven by its state field. A dropped item counts state
 * down from 0 while it pops up, then changes to 1 and falls to its target; setTarget switches to 2
 * for the flight to the picker, and update takes the item off the list once it has arrived. The
 * aura runs beside this: its circle is computed once at construction, update advances the index
 * and frame, and the two paint methods read them.
 */
#include "world/objects/items/MapItem.h"

#include <cstdlib>

#include "device/GameMath.h"
#include "gfx/GraphicsContext.h"
#include "panel/EffectObjectB.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"
#include "world/objects/monsters/Monster.h"

std::shared_ptr<Image> MapItem::imgFlare, MapItem::imgAura1, MapItem::imgAura2, MapItem::imgAura3;
bool MapItem::imagesLoaded = false;

void MapItem::loadImages() {
    if (imagesLoaded) return;
    // Set before loading, so a missing image is not looked for again on each paint.
    imagesLoaded = true;
    imgFlare = GameCanvas::loadImage("/mainImage/myTexture2dflare.png");
    imgAura1 = GameCanvas::loadImage("/mainImage/myTexture2ditemaura1.png");
    imgAura2 = GameCanvas::loadImage("/mainImage/myTexture2ditemaura2.png");
    imgAura3 = GameCanvas::loadImage("/mainImage/myTexture2ditemaura3.png");
}

const std::shared_ptr<Image>& MapItem::getFlareImage() {
    loadImages();
    return imgFlare;
}

bool MapItem::hasAura() const { return template_ && template_->type == kAuraType; }

// The horizontal step is a quarter of the distance, the fall a fixed 5 pixels per tick. From x 100
// to 143 the step is 10, so x runs 110, 120, 130, 140 and is then clamped to 143.
MapItem::MapItem(int16_t itemId, int16_t templateId, int32_t startX, int32_t startY, int32_t landingX,
                 int32_t landingY)
    : x(startX),
      y(startY),
      targetX(landingX),
      targetY(landingY),
      stepX((landingX - startX) >> 2),
      stepY(5),
      itemId(itemId),
      template_(ItemTemplateTable::get(templateId)),
      state(0) {}

MapItem::MapItem(int32_t ownerId, int16_t itemId, int16_t templateId, int32_t x, int32_t y, int16_t auraRadius)
    : x(x), y(y), targetX(x), targetY(y), ownerId(ownerId), itemId(itemId), state(1) {
    // The template must be in place before hasAura is asked. Target equals position and the steps
    // stay 0, so the item rests where it is.
    template_ = ItemTemplateTable::get(templateId);
    if (hasAura()) {
        this->auraRadius = auraRadius;
        initAura();
    }
}

// The centre is taken from the position at this moment; a later flight moves the item but not the
// circle.
void MapItem::initAura() {
    auraPointCount = kAuraPoints;
    auraCenterX = x;
    auraCenterY = y;
    auraAngle = 0;
    // Low graphics leaves the point lists empty, which is why paintSpecial checks their sizes
    // before indexing.
    if (GameCanvas::lowGraphics) return;
    auraAngleStep = kAuraStep;
    auraCos.assign(kAuraPoints, 0);
    auraSin.assign(kAuraPoints, 0);
    auraXs.assign(kAuraPoints, 0);
    auraYs.assign(kAuraPoints, 0);
    buildAura();
}

// Needs auraAngle at 0 on entry and leaves it at 360: 120 points, 3 degrees apart. The lists hold
// magnitudes, so each quadrant picks its own signs; y grows downwards, so the upper half subtracts
// the sine. Point 30, at 90 degrees, already belongs to the second branch.
void MapItem::buildAura() {
    for (size_t i = 0; i < static_cast<size_t>(kAuraPoints); ++i) {
        // A wide product: the radius comes from the server.
        const int64_t s = static_cast<int64_t>(auraRadius) * GameMath::sinFixed(auraAngle) / 1024;
        const int64_t c = static_cast<int64_t>(auraRadius) * GameMath::cosFixed(auraAngle) / 1024;
        auraSin[i] = static_cast<int32_t>(std::llabs(s));
        auraCos[i] = static_cast<int32_t>(std::llabs(c));
        if (auraAngle < 90) {
            auraXs[i] = auraCenterX + auraCos[i];
            auraYs[i] = auraCenterY - auraSin[i];
        } else if (auraAngle < 180) {
            auraXs[i] = auraCenterX - auraCos[i];
            auraYs[i] = auraCenterY - auraSin[i];
        } else if (auraAngle < 270) {
            auraXs[i] = auraCenterX - auraCos[i];
            auraYs[i] = auraCenterY + auraSin[i];
        } else {
            auraXs[i] = auraCenterX + auraCos[i];
            auraYs[i] = auraCenterY + auraSin[i];
        }
        auraAngle += auraAngleStep;
    }
}

// The right shift rounds down, so the two directions differ: a distance of 10 gives step 2 and
// takes five ticks, while -10 gives step -3 and takes four, the last one clamped.
void MapItem::setTarget(int32_t x_, int32_t y_) {
    targetX = x_;
    targetY = y_;
    state = 2;
    stepX = (x_ - x) >> 2;
    stepY = (y_ - y) >> 2;
}

// The clamp matters because update ends a flight only on exact equality with the target. A step of
// 0 never moves v; update deals with that case before calling.
void MapItem::step(int32_t& v, int32_t stepV, int32_t target) {
    if (v == target) return;
    v += stepV;
    if ((stepV > 0 && v > target) || (stepV < 0 && v < target)) v = target;
}

void MapItem::update() {
    // Tested before moving, so an arrived item stays on the list until the next update.
    if (state == 2 && x == targetX && y == targetY) {
        Vector<std::shared_ptr<MapItem>>& list = WorldScreen::itemList;
        for (int32_t i = 0; i < list.size(); ++i) {
            if (list.elementAt(i).get() == this) {
                list.removeElementAt(i);
                break;
            }
        }
        const std::shared_ptr<Char> hero = Char::getMyChar();
        if (hero->itemFocus.get() == this) hero->itemFocus = nullptr;
        // The list or the hero's focus may have held the last reference, so no field may be
        // touched after this point.
        return;
    }
    // The pop lasts four ticks: state goes to -4, -8, -12, then -16, which becomes 1. Lifting y by
    // 12 at that moment matches the last drawn offset of -12, so the picture does not jump when
    // the fall begins.
    if (state <= 0) {
        state = static_cast<int8_t>(state - 4);
        if (state <= -13) {
            state = 1;
            y -= 12;
        }
    } else if (state == 1 || state == 2) {
        // A distance of 1 to 3 shifts down to a step of 0 and would never be covered, so the axis
        // jumps straight to its target.
        if (stepX == 0) x = targetX;
        if (stepY == 0) y = targetY;
        step(x, stepX, targetX);
        step(y, stepY, targetY);
    }
    if (hasAura()) advanceAura();
}

// The picture cycle has 40 frames and the circle 120 points, so three cycles fit one full turn.
// Every tenth index also starts an effect.
void MapItem::advanceAura() {
    auraFrame = auraFrame >= 39 ? 0 : auraFrame + 1;
    if (++auraIndex >= auraPointCount) auraIndex = 0;
    if (auraIndex % 10 == 0 && !GameCanvas::lowGraphics) EffectObjectB::createEffect(114, x - 5, y - 30, 1);
}

void MapItem::paint(GraphicsContext& g) {
    loadImages();
    // During the pop state is zero or negative and serves as the height offset; afterwards only
    // the fixed 3 pixels remain.
    const int32_t drawY = state <= 0 ? y + state + 3 : y + 3;
    if (hasAura()) {
        if (TileMap::imgShadow)
            g.drawImage(TileMap::imgShadow, x + 3, y, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
        // Frames 0 to 9 show the first image, 10 to 39 the second. An aura item returns here,
        // without flare, icon or focus marker.
        const std::shared_ptr<Image>& aura = auraFrame < 10 ? imgAura1 : imgAura2;
        if (aura) g.drawImage(aura, x, drawY, GraphicsContext::HCENTER | GraphicsContext::BOTTOM);
        return;
    }
    if (GameCanvas::gameTick % 4 == 0 && imgFlare)
        g.drawImage(imgFlare, x, y + state + 13, GraphicsContext::HCENTER | GraphicsContext::BOTTOM);
    if (template_)
        SmallImageCache::drawIcon(g, template_->iconId, x, drawY, 0, GraphicsContext::HCENTER | GraphicsContext::BOTTOM);
    // The marker above the focused item is dropped once the item flies to its picker.
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (hero->itemFocus.get() == this && state != 2 && Monster::hpBarImage)
        g.drawRegion(Monster::hpBarImage, 0, 24, 9, 6, 0, x, y - 17, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
}

void MapItem::paintSpecial(GraphicsContext& g) {
    // Without the circle (low graphics, or an item that has none) there is no point to draw.
    if (!hasAura() || GameCanvas::lowGraphics || auraIndex < 0 ||
        static_cast<size_t>(auraIndex) >= auraXs.size() || static_cast<size_t>(auraIndex) >= auraYs.size())
        return;
    loadImages();
    const size_t i = static_cast<size_t>(auraIndex);
    const int32_t px = auraXs[i], py = auraYs[i] + 3;
    // The circling point alternates between the aura image for frames 0 to 20 and the item's own
    // icon for 21 to 39. The hasAura check above guarantees the template used there.
    if (auraFrame < 21) {
        if (imgAura3) g.drawImage(imgAura3, px, py, GraphicsContext::HCENTER | GraphicsContext::BOTTOM);
    } else {
        SmallImageCache::drawIcon(g, template_->iconId, px, py, 0, GraphicsContext::HCENTER | GraphicsContext::BOTTOM);
    }
}
