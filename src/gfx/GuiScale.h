#pragma once
// The screen's pixel size as the host read it at start.
#include <vector>

#include "engine/Types.h"

class GuiScale {
public:
    static float screenWidth;
    static float screenHeight;
    static bool scaled;
    // Nothing pushes onto it; kept for code that expects the stack to exist.
    static std::vector<engine::Matrix2D> matrixStack;

    // Reads the engine's screen size; call before anything else reads it.
    static void init();
};
