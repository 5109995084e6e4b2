/*
 * Rates an item for the hero by the param of its first option alone. The item's option is brought
 * to its scaled form first, and then the worn items are searched for one of the same type. The
 * result is the difference to that item, or the plain param when none matches.
 */
#include <stdexcept>
#include <string>

#include "panel/GamePanel.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

// Options 22 and 23 arrive in thousands and stand for options 6 and 7.
constexpr int32_t kThousandsOptionA = 22, kThousandsOptionB = 23;
constexpr int32_t kScaledOptionA = 6, kScaledOptionB = 7;
constexpr int32_t kThousand = 1000;

// The item's first option, or none when it has no options.
std::shared_ptr<ItemOption> firstOption(const ItemInstance& item) {
    if (!item.options || item.options->empty()) return nullptr;
    return item.options->front();
}

// Throws for an id outside the table and for an empty slot, so a returned template is never null.
std::shared_ptr<ItemOptionTemplate> optionTemplateAt(int32_t id) {
    const auto& table = WorldScreen::itemOptionTemplates;
    if (id < 0 || static_cast<size_t>(id) >= table.size() || !table[static_cast<size_t>(id)])
        throw std::out_of_range("item option template " + std::to_string(id));
    return table[static_cast<size_t>(id)];
}

}  // namespace

int32_t GamePanel::itemStatus(ItemInstance* item) {
    if (!item) return -1;
    if (!item->isEquipment()) return 0;
    const std::shared_ptr<ItemOption> o = firstOption(*item);
    if (!o || !o->optionTemplate) return -1;

    // The change is made on the option itself, so it happens once.
    const int32_t id = o->optionTemplate->id;
    if (id == kThousandsOptionA || id == kThousandsOptionB) {
        // The template is looked up before param changes, so a throw leaves the option as it was.
        // Option 22 with param 5 becomes option 6 with 5000.
        o->optionTemplate = optionTemplateAt(id == kThousandsOptionA ? kScaledOptionA : kScaledOptionB);
        o->param *= kThousand;
    }

    // The first worn match decides: 5000 against a worn 3000 gives 2000.
    for (const auto& worn : Char::getMyChar()->bodyItems) {
        if (!worn || !worn->template_) continue;
        const std::shared_ptr<ItemOption> w = firstOption(*worn);
        if (!w || worn->template_->type != item->template_->type) continue;
        return o->param - w->param;
    }
    return o->param;
}
