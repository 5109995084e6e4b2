// Items on the map: placed by the server, dropped by a player or thrown by the hero, picked up
// by anyone, and the new quantity of a bag slot.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "handler/MapHandlerSupport.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "panel/EffectObjectB.h"
#include "ui/BubbleManager.h"
#include "ui/SoundManager.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/CharFollower.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/MapItem.h"

namespace {

// An owner id of -2 tells itemAdd that one more short follows in the message.
constexpr int32_t kAuraOwner = -2;
constexpr int8_t kGold = 9;
constexpr int8_t kGems = 10;
constexpr int8_t kLockedGems = 34;
constexpr int32_t kPickFollowerItem = 4683;
constexpr int32_t kGainEffect = 55;

// The hero's bag item in a slot the server names; outside the bag or empty is a failure.
std::shared_ptr<ItemInstance>& bagSlot(Char& me, int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= me.bagItems.size())
        throw std::out_of_range("bag slot " + std::to_string(slot));
    // A reference to the bag's own element, not a copy of the pointer: meThrowItem empties the
    // slot by assigning null through it.
    std::shared_ptr<ItemInstance>& item = me.bagItems[static_cast<size_t>(slot)];
    if (!item) throw std::out_of_range("empty bag slot " + std::to_string(slot));
    return item;
}

// Walks the list from the front, so the first entry with the id wins. Null entries are skipped.
// The two pick handlers take a null result as "not on this map" and leave the item step out.
std::shared_ptr<MapItem> findItem(int32_t itemId) {
    for (const std::shared_ptr<MapItem>& item : WorldScreen::itemList) {
        if (item && item->itemId == itemId) return item;
    }
    return nullptr;
}

// Characters, not bytes: a text of one letter may take several.
size_t letterCount(const std::string& text) {
    size_t n = 0;
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx, and those are not
    // counted. For the bytes C3 A9 (one letter), C3 & C0 is C0 and counts, A9 & C0 is 80 and does
    // not, giving 1.
    for (unsigned char ch : text) n += (ch & 0xC0) != 0x80;
    return n;
}

void playPickSound() {
    if (auto sound = SoundManager::getInstance()) sound->playSoundC();
}

// 68
void itemAdd(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t itemId = r.readShort();
    const int32_t templateId = r.readShort();
    const int32_t x = r.readShort();
    const int32_t y = r.readShort();
    const int32_t ownerId = r.readInt();
    // The extra short is in the message only for this owner. For others nothing is read and the
    // value is 0.
    const int32_t extra = ownerId == kAuraOwner ? r.readShort() : 0;
    // The drop handlers also pass six integers, but in another order: id, template, start,
    // landing. Keep the int16_t casts in place, since only the argument types can tell the two
    // constructors apart.
    WorldScreen::itemList.addElement(std::make_shared<MapItem>(ownerId, static_cast<int16_t>(itemId),
                                                               static_cast<int16_t>(templateId), x, y,
                                                               static_cast<int16_t>(extra)));
}

// -14
void playerDropItem(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Char> c = WorldScreen::findCharacter(r.readInt());
    if (!c) return;
    const int32_t itemId = r.readShort();
    const int32_t templateId = r.readShort();
    const int32_t x = r.readShort();
    const int32_t y = r.readShort();
    // The item starts at the character's position; the message's x and y are where it lands.
    WorldScreen::itemList.addElement(
        std::make_shared<MapItem>(static_cast<int16_t>(itemId), static_cast<int16_t>(templateId), c->x, c->y, x, y));
}

// -18
void meThrowItem(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Char> me = Char::getMyChar();
    const int32_t slot = r.readByte();
    const int32_t itemId = r.readShort();
    // The message names only the slot, so the template id has to come from the bag item while it
    // is still there.
    std::shared_ptr<ItemInstance>& bagItem = bagSlot(*me, slot);
    if (!bagItem->template_) throw std::out_of_range("bag item without template");
    const int32_t templateId = bagItem->template_->id;
    const int32_t x = r.readShort();
    const int32_t y = r.readShort();
    WorldScreen::itemList.addElement(
        std::make_shared<MapItem>(static_cast<int16_t>(itemId), static_cast<int16_t>(templateId), me->x, me->y, x, y));
    // Clears the bag slot itself, through the reference. It comes last so that a throw further up
    // leaves the item in the bag.
    bagItem = nullptr;
}

