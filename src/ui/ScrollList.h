#pragma once
// Touch scrolling shared by the client's lists: drag with a rubber band at the ends, fling,
// easing towards a target, and picking an item by tap or long press. It paints nothing; the
// owner feeds it once per tick (pointerEvent, then update) and draws its items shifted by the
// scroll offset. One object serves one list, vertical (rows, maybe several columns) or
// horizontal (one row). Main thread only.
#include <array>
#include <cstdint>

#include "ui/LoginFlags.h"

class ScrollList {
public:
    static constexpr int32_t kTapSlop = 19;          // a release this close to press and last sample is a tap
    static constexpr int32_t kLongPressTicks = 5;    // held still for more calls than this: a long press
    static constexpr int32_t kFlingDistance = 11;    // movement over the last samples that starts a fling
    static constexpr int32_t kFlingSpeed = 1000;     // hundredths of a pixel per tick
    static constexpr int32_t kUsedPress = -1000;     // pressPos once the press has picked

    bool isVertical = true;
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t itemSize = 0;    // row height (vertical) or item width (horizontal)
    int32_t itemCount = 0;
    int32_t columns = 0;     // items per row (vertical) or in the row (horizontal)
    int32_t scrollX = 0, scrollY = 0;         // may leave the limits while dragging
    int32_t scrollToX = 0, scrollToY = 0;     // within 0 and the limit
    int32_t maxScrollX = 0, maxScrollY = 0;   // never below 0
    int32_t easeStepX = 0, easeStepY = 0;
    int32_t easeRestX = 0, easeRestY = 0;     // 0..15
    std::array<int32_t, 3> pointerHistory{};  // along the axis, newest first
    int32_t pressPos = 0;
    bool isDown = false;       // a touch that began inside is in progress
    bool wasMoving = false;    // the list still flung when the touch began
    int32_t flingSpeed = 0;    // hundredths of a pixel per tick
    int32_t holdTicks = 0;
    int32_t selected = 0;      // the picked item, -1 for none

    ScrollList() = default;

    // Stores the grid and rectangle and computes the limit of the scrolling axis; the other
    // limit and the offsets stay. A column count below 1 counts as one column.
    void setup(int32_t itemCount, int32_t itemSize, int32_t x, int32_t y, int32_t width, int32_t height,
               bool vertical, int32_t columns);
    // Back to the top: offsets, targets, easing, size and limits 0.
    void reset();
    // Eases so that the item at this offset stands in the middle.
    void clampTo(int32_t offset);

    // One pointer step from the canvas's pointer state.
    LoginFlags pointerEvent();
    LoginFlags pointerEventVertical();
    LoginFlags pointerEventHorizontal();
    // One tick of fling and easing.
    void update();

    // The item under a point given in content coordinates (along the axis, and across it for
    // the columns of a vertical list); -1 when no item lies there.
    int32_t itemAt(int32_t along, int32_t across) const;

private:
    LoginFlags pointerEventOnAxis(bool vertical);
};
