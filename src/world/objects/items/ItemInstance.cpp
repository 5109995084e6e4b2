/*
 * Answers questions about an item from its options and template. Both option queries go through
 * one linear search, so they agree on which option counts when a template id occurs twice: the
 * first.
 */
#include "world/objects/items/ItemInstance.h"

#include "panel/GamePanel.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"

namespace {
// Null entries and options without a template are skipped. The returned pointer is borrowed from
// the list and must not outlive the option's place in it.
const ItemOption* firstWithTemplate(const std::optional<std::vector<std::shared_ptr<ItemOption>>>& options,
                                    int32_t optionTemplateId) {
    if (!options) return nullptr;
    for (const auto& o : *options)
        if (o && o->optionTemplate && o->optionTemplate->id == optionTemplateId) return o.get();
    return nullptr;
}
}  // namespace

bool ItemInstance::hasOption(int32_t optionTemplateId) const {
    return firstWithTemplate(options, optionTemplateId) != nullptr;
}

// An option whose own parameter is -1 gives the same answer as no option; hasOption tells the two
// apart.
int32_t ItemInstance::getOptionParam(int32_t optionTemplateId) const {
    const ItemOption* o = firstWithTemplate(options, optionTemplateId);
    return o ? o->param : -1;
}

bool ItemInstance::isEquipmentType(int32_t type) { return (type >= 0 && type <= 5) || type == 32; }

bool ItemInstance::isEquipment() const { return template_ && isEquipmentType(template_->type); }

void ItemInstance::setParts(int32_t head, int32_t body, int32_t leg, int32_t bag) {
    headPart = head;
    bodyPart = body;
    legPart = leg;
    bagPart = bag;
}

// statusCode is a stored result, so it does not follow later changes to the item until this runs
// again.
void ItemInstance::refreshInfo() { statusCode = GamePanel::itemStatus(this); }
