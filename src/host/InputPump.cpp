#include "host/InputPump.h"

void InputPump::run(const engine::GuiEvent& /*event*/) {}
