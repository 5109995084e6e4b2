#pragma once
// Turns the engine's pointer, key, wheel and mouse input into canvas events, once per GUI event.
#include "engine/Host.h"

class InputPump {
public:
    static void run(const engine::GuiEvent& event);
};
