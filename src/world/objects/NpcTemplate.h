#pragma once
// One NPC kind: its name, the parts it is painted with and its menus (Npc::templates, index = id).
#include <cstdint>
#include <string>
#include <vector>

class NpcTemplate {
public:
    int32_t id = 0;
    std::string name;
    int32_t type = 0;   // 4: the seed plant
    int32_t headPart = 0, bodyPart = 0, legPart = 0;
    std::vector<std::vector<std::string>> menu;   // one text list per menu

    NpcTemplate() = default;
};