// -19
void playerPickItem(NetMessage& message) {
    ByteReader& r = message.reader();
    // The item id comes before the character id here, the reverse of playerDropItem.
    const int32_t itemId = r.readShort();
    std::shared_ptr<Char> c = WorldScreen::findCharacter(r.readInt());
    std::shared_ptr<MapItem> item = findItem(itemId);
    if (!item || !c) return;
    item->setTarget(c->x, c->y - 10);
    const int32_t itemX = item->x;
    // Turns the character towards the item: item at 90, character at 100 gives -1. With equal x
    // the direction stays as it was.
    if (itemX < c->x) {
        c->dir = -1;
    } else if (itemX > c->x) {
        c->dir = 1;
    }
}

// -20
void mePickItem(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Char> me = Char::getMyChar();
    // Dropped before the lookup, so the focus goes even when the id is unknown.
    me->itemFocus = nullptr;
    std::shared_ptr<MapItem> item = findItem(r.readShort());
    if (!item) return;
    item->setTarget(me->x, me->y - 10);
    const std::string text = r.readUTF();
    int32_t amount = r.readShort();
    const std::shared_ptr<ItemTemplate> itemTemplate = item->template_;
    if (!itemTemplate) throw std::out_of_range("map item without template");
    const int8_t type = itemTemplate->type;
    const bool currency = type == kGold || type == kGems || type == kLockedGems;
    if (currency) {
        // Currency messages carry a second short that replaces the first. With shorts 1 and 500
        // and a purse of 1000, amount becomes 500 and the purse 1500.
        amount = r.readShort();
        // Must stay a reference, so that the addition reaches the hero's own field.
        int32_t& purse = type == kGold ? me->gold : type == kGems ? me->gems : me->lockedGems;
        purse += amount;
    }
    // A text from the server replaces the standard notice, the sound and the follower effect. A
    // text of a single letter shows nothing, which makes the pick-up silent. Currency has already
    // been credited by this point.
    if (!text.empty()) {
        if (letterCount(text) > 1 && WorldScreen::infoBubbles) WorldScreen::infoBubbles->showChat(text, 0);
        return;
    }
    if (currency) {
        const int32_t colour = type == kGold ? 1 : type == kGems ? 2 : 0;
        // A negative number brings its own sign, so "+" goes only before the rest: 500 gives
        // "+500", -20 gives "-20".
        WorldScreen::addFlyText(amount <= -1 ? std::to_string(amount) : "+" + std::to_string(amount), me->x,
                                me->y - me->height, 0, -2, colour);
    } else if (WorldScreen::infoBubbles) {
        // The count brings its own trailing space, so leaving it out for amounts below 1 does not
        // double the space before the name.
        const std::string count = amount >= 1 ? std::to_string(amount) + " " : "";
        WorldScreen::infoBubbles->showChat(UiText::haveReceived + " " + count + itemTemplate->name, 0);
    }
    playPickSound();
    const std::shared_ptr<CharFollower>& f = me->follower;
    // For currency this tests the second amount, the one added to the purse.
    if (amount >= 1 && f && f->iconId == kPickFollowerItem) {
        EffectObjectB::createEffect(kGainEffect, f->x, f->y, 1);
        EffectObjectB::createEffect(kGainEffect, me->x, me->y, 1);
    }
}

// 69
void bagQuantity(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t slot = r.readByte();
    const int32_t quantity = r.readShort();
    // Sets the new total rather than adding to it. A quantity of 0 leaves the item in its slot.
    // bagSlot throws for an empty slot, so the pointer is not null here.
    bagSlot(*Char::getMyChar(), slot)->quantity = quantity;
}

const MessageHandlerTable::Rows rows{{68, &itemAdd},         {-14, &playerDropItem}, {-18, &meThrowItem},
                                     {-19, &playerPickItem}, {-20, &mePickItem},     {69, &bagQuantity}};

}  // namespace
