#include "screens/TwoFieldInputScreen.h"

std::shared_ptr<TwoFieldInputScreen> TwoFieldInputScreen::instance;
