#include "ui/PopupBox.h"

void PopupBox::loadImages() {}
