/*
 * Defines the one shared hook, empty until some code assigns it.
 */
#include "ui/ChatSeam.h"

std::function<bool()> ChatSeam::worldLoading;
