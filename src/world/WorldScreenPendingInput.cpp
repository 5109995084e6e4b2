// Operations the input calls; filled by the attack work.
#include "world/WorldScreen.h"

void WorldScreen::doFire(bool, bool) {}
void WorldScreen::selectKeySkill(const std::shared_ptr<IconRecord>&, bool) {}
void WorldScreen::autoUseBean() {}
void WorldScreen::attackTapped(const std::shared_ptr<MapObject>&) {}
// Reports no wall for any object, so callers never see a target as blocked.
bool WorldScreen::isWallBetween(const std::shared_ptr<MapObject>&) { return false; }
// Accepts every monster, a null pointer included.
bool WorldScreen::canTarget(const std::shared_ptr<Monster>&) { return true; }
// Never holds an action back.
bool WorldScreen::isHeroBusy() { return false; }
