// What a fired row of the clan tab and of the message, friend, combine, trade, ranking, enemy and
// flag lists opens: a menu at the row, a request, a text input or a question.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/RecordStore.h"
#include "panel/GamePanel.h"
#include "panel/PanelPaint.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "ui/TextPopup.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/PanelTextEntry.h"
#include "world/objects/TextRecord.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"

namespace {

constexpr int32_t kCloseMenu = 8000;   // the handler does nothing for it: the entry only closes the menu
constexpr int32_t kListStart = 2;      // clan tab: the button row and the title row come first
// Nine digits reach at most 999,999,999, which fits an int32_t; a tenth digit could exceed its
// limit of 2,147,483,647.
constexpr int32_t kMoneyInputLength = 9;

RequestSender& sender() { return *RequestSender::getInstance(); }

using panelpaint::at;

// A message, friend or enemy row worth a menu: present and with a speaker.
std::shared_ptr<TextPopup> speakerRow(const Vector<std::shared_ptr<TextPopup>>& rows, int32_t index) {
    // Callers get null both for a missing row and for one without a speaker, so a single test
    // covers the two.
    std::shared_ptr<TextPopup> row = rows.elementAt(index);
    return row && row->speaker ? row : nullptr;
}

}  // namespace

// Turns caption and id pairs into commands that report back to this panel, in the order given. All
// entries carry the same param. It is a std::any, so whoever reads it must cast to the exact type
// stored here, such as a shared_ptr to InfoRecord for a clan.
void GamePanel::openRowMenu(const std::vector<std::pair<std::string, int32_t>>& entries, const std::any& param) {
    Vector<std::shared_ptr<Command>> commands;
    for (const auto& [caption, id] : entries)
        commands.addElement(std::make_shared<Command>(caption, selfListener(), id, param));
    if (const std::shared_ptr<CommandMenu> menu = GameCanvas::menu) menu->startMenu(commands, x, firedRowBottom());
}

std::shared_ptr<LabelLookup> GamePanel::getSelectedClanMember() const {
    // Covers the button row, the title row and "nothing selected" (-1), none of which is a member.
    // Row 4 gives element 2.
    if (selectedRow <= 1) return nullptr;
    // Prefers the other clan's list just as paintClanTab does; otherwise the menu could act on a
    // different person from the one shown.
    const std::shared_ptr<Vector<std::shared_ptr<LabelLookup>>> list = clanMembersOther ? clanMembersOther : clanMembers;
    if (!list) return nullptr;
    return list->elementAt(selectedRow - kListStart);
}

// Exactly one view flag is left on, as the painting and firing code test them in turn. The row
// count is set before the layout: 5 messages make 7 rows.
void GamePanel::showClanMessages() {
    clanViewMessages = true;
    clanViewList = clanViewMembers = false;
    rowCount = PanelTextEntry::messages.size() + kListStart;
    layoutClanTab();
}

void GamePanel::showClanMembers() {
    // Cleared so that the hero's own clan is shown; a leftover list of another clan would take
    // precedence. If the own list is absent, the count falls to two and the tab paints its empty
    // state.
    clanMembersOther = nullptr;
    clanViewMembers = true;
    clanViewList = clanViewMessages = false;
    rowCount = (clanMembers ? clanMembers->size() : 0) + kListStart;
    layoutClanTab();
}

// Entry point for a fired row of the clan tab. It clears the old preview, hands over to the method
// for heroes with or without a clan, and resets the cursor last.
void GamePanel::fireClanTab() {
    // The preview popup prefers parts and character over an icon, so leftovers from a previous
    // member would otherwise appear beside a clan or a message.
    detailChar = nullptr;
    detailParts.reset();
    if (selectedRow < 0) {
        clanSelectedButton = -1;
        return;
    }
    if (Char::getMyChar()->clan) {
        fireClanTabInClan(clanSelectedButton);
    } else {
        fireClanTabOutside(clanSelectedButton);
    }
    // Touch screens keep no standing cursor. This has to come after the handlers, since they read
    // selectedRow and clanSelectedButton to learn what was fired.
    if (GameCanvas::isTouch) {
        selectedRow = -1;
        clanSelectedButton = -1;
    }
}

