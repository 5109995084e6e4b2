/*
 * Forgets the current task and empties every bag slot that holds an item of type 8.
 */
#include <memory>

#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

void Char::clearTask() {
    task = nullptr;
    for (std::shared_ptr<ItemInstance>& item : bagItems) {
        if (item && item->template_ && item->template_->type == 8) item = nullptr;
    }
}
