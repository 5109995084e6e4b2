#pragma once
// The multi-tab game panel: one object serves every panel type (0..27). Openers set its type and
// lay out its tabs and list; painting, input, the tick and the action handler branch on type and
// currentTab. The canvas owns the main panel and, beside it on wide screens, a second one.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/Vector.h"
#include "ui/ActionListener.h"
#include "ui/ChatListener.h"
#include "ui/WeakListener.h"

class Char;
class ChatInput;
class ChatPopup;
class Command;
class GraphicsContext;
class Image;
class IconRecord;
class IconTemplate;
class InfoRecord;
class ItemInstance;
class LabelLookup;
class PartFrame;
class ListPanel;
class PanelTextEntry;
class ScrollList;
class TextPairRecord;
class TextPopup;
class TextRecord;

class GamePanel : public ActionListener, public ChatListener, public std::enable_shared_from_this<GamePanel> {
public:
    using Labels = std::vector<std::string>;   // one tab label: one or two lines
    using LabelSet = std::vector<Labels>;      // the labels of a row of tabs

    static constexpr int32_t kTypeCount = 28;
    static constexpr int32_t kCloseAction = 1003;
    static constexpr int32_t kMaxLogLines = 20;

    // ---- class-wide values ----
    static int32_t panelWidth;       // 240; the canvas init sets 176, or its width when 175 or less
    static Labels functionTabRows;   // rows of the main panel's functions tab
    static Labels optionsList;       // sound, resolution, analog, screen size
    static Labels socialRows;        // rows of the type-20 list
    static Labels rebornList;
    static int32_t graphicsLevel;    // the raw record "lowGraphic", set by the canvas init
    static LabelSet boxTabs, combineTabs, zoneTabs, mapTabs, tradeTabs, petTabs;
    // World-map markers per region: map id and its x and y on the region picture.
    static const std::array<std::vector<int32_t>, 3> mapIdsByRegion, mapXByRegion, mapYByRegion;
    // Fills of item rows whose item has option 34, 35 or 36.
    static const std::array<int32_t, 3> itemRowColors, itemRowColorsSelected;
    static std::string noticeText;   // the shop's question under the greeting; the shop handlers set it
    static bool mapAvailable;        // the world map and its picture load only while set
    static Vector<std::shared_ptr<TextPairRecord>> type23Rows;   // the server's news, filled by its handler
    static Labels type24Rows;
    static std::shared_ptr<Image> worldMapImage;
    static std::shared_ptr<Image> imgPointerHand, imgClose, imgMoney, imgDiamond, imgLockedGold, imgArrowUp,
        imgArrowDown, imgStar, imgStarEmpty, imgNew, imgTicket;

    // Loads the panel images; a failed load leaves its field empty. Run once by the host's set-up.
    static void loadImages();
    static int32_t itemStatus(ItemInstance* item);   // better/worse value; -1 none, 0 not usable

    // ---- geometry ----
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t position = 0;   // 0 left edge, 1 right edge, 2 keep the geometry from before
    int32_t contentX = 0, contentY = 0, contentWidth = 0, contentHeight = 0;   // the list area
    int32_t slideX = 0, slideTargetX = 0;   // non-zero slideX: still sliding

    int32_t type = 0;

    // ---- tabs ----
    std::vector<LabelSet> tabLabelsByType;   // kTypeCount entries; an empty set stands for none
    LabelSet tabLabels;                      // the current type's, copied at each layout
    LabelSet mainTabLabels;
    LabelSet shopTabLabels;                  // sent by the server
    int32_t currentTab = 0, tabWidth = 0, tabStartX = 0;
    std::vector<int32_t> lastTabByType;      // the tab to reopen per type, -1 none
    std::vector<int32_t> tabScrollY;         // saved scroll position per tab
    std::vector<int32_t> tabSelection;       // the row selected on entering a tab

    // ---- list ----
    int32_t rowHeight = 0, rowCount = 0, selectedRow = 0;
    int32_t scrollY = 0, scrollTargetY = 0, scrollLimitY = 0;
    int32_t scrollVelocity = 0;
    bool isDragging = false;
    int32_t shopMode = 0;                    // -1 no shop, 2 paged shop
    std::vector<int32_t> shopPageCount, shopPage;   // per tab of a paged shop
    std::shared_ptr<ListPanel> listPanel;

