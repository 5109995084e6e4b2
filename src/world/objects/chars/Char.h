#pragma once
// A character on the map: the own hero, other players, and (through Npc) the non-player
// characters. Positions are the foot point in map pixels, y growing downwards.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/Vector.h"
#include "world/objects/MapObject.h"

class ChatBubble;
class ChatPopup;
class CharFollower;
class Command;
class DirectedEffect;
class EffectCursor;
class EffectDef;
class EffectTemplate;
class FlyingEffect;
class FrameStrip;
class Image;
class GraphicsContext;
class IconRecord;
class IconTemplate;
class IntRecord13;
class InfoRecord;
class ItemInstance;
class MapItem;
class MapWaypoint;
class Monster;
class Npc;
class PartFrame;
class PartFrameList;
class ScreenRect;
class ServerRecordA;
class TaskEntry;
class TaskInfo;
class TextEntryRecord;
class TimedEffectRecord;
class TimedIcon;
class WorldRecordA;

class Char : public MapObject, public std::enable_shared_from_this<Char> {
public:
    // Status codes; 7, 8, 9, 12 and 13 exist without behaviour, 11 does not exist.
    static constexpr int8_t STATUS_STAND = 1;
    static constexpr int8_t STATUS_RUN = 2;
    static constexpr int8_t STATUS_JUMP = 3;
    static constexpr int8_t STATUS_FALL = 4;
    static constexpr int8_t STATUS_DYING = 5;
    static constexpr int8_t STATUS_WAIT = 6;
    static constexpr int8_t STATUS_7 = 7;
    static constexpr int8_t STATUS_8 = 8;
    static constexpr int8_t STATUS_9 = 9;
    static constexpr int8_t STATUS_FLY = 10;
    static constexpr int8_t STATUS_12 = 12;
    static constexpr int8_t STATUS_13 = 13;
    static constexpr int8_t STATUS_DEAD = 14;
    static constexpr int8_t STATUS_HIDDEN = 15;
    static constexpr int8_t STATUS_FLY_TO = 16;

    Char();

    // --- class-wide state ------------------------------------------------------------------
    static std::shared_ptr<Char> myChar;       // the own hero, made by getMyChar
    static std::shared_ptr<Char> staticChar;   // a shared non-hero character
    static std::shared_ptr<ChatPopup> npcSpeech;   // speech popup of the focused NPC
    static bool exitRequested;       // the hero asked for a map change through an exit
    static bool inputLocked;         // world input locked (map change, rise from the bottom, server position)
    static bool loadingMap;          // a map is being loaded; the canvas paints its loading cover
    static bool keepFocusOnScreen;   // keep the current focus while it is on screen
    static bool isBusy;              // the player is held from acting (speech pages, notices, waits)
    static std::vector<std::vector<int32_t>> specialHeads;   // first entry of a row: a head with its own animation
    static constexpr int16_t mountIdBase = 30000;            // first part id of named mounts
    static Vector<std::shared_ptr<TimedIcon>> timedIcons;    // the hero's timed icons
    static bool worldHidden;         // the map is being replaced: NPCs and background items not painted

    // The own hero, created on first use with isMe and cameraFollows set.
    static std::shared_ptr<Char> getMyChar();
    // Whether head is the first entry of some row of specialHeads.
    static bool isSpecialHead(int32_t head);

    // --- map object ------------------------------------------------------------------------
    int32_t getX() override { return x; }
    int32_t getY() override { return y; }
    int32_t getWidth() override { return 24; }
    int32_t getHeight() override { return 32; }
    void stopMoving() override {}
    // A character stays tappable, also at zero hit points.
    bool isDead() override { return false; }

    // The per-tick update (CharUpdate.cpp) and the painter (CharPaint.cpp).
    virtual void update();
    virtual void paint(GraphicsContext& g);

