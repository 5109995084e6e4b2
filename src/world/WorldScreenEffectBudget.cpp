/*
 * Defines a single static counter of the world screen, zero at start.
 */
#include "world/WorldScreen.h"

int32_t WorldScreen::effectPaintCount = 0;
