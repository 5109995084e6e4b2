/*
 * Holds the shared lookup of item templates; add ignores a null pointer, since the key is read
 * from the template itself.
 */
#include "world/objects/items/ItemTemplateTable.h"

#include "world/objects/items/ItemTemplate.h"

HashMap<int16_t, std::shared_ptr<ItemTemplate>> ItemTemplateTable::templates;

void ItemTemplateTable::add(const std::shared_ptr<ItemTemplate>& itemTemplate) {
    if (itemTemplate) templates.put(itemTemplate->id, itemTemplate);
}

std::shared_ptr<ItemTemplate> ItemTemplateTable::get(int16_t id) { return templates.get(id); }
