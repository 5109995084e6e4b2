#include "ui/SoftKeyBar.h"

int32_t SoftKeyBar::barHeight = 24;

void SoftKeyBar::loadCornerImages() {}
