#include "world/WorldSeam.h"

#include "gfx/SmallImageCache.h"

std::function<void(Char&)> WorldSeam::projectileHit;
std::function<void(GraphicsContext&, int32_t, int32_t, int32_t, int32_t, int32_t)> WorldSeam::drawIcon =
    &SmallImageCache::drawIcon;
std::function<WorldSeam::OwnerState(const Char&)> WorldSeam::ownerState;
std::function<void(Char&)> WorldSeam::clearBlastAttack;
std::function<void(Char&)> WorldSeam::clearSecondAttackFlag;
std::function<void(Char&)> WorldSeam::doAttack;
std::function<void(Char&)> WorldSeam::endFlyingAttack;
RandomGen WorldSeam::charEffectRandom;
