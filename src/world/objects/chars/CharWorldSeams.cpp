/*
 * Defines the panel-close hook, empty until assigned; calling it empty throws.
 */
#include "world/objects/chars/CharWorldSeams.h"

std::function<void()> GamePanelSeam::onClose;
