/*
 * Defines the world screen's static view flag, which starts out false.
 */
#include <memory>

#include "world/WorldScreen.h"
#include "world/objects/chars/SeedPlantNpc.h"

bool WorldScreen::viewFlag = false;

