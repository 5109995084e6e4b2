#include "screens/ButtonPanelScreen.h"

std::shared_ptr<ButtonPanelScreen> ButtonPanelScreen::instance;

std::shared_ptr<ButtonPanelScreen> ButtonPanelScreen::getInstance() {
    if (!instance) instance = std::make_shared<ButtonPanelScreen>();
    return instance;
}
