#pragma once
// The in-world screen.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/Vector.h"
#include "ui/ChatListener.h"
#include "ui/GameScreen.h"

class BubbleManager;
class ByteIntPair;
class IconRecord;
class MapObject;
class ScrollList;
class TimedIcon;
class VirtualJoystick;
class Char;
class Command;
class CountdownNotice;
class GraphicsContext;
class IconRecord;
class IconTemplate;
class Image;
class ItemOptionTemplate;
class NamedValue;
class ServerRecordA;
class MapItem;
class Monster;
class Npc;
class SeedPlantNpc;

class WorldScreen : public GameScreen, public ChatListener {
public:
    static std::shared_ptr<WorldScreen> instance;   // none until getInstance makes it
    static std::shared_ptr<WorldScreen> getInstance();

    static constexpr int32_t kSkillSlots = 5;
    static constexpr int32_t kMarkerSlots = 2;
    static constexpr int32_t kFlyTextHoldTicks = 25;
    static constexpr int32_t kBarFlashTicks = 20;
    static constexpr int32_t kLetterSettledDelay = 15;
    static constexpr int32_t kLetterLife = 100;
    static constexpr int32_t kLetterMaxSeconds = 20;

    // --- view and camera (world pixels), set by initLayout and updateCamera ----------------
    static int32_t camX, camY, viewWidth, viewHeight;
    static int32_t halfViewWidth, halfViewHeight, sixthViewWidth, twoThirdsViewHeight, viewHeightLess120;
    static int32_t hudBandHeight;            // 39
    static int32_t tilesAcross, tilesDown;
    static int32_t camTargetX, camTargetY, camStartY;
    static int32_t camFracX, camFracY;       // sixteenths carried between steps, 0..15
    static int32_t camSpeedX, camSpeedY;     // last step in sixteenths
    static int32_t camMaxX, camMaxY;
    static int32_t firstTileX, lastTileX, firstTileY, lastTileY;
    static bool subScreenActive;             // a screen over the world holds the camera still
    static bool isShown;                     // made current since the message handler cleared it
    static int32_t screenShake;

    static int32_t viewRange;       // set by the canvas init: larger of its width and height, + 20
    static bool serverChatOn;       // the running text line shows: record "serverchat" is not 1
    static int32_t dragStartX, dragStartY;
    static bool dragActive;
    static std::shared_ptr<BubbleManager> infoBubbles;   // the hero's short information texts
    static std::shared_ptr<BubbleManager> chatBubbles;

    // --- HUD layout ---------------------------------------------------------------------------
    static int32_t chatButtonX, chatButtonY, touchPadTop;
    static int32_t attackButtonX, attackButtonY, focusButtonX, focusButtonY;
    static int32_t skillBarX, skillBarY, skillSlotSize;
    static std::vector<int32_t> skillSlotX, skillSlotY;   // relative to skillBarX
    static int32_t captchaCellSize;
    static int32_t statusPanelWidth, hpBarWidth, mpBarWidth, extraBarWidth;
    static std::vector<std::shared_ptr<Image>> markerImages;   // "/e/sp0" .. "/e/sp2", loaded once
    static std::vector<int32_t> markerX, markerY, markerAge, markerFrame, markerDx;   // age -1: free

    // --- hero, skills and modes --------------------------------------------------------------
    static std::array<std::shared_ptr<IconRecord>, kSkillSlots> keySkills, screenSkills;
    static bool controlsEnabled;
    static int32_t hudState;
    static bool fighting, autoPlayOn, autoPlayBlocked, autoHitOn;
    static int64_t autoHitInterval, nextAutoHitTime;
    static int32_t fireCount;
    static bool worldPaintOn;
    static std::shared_ptr<VirtualJoystick> joystick;   // made by the first getInstance
    static bool chatOpen;
    static int32_t selectedZone, popupScroll, popupSelected, popupRowCount, popupPage;
    static std::shared_ptr<ScrollList> popupScrollList, chatScroll;
    static int32_t listScrollY, listScrollTargetY, listScrollFrac, listScrollSpeed, listScrollMax;
    static int32_t popupWidth, popupHeight;
    static int32_t popupX, popupY;
    // Centres a w x h popup box in the view (126 x 160 on the smallest screens); with a pointer
    // the world screen's box spans 310 unless the screen is narrow.
    static void placePopupBox(int32_t w, int32_t h);
    static int32_t handlerHoldTicks;
    static int32_t stopwatchState;           // 1 start, 100 stop and report, 0 idle
    static int64_t stopwatchStart, stopwatchEnd;
    static Vector<std::shared_ptr<ByteIntPair>> flagTable;
    static Vector<std::shared_ptr<TimedIcon>> timedIcons;
    static std::shared_ptr<Char> extraChar;
    static Vector<std::vector<std::string>> textPages;   // the panel's pages of text
    static bool clanMessageAlert;   // a clan board message waits to be seen
    // Server notices, oldest first: the text and its arrival time in ms, in decimal.
    static std::vector<std::array<std::string, 2>> noticeList;

