// The action handler: what a chosen menu entry, dialog button or panel button does. Most actions
// send one client request; a few change the combine list or the trade offer, or open the input.
#include <memory>
#include <string>

#include "device/GameMath.h"
#include "device/MainPlatform.h"
#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "gfx/ImageRect.h"
#include "net/Session_ME.h"
#include "panel/GamePanel.h"
#include "screens/LoginScreen.h"
#include "ui/ChatInput.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"
#include "ui/TextPopup.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/PanelTextEntry.h"
#include "world/objects/TextRecord.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

// The pointer form of any_cast yields null where the reference form would throw, so an empty param
// or one of another type ends as a null result. The match is on the exact type: a shared_ptr to a
// derived class is not found under its base.
template <typename T>
std::shared_ptr<T> paramOf(const std::any& param) {
    const auto* p = std::any_cast<std::shared_ptr<T>>(&param);
    return p ? *p : nullptr;
}

// Item rows of a bag view: the worn items first, then the bag.
int32_t wornCount() { return static_cast<int32_t>(Char::getMyChar()->bodyItems.size()); }

// An item without a template gets -1, which matches neither id in leavesPanel().
int32_t templateNumber(const ItemInstance& item) { return item.template_ ? item.template_->id : -1; }

// The two items that send the hero somewhere else close the panel one level after use.
bool leavesPanel(const ItemInstance& item) {
    const int32_t id = templateNumber(item);
    return id == 193 || id == 194;
}

RequestSender& sender() { return *RequestSender::getInstance(); }

// Nine digits reach at most 999999999, which still fits the int32_t that prices and counts are
// parsed into.
constexpr int32_t kConsignInputLength = 9;

// Sends the typed text to one panel without keeping it alive.
class PanelChatListener : public ChatListener {
public:
    explicit PanelChatListener(const std::shared_ptr<GamePanel>& p) : panel_(p) {}
    void onChatFromMe(const std::string& text, const std::string& target) override {
        if (const std::shared_ptr<GamePanel> p = panel_.lock()) p->onChatFromMe(text, target);
    }
    void onCancelChat() override {
        if (const std::shared_ptr<GamePanel> p = panel_.lock()) p->onCancelChat();
    }

private:
    // The input keeps this listener, so a shared_ptr here would hold the panel for as long as its
    // input lives. Once the panel is gone lock() gives null and the text is dropped.
    std::weak_ptr<GamePanel> panel_;
};

}  // namespace

// A true from performItemAction() means the id was claimed, even when its param was missing and
// nothing was done. Other ids go on to performOtherAction(), whose result is not used, so an id
// known to neither has no effect.
void GamePanel::perform(int32_t actionId, const std::any& param) {
    if (performItemAction(actionId, param)) return;
    performOtherAction(actionId, param);
}

