// Opening the panel as one of its types, showing it, and taking it down again.
#include <algorithm>

#include "device/SysUtil.h"
#include "gfx/ImageRect.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/HintArrow.h"
#include "ui/SoundManager.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"

namespace {

constexpr int32_t kCloseX = 156, kCloseY = 3;
// While the counter set from this is 1 or more, onClose() and goBack() refuse, so a close right
// after show() has no effect.
constexpr int32_t kCloseGuardTicks = 20;
constexpr int32_t kReviveAction = 11038;
constexpr int32_t kOfferYesAction = 3003, kOfferParamYesAction = 2004, kOfferNoAction = 4005;
constexpr int32_t kTradeCancel = 3;

// Twice the panel width fits: the box, combine, trade and shop views get a second panel.
bool wideScreen() { return 2 * GamePanel::panelWidth < GameCanvas::width; }

// A map change hides the chat bubbles; leaving the panel lets them paint again.
void showChatBubblesAgain() {
    if (WorldScreen::chatBubbles) WorldScreen::chatBubbles->isVisible = true;
}

}  // namespace

// Set type and its tabLabelsByType entry first, because the strip and the remembered tab are read
// from them. Set shopMode, another rowHeight or a forced tab afterwards, because they are
// overwritten here. Position 0 is the left edge and 1 the right; another value, such as the 2 from
// openType21(), keeps the previous content rectangle and slide.
void GamePanel::initLayout(int32_t pos) {
    shopMode = -1;
    width = panelWidth;
    height = GameCanvas::height;
    x = 0;
    y = 0;
    rowHeight = 24;
    position = pos;
    if (pos == 0) {
        contentX = 2;
        contentY = 80;
        contentWidth = width - 4;
        contentHeight = height - 96;
        slideTargetX = 0;
        // paint() shifts by -slideX, so a panel 176 wide starts 172 pixels to the left. Openers
        // that want no slide zero both slide values afterwards.
        slideX = width - 4;
    } else if (pos == 1) {
        contentWidth = width - 4;
        contentHeight = height - 96;
        // On a 480 screen with a 176 panel this gives contentWidth 172, contentX 308 and x 306.
        // slideX starts at -656, beyond the right edge.
        contentX = GameCanvas::width - contentWidth;
        contentY = 80;
        slideTargetX = GameCanvas::width - width;
        slideX = -(GameCanvas::width + width);
        x = contentX - 2;
    }
    currentTab = 0;
    tabWidth = width / 5 - 1;
    tabLabels = type >= 0 && type < kTypeCount ? tabLabelsByType[static_cast<size_t>(type)] : LabelSet{};
    const int32_t tabs = static_cast<int32_t>(tabLabels.size());
    // For a width of 176, five tabs are 34 wide and four are 39. The strip is then centred: four
    // tabs start at 2 + 86 - 78 = 10.
    if (tabs < 5) tabWidth = width / 5 + 4;
    tabStartX = contentX + contentWidth / 2 - tabWidth * tabs / 2;
    // A type without tabs yet still keeps one entry, so the current tab always has its slot.
    const size_t slots = static_cast<size_t>(std::max(tabs, 1));
    tabSelection.assign(slots, -1);
    tabScrollY.assign(slots, 0);
    // -1 means no remembered tab. The clamp below covers a strip that became shorter: tab 1 turns
    // into 0 when the box opens with one tab.
    if (type >= 0 && static_cast<size_t>(type) < lastTabByType.size() && lastTabByType[static_cast<size_t>(type)] != -1)
        currentTab = lastTabByType[static_cast<size_t>(type)];
    currentTab = std::clamp(currentTab, 0, std::max(tabs - 1, 0));
    // The task text's list is made again by the next paint, from that paint's line count.
    scrollList = nullptr;
}

// Call it after an opener has set type: for type 1 it saves the parts that closeCommon() restores.
void GamePanel::show() {
    if (closeCommand) {
        closeCommand->x = kCloseX;
        closeCommand->y = kCloseY;
        closeCommand->playSound = false;
    }
    ChatPopup::current = nullptr;
    TopNotice::clearNotice();
    isClosing = false;
    isShown = true;
    closeGuardTicks = kCloseGuardTicks;
    SoundManager::getInstance()->playSoundK();
    if (type == 1) Char::getMyChar()->saveParts();
}

