#pragma once
// One option kind: its display text carries "#" for the parameter and a leading "$" for a
// named option.
#include <cstdint>
#include <string>
#include <utility>

class ItemOptionTemplate {
public:
    int32_t id = 0;   // its index in WorldScreen::itemOptionTemplates
    std::string name;
    int32_t type = 0;

    ItemOptionTemplate() = default;
    ItemOptionTemplate(int32_t id, std::string name, int32_t type) : id(id), name(std::move(name)), type(type) {}
};
