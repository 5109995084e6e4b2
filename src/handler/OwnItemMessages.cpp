// The own hero's bag, box and worn items as whole lists or one slot's quantity, and the box in
// its compact form.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "handler/ItemRecordReader.h"
#include "handler/MessageHandlerTable.h"
#include "handler/PanelHandlerSupport.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

using panelsupport::mainPanel;

using Slots = std::vector<std::shared_ptr<ItemInstance>>;

constexpr int32_t kCountedType = 6;   // the HUD counts the bag's items of this type

// An item without a template is never counted.
bool isCounted(const ItemInstance& item) { return item.template_ && item.template_->type == kCountedType; }

// Action 2 of the bag and the box: one slot's new quantity. A slot outside the list or an
// empty one changes nothing; 0 empties the slot. Returns the change a lower quantity made.
int32_t setSlotQuantity(ByteReader& r, Slots& slots) {
    const int32_t slot = r.readByte();
    // Both bytes are read before the slot is checked. They are signed, so slots above 127 cannot
    // be named: 130 arrives as -126 and is refused.
    const int32_t quantity = r.readByte();
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return 0;
    // A reference into the list, so that setting it to null below empties the slot itself and not
    // a copy of the pointer.
    std::shared_ptr<ItemInstance>& item = slots[static_cast<size_t>(slot)];
    if (!item) return 0;
    const int32_t old = item->quantity;
    item->quantity = quantity;
    // A counted item going from 10 to 4 gives -6; from 4 to 10 it gives 0. This must come before
    // the slot is emptied, since isCounted looks at the item.
    const int32_t drop = quantity < old && isCounted(*item) ? quantity - old : 0;
    if (quantity == 0) item = nullptr;
    return drop;
}

// -36 ITEM_BAG
void itemBag(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<Char> me = Char::getMyChar();
    switch (r.readByte()) {
        case 0: {
            const int32_t n = r.readUnsignedByte();
            // All slots start empty at the new length, so a skipped record leaves a null in its
            // place and the later items keep their positions.
            me->bagItems.assign(static_cast<size_t>(n), nullptr);
            // The whole list replaces the old one, so the total is built again from zero; action 2
            // then only adjusts it.
            WorldScreen::beanCount = 0;
            for (int32_t i = 0; i < n; ++i) {
                const std::shared_ptr<ItemInstance> item = ItemRecordReader::readItem(r);
                if (!item) continue;
                // The combine panel finds bag items by this index, so it has to agree with the
                // position in the list.
                item->slotIndex = i;
                if (item->options) item->refreshInfo();
                me->bagItems[static_cast<size_t>(i)] = item;
                if (isCounted(*item)) WorldScreen::beanCount += item->quantity;
            }
            break;
        }
        case 2:
            // The change is zero or negative: a total of 30 becomes 24 when a counted slot falls
            // from 10 to 4.
            WorldScreen::beanCount += setSlotQuantity(r, me->bagItems);
            break;
        default:
            break;
    }
}

// -35 ITEM_BOX
void itemBox(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<Char> me = Char::getMyChar();
    switch (r.readByte()) {
        case 0: {
            const int32_t n = r.readUnsignedByte();
            me->boxItems.assign(static_cast<size_t>(n), nullptr);
            GamePanel& panel = mainPanel();
            panel.boxItemCount = 0;
            for (int32_t i = 0; i < n; ++i) {
                const std::shared_ptr<ItemInstance> item = ItemRecordReader::readItem(r);
                if (!item) continue;
                me->boxItems[static_cast<size_t>(i)] = item;
                // Counts filled slots, not the list's length: 20 slots with 3 empty ones give 17.
                ++panel.boxItemCount;
            }
            break;
        }
        case 1: {
            const int8_t mode = r.readByte();
            GamePanel& panel = mainPanel();
            panel.openBox();
            // Set on each opening, so a mode other than 1 also switches off what an earlier
            // message left on.
            panel.boxRemoveMode = mode == 1;
            panel.show();
            break;
        }
        case 2:
            // The returned change is dropped on purpose of the count: beanCount covers the bag,
            // not the box.
            setSlotQuantity(r, me->boxItems);
            break;
        default:
            break;
    }
}

// -37 ITEM_BODY
void itemBody(NetMessage& message) {
    ByteReader& r = message.reader();
    if (r.readByte() != 0) return;
    const std::shared_ptr<Char> me = Char::getMyChar();
    me->head = r.readShort();
    me->applyRaceDefaults();
    const int32_t n = r.readUnsignedByte();
    // The list gets its n empty slots before the reader is handed the same n.
    me->bodyItems.assign(static_cast<size_t>(n), nullptr);
    ItemRecordReader::readWornItems(r, *me, n);
}

// 24 BOX_COMPACT
void boxCompact(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<Char> me = Char::getMyChar();
    me->boxInfo = r.readInt();
    const int32_t n = r.readUnsignedByte();
    me->boxItems.assign(static_cast<size_t>(n), nullptr);
    // The index goes to the reader because the compact record is read per slot; whatever comes
    // back, null included, is stored at that position.
    for (int32_t i = 0; i < n; ++i) me->boxItems[static_cast<size_t>(i)] = ItemRecordReader::readCompactItem(r, i);
}

const MessageHandlerTable::Rows rows{{-36, &itemBag}, {-35, &itemBox}, {-37, &itemBody}, {24, &boxCompact}};

}  // namespace
