/*
 * Builds a timed effect by sharing an entry of the template table and turning its duration into
 * seconds.
 */
#include "world/objects/effects/TimedEffectRecord.h"

#include <stdexcept>
#include <string>

std::vector<std::shared_ptr<TimedTextRecord>> TimedEffectRecord::templates;
int8_t TimedEffectRecord::unusedByteA = 0;
int8_t TimedEffectRecord::unusedByteB = 1;

// Integer division drops the remainder, so 1999 milliseconds become 1 second and 999 become 0.
TimedEffectRecord::TimedEffectRecord(int32_t templateIndex, int32_t value, int32_t milliseconds, int16_t param)
    : value(value), seconds(milliseconds / 1000), param(param) {
    if (templateIndex < 0 || templateIndex >= static_cast<int32_t>(templates.size()))
        throw std::out_of_range("timed effect template " + std::to_string(templateIndex));
    template_ = templates[static_cast<size_t>(templateIndex)];
}