// Undoes what belongs to the type being left, so goBack() must call it before an opener changes
// type. An unfinished trade is cancelled here; once tradeDone is set, nothing is sent.
void GamePanel::closeCommon() {
    if (type == 1) Char::getMyChar()->restoreSavedParts();
    if (type == 13) {
        if (chatInput && chatInput->isShown) chatInput->close();
        if (!tradeDone) RequestSender::getInstance()->tradeAction(kTradeCancel, -1, -1, -1);
    }
}

// Runs after goBack() even when that has just opened another type in this panel; the second panel
// goes in both cases. Pointer and key state is cleared so the press that closed the view is not
// used again by what lies below.
void GamePanel::afterClose() {
    HintArrow::pointAtTarget();
    GameCanvas::panel2 = nullptr;
    GameCanvas::clearPointerState();
    GameCanvas::clearKeyPressed();
    isDragging = false;
    pressTicks = 0;
    pressStartY = 0;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // deathFlag alone is not enough; low health or one of the two states must confirm it. A hero
    // with status DEAD and hp 5 passes too, and then gets hp 0.
    if (hero->deathFlag && (hero->hp <= 0 || hero->status == Char::STATUS_DEAD || hero->status == Char::STATUS_DYING)) {
        const std::string caption = UiText::exhaustedList.empty() ? std::string() : UiText::exhaustedList.front();
        // No listener: the world screen performs its own commands.
        WorldScreen::getInstance()->center = std::make_shared<Command>(caption, kReviveAction);
        hero->hp = 0;
    }
}

// Takes the panel down whatever its type, while goBack() may return to a parent view.
void GamePanel::onClose() {
    if (closeGuardTicks >= 1) {
        isClosing = false;
        return;
    }
    closeCommon();
    SoundManager::getInstance()->playSoundE();
    showChatBubblesAgain();
    TileMap::panelPlanetId = -1;
    worldMapImage = nullptr;
    SysUtil::freeMemory();
    isClosing = true;
    onClanButtonRow = false;
    afterClose();
    isShown = false;
}

// Steps back one level: 24 leads to 23, types 8, 11 and 16 to the social list, and that list to
// the main panel. Types without a case close. Work that depends on the old type stands before the
// switch, because the openers overwrite type.
void GamePanel::goBack() {
    if (closeGuardTicks >= 1) {
        isClosing = false;
        return;
    }
    closeCommon();
    if (type == 15) RequestSender::getInstance()->sendChallenge(-1);
    SoundManager::getInstance()->playSoundE();
    showChatBubblesAgain();
    TileMap::panelPlanetId = -1;
    worldMapImage = nullptr;
    SysUtil::freeMemory();
    onClanButtonRow = false;
    switch (type) {
        case 3:
        case 14:
            if (requestAfterClose) {
                isClosing = true;
                break;
            }
            [[fallthrough]];
        case 4:
        case 18:
        case 19:
        case 20:
        case 21:
            openMain();
            // initLayout(0) has just set slideX to width - 4; zeroing both values shows the main
            // panel in place.
            slideTargetX = slideX = 0;
            break;
        case 8:
        case 11:
        case 16:
            openSocialList();
            break;
        case 23:
        case 26:
        case 27:
            openMain();
            break;
        case 24: openType23(); break;
        default: isClosing = true; break;
    }
    afterClose();
}

// Skips closeCommon() and afterClose(), so the guard counter is not checked and a second panel
// stays. The map image is dropped before memory is freed, and the big images are loaded after
// that.
void GamePanel::closeMapToMain() {
    worldMapImage = nullptr;
    TileMap::panelPlanetId = -1;
    SysUtil::freeMemory();
    SmallImageCache::loadBigImages();
    // A drag on the map must not keep the main panel's tabs and lists from answering.
    isDragging = false;
    openMain();
    slideTargetX = slideX = 0;
}

// --- openers -------------------------------------------------------------------------------------

void GamePanel::openMain() {
    type = 0;
    initLayout(0);
    switch (currentTab) {
        case 1: layoutBagList(); break;
        case 2: layoutSkills(); break;
        case 3:
            // With four main tabs the functions take index 3, otherwise the clan does. paintList()
            // makes the same choice, so change both together.
            if (mainTabLabels.size() == 4) layoutFunctionsTab();
            else layoutClanInfo();
            break;
        case 4: layoutFunctionsTab(); break;
        default: break;
    }
}

