#pragma once
// TEMPORARY until MapItem carries its constructors, fields and setTarget: the map handlers make
// and move map items only through these calls, written as MapItem's own will be.
//   makeFallingMapItem = MapItem(itemId, templateId, startX, startY, landX, landY)
//   makePlacedMapItem  = MapItem(ownerId, itemId, templateId, x, y, auraRadius)
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "world/objects/MapItem.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"

namespace mapitemseam {

class StandInMapItem : public MapItem {
public:
    int32_t x = 0, y = 0;
    int32_t targetX = 0, targetY = 0;
    int32_t ownerId = 0;
    int32_t auraRadius = 0;
    int8_t state = 0;
    std::shared_ptr<ItemTemplate> template_;
};

inline std::shared_ptr<MapItem> makeFallingMapItem(int32_t itemId, int32_t templateId, int32_t startX, int32_t startY,
                                                   int32_t landX, int32_t landY) {
    auto item = std::make_shared<StandInMapItem>();
    item->itemId = itemId;
    item->template_ = ItemTemplateTable::get(static_cast<int16_t>(templateId));
    item->x = startX;
    item->y = startY;
    item->targetX = landX;
    item->targetY = landY;
    return item;
}

inline std::shared_ptr<MapItem> makePlacedMapItem(int32_t ownerId, int32_t itemId, int32_t templateId, int32_t x,
                                                  int32_t y, int32_t auraRadius) {
    auto item = std::make_shared<StandInMapItem>();
    item->itemId = itemId;
    item->ownerId = ownerId;
    item->template_ = ItemTemplateTable::get(static_cast<int16_t>(templateId));
    item->x = item->targetX = x;
    item->y = item->targetY = y;
    item->state = 1;
    if (item->template_ && item->template_->type == 22) item->auraRadius = auraRadius;
    return item;
}

inline StandInMapItem& fields(const std::shared_ptr<MapItem>& item) {
    auto* standIn = dynamic_cast<StandInMapItem*>(item.get());
    if (!standIn) throw std::logic_error("map item without fields");
    return *standIn;
}

// MapItem.setTarget
inline void setTarget(const std::shared_ptr<MapItem>& item, int32_t x, int32_t y) {
    StandInMapItem& f = fields(item);
    f.targetX = x;
    f.targetY = y;
    f.state = 2;
}

}  // namespace mapitemseam
