#pragma once
// What the hero can tap, target or hit: characters, monsters and items on the map.
#include <cstdint>

class MapObject {
public:
    virtual ~MapObject() = default;
    virtual int32_t getX() = 0;   // foot point, map pixels
    virtual int32_t getY() = 0;
    virtual int32_t getWidth() = 0;   // tap area around the foot point
    virtual int32_t getHeight() = 0;
    virtual void stopMoving() = 0;    // called when the object becomes the hero's target
    virtual bool isDead() = 0;        // a dead object cannot be tapped
};
