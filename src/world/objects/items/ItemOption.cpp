/*
 * Binds a parameter to a shared option template and builds the display line from the template's
 * name. The constructor refuses a missing template, and the text methods rely on that: they
 * dereference optionTemplate without a check.
 */
#include "world/objects/items/ItemOption.h"

#include <stdexcept>

#include "device/FormatUtil.h"
#include "world/WorldScreen.h"
#include "world/objects/items/ItemOptionTemplate.h"

ItemOption::ItemOption(int32_t optionTemplateId, int32_t param) : param(param) {
    const auto& table = WorldScreen::itemOptionTemplates;
    if (optionTemplateId < 0 || optionTemplateId >= static_cast<int32_t>(table.size()) ||
        !table[static_cast<size_t>(optionTemplateId)])
        throw std::out_of_range("item option template " + std::to_string(optionTemplateId));
    optionTemplate = table[static_cast<size_t>(optionTemplateId)];
}

// A name "Power +#" with param 50 gives "Power +50".
std::string ItemOption::getOptionText() const {
    return FormatUtil::replace(optionTemplate->name, "#", std::to_string(param));
}

// A "#" in the name stays as it is here; only getOptionText fills it in.
std::string ItemOption::getOptionName() const { return FormatUtil::replace(optionTemplate->name, "$", ""); }

bool ItemOption::isNamed() const { return optionTemplate->name.starts_with("$"); }

std::string ItemOption::getOptionLine() const { return isNamed() ? getOptionName() : getOptionText(); }
