#pragma once
// The tile map of the current map.
#include <cstdint>

class TileMap {
public:
    static int32_t mapId;   // the current map

    // The tile map's static images; run once by the host's set-up.
    static void loadImages();
};