    // ---- show and close ----
    bool isShown = false;
    bool isClosing = false;
    int32_t closeGuardTicks = 0;             // close and back are refused while above 0
    bool inputEnabled = false;

    // ---- per-type data ----
    Vector<std::shared_ptr<ItemInstance>> combineItems;          // 12
    Vector<std::shared_ptr<TextPopup>> logLines;                 // 8, newest first
    Vector<std::shared_ptr<Command>> charMenuCommands;           // 10
    Vector<std::shared_ptr<TextPopup>> type11Rows;               // 11, friends
    Vector<std::shared_ptr<ItemInstance>> tradeGiveItems, tradeReceiveItems;   // 13
    Vector<std::shared_ptr<TextRecord>> type15Rows;              // 15, ranking
    Vector<std::shared_ptr<TextPopup>> type16Rows;               // 16, enemies
    Vector<std::shared_ptr<ItemInstance>> type18Rows;            // 18
    std::vector<std::string> infoLines, infoDetails;             // 14
    std::vector<std::shared_ptr<InfoRecord>> clanList;           // 0, clan tab
    std::shared_ptr<Vector<std::shared_ptr<LabelLookup>>> clanMembers, clanMembersOther;   // none until sent
    std::string clanTitle, clanSubtitle;
    LabelSet clanButtonLabels;
    bool clanViewList = false, clanViewMembers = false, clanViewMessages = false;
    std::shared_ptr<ChatInput> chatInput;                        // made on first use
    Labels petCommands;                                          // 21
    std::shared_ptr<Char> otherChar;                             // 10 and 13
    bool tradeDone = false, tradeLocked = false, tradeOtherLocked = false;
    int32_t tradeMoneyGive = 0, tradeMoneyReceive = 0;
    bool type15Flag = false;
    Labels settingsLabels;                                       // 27
    std::array<int32_t, 3> rankColors{};                         // 3
    int8_t combineEffectState = 0;
    bool combineEffectReady = false;
    // The combine scene: its header lines, its icons and the NPC the icons turn round.
    std::optional<std::vector<std::string>> combineInfoLines, combineHintLines;   // none until sent
    int16_t combineIconA = 0, combineResultIcon = 0;
    int32_t combineNpcId = 0, combineCenterX = 0, combineCenterY = 0;
    bool boxRemoveMode = false;        // the box's "move out" uses action 2011 instead of 2003
    std::string type15Title;
    LabelSet specTabLabels;            // 25, sent by the server
    static int16_t specialIcon;        // the skills tab's special row
    static std::optional<std::string> specialText;   // none: the row shows no text
    int32_t taskTextWidth = 0, taskLineCentre = 0;

    // Read by the hint arrow and the bubbles; the detail preview and the settings list fill them.
    std::shared_ptr<ChatPopup> detailPopup;   // description of the selected row, none when closed
    bool showWorldChat = true;                // other players' chat lines appear in bubbles

    // ---- what the hero handlers fill ----
    int32_t boxItemCount = 0;            // non-empty box slots
    // The disciple while this panel shows its view (type 21), or none.
    std::shared_ptr<Char> discipleChar() const;

    // ---- state of the input and the clan tab ----
    bool onClanButtonRow = false;          // the focus is on the clan tab's button row
    int32_t clanSelectedButton = -1;
    int32_t pressTicks = 0;                // ticks held on the list in the current press
    int32_t pressStartY = 0;               // kUsedPress once a long press has picked its row
    bool requestAfterClose = false;        // types 3 and 14: the row's request once the panel slid out
    std::shared_ptr<InfoRecord> selectedClan;   // the clan the member view shows, or none
    int32_t pointedTab = -1;               // the tab under the pointer, marked with a flare; -1 none

