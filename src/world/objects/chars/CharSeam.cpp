/*
 * Defines the hook; calling it while empty throws std::bad_function_call.
 */
#include "world/objects/chars/CharSeam.h"

std::function<void(Char&)> CharSeam::skill38Step;
