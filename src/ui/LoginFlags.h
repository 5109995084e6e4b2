#pragma once
// What one pointer step of a scroll list reports to its owner.
#include <cstdint>

class LoginFlags {
public:
    bool isPicked = false;       // an item was tapped or long-pressed during this step
    int32_t selectedIndex = 0;   // the picked item, -1 for none
    bool isDown = false;         // the list owns the touch

    LoginFlags() = default;
    LoginFlags(bool isPicked, int32_t selectedIndex, bool isDown)
        : isPicked(isPicked), selectedIndex(selectedIndex), isDown(isDown) {}
};