    // ---- opening and closing ----
    // The common layout step: position 0 left edge, 1 right edge, else the geometry stays.
    void initLayout(int32_t pos);
    virtual void show();                        // places the close button and shows the panel
    void onClose();                             // hides at once
    virtual void goBack();                      // back to a parent type, or close with the slide
    void closeMapToMain();
    void openMain();
    void openType1(int32_t mode);
    void openBox();
    void openZoneList();
    void openBag();
    virtual void openType8();                   // the chat list
    void openType9();
    void openType10(const std::shared_ptr<Char>& c);
    void openType11();
    void openCombine();
    void openTrade(const std::shared_ptr<Char>& partner);
    void openType14();
    void openType15(int32_t flag);
    void openType16();
    void openType17();
    void openType18();
    void openOptions();                         // 19
    void openSocialList();                      // 20
    void openType21();
    void openType23();
    void openType25();
    void openNotices();
    void openSettings();
    // Yes/no dialogs for server offers; Yes carries a record of the values.
    void confirmServerOffer(int32_t type, const std::string& text, int32_t id);
    void confirmServerOfferWithParam(int32_t type, const std::string& text, int32_t param, int32_t id);

    // ---- list layouts ----
    void layoutBagList();
    void layoutPetBag();
    void layoutSkills();
    void layoutFunctionsTab();
    void layoutItemTab();                       // the shop list of the current tab
    void layoutType17List();                    // the paged list of the own consignments
    void layoutBoxList();
    void layoutType12List();
    void layoutTradeList(int32_t side);         // 1 items given, 0 items received
    void layoutLogList();
    void layoutType11List();
    void layoutRankList();
    void layoutType16List();
    void layoutType18List();
    void layoutCharMenuList();                  // the action list about the focused character
    void layoutType25List();
    void layoutPetCommands();
    void layoutZoneList();
    void layoutSocialList();
    void layoutOptions();
    void layoutClanInfo();
    void layoutClanTab();

    // The last line of the bean request's description: received of needed.
    void setBeansReceivedLine(int32_t received, int32_t needed);

    // ---- painting ----
    virtual void paint(GraphicsContext& g);
    void paintTabStrip(GraphicsContext& g);
    void paintMoneyBar(GraphicsContext& g);
    void paintScrollArrows(GraphicsContext& g);
    void paintHeader(GraphicsContext& g);
    void paintCharHeader(GraphicsContext& g, const std::shared_ptr<Char>& c);
    void paintStatsHeader(GraphicsContext& g);
    void paintSkillsHeader(GraphicsContext& g);
    void paintClanHeader(GraphicsContext& g);
    void paintAccountHeader(GraphicsContext& g);
    void paintShopHeader(GraphicsContext& g);
    void paintBoxHeader(GraphicsContext& g);
    void paintZoneHeader(GraphicsContext& g);
    void paintMapHeader(GraphicsContext& g);
    void paintCombineHeader(GraphicsContext& g);
    void paintTradeHeader(GraphicsContext& g);
    void paintPetHeader(GraphicsContext& g);
    void paintPetStatusHeader(GraphicsContext& g);
    // Draw stars ("n sao") on item rows; the world screen's start-up sets it from "isPaintStarItem".
    static bool showItemStars;
    // The list painters' frame: clip to the list and scroll; rows at contentY + i * rowHeight.
    void beginList(GraphicsContext& g) const;
    // A row whose top is at y (list coordinates) lies in or touches the list rectangle.
    bool rowVisible(int32_t rowY) const;
    // One centred label a row on the plain ground, selected row marked; inside beginList.
    void paintLabelRows(GraphicsContext& g, const Labels& labels) const;
    // The clip back to the list rectangle, in list coordinates.
    void resetListClip(GraphicsContext& g) const;
    // Undoes beginList's scroll for the painters that end without the scroll arrows.
    void endListUnscrolled(GraphicsContext& g) const;
    // The list painters, called by type and tab.
    virtual void paintBagList(GraphicsContext& g);
    virtual void paintSkillsTab(GraphicsContext& g);
    virtual void paintFunctionsTab(GraphicsContext& g);
    virtual void paintClanTab(GraphicsContext& g);
    virtual void paintShopList(GraphicsContext& g);
    virtual void paintBoxList(GraphicsContext& g);
    virtual void paintZones(GraphicsContext& g);
    virtual void paintMessages(GraphicsContext& g);
    virtual void paintRewards(GraphicsContext& g);
    virtual void paintCharMenu(GraphicsContext& g);
    virtual void paintFriends(GraphicsContext& g);
    virtual void paintCombineList(GraphicsContext& g);
    virtual void paintTradeSide(GraphicsContext& g, int32_t side);   // 1 the hero's offer, 0 the partner's
    virtual void paintInfoList(GraphicsContext& g);
    virtual void paintRanking(GraphicsContext& g);
    virtual void paintEnemies(GraphicsContext& g);
    virtual void paintType18(GraphicsContext& g);
    virtual void paintOptions(GraphicsContext& g);
    virtual void paintSocial(GraphicsContext& g);
    virtual void paintPetList(GraphicsContext& g);
    virtual void paintPetCommands(GraphicsContext& g);
    virtual void paintType23(GraphicsContext& g);
    virtual void paintTextLines(GraphicsContext& g);
    virtual void paintType25(GraphicsContext& g);
    virtual void paintNotices(GraphicsContext& g);
    virtual void paintSettings(GraphicsContext& g);

