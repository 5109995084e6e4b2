#pragma once
// The in-world screen.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/Vector.h"
#include "ui/GameScreen.h"

class BubbleManager;
class Char;
class Command;
class CountdownNotice;
class GraphicsContext;
class Image;
class ItemOptionTemplate;
class NamedValue;
class ServerRecordA;
class MapItem;
class Monster;
class Npc;

class WorldScreen : public GameScreen {
public:
    static std::shared_ptr<WorldScreen> instance;   // none until getInstance makes it
    static std::shared_ptr<WorldScreen> getInstance();

    // View and camera (world pixels): the view is camX, camY, viewWidth x viewHeight.
    static int32_t camX, camY, viewWidth, viewHeight;
    static int32_t viewRange;       // set by the canvas init: larger of its width and height, + 20
    static bool serverChatOn;       // the running text line shows: record "serverchat" is not 1
    static int32_t dragStartX, dragStartY;
    static bool dragActive;
    static std::shared_ptr<BubbleManager> infoBubbles;   // the hero's short information texts
    static std::shared_ptr<BubbleManager> chatBubbles;
    static std::shared_ptr<Image> menuButtonImage;

    std::shared_ptr<CountdownNotice> countdown;   // the countdown shown, or none

    // The handler of every command without a listener; nothing until the world screen is built.
    virtual void perform(int32_t /*actionId*/, const std::any& /*param*/) {}

    static bool isAnalog;   // the on-screen joystick is on (record "analog")
    static bool hideTopNotice;   // while set the top notice paints nothing

    // The world screen's static images (HUD, soft-key buttons, joystick); run once by the host's set-up.
    static void loadImages();

    // --- the world lists of the current map, emptied when the server replaces it ------------
    static Vector<std::shared_ptr<Char>> charList;         // the other characters (never the hero)
    static Vector<std::shared_ptr<Npc>> npcList;           // non-player characters
    static Vector<std::shared_ptr<Monster>> monsterList;   // monsters, summons included
    static Vector<std::shared_ptr<MapItem>> itemList;      // items lying on the map
    // --- end of the world lists -------------------------------------------------------------

    // --- what the hint arrow and the bubbles read ---------------------------------------------
    static std::vector<int32_t> npcTaskTable;       // per task step: the template id of the NPC to visit
    static std::vector<int32_t> taskValueTable;     // per task step: the map the step leads to
    static int32_t beanButtonX, beanButtonY;        // the HUD's bean button
    static std::shared_ptr<Image> imgNpcArrow;      // "/mainImage/myTexture2darrow3.png", 13 x 16, pointing right
    std::shared_ptr<Command> cmdMenu;               // the "menu" command

    // Five floating texts; an age of -1 marks a free slot.
    static constexpr int32_t kFlyTextSlots = 5;
    static std::array<std::string, kFlyTextSlots> flyTexts;
    static std::array<int32_t, kFlyTextSlots> flyTextColor, flyTextX, flyTextY, flyTextDx, flyTextDy, flyTextAge,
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

    // --- template tables (filled by the template caches) -----------------------------------------
    static std::vector<std::shared_ptr<ServerRecordA>> charClasses;            // character classes by id
    static std::vector<std::shared_ptr<ItemOptionTemplate>> itemOptionTemplates;   // by option template id
    static std::vector<std::shared_ptr<NamedValue>> skillOptionTemplates;      // by id
    static std::vector<int64_t> powerTable;   // power per level
    // --- end of template tables -------------------------------------------------------------------

    // --- fields the login-road handlers read ---
    // The template versions held (data, map, skill, item) and the server's, from the version
    // message; the four kinds are current when each pair is equal.
    static int8_t dataVersion, mapVersion, skillVersion, itemVersion;
    static int8_t serverDataVersion, serverMapVersion, serverSkillVersion, serverItemVersion;
    // The world screen has been made current since the handler last cleared it.
    static bool isShown;
    static bool keyFlagA, keyFlagB;   // cleared by the version message
    static int8_t meActive;
    // Closes menus and chat and re-derives the controls; comes with the world screen.
    void resetWorldState() {}
    // --- end of the fields the login-road handlers read ---
};