// The button argument is ignored; the field is read instead. The button row is handled per view
// first, then the title row, then the list entries, whose index is the row minus kListStart.
void GamePanel::fireClanTabInClan(int32_t /*button*/) {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // A member list that is absent counts as zero and is treated like a clan of one.
    const int32_t members = clanMembers ? clanMembers->size() : 0;
    // Each test reads the button anew: a switch before it may have moved the cursor.
    if (selectedRow == 0 && clanViewMessages) {
        if (clanSelectedButton == 0) {
            // Chat needs someone to talk to: with one member or none, the first button leads to
            // the member view instead.
            if (members > 1) {
                openClanChatInput();
            } else {
                showClanMembers();
            }
        }
        if (clanSelectedButton == 1) sender().requestCommandNeg51(1, "", -1);
        if (clanSelectedButton == 2) {
            showClanMembers();
            updateClanButtonMode();
        }
        return;
    }
    if (selectedRow == 0 && clanViewMembers) {
        if (clanSelectedButton == 0) showClanMessages();
        // The buttons shift by one place with the clan's size. With two or more members, button 1
        // sends a request, 2 edits the slogan and 3 sends command -46. With fewer, button 1 edits
        // the slogan and button 2 already sends -46.
        if (clanSelectedButton == 1) {
            if (members >= 2) {
                sender().requestCommandNeg55();
            } else {
                openClanSloganInput();
            }
        }
        if (clanSelectedButton == 2) {
            if (members >= 2) {
                openClanSloganInput();
            } else {
                sender().requestCommandNeg46(3, -1, "");
            }
        }
        if (clanSelectedButton == 3) sender().requestCommandNeg46(3, -1, "");
        return;
    }
    if (selectedRow == 1 && clanViewList) {
        sender().requestCommandNeg47("");
        return;
    }
    // Whatever was not handled above on the button and title rows ends here, which keeps the index
    // below from going negative.
    if (selectedRow < kListStart) return;
    if (clanViewList) {
        // Kept in a field as well as passed to the menu, because the title row outside a clan
        // later asks about joining this same clan.
        selectedClan = at(clanList, selectedRow - kListStart);
        if (!selectedClan) return;
        openRowMenu({{UiText::viewClansMember, 4001}}, selectedClan);
        describeClan(selectedClan);
    } else if (clanViewMembers) {
        selectedMember = getSelectedClanMember();
        if (!selectedMember) return;
        // Members of another clan can be looked at but not managed, so the menu holds nothing but
        // the closing entry.
        if (clanMembersOther) {
            openRowMenu({{UiText::close, kCloseMenu}}, std::any{});
        } else {
            // Roles compare as numbers, a smaller one ranking higher. A leader on a co-leader gets
            // close, hand over leadership (5001), dismiss (5003) and kick (5004). A co-leader on a
            // plain member gets promote (5002) and kick, with no closing entry.
            const int32_t r = hero->clanRole, m = selectedMember->role;
            const bool self = selectedMember->memberId == hero->charId;
            std::vector<std::pair<std::string, int32_t>> entries;
            if (self || r == LabelLookup::kMember) entries.emplace_back(UiText::close, kCloseMenu);
            if (r <= LabelLookup::kCoLeader && !self) {
                if (m == LabelLookup::kLeader || m == LabelLookup::kCoLeader) entries.emplace_back(UiText::close, kCloseMenu);
                if (m == LabelLookup::kMember) entries.emplace_back(UiText::orderColeader, 5002);
                if (r == LabelLookup::kLeader) {
                    entries.emplace_back(UiText::orderLeader, 5001);
                    if (m == LabelLookup::kCoLeader) entries.emplace_back(UiText::dismiss, 5003);
                }
            }
            // Kept outside the block above because it depends purely on rank: equals, including
            // the hero's own row, cannot be kicked.
            if (r < m) entries.emplace_back(UiText::kickMember, 5004);
            openRowMenu(entries, selectedMember);
        }
        describeClanMember(selectedMember);
    } else if (clanViewMessages) {
        selectedClanMessage = PanelTextEntry::messages.elementAt(selectedRow - kListStart);
        if (!selectedClanMessage) return;
        const int32_t b = clanSelectedButton;
        // The message type decides what firing means: the two kinds of request are answered
        // directly by the chosen button, while a chat line opens a menu and a description.
        switch (selectedClanMessage->type) {
        case PanelTextEntry::kJoinRequest:
            // A request without buttons cannot be answered from here. Button 0 sends 1 and button
            // 1 sends 0; any other value sends nothing.
            if (!selectedClanMessage->actions) break;
            if (b == 0) sender().requestCommandNeg49(selectedClanMessage->id, 1);
            if (b == 1) sender().requestCommandNeg49(selectedClanMessage->id, 0);
            break;
        case PanelTextEntry::kBeanRequest:
            // The hero cannot answer a request of their own, and a row fired with no button chosen
            // (-1) does nothing.
            if (selectedClanMessage->playerId != hero->charId && b != -1)
                sender().requestCommandNeg54(selectedClanMessage->id);
            break;
        case PanelTextEntry::kChat:
            openRowMenu({{UiText::close, kCloseMenu}}, selectedClanMessage);
            describeClanMessage(selectedClanMessage);
            break;
        default:
            break;
        }
    }
}

