// Single items of the own hero, a page of the consignment shop, the panel's item list, the
// skill slots, the collection book's cards and the lucky-pick draw.
#include "handler/ItemPanelMessages.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "handler/ItemRecordReader.h"
#include "handler/CountedRead.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "screens/ButtonPanelScreen.h"
#include "screens/RadarScreen.h"
#include "ui/GameCanvas.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/MemberEntry.h"

namespace {

using Options = std::vector<std::shared_ptr<ItemOption>>;
using Slots = std::vector<std::shared_ptr<ItemInstance>>;

// One unsigned byte plus one unsigned short, exactly what readOption takes from the reader. Change
// the two together, because option counts are checked against this size.
constexpr int32_t kOptionBytes = 3;       // option id, parameter
// The three bytes of readOption plus the level byte that readCard reads after it.
constexpr int32_t kCardOptionBytes = 4;   // option id, parameter, level from which it counts
// The skill message carries no count, so this number fixes how many bytes skillSlots reads.
constexpr int32_t kSkillSlots = 5;
// The shortest card: ids, rank, progress, look kind, a monster template, two empty texts,
// level, in-use flag and an option count.
constexpr int32_t kShortestCardBytes = 17;

using counted::checkedCount;

// Throws rather than returning null, so callers can hold a reference without testing it.
GamePanel& mainPanel() {
    if (!GameCanvas::panel) throw std::logic_error("no game panel");
    return *GameCanvas::panel;
}

// One option entry: option id, parameter.
std::shared_ptr<ItemOption> readOption(ByteReader& r) {
    // The id is read in its own statement because C++ leaves the order of argument evaluation
    // open; two reads inside one call could swap the fields.
    const int32_t id = r.readUnsignedByte();
    return std::make_shared<ItemOption>(id, r.readUnsignedShort());
}

Options readOptions(ByteReader& r, int32_t n) {
    // The list is built apart from any item, so when an entry fails to read, the exception leaves
    // the caller's options as they were.
    Options options(static_cast<size_t>(checkedCount(r, n, kOptionBytes, "option")));
    for (std::shared_ptr<ItemOption>& o : options) o = readOption(r);
    return options;
}

// 100 ITEM_UPDATE
void itemUpdate(NetMessage& message) {
    ByteReader& r = message.reader();
    const int8_t where = r.readByte();
    const int32_t index = r.readByte();
    const int16_t templateId = r.readShort();
    const std::shared_ptr<Char> me = Char::getMyChar();
    Slots* list = where == 0 ? &me->bodyItems : where == 1 ? &me->bagItems : nullptr;
    // An empty-slot id does not clear the slot here: the message is dropped, as it is for a list
    // other than 0 (worn) or 1 (bag), and its remaining fields stay unread.
    if (!list || templateId == ItemRecordReader::kEmptySlot) return;
    if (index < 0 || static_cast<size_t>(index) >= list->size())
        throw std::out_of_range("item slot " + std::to_string(index));
    const std::shared_ptr<ItemInstance> item = (*list)[static_cast<size_t>(index)];
    // An update changes an item that is already there; it does not create one in an empty slot.
    if (!item) return;
    // An unknown template throws before the item is touched. After this line the fields are stored
    // as they are read, so a message cut later leaves the earlier ones changed.
    item->template_ = ItemRecordReader::templateOf(templateId);
    item->quantity = r.readInt();
    item->info = r.readUTF();
    item->content = r.readUTF();
    const int32_t n = r.readByte();
    // No entries: the item keeps the options it had.
    if (n != 0) item->options = readOptions(r, n);
}

// One slot of a consignment page after its template id.
void readConsignItem(ByteReader& r, ItemInstance& item) {
    // Fills an item that consignPage has already put into its slot, so a failure part way leaves
    // it there with the fields read so far.
    item.itemId = r.readShort();
    item.goldPrice = r.readInt();
    item.gemPrice = r.readInt();
    item.buyType = r.readByte();
    item.quantity = r.readByte();
    item.newMark = r.readByte();
    GamePanel::noticeText = UiText::whatDoWantTo;
    // -1 means that no option list follows and options stays unset. A count of 0 is different: it
    // gives the item a list that is present but empty.
    const int32_t nOpt = r.readByte();
    if (nOpt != -1) {
        // Called for its check alone; the returned count is not needed. A refused count throws
        // before the list is created.
        checkedCount(r, nOpt, kOptionBytes, "option");
        item.options.emplace();
        for (int32_t k = 0; k < nOpt; ++k) {
            item.options->push_back(readOption(r));
            // Runs after each option is added, so it works on the options read up to that point;
            // with no options it does not run.
            item.refreshInfo();
        }
    }
    // The four look parts are on the wire only when this marker is 1. They go through named locals
    // to keep the reads in wire order.
    if (r.readByte() == 1) {
        const int32_t head = r.readShort();
        const int32_t body = r.readShort();
        const int32_t leg = r.readShort();
        const int32_t bag = r.readShort();
        item.setParts(head, body, leg, bag);
    }
}

// -100 CONSIGN_PAGE
void consignPage(NetMessage& message) {
    ByteReader& r = message.reader();
    TopNotice::clearNotice();
    const int32_t tab = r.readByte();
    GamePanel& panel = mainPanel();
    const std::shared_ptr<Char> me = Char::getMyChar();
    // The tab indexes three separate lists, and it is checked against their sizes before the first
    // write. The byte is signed, so a negative tab is refused as well.
    const auto outside = [tab](size_t size) { return tab < 0 || static_cast<size_t>(tab) >= size; };
    if (outside(panel.shopPageCount.size()) || outside(panel.shopPage.size()) || outside(me->shopItems.size()))
        throw std::out_of_range("consignment tab " + std::to_string(tab));
    panel.shopPageCount[static_cast<size_t>(tab)] = r.readByte();
    panel.shopPage[static_cast<size_t>(tab)] = r.readByte();
    // Two bytes is the least a slot can take: an empty one is just its template id.
    const int32_t n = checkedCount(r, r.readUnsignedByte(), 2, "consignment slot");
    Slots& slots = me->shopItems[static_cast<size_t>(tab)];
    // Drops the previous page and makes every slot null, so the empty-slot branch below has
    // nothing to store.
    slots.assign(static_cast<size_t>(n), nullptr);
    for (std::shared_ptr<ItemInstance>& slot : slots) {
        const int16_t templateId = r.readShort();
        if (templateId == ItemRecordReader::kEmptySlot) continue;
        auto item = std::make_shared<ItemInstance>();
        item->template_ = ItemRecordReader::templateOf(templateId);
        slot = item;
        readConsignItem(r, *item);
    }
    // The second panel is laid out again only where the canvas is wider than two panels, for
    // example above 360 if panelWidth were 180.
    if (GameCanvas::width > 2 * GamePanel::panelWidth && GameCanvas::panel2) GameCanvas::panel2->layoutType17List();
    panel.layoutItemTab();
    // Position and target are reset together; leaving the old target would set the new page's list
    // scrolling away from its top.
    panel.scrollY = 0;
    panel.scrollTargetY = 0;
}

// -113 SKILL_SLOTS
void skillSlots(NetMessage& message) {
    ByteReader& r = message.reader();
    std::vector<int8_t> ids(kSkillSlots);
    // All five ids are read before the first setter runs, so a message that ends early changes
    // none of the three skill settings.
    for (int8_t& id : ids) id = r.readByte();
    WorldScreen::setKeySkills(ids);
    WorldScreen::setOnScreenSkills(ids);
    WorldScreen::setCurrentSkill(ids);
}

// One card of the full list, numbered by its place in it.
std::shared_ptr<MemberEntry> readCard(ByteReader& r, int32_t position) {
    const int32_t cardId = r.readShort();
    const int32_t iconId = r.readShort();
    const int8_t rank = r.readByte();
    const int8_t progress = r.readByte();
    const int8_t progressMax = r.readByte();
    const int8_t lookKind = r.readByte();
    std::shared_ptr<Char> look;
    int32_t monsterTemplate = -1;
    // The look kind decides the size of the record: four shorts for a character look, or one short
    // for a monster template. The side not sent keeps its default, a null look or template -1.
    if (lookKind != 0) {
        const int32_t head = r.readShort();
        const int32_t body = r.readShort();
        const int32_t leg = r.readShort();
        const int32_t bag = r.readShort();
        look = MemberEntry::createChar(head, body, leg, bag);
    } else {
        monsterTemplate = r.readShort();
    }
    const std::string name = r.readUTF();
    const std::string info = r.readUTF();
    const int8_t level = r.readByte();
    const int8_t inUse = r.readByte();
    Options options(static_cast<size_t>(checkedCount(r, r.readByte(), kCardOptionBytes, "card option")));
    for (std::shared_ptr<ItemOption>& o : options) {
        o = readOption(r);
        // This extra byte is what sets a card option apart from an item option, hence
        // kCardOptionBytes.
        o->activeLevel = r.readByte();
    }
    auto card = std::make_shared<MemberEntry>();
    card->setInfo(cardId, position, iconId, rank, lookKind, monsterTemplate, name, info, look, std::move(options));
    card->setValueA(level);
    card->setValueB(inUse);
    card->setPair(progress, progressMax);
    return card;
}

int32_t ownedCount(const RadarScreen::Cards& cards) {
    int32_t owned = 0;
    // A null entry counts as nothing and the condition adds 0 or 1, so levels 0, 2 and 1 give 2
    // owned cards.
    for (const std::shared_ptr<MemberEntry>& c : cards) owned += c && c->level > 0;
    return owned;
}

// 127 RADAR
void radar(NetMessage& message) {
    ByteReader& r = message.reader();
    switch (r.readByte()) {
        case 0: {
            // The screen first: its layout gives the cards' descriptions their width.
            const std::shared_ptr<RadarScreen> screen = RadarScreen::getInstance();
            // The minimum of 17 is made up of two shorts (4), four single bytes (4), the monster
            // template (2), the length fields of two empty texts (4) and three closing bytes (3).
            const int32_t count = checkedCount(r, r.readShort(), kShortestCardBytes, "card");
            RadarScreen::Cards cards;
            for (int32_t i = 0; i < count; ++i) cards.addElement(readCard(r, i + 1));
            // The cards are gathered in a local list first, so a message that fails part way does
            // not reach open and the lists shown before stay in place.
            screen->open(cards, ownedCount(cards), count);
            screen->switchToMe();
            break;
        }
        case 1: {
            const int32_t cardId = r.readShort();
            const int8_t inUse = r.readByte();
            const std::shared_ptr<MemberEntry> card = MemberEntry::findById(&RadarScreen::allEntries, cardId);
            if (!card) break;
            card->setValueB(inUse);
            // The in-use flag has just changed, so the filter has to run after setValueB.
            RadarScreen::filterOwned();
            break;
        }
        case 2: {
            const int32_t cardId = r.readShort();
            const int8_t level = r.readByte();
            // Goes through the full list without stopping at the first match, so each card with
            // this id gets the level.
            for (const std::shared_ptr<MemberEntry>& c : RadarScreen::allEntries) {
                if (c && c->cardId == cardId) c->setValueA(level);
            }
            // The owned number is taken after the loop because it depends on the levels: a card
            // going from 0 to 1 must already count.
            RadarScreen::setCounters(ownedCount(RadarScreen::allEntries), RadarScreen::allEntries.size());
            if (const auto used = MemberEntry::findById(&RadarScreen::equippedEntries, cardId)) used->setValueA(level);
            break;
        }
        case 3: {
            const int32_t cardId = r.readShort();
            const int8_t progress = r.readByte();
            const int8_t progressMax = r.readByte();
            for (const RadarScreen::Cards* list : {&RadarScreen::allEntries, &RadarScreen::equippedEntries}) {
                // The card may be missing from either list; a list without it is passed over.
                if (const auto card = MemberEntry::findById(list, cardId)) card->setPair(progress, progressMax);
            }
            break;
        }
        default:
            break;
    }
}

std::vector<int16_t> readShortList(ByteReader& r) {
    // The count is a signed byte, so a list holds at most 127 entries.
    std::vector<int16_t> list(static_cast<size_t>(checkedCount(r, r.readByte(), 2, "icon")));
    for (int16_t& v : list) v = r.readShort();
    return list;
}

// -127 BUTTON_PANEL
void buttonPanel(NetMessage& message) {
    ByteReader& r = message.reader();
    switch (r.readByte()) {
        case 0: {
            // The list has to be read before the price fields, since its length decides where they
            // start.
            const std::vector<int16_t> ids = readShortList(r);
            const int32_t currency = r.readUnsignedByte();
            const int32_t price = r.readInt();
            const int16_t ticketItem = r.readShort();
            ButtonPanelScreen::getInstance()->showButtons(ids, currency, price, ticketItem);
            break;
        }
        case 1:
            ButtonPanelScreen::getInstance()->setItemsMode3(readShortList(r));
            break;
        default:
            break;
    }
}

// Pairs message ids with the handlers above; a handler without a row here is not reached through
// this table. The item list of -103 has no row, because it is called by name from outside.
const MessageHandlerTable::Rows rows{{100, &itemUpdate},  {-100, &consignPage}, {-113, &skillSlots},
                                     {127, &radar},       {-127, &buttonPanel}};

}  // namespace

namespace itempanel {

// -103 sub-command 0: the panel's item list, shown as type 18.
void readFlagItemList(NetMessage& message) {
    ByteReader& r = message.reader();
    GamePanel& panel = mainPanel();
    // The old rows go before the count is read, so a failure leaves the rows read so far and the
    // panel is not opened by this call.
    panel.type18Rows.removeAllElements();
    const int32_t n = checkedCount(r, r.readByte(), 2, "item list");
    for (int32_t k = 0; k < n; ++k) {
        auto item = std::make_shared<ItemInstance>();
        const int16_t templateId = r.readShort();
        // An empty slot still adds a row, with no template set, which keeps the later rows at
        // their positions. Code using type18Rows has to allow for such items.
        if (templateId != ItemRecordReader::kEmptySlot) {
            item->template_ = ItemRecordReader::templateOf(templateId);
            const int32_t nOpt = r.readByte();
            // As on a consignment page, -1 means no option list, while 0 stores an empty one.
            if (nOpt != -1) item->options = readOptions(r, nOpt);
        }
        panel.type18Rows.addElement(item);
    }
    // Runs once the rows are complete, so the type 18 layout sees the whole list.
    panel.openType18();
    panel.show();
}

}  // namespace itempanel
