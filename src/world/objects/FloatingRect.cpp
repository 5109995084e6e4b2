#include "world/objects/FloatingRect.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "device/SysUtil.h"
#include "gfx/GraphicsContext.h"

namespace {

// Toward zero, held inside int32 so a spark that has flown for ages stays defined.
int32_t toPixel(double v) {
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    if (!(v > lo)) return std::numeric_limits<int32_t>::min();
    if (v >= hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

}  // namespace

void FloatingRect::paint(GraphicsContext& g) {
    g.setColor(colour);
    g.fillRect(screenWidth - x, screenHeight - y, 1, 2);
    g.fillRect(screenWidth - previousX[0], screenHeight - previousY[0], 1, 2);
    g.fillRect(screenWidth - previousX[1], screenHeight - previousY[1], 1, 2);
    if (isMoving) update();
}

void FloatingRect::update() {
    const int64_t now = SysUtil::currentTimeMillis();
    if (now - lastStepTime < stepInterval) return;
    ++step;
    lastStepTime = now;
    previousX[1] = previousX[0];
    previousY[1] = previousY[0];
    previousX[0] = x;
    previousY[0] = y;
    const double rad = angle * std::numbers::pi / 180.0;
    const double t = step;
    x = toPixel(startX + speed * std::cos(rad) * t);
    // y counts up from the bottom: the spark rises, then falls back
    y = toPixel(startY + speed * std::sin(rad) * t - gravity * t * t / 2.0);
}