    // --- running text and the letter effect's clock -------------------------------------------
    static Vector<std::string> runningTexts;
    static int32_t runningTextX, runningTextWidth;
    static bool runningTextOn, runningTextShown;
    static int32_t letterSeconds;
    static int64_t letterSecondStart, letterNow;

    // --- instance state -----------------------------------------------------------------------
    std::shared_ptr<Command> cmdFocus;      // none with pointer input
    std::shared_ptr<Command> cmdDeadMenu;
    std::shared_ptr<CountdownNotice> countdown;   // the countdown shown, or none
    int32_t attackRepeat = 0;
    int32_t pendingScreenSkill = -1;
    std::shared_ptr<IconRecord> lastSkill;
    bool skillFired = false;
    std::shared_ptr<Monster> heldMonster;
    int32_t npcTalkDelay = 0;
    int32_t targetMarkDelay = 0;
    int32_t tapX = 0, tapY = 0;
    bool tapMarkPending = false, tapOnGround = false, tapOnTarget = false;
    int32_t tapMarkTop = 0, tapMarkTicks = 0;
    int32_t screenSkillCount = 0;
    int32_t shownHp = 0, shownMp = 0;
    bool hpFlash = false, mpFlash = false;
    int32_t hpFlashTicks = 0, mpFlashTicks = 0;
    int32_t blinkPhase = 0;
    bool capCamera = false;
    int32_t capCameraY = 0;
    std::vector<int32_t> letterTarget, letterShown, letterDelay, letterTick, letterExtra;
    int32_t letterIndex = 0, letterLife = 0;
    std::string letterResult, letterText;
    int64_t lastBeanTime = 0;
    int32_t readyStepA = 0, readyStepB = 0;
    bool worldTapLocked = false;

    WorldScreen();

    void switchToMe() override;
    void update() override;
    // Closes menus and chat, clears the popup list and re-derives controlsEnabled.
    void resetWorldState();

    static void updateCamera();
    static void updateFlyTexts();
    static void updateMarkers();
    static void updateListScroll();
    static void updateRunningText();
    void updateLetterEffect();
    void updateTapMark();

    // --- HUD layout ---------------------------------------------------------------------------
    // x and y both -1 centre the camera on the hero; any other pair places it by that point.
    static void initLayout(int32_t x, int32_t y);
    // The leading flag some callers pass changes nothing.
    static void initLayout(bool /*unused*/, int32_t x, int32_t y) { initLayout(x, y); }
    static void initHudArrays();
    static void layoutJoystickButtons();
    static void initHudMetrics();
    static void initMarkerArrays();

    // --- services of the message handler -----------------------------------------------------
    static std::shared_ptr<Char> findCharacter(int32_t charId);
    static std::shared_ptr<Monster> getNpc(int32_t index);      // by index of monsterList
    static std::shared_ptr<Monster> getNpcById(int32_t mobId);  // by Monster::mobId
    static std::shared_ptr<Npc> findItemByTemplate(int32_t templateId);
    static void clearWorldLists();
    // Drops the singleton; the next getInstance builds a new world screen.
    static void clearPendingObject() { instance = nullptr; }
    static void resetAndInitIcons();

    // Re-reads the stored "LM_part" record into partFrameLists (resetAndInitIcons calls it).
    static void readPartData();

    void onChatFromMe(const std::string& text, const std::string& target) override;
    void onCancelChat() override {}

    static bool isAnalog;   // controlMode: the on-screen joystick is on (record "analog")
    static bool hideTopNotice;   // while set the top notice paints nothing

