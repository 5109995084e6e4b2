/*
 * Passes the arguments of both calls to HandlerSeam::note; a map item is returned with just its
 * itemId set from them, while a waypoint call leaves nothing but the note.
 */
#include "handler/MapRoadSeams.h"

#include "handler/HandlerSeam.h"
#include "world/objects/MapItem.h"

std::shared_ptr<MapItem> makeMapItem(int32_t ownerId, int32_t itemId, int32_t templateId, int32_t x, int32_t y,
                                     int32_t extra) {
    HandlerSeam::note("MapItem", {ownerId, itemId, templateId, x, y, extra});
    auto item = std::make_shared<MapItem>();
    item->itemId = itemId;
    return item;
}

void makeMapWaypoint(int16_t minX, int16_t minY, int16_t maxX, int16_t maxY, bool flagA, bool flagB,
                     const std::string& name) {
    HandlerSeam::note("MapWaypoint", {minX, minY, maxX, maxY, flagA, flagB, name});
}
