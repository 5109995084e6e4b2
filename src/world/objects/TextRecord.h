#pragma once
// An entry of a ranking list.
#include <cstdint>
#include <string>

class TextRecord {
public:
    int32_t playerId = 0;   // the listed player: the challenge names it, the own row is marked by it
    int16_t headPart = 0, bodyPart = 0, legPart = 0;
    std::string name;
    std::string info;
    int32_t rank = 0;
    std::string info2;

    TextRecord() = default;
};
