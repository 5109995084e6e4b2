/*
 * Defines the sender hook, null before any dynamic initializer can install one.
 */
#include "net/ImageRequests.h"

ImageRequests* (*ImageRequests::sender)() = nullptr;
