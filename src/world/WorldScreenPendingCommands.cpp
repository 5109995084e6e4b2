// Operations the world's command handler calls that another work builds.
#include "world/WorldScreen.h"

// filled by the attack work
void WorldScreen::doFire(bool /*fromKey*/, bool /*force*/) {}
// filled by the attack work
void WorldScreen::useSkill(const std::shared_ptr<IconRecord>& /*skill*/, bool /*fromKey*/) {}
