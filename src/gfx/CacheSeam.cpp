/*
 * Defines the shared hook empty; calling it in that state throws std::bad_function_call, so test
 * it first.
 */
#include "gfx/CacheSeam.h"

std::function<bool(int32_t)> CacheSeam::heroUsesPartImage;
