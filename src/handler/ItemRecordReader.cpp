#include "handler/ItemRecordReader.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "device/ByteReader.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemTemplateTable.h"

std::shared_ptr<ItemTemplate> ItemRecordReader::templateOf(int16_t id) {
    std::shared_ptr<ItemTemplate> found = ItemTemplateTable::get(id);
    if (!found) throw std::out_of_range("item template " + std::to_string(id));
    return found;
}

std::optional<ItemRecordReader::Options> ItemRecordReader::readOptions(ByteReader& r, ItemInstance* statusItem,
                                                                         bool signedCount) {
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
            statusItem->options = options;
            statusItem->refreshInfo();
        }
    }
    return options;
}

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
    if (!form.statusPerOption) item.options = std::move(options);
}

std::shared_ptr<ItemInstance> ItemRecordReader::readTradeEntry(ByteReader& r) {
    auto item = std::make_shared<ItemInstance>();
    item->template_ = templateOf(r.readShort());
    item->quantity = r.readByte();
    readOptions(r, item.get());
    return item;
}
