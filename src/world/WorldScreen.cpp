#include "world/WorldScreen.h"

void WorldScreen::loadImages() {}
