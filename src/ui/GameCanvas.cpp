#include "ui/GameCanvas.h"

int32_t GameCanvas::width = 0;
int32_t GameCanvas::height = 0;
bool GameCanvas::isTouch = false;