// Counterpart for a hero without a clan, with the same row layout. It has no message view, so a
// list row is either a clan or a member of one.
void GamePanel::fireClanTabOutside(int32_t /*button*/) {
    if (selectedRow == 0) {
        if (clanSelectedButton == 0) {
            openClanSearchInput();
        } else if (clanSelectedButton == 1) {
            TopNotice::showNotice();
            openClanCreateInput();
            sender().requestCommandNeg46(1, -1, "");
        }
        return;
    }
    if (selectedRow == 1) {
        if (clanViewList) {
            // The title row depends on the view: in the clan list it sends the list request, and
            // among members it asks about joining selectedClan, the clan fired earlier. "Yes" uses
            // id 4000, the same as the join entry in the row menu, so both ways reach one handler
            // case.
            sender().requestCommandNeg47("");
        } else if (clanViewMembers && selectedClan) {
            GameCanvas::showYesNoDialog(UiText::doWantToJoin + selectedClan->name,
                                        std::make_shared<Command>(UiText::yes, selfListener(), 4000, selectedClan),
                                        std::make_shared<Command>(UiText::no, selfListener(), 4005, selectedClan));
        }
        return;
    }
    if (clanViewList) {
        selectedClan = at(clanList, selectedRow - kListStart);
        if (!selectedClan) return;
        openRowMenu({{UiText::requestJoin, 4000}, {UiText::viewClansMember, 4001}}, selectedClan);
        describeClan(selectedClan);
    } else if (clanViewMembers) {
        selectedMember = getSelectedClanMember();
        if (!selectedMember) return;
        openRowMenu({{UiText::close, kCloseMenu}}, selectedClan);
        describeClanMember(selectedMember);
    }
}

void GamePanel::openClanSearchInput() { openTextInput(UiText::enterClansName, UiText::clansName, false, true); }
void GamePanel::openClanCreateInput() { openTextInput(UiText::enterClansNameWant, UiText::enterClansName, false, false); }
void GamePanel::openClanChatInput() { openTextInput(UiText::clanChat, UiText::chat, false, true); }
void GamePanel::openClanSloganInput() { openTextInput(UiText::enterClansSlogan, UiText::enterClansSlogan, false, true); }
void GamePanel::openTradeMoneyInput() {
    openTextInput(UiText::enterMoneyToTrade, UiText::enterMoney, true, false, kMoneyInputLength);
}

void GamePanel::fireMessages() {
    // Row 0 is the world chat switch and not a message. The new value is saved at once, so it does
    // not depend on the panel being closed properly.
    if (selectedRow == 0) {
        showWorldChat = !showWorldChat;
        RecordStore::saveByte("viewchat", showWorldChat ? 1 : 0);
        if (GameCanvas::isTouch) selectedRow = -1;
        return;
    }
    if (selectedRow < 1) return;
    const std::shared_ptr<TextPopup> row = speakerRow(logLines, selectedRow - 1);
    if (!row) return;
    // menuRow holds the index in the list, not on the panel: the switch takes row 0, so panel row
    // 3 is stored as 2. The friend and enemy lists have no such row and store selectedRow as it
    // is.
    menuRow = selectedRow - 1;
    openRowMenu({{UiText::chat, 8001}, {UiText::makeFriend, 8003}}, row);
    describeMessageRow(row);
}

void GamePanel::fireFriends() {
    const std::shared_ptr<TextPopup> row = speakerRow(type11Rows, selectedRow);
    if (!row) return;
    menuRow = selectedRow;
    openRowMenu({{UiText::chat, 8001}, {UiText::clear, 8002}, {UiText::goTo, 8004}}, row);
    describeFriend(row);
}

void GamePanel::fireEnemies() {
    const std::shared_ptr<TextPopup> row = speakerRow(type16Rows, selectedRow);
    if (!row) return;
    menuRow = selectedRow;
    openRowMenu({{UiText::revenge, 10000}, {UiText::clear, 10001}}, row);
    describeFriend(row);
}

// Nothing is looked up here: the menu carries an empty param, and the chosen row is passed on
// through menuRow alone.
void GamePanel::fireType18() {
    if (selectedRow < 0) return;
    menuRow = selectedRow;
    openRowMenu({{UiText::changeFlag, 10030}, {UiText::back, 10031}}, std::any{});
}

