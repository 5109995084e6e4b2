#include "ui/KeyboardInput.h"

void KeyboardInput::update() {}
