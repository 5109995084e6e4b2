#pragma once
// One concrete item in a bag, box, body slot, shop list or trade: its template, quantity,
// prices, server texts and options. Made empty, then filled field by field by its reader.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/Vector.h"

class ItemOption;
class ItemTemplate;

class ItemInstance {
public:
    std::optional<std::vector<std::shared_ptr<ItemOption>>> options;   // none when the item has none
    std::shared_ptr<ItemTemplate> template_;
    std::optional<Vector<std::shared_ptr<ItemOption>>> detailOptions;   // another player's item, detailed
    int32_t itemId = 0;
    bool isSelected = false;
    int32_t slotIndex = 0;
    int32_t quantity = 0;
    int32_t chosenQuantity = 0;   // never above quantity
    int64_t longPrice = 0;
    int32_t detailByte = 0;
    int32_t goldPrice = 0;
    int32_t gemPrice = 0;
    int32_t otherPrice = 0;
    int32_t consignPrice = 0;   // the price the hero typed for a consignment
    int16_t otherPriceIcon = -1;
    int8_t buyType = -1;
    bool paysWithItem = false;
    int32_t detailValue = 0;
    std::optional<std::string> info;
    std::optional<std::string> content;
    std::string reason;
    int32_t statusCode = 0;
    int8_t newMark = 0;
    bool isNew = false;          // a shop entry's blinking marker
    // The box's compact form: stored, never read.
    int32_t compactKind = 0;
    bool compactFlag1 = false, compactFlag2 = false;
    int8_t compactLevel = 0;
    int32_t headPart = -1, bodyPart = -1, legPart = -1, bagPart = -1;
    bool variantFlag = false;   // sorting the box merges only items with equal values
    bool noMerge = false;       // sorting the box never merges this item

    ItemInstance() = default;

    // Some option has that option template id.
    bool hasOption(int32_t optionTemplateId) const;
    // The parameter of the first option with that template id; -1 when none has it.
    int32_t getOptionParam(int32_t optionTemplateId) const;
    // The template type is 0 to 5 or 32.
    bool isEquipment() const;
    static bool isEquipmentType(int32_t type);
    void setParts(int32_t head, int32_t body, int32_t leg, int32_t bag);
    // statusCode = GamePanel::itemStatus of this item.
    void refreshInfo();
};
