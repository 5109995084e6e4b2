/*
 * Defines the shared model number, which starts at 0, unknown.
 */
#include "device/DeviceInfo.h"

int32_t DeviceInfo::generation = 0;
