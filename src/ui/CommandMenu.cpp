#include "ui/CommandMenu.h"

void CommandMenu::loadImages() {}
