#pragma once
// A skill: its name, kind, icon, description and one IconRecord per level.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IconRecord;

class IconTemplate {
public:
    int8_t id = 0;
    std::string name;
    int32_t maxPoint = 0;      // highest level; 0 for skills without levels
    int32_t manaUseType = 0;   // 1 percent of the maximum KI, 2 leaves exactly 1 KI, else a plain amount
    int32_t type = 0;          // kinds 1 to 4
    int32_t iconId = 0;        // small-icon id
    std::vector<std::string> description;   // already wrapped
    std::vector<std::shared_ptr<IconRecord>> levels;
    std::string damageInfo;

    IconTemplate() = default;

    bool isType1() const { return type == 1; }
    bool isType2() const { return type == 2; }   // offered for use on another player
    bool isType3() const { return type == 3; }   // no automatic attack while current
};
