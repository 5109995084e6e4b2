/*
 * Turns the bytes of one item record into an ItemInstance, in the several layouts that messages
 * use. The readers start with a template id, resolve it through templateOf and then take the
 * fields of their layout, most of them ending in the shared option reader. They keep no state; the
 * position in the ByteReader is the only link between consecutive records. A field read too many
 * or too few therefore shifts everything after it, so the reads must stay in wire order.
 */
#include "handler/ItemRecordReader.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "device/ByteReader.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"

std::shared_ptr<ItemTemplate> ItemRecordReader::templateOf(int16_t id) {
    std::shared_ptr<ItemTemplate> found = ItemTemplateTable::get(id);
    // Throwing here lets the callers use the template without a null test.
    if (!found) throw std::out_of_range("item template " + std::to_string(id));
    return found;
}

std::optional<ItemRecordReader::Options> ItemRecordReader::readOptions(ByteReader& r, ItemInstance* statusItem,
                                                                         bool signedCount) {
    // The same byte differs by form: 0xC8 is 200 options when unsigned, but -56 and refused when
    // signed.
    const int32_t n = signedCount ? r.readByte() : r.readUnsignedByte();
    if (n < 0) throw std::out_of_range("option count " + std::to_string(n));
    if (n == 0) return std::nullopt;
    Options options;
    options.reserve(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        const int32_t id = r.readUnsignedByte();
        options.push_back(std::make_shared<ItemOption>(id, r.readUnsignedShort()));
        // The item never holds an unfilled entry, even when the record ends early.
        if (statusItem) {
            // The item gets the list as it has grown so far: with three options it is stored at
            // lengths 1, 2 and 3.
            statusItem->options = options;
            statusItem->refreshInfo();
        }
    }
    return options;
}

// The item reaches the caller only when complete; if the body throws, it is discarded.
std::shared_ptr<ItemInstance> ItemRecordReader::readItem(ByteReader& r) {
    const int16_t templateId = r.readShort();
    if (templateId == kEmptySlot) return nullptr;
    auto item = std::make_shared<ItemInstance>();
    item->template_ = templateOf(templateId);
    readItemBody(r, *item);
    return item;
}

void ItemRecordReader::readItemBody(ByteReader& r, ItemInstance& item, ItemRecordForm form) {
    item.quantity = r.readInt();
    item.info = r.readUTF();
    item.content = r.readUTF();
    std::optional<Options> options = readOptions(r, form.statusPerOption ? &item : nullptr, form.signedOptionCount);
    // In this form a count of 0 clears the options the item had. In the status form readOptions
    // has already stored them, and a count of 0 leaves the item's options alone.
    if (!form.statusPerOption) item.options = std::move(options);
}

std::shared_ptr<ItemInstance> ItemRecordReader::readTradeEntry(ByteReader& r) {
    auto item = std::make_shared<ItemInstance>();
    item->template_ = templateOf(r.readShort());
    item->quantity = r.readByte();
    // The returned list is not needed, because the options went into the item.
    readOptions(r, item.get());
    return item;
}

std::shared_ptr<ItemInstance> ItemRecordReader::readShopEntry(ByteReader& r, int32_t shopType) {
    const int16_t templateId = r.readShort();
    if (templateId == kEmptySlot) return nullptr;
    auto item = std::make_shared<ItemInstance>();
    item->template_ = templateOf(templateId);
    // The type comes from the caller, not the record. An unknown type reads no price fields and
    // goes straight on to the options.
    switch (shopType) {
        case 0:
            item->goldPrice = r.readInt();
            item->gemPrice = r.readInt();
            break;
        case 1:
            item->longPrice = r.readLong();
            break;
        case 2:
            item->itemId = r.readShort();
            item->goldPrice = r.readInt();
            item->gemPrice = r.readInt();
            item->buyType = r.readByte();
            item->quantity = r.readByte();
            item->newMark = r.readByte();
            break;
        case 3:
            item->otherPriceIcon = r.readShort();
            item->otherPrice = r.readInt();
            item->paysWithItem = true;
            break;
        case 4:
            item->reason = r.readUTF();
            break;
        default:
            break;
    }
    readOptions(r, item.get());
    item->isNew = r.readByte() != 0;
    if (r.readByte() == 1) {
        const int32_t head = r.readShort();
        const int32_t body = r.readShort();
        const int32_t leg = r.readShort();
        // A single read inside the call is fine; the other three come first to keep the wire
        // order.
        item->setParts(head, body, leg, r.readShort());
    }
    return item;
}

std::shared_ptr<ItemInstance> ItemRecordReader::readCompactItem(ByteReader& r, int32_t slot) {
    const int16_t templateId = r.readShort();
    if (templateId == kEmptySlot) return nullptr;
    auto item = std::make_shared<ItemInstance>();
    item->compactKind = 4;
    item->slotIndex = slot;
    item->template_ = templateOf(templateId);
    item->compactFlag1 = r.readBoolean();
    // The level byte exists for equipment alone, so the template must be set before this question
    // and its answer decides where the next field starts.
    if (item->isEquipment()) item->compactLevel = r.readByte();
    item->compactFlag2 = r.readBoolean();
    item->quantity = r.readShort();
    return item;
}

void ItemRecordReader::readWornItems(ByteReader& r, Char& c, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const int16_t templateId = r.readShort();
        // An empty record does not clear the slot; whatever bodyItems holds there stays.
        if (templateId == kEmptySlot) continue;
        auto item = std::make_shared<ItemInstance>();
        item->template_ = templateOf(templateId);
        // The item sits in its slot while it is filled: a record cut short leaves it there.
        c.bodyItems.at(static_cast<size_t>(i)) = item;
        readItemBody(r, *item);
        // Set after the body is read, so a record cut short does not change the character's parts.
        if (item->template_->type == 0) c.body = item->template_->partId;
        if (item->template_->type == 1) c.leg = item->template_->partId;
    }
}
