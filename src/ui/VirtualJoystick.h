#pragma once
// The on-screen pad of touch devices. A drag that begins in the pad's zone puts the pad under the
// finger; the direction from its centre to the finger sets the same key flags as the arrow
// keys. Everything rests while the world screen's analog flag is off.
#include <cstdint>

class GraphicsContext;

class VirtualJoystick {
public:
    static constexpr int32_t kDeadZone = 4;     // a finger this close on both axes changes nothing
    static constexpr int32_t kSteadySlop = 2;   // drag samples this close count as a steady finger
    static constexpr int32_t kRestX = 45;

    int32_t radius = 28;   // how far the knob may leave the base
    bool isLarge = false, isSmall = false, isMedium = false;
    int32_t zoneLeft = 0, zoneRight = 0, zoneTop = 0, zoneBottom = 0;
    int32_t baseX = 0, baseY = 0;
    int32_t knobX = 0, knobY = 0;
    int32_t lastKnobX = 0, lastKnobY = 0;   // last knob position inside the base square
    int32_t dx = 0, dy = 0;                 // finger minus base
    int32_t distance = 0;
    int32_t angle = 0;                      // degrees 0..359, y pointing down
    bool isHeld = false;

    // Screen class and zone by the canvas size now.
    VirtualJoystick();

    void update();
    void paint(GraphicsContext& g);
    bool isPressed() const;
    // The pointer lies in the zone or in the 50 pixels at the right edge.
    bool getDirection() const;

private:
    bool inZone(int32_t px, int32_t py) const;
    bool inBaseSquare(int32_t px, int32_t py) const;
    void moveToRest();
    bool fingerSteady() const;
    void setDirectionKeys() const;
};
