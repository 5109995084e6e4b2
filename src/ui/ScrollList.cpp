/*
 * Turns pointer samples into a scroll position for a list. Each axis has an offset that is drawn
 * and a target it eases towards; a drag moves both, while a fling or clampTo moves the target and
 * leaves update() to bring the offset along. setup() has to run first, because the limits it
 * computes bound every target. pointerEvent() records the touch in isDown, and update() holds
 * fling and easing still until that touch ends.
 */
#include "ui/ScrollList.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "ui/GameCanvas.h"

namespace {

// The callers multiply in 64 bits, so a huge list saturates here instead of wrapping. Content
// shorter than the view gives a negative value and so a limit of 0.
int32_t clampLimit(int64_t v) {
    if (v < 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(v, std::numeric_limits<int32_t>::max()));
}

int32_t clampRange(int32_t v, int32_t limit) { return std::clamp(v, 0, std::max(0, limit)); }

// Moves a quarter of the gap per call and carries the sixteenths left over in rest. From 0 to 10:
// step 40 moves 2 and leaves 8, then 32 + 8 moves 2 more. Without the carry, a gap under 4 pixels
// would never close going up.
void ease(int32_t& offset, int32_t target, int32_t& step, int32_t& rest) {
    if (offset == target) return;
    step = (target - offset) * 4;
    offset += (rest + step) >> 4;
    rest = (rest + step) & 15;
}

}  // namespace

void ScrollList::setup(int32_t itemCount, int32_t itemSize, int32_t x, int32_t y, int32_t width, int32_t height,
                       bool vertical, int32_t columns) {
    this->itemCount = itemCount;
    this->itemSize = itemSize;
    this->x = x;
    this->y = y;
    this->width = width;
    this->height = height;
    this->isVertical = vertical;
    this->columns = columns;
    if (vertical) {
        const int64_t cols = columns > 0 ? columns : 1;
        // Rounds up so that a part-filled last row counts: 7 items in 3 columns give (7 + 2) / 3 =
        // 3 rows.
        const int64_t rows = itemCount > 0 ? (int64_t{itemCount} + cols - 1) / cols : 0;
        maxScrollY = clampLimit(int64_t{itemSize} * rows - height);
    } else {
        maxScrollX = clampLimit(int64_t{itemSize} * columns - width);
    }
}

void ScrollList::reset() {
    scrollX = scrollY = 0;
    scrollToX = scrollToY = 0;
    easeStepX = easeStepY = 0;
    easeRestX = easeRestY = 0;
    width = height = 0;
    maxScrollX = maxScrollY = 0;
}

// Sets only the target; update() does the moving. With height 200, item size 40 and offset 400 the
// target is 400 - 80 = 320, cut to the limit near either end.
void ScrollList::clampTo(int32_t offset) {
    if (isVertical)
        scrollToY = clampRange(offset - (height - itemSize) / 2, maxScrollY);
    else
        scrollToX = clampRange(offset - (width - itemSize) / 2, maxScrollX);
}

int32_t ScrollList::itemAt(int32_t along, int32_t across) const {
    // Above the first row, below the last or beyond the last column there is no item.
    if (itemSize <= 0 || along < 0) return -1;
    int64_t index = along / itemSize;
    if (isVertical && columns > 1) {
        if (across < 0) return -1;
        const int32_t column = across / itemSize;
        if (column >= columns) return -1;
        index = index * columns + column;
    }
    return index < itemCount ? static_cast<int32_t>(index) : -1;
}

LoginFlags ScrollList::pointerEvent() { return isVertical ? pointerEventVertical() : pointerEventHorizontal(); }

LoginFlags ScrollList::pointerEventVertical() { return pointerEventOnAxis(true); }

LoginFlags ScrollList::pointerEventHorizontal() { return pointerEventOnAxis(false); }