    // ---- commands ----
    std::shared_ptr<Command> selectCommand;   // "Chọn", action 0
    std::shared_ptr<Command> closeCommand;    // image button, action 1003, listener this panel

    GamePanel();
    ~GamePanel() override;
    GamePanel(const GamePanel&) = delete;
    GamePanel& operator=(const GamePanel&) = delete;

    // The shop type.
    bool isShop() const { return type == 1; }

    // Inserts at the front of logLines and keeps the newest kMaxLogLines.
    void addLogLineAt(const std::shared_ptr<TextPopup>& line);

    // The chat input's calls: a sent text goes to onChatSubmit; a cancel puts the panel's own
    // input back to free text.
    void onChatFromMe(const std::string& text, const std::string& target) override;
    void onCancelChat() override;

    // ---- operations of the panel's later parts (no behaviour yet) ----
    void perform(int32_t actionId, const std::any& param) override;   // the action handler
    virtual void onChatSubmit(const std::string& text, const std::string& to);   // typed-text results
    // The typed diamond price of detailItem and the question before its sale; kind 0 one item, 1 a stack.
    void confirmConsignPrice(int32_t kind);
    void init();                               // world-map anchors and lastTabByType

    // ---- input (GamePanelInput.cpp) ----
    // The input step of one tick: chat input, sub-panel, close button, soft keys, tabs, list.
    virtual void pointerEvent();
    void updateTabs();
    void updateList();
    void updateCombineInput();   // type 12
    void updateTradeInput();     // type 13
    // The mouse wheel; a positive delta scrolls toward the top.
    virtual void scrollBy(int32_t amount);
    // The soft keys, buttons and typed keys of the panel's own chat input.
    virtual void updateChatInputKeys();
    int32_t fireCountdown = 0;            // ticks until the selected row fires, 0 none
    bool releasedThisTick = false;        // a release ended a list press this tick
    bool pressStoppedFling = false;       // the current press stopped a running fling
    std::array<int32_t, 3> recentPointerY{};   // newest first
    int32_t combineButtonPressed = -1;    // 1 when the row after the combine items was clicked
    int32_t wheelRow = 0;                 // -1: the wheel starts from selectedRow
    int32_t taskScrollY = 0;              // the task text's key-driven scroll
    int32_t mapButtonPressed = 0;         // 1 while the pointer is on the task tab's map button
    // A scroll position limited to 0 .. scrollLimitY, tested in that order (a limit may be negative).
    int32_t limitScroll(int32_t value) const;
    // The row at a y in list coordinates; -1 above the first row, past the last or without rows.
    int32_t rowAt(int32_t listY) const;
    // The main panel as a paged shop whose current tab has several pages.
    bool isPagedShop() const;
    // Shows the wait notice and asks for the next or the previous page, wrapping round.
    void requestShopPage(bool next);
    void selectTab(int32_t tab);
    void layoutCurrentTab();

    // ---- the tick (GamePanelUpdate.cpp) ----
    virtual void update();
    // Close guard, paged-shop pull, slide, end of the slide-out, fling and smooth scroll.
    void updateScroll();
    // Unmarks the combine items and empties the list.
    void clearCombineItems();
    // Fires the selected row through the handler of the panel's type.
    void fireRow();
    void fireMainPanel();
    // The tenth tick of a waiting consignment price: the chat input reopens for the price.
    void openPriceInput(bool gold);
    // The slide-out is over: hide, then send or perform what waited for it.
    void finishSlideOut();
    int32_t scrollFraction = 0, slideFraction = 0;   // 4-bit remainders of the glides
    int32_t priceInputDelay = 0;                     // ticks the consignment price input waits
    bool consignGoldPricePending = false, consignGemPricePending = false;
    bool performOnHidden = false;     // the character menu performs its row once slid out
    std::shared_ptr<ScrollList> scrollList;   // the task text's, made by the first paint after a show