    // --- position and motion ---------------------------------------------------------------
    int32_t teleportFromX = 0, teleportFromY = 0;   // after-image point of the last instant move
    int32_t teleportTicks = 0;
    int32_t x = 24, y = 24;   // foot point
    int32_t vx = 0, vy = 0;   // pixels per tick; vy negative is upwards
    int32_t statusTick = 0;
    int32_t destX = 0, destY = 0;
    int32_t status = 5;       // the constructor then sets STATUS_WAIT
    int32_t dir = 1;          // 1 right, -1 left
    int32_t dashBoost = 0;
    int32_t speed = 4;
    int32_t flightStartY = 0;
    int32_t frame = 0;
    int32_t tick100 = 0;
    int32_t sentX = 0, sentY = 0;   // position of the last move message
    int32_t lastSentDir = 0, lastSentStatus = 0;   // facing and status of the last move message
    bool airMoveCost = false;       // moving in the air costs mana
    Vector<std::shared_ptr<ScreenRect>> moveQueue;   // the server's queued move points
    std::shared_ptr<ScreenRect> moveTarget;
    int32_t hoverTicks = 0;
    bool bobDown = false;
    int32_t bobStep = 0, bobOffset = 0;
    int32_t stillTicks = 0;
    int32_t shadowX = 0, shadowY = 0;
    int32_t prevStatus = 0;
    std::vector<int16_t> pullPath;   // {counter, x, y} of a delayed reposition; empty: none
    int16_t dieToX = 0, dieToY = 0;
    bool risingFromBottom = false;
    int32_t holdTicks = 0;
    bool holding = false;
    std::shared_ptr<Char> heldChar;
    std::shared_ptr<Monster> heldMob;

    // --- geometry --------------------------------------------------------------------------
    int32_t width = 22;
    int32_t height = 32;
    int32_t halfWidth = 11;
    int32_t halfHeight = 16;

    // --- identity, looks and numbers -------------------------------------------------------
    int64_t exp = 0;
    int32_t topRank = 0;
    int32_t charId = 0;   // negative for characters the client made itself
    int32_t race = 0;     // 0, 1 or 2
    int32_t damage = 0, defense = 0, critPercent = 0;
    int32_t level = 0;
    int32_t mp = 0, hp = 0;
    int32_t hpRegen = 0, mpRegen = 0;
    int32_t maxHp = 0, maxMp = 0;
    int64_t levelPercent = 0;   // hundredths of a percent
    int64_t potentialPoints = 0;
    std::string name;
    int32_t clanId = 0;
    std::shared_ptr<InfoRecord> clan;
    int8_t clanRole = 0;
    std::shared_ptr<ServerRecordA> charClass;
    int8_t pkType = 0;   // fight mode 0..5
    int8_t pkFlag = 0;   // the own hero's PK points, as the server sent them
    int8_t cflag = 0;
    int32_t cflagIcon = 0;
    int32_t head = 0, leg = 0, body = 0, bag = 0;
    int32_t headDefault = -1;      // -1: the race default
    int32_t savedHead = -1, savedBody = -1, savedLeg = -1, savedBag = -1, savedExtra = -1;
    bool isTransformed = false;
    int8_t transform = 0;
    bool hasSpecialEffect = false;
    int32_t baseHp = 0, baseMp = 0, baseDamage = 0;
    int8_t hpStep = 0, mpStep = 0, damageStep = 0;
    int8_t armorStep = 0, criticalStep = 0;   // no message fills them yet
    int16_t upgradeCostFactor = 0;
    int16_t baseDefense = 0;
    int8_t baseCrit = 0;
    int32_t shownHp = 0;
    int32_t fightPartnerId = -9999, fightPartnerId2 = -9999;   // -9999: none
    int32_t hpBarWidth = 100;

    // --- own hero and camera ---------------------------------------------------------------
    bool canMove = true;
    bool cameraFollows = false;
    bool isMe = false;
    bool deathFlag = false;   // the server's death message for the hero; cleared on revival
    bool lockMove = false;
    int32_t autoFocusDelay = 0;

