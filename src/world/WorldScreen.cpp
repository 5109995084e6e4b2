/*
 * Holds the world screen's shared state and prepares it for play. getInstance builds the single
 * screen on first use, and its constructor sets up the menu and focus commands for touch or keys.
 * switchToMe then clears leftovers of the previous screen, has resetWorldState close menus and
 * decide from the hero's health whether the controls work, and hands over to GameScreen. The
 * remaining functions answer questions about the current map and look up values for the hero's
 * task step in two tables.
 */
#include "world/WorldScreen.h"

#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "panel/GamePanel.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/CountdownNotice.h"
#include "ui/GameCanvas.h"
#include "ui/ScrollList.h"
#include "ui/SoundManager.h"
#include "ui/UiText.h"
#include "ui/VirtualJoystick.h"
#include "world/MapTableScreen.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WeatherEffects.h"
#include "world/objects/ByteIntPair.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/Monster.h"

std::shared_ptr<WorldScreen> WorldScreen::instance;
int32_t WorldScreen::viewRange = 0;
bool WorldScreen::serverChatOn = true;
int32_t WorldScreen::dragStartX = 0;
int32_t WorldScreen::dragStartY = 0;
bool WorldScreen::dragActive = false;
// Both bubble managers exist from program start, before there is any screen instance.
std::shared_ptr<BubbleManager> WorldScreen::infoBubbles = std::make_shared<BubbleManager>();
std::shared_ptr<BubbleManager> WorldScreen::chatBubbles = std::make_shared<BubbleManager>();

std::array<std::shared_ptr<IconRecord>, WorldScreen::kSkillSlots> WorldScreen::keySkills;
std::array<std::shared_ptr<IconRecord>, WorldScreen::kSkillSlots> WorldScreen::screenSkills;
bool WorldScreen::controlsEnabled = false;
int32_t WorldScreen::hudState = 0;
bool WorldScreen::fighting = false;
bool WorldScreen::autoPlayOn = false;
bool WorldScreen::autoFightAllowed = false;
bool WorldScreen::autoPlayBlocked = false;
bool WorldScreen::autoHitOn = false;
int64_t WorldScreen::autoHitInterval = 500;
int64_t WorldScreen::nextAutoHitTime = 0;
int32_t WorldScreen::fireCount = 0;
bool WorldScreen::worldPaintOn = true;
std::shared_ptr<VirtualJoystick> WorldScreen::joystick;
bool WorldScreen::chatOpen = false;
int32_t WorldScreen::selectedZone = 0;
int32_t WorldScreen::popupScroll = 0;
int32_t WorldScreen::popupSelected = -1;
int32_t WorldScreen::popupRowCount = 0;
int32_t WorldScreen::popupPage = 0;
// Built here because resetWorldState uses it without testing for null.
std::shared_ptr<ScrollList> WorldScreen::popupScrollList = std::make_shared<ScrollList>();
std::shared_ptr<ScrollList> WorldScreen::chatScroll = std::make_shared<ScrollList>();
int32_t WorldScreen::listScrollY = 0;
int32_t WorldScreen::listScrollTargetY = 0;
int32_t WorldScreen::listScrollFrac = 0;
int32_t WorldScreen::listScrollSpeed = 0;
int32_t WorldScreen::listScrollMax = 0;
int32_t WorldScreen::popupWidth = 140;
int32_t WorldScreen::popupHeight = 160;
int32_t WorldScreen::handlerHoldTicks = 0;
int32_t WorldScreen::stopwatchState = 0;
int64_t WorldScreen::stopwatchStart = 0;
int64_t WorldScreen::stopwatchEnd = 0;
Vector<std::shared_ptr<ByteIntPair>> WorldScreen::flagTable;
Vector<std::shared_ptr<TimedIcon>> WorldScreen::timedIcons;
std::shared_ptr<Char> WorldScreen::extraChar;
Vector<std::vector<std::string>> WorldScreen::textPages;

Vector<std::string> WorldScreen::runningTexts;
int32_t WorldScreen::runningTextX = 0;
int32_t WorldScreen::runningTextWidth = 0;
bool WorldScreen::runningTextOn = false;
bool WorldScreen::runningTextShown = false;
int32_t WorldScreen::letterSeconds = 0;
int64_t WorldScreen::letterSecondStart = 0;
int64_t WorldScreen::letterNow = 0;

// The instance is stored only once the constructor has returned, so a call from inside the
// constructor would find it empty and start building another.
std::shared_ptr<WorldScreen> WorldScreen::getInstance() {
    if (!instance) {
        // A joystick set earlier is kept; otherwise one exists before the constructor runs.
        if (!joystick) joystick = std::make_shared<VirtualJoystick>();
        instance = std::make_shared<WorldScreen>();
    }
    return instance;
}

WorldScreen::WorldScreen() {
    cmdMenu = std::make_shared<Command>("menu", 11000);
    cmdMenu->image = imgMenuButton;
    // Without a picture the button is still 20 wide.
    cmdMenu->w = (imgMenuButton ? imgMenuButton->getWidth() : 0) + 20;
    cmdMenu->playSound = false;
    cmdMenu->x = 0;
    cmdFocus = std::make_shared<Command>("", 11001);
    cmdFocus->image = imgFocusButton;
    if (GameCanvas::isTouch) {
        cmdMenu->y = 50;
        // Touch play has no focus button, and right below then becomes null as well.
        cmdFocus = nullptr;
    } else {
        cmdMenu->y = viewHeight - 30;
        cmdFocus->x = viewWidth - 32;
        cmdFocus->y = viewHeight - 32;
    }
    // Has to follow the branch above, or touch play would keep the focus command here.
    right = cmdFocus;
    hudState = 1;
    // Without touch the flag is left alone here; resetWorldState sets it when the screen is shown.
    if (GameCanvas::isTouch) controlsEnabled = true;
    // Only a stored 1 turns the stars on; any other value turns them off.
    GamePanel::showItemStars = RecordStore::loadByte("isPaintStarItem") == 1;
}

