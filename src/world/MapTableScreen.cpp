#include "world/MapTableScreen.h"

bool MapTableScreen::returnFlag = false;
