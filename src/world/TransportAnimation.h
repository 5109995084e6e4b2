#pragma once
// The craft that carries a character off the map or brings one in. Built as far as the
// message handlers need it: the constructor and the list; update and painting come later.
#include <cstdint>
#include <memory>

#include "device/Vector.h"

class TransportAnimation {
public:
    int32_t x = 0, y = 5;
    int32_t headPart = 0;
    int32_t arriving = 0;   // 1 arrival, 0 departure
    bool isOwn = false;
    int32_t groundY = 0;
    int32_t charId = 0;
    int32_t dir = 1;
    int32_t kind = 0;       // 0..2 small crafts, 3 and above the big craft
    bool descending = true;
    bool leaving = false;
    bool moving = false;
    bool riderShown = false;
    int32_t ticks = 0;
    int32_t fallSpeed = 1;
    bool landed = false;
    bool impactDone = false;
    int32_t holeTicks = 0;
    bool soundOn = false;

    static Vector<std::shared_ptr<TransportAnimation>> list;

    // Finds the landing height below (x, y) on the current map.
    TransportAnimation(int32_t x, int32_t y, int32_t headPart, int32_t dir, int32_t arriving, bool isOwn,
                       int32_t kind);
    static void addAnimation(const std::shared_ptr<TransportAnimation>& animation) { list.addElement(animation); }
};