    // The world screen's static images (HUD, soft-key buttons, joystick), the floating-text arrays,
    // the template versions and the control mode; run by the host's set-up, again on a resize.
    static void loadImages();
    static std::shared_ptr<Image> imgButtonL, imgButtonLFocus, imgButtonL2, imgButtonLFocus2, imgHudPanel,
        imgSpPanel, imgHpBar, imgSpBar, imgHpLost, imgMpLost, imgMpBar, imgSkillSlot, imgSkillSlotActive,
        imgMenuButton, imgFocusButton, imgPcChatButton, imgPcChatButtonPressed;
    // Pointer input only.
    static std::shared_ptr<Image> imgArrow, imgArrow2, imgChatButton, imgChatButtonPressed, imgFocusButtonPressed,
        imgBean0, imgBean1, imgJoystickBase, imgJoystickKnob, imgBean2, imgBean3, imgFireButton,
        imgFireButtonPressed;
    static std::shared_ptr<Image> imgKeyCap, imgKeyCapDone, imgDim, imgStat, imgLine20, imgLine21, imgLine22,
        imgLine00, imgLine01, imgLine02;
    // A bar 13 high: left cap, middle tiles, right cap; leaves the clip on the world view.
    static void paintTiledFrame(const std::shared_ptr<Image>& left, const std::shared_ptr<Image>& middle,
                                const std::shared_ptr<Image>& right, float x, float y, int32_t width,
                                float clipWidth, GraphicsContext& g);

    // --- the world frame ---------------------------------------------------------------------------
    static int32_t effectPaintCount;   // world effects painted this frame at zoom 1
    static constexpr std::array<int32_t, 4> tableA{3, -3, 3, -3};   // shake offsets by screenShake mod 4
    static constexpr std::array<int32_t, 4> tableB{3, -3, -3, 3};
    bool dimWorld = false;
    int32_t dimColor = 0;   // what the backdrop fills the sky with while dimmed
    bool shockwaveOn = false;
    void paint(GraphicsContext& g) override;
    static void paintDimBackground(GraphicsContext& g);
    static void paintMarkers(GraphicsContext& g);
    static void paintEffectObjects(GraphicsContext& g);
    // The map effects of one layer; the tile pass runs layer 1 before its tiles.
    static void paintMapEffects(GraphicsContext& g, int32_t layer);
    static void paintForeground(GraphicsContext& g);

    // --- screen effects ---------------------------------------------------------------------------
    bool flashOn = false;          // the hero is blinded: white once built up
    bool summonFlashOn = false;    // ends by itself at the 51st counted frame
    int32_t flashTicks = 0;
    bool summonAfterFlash = false; // the flash ends by showing the summon, else taking it away
    int32_t shockwaveX = 0, shockwaveY = 0;   // screen point
    int32_t shockwaveRadius = 0;   // -1 .. -20 count the tail
    int32_t shockwaveSpeed = 0;
    bool eventOn = false;          // the map-120 event
    int32_t eventTicks = 0;   // the map-120 event's ticks; background image 279 hides while above 109
    int8_t eventBarPercent = 100;  // 100 hides the map-120 bar
    void startDim();
    void endSummon();
    void startShockwave(int32_t x, int32_t y);
    // True when the frame went white and is finished (paint step 3).
    bool paintFlashFrame(GraphicsContext& g);
    void paintShockwave(GraphicsContext& g);
    void paintEventBar(GraphicsContext& g);   // map 120, world pixels
    void paintSelfFlashes(GraphicsContext& g);

    // --- HUD painting ---------------------------------------------------------------------------
    static int32_t beanCount;   // the bag's beans: quantities of its type-6 items together, kept by the bag messages
    static bool menuHintOn;
    static int8_t bossBarFill;          // maps 127 and 128; 0 hides the boss bar
    static int64_t serverTimeOffset;    // ms added to the device clock for the HUD clock
    static bool popupListOpen;
    std::vector<std::string> letterTextLines;
    int32_t countdownSeconds = 0;
    int64_t countdownStart = 0, countdownSecondMark = 0;
    bool avatarTapFlash = false;
    int32_t avatarTapTicks = 0;
    std::string captchaLetters;
    std::vector<int32_t> captchaHighlight;   // -1: not yet typed
    int32_t hoverSkillSlot = -1;
    void paintHud(GraphicsContext& g);
    void paintStatusPanel(GraphicsContext& g);
    void paintHpMpPanel(GraphicsContext& g, bool leftAligned, Char& c);
    void paintMirroredPanel(GraphicsContext& g, Char& c);
    static std::shared_ptr<Char> findFighterA();
    static std::shared_ptr<Char> findFighterB();
    void paintNpcArrow(GraphicsContext& g);
    void paintSkillBar(GraphicsContext& g);
    void paintCaptcha(GraphicsContext& g);
    void paintActionButtons(GraphicsContext& g);
    void paintChatButton(GraphicsContext& g);
    static void paintRunningText(GraphicsContext& g);
    void paintLetterEffect(GraphicsContext& g);
    void paintClanMates(GraphicsContext& g);
    // Bean button fill, 0..19: fuller the longer since the last bean, 0 after ten seconds.
    static int32_t beanLevel(int64_t sinceLastBean);
    static bool isOverlayShown();
    bool isHudCovered() const;

