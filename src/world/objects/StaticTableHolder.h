#pragma once
// Every skill level by its 16-bit skill id, so messages that name a skill find it.
#include <cstdint>
#include <memory>

#include "device/HashMap.h"

class IconRecord;

class StaticTableHolder {
public:
    static HashMap<int16_t, std::shared_ptr<IconRecord>> skills;

    // Files the level under its skill id; one of the same id is replaced.
    static void add(const std::shared_ptr<IconRecord>& skill);
    // The level of that skill id, or null.
    static std::shared_ptr<IconRecord> getSkillTemplate(int16_t skillId);
};
