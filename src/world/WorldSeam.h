#pragma once
// Stand-ins for the character attack state, icon-cache and world-screen state that the directed
// and flying effects read (Char::doAttack, the attack flags and records, SmallImageCache::drawIcon),
// until those classes carry it; then these go and the readers use the classes. Empty hooks mean: nothing happens, nothing drawn.
#include <cstdint>
#include <functional>
#include <memory>

#include "device/RandomGen.h"

class Char;
class GraphicsContext;
class Image;

struct WorldSeam {
    // A projectile of the owner arrived: drop Char::directedEffect, run Char::doAttack and, for the
    // own hero, Char::emptyHook.
    static std::function<void(Char& owner)> projectileHit;
    // Draws a small icon; SmallImageCache::drawIcon unless a test stands in.
    static std::function<void(GraphicsContext& g, int32_t id, int32_t x, int32_t y, int32_t transform,
                              int32_t anchor)>
        drawIcon;

    // --- the flying effect's owner (Char fields and operations of the same names) ---------------
    struct OwnerState {
        bool isBlastAttack = false;
        bool secondAttackFlag = false;
    };
    static std::function<OwnerState(const Char& owner)> ownerState;   // empty: all clear
    static std::function<void(Char& owner)> clearBlastAttack;
    static std::function<void(Char& owner)> clearSecondAttackFlag;
    // Char::doAttack of the owner and, for the own hero, Char::emptyHook.
    static std::function<void(Char& owner)> doAttack;
    // Clears the owner's Char::flyingEffect, isAttacking, attackRecord and pendingAttackRecord.
    static std::function<void(Char& owner)> endFlyingAttack;
    // CharEffect's shared generator.
    static RandomGen charEffectRandom;
};