    // Fire handlers of the lists, one per panel type or tab.
    void fireShop();
    void fireBox();
    void fireBagTab();
    void fireSkillsTab();
    void firePet();
    void fireMessages();
    void fireFriends();
    void fireCombine();
    void fireTrade();
    void fireType15();
    void fireEnemies();
    void fireType18();
    void fireClanTab();
    void fireOptions();
    void fireSettings();
    void fireFunctionsTab();

    // ---- the head icon of a part (GamePanelHeadIcon.cpp) ----
    // The standing head frame of a part id (row 0, head entry of the body frames), or none for an
    // unknown part or frame.
    static const std::shared_ptr<PartFrame>& headIconFrame(int32_t partId);
    static constexpr int32_t kHeadOffsetX = 1, kHeadOffsetY = 2, kHeadOffsetXY = 3;
    // Draws that frame's small icon at (x, y) with the anchor, transform 0; offsets adds the
    // frame's dx (kHeadOffsetX) and dy (kHeadOffsetY). False when there is no frame to draw.
    static bool paintHeadIcon(GraphicsContext& g, int32_t partId, int32_t x, int32_t y, int32_t anchor,
                              int32_t offsets = kHeadOffsetXY);

    // ---- the task tab (GamePanelTask.cpp) ----
    virtual void paintTaskTab(GraphicsContext& g);
    // The task's lines from taskCursorY on; false when there is nothing to show.
    bool paintTaskText(GraphicsContext& g);
    int32_t taskLineCount = 0;   // lines of the last paint: the scroll length
    int32_t taskCursorY = 0, taskTextX = 0, taskTextTop = 0;

    // ---- the detail preview and the combine scene (GamePanelPreview.cpp) ----
    virtual void paintDetailPreview(GraphicsContext& g);
    virtual void paintCombineScene(GraphicsContext& g);
    void paintCombineWorld(GraphicsContext& g);
    std::shared_ptr<ItemInstance> detailItem;    // drives the better/worse marker
    int32_t detailIconId = -1;                   // small icon drawn in the popup, -1 none
    std::optional<std::array<int32_t, 3>> detailParts;   // head, body, legs of a costume
    std::shared_ptr<Char> detailChar;            // character drawn in the popup

    // ---- descriptions (GamePanelDescribe.cpp) ----
    // Each builder makes a fresh detailPopup from its record's marked-up text; a missing record
    // drops the popup.
    // Wraps the text into the popup and sets it above the command menu; a popup that would
    // come closer than 10 pixels to the top pushes the menu down instead.
    void layoutDetailPopup(const std::shared_ptr<ChatPopup>& popup, const std::string& text);
    void describeItem(const std::shared_ptr<ItemInstance>& item);   // callers set detailItem first
    void describeClan(const std::shared_ptr<InfoRecord>& clan);
    void describeClanMember(const std::shared_ptr<LabelLookup>& member);
    void describeClanMessage(const std::shared_ptr<PanelTextEntry>& message);
    void describeMessageRow(const std::shared_ptr<TextPopup>& row);
    void describeFriend(const std::shared_ptr<TextPopup>& row);
    void describeRankingRow(const std::shared_ptr<TextRecord>& entry);
    // The skills tab's potential row selectedRow; stat picks the gain line (0 HP, 1 KI, 2 attack).
    void describePotentialCost(int32_t stat);
    // learned: the hero's level of the skill, or none; next: the level to reach, or none.
    void describeSkill(const std::shared_ptr<IconTemplate>& skill, const std::shared_ptr<IconRecord>& learned,
                       const std::shared_ptr<IconRecord>& next);

