// The action handler: what a chosen menu entry, dialog button or panel button does. Most actions
// send one client request; a few change the combine list or the trade offer, or open the input.
#include <memory>
#include <string>

#include "device/GameMath.h"
#include "gfx/ImageRect.h"
#include "host/Main.h"
#include "net/RequestSender.h"
#include "panel/GamePanel.h"
#include "ui/UiText.h"
#include "ui/ChatInput.h"
#include "ui/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

template <typename T>
std::shared_ptr<T> paramOf(const std::any& param) {
    const auto* p = std::any_cast<std::shared_ptr<T>>(&param);
    return p ? *p : nullptr;
}

// Item rows of a bag view: the worn items first, then the bag.
int32_t wornCount() { return static_cast<int32_t>(Char::getMyChar()->bodyItems.size()); }

int32_t templateNumber(const ItemInstance& item) { return item.template_ ? item.template_->id : -1; }

// The two items that send the hero somewhere else close the panel one level after use.
bool leavesPanel(const ItemInstance& item) {
    const int32_t id = templateNumber(item);
    return id == 193 || id == 194;
}

RequestSender& sender() { return *RequestSender::getInstance(); }

}  // namespace

void GamePanel::perform(int32_t actionId, const std::any& param) {
    if (performItemAction(actionId, param)) return;
    performOtherAction(actionId, param);
}

