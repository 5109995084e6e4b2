/*
 * Picks the zoom level from the screen's pixel area and the platform flags, and reports the screen
 * size in logical units. The constructor reads GuiScale's size, so GuiScale::init must run first;
 * getWidth and getHeight then use the zoom level it set.
 */
#include "gfx/ScreenSetup.h"

#include <string>

#include "engine/Engine.h"
#include "gfx/GraphicsContext.h"
#include "gfx/GuiScale.h"
#include "host/Main.h"
#include "ui/GameCanvas.h"

std::shared_ptr<ScreenSetup> ScreenSetup::instance;

namespace {

const char* boolText(bool b) { return b ? "True" : "False"; }

// Adds the remainder to the quotient: 1082 pixels at zoom 4 give 270 + 2 = 272.
int32_t logicalSize(float pixels) {
    const int32_t w = static_cast<int32_t>(pixels);
    const int32_t z = GraphicsContext::zoomLevel;
    return w / z + w % z;
}

}  // namespace

ScreenSetup::ScreenSetup() {
    chooseZoomLevel(static_cast<int32_t>(GuiScale::screenWidth), static_cast<int32_t>(GuiScale::screenHeight));
}

void ScreenSetup::chooseZoomLevel(int32_t w, int32_t h) {
    const int32_t p = w * h;
    if (engine::Engine::exists()) {
        engine::Engine::get().log(std::string("isPc: ") + boolText(Main::isPC) + " | isWindowsPhone: " +
                                  boolText(Main::isWindowsPhone) + " | W = " + std::to_string(w) + " , H = " +
                                  std::to_string(h) + " = " + std::to_string(p) +
                                  " | Touch: " + boolText(GameCanvas::isTouch));
    }
    // A reference, so the branches set the shared zoom level directly. On 1280 x 720, 921600
    // pixels, a PC gets 2 and a Windows Phone 3. Without a platform flag, areas below 153601 keep
    // the level already set.
    int32_t& zoom = GraphicsContext::zoomLevel;
    if (Main::isWindowsPhone) {
        zoom = p > 2073599 ? 4 : p >= 384001 ? 3 : 2;
    } else if (Main::isPC) {
        zoom = p > 479999 ? 2 : 1;
    } else if (Main::isIpod) {
        zoom = 2;
    } else if (p > 2073599) {
        zoom = 4;
    } else if (p > 691199) {
        zoom = 3;
    } else if (p >= 153601) {
        zoom = 2;
    }
}

int32_t ScreenSetup::getWidth() const { return logicalSize(GuiScale::screenWidth); }

int32_t ScreenSetup::getHeight() const { return logicalSize(GuiScale::screenHeight); }
