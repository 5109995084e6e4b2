#pragma once
// A clan member; its static getLabel gives the title of a clan role.
#include <cstdint>
#include <string>

class LabelLookup {
public:
    static constexpr int8_t kLeader = 0, kCoLeader = 1, kMember = 2;

    int32_t memberId = 0;
    int16_t headPart = 0, legPart = 0, bodyPart = 0;
    std::string name;
    int8_t role = 0;
    std::string power;
    int32_t beansGiven = 0;
    int32_t beansReceived = 0;
    int32_t clanCapsules = 0;
    int32_t personalCapsules = 0;
    std::string joinDate;

    LabelLookup() = default;

    // "Clan Leader", "Clan coleader", "Member" for roles 0, 1, 2; empty for any other.
    static std::string getLabel(int32_t role);
};
