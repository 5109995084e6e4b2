#include "ui/TopNotice.h"

bool TopNotice::isShown = false;
