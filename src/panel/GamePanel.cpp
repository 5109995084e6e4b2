#include "panel/GamePanel.h"

std::vector<std::string> GamePanel::optionTexts;
std::vector<std::string> GamePanel::soundMenuTexts;
int32_t GamePanel::panelWidth = 240;
int32_t GamePanel::graphicsLevel = 0;

void GamePanel::loadImages() {}