void WorldScreen::switchToMe() {
    runningTexts.removeAllElements();
    ServerListScreen::isLoading = false;
    // Only the two rain kinds start the loop, and they must already be in the effect list at this
    // point.
    if (WeatherEffects::hasKind0or12()) {
        if (const std::shared_ptr<SoundManager> sound = SoundManager::getInstance()) sound->playWeatherLoop();
    }
    LoginScreen::isLoggingIn = false;
    Char::loadingMap = false;
    // Reads the flag before it is cleared further down: coming back from a sub-screen sends no
    // request.
    if (!subScreenActive) RequestSender::getInstance()->requestCommandNeg39();
    if (TileMap::isMapGroupB() && MapTableScreen::returnFlag) {
        // Used up at once, so the right command is removed for this one return only.
        MapTableScreen::returnFlag = false;
        right = nullptr;
    }
    if (infoBubbles) infoBubbles->isVisible = true;
    if (chatBubbles) chatBubbles->isVisible = true;
    resetWorldState();
    subScreenActive = false;
    isShown = true;
    // Comes last, so the base class finds the state already reset and the screen marked as shown.
    GameScreen::switchToMe();
}

void WorldScreen::resetWorldState() {
    // The menu may not exist yet.
    if (GameCanvas::menu) GameCanvas::menu->showing = false;
    const std::shared_ptr<ChatInput> chat = ChatInput::getInstance();
    chat->close();
    chat->center = nullptr;
    worldTapLocked = false;
    popupRowCount = 0;
    popupScroll = 0;
    selectedZone = 0;
    popupSelected = -1;
    popupPage = 0;
    readyStepA = readyStepB = 0;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // Any one of the three signs is enough, so a hero with health left but a dying status also
    // loses the controls.
    if (hero->hp < 1 || hero->status == Char::STATUS_DEAD || hero->status == Char::STATUS_DYING) {
        controlsEnabled = false;
        if (hero->deathFlag) {
            // An empty text list gives an empty caption, since front() on it would be undefined.
            const std::string caption = UiText::exhaustedList.empty() ? std::string() : UiText::exhaustedList.front();
            cmdDeadMenu = std::make_shared<Command>(caption, 11038);
            center = cmdDeadMenu;
            // Brings health to exactly 0, whether it was negative or still above 0 when the status
            // said dead.
            hero->hp = 0;
        }
    } else {
        controlsEnabled = true;
    }
    popupScrollList->reset();
}

bool WorldScreen::isAnalog = false;
bool WorldScreen::hideTopNotice = false;


Vector<std::shared_ptr<Char>> WorldScreen::charList;
bool WorldScreen::freezeOthers = false;
bool WorldScreen::pointerMoveOn = false;
bool WorldScreen::chargeFlagA = false;
bool WorldScreen::chargeFlagB = false;
Vector<std::shared_ptr<Npc>> WorldScreen::npcList;
Vector<std::shared_ptr<Monster>> WorldScreen::monsterList;
Vector<std::shared_ptr<MapItem>> WorldScreen::itemList;
// Both tables are indexed by the step of the hero's task; they may be empty or shorter than the
// task.
std::vector<int32_t> WorldScreen::npcTaskTable;
std::vector<int32_t> WorldScreen::taskValueTable;
int32_t WorldScreen::beanButtonX = 0;
int32_t WorldScreen::beanButtonY = 0;
std::shared_ptr<Image> WorldScreen::imgNpcArrow;

// Takes off the translation first so the clip is in screen coordinates. It starts 200 above the
// screen but keeps the bottom edge: a height of 320 gives a clip from -200 to 320.
void WorldScreen::resetClipTall(GraphicsContext& g) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, -200, GameCanvas::width, GameCanvas::height + 200);
}

bool WorldScreen::isInSpecialMap() {
    const int32_t map = TileMap::mapId;
    // On every other map the answer is no, whatever the hero's pkType.
    if (map != 51 && map != 112 && map != 113 && map != 129 && map != 130) return false;
    if (Char::getMyChar()->pkType != 0) return true;
    // With pkType 0 only map 130 can still say yes, and only when both fighters are found; map 51
    // then gives false.
    return map == 130 && findFighterA() && findFighterB();
}

// Gives -1 both without a task and for a step outside the table.
int32_t WorldScreen::getPlayerTableValueA() {
    const std::shared_ptr<TaskInfo> task = Char::getMyChar()->task;
    if (!task) return -1;
    const int32_t step = task->stepIndex;
    if (step < 0 || static_cast<size_t>(step) >= taskValueTable.size()) return -1;
    return taskValueTable[static_cast<size_t>(step)];
}

int32_t WorldScreen::getPlayerTableValueB() {
    const std::shared_ptr<TaskInfo> task = Char::getMyChar()->task;
    if (!task) return -1;
    const int32_t step = task->stepIndex;
    // Unlike the lookup above, a step outside the table gives 0 here; -1 is returned when there is
    // no task.
    if (step < 0 || static_cast<size_t>(step) >= npcTaskTable.size()) return 0;
    // Read as a signed byte, so a stored 255 comes out as -1.
    return static_cast<int8_t>(npcTaskTable[static_cast<size_t>(step)]);
}

// Goes from the hero's task step through npcTaskTable to a template number, and returns the npc
// found for it.
std::shared_ptr<Npc> WorldScreen::findItemInList() { return findItemByTemplate(getPlayerTableValueB()); }
