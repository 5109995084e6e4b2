#pragma once
// The ledge clip shared by character and monster shadows: a shadow standing near a ledge is
// cut at the tile edge instead of hanging over the drop.
#include <cstdint>

class GraphicsContext;

struct ShadowClip {
    // Clips g for a shadow whose ground point is (sx, sy), in world pixels; no clip when the
    // ground around it is whole.
    static void clipAtLedge(GraphicsContext& g, int32_t sx, int32_t sy);
    // The world view again: camera, view size, widened by the objects' offset above and below.
    static void resetToWorldView(GraphicsContext& g);
};
