#pragma once
// Every item template by its 16-bit id.
#include <cstdint>
#include <memory>

#include "device/HashMap.h"

class ItemTemplate;

class ItemTemplateTable {
public:
    static HashMap<int16_t, std::shared_ptr<ItemTemplate>> templates;

    // Files the template under its id; one of the same id is replaced.
    static void add(const std::shared_ptr<ItemTemplate>& itemTemplate);
    // The template of that id, or null.
    static std::shared_ptr<ItemTemplate> get(int16_t id);
};