    // --- focus and companions --------------------------------------------------------------
    std::shared_ptr<CharFollower> follower;
    std::shared_ptr<ChatBubble> chatBubble;   // the character's own speech, made on first use
    std::shared_ptr<Monster> mobFocus;
    std::shared_ptr<Monster> pet;
    int32_t petDelay = 0;
    std::shared_ptr<Npc> npcFocus;
    std::shared_ptr<Char> charFocus;
    std::shared_ptr<MapItem> itemFocus;
    std::shared_ptr<Command> tradeButton;
    std::shared_ptr<Command> pendingCommand;

    // --- steered by the world screen's input ---
    int32_t jumpCount = 0;
    bool canFly = false;
    bool keepAction = false;
    bool keysHeldBack = false;
    bool inTransport = false;          // an arriving transport holds the hero's input
    bool worldTapLocked = false;
    std::shared_ptr<Command> cmdMenu;  // the hero's command bubble, or none

    // --- skills and effects ----------------------------------------------------------------
    std::shared_ptr<IconRecord> mySkill;
    Vector<std::shared_ptr<TimedEffectRecord>> timedEffects;
    std::shared_ptr<WorldRecordA> skillInUse, skillAnim;
    int32_t skillAnimAlt = 0;
    int32_t skillFrame = 0;
    int32_t attackSkillId = 0;
    std::vector<std::shared_ptr<EffectCursor>> targetCursors;   // one per target of the current attack
    std::shared_ptr<EffectDef> overlayEffectA;
    int32_t overlayEffectAFrame = -1;
    std::shared_ptr<EffectDef> overlayEffectB;
    int32_t overlayEffectBFrame = -1;
    std::shared_ptr<EffectDef> castEffect1, castEffect2, castEffect3;
    int32_t castEffect1Frame = 0, castEffect1X = 0, castEffect1Y = 0;
    int32_t castEffect2Frame = 0, castEffect2X = 0, castEffect2Y = 0;
    int32_t castEffect3Frame = 0, castEffect3X = 0, castEffect3Y = 0;
    std::shared_ptr<DirectedEffect> directedEffect;
    std::shared_ptr<FlyingEffect> flyingEffect;
    Vector<std::shared_ptr<EffectTemplate>> effects{"vEff"};
    std::shared_ptr<EffectTemplate> auraEffect;

    // --- states and their counters ---------------------------------------------------------
    bool inCutscene = false;
    bool blockExits = false;
    bool hasAura114 = false;
    bool charging = false;
    int32_t chargeTicks = 0;
    bool recovering = false;
    int32_t holdMs = 0;
    int64_t stateStartMs = 0, stateCheckMs = 0;
    int64_t chargeStepMs = 0;
    int64_t countdownStepMs = 0, countdownCheckMs = 0;
    bool meditating = false;
    int32_t stateTicks = 0;
    bool castRise = false, castHold = false, castDone = false, skipPaint = false;
    int8_t hurtTicks = 0;
    bool hpBarHold = false;
    int32_t hpBarHoldTicks = 0;
    int16_t countdown = 0;
    int8_t blinkFrames = 0;
    int32_t heldBySkill = 0;
    bool skillState40 = false, skillState41 = false;
    bool burstOnce = false;
    bool hasAura33 = false;
    bool blinkPending = false;
    int32_t blinkTicks = 0;
    int16_t blinkX = 0, blinkY = 0;
    int8_t blinkKind = 0;
    bool invisible = false;
    int32_t invisibleTicks = 0;
    bool actionsLocked = false;
    bool frozen = false, paused = false;
    bool trackShadow = true;
    bool showName = true;
    int32_t specialHeadTicks = 0;
    bool soundOn = true;

