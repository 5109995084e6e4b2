#pragma once
// A character class with the skill templates of its race: WorldScreen::charClasses, index = id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IconTemplate;

class ServerRecordA {
public:
    int32_t id = 0;   // 0, 1, 2 for the three races
    std::string name;
    std::vector<std::shared_ptr<IconTemplate>> skillTemplates;

    ServerRecordA() = default;
};
