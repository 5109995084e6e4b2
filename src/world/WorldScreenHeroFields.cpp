// The world-screen fields the hero handlers read, and the stand-ins of its later operations.
#include "handler/HandlerSeam.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/chars/Char.h"

std::shared_ptr<Char> WorldScreen::mainChar;
int32_t WorldScreen::type6ItemCount = 0;
bool WorldScreen::vciFlag = false;
int64_t WorldScreen::timeOrigin = 0;
int8_t WorldScreen::nameBadge = 0;
bool WorldScreen::skillResetMode = false;
int32_t WorldScreen::selectedIndex = 0;

void WorldScreen::loadWaterImages() { TileMap::loadWaterImages(); }
void WorldScreen::sortSkills() { HandlerSeam::note("WorldScreen.sortSkills"); }
void WorldScreen::setKeySkills(const std::optional<std::vector<int8_t>>& ids) {
    HandlerSeam::note("WorldScreen.setKeySkills", {ids});
}
void WorldScreen::setOnScreenSkills(const std::optional<std::vector<int8_t>>& ids) {
    HandlerSeam::note("WorldScreen.setOnScreenSkills", {ids});
}
void WorldScreen::setCurrentSkill(const std::optional<std::vector<int8_t>>& ids) {
    HandlerSeam::note("WorldScreen.setCurrentSkill", {ids});
}