    // --- services of the message handler (second part) -------------------------------------------
    static constexpr int32_t kCountdownSeconds = 180;
    static constexpr size_t kTextPagesKept = 21;
    static std::vector<int32_t> zoneIds, zoneStates, zonePlayers, zoneMaxPlayers, zoneTopRanks, zoneTopRanks2;
    static std::vector<std::string> zoneTopNames, zoneTopNames2;
    static bool addMarker(int32_t x, int32_t y, int32_t dx);
    void startCountdown();
    static void setRunningText(const std::string& text);
    void setLetterEffect(const std::string& text, const std::string& result);
    void setInfoText(const std::string& text);
    void showCountdown(const std::string& text, std::shared_ptr<Command> first, std::shared_ptr<Command> second);
    void showConfirm(const std::string& text, int32_t a, int32_t b);
    void showInviteDialog(int32_t charId, int32_t ignored, const std::string& text, int32_t kind);
    void confirmCharAction(int32_t charId);
    static void setCharFlag(int32_t charId, int32_t flag);
    static void openUiZone(class NetMessage& message);
    static bool isAllSlotsFilled();
    static bool isMapAbove62();
    static bool isMapRange53to62();
    static void doNothing() {}

    // --- the world lists of the current map, emptied when the server replaces it ------------
    static Vector<std::shared_ptr<Char>> charList;         // the other characters (never the hero)
    static Vector<std::shared_ptr<Npc>> npcList;           // non-player characters
    static bool freezeOthers;      // other characters skip their update (nothing sets it yet)
    static bool pointerMoveOn;     // the hero walks to a tapped point
    static bool chargeFlagA, chargeFlagB;   // the hero's charge, cleared when it ends
    static Vector<std::shared_ptr<Monster>> monsterList;   // monsters, summons included
    static Vector<std::shared_ptr<MapItem>> itemList;      // items lying on the map
    // --- end of the world lists -------------------------------------------------------------

    // --- what the hint arrow and the bubbles read ---------------------------------------------
    static std::vector<int32_t> npcTaskTable;       // per task step: the template id of the NPC to visit
    static std::vector<int32_t> taskValueTable;     // per task step: the map the step leads to
    static int32_t beanButtonX, beanButtonY;        // the HUD's bean button
    static std::shared_ptr<Image> imgNpcArrow;      // "/mainImage/myTexture2darrow3.png", 13 x 16, pointing right
    std::shared_ptr<Command> cmdMenu;               // the "menu" command, action 11000

    // Five floating texts; an age of -1 marks a free slot.
    static constexpr int32_t kFlyTextSlots = 5;
    static std::array<std::string, kFlyTextSlots> flyTexts;
    static std::array<int32_t, 8> flyTextColor;
    static std::array<int32_t, kFlyTextSlots> flyTextX, flyTextY, flyTextDx, flyTextDy, flyTextAge,
        flyTextRise, flyTextHold;
    // A floating text in the first free slot (dropped when none is free); it drifts up when
    // dyDirection is negative, else down.
    static void addFlyText(const std::string& text, int32_t x, int32_t y, int32_t dx, int32_t dyDirection,
                           int32_t colour);
    // No translation; the clip is the canvas width from y -200 to the canvas height.
    static void resetClipTall(GraphicsContext& g);
    // The duel maps while the hero is in a fight mode.
    static bool isInSpecialMap();
    // The first NPC of npcList whose template id is getPlayerTableValueB, or none.
    static std::shared_ptr<Npc> findItemInList();
    // taskValueTable at the hero's task step; -1 without a task or past the table.
    static int32_t getPlayerTableValueA();
    // npcTaskTable at the hero's task step as a signed byte; -1 without a task, 0 past the table.
    static int32_t getPlayerTableValueB();

