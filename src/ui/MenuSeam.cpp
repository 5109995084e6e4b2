#include "ui/MenuSeam.h"

std::function<bool()> MenuSeam::worldLoading;
std::function<void(GamePanel&)> MenuSeam::dropPanelPopup;
