/*
 * Limits the clip rectangle of a shadow near a ledge to the tile it stands on, judging by the
 * flags of the tiles around its ground point. The caller restores the world view with
 * resetToWorldView once the shadow is drawn.
 */
#include "world/ShadowClip.h"

#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"

void ShadowClip::clipAtLedge(GraphicsContext& g, int32_t sx, int32_t sy) {
    const int32_t t = TileMap::tileSize;
    const int32_t half = t / 2;
    const int32_t top = (sy - 30) - (sy - 30) % t;
    const int32_t left = sx - sx % t;
    const int32_t row = (sy + 1) / t;
    // The first match wins. The three-argument tests take pixels and a flag; the two-argument ones
    // take tile coordinates and want an empty flag word, so a cell off the grid (1000) never
    // counts as a drop.
    if (TileMap::tileTypeAt(sx + half, sy + 1, TileMap::T_LEFT)) {
        g.setClip(left, top, t, 100);
    } else if (TileMap::tileTypeAt((sx - half) / t, row) == 0) {
        g.setClip(left, top, 100, 100);
    } else if (TileMap::tileTypeAt((sx + half) / t, row) == 0) {
        g.setClip(left, top, t, 100);
    } else if (TileMap::tileTypeAt(sx - half, sy + 1, TileMap::T_RIGHT)) {
        g.setClip(t * (sx / 24), top, t, 100);
    }
}

void ShadowClip::resetToWorldView(GraphicsContext& g) {
    const int32_t margin = GameCanvas::objectOffsetY;
    g.setClip(WorldScreen::camX, WorldScreen::camY - margin, WorldScreen::viewWidth,
              WorldScreen::viewHeight + 2 * margin);
}
