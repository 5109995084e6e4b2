#pragma once
// Chooses the zoom level from the screen's pixel count and reports the logical size.
#include <cstdint>
#include <memory>

class GameCanvas;

class ScreenSetup {
public:
    static std::shared_ptr<ScreenSetup> instance;

    // Chooses the zoom level from GuiScale's screen size.
    ScreenSetup();

    // Sets GraphicsContext::zoomLevel for a w x h pixel screen on the current platform.
    static void chooseZoomLevel(int32_t w, int32_t h);

    // Logical size: W / z + W % z, so a width the zoom does not divide keeps the remainder.
    int32_t getWidth() const;
    int32_t getHeight() const;

    GameCanvas* canvas = nullptr;   // set by the canvas init; not owned
};
