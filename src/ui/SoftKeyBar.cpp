#include "ui/SoftKeyBar.h"

void SoftKeyBar::loadCornerImages() {}