    // --- mount -----------------------------------------------------------------------------
    bool hasMount = false;
    int16_t mountPartId = 0;
    bool mountKindA = false, mountKindB = false, mountKindC = false;
    std::array<int8_t, 8> wingCycle{0, 0, 1, 1, 2, 2, 1, 1};
    int32_t wingIndex = 0;
    int32_t mountTicks = 0;
    int32_t mountSide = 0;
    int32_t mountRace = 0, mountCharId = 0;
    int32_t mountX = 0, mountY = 0;
    int32_t mountOffsetX = 0;
    int32_t mountBodyOffsetY = 0;
    int32_t takeoffX = 0, takeoffDistance = 0;
    int32_t mountSpeed = 0;
    bool mountArriving = false, mounted = false, mountLanded = false;
    std::array<int32_t, 15> mountFrameTable{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2};
    int32_t mountFrameIndex = 0, mountFrame = 0;
    std::string mountImagePrefix = "mount_";

    // --- face animation of head 934 --------------------------------------------------------
    int32_t bobIndex = 0;
    int64_t nextBlinkMs = 0;
    std::vector<int32_t> bobTableA;   // 34 entries
    std::vector<int32_t> bobTableB;   // 23 entries
    std::vector<int32_t> bobTable;    // the sequence being played; -1: no frame

    // --- lists the message handler fills and the panel shows -------------------------------
    std::vector<std::shared_ptr<ItemInstance>> bagItems;
    std::vector<std::shared_ptr<ItemInstance>> bodyItems;
    std::vector<std::shared_ptr<ItemInstance>> boxItems;
    std::shared_ptr<TaskInfo> task;   // the own character's current task, or none
    int32_t avatarIcon = 0;           // small-image face a chat popup shows for this speaker
    int32_t stage = 0;

    bool discipleMenuFlag = true;     // the option menu offers the disciple entry
    int8_t discipleMode = 0;          // as sent; whoever indexes the mode texts checks it
    // The special list, per tab: small-icon ids and texts, one of each per row.
    std::vector<std::vector<int16_t>> specIcons;
    std::vector<std::vector<std::string>> specTexts;

    // --- fields the hero handlers fill ---
    Vector<std::shared_ptr<IconRecord>> skills;          // every learnt skill
    Vector<std::shared_ptr<IconRecord>> usableSkills;   // the learnt skills the player can select
    int32_t lastSkillId = -1;     // template id of the last skill the server reported; -1: none
    int32_t gold = 0, gems = 0, lockedGems = 0;
    int32_t boxInfo = 0;          // gold kept in the box
    std::string rankName;
    std::vector<std::string> levelNames;                       // one per level
    std::vector<std::shared_ptr<TextEntryRecord>> rewardList;  // empty slots hold none
    Vector<std::shared_ptr<MapObject>> focusList;
    int32_t actionValue = 0;   // the value the last action-list entry stored on this character

    // --- end of fields the hero handlers fill ---

    // --- fields the map handlers fill ---
    int32_t hpCopy = 0;             // the hit points of the last position list
    int32_t hpAfterHit = 0;         // what a monster's pending hit leaves
    int64_t lastMoveTime = 0;       // ms of the server's last move for this character
    bool leavingByTransport = false;   // a departing transport animation owns the character
    int32_t reserve = 0;
    int32_t counterA = 0, counterB = 0;
    int32_t vitality = 0, maxVitality = 0;
    int64_t valueE0 = 0;
    Vector<std::shared_ptr<TaskEntry>> taskList;
    // --- what the world screen's attack keeps on the hero ---
    int32_t keyMoveTicks = 0, keyMoveTicks2 = 0;   // the two key-move counters
    bool startedByKey = false;       // the current skill use came from a key
    int32_t attackStandTicks = 0;    // the stand after an attack on the ground

    // --- end of fields the map handlers fill ---

