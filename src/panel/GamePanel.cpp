/*
 * Sets up the game panel's shared texts, tables and images and each panel's starting state.
 * initClass fills the label lists once, and the constructor copies them into tabs indexed by panel
 * type, so the lists must be filled first. Commands and listeners reach the panel through a relay
 * object, which the destructor detaches. The remaining methods keep the log lines and handle chat
 * input.
 */
#include "panel/GamePanel.h"

#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/ChatInput.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "ui/TextPopup.h"
#include "ui/UiText.h"
#include "world/TileMap.h"
#include "world/objects/chars/Char.h"

int32_t GamePanel::panelWidth = 240;
// These label lists are empty until initClass runs.
GamePanel::Labels GamePanel::functionTabRows;
GamePanel::Labels GamePanel::optionsList;
GamePanel::Labels GamePanel::socialRows;
GamePanel::Labels GamePanel::rebornList;
int32_t GamePanel::graphicsLevel = 0;
GamePanel::LabelSet GamePanel::boxTabs;
GamePanel::LabelSet GamePanel::combineTabs;
GamePanel::LabelSet GamePanel::zoneTabs;
GamePanel::LabelSet GamePanel::mapTabs;
GamePanel::LabelSet GamePanel::tradeTabs;
GamePanel::LabelSet GamePanel::petTabs;

// The three map tables are parallel: the same region and index give a map's id, x and y. In region
// 0, index 4 is map 24 at x 61, y 88. Ids are not in ascending order, so an index cannot be worked
// out from an id, and an entry added or removed in one table must be matched in the other two.
const std::array<std::vector<int32_t>, 3> GamePanel::mapIdsByRegion = {{
    {21, 0, 1, 2, 24, 3, 4, 5, 6, 27, 28, 29, 30, 42, 47, 46},
    {22, 7, 8, 9, 25, 11, 12, 13, 10, 31, 32, 33, 34, 43},
    {23, 14, 15, 16, 26, 17, 18, 20, 19, 35, 36, 37, 38, 44},
}};
const std::array<std::vector<int32_t>, 3> GamePanel::mapXByRegion = {{
    {39, 42, 105, 93, 61, 93, 142, 165, 210, 100, 165, 220, 233, 10, 125, 125},
    {55, 30, 93, 80, 24, 149, 219, 220, 233, 170, 148, 195, 148, 10},
    {90, 95, 144, 234, 231, 122, 176, 158, 205, 54, 105, 159, 231, 27},
}};
const std::array<std::vector<int32_t>, 3> GamePanel::mapYByRegion = {{
    {28, 60, 48, 96, 88, 131, 136, 95, 32, 200, 189, 167, 120, 110, 20, 20},
    {136, 84, 69, 34, 25, 42, 32, 110, 192, 70, 106, 156, 210, 57},
    {10, 43, 20, 36, 69, 87, 112, 167, 160, 151, 173, 207, 194, 29},
}};
const std::array<int32_t, 3> GamePanel::itemRowColors = {0x2382D0, 0x890EB7, 0xFF0606};
// Matched by index with itemRowColors, so both need the same order.
const std::array<int32_t, 3> GamePanel::itemRowColorsSelected = {0x45EFFF, 0xFF1CFF, 0xFF0C0C};

std::string GamePanel::noticeText;
bool GamePanel::mapAvailable = true;
int16_t GamePanel::specialIcon = 0;
// Optional, so having no text can be told from having an empty one.
std::optional<std::string> GamePanel::specialText;
Vector<std::shared_ptr<TextPairRecord>> GamePanel::type23Rows;
GamePanel::Labels GamePanel::type24Rows;
std::shared_ptr<Image> GamePanel::worldMapImage;
std::shared_ptr<Image> GamePanel::imgPointerHand;
std::shared_ptr<Image> GamePanel::imgClose;
std::shared_ptr<Image> GamePanel::imgMoney;
std::shared_ptr<Image> GamePanel::imgDiamond;
std::shared_ptr<Image> GamePanel::imgLockedGold;
std::shared_ptr<Image> GamePanel::imgArrowUp;
std::shared_ptr<Image> GamePanel::imgArrowDown;
std::shared_ptr<Image> GamePanel::imgStar;
std::shared_ptr<Image> GamePanel::imgStarEmpty;
std::shared_ptr<Image> GamePanel::imgNew;
std::shared_ptr<Image> GamePanel::imgTicket;

namespace {

constexpr const char* kClosePath = "/mainImage/myTexture2dbtX.png";

// The tile map's current region (0 to 2).
int32_t currentRegion() { return TileMap::planetId; }

}  // namespace

// Called from both the constructor and loadImages, whichever comes first; the flag makes later
// calls return at once, so changes made to the lists since then are not overwritten.
void GamePanel::initClass() {
    if (classTextsSet_) return;
    classTextsSet_ = true;
    // Copies of the texts of the language loaded at this moment; a later switch leaves them.
    functionTabRows = {UiText::notification, UiText::changeFlag, UiText::changeZone, UiText::worldChat,
                       UiText::account,      UiText::option,     UiText::changeAccount};
    // The sound and screen labels name the action on offer, not the current state: with sound on,
    // the row reads as turning it off. They are chosen once here and do not follow later changes
    // by themselves.
    optionsList = {GameCanvas::isSoundOn ? UiText::turnOffSound : UiText::turnOnSound,
                   UiText::increaseResolutionStrongDevices, UiText::analog,
                   GraphicsContext::zoomLevel < 2 ? UiText::bigScreen : UiText::smallScreen};
    socialRows = {UiText::securityPassword, UiText::friend_, UiText::enemy, UiText::message, UiText::recharge};
    rebornList = {UiText::autoReborn};
    boxTabs = {UiText::chestList, UiText::invenList};
    combineTabs = {UiText::combineList, UiText::invenList};
    zoneTabs = {UiText::zoneList};
    mapTabs = {UiText::mapList2};
    tradeTabs = {UiText::invenList, UiText::giveList, UiText::receiveList};
    // Taken over whole from the text table, so the number of tabs is decided there.
    petTabs = UiText::discipleTabs;
}

