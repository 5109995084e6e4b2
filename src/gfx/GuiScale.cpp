/*
 * Copies the engine's screen width and height into shared static floats. Both read 0 until init
 * has run, so ScreenSetup, which picks the zoom level from them, must be built afterwards.
 */
#include "gfx/GuiScale.h"

#include <string>

#include "device/NoOpHooks.h"
#include "engine/Engine.h"

float GuiScale::screenWidth = 0;
float GuiScale::screenHeight = 0;
bool GuiScale::scaled = false;
std::vector<engine::Matrix2D> GuiScale::matrixStack;

void GuiScale::init() {
    engine::Engine& e = engine::Engine::get();
    NoOpHooks::logTrace("Init Scale GUI: Screen.w=" + std::to_string(e.screenWidth()) +
                        " Screen.h=" + std::to_string(e.screenHeight()));
    screenWidth = static_cast<float>(e.screenWidth());
    screenHeight = static_cast<float>(e.screenHeight());
    scaled = false;
}
