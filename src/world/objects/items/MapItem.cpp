#include "world/objects/items/MapItem.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "device/GameMath.h"
#include "ui/GameCanvas.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"

std::shared_ptr<Image> MapItem::flareImage;
bool MapItem::flareLoaded = false;

const std::shared_ptr<Image>& MapItem::getFlareImage() {
    if (!flareLoaded) {
        flareLoaded = true;
        flareImage = GameCanvas::loadImage("/mainImage/myTexture2dflare.png");
    }
    return flareImage;
}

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
    template_ = ItemTemplateTable::get(templateId);
    if (!template_) throw std::out_of_range("MapItem: no item template " + std::to_string(templateId));
    if (template_->type == kAuraType) {
        this->auraRadius = auraRadius;
        initAura();
    }
}

void MapItem::initAura() {
    auraPointCount = kAuraPoints;
    auraCenterX = x;
    auraCenterY = y;
    auraAngle = 0;
    if (GameCanvas::lowGraphics) return;
    auraAngleStep = kAuraStep;
    auraCos.assign(kAuraPoints, 0);
    auraSin.assign(kAuraPoints, 0);
    auraXs.assign(kAuraPoints, 0);
    auraYs.assign(kAuraPoints, 0);
    buildAura();
}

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

void MapItem::setTarget(int32_t x_, int32_t y_) {
    targetX = x_;
    targetY = y_;
    state = 2;
    stepX = (x_ - x) >> 2;
    stepY = (y_ - y) >> 2;
}
