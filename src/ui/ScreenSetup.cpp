/*
 * Building a ScreenSetup fixes the shared zoom level from the truncated screen size; the getters
 * divide by whatever zoom is current when they are called.
 */
#include "ui/ScreenSetup.h"

#include <string>

#include "gfx/GraphicsContext.h"
#include "gfx/GuiScale.h"

std::shared_ptr<ScreenSetup> ScreenSetup::instance;

namespace {

int32_t logicalSize(float pixels) {
    const int32_t w = static_cast<int32_t>(pixels);
    // The zoom must not be 0. At zoom 2, 721 pixels give 360 + 1 = 361.
    const int32_t z = GraphicsContext::zoomLevel;
    return w / z + w % z;
}

}  // namespace

ScreenSetup::ScreenSetup() {
    chooseZoomLevel(static_cast<int32_t>(GuiScale::screenWidth), static_cast<int32_t>(GuiScale::screenHeight));
}

int32_t ScreenSetup::getWidth() const { return logicalSize(GuiScale::screenWidth); }

int32_t ScreenSetup::getHeight() const { return logicalSize(GuiScale::screenHeight); }
