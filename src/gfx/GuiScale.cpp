#include "gfx/GuiScale.h"

#include "engine/Engine.h"

float GuiScale::screenWidth = 0;
float GuiScale::screenHeight = 0;
bool GuiScale::scaled = false;
std::vector<engine::Matrix2D> GuiScale::matrixStack;

void GuiScale::init() {
    engine::Engine& e = engine::Engine::get();
    screenWidth = static_cast<float>(e.screenWidth());
    screenHeight = static_cast<float>(e.screenHeight());
    scaled = false;
}
