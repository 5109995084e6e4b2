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
class Char;
class ItemInstance;
class ItemOption;
class ItemTemplate;

// How a carrying message reads the option count and whether the item's status follows each
// option entry. Most messages read the count unsigned and leave the status alone.
struct ItemRecordForm {
    bool signedOptionCount = false;   // a negative count throws std::out_of_range
    bool statusPerOption = false;
};

class ItemRecordReader {
public:
    using Options = std::vector<std::shared_ptr<ItemOption>>;
    // The template id of an empty slot; nothing of its record follows.
    static constexpr int16_t kEmptySlot = -1;

    // The full item record; null for an empty slot (template id -1).
    static std::shared_ptr<ItemInstance> readItem(ByteReader& r);
    // The record after its template id (quantity, two texts, options) into an item that holds
    // its template already, so a caller can put the item in its slot before it is filled.
    static void readItemBody(ByteReader& r, ItemInstance& item, ItemRecordForm form = {});
    // An option count (unsigned byte, or signed with signedCount) and that many entries of
    // option id (unsigned byte) and parameter (unsigned short). None when the count is 0.
    // With an item given, the options go into it as they are read and its status is computed
    // after each entry.
    static std::optional<Options> readOptions(ByteReader& r, ItemInstance* statusItem = nullptr,
                                              bool signedCount = false);
    // A trade entry: template id (no empty marker), byte quantity, options with the status.
    static std::shared_ptr<ItemInstance> readTradeEntry(ByteReader& r);
    // A shop entry of a shop type: template id (-1 empty: null), the type's price fields, the
    // options with the status after each, the new marker and the optional look preview.
    static std::shared_ptr<ItemInstance> readShopEntry(ByteReader& r, int32_t shopType);
    // The box's compact record for a slot: template id (-1 empty: null), flag, level (equipment
    // only), flag, short quantity; no options.
    static std::shared_ptr<ItemInstance> readCompactItem(ByteReader& r, int32_t slot);
    // n worn-item records into c's bodyItems (already n slots long): an item sits in its slot
    // while it is filled, and a worn garment of type 0 or 1 sets c's body or leg part.
    static void readWornItems(ByteReader& r, Char& c, int32_t n);
    // The template held for the id; std::out_of_range when there is none.
    static std::shared_ptr<ItemTemplate> templateOf(int16_t id);
};
