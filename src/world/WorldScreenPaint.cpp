// The world frame: backdrop, tiles and the world's objects in their layers, then the HUD.
#include "world/WorldScreen.h"

#include "gfx/GraphicsContext.h"

void WorldScreen::paintMapEffects(GraphicsContext&, int32_t) {}
