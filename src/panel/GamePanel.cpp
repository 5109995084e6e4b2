#include "panel/GamePanel.h"

void GamePanel::loadImages() {}