    // ---- item action menus (GamePanelItemMenus.cpp) ----
    // fireBagTab, fireBox, fireShop, firePet and fireSkillsTab are declared with the fire dispatch.
    void firePetCommand();   // the pet panel's command tab
    // The common ending of the item menus: with an item, the hero wears its look (wearLook), the
    // menu opens below the fired row and the item is described; without one the popup goes.
    void openItemMenu(const std::shared_ptr<ItemInstance>& item, const Vector<std::shared_ptr<Command>>& entries,
                      bool wearLook = true);
    // The menu's place below the fired row.
    int32_t firedRowBottom() const { return rowHeight * (selectedRow + 1) + contentY - scrollY; }
    // Potential points for one, ten and a hundred HP or KI points from base b (each point adds 20).
    static int64_t potentialPrice1(int64_t base) { return base + 1000; }
    static int64_t potentialPrice10(int64_t base) { return 10 * base + 10900; }
    static int64_t potentialPrice100(int64_t base) { return 100 * base + 199000; }
    // The attack row's: the next point costs base x factor, each point adds 1 to the base.
    static int64_t attackPrice10(int64_t base, int64_t factor) { return (10 * base + 45) * factor; }
    static int64_t attackPrice100(int64_t base, int64_t factor) { return (100 * base + 4950) * factor; }
    static int64_t armorPrice(int64_t baseArmor) { return 100000 * (baseArmor + 5); }
    // The critical row's cost: 50000000 times 5 per percent, saturating at the largest 64-bit value.
    static int64_t criticalCost(int32_t baseCrit);

    // ---- the combine animation (GamePanelCombine.cpp) ----
    // Mode 0..3; any other mode starts nothing.
    void startCombineAnimation(int32_t mode);
    void updateCombineAnimation();
    void placeCombineIcons();
    // The combine NPCs of that template speak (modes 0 to 2 only).
    void npcSay(int32_t npcId, const std::string& text);
    // Input back on; the hero's bag opens beside when asked for and two panels fit.
    void endCombineAnimation(bool bagBeside);
    int32_t combineMode = 0;
    std::vector<int32_t> combineSlots;            // per icon, the vertical distance from the centre
    std::vector<int32_t> combineOffsetX;          // per icon, the horizontal distance
    std::vector<int32_t> combineIconX, combineIconY;
    int16_t combineIconB = 0;
    bool combineOrbiting = false;
    int32_t combineRadius = 0;
    int32_t combineAngle = 0, combineBaseAngle = 0, combineAngleStep = 0;   // degrees
    int32_t combineIconCount = 0;
    int32_t combineSpin = 0;         // degrees turned per tick
    int32_t combineRounds = 0;       // contraction rounds still to run
    bool combineContracting = false;
    int32_t combineStartDelay = 0, combinePause = 0, combineEndTicks = 0;

    // Test hook: the next panel takes the class-wide texts again, as the first of a run does.
    static void forgetClassTexts() { classTextsSet_ = false; }

    // ---- the world map (GamePanelWorldMap.cpp, GamePanelMapInput.cpp) ----
    // The main panel turned into the map of the current region, in its own geometry.
    void openWorldMap();
    // The region picture (loaded once per region), the view on the hero's map, its limits, the
    // cursor and the hero's marker.
    void setupWorldMap();
    // The current map's marker on the region picture; -1 when the region does not list the map.
    int32_t heroMarkerX() const;
    int32_t heroMarkerY() const;
    void paintWorldMap(GraphicsContext& g);
    // Type 0 tab 0: the task text's held-key scroll and the map button; type 4: the cursor and
    // the drag.
    void updateTaskInput();
    void updateMapInput();
    int32_t mapViewX = 0, mapViewY = 0, mapOriginX = 0, mapOriginY = 0;   // the tapped point; the view
    int32_t mapLimitX = 0, mapLimitY = 0;             // largest mapOriginX and mapOriginY
    int32_t mapDragOriginX = 0, mapDragOriginY = 0;   // the view when the current drag began
    int32_t mapCursorX = 0, mapCursorY = 0;           // the key-driven cursor
    int32_t heroMapX = 0, heroMapY = 0;               // the hero's marker, content origin added
    bool mapDragging = false;                         // no tap label while set

