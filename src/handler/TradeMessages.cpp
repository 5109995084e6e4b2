// A trade with another character on the map: the invitation, the start, one own item taken
// back, the partner's final offer and the end.
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "device/ByteReader.h"
#include "handler/ItemRecordReader.h"
#include "handler/MessageHandlerTable.h"
#include "handler/PanelHandlerSupport.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "ui/TopNotice.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"

namespace {

using panelsupport::mainPanel;

// The layout argument for the partner's side and the tab that shows it. They are separate
// numberings, so the two values must not be swapped.
constexpr int32_t kReceivedSide = 0;
constexpr int32_t kReceivedTab = 2;

void start(ByteReader& r) {
    const int32_t charId = r.readInt();
    // A partner who is not known to the world screen ends the start here: no panel opens and no
    // request is sent.
    const std::shared_ptr<Char> partner = WorldScreen::findCharacter(charId);
    if (!partner) return;
    GamePanel& panel = mainPanel();
    panel.openTrade(partner);
    panel.show();
    RequestSender::getInstance()->requestCommandNeg79(charId);
}

// The first own item of that bag slot goes back out of the offer.
void takeBack(ByteReader& r) {
    const int32_t slot = r.readByte();
    // A reference, so that the removal changes the panel's own offer list and not a copy.
    auto& offer = mainPanel().tradeGiveItems;
    for (int32_t i = 0; i < offer.size(); ++i) {
        const std::shared_ptr<ItemInstance> item = offer.elementAt(i);
        if (item && item->slotIndex == slot) {
            offer.removeElementAt(i);
            return;
        }
    }
}

// The partner's side goes on the second panel when there is one.
void partnerOffer(ByteReader& r) {
    GamePanel& panel = mainPanel();
    // Holding a shared pointer keeps the second panel alive for the whole function, even if the
    // canvas lets go of it.
    const std::shared_ptr<GamePanel> second = GameCanvas::panel2;
    for (GamePanel* p : {&panel, second.get()}) {
        if (!p) continue;
        // Both panels are locked and emptied, although only one is refilled, so neither keeps
        // entries from an earlier offer.
        p->tradeOtherLocked = true;
        p->tradeReceiveItems.removeAllElements();
    }
    GamePanel& side = second ? *second : panel;
    const int32_t money = r.readInt();
    const int32_t n = r.readByte();
    // A negative count adds nothing, which leaves the received list empty.
    for (int32_t k = 0; k < n; ++k) side.tradeReceiveItems.addElement(ItemRecordReader::readTradeEntry(r));
    if (second) {
        second->layoutTradeList(kReceivedSide);
        second->tradeMoneyReceive = money;
    } else {
        panel.tradeMoneyReceive = money;
        // With a single panel the list is laid out only if its tab is open; the second panel is
        // laid out every time.
        if (panel.currentTab == kReceivedTab) panel.layoutTradeList(kReceivedSide);
    }
}

// -86 TRADE
void trade(NetMessage& message) {
    ByteReader& r = message.reader();
    switch (r.readByte()) {
        case 0:
            WorldScreen::getInstance()->confirmCharAction(r.readInt());
            break;
        case 1:
            start(r);
            break;
        case 2:
            takeBack(r);
            break;
        case 6:
            partnerOffer(r);
            break;
        case 7: {
            TopNotice::clearNotice();
            GamePanel& panel = mainPanel();
            // Goes back only from a visible panel, so an end message that arrives after it was
            // closed does not trigger another step back.
            if (panel.isShown) panel.goBack();
            break;
        }
        default:
            break;
    }
}

const MessageHandlerTable::Rows rows{{-86, &trade}};

}  // namespace