void GamePanel::fireType15() {
    // With the flag set, firing a row sends its number, narrowed to one byte, along with the
    // title, and no menu opens.
    if (type15Flag) {
        sender().requestCommandNeg96(type15Title, static_cast<int8_t>(selectedRow));
        return;
    }
    const std::shared_ptr<TextRecord> entry = type15Rows.elementAt(selectedRow);
    // The menu takes its caption from the first action, so an empty list must stop here before it
    // is indexed.
    if (!entry || UiText::playerActionList.empty()) return;
    openRowMenu({{UiText::playerActionList[0], 9999}}, entry);
    describeRankingRow(entry);
}

// Tab 1 is the bag and goes to the bag's own handler. On tab 0 the items come first and the
// combine button is the row right after them: with 3 items, rows 0 to 2 are items and row 3 is the
// button. With no items nothing can be fired.
void GamePanel::fireCombine() {
    if (currentTab == 1) {
        fireBagTab();
        return;
    }
    if (currentTab != 0 || selectedRow == -1 || combineItems.size() == 0) return;
    if (selectedRow == combineItems.size()) {
        // The cursor leaves the button before the request goes out: off the list on touch, back to
        // the first row otherwise.
        combineButtonPressed = -1;
        selectedRow = GameCanvas::isTouch ? -1 : 0;
        TopNotice::showNotice();
        sender().requestCombine(1, combineItems);
        return;
    }
    if (selectedRow > combineItems.size()) return;
    const std::shared_ptr<GamePanel> mainPanel = GameCanvas::panel;
    const std::shared_ptr<ItemInstance> item = mainPanel ? mainPanel->combineItems.elementAt(selectedRow) : nullptr;
    // With no item to describe, the popup is dropped so that it does not go on showing the
    // previous one.
    if (!item) {
        detailPopup = nullptr;
        return;
    }
    detailItem = item;
    openRowMenu({{UiText::getOut, 6001}}, item);
    describeItem(item);
}

// Two panels share this code and their tabs differ. Tab 0 is the bag on the main panel but the
// received items on the second; the main panel shows those on tab 2. Tab 1 holds the items
// offered, followed by three action rows.
void GamePanel::fireTrade() {
    const std::shared_ptr<GamePanel> mainPanel = GameCanvas::panel;
    const bool second = this == GameCanvas::panel2.get();
    if (currentTab == 0 && !second) {
        fireBagTab();
        return;
    }
    // Offered items can only be viewed, so the menu has just the closing entry. An empty place
    // also closes a popup left from another item.
    auto showOffered = [this](const std::shared_ptr<ItemInstance>& item) {
        if (!item) {
            detailPopup = nullptr;
            return;
        }
        detailItem = item;
        openRowMenu({{UiText::close, kCloseMenu}}, item);
        describeItem(item);
    };
    if (currentTab == 0 || currentTab == 2) {
        const GamePanel* owner = second ? this : mainPanel.get();
        showOffered(owner ? owner->tradeReceiveItems.elementAt(selectedRow) : nullptr);
    } else if (currentTab == 1) {
        // The last three rows are money, lock and confirm: with rowCount 8 they are rows 5, 6 and
        // 7, and items take the rows before them. Money and items stop responding once the offer
        // is locked.
        if (selectedRow == rowCount - 3) {
            if (tradeLocked) return;
            openTradeMoneyInput();
        } else if (selectedRow == rowCount - 2) {
            // After a confirmed trade, the first press merely withdraws tradeDone and the lock
            // stays. Otherwise the press toggles the lock: locking sends action 5, while unlocking
            // leaves the screen and sends action 3, so it does not return to editing.
            if (tradeDone) {
                tradeDone = false;
            } else {
                tradeLocked = !tradeLocked;
                if (tradeLocked) {
                    sender().tradeAction(5, -1, -1, -1);
                } else {
                    goBack();
                    TopNotice::showNotice();
                    sender().tradeAction(3, -1, -1, -1);
                }
            }
        } else if (selectedRow == rowCount - 1) {
            // Confirming needs both sides locked and no earlier confirmation; until then the row
            // does nothing. The final step is left to the handler of id 7002, after the question.
            if (tradeLocked && !tradeDone && tradeOtherLocked) {
                GameCanvas::showYesNoDialog(UiText::areSureWantTo,
                                            std::make_shared<Command>(UiText::yes, selfListener(), 7002, std::any{}),
                                            std::make_shared<Command>(UiText::no, selfListener(), 4005, std::any{}));
            }
        } else {
            if (tradeLocked) return;
            showOffered(mainPanel ? mainPanel->tradeGiveItems.elementAt(selectedRow) : nullptr);
        }
    }
    // Reset at the end because every branch above reads selectedRow to find out what was fired.
    if (GameCanvas::isTouch) selectedRow = -1;
}
