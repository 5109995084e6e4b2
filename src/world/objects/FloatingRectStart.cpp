// FloatingRect takes the canvas's size as its bounds when it starts.
#include "world/objects/FloatingRect.h"

#include "device/SysUtil.h"
#include "ui/GameCanvas.h"

FloatingRect::FloatingRect(int32_t startX, int32_t startY, int32_t speed, int32_t angle, int32_t colour)
    : startX(startX),
      startY(startY),
      previousX{startX, startX},
      previousY{startY, startY},
      speed(speed),
      angle(angle),
      colour(colour),
      lastStepTime(SysUtil::currentTimeMillis()),
      screenWidth(GameCanvas::width),
      screenHeight(GameCanvas::height) {}
