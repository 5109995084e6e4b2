/*
 * Holds the storage for the reset hook, which starts out empty.
 */
#include "ui/CanvasSeam.h"

std::function<void()> CanvasSeam::resetWorld;
