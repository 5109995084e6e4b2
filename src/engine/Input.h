#pragma once
// The input state of the current frame, as the game's input pump reads it.
// Positions are screen pixels with the origin at the BOTTOM left.
// Pointer down / held / up are per-frame states: the same on every GUI event of the frame.
// The wheel axis is per GUI event (non-zero only on the wheel's own event).
#include <cstdint>
#include <set>

#include "engine/Types.h"

namespace engine {

struct InputState {
    bool pointerWentDown = false;  // primary button pressed during this frame
    bool pointerHeld = false;      // primary button is down in this frame (includes the press)
    bool pointerWentUp = false;    // primary button released during this frame
    Vec2 pointer;                  // bottom-left origin
    Vec2 mouse;                    // bottom-left origin
    float wheel = 0;               // wheel axis of the current GUI event (up positive, 0.1 a notch)
    std::set<int32_t> keysHeld;    // engine key codes held at the end of the frame's input
    bool anyKeyWentDown = false;   // some key went down in this frame

    bool keyHeld(int32_t code) const { return keysHeld.count(code) != 0; }
};

}  // namespace engine