    // Shows a text in the character's own bubble.
    void showChat(const std::string& text);
    // --- status machine (CharStatus.cpp) ---------------------------------------------------
    // The handler of the current status; statuses without behaviour do nothing.
    void runStatusHandler();
    // The skill hold states; true when one held the tick (the update then ends it).
    bool updateHoldStates();
    void updateStand();
    void updateRun();
    void updateJump();
    void updateFall();
    void updateDying();
    void updateWait();
    void updateFly();
    void updateDead();
    void updateFlyTo();
    void startFly();
    void checkFloatAfterFlight();
    void startDying(int32_t px, int32_t py);
    void startHurt();
    void setPositionFromServer(int32_t px, int32_t py);
    bool isAtMapExit() const;
    static bool isSafeMap();
    // kind: 0 monster, 1 NPC, 2 character, 3 item; the other three foci are cleared.
    void clearFocusExcept(int32_t kind);
    void clearNpcFocus();
    // Ends the cast states and resets the world screen's auto-attack counter.
    void clearState();
    // One step of the hover bob; painters add bobOffset to y.
    void hoverBob();
    float footstepVolume() const;

    // --- movement orders (CharMovement.cpp) -------------------------------------------------
    // Mode 1 forces the instant jump.
    void moveTo(int32_t x, int32_t y, int32_t mode);
    void setLastPosition(int32_t x, int32_t y, int32_t ticks);
    void startBlink(int16_t x, int16_t y, int8_t kind);
    void setDieTarget(int16_t x, int16_t y) {
        dieToX = x;
        dieToY = y;
    }
    // The waypoint under the character that leads home (findWaypoint) or elsewhere
    // (findNearWaypoint); none during the first task's opening steps.
    std::shared_ptr<MapWaypoint> findWaypoint() const;
    std::shared_ptr<MapWaypoint> findNearWaypoint() const;

    // --- hit points and level (CharHp.cpp) --------------------------------------------------
    int32_t pendingDamage = 0;      // what a thrown effect applies on arrival
    bool pendingCrit = false;
    bool pendingShowText = false;   // show the damage text even where it is normally hidden
    bool pendingDeath = false;      // the server announced the death: die after the next damage
    int32_t markValue = 0;          // -100 hides the damage text
    void setHp(int32_t damage, int32_t mpLoss, bool crit, bool showText);
    void revive();
    void updateLevelPercent();
    // Throws std::out_of_range when level has no name.
    std::string formatStatText() const;

    // --- the map road ---
    int32_t prevX = 0, prevY = 0;      // position before the last map placement
    // --- tasks ---
    // Merges equal stackable items of boxItems and packs them towards the front; a failure
    // stops the sort and keeps what was done.
    void boxSort();
    // Drops the task and every bag item of template type 8, then every NPC's task mark.
    void clearTask();
    // Asks to use the first bag item of template type 6; false when there is none.
    bool useFirstItemOfType6();
    // After the task message stored the hero's task: its talk, the tutorial's locks, the world
    // screen's commands and the panel's tabs.
    static void onTaskStep(bool showText);

    // --- per-tick update ---
    void updateSkillSound();
    void updateNameOverlap();
    void updateShadow();
    void updatePet();
    void updateEffects();
    void updateBlink();
    // Stand aura: puffs at stillTicks 40 and 50 from level 9, then the race's effects up to level 13.
    void updateAura();
    // kind 1 landing, 2 running, 3 jumping.
    void spawnStepEffect(int32_t kind);
    // The canvas's dust puffs on both sides of the feet, each where its slot is free.
    void puffBothSides() const;
    void markSteppedTiles();
    void checkMountCall();
    void findMountItem();
    void startMount(int32_t id, int32_t side, int32_t race);
    void updateMount();
    // Pieces of update; the bool ones answer whether the tick ends there.
    bool updateExclusiveStates();
    void updateFocusButton();
    bool updateHeldStates();
    void updateRegeneration();
    bool updateHeroMovement();
    void walkToTarget();
    void updateOtherMovement();
    void takeQueuedMove();
    void updateAfterHandler();
    void updateRecovery();
    void updateRise();
    void performPending();
    bool wallAhead() const;