void GamePanel::openType1(int32_t mode) {
    type = 1;
    initLayout(0);
    layoutItemTab();
    shopMode = mode;
    currentTab = 0;
}

// Registers the new panel as panel2 before returning it. On a narrow screen it returns null and
// leaves panel2 as it was.
std::shared_ptr<GamePanel> GamePanel::makeSecondPanel() {
    if (!wideScreen()) return nullptr;
    auto second = std::make_shared<GamePanel>();
    GameCanvas::panel2 = second;
    return second;
}

// On a wide screen the bag moves to the second panel; on a narrow one it is the second tab. The
// labels must be stored before initLayout(), which counts them.
void GamePanel::openBox() {
    boxTabs = wideScreen() ? LabelSet{UiText::chestList} : LabelSet{UiText::chestList, UiText::invenList};
    tabLabelsByType[2] = boxTabs;
    type = 2;
    initLayout(0);
    if (currentTab == 1) layoutBagList();
    else layoutBoxList();
    if (const std::shared_ptr<GamePanel> second = makeSecondPanel()) {
        second->tabLabelsByType[7] = LabelSet{Labels{""}};
        second->openBag();
        second->show();
    }
}

void GamePanel::openZoneList() {
    type = 3;
    initLayout(0);
    layoutZoneList();
    slideTargetX = slideX = 0;
}

void GamePanel::openBag() {
    type = 7;
    initLayout(1);
    layoutBagList();
    currentTab = 0;
}

void GamePanel::openType8() {
    type = 8;
    initLayout(0);
    layoutLogList();
    currentTab = 0;
    selectedRow = -1;
}

void GamePanel::openType9() {
    rowCount = static_cast<int32_t>(Char::getMyChar()->rewardList.size());
    type = 9;
    initLayout(0);
    // Needs the heights set by initLayout(). With 224 pixels of content, 20 rows give 480 - 224 =
    // 256 and 5 rows give 0.
    scrollLimitY = std::max(rowHeight * rowCount - contentHeight, 0);
    scrollY = scrollTargetY = tabScrollY.empty() ? 0 : tabScrollY[0];
    if (scrollY < 0 || scrollY > scrollLimitY) scrollY = scrollTargetY = 0;
    selectedRow = -1;
}

void GamePanel::openType10(const std::shared_ptr<Char>& c) {
    type = 10;
    initLayout(0);
    layoutCharMenuList();
    otherChar = c;
}

void GamePanel::openType11() {
    type = 11;
    initLayout(0);
    selectedRow = -1;
    layoutType11List();
}

void GamePanel::openCombine() {
    combineTabs = wideScreen() ? LabelSet{UiText::combineList} : LabelSet{UiText::combineList, UiText::invenList};
    tabLabelsByType[12] = combineTabs;
    type = 12;
    initLayout(0);
    if (currentTab == 1) layoutBagList();
    else layoutType12List();
    if (const std::shared_ptr<GamePanel> second = makeSecondPanel()) {
        second->tabLabelsByType[7] = LabelSet{Labels{""}};
        second->openBag();
        second->show();
    }
    inputEnabled = true;
    // Any value but -1 makes paint() show the combine scene instead of the panel.
    combineEffectState = -1;
}

// Tab 1 shows the hero's offer (side 1) and tab 2 the partner's (side 0). With a second panel,
// side 0 moves there as its single tab, and the main strip is cut to two labels before
// initLayout() reads it.
void GamePanel::openTrade(const std::shared_ptr<Char>& partner) {
    tabLabelsByType[13] = tradeTabs;
    tradeLocked = tradeOtherLocked = tradeDone = false;
    tradeGiveItems.removeAllElements();
    tradeReceiveItems.removeAllElements();
    tradeMoneyGive = tradeMoneyReceive = 0;
    type = 13;
    if (const std::shared_ptr<GamePanel> second = makeSecondPanel()) {
        second->type = 13;
        second->tabLabelsByType[13] = LabelSet{UiText::receiveList};
        second->initLayout(1);
        second->layoutTradeList(0);
        tabLabelsByType[13] = LabelSet{UiText::invenList, UiText::giveList};
        second->show();
        second->otherChar = partner;
    }
    if (this == GameCanvas::panel.get()) initLayout(0);
    switch (currentTab) {
        case 1: layoutTradeList(1); break;
        case 2: layoutTradeList(0); break;
        default: layoutBagList(); break;
    }
    otherChar = partner;
}

