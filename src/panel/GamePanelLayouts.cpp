// The list layouts: rows, row height, scroll limit and the restored scroll of each tab's list.
#include <algorithm>

#include "device/MainPlatform.h"
#include "panel/GamePanel.h"
#include "ui/ChatInput.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/PanelTextEntry.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/chars/Char.h"

namespace {

constexpr int32_t kFirstSkillRow = 6;   // the potential rows ahead of the class's skills
// Passed to restoreScroll as the scroll limit for a list shorter than its area.
constexpr int32_t kFitLimit = 9;   // the box and combine lists keep a small scroll when they fit
constexpr int32_t kClanExtraRows = 2;
constexpr int32_t kChatFieldMargin = 35;

int32_t count(size_t n) { return static_cast<int32_t>(n); }

// Counts empty slots as well, since each slot is a row. bagListItem relies on the same order and
// sizes when it turns a row back into an item.
int32_t bagRows(const Char& c) { return count(c.bodyItems.size() + c.bagItems.size()); }

// The hero's shop list of a tab; none outside the lists.
const std::vector<std::shared_ptr<ItemInstance>>* shopList(int32_t tab) {
    // The result points into the hero's own lists, so the callers read its size at once and do not
    // keep it.
    const auto& lists = Char::getMyChar()->shopItems;
    if (tab < 0 || static_cast<size_t>(tab) >= lists.size()) return nullptr;
    return &lists[static_cast<size_t>(tab)];
}

}  // namespace

// The panel's chat input reaches GameCanvas::panel through this, without keeping it alive.
class GamePanel::ChatForwarder : public ChatListener {
public:
    // The panel is looked up at the time of the call. If it has been replaced, the text reaches
    // the new one, and with no panel it is dropped.
    void onChatFromMe(const std::string& text, const std::string& target) override {
        if (const std::shared_ptr<GamePanel> p = GameCanvas::panel) p->onChatFromMe(text, target);
    }
    void onCancelChat() override {
        if (const std::shared_ptr<GamePanel> p = GameCanvas::panel) p->onCancelChat();
    }
};

// Creates the input once; later calls return at the first line. The height is taken from the
// shared input's text field, or is 0 without one. On a screen 320 high with a field of 20, the y
// becomes 320 - 20 - 35 = 265.
void GamePanel::makeChatInput() {
    if (chatInput) return;
    chatInput = std::make_shared<ChatInput>();
    const std::shared_ptr<ChatInput> shared = ChatInput::getInstance();
    const int32_t fieldHeight = shared && shared->textField ? shared->textField->h : 0;
    if (chatInput->textField) chatInput->textField->y = GameCanvas::height - fieldHeight - kChatFieldMargin;
    chatInput->initCommands();
    chatInput->listener = std::make_shared<ChatForwarder>();
}

void GamePanel::init() {
    mapViewX = mapOriginX + GameCanvas::pressX;
    mapViewY = mapOriginY + GameCanvas::pressY;
    // No tab has the index -1, so every type starts without a remembered tab.
    lastTabByType.assign(kTypeCount, -1);
}

// Sets the scroll range and position from rowHeight, contentHeight and currentTab, so a layout
// sets its row height before calling. 20 rows of 24 in an area of 200 give a limit of 280. A saved
// scroll of 300 then becomes 280, or 0 with clampToZero. The selection is always cleared, and
// layouts that keep it must save it first.
void GamePanel::restoreScroll(int32_t rows, bool clampToZero, int32_t fitLimit) {
    rowCount = rows;
    const int32_t overflow = rowHeight * rowCount - contentHeight;
    // fitLimit applies only when the rows are shorter than the area. An exact fit has an overflow
    // of 0 and gets a limit of 0.
    scrollLimitY = overflow < 0 ? fitLimit : overflow;
    const int32_t saved =
        currentTab >= 0 && static_cast<size_t>(currentTab) < tabScrollY.size() ? tabScrollY[static_cast<size_t>(currentTab)] : 0;
    scrollY = scrollTargetY = saved;
    if (scrollY < 0) scrollY = scrollTargetY = 0;
    if (scrollY > scrollLimitY) scrollY = scrollTargetY = clampToZero ? 0 : scrollLimitY;
    selectedRow = -1;
}

// For lists refreshed while open: the selection survives but is held inside the new rows. Row 9
// kept over 5 rows becomes 4, and with no rows it becomes -1. The row height is left as it was.
void GamePanel::refreshKeptSelection(int32_t rows) {
    const int32_t kept = selectedRow;
    restoreScroll(rows);
    selectedRow = std::min(kept, rowCount - 1);
    if (selectedRow < -1) selectedRow = -1;
    slideTargetX = slideX = 0;
}

