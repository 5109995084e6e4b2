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

class Char;
class ChatInput;
class ChatPopup;
class Command;
class GraphicsContext;
class Image;
class InfoRecord;
class ItemInstance;
class LabelLookup;
class ListPanel;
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
    static std::string noticeText;
    static bool mapAvailable;        // the world map and its picture load only while set
    static Vector<std::shared_ptr<TextPairRecord>> type23Rows;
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
    Vector<std::shared_ptr<TextPairRecord>> newsList;
    int32_t boxItemCount = 0;            // non-empty box slots
    std::shared_ptr<Char> discipleChar;  // the disciple shown, or none
    // The reward list; until the panel's openers land it only reports its call (HandlerSeam).
    void openType9();
    // The main type and the character menu on c; the same kind of stand-ins.
    void openMain();
    void openType10(const std::shared_ptr<Char>& c);
    // The panel's close; the same kind of stand-in.
    void onClose();
    virtual void show();                        // places the close button and shows the panel
    virtual void goBack();                      // back, or close with the slide
    void openBox();
    void openBag();
    void openType1(int32_t mode);
    void openType17();
    void openTrade(const std::shared_ptr<Char>& partner);
    void openType21();
    void openType14();
    void openType15(int32_t flag);
    void openType25();
    void openCombine();
    // Yes/no dialogs for server offers; Yes carries a record of the values.
    void confirmServerOffer(int32_t type, const std::string& text, int32_t id);
    void confirmServerOfferWithParam(int32_t type, const std::string& text, int32_t param, int32_t id);
    void layoutTradeList(int32_t side);         // 1 items given, 0 items received
    void layoutType12List();
    void startCombineAnimation(int32_t mode);   // 0..3
    // The clan tab, the friend and enemy lists, the chat list and the clan icon picker; the
    // same kind of stand-ins.
    void layoutClanInfo();
    void layoutClanTab();
    void openType11();
    void layoutType11List();
    void openType16();
    void layoutLogList();
    void openClanIconPicker();
    // The last line of the bean request's description: received of needed.
    void setBeansReceivedLine(int32_t received, int32_t needed);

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
    void init();                               // world-map anchors and lastTabByType
    virtual void openType8() {}                // the chat list
    virtual void update() {}
    virtual void pointerEvent() {}
    virtual void updateChatInputKeys() {}
    virtual void paint(GraphicsContext& /*g*/) {}
    virtual void scrollBy(int32_t /*amount*/) {}

    // --- skill ---
    // Row metrics of the action list about the focused character (charMenuCommands).
    void layoutCharMenuList();

    // --- status ---
    static std::string shopQuestion;   // the shop's question over its list
    // Stand-ins until the openers and list layouts land: they report their calls (HandlerSeam).
    void openType18();          // the item list of type18Rows
    void layoutItemTab();       // the shop list of the current tab
    void layoutType17List();    // the paged list of the own consignments

private:
    // Sets the class-wide values that come from the texts; runs once, before the first panel.
    static void initClass();

    class Forwarder;
    std::shared_ptr<Forwarder> forwarder_;   // the own commands' listener; does not own the panel
};
