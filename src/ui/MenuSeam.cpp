/*
 * Defines the one hook, which starts empty until some code assigns it.
 */
#include "ui/MenuSeam.h"

std::function<bool()> MenuSeam::worldLoading;
