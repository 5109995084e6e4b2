#pragma once
// A clan, as the clan tab shows it.
#include <cstdint>
#include <string>

class InfoRecord {
public:
    static constexpr int32_t kDefaultMaxMembers = 50;

    int32_t clanId = 0;
    int32_t emblemId = 0;
    std::string name;
    std::string slogan;
    int32_t birthday = 0;   // founding date, shown through FormatUtil::formatTimeLeft
    std::string powerText;
    int32_t memberCount = 0;
    int32_t maxMembers = kDefaultMaxMembers;
    std::string leaderName;
    int32_t level = 0;
    int32_t clanValue = 0;

    InfoRecord() = default;
};