void GamePanel::loadImages() {
    initClass();
    // The picture belongs to the region current at this call: region 1 loads /img/map1.png. A
    // change of region needs another call, and while mapAvailable is false the image already held
    // stays.
    if (mapAvailable) worldMapImage = GameCanvas::loadImage("/img/map" + std::to_string(currentRegion()) + ".png");
    imgPointerHand = GameCanvas::loadImage("/mainImage/myTexture2dbantay.png");
    imgClose = GameCanvas::loadImage(kClosePath);
    imgMoney = GameCanvas::loadImage("/mainImage/myTexture2dimgMoney.png");
    imgDiamond = GameCanvas::loadImage("/mainImage/myTexture2dimgDiamond.png");
    imgLockedGold = GameCanvas::loadImage("/mainImage/luongkhoa.png");
    imgArrowUp = GameCanvas::loadImage("/mainImage/myTexture2dup.png");
    imgArrowDown = GameCanvas::loadImage("/mainImage/myTexture2ddown.png");
    imgStar = GameCanvas::loadImage("/mainImage/star.png");
    imgStarEmpty = GameCanvas::loadImage("/mainImage/starE.png");
    imgNew = GameCanvas::loadImage("/mainImage/new.png");
    imgTicket = GameCanvas::loadImage("/mainImage/ticket12.png");
}

// The relay is made before the body runs, because closeCommand below is given it as its listener.
GamePanel::GamePanel() : relay_(std::make_shared<ScreenRelay<GamePanel>>(this)) {
    initClass();

    selectCommand = std::make_shared<Command>(UiText::select, 0);

    // The index is the panel type, so kTypeCount must be at least 28 for the entries up to 27 set
    // below.
    tabLabelsByType.assign(kTypeCount, LabelSet{});
    // These are copies: a later change to the shared sets does not reach a panel already built.
    tabLabelsByType[2] = boxTabs;
    tabLabelsByType[3] = zoneTabs;
    tabLabelsByType[4] = mapTabs;
    tabLabelsByType[12] = combineTabs;
    tabLabelsByType[13] = tradeTabs;
    tabLabelsByType[21] = petTabs;
    // One tab with the empty label; 0, 1, 5 and 6 stay empty until the hero or an opener fills them.
    for (int32_t t : {7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27})
        tabLabelsByType[static_cast<size_t>(t)] = LabelSet{Labels{""}};

    shopMode = -1;
    clanTitle.clear();
    clanSubtitle.clear();
    petCommands = {UiText::follow, UiText::protect,     UiText::attack,
                   UiText::goHome, UiText::fusionDance, UiText::fusionDanceForever};

    rankColors = {0x00AA00, 0xE0F812, 0xD80000};
    inputEnabled = true;
    combineEffectReady = true;
    combineEffectState = -1;
    taskTextWidth = 140;
    taskLineCentre = -1;

    // Written out here rather than taken from UiText, so the loaded language has no effect on
    // them.
    settingsLabels = {"Tốc độ Game", "Tự động đánh Ak", "Hiện số sao pha lê"};

    init();
    // Has no caption and is shown by its image, which is loaded here because loadImages need not
    // have run yet.
    closeCommand = std::make_shared<Command>("", relay_, kCloseAction, std::any{});
    closeCommand->image = GameCanvas::loadImage(kClosePath);
}

// Commands and callers of selfListener share ownership of the relay and can outlive the panel, so
// its pointer back must not be left dangling.
GamePanel::~GamePanel() { relay_->screen = nullptr; }

std::shared_ptr<ActionListener> GamePanel::selfListener() const { return relay_; }

// Gives a character only while the panel is shown as type 21, the type that has the petTabs
// labels; otherwise null, which callers must test for.
std::shared_ptr<Char> GamePanel::discipleChar() const {
    return isShown && type == 21 ? Char::getStaticChar() : nullptr;
}

void GamePanel::addLogLineAt(const std::shared_ptr<TextPopup>& line) {
    logLines.insertElementAt(line, 0);
    // The newest line is at index 0, so the oldest is the last one. Removing a single line is
    // enough, as each call adds just one.
    if (logLines.size() > kMaxLogLines) logLines.removeElementAt(logLines.size() - 1);
}

void GamePanel::onChatFromMe(const std::string& text, const std::string& target) { onChatSubmit(text, target); }

void GamePanel::onCancelChat() {
    // Lifts any input restriction, so one set for a cancelled entry does not carry over to the
    // next. The text itself is not touched, and without a chat input or its field nothing happens.
    if (chatInput && chatInput->textField) chatInput->textField->setInputMode(TextField::INPUT_ANY);
}