// Works in two switches: the first runs the actions that need no item and lists the ids that do,
// the second runs those once the item is known to exist. A new item action has to be named in
// both, or the first switch's default hands it to performOtherAction().
bool GamePanel::performItemAction(int32_t actionId, const std::any& param) {
    const std::shared_ptr<GamePanel> mainPanel = GameCanvas::panel;
    const std::shared_ptr<ItemInstance> item = paramOf<ItemInstance>(param);
    const std::shared_ptr<ImageRect> rect = paramOf<ImageRect>(param);
    const int32_t worn = wornCount();
    const bool inBag = selectedRow >= worn;
    // With 8 worn items, row 3 is worn item 3 and row 10 is bag index 2. On a worn row this value
    // is negative, so the cases that serve both kinds of row choose by inBag.
    const int32_t bagIndex = selectedRow - worn;
    switch (actionId) {
    case 1003:
        goBack();
        return true;
    case 2004:
        if (!rect) return true;
        GameCanvas::endDialog();
        // The rect serves as a carrier of three numbers here. value0 picks the first argument, 3
        // for zero and 2 for anything else, and value2 is passed ahead of value1, matching the
        // place-then-index order of the other useItem() calls.
        sender().useItem(rect->value0 == 0 ? 3 : 2, rect->value2, static_cast<int8_t>(rect->value1), -1);
        return true;
    case 3003:
        if (!rect) return true;
        GameCanvas::endDialog();
        // Same request as 3002, but with 1 as its first argument instead of 0, and with the place
        // and index taken from the rect instead of the current selection.
        sender().requestCommand7(1, rect->value0, rect->value1);
        return true;
    case 7002:
        // The trade is marked done before goBack() runs, so the panel leaves with the flag already
        // set. The request names no slot or amount, hence the three -1 values.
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
    // A claimed id without an item is swallowed: true keeps perform() from offering it to
    // performOtherAction().
    if (!item) return true;
    switch (actionId) {
    // The first argument of requestCommandNeg40() and the kind of index belong together: 1, 4 and
    // 6 go with a bag index, while 0, 3, 5 and 7 go with the plain selected row. Change one and
    // the other has to follow.
    case 1000: sender().requestCommandNeg40(0, selectedRow); break;
    case 1001: sender().requestCommandNeg40(1, bagIndex); break;
    case 1002: sender().requestCommandNeg40(3, selectedRow); break;
    case 2000: sender().requestCommandNeg40(4, bagIndex); break;
    case 2001:
        GameMath::logDebug("use item");
        // The second argument tells the place, 1 for the bag and 0 for worn items, and the third
        // is the index within it. With 8 worn items, row 10 sends 1 and 2, row 3 sends 0 and 3.
        // The index is narrowed to a byte, so it has to stay at 127 or below.
        sender().useItem(0, inBag ? 1 : 0, static_cast<int8_t>(inBag ? bagIndex : selectedRow), -1);
        // It is the main panel that steps back, since this code may be running on the second panel
        // beside it.
        if (leavesPanel(*item) && mainPanel) mainPanel->goBack();
        break;
    case 2002: sender().requestCommandNeg40(5, selectedRow); break;
    case 2003:
        GameMath::logDebug("remove item");
        // Place and index are worked out as in 2001; the leading 1 instead of 0 is what makes this
        // a removal.
        sender().useItem(1, inBag ? 1 : 0, static_cast<int8_t>(inBag ? bagIndex : selectedRow), -1);
        break;
    case 2005: sender().requestCommandNeg40(6, bagIndex); break;
    case 2006: sender().requestCommandNeg40(7, selectedRow); break;
    case 2010:
        // Place 2 takes the selected row unshifted, with no worn items subtracted.
        sender().useItem(0, 2, static_cast<int8_t>(selectedRow), -1);
        if (leavesPanel(*item) && mainPanel) mainPanel->goBack();
        break;
    case 2011: sender().useItem(1, 2, static_cast<int8_t>(selectedRow), -1); break;
    case 3000: case 3005:
        // The shop request names the item by its template id, so without a template it would carry
        // -1; the action is dropped instead.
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
        // Sends the same request as 3005, which differs by its log line alone.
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
        // Duplicates are judged by template id, not by object: a second stack of a kind already
        // placed is refused with a message, and the list stays as it was.
        for (const std::shared_ptr<ItemInstance>& placed : mainPanel->combineItems) {
            if (placed && templateNumber(*placed) == templateNumber(*item)) {
                GameCanvas::showMessageDialog(UiText::alreadyHaveThisItem);
                return true;
            }
        }
        // The bag's own object goes into the list, not a copy, so the mark shows on its bag row as
        // well. Case 6001 relies on this when it clears the mark and removes the same pointer.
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
        // Here a duplicate means the same bag slot, unlike in the combine list: two stacks of one
        // kind in different slots may both be offered.
        for (const std::shared_ptr<ItemInstance>& offered : mainPanel->tradeGiveItems) {
            if (offered && offered->slotIndex == item->slotIndex) {
                GameCanvas::showMessageDialog(UiText::alreadyHaveThisItem);
                return true;
            }
        }
        // A stack is not offered yet. detailItem remembers it while the input is open, and
        // onChatSubmit() builds the offer and sends the request once a count has been typed.
        if (item->quantity >= 2) {
            detailItem = item;
            openTradeQuantityInput();
            break;
        }
        item->isSelected = true;
        // The offer is a separate object, so changes to it leave the bag item alone. Its quantity
        // is not copied: the value a new ItemInstance starts with is what the request sends. The
        // slot index ties the offer back to the bag.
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
        // Code 4 takes back what code 2 offered. The slot index alone identifies the offer, so the
        // amount is -1.
        break;
    case 30001:
        GameMath::logDebug("nhan do");
        // For 30001 to 30003 the second argument is the selected row, not a template id as in the
        // shop cases above. The item is merely checked for presence; the first argument 0, 1 or 2
        // tells the three actions apart.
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
        // Has to be set before the input is submitted: the quantity branch of onChatSubmit() takes
        // its item from detailItem.
        detailItem = item;
        GameCanvas::endDialog();
        openTextInput(UiText::quantityLabel, std::to_string(item->quantity), true, true);
        // The count comes back to the panel whose input asked, the bag beside a shop included.
        if (chatInput) chatInput->listener = std::make_shared<PanelChatListener>(shared_from_this());
        break;
    default:
        break;
    }
    return true;
}

// An action that needs a param and gets none, or one of another type, does nothing further and
// still returns true, so the id counts as handled.
bool GamePanel::performOtherAction(int32_t actionId, const std::any& param) {
    const std::shared_ptr<GamePanel> mainPanel = GameCanvas::panel;
    switch (actionId) {
    case 4000:
        if (const auto clan = paramOf<InfoRecord>(param)) {
            GameCanvas::endDialog();
            sender().requestCommandNeg51(2, "", clan->clanId);
        }
        return true;
    case 4001:
        if (const auto clan = paramOf<InfoRecord>(param)) {
            TopNotice::showNotice();
            // The wait text stands in the subtitle while the request is under way.
            clanSubtitle = UiText::wait2;
            sender().requestCommandNeg50(clan->clanId);
        }
        return true;
    case 4005: case 4007: case 10020:
        GameCanvas::endDialog();
        return true;
    case 4006:
        if (const auto message = paramOf<PanelTextEntry>(param)) sender().requestCommandNeg54(message->id);
        return true;
    case 5001: case 5002: case 5003: case 5004:
        if (const auto member = paramOf<LabelLookup>(param)) {
            // Indexed by the distance from 5001, so the four ids must stay consecutive and in this
            // order: 5003 gives index 2 and sends 2, 5004 gives index 3 and sends -1.
            static constexpr int32_t kRoles[] = {0, 1, 2, -1};
            sender().requestCommandNeg56(member->memberId, kRoles[actionId - 5001]);
        }
        return true;
    case 8001: case 8002: case 8003: case 8004: case 10000: case 10001: {
        const auto row = paramOf<TextPopup>(param);
        // All six actions need the row's speaker for a name or an id; a row without one ends here.
        const std::shared_ptr<Char> speaker = row ? row->speaker : nullptr;
        if (!speaker) return true;
        switch (actionId) {
        // The title is what onChatSubmit() recognises, so it has to be exactly this text. The name
        // in the label is for display; the recipient is looked up again from menuRow on submit.
        case 8001: openTextInput(UiText::chatPlayer, UiText::chatWith + " " + speaker->name, false, true); break;
        case 8002: sender().friendAction(2, speaker->charId); break;
        case 8003: sender().friendAction(1, speaker->charId); break;
        case 8004: sender().requestCommand18(speaker->charId); break;
        case 10000:
            sender().enemyAction(1, speaker->charId);
            if (mainPanel) mainPanel->onClose();
            break;
        default:
            sender().enemyAction(2, speaker->charId);
            TopNotice::showNotice();
            break;
        }
        return true;
    }
    case 9000: case 9006: case 9007:
        // The amount follows the id: 9000 sends 1, 9006 sends 10 and 9007 sends 100, each for the
        // selected row.
        sender().sendRequestIntInt(selectedRow, actionId == 9000 ? 1 : actionId == 9006 ? 10 : 100);
        GameCanvas::endDialog();
        TopNotice::showNotice();
        return true;
    case 9002: case 9004:
        if (const auto level = paramOf<IconRecord>(param)) {
            GameCanvas::showMessageDialog(UiText::whenHave + std::to_string(level->powerRequired) +
                                          UiText::potentialPointsCanUpgrade + level->moreInfo +
                                          UiText::besideThatCanBuy);
        }
        return true;
    case 9003:
        if (const auto skill = paramOf<IconTemplate>(param)) {
            // The on-screen slot is chosen just for touch devices that are not PCs; a PC with
            // touch still assigns a key.
            if (!GameCanvas::isTouch || MainPlatform::isPC) {
                WorldScreen::doSetKeySkill(*skill);
            } else {
                WorldScreen::doSetOnScreenSkill(*skill);
            }
        }
        return true;
    case 9999:
        if (const auto entry = paramOf<TextRecord>(param)) sender().sendChallenge(entry->playerId);
        return true;
    case 10012: case 10013: {
        const auto item = paramOf<ItemInstance>(param);
        if (!item) return true;
        // The choice of gold or gem travels in the title as trailing spaces, one for gold and two
        // for gem, and onChatSubmit() compares them exactly. An item with quantity 1 skips the
        // count and goes straight to the price. The submit code reads detailItem rather than this
        // param, so both must mean the same item.
        const bool gold = actionId == 10012;
        if (item->quantity != 1) {
            openTextInput(UiText::enterQuantity + (gold ? " " : "  "), UiText::enterQuantity, true, false,
                          kConsignInputLength, true);
        } else {
            openTextInput(gold ? UiText::consignByGold2 : UiText::consignByGem2, UiText::enterMoney, true, false,
                          kConsignInputLength, true);
        }
        return true;
    }
    case 10014: case 10015: case 10016: case 10017: case 10018: {
        const auto item = paramOf<ItemInstance>(param);
        if (!item) return true;
        switch (actionId) {
        // Codes 1, 2 and 5 need just the item id. Code 3 also carries the currency, 0 for gold and
        // 1 for gem, and the matching price, so those two arguments have to agree.
        case 10014: sender().consignAction(1, item->itemId, -1, -1, -1); break;
        case 10015: sender().consignAction(2, item->itemId, -1, -1, -1); break;
        case 10016: sender().consignAction(3, item->itemId, 0, item->goldPrice, -1); break;
        case 10017: sender().consignAction(3, item->itemId, 1, item->gemPrice, -1); break;
        default: sender().consignAction(5, item->itemId, -1, -1, -1); break;
        }
        TopNotice::showNotice();
        return true;
    }
    case 10019:
        changeAccount();
        return true;
    case 10030:
        sender().requestService(1, static_cast<int8_t>(selectedRow));
        if (mainPanel) mainPanel->onClose();
        return true;
    case 10031:
        Session_ME::getInstance()->close();
        return true;
    case 11000: case 11001:
        if (detailItem) {
            // Reached from the yes button of confirmConsignPrice(), which stored the price on
            // detailItem beforehand. The 1 before the price means gem; the count is 1 for 11000
            // and the quantity typed earlier for 11001.
            sender().consignAction(0, detailItem->itemId, 1, detailItem->consignPrice,
                                   actionId == 11000 ? 1 : detailItem->chosenQuantity);
        }
        GameCanvas::endDialog();
        return true;
    case 11002:
        if (chatInput) chatInput->isShown = false;
        GameCanvas::endDialog();
        return true;
    case 170391:
        // Clearing comes first, otherwise it would wipe the screen level saved right after it.
        // That record is then the one value written before the app exits.
        RecordStore::clearAll();
        RecordStore::saveByte("levelScreenKN", GraphicsContext::zoomLevel >= 2 ? 1 : 0);
        GameApp::exitApp();
        return true;
    default:
        return false;
    }
}

// Ends the session, blanks the remembered account in both the records and the login form, and then
// brings up the login screen. Without a login screen the records are still cleared and the panel
// still steps back.
void GamePanel::changeAccount() {
    Session_ME::getInstance()->close();
    RecordStore::saveString("acc", "");
    RecordStore::saveString("pass", "");
    if (const std::shared_ptr<LoginScreen> login = GameCanvas::loginScreen) {
        if (login->accountField) login->accountField->setText("");
        if (login->passwordField) login->passwordField->setText("");
        login->isGuest = false;
        login->switchToMe();
    }
    GameCanvas::endDialog();
    goBack();
}

// The caller sets detailItem first: this title leads onChatSubmit() to the branch that offers a
// count of that item.
void GamePanel::openTradeQuantityInput() {
    openTextInput(UiText::enterQuantityWantTo, UiText::enterQuantity, true, false);
}

// Shows the panel's one input under a new title, which is also the key onChatSubmit() branches on,
// so callers pass the exact UiText entry. A maxLength of 0 or less keeps the limit the field
// already has, and focus false leaves the field's focus unchanged.
void GamePanel::openTextInput(const std::string& title, const std::string& label, bool digits, bool focus,
                              int32_t maxLength, bool toSecondPanel) {
    // Read before makeChatInput() fills chatInput; afterwards a new input could not be told from a
    // reused one.
    const bool made = !chatInput;
    makeChatInput();
    const std::shared_ptr<ChatInput> input = chatInput;
    if (!input || !input->textField) return;
    // The second panel is made the listener when the input is first created; a reused input keeps
    // the listener it has.
    if (made && toSecondPanel && GameCanvas::panel2) input->listener = std::make_shared<PanelChatListener>(GameCanvas::panel2);
    input->title = title;
    input->textField->hint = label;
    input->target.clear();
    input->isShown = true;
    input->textField->setInputMode(digits ? TextField::INPUT_NUMERIC : TextField::INPUT_ANY);
    if (focus) input->textField->focused = true;
    if (maxLength > 0) input->textField->maxLength = maxLength;
    if (MainPlatform::isWindowsPhone) input->textField->keyboardTitle = title;
    // shared_from_this() requires that a shared_ptr already owns this panel.
    if (!MainPlatform::isPC) input->openChat(shared_from_this(), "");
}