    // --- painting ---
    // One row of a body frame: index into the part's frames, horizontal offset, height above the feet.
    struct PartRow {
        int32_t index, dx, dy;
    };
    static constexpr int32_t kPartFrames = 33;
    static const std::array<std::array<PartRow, 3>, kPartFrames> partOffsets;   // head, leg, body
    static std::shared_ptr<Image> imgEyesClosed, imgEyesClosedVelar;
    static std::shared_ptr<Image> imgMount10, imgMount11, imgMount20, imgMount21, imgMount22, imgMount23,
        imgMount30, imgMount31, imgWingedMount, imgWingedMountWings;
    static std::shared_ptr<FrameStrip> redEyeStrip;
    static std::vector<int16_t> headIconKeys, headIconIds;
    static bool classImagesLoaded;
    // The class-wide images, once.
    static void loadClassImages();

    bool specialAura = false;        // the server gave clan id -2
    int64_t auraStartTime = 0;       // ms; the aura shows after it
    bool auraPuffPending = false, auraEffectPending = false;
    int32_t auraFrame = 0;           // 0..6
    bool nameMarkDollar = false, nameMarkHash = false;

    // Parts (CharParts.cpp). A part id outside partFrameLists, an empty template or a row index
    // outside its frames is skipped.
    static const std::shared_ptr<PartFrameList>& partTemplate(int32_t partId);
    static const std::shared_ptr<PartFrame>& partFrame(int32_t partId, int32_t index);
    // Draws row r of frame f of the part at the feet point (x, y); the drawn point and anchor come back.
    static bool paintPart(GraphicsContext& g, int32_t partId, int32_t f, int32_t r, int32_t x, int32_t y,
                          int32_t dir, int32_t* outX = nullptr, int32_t* outY = nullptr);
    int32_t specialHeadId(int32_t headId) const;
    bool usesPartImage(int32_t imageId) const;
    int32_t lookupPart() const;
    void updateHeight();
    void paintPartIcon(GraphicsContext& g, int32_t x, int32_t y, int32_t transform);
    void paintHeadAt(GraphicsContext& g, int32_t x, int32_t y, bool mirrored);

    // Body and layers (CharPaint.cpp).
    bool isInView() const;
    bool inSkillAnimation() const;
    void paintBody(GraphicsContext& g, int32_t x, int32_t y, int32_t dir, int32_t frame, bool showBag);
    void paintCharWithoutSkill(GraphicsContext& g);
    void paintCharWithSkill(GraphicsContext& g);
    void paintSkillEffects(GraphicsContext& g);
    void paintEffectsBack(GraphicsContext& g);
    void paintEffectsFront(GraphicsContext& g);
    void paintFlagIcon(GraphicsContext& g);
    void paintBag(GraphicsContext& g, const std::vector<int16_t>& frames, int32_t x, int32_t y, int32_t dir,
                  bool blink);
    void paintShadow(GraphicsContext& g);

    // Mounts, auras, red eyes (CharMounts.cpp).
    void paintMountBack(GraphicsContext& g);
    void paintMountFront(GraphicsContext& g);
    void paintAuraBack(GraphicsContext& g);
    void paintAuraFront(GraphicsContext& g);
    void paintRedEye(GraphicsContext& g, int32_t x, int32_t y, int32_t transform, int32_t anchor);
    static void loadMountMonsterImage();

    // Name and bar (CharName.cpp).
    void paintName(GraphicsContext& g);
    void paintHpBar(GraphicsContext& g, int32_t x, int32_t y);
    // --- skills, focus and server states ---
    // Skill use and attack (CharSkills.cpp).
    std::vector<std::shared_ptr<Monster>> attackedMonsters;   // another player's targets, named by the server
    std::vector<std::shared_ptr<Char>> attackedChars;
    bool attackSent = false;       // the attack request of this skill use went out
    bool castOnGround = false;     // the rising cast began on standable ground
    bool dashedToTarget = false;   // the skill jumped the character onto its target
    int32_t skillCounter = 0;      // own hero: one down per skill use
    static bool skill6Flag;        // the world screen's flag template 6 raises; nothing reads it yet
    void useSkill(const std::shared_ptr<WorldRecordA>& anim, int32_t inAir);
    void applyItemAction();
    void setSkillAnimation(const std::shared_ptr<WorldRecordA>& anim, int32_t inAir);
    void beginCastSkill();
    void startCast(bool hold);
    // The played frame array; none while no skill plays.
    const std::vector<std::shared_ptr<IntRecord13>>* getSkillFrames() const;
    bool hasType2Item() const;
    bool hasType3Item() const;
    bool hasTemplate10or11() const;
    void updateSkillAnimation();
    void updateHitCursors();
    void doAttack();
    // A completed hold: the own hero's cast skills (templates 10 and 11) are used now.
    void holdSkillTakesEffect();