    // ---- zone, social, notice and reward rows; the repeated use (GamePanelFireSocial.cpp) ----
    void fireZone();            // types 3 and 14
    void fireSocial();          // type 20
    void fireType23();
    void fireRewards();         // type 9
    void layoutRebirthList();   // type 22
    // The payment page with the account as its "username" value, percent-encoded; empty when the
    // page is not set or not an http or https address.
    static std::string paymentPageUrl(const std::string& account);
    // Creates chatInput when missing: above the bottom, its commands built, reporting to the
    // main panel (GamePanelLayouts.cpp).
    void makeChatInput();
    void openType24();          // the text of type23Row, line by line
    // One step of the repeated use of detailItem; the world screen's tick drives it.
    void updateTimer();
    int32_t type23Row = 0;
    bool useManyActive = false;
    int32_t useManyCount = 0, useManyDone = 0;
    int64_t useManyNextTime = 0;   // ms; no use goes out before it

    // ---- the action handler (GamePanelActions.cpp) ----
    // The input that asks how many of detailItem to offer in the trade.
    void openTradeQuantityInput();
    // The one way the panel opens its text input: title, label, digits only or free text,
    // focus, and a length limit (0 keeps the mode's). toSecondPanel: the consignment inputs
    // report to the second panel when there is one.
    void openTextInput(const std::string& title, const std::string& label, bool digits, bool focus,
                       int32_t maxLength = 0, bool toSecondPanel = false);

    // ---- the clan tab's button rows and the clan icon picker (GamePanelClanButtons.cpp) ----
    // Opens listPanel (made on first use) for the clan name typed in chatInput.
    void openClanIconPicker();
    void updateClanButtonMode();   // after a key move of the list
    void pickClanButton();         // after a tap or long press picked a row
    void moveClanButton();         // left and right on the clan tab
    // The clan message of the selected row, or none.
    std::shared_ptr<PanelTextEntry> getSelectedClanMessage() const;
    std::optional<std::vector<int32_t>> clanButtonIndices;   // the key-selected row's buttons
    std::shared_ptr<PanelTextEntry> selectedClanMessage;

    // ---- the clan tab's and the smaller lists' row menus (GamePanelRowMenus.cpp) ----
    std::shared_ptr<LabelLookup> selectedMember;   // the member of the fired member row
    int32_t menuRow = -1;   // list position of the row whose menu is open (the private message's row); -1 none
    // The member of the selected row in the member list shown, or none.
    std::shared_ptr<LabelLookup> getSelectedClanMember() const;
    void openClanSearchInput();
    void openClanCreateInput();
    void openClanChatInput();
    void openClanSloganInput();
    void openTradeMoneyInput();

private:
    // Sets the class-wide values that come from the texts; runs once, before the first panel.
    static void initClass();
    static inline bool classTextsSet_ = false;

    class ChatForwarder;
    std::shared_ptr<ScreenRelay<GamePanel>> relay_;   // the own commands' listener; does not own the panel
    std::shared_ptr<ActionListener> selfListener() const;
    // The action ids of items, shop, combine and trade; false for an id they do not own.
    bool performItemAction(int32_t actionId, const std::any& param);
    bool performOtherAction(int32_t actionId, const std::any& param);
    void changeAccount();   // back to the login screen with the saved account emptied
    void fireClanTabInClan(int32_t button);
    void fireClanTabOutside(int32_t button);
    void showClanMessages();
    void showClanMembers();
    // A menu of the entries at the fired row's bottom, each with this panel as listener.
    void openRowMenu(const std::vector<std::pair<std::string, int32_t>>& entries, const std::any& param);
    // A new second panel beside this one on a wide screen, shown; none on a narrow one.
    static std::shared_ptr<GamePanel> makeSecondPanel();
    // The common scroll rule on the rows of the current list; clampToZero: a saved scroll above
    // the limit goes back to 0 rather than to the limit; fitLimit: the limit when the rows fit.
    void restoreScroll(int32_t rows, bool clampToZero = false, int32_t fitLimit = 0);
    // rowCount with the selection lowered into the list, and no slide.
    void refreshKeptSelection(int32_t rows);
    void closeCommon();          // what close and back share before they part
    void afterClose();           // what close and back share after they part
    void paintTitle(GraphicsContext& g, const std::string& title, bool onTab);
    void paintList(GraphicsContext& g);
    void paintVitalityBar(GraphicsContext& g, const Char& c, int32_t bx, int32_t by);
};