LoginFlags ScrollList::pointerEventOnAxis(bool vertical) {
    const int32_t p = vertical ? GameCanvas::pointerY : GameCanvas::pointerX;
    const int32_t start = vertical ? y : x;
    int32_t& offset = vertical ? scrollY : scrollX;
    int32_t& target = vertical ? scrollToY : scrollToX;
    const int32_t limit = vertical ? maxScrollY : maxScrollX;
    const int32_t across = scrollToX + GameCanvas::pointerX - x;   // the column of a vertical grid
    bool picked = false;

    if (GameCanvas::pointerDown) {
        if (!isDown) {
            if (GameCanvas::isPointerIn(x, y, width, height)) {
                // Filling all the samples with the press position makes the first drag distance
                // count from the press.
                pointerHistory.fill(p);
                isDown = true;
                pressPos = p;
                selected = -1;
                // A touch that stops a running fling must not also pick an item, so it is
                // remembered before the speed is cleared.
                wasMoving = flingSpeed != 0;
                flingSpeed = 0;
            }
        } else {
            holdTicks += 1;
            if (holdTicks > kLongPressTicks && p == pressPos && !wasMoving) {
                // The long press only notes the item here; it is reported as picked on release,
                // unless movement clears it first.
                selected = itemAt(target + pressPos - start, across);
                pressPos = kUsedPress;
            }
            if (p != pointerHistory[0]) selected = -1;
            const int32_t d = p - pointerHistory[0];
            pointerHistory[2] = pointerHistory[1];
            pointerHistory[1] = pointerHistory[0];
            pointerHistory[0] = p;
            // Past the ends the content follows at half speed.
            offset -= (offset < 0 || offset > limit) ? d / 2 : d;
            target = clampRange(target - d, limit);
        }
    }

    if (GameCanvas::pointerUp && isDown) {
        // Taking the release here leaves pointerUp false for code that reads it afterwards.
        GameCanvas::pointerUp = false;
        if (std::abs(p - pointerHistory[0]) <= kTapSlop && std::abs(p - pressPos) <= kTapSlop && !wasMoving) {
            pressPos = kUsedPress;
            flingSpeed = 0;
            // A tap after a small stretch lets the list spring back rather than stay stretched.
            target = clampRange(offset, limit);
            selected = itemAt(offset + p - start, across);
            picked = selected >= 0;
        } else if (selected < 0) {
            if (!wasMoving) {
                if (offset < 0) {
                    target = 0;
                } else if (offset > limit) {
                    target = limit;
                } else {
                    // The list runs with the finger: a movement of +15 gives speed -1000, which
                    // lowers the target by 10 pixels per tick.
                    const int32_t e = p - pointerHistory[2];
                    flingSpeed = e >= kFlingDistance ? -kFlingSpeed : e <= -kFlingDistance ? kFlingSpeed : 0;
                }
            }
        } else if (holdTicks >= kLongPressTicks + 1) {
            // Reached when a long press has set an item and the finger has not moved since.
            picked = true;
            holdTicks = 0;
        }
        holdTicks = 0;
        isDown = false;
    }
    return LoginFlags(picked, selected, isDown);
}

void ScrollList::update() {
    if (flingSpeed != 0 && !isDown) {
        int32_t& target = isVertical ? scrollToY : scrollToX;
        int32_t& offset = isVertical ? scrollY : scrollX;
        const int32_t limit = isVertical ? maxScrollY : maxScrollX;
        const int32_t a = target + flingSpeed / 100;
        if (a < 0) {
            target = 0;
        } else if (a > limit) {
            target = limit;
        } else {
            target = a;
            // Offset and target move together during a fling, so no easing lags behind it. At an
            // end only the target is set and the offset eases there.
            offset = a;
        }
        // The speed falls by a tenth per tick, 1000, 900, 810 and so on, and drops to 0 once it is
        // 111 or less, where 9 * 111 = 999.
        flingSpeed = std::abs(9 * flingSpeed) >= 1000 ? flingSpeed * 9 / 10 : 0;
    }
    if (!isDown) {
        ease(scrollX, scrollToX, easeStepX, easeRestX);
        ease(scrollY, scrollToY, easeStepY, easeRestY);
    }
}