void GamePanel::layoutBagList() {
    rowHeight = 24;
    restoreScroll(bagRows(*Char::getMyChar()), true);
}

void GamePanel::layoutPetBag() {
    rowHeight = 30;
    const std::shared_ptr<Char> pet = Char::getStaticChar();
    restoreScroll(count(pet->bodyItems.size()) + pet->skills.size(), true);
}

void GamePanel::layoutSkills() {
    rowHeight = 30;
    // Read from tabScrollY again because restoreScroll overwrites scrollTargetY with the limited
    // value.
    const int32_t saved =
        currentTab >= 0 && static_cast<size_t>(currentTab) < tabScrollY.size() ? tabScrollY[static_cast<size_t>(currentTab)] : 0;
    // One row per skill of the class, learnt or not, as the painter and the fire handler walk them.
    const std::shared_ptr<Char> hero = Char::getMyChar();
    restoreScroll(kFirstSkillRow + (hero->charClass ? count(hero->charClass->skillTemplates.size()) : 0));
    // Past the new end only the shown position stops at the limit; the target keeps the saved one.
    if (saved > scrollLimitY) scrollTargetY = saved;
}

void GamePanel::layoutFunctionsTab() {
    // The build runs before the rows are counted, so whatever it does to functionTabRows is
    // included in the scroll limit.
    SoundManager::getInstance()->buildFunctionTab();
    rowHeight = 24;
    restoreScroll(count(functionTabRows.size()));
}

void GamePanel::layoutItemTab() {
    rowHeight = 24;
    int32_t rows = 0;
    // These rows must agree with what fireShop looks up. In shop mode 2 the last tab shows its own
    // shop list, not the bag, and a tab without a list gets no rows.
    const bool bagTab = currentTab == count(tabLabels.size()) - 1 && !GameCanvas::panel2 && shopMode != 2;
    if (bagTab) {
        rows = bagRows(*Char::getMyChar());
    } else if (const auto* list = shopList(currentTab)) {
        rows = count(list->size());
    }
    restoreScroll(rows);
}

void GamePanel::layoutType17List() {
    rowHeight = 24;
    const auto* list = shopList(4);
    restoreScroll(list ? count(list->size()) : 0);
}

void GamePanel::layoutBoxList() {
    rowHeight = 24;
    restoreScroll(count(Char::getMyChar()->boxItems.size()), false, kFitLimit);
}

void GamePanel::layoutType12List() {
    rowHeight = 24;
    restoreScroll(combineItems.size() + 1, false, kFitLimit);
}

void GamePanel::layoutTradeList(int32_t side) {
    rowHeight = 24;
    // Three rows are added to the items of the chosen side. Side 1 is the giving side, and any
    // other value takes the receiving one.
    restoreScroll((side == 1 ? tradeGiveItems.size() : tradeReceiveItems.size()) + 3);
}

void GamePanel::layoutLogList() {
    // Kept over restoreScroll, which clears it, and put back without being held to the new row
    // count.
    const int32_t kept = selectedRow;
    restoreScroll(logLines.size() + 1);
    selectedRow = kept;
    slideTargetX = slideX = 0;
}

void GamePanel::layoutType11List() { refreshKeptSelection(type11Rows.size()); }
void GamePanel::layoutRankList() { refreshKeptSelection(type15Rows.size()); }
void GamePanel::layoutType16List() { refreshKeptSelection(type16Rows.size()); }
void GamePanel::layoutType18List() { refreshKeptSelection(type18Rows.size()); }

void GamePanel::layoutCharMenuList() {
    rowHeight = 24;
    restoreScroll(charMenuCommands.size());
}

void GamePanel::layoutType25List() {
    rowHeight = 24;
    const auto& texts = Char::getMyChar()->specTexts;
    const bool inside = currentTab >= 0 && static_cast<size_t>(currentTab) < texts.size();
    restoreScroll(inside ? count(texts[static_cast<size_t>(currentTab)].size()) : 0);
}

void GamePanel::layoutPetCommands() {
    rowHeight = 24;
    restoreScroll(count(petCommands.size()));
}

