#pragma once
// A skill option template: WorldScreen::skillOptionTemplates, index = id.
#include <cstdint>
#include <string>
#include <utility>

class NamedValue {
public:
    int32_t id = 0;
    std::string name;

    NamedValue() = default;
    NamedValue(int32_t id, std::string name) : id(id), name(std::move(name)) {}
};
