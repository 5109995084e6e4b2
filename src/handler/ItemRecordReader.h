#pragma once
// The forms in which the server sends one item of a list (bag, box, worn items, shop, trade).
// A record has no length prefix: it ends where its last option ends. Every failure (a payload
// that ends inside a record, a template or option id the client does not hold) throws, so the
// carrying message ends at that slot and keeps the slots read before.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class ByteReader;
class ItemInstance;
class ItemOption;
class ItemTemplate;

class ItemRecordReader {
public:
    using Options = std::vector<std::shared_ptr<ItemOption>>;

    // The full item record; null for an empty slot (template id -1).
    static std::shared_ptr<ItemInstance> readItem(ByteReader& r);
    // An option count (unsigned byte) and that many entries of option id (unsigned byte) and
    // parameter (unsigned short). None when the count is 0. With an item given, the options
    // go into it as they are read and its status is computed after each entry.
    static std::optional<Options> readOptions(ByteReader& r, ItemInstance* statusItem = nullptr);
    // A trade entry: template id (no empty marker), byte quantity, options with the status.
    static std::shared_ptr<ItemInstance> readTradeEntry(ByteReader& r);
    // The template held for the id; std::out_of_range when there is none.
    static std::shared_ptr<ItemTemplate> templateOf(int16_t id);
};