bool GamePanel::performItemAction(int32_t actionId, const std::any& param) {
    const std::shared_ptr<GamePanel> mainPanel = GameCanvas::panel;
    const std::shared_ptr<ItemInstance> item = paramOf<ItemInstance>(param);
    const std::shared_ptr<ImageRect> rect = paramOf<ImageRect>(param);
    const int32_t worn = wornCount();
    const bool inBag = selectedRow >= worn;
    const int32_t bagIndex = selectedRow - worn;
    switch (actionId) {
    case 1003:
        goBack();
        return true;
    case 2004:
        if (!rect) return true;
        GameCanvas::endDialog();
        sender().useItem(rect->value0 == 0 ? 3 : 2, rect->value2, static_cast<int8_t>(rect->value1), -1);
        return true;
    case 3003:
        if (!rect) return true;
        GameCanvas::endDialog();
        sender().requestCommand7(1, rect->value0, rect->value1);
        return true;
    case 7002:
        tradeDone = true;
        GameCanvas::endDialog();
        sender().tradeAction(7, -1, -1, -1);
        goBack();
        return true;
    case 1000: case 1001: case 1002: case 2000: case 2001: case 2002: case 2003: case 2005: case 2006:
    case 2010: case 2011: case 3000: case 3001: case 3002: case 3004: case 3005: case 6000: case 6001:
    case 7000: case 7001: case 30001: case 30002: case 30003: case 90001:
        break;
    default:
        return false;
    }
    if (!item) return true;
    switch (actionId) {
    case 1000: sender().requestCommandNeg40(0, selectedRow); break;
    case 1001: sender().requestCommandNeg40(1, bagIndex); break;
    case 1002: sender().requestCommandNeg40(3, selectedRow); break;
    case 2000: sender().requestCommandNeg40(4, bagIndex); break;
    case 2001:
        GameMath::logDebug("use item");
        sender().useItem(0, inBag ? 1 : 0, static_cast<int8_t>(inBag ? bagIndex : selectedRow), -1);
        if (leavesPanel(*item) && mainPanel) mainPanel->goBack();
        break;
    case 2002: sender().requestCommandNeg40(5, selectedRow); break;
    case 2003:
        GameMath::logDebug("remove item");
        sender().useItem(1, inBag ? 1 : 0, static_cast<int8_t>(inBag ? bagIndex : selectedRow), -1);
        break;
    case 2005: sender().requestCommandNeg40(6, bagIndex); break;
    case 2006: sender().requestCommandNeg40(7, selectedRow); break;
    case 2010:
        sender().useItem(0, 2, static_cast<int8_t>(selectedRow), -1);
        if (leavesPanel(*item) && mainPanel) mainPanel->goBack();
        break;
    case 2011: sender().useItem(1, 2, static_cast<int8_t>(selectedRow), -1); break;
    case 3000: case 3005:
        if (!item->template_) break;
        GameMath::logDebug("mua do");
        sender().requestCommand6(actionId == 3000 ? 0 : 3, templateNumber(*item), 0);
        break;
    case 3001:
        if (!item->template_) break;
        if (GameCanvas::messageDialog) GameCanvas::messageDialog->showPleaseWait();
        sender().requestCommand6(1, templateNumber(*item), 0);
        break;
    case 3004:
        if (!item->template_) break;
        sender().requestCommand6(3, templateNumber(*item), 0);
        break;
    case 3002:
        // Split at the worn count like every other item row: a fixed split sold the wrong item
        // whenever the server sent another number of worn slots.
        GameCanvas::endDialog();
        sender().requestCommand7(0, inBag ? 1 : 0, inBag ? bagIndex : selectedRow);
        break;
    case 6000: {
        if (!mainPanel) break;
        for (const std::shared_ptr<ItemInstance>& placed : mainPanel->combineItems) {
            if (placed && templateNumber(*placed) == templateNumber(*item)) {
                GameCanvas::showMessageDialog(UiText::alreadyHaveThisItem);
                return true;
            }
        }
        item->isSelected = true;
        mainPanel->combineItems.addElement(item);
        if (mainPanel->currentTab == 0) mainPanel->layoutType12List();
        break;
    }
    case 6001:
        if (!mainPanel) break;
        item->isSelected = false;
        mainPanel->combineItems.removeElement(item);
        if (mainPanel->currentTab == 0) mainPanel->layoutType12List();
        break;
    case 7000: {
        if (!mainPanel) break;
        if (tradeLocked) {
            GameCanvas::showMessageDialog(UiText::unlockBeforeTradeThis);
            break;
        }
        for (const std::shared_ptr<ItemInstance>& offered : mainPanel->tradeGiveItems) {
            if (offered && offered->slotIndex == item->slotIndex) {
                GameCanvas::showMessageDialog(UiText::alreadyHaveThisItem);
                return true;
            }
        }
        if (item->quantity >= 2) {
            detailItem = item;
            openTradeQuantityInput();
            break;
        }
        item->isSelected = true;
        auto offer = std::make_shared<ItemInstance>();
        offer->template_ = item->template_;
        offer->options = item->options;
        offer->slotIndex = item->slotIndex;
        mainPanel->tradeGiveItems.addElement(offer);
        sender().tradeAction(2, -1, item->slotIndex, offer->quantity);
        break;
    }
    case 7001:
        if (!mainPanel) break;
        item->isSelected = false;
        mainPanel->tradeGiveItems.removeElement(item);
        if (mainPanel->currentTab == 1) mainPanel->layoutTradeList(1);
        sender().tradeAction(4, -1, item->slotIndex, -1);
        break;
    case 30001:
        GameMath::logDebug("nhan do");
        sender().requestCommand6(0, selectedRow, 0);
        break;
    case 30002:
        GameMath::logDebug("xoa do");
        sender().requestCommand6(1, selectedRow, 0);
        break;
    case 30003:
        GameMath::logDebug("nhan tat");
        sender().requestCommand6(2, selectedRow, 0);
        break;
    case 90001:
        detailItem = item;
        GameCanvas::endDialog();
        openTextInput(UiText::quaintly, std::to_string(item->quantity), true, true);
        break;
    default:
        break;
    }
    return true;
}

bool GamePanel::performOtherAction(int32_t /*actionId*/, const std::any& /*param*/) { return false; }

void GamePanel::openTradeQuantityInput() {
    openTextInput(UiText::enterQuantityWantTo, UiText::enterQuantity, true, false);
}

void GamePanel::openTextInput(const std::string& title, const std::string& label, bool digits, bool focus,
                              int32_t maxLength, bool toSecondPanel) {
    makeChatInput();
    const std::shared_ptr<ChatInput> input = chatInput;
    if (!input || !input->textField) return;
    (void)toSecondPanel;
    input->title = title;
    input->textField->hint = label;
    input->target.clear();
    input->isShown = true;
    input->textField->setInputMode(digits ? TextField::INPUT_NUMERIC : TextField::INPUT_ANY);
    if (focus) input->textField->focused = true;
    if (maxLength > 0) input->textField->maxLength = maxLength;
    if (Main::isWindowsPhone) input->textField->keyboardTitle = title;
    if (!Main::isPC) input->openChat(shared_from_this(), "");
}
