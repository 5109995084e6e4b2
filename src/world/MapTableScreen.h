#pragma once
// The map-table screen. Minimal until it is built: the canvas tells it apart by its type.
#include <memory>

#include "ui/GameScreen.h"

class MapTableScreen : public GameScreen {
public:
    static std::shared_ptr<MapTableScreen> instance;   // none until getInstance makes it
    static bool returnFlag;   // set just before the screen is shown from the server's command; the creation
                              // screen is handing back to the world

    static std::shared_ptr<MapTableScreen> getInstance();
};