    // --- move-message state, set by RequestSender::charMove ------------------------------------
    bool airMoveFlag = false;        // the last move message went out in the air
    int32_t airMoveCounter = 0;      // reset by each air move message
    static int32_t moveMessageCount;   // move messages sent
    // --- end of move-message state --------------------------------------------------------------
    // --- fields the hero handlers read ---
    static std::shared_ptr<Char> mainChar;
    static bool vciFlag;
    static int64_t timeOrigin;       // ms
    static int8_t nameBadge;
    static bool skillResetMode;
    static int32_t selectedIndex;
    int32_t viewOffsetA = 0, viewOffsetB = 0;

    // A skill row is a signed byte per slot, none for "no list": the key and screen rows load the
    // defaults (and send them) then; setCurrentSkill takes the first learnt skill.
    static void loadWaterImages();
    static void sortSkills();
    static void setKeySkills(const std::optional<std::vector<int8_t>>& ids);
    static void setOnScreenSkills(const std::optional<std::vector<int8_t>>& ids);
    static void setCurrentSkill(const std::optional<std::vector<int8_t>>& ids);
    // --- end of fields the hero handlers read ---

    // --- template tables (filled by the template caches) -----------------------------------------
    static std::vector<std::shared_ptr<ServerRecordA>> charClasses;            // character classes by id
    // The class of a server-sent index; std::out_of_range outside the table.
    static std::shared_ptr<ServerRecordA> charClassAt(int32_t index);
    static std::vector<std::shared_ptr<ItemOptionTemplate>> itemOptionTemplates;   // by option template id
    static std::vector<std::shared_ptr<NamedValue>> skillOptionTemplates;      // by id
    static std::vector<int64_t> powerTable;   // power per level
    // Animation templates (TemplateReaders); empty until read, and positions no entry filled are none.
    static std::vector<std::shared_ptr<class EffectDef>> effectDefs;           // effect number n at n - 1
    static std::vector<std::shared_ptr<class PartFrameList>> partFrameLists;   // by part id
    static std::vector<std::shared_ptr<class FrameTable>> dartTemplates;       // by dart number
    static std::vector<std::shared_ptr<class WorldRecordA>> skillPaints;       // by a skill's paint id
    static std::vector<std::shared_ptr<class EffectParams>> arrowTemplates;    // by arrow number
    // --- end of template tables -------------------------------------------------------------------

    // --- fields the login-road handlers read ---
    // The template versions held (data, map, skill, item) and the server's, from the version
    // message; the four kinds are current when each pair is equal.
    static int8_t dataVersion, mapVersion, skillVersion, itemVersion;
    static int8_t serverDataVersion, serverMapVersion, serverSkillVersion, serverItemVersion;
    static bool keyFlagA, keyFlagB;   // cleared by the version message
    static int8_t meActive;
    // --- end of the fields the login-road handlers read ---
    // --- the map road: the summon event, the tree and the map entry's resets ---
    std::shared_ptr<SeedPlantNpc> seedPlant;   // the player's tree on this map, or none
    int32_t moveCounter = 0;
    static bool viewFlag;
    int32_t summonMapId = 0, summonZoneId = 0, summonValue = 0, summonX = 0;   // its y is capCameraY
    bool summonVariant = false;   // the summon shows effect 25 instead of 17
    bool summonActive = false;
    // Raises summonActive and dims the world.
    void startEffectTimer();
    // The summon flash that shows the summon (with effect 20 at the hero when asked) or takes it away.
    void setLoadingState(bool withEffect);
    void resetScroll();
    bool getStateValue() const { return capCamera; }
    void showSummonAt(int32_t x, int32_t y);
    // --- end of the map road ---
    // --- the captcha ---
    static std::shared_ptr<Image> captchaPicture;   // the server's picture the figure carries
    static std::string captchaInput;                // the characters typed so far
    // --- end of the captcha ---
    // --- input ---
    int64_t lastFireTime = 0;
    int64_t firstTapTime = 0;          // pending first tap, 0 none
    int32_t tapCamX = 0, tapCamY = 0;  // camera at the first tap
    bool tapHitTarget = false;
    bool dragMoved = false;
    int32_t dragLastX = 0, dragLastY = 0, dragTicks = 0;
    static std::vector<std::string> popupLines;
    std::string selectedName, selectedLink;
    static constexpr int32_t kTapPairMs = 300;
    static constexpr int64_t kRepeatPairMs = 799;
    static constexpr int32_t kDragSlop = 15;
    static constexpr int32_t kEdgeWalk = 47;
    void updateKey() override;
    void startJump(int32_t vx);
    void moveToPoint(int32_t x, int32_t y);
    void updateMovement();
    void updateAttackRepeat();
    bool isCurrentSkillReady();
    void updateHudPointer();
    void updateJoystickButtons();
    void updateHover();
    void updateCaptchaPointer();
    void updatePopupListKeys();
    void selectPopupLine();
    void updateCameraDrag();
    void updateWorldTap();
    void onSingleTap();
    bool tapTarget();
    void onDoubleTap();
    bool tapPopupBox(int32_t x, int32_t y);
    bool tapChatBubble(int32_t x, int32_t y);
    bool isTapInCaptchaRow();
    void typeCaptchaChar(int32_t code);
    void acceptNotice();
    // --- end of input ---
    inline static int32_t seedStage = 0;   // the tutorial's seed step: -1 before it, 1 at it

