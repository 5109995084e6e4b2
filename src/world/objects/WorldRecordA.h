#pragma once
// The painting data of a skill: the effect played on each target and two frame sequences
// (WorldScreen::skillPaints, index = id).
#include <cstdint>
#include <memory>
#include <vector>

class IntRecord13;

class WorldRecordA {
public:
    static constexpr int32_t kLastIndexId = 1111;      // the data's id for the last index
    static constexpr int32_t kDefaultHitEffect = 80;

    int32_t id = 0;
    int32_t hitEffectId = 0;   // 1-based index into WorldScreen::effectDefs
    int32_t kind = 0;
    std::vector<std::shared_ptr<IntRecord13>> framesA;
    std::vector<std::shared_ptr<IntRecord13>> framesB;

    WorldRecordA() = default;

    // The hit effect a value of the data stands for: below 1 means the default.
    static int32_t hitEffectFromData(int32_t value) { return value < 1 ? kDefaultHitEffect : value; }
    // The table index a record id of the data stands for in a table of count records;
    // std::out_of_range when it names none.
    static int32_t indexForId(int32_t id, int32_t count) { return indexForId(id, count, count); }
    // The same where the data holds entryCount records (1111 stands for entryCount - 1) and the
    // table has tableLength positions.
    static int32_t indexForId(int32_t id, int32_t entryCount, int32_t tableLength);
};
