#pragma once
// TEMPORARY: the map items' and waypoints' constructors are being built elsewhere. The map
// loader calls them through these two functions with the constructors' own arguments; once the
// classes land, the calls become `std::make_shared<MapItem>(...)` and
// `std::make_shared<MapWaypoint>(...)` and this header goes.
#include <cstdint>
#include <memory>
#include <string>

class MapItem;

// MapItem(ownerId, itemId, templateId, x, y, extra): an item lying on the map.
std::shared_ptr<MapItem> makeMapItem(int32_t ownerId, int32_t itemId, int32_t templateId, int32_t x, int32_t y,
                                     int32_t extra);
// MapWaypoint(minX, minY, maxX, maxY, flagA, flagB, name): the constructor registers the waypoint.
void makeMapWaypoint(int16_t minX, int16_t minY, int16_t maxX, int16_t maxY, bool flagA, bool flagB,
                     const std::string& name);
