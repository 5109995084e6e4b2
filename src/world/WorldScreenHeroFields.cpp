// The world-screen fields the hero handlers read.
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/chars/Char.h"

// Starts as a null pointer, so it must be assigned before anything dereferences it.
std::shared_ptr<Char> WorldScreen::mainChar;
bool WorldScreen::vciFlag = false;
int64_t WorldScreen::timeOrigin = 0;
int8_t WorldScreen::nameBadge = 0;
bool WorldScreen::skillResetMode = false;
int32_t WorldScreen::selectedIndex = 0;

// Pure forwarding; TileMap does the loading.
void WorldScreen::loadWaterImages() { TileMap::loadWaterImages(); }
