#pragma once
// The map-table screen. Minimal until it is built: the canvas tells it apart by its type.
#include "ui/GameScreen.h"

class MapTableScreen : public GameScreen {
public:
    static bool returnFlag;   // the creation screen is handing back to the world
};
