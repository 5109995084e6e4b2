#pragma once
// A rectangle of the current map through which the player leaves it: an exit at a map edge or a
// door. Creation decides whether the waypoint exists for this player on this map; one that does
// gets a caption box in the popup list, whose command comes back here, and joins
// TileMap::waypoints. One that does not is ignored by everyone.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/ActionListener.h"

class PopupBox;

class MapWaypoint : public ActionListener, public std::enable_shared_from_this<MapWaypoint> {
    struct Key {};   // construction goes through create, which can hand out the waypoint itself

public:
    static constexpr int32_t kWalkTo = 1;    // caption action: walk to the waypoint
    static constexpr int32_t kGoThrough = 2; // caption action: go through it

    // Stores the six values and runs the creation steps; the waypoint is returned whether it
    // was created or not.
    static std::shared_ptr<MapWaypoint> create(int16_t minX, int16_t minY, int16_t maxX, int16_t maxY,
                                               bool isEnter, bool isHomeOnly, const std::string& name);
    MapWaypoint(Key, int16_t minX, int16_t minY, int16_t maxX, int16_t maxY, bool isEnter, bool isHomeOnly);

    // The caption's actions: 1 walks the hero there, 2 takes it through (walking there first
    // when it stands neither in nor near a waypoint). Other ids do nothing.
    void perform(int32_t actionId, const std::any& param) override;

    int16_t minX = 0, minY = 0, maxX = 0, maxY = 0;   // map pixels
    bool isEnter = false;     // a door to walk into rather than an edge exit
    bool isHomeOnly = false;  // on the three home maps, only for the race that lives there
    // The caption box; none when the waypoint was not created. The popup list owns the box, and
    // the box's command holds the waypoint, so this side stays weak.
    std::weak_ptr<PopupBox> popup;

private:
    // False when this player on this map has no such waypoint.
    bool exists() const;
    void createCaption(const std::string& name);
    void walkTo(int32_t targetY);
    void goThrough();
};