void GamePanel::layoutZoneList() {
    rowHeight = 24;
    rowCount = count(WorldScreen::zoneIds.size());
    // The saved tab scroll is not used here, and the list starts at the top each time.
    scrollLimitY = rowHeight * rowCount - contentHeight;   // negative when the zones fit
    scrollY = scrollTargetY = 0;
    selectedRow = -1;
}

void GamePanel::layoutSocialList() {
    // The list is built anew on each call. The first four rows are fixed, but the optional ones
    // shift: the auto function is row 5 after recharge and row 4 without it, so a handler cannot
    // go by a fixed number there.
    socialRows = {UiText::securityPassword, UiText::friend_, UiText::enemy, UiText::message};
    if (!MainPlatform::IphoneVersionApp) socialRows.push_back(UiText::recharge);
    if (WorldScreen::autoFightAllowed) socialRows.push_back(UiText::autoFunction);
    rowHeight = 24;
    restoreScroll(count(socialRows.size()));
}

void GamePanel::layoutOptions() {
    SoundManager::getInstance()->buildSoundMenu();
    rowHeight = 24;
    restoreScroll(count(optionsList.size()));
    // restoreScroll leaves nothing selected, so without touch the first row is chosen as a start
    // for the keys.
    selectedRow = GameCanvas::isTouch ? -1 : 0;
}

void GamePanel::layoutClanInfo() {
    WorldScreen::clanMessageAlert = false;
    rowHeight = 24;
    if (tabSelection.size() > 3 && tabSelection[3] == 0) tabSelection[3] = -1;
    const bool inClan = Char::getMyChar()->clan != nullptr;
    // Exactly one view is switched on: messages for a clan member, the clan list for anyone else.
    // This has to come before layoutClanTab, which picks its rows, title and buttons by these
    // flags.
    clanViewMembers = false;
    clanViewMessages = inClan;
    clanViewList = !inClan;
    rowCount = inClan ? PanelTextEntry::messages.size() + kClanExtraRows : kClanExtraRows;
    layoutClanTab();
    clanSelectedButton = -1;
    makeChatInput();
    if (!inClan) {
        clanSubtitle = UiText::findingClan;
        RequestSender::getInstance()->requestCommandNeg47("");
    }
    // layoutClanTab puts the old selection back, so it is cleared only after that call.
    selectedRow = -1;
}

// Lays out whichever clan view is on, with two extra rows on top of its entries: 7 members make 9
// rows. The rows follow the list being shown, which may be another clan's, while the buttons
// follow the hero's own clan and role.
void GamePanel::layoutClanTab() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const std::shared_ptr<InfoRecord>& clan = hero->clan;
    int32_t rows = kClanExtraRows;
    if (clanViewList) {
        rows = count(clanList.size()) + kClanExtraRows;
        clanTitle = UiText::clanList;
    } else if (clanViewMembers) {
        clanSubtitle.clear();
        // The other clan's member list wins while it is set; with neither list only the extra rows
        // remain.
        const auto& members = clanMembersOther ? clanMembersOther : clanMembers;
        rows = (members ? members->size() : 0) + kClanExtraRows;
        const std::shared_ptr<InfoRecord>& shown = selectedClan ? selectedClan : clan;
        clanTitle = UiText::member + " " + (shown ? shown->name : std::string());
    } else if (clanViewMessages) {
        rows = PanelTextEntry::messages.size() + kClanExtraRows;
        clanTitle = UiText::message;
        clanSubtitle.clear();
    }
    // The member list itself, which -52 changes and the fire handler counts; the clan record's
    // count changes only with -53.
    const int32_t members = clan && clanMembers ? clanMembers->size() : 0;
    if (!clan) {
        clanButtonLabels = {UiText::findList2, UiText::createList};
    } else if (clanViewMembers) {
        // A role of 1 or more gets messages and leaving only. A lower role also gets slogan and
        // icon, but loses the leave button when the clan has no second member.
        if (hero->clanRole >= 1) clanButtonLabels = {UiText::messageList, UiText::leaveList};
        else if (members > 1)
            clanButtonLabels = {UiText::messageList, UiText::leaveList, UiText::sloganList, UiText::iconList};
        else clanButtonLabels = {UiText::messageList, UiText::sloganList, UiText::iconList};
    } else if (members > 1) {
        clanButtonLabels = {UiText::chatList, UiText::requestList, UiText::memberList};
    } else {
        clanButtonLabels = {UiText::memberList};
    }
    // The selected row is carried over restoreScroll, so switching or refreshing a view does not
    // clear it by itself.
    const int32_t kept = selectedRow;
    restoreScroll(rows);
    selectedRow = kept;
}
