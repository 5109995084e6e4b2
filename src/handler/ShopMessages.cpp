// A shop's tabs and entries, opened as the panel's shop with the own bag (or the own
// consignments) beside it on a wide screen, or as one more tab on a narrow one.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "device/GameMath.h"
#include "handler/ItemRecordReader.h"
#include "handler/MessageHandlerTable.h"
#include "handler/PanelHandlerSupport.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"

namespace {

using panelsupport::mainPanel;

constexpr int32_t kLearningShop = 1;
constexpr int32_t kPagedShop = 2;
// A paged shop shows this many of its tabs beside the second panel (its fifth, the own
// consignments, is that panel); a narrow screen shows the fifth as a tab.
constexpr size_t kPagedTabsWide = 4;
constexpr size_t kPagedTabsNarrow = 5;
constexpr size_t kShopType = 1;

// Two parts are the label's two lines, one part its first line; any other number of parts
// leaves it empty.
void takeLabel(const std::string& text, GamePanel::Labels& label) {
    const std::vector<std::string> parts = GameMath::split(text, "\n", 0);
    if (parts.size() == 2) label = parts;
    if (parts.size() == 1) label = {parts[0], ""};
}

// -44 SHOP
void shop(NetMessage& message) {
    ByteReader& r = message.reader();
    GamePanel& panel = mainPanel();
    const std::shared_ptr<Char> me = Char::getMyChar();
    const int32_t shopType = r.readByte();
    const int32_t tabs = r.readUnsignedByte();
    const bool wide = panelsupport::isWideScreen();
    me->shopItems.assign(static_cast<size_t>(tabs), {});
    panel.shopTabLabels.assign(static_cast<size_t>(wide ? tabs : tabs + 1), {"", ""});
    if (shopType == kPagedShop) {
        panel.shopPageCount.assign(static_cast<size_t>(tabs), 0);
        panel.shopPage.assign(static_cast<size_t>(tabs), 0);
    }
    if (!wide) panel.shopTabLabels.back() = UiText::invenList;
    for (size_t k = 0; k < static_cast<size_t>(tabs); ++k) {
        takeLabel(r.readUTF(), panel.shopTabLabels[k]);
        if (shopType == kPagedShop) panel.shopPageCount[k] = r.readUnsignedByte();
        const int32_t n = r.readUnsignedByte();
        std::vector<std::shared_ptr<ItemInstance>>& slots = me->shopItems[k];
        slots.assign(static_cast<size_t>(n), nullptr);
        GamePanel::noticeText = shopType == kLearningShop ? UiText::whatDoWantTo2 : UiText::whatDoWantTo;
        for (std::shared_ptr<ItemInstance>& slot : slots) slot = ItemRecordReader::readShopEntry(r, shopType);
    }
    // A paged shop short of tabs opens neither panel: a second one made now would stay unseen
    // until it turned up beside whatever the main panel opened next.
    const size_t pagedTabs = wide ? kPagedTabsWide : kPagedTabsNarrow;
    if (shopType == kPagedShop && panel.shopTabLabels.size() < pagedTabs) return;
    if (wide && shopType == kPagedShop) {
        auto second = std::make_shared<GamePanel>();
        GameCanvas::panel2 = second;
        second->openType17();
        second->show();
    } else if (wide) {
        panelsupport::openSecondBag();
    }
    GamePanel::LabelSet& labels = panel.tabLabelsByType.at(kShopType);
    labels = panel.shopTabLabels;
    if (shopType == kPagedShop) labels.resize(pagedTabs);
    panel.openType1(shopType);
    panel.show();
}

const MessageHandlerTable::Rows rows{{-44, &shop}};

}  // namespace