    // --- commands and hotkeys ---
    // The handler of the world's commands and of every command without a listener; an id it does
    // not know does nothing.
    virtual void perform(int32_t actionId, const std::any& param);
    // The handler of commands built without a listener of their own.
    void performActivePoint(int32_t actionId, const std::any& param);
    // Fills the game panel's command list for a character; nothing when the list holds commands.
    void buildCharMenu(const std::shared_ptr<Char>& c);
    void showDeadMenu();
    void openMainPanel();
    // One command per caption, each with action 11057 and the NPC as parameter.
    void showItemMenu(const std::vector<std::string>& captions, const std::shared_ptr<Npc>& npc);
    // The question before the special item is picked up.
    void askSpecialItem();
    static void loadDefaultKeySkills();
    static void loadDefaultScreenSkills();
    // The five-choice menus that put a learnt skill into a key slot or a screen slot.
    static void doSetKeySkill(const IconTemplate& t);
    static void doSetOnScreenSkill(const IconTemplate& t);
    static void sendKeySkills();
    static void sendScreenSkills();
    // A slot menu's choice {skill, slot as text}: the skill leaves every slot of the row and takes
    // the chosen one, then the row is sent. A slot outside the row changes nothing.
    static void assignSkillSlot(std::array<std::shared_ptr<IconRecord>, kSkillSlots>& row, const std::any& param);
    // --- targeting and attack ---
    bool canTarget(const std::shared_ptr<Monster>& m);
    std::shared_ptr<MapObject> findTargetAt(int32_t x, int32_t y);
    // Stops the hero when ceiling tiles stand between it and a target above it.
    bool isWallBetween(const std::shared_ptr<MapObject>& target);
    void showTargetMark(const std::shared_ptr<MapObject>& target);
    void attackTapped(const std::shared_ptr<MapObject>& target);
    void autoPlayStep();
    void doFire(bool fromKey, bool force);
    bool checkAttack();
    bool hasManaForSkill();
    void selectKeySkill(const std::shared_ptr<IconRecord>& skill, bool fromKey);
    void useSkill(const std::shared_ptr<IconRecord>& skill, bool fromKey);
    void useSkillWithoutFocus(const std::shared_ptr<IconRecord>& skill);
    bool isHeroBusy();
    void pickUpFocusedItem();
    void autoHitStep();
    void autoUseBean();
    // --- boss ---
    // A display switch the server sets for the scripted fights; the paint reads it.
    inline static int32_t hudMaskMode = 0;
    // --- sys ---
    int32_t eventKind = 0;              // the last world event the server announced
    static bool autoFightAllowed;       // the server's permit for auto-fight
    // --- skill ---
    // The hero is held by another player's skill.
    inline static bool skillStun = false;
    // A player's attack on the hero pauses auto-fight until the server permits it again.
    inline static bool autoFightPaused = false;
    // The parameter of an action-list command: the character it is about and its own value.
    struct CharAction {
        std::shared_ptr<Char> character;
        int16_t value = 0;
    };
};
