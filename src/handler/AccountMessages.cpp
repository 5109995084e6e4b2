// Account, world reset and small state commands: 1, 2, 6, 46, 47, 50, 90, -21, -22, -79, -88, -92.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "device/MainPlatform.h"
#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/GameCanvas.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/MapTableScreen.h"
#include "world/WorldScreen.h"
#include "world/objects/TextPairRecord.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/MapItem.h"

namespace {

// 1
void registerResult(NetMessage& message) {
    // Only the false answer is followed by a text. On true the payload ends the matter with the
    // boolean, and the rest works on client state alone.
    if (message.reader().readBoolean()) {
        if (GameCanvas::loginScreen) GameCanvas::loginScreen->isGuest = false;
        // The key ends in the number of the selected server, "userAo2" for server 2, so each
        // server has its own entry. It is written before loadSavedAccount runs below.
        RecordStore::saveString("userAo" + std::to_string(ServerListScreen::selectedServer), "");
        GameCanvas::endDialog();
        if (GameCanvas::loginScreen) GameCanvas::loginScreen->loadSavedAccount();
    } else {
        GameCanvas::showMessageDialog(message.reader().readUTF());
    }
}

// 2
void enterGame(NetMessage&) {
    Char::loadingMap = true;
    LoginScreen::isLoggingIn = false;
    // The reset runs only when the world is not on show yet; a world already shown keeps its state
    // when this command arrives.
    if (!WorldScreen::isShown) WorldScreen::resetAndInitIcons();
    GameCanvas::endDialog();
    MapTableScreen::returnFlag = true;
    MapTableScreen::getInstance()->switchToMe();
}

// 6
void moneyUpdate(NetMessage& message) {
    Char& hero = *Char::getMyChar();
    ByteReader& r = message.reader();
    // The three ints are totals that overwrite the old values, not amounts to add. With 500 gold
    // held, a first int of 20 leaves 20. Their order here is the order in the payload.
    hero.gold = r.readInt();
    hero.gems = r.readInt();
    hero.lockedGems = r.readInt();
    GameCanvas::endDialog();
}

// 46
void resetPoint(NetMessage& message) {
    // Both coordinates are read before anything changes, so a payload that ends early leaves the
    // input lock and the hero's position as they were.
    const int16_t x = message.reader().readShort();
    const int16_t y = message.reader().readShort();
    Char::inputLocked = false;
    Char::getMyChar()->setPositionFromServer(x, y);
}

// 47
void worldReset(NetMessage&) { WorldScreen::getInstance()->resetWorldState(); }

// 50: the list is replaced; an entry whose record exists is already read.
void newsList(NetMessage& message) {
    ByteReader& r = message.reader();
    const int8_t n = r.readByte();
    // The old rows go once the count is read. The count is signed: 0 or a negative one leaves the
    // list empty, since the loop then does not run.
    GamePanel::type23Rows.removeAllElements();
    for (int32_t i = 0; i < n; ++i) {
        const int16_t id = r.readShort();
        std::string title = r.readUTF();
        std::string content = r.readUTF();
        auto entry = std::make_shared<TextPairRecord>(id, std::move(title), std::move(content));
        // The record's key is the bare id, "17" for id 17. An answer of -1 counts as unread,
        // whatever else is stored counts as read.
        entry->isRead = RecordStore::loadByte(std::to_string(id)) != -1;
        GamePanel::type23Rows.addElement(entry);
    }
}

// 90: value, level and options of one worn item; the options run to the payload's end.
void itemPlayerInfo(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t slot = r.readUnsignedByte();
    const int32_t value = r.readInt();
    const int8_t level = r.readByte();
    const std::shared_ptr<Char>& hero = WorldScreen::mainChar;
    // The slot comes from an unsigned byte and is thus never negative, so only the upper bound
    // needs a test. With 10 worn slots, 9 passes and 10 throws. A missing hero ends the same way.
    if (!hero || slot >= static_cast<int32_t>(hero->bodyItems.size()))
        throw std::out_of_range("WORN SLOT " + std::to_string(slot));
    const std::shared_ptr<ItemInstance> item = hero->bodyItems[static_cast<size_t>(slot)];
    if (!item) throw std::runtime_error("WORN SLOT EMPTY " + std::to_string(slot));
    // The item is written only after the slot and the item have passed their checks; a refused
    // message changes nothing.
    item->detailValue = value;
    item->detailByte = level;
    // A fresh, empty list replaces the options of an earlier message, so asking for the same item
    // twice does not double them.
    item->detailOptions.emplace();
    try {
        // No count is sent. Each pair takes three bytes, one for the id and two for the parameter:
        // nine bytes give three options, and the fourth read of an id throws and leaves the loop.
        // A pair cut in half is not added, because both values are read first.
        for (;;) {
            const int32_t id = r.readUnsignedByte();
            const int32_t param = r.readUnsignedShort();
            item->detailOptions->addElement(std::make_shared<ItemOption>(id, param));
        }
    } catch (...) {
        // The pairs end where the payload ends (or at an option the client does not know).
    }
}

// -21: the first item on the map with that id goes.
void itemRemove(NetMessage& message) {
    const int16_t id = message.reader().readShort();
    Vector<std::shared_ptr<MapItem>>& items = WorldScreen::itemList;
    for (int32_t i = 0; i < items.size(); ++i) {
        const std::shared_ptr<MapItem> item = items.elementAt(i);
        if (item && item->itemId == id) {
            // The loop ends right after the removal, so the shifted indexes do not matter. A
            // second item with the same id stays until another message names it, and an unknown id
            // changes nothing.
            items.removeElementAt(i);
            return;
        }
    }
}

// -22
void mapClear(NetMessage&) {
    Char::exitRequested = true;
    Char::inputLocked = true;
    std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    world->viewOffsetA = 0;
    world->viewOffsetB = 0;
    Char& hero = *Char::getMyChar();
    // The hero lets go of the old map's objects, the four focus targets and the focus list, before
    // the world itself is reset.
    hero.mobFocus = nullptr;
    hero.npcFocus = nullptr;
    hero.charFocus = nullptr;
    hero.itemFocus = nullptr;
    hero.focusList.removeAllElements();
    hero.fightPartnerId = -9999;
    hero.fightPartnerId2 = -9999;
    world->resetWorldState();
    world->center = nullptr;
}

// -79: without a disciple on the panel only the int is read.
void disciplePower(NetMessage& message) {
    TopNotice::clearNotice();
    ByteReader& r = message.reader();
    // The value is dropped, but the read must stay: the experience long starts right behind these
    // four bytes.
    r.readInt();
    const std::shared_ptr<Char> disciple = GameCanvas::panel ? GameCanvas::panel->discipleChar() : nullptr;
    if (!disciple) return;
    disciple->exp = r.readLong();
    disciple->rankName = r.readUTF();
}

// -88
void showServerList(NetMessage&) {
    GameCanvas::endDialog();
    if (GameCanvas::serverListScreen) GameCanvas::serverListScreen->switchToMe();
}

// -92: a new client type wipes the store but for the type and the zoom level.
void clientType(NetMessage& message) {
    // The type is read before the store is touched, so an empty payload does not wipe anything.
    const int8_t type = message.reader().readByte();
    MainPlatform::typeClient = type;
    // The wipe must come before the two saves, or it would take the new values with it.
    RecordStore::clearAll();
    RecordStore::saveByte("clienttype", type);
    RecordStore::saveByte("lastZoomlevel", GraphicsContext::zoomLevel);
    GameCanvas::showDialog(UiText::restartGameToUpdate, GameCanvas::kActionExit, {});
}

// Pairs a command number with its function. Nothing else in these functions' namespace calls them,
// so a new command needs both a function above and a row here.
const MessageHandlerTable::Rows rows{{1, &registerResult},   {2, &enterGame},     {6, &moneyUpdate},
                                     {46, &resetPoint},      {47, &worldReset},   {50, &newsList},
                                     {90, &itemPlayerInfo},  {-21, &itemRemove},  {-22, &mapClear},
                                     {-79, &disciplePower},  {-88, &showServerList}, {-92, &clientType}};

}  // namespace
