// -30/0 (ME_LOAD_ALL): everything about the hero when it enters the game.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "handler/GameMessageHandler.h"
#include "handler/ItemRecordReader.h"
#include "handler/SubCommandFamily.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "screens/RadarScreen.h"
#include "ui/BubbleManager.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/TransportAnimation.h"
#include "world/WorldScreen.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"
#include "world/objects/items/MapItem.h"

namespace {

// Bag and box: the option count is signed and the status follows each option. The record of
// a template the client does not hold is read all the same and gives no item; the flag tells.
std::shared_ptr<ItemInstance> readListItem(ByteReader& r, bool& unknownTemplate) {
    // Reset first because a null result has two meanings: an empty slot, where this stays false,
    // or a template the client lacks, where it becomes true.
    unknownTemplate = false;
    const int16_t templateId = r.readShort();
    if (templateId == ItemRecordReader::kEmptySlot) return nullptr;
    auto item = std::make_shared<ItemInstance>();
    item->template_ = ItemTemplateTable::get(templateId);
    unknownTemplate = !item->template_;
    ItemRecordReader::readItemBody(r, *item, {.signedOptionCount = true, .statusPerOption = !unknownTemplate});
    return unknownTemplate ? nullptr : item;
}

// The count is a signed byte, so a negative one is refused before a caller turns it into a size_t,
// where it would become a huge list size.
int32_t readSlotCount(ByteReader& r, const char* what) {
    const int8_t n = r.readByte();
    if (n < 0) throw std::out_of_range(std::string(what) + " COUNT " + std::to_string(n));
    return n;
}

// Throws when there is no panel; what loadAll has applied up to then stays.
GamePanel& mainPanel() {
    if (!GameCanvas::panel) throw std::runtime_error("NO PANEL");
    return *GameCanvas::panel;
}

// Step 17, under a catch of its own: a failure leaves the later slots empty and the reading
// goes on from where it stopped.
void readWornItems(ByteReader& r, Char& hero, int32_t n) {
    // The caller must have sized bodyItems to n already. Since nothing is rethrown, loadAll goes
    // on to the bag even after a failure here.
    try {
        hero.applyRaceDefaults();
        ItemRecordReader::readWornItems(r, hero, n);
    } catch (...) {
    }
}

// Reads the hero in wire order and applies each value as it comes, so a throw keeps the earlier
// steps and skips the later ones. The order of the steps is the message format and cannot be
// changed freely. The two requests at the end go out only when everything before them succeeded
// without an escaping exception.
void loadAll(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Char> heroPtr = Char::getMyChar();
    Char& hero = *heroPtr;
    std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();

    // 1
    RadarScreen::allEntries = RadarScreen::Cards{};
    RadarScreen::filterOwned();
    TransportAnimation::list.removeAllElements();
    WorldScreen::charList.removeAllElements();
    WorldScreen::itemList.removeAllElements();
    Char::timedIcons.removeAllElements();
    WorldScreen::loadWaterImages();
    // Shares the very object being filled below, so the world screen sees each field as it is set.
    WorldScreen::mainChar = heroPtr;
    // 2 to 10
    hero.charId = r.readInt();
    hero.stage = r.readByte();
    hero.race = r.readByte();
    hero.head = r.readShort();
    hero.name = r.readUTF();
    hero.pkFlag = r.readByte();
    hero.pkType = r.readByte();
    hero.exp = r.readLong();
    // Called once exp holds the value just read.
    hero.updateLevelPercent();
    hero.hpRegen = r.readShort();
    hero.mpRegen = r.readShort();
    // 11
    const int8_t classIndex = r.readByte();
    hero.charClass = WorldScreen::charClassAt(classIndex);
    // 12, 13
    hero.skills.removeAllElements();
    // Both lists are emptied before addMySkill fills them, so loading the hero again does not list
    // a skill twice.
    hero.usableSkills.removeAllElements();
    // This message has brought no hp or mp so far, so the shown values start from what the hero
    // already holds.
    world->shownHp = hero.hp;
    world->shownMp = hero.mp;
    // 14
    const int8_t skillCount = r.readByte();
    // A negative count simply skips the loop, unlike the slot counts below, which throw.
    for (int32_t i = 0; i < skillCount; ++i)
        GameMessageHandler::addMySkill(StaticTableHolder::getSkillTemplate(r.readShort()));
    WorldScreen::sortSkills();
    // 15
    hero.gold = r.readInt();
    hero.lockedGems = r.readInt();
    hero.gems = r.readInt();
    // 16, 17
    const int32_t wornCount = readSlotCount(r, "WORN");
    hero.bodyItems.assign(static_cast<size_t>(wornCount), nullptr);
    readWornItems(r, hero, wornCount);
    // 18: an unknown template ends the message after its record.
    const int32_t bagCount = readSlotCount(r, "BAG");
    hero.bagItems.assign(static_cast<size_t>(bagCount), nullptr);
    // Restarted for each load, then summed over the stacks of type 6 in the bag: stacks of 10 and
    // 5 give 15. Box items are not included.
    WorldScreen::beanCount = 0;
    for (int32_t i = 0; i < bagCount; ++i) {
        bool unknown = false;
        std::shared_ptr<ItemInstance> item = readListItem(r, unknown);
        // Needed because the item is null here just as for an empty slot; only the flag tells the
        // two apart.
        if (unknown) throw std::runtime_error("NO ITEM TEMPLATE IN BAG");
        if (!item) continue;
        item->slotIndex = i;
        hero.bagItems[static_cast<size_t>(i)] = item;
        if (item->template_->type == 6) WorldScreen::beanCount += item->quantity;
    }
    // 19: an unknown template leaves its slot empty.
    const int32_t boxCount = readSlotCount(r, "BOX");
    hero.boxItems.assign(static_cast<size_t>(boxCount), nullptr);
    GamePanel& panel = mainPanel();
    panel.boxItemCount = 0;
    for (int32_t i = 0; i < boxCount; ++i) {
        bool unknown = false;
        std::shared_ptr<ItemInstance> item = readListItem(r, unknown);
        if (!item) continue;
        hero.boxItems[static_cast<size_t>(i)] = item;
        // Counts filled slots, not the size of the box: 20 slots with 3 empty ones give 17.
        ++panel.boxItemCount;
    }
    // 20, 21: the record name goes through the store's escaping like any other.
    hero.status = 4;
    // The hero's name is part of the key, so it must have been read by now; a hero named "abc"
    // uses "abcvci".
    WorldScreen::vciFlag = RecordStore::loadByte(hero.name + "vci") > 0;
    // 22
    const int16_t mapCount = r.readShort();
    if (mapCount < 0) throw std::out_of_range("ID MAP COUNT " + std::to_string(mapCount));
    // Two parallel arrays: the key at an index belongs to the value at the same index, so both get
    // the same size before filling.
    Char::partValueKeys.assign(static_cast<size_t>(mapCount), 0);
    Char::partValues.assign(static_cast<size_t>(mapCount), 0);
    for (size_t i = 0; i < static_cast<size_t>(mapCount); ++i) {
        Char::partValueKeys[i] = r.readShort();
        Char::partValues[i] = r.readShort();
    }
    // 23: a race outside the table ends the message.
    if (!WorldScreen::infoBubbles) throw std::runtime_error("NO INFO BUBBLES");
    std::vector<std::array<int32_t, 3>>& icons = WorldScreen::infoBubbles->iconTable;
    // All rows are zeroed first, since only the row of the hero's race is filled afterwards.
    for (auto& row : icons) row = {0, 0, 0};
    // The sign is tested before the cast to size_t, and the table size as well, because the table
    // may hold fewer than three rows.
    if (hero.race < 0 || hero.race > 2 || static_cast<size_t>(hero.race) >= icons.size())
        throw std::out_of_range("RACE " + std::to_string(hero.race));
    for (int32_t& icon : icons[static_cast<size_t>(hero.race)]) icon = r.readShort();
    // 24 to 26
    hero.hasAura114 = r.readByte() == 1;
    const int32_t seconds = r.readInt();
    // Moves the origin back by the seconds received: 90 puts it 90000 ms before now. The value is
    // widened before multiplying, as 3000000 seconds in milliseconds would overflow 32 bits.
    WorldScreen::timeOrigin = SysUtil::currentTimeMillis() - static_cast<int64_t>(seconds) * 1000;
    WorldScreen::nameBadge = r.readByte();
    // 27
    std::shared_ptr<RequestSender> sender = RequestSender::getInstance();
    // The race is known to be 0 to 2 here, so the narrowing cast keeps its value.
    sender->requestCommandNeg41(static_cast<int8_t>(hero.race));
    sender->requestCommand126B();
}

const SubCommandTable::Rows rows{{0, &loadAll}};

}  // namespace
