#include "world/MapTableScreen.h"

std::shared_ptr<MapTableScreen> MapTableScreen::instance;
bool MapTableScreen::returnFlag = false;

std::shared_ptr<MapTableScreen> MapTableScreen::getInstance() {
    if (!instance) instance = std::make_shared<MapTableScreen>();
    return instance;
}
