#include "world/WorldSeam.h"

#include "gfx/SmallImageCache.h"

std::function<std::optional<WorldSeam::TargetBox>(const Char&)> WorldSeam::focusedMonster;
std::function<std::optional<WorldSeam::TargetBox>(const Char&)> WorldSeam::focusedChar;
std::function<void(Char&)> WorldSeam::projectileHit;
std::function<void(GraphicsContext&, int32_t, int32_t, int32_t, int32_t, int32_t)> WorldSeam::drawIcon =
    &SmallImageCache::drawIcon;
int32_t WorldSeam::heroStatus = 0;
std::shared_ptr<Image> WorldSeam::joystickImage;
std::shared_ptr<Image> WorldSeam::joystickKnobImage;
