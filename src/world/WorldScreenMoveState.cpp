// The world screen's state that the move request keeps.
#include "world/WorldScreen.h"

int32_t WorldScreen::moveMessageCount = 0;
