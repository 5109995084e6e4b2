#pragma once
// A timed effect of a character, kept in the character's timedEffects list.
#include <cstdint>
#include <memory>
#include <vector>

#include "world/objects/TimedTextRecord.h"

class TimedEffectRecord {
public:
    // The templates by template byte. Nothing fills this table yet, so while it stays empty
    // no record can be made and the character-information reader stops at its first entry.
    static std::vector<std::shared_ptr<TimedTextRecord>> templates;
    static int8_t unusedByteA;
    static int8_t unusedByteB;   // 1 from the start; nothing reads either

    int32_t value = 0;
    int32_t seconds = 0;   // the duration sent in milliseconds, truncated to seconds
    int16_t param = 0;
    std::shared_ptr<TimedTextRecord> template_;

    // std::out_of_range when templateIndex names no entry of templates (it comes from a message).
    TimedEffectRecord(int32_t templateIndex, int32_t value, int32_t milliseconds, int16_t param);
};