void GamePanel::openType14() {
    type = 14;
    initLayout(0);
    rowCount = static_cast<int32_t>(infoLines.size());
    scrollY = scrollTargetY = 0;
    scrollLimitY = 24 * rowCount - contentHeight;
    slideTargetX = slideX = 0;
    selectedRow = -1;
}

void GamePanel::openType15(int32_t flag) {
    type = 15;
    initLayout(0);
    selectedRow = -1;
    layoutRankList();
    type15Flag = flag != 0;
}

void GamePanel::openType16() {
    type = 16;
    initLayout(0);
    selectedRow = -1;
    layoutType16List();
}

void GamePanel::openType17() {
    type = 17;
    initLayout(1);
    layoutType17List();
    currentTab = 0;
    shopMode = 2;
}

void GamePanel::openType18() {
    type = 18;
    initLayout(0);
    selectedRow = -1;
    layoutType18List();
}

void GamePanel::openOptions() {
    type = 19;
    initLayout(0);
    layoutOptions();
    slideTargetX = slideX = 0;
}

void GamePanel::openSocialList() {
    type = 20;
    initLayout(0);
    layoutSocialList();
    slideTargetX = slideX = 0;
}

// The commands are rebuilt on each opening, so the extra entry for race 1 is not added twice.
void GamePanel::openType21() {
    petTabs = GameCanvas::panel2 ? UiText::discipleTabsShort : UiText::discipleTabs;
    tabLabelsByType[21] = petTabs;
    petCommands = {UiText::follow, UiText::protect, UiText::attack, UiText::goHome, UiText::fusionDance};
    if (Char::getMyChar()->race == 1) petCommands.push_back(UiText::fusionDanceForever);
    type = 21;
    initLayout(2);
    switch (currentTab) {
        case 1: layoutPetCommands(); break;
        case 2: layoutBagList(); break;
        default: layoutPetBag(); break;
    }
}

void GamePanel::openType23() {
    rowCount = static_cast<int32_t>(type23Rows.size());
    rowHeight = 24;
    selectedRow = -1;
    scrollLimitY = std::max(24 * rowCount - contentHeight, 0);
    scrollY = limitScroll(scrollY);
    scrollTargetY = limitScroll(scrollTargetY);
    type = 23;
    initLayout(0);
}

void GamePanel::openType25() {
    type = 25;
    initLayout(0);
    layoutType25List();
    currentTab = 0;
}

void GamePanel::openNotices() {
    rowCount = static_cast<int32_t>(WorldScreen::noticeList.size());
    scrollLimitY = std::max(36 * rowCount - contentHeight, 0);
    scrollY = limitScroll(scrollY);
    scrollTargetY = limitScroll(scrollTargetY);
    selectedRow = -1;
    type = 26;
    initLayout(0);
    // Must follow initLayout(), which sets 24. The limit above already counts 36 per row: 10
    // notices in 224 pixels give 136.
    rowHeight = 36;
}

void GamePanel::openSettings() {
    type = 27;
    initLayout(0);
    restoreScroll(static_cast<int32_t>(settingsLabels.size()));
    slideTargetX = slideX = 0;
}

// --- dialogs for server offers ---------------------------------------------------------------------

void GamePanel::confirmServerOffer(int32_t offerType, const std::string& text, int32_t id) {
    // The ImageRect serves as a plain record: value0 holds the offer type, value1 the id. The Yes
    // command carries it; No carries an empty value.
    auto record = std::make_shared<ImageRect>();
    record->value0 = offerType;
    record->value1 = id;
    GameCanvas::showYesNoDialog(text, std::make_shared<Command>(UiText::yes, selfListener(), kOfferYesAction, record),
                                std::make_shared<Command>(UiText::no, selfListener(), kOfferNoAction, std::any{}));
}

void GamePanel::confirmServerOfferWithParam(int32_t offerType, const std::string& text, int32_t param, int32_t id) {
    // Unlike confirmServerOffer(), this ends an open dialog first. The record with value2 travels
    // under its own action id.
    GameCanvas::endDialog();
    auto record = std::make_shared<ImageRect>();
    record->value0 = offerType;
    record->value1 = id;
    record->value2 = param;
    GameCanvas::showYesNoDialog(text,
                                std::make_shared<Command>(UiText::yes, selfListener(), kOfferParamYesAction, record),
                                std::make_shared<Command>(UiText::no, selfListener(), kOfferNoAction, std::any{}));
}