    // Focus and targeting (CharFocus.cpp, CharAutoFocus.cpp).
    void updateFocus();
    void setFocus(const std::shared_ptr<MapObject>& o);
    bool canUseOn(const std::shared_ptr<Char>& t) const;
    bool canAttackFocus() const;
    bool isInSpecialState() const { return pkType == 3 || pkType == 4; }
    static bool isFlagAllowed(int8_t flag);
    void pickNearItem();
    static bool isOnScreen(const Char& c);
    bool isOffScreenX() const;
    // The feet point lies inside the camera's view (edges included).
    bool isInCameraView() const;
    bool isPaintable() const;
    void updateAutoFocus();

    // Server-driven states, parts and small operations (CharServerStates.cpp).
    std::string timedText;
    int16_t timedTextA = 0, timedTextB = 0;
    // A lookup the server fills; keys and values of equal length.
    static std::vector<int16_t> partValueKeys, partValues;
    void grabChar(const std::shared_ptr<Char>& other);
    void grabMonster(const std::shared_ptr<Monster>& m);
    void cancelAction();
    void clearSkillStates();
    void clearAura33();
    void clearBurstOnce() { burstOnce = false; }
    void clearSkillState40() { skillState40 = false; }
    void clearSkillState41() { skillState41 = false; }
    void startInvisible(int8_t kind);
    void endInvisible();
    void freezeWithEffect();
    void showEffect107();
    void setParts(int32_t head, int32_t body, int32_t leg, int32_t bag);
    void applyRaceDefaults();
    void applyRaceDefault1();
    void applyRaceDefault2();
    void clearForRace0();
    void saveParts();
    void restoreSavedParts();
    static int32_t lookupPartValue(int32_t key);
    std::shared_ptr<EffectTemplate> findEffect(int32_t id) const;
    void addEffect(const std::shared_ptr<EffectTemplate>& e);
    void removeEffect(int32_t kind, int32_t id);
    void setTimedText(const std::string& text, int16_t a, int16_t b, int16_t seconds);
    std::shared_ptr<IconRecord> findIconRecord(const IconTemplate& t) const;
    // Gems of both kinds: what a gem-paid choice may spend.
    int32_t getCombinedValue() const { return gems + lockedGems; }
    static std::shared_ptr<Char> getStaticChar();
    // Drops the hero after its links: what it points at may point back at it (a monster that
    // fights it, its pet, a player in focus), and that circle would keep the old hero alive.
    static void clearMyChar();
    // Lets go of the other map objects it holds: foci, pet, held ones, attack targets.
    void dropLinks();
    void emptyHook() {}
    void emptyHook2() {}
    // --- skill ---
    bool skillStun = false;          // held by another player's skill for skillStunSeconds
    int32_t skillStunSeconds = 0;
    bool skillPhaseFlag = false;     // the server announced a skill phase; nothing reads it yet
    // Mode 1 starts the hold (castHold), mode 0 the rise (castRise), each for 50 s; a mode that
    // is already on, and any other mode, changes nothing.
    void enterSkillMode(int32_t mode);

    // --- status ---
    int32_t serverValue = 0;   // a value the server keeps on the own hero
    // The own hero's shop items, one list per shop tab; empty slots hold none.
    std::vector<std::vector<std::shared_ptr<ItemInstance>>> shopItems;
};
