#pragma once
// A parameter bound to an option template.
#include <cstdint>
#include <memory>
#include <string>

class ItemOptionTemplate;

class ItemOption {
public:
    int32_t param = 0;
    int8_t activeLevel = 0;   // collection cards: the card level from which the option counts
    std::shared_ptr<ItemOptionTemplate> optionTemplate;

    // Takes WorldScreen::itemOptionTemplates[optionTemplateId]; std::out_of_range when the id
    // names no template there (it comes from a message).
    ItemOption(int32_t optionTemplateId, int32_t param);

    // The template's name with every "#" replaced by the parameter.
    std::string getOptionText() const;
    // The template's name with every "$" removed.
    std::string getOptionName() const;
    // A named option: its template's name begins with "$".
    bool isNamed() const;
    // The line the option shows as: the name of a named option, else the option text;
    // the panel shows a named option only for parameters 0 and 1 and skips an empty line.
    std::string getOptionLine() const;
};
