#pragma once
// A framed box of wrapped text lines with colour mark-up, an optional NPC face and icon and up
// to three commands. Serves NPC speech (pages split at line breaks, shown one by one as the
// current speech), the notice (one scrollable page with close and maybe a link) and free text
// boxes that the panel and the radar screen build and paint themselves.
//
// Line mark-up: "--" a rule; "|c|text" colour c; "|c|a|text" colour c, alignment a (1 right,
// 2 centre, others not drawn); "<n>text" a countdown from n. Server text that is not well
// formed is drawn as it stands.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "world/objects/effects/EffectObject.h"

class BitmapFont;
class Npc;
class Command;
class ScrollList;

class ChatPopup : public EffectObject, public ActionListener {
public:
    static constexpr int32_t kLinkAction = 1000;
    static constexpr int32_t kCloseNoticeAction = 1001;
    static constexpr int32_t kNextAction = 8000;
    static constexpr int32_t kGuideNpcId = 5;
    static constexpr int32_t kNextGuardTicks = 10;   // updates before Continue is taken
    static constexpr int32_t kSpeechLife = 100000;
    static constexpr int32_t kLineHeight = 12;
    static constexpr int32_t kMaxWidth = 320;
    static constexpr int64_t kCountdownStepMs = 1000;

    // --- one popup ---------------------------------------------------------------------------
    int32_t width = 100;          // box width minus 2
    int32_t life = 0;             // ticks left; 0 takes it off the effect lists
    int32_t textOffsetY = 0;
    std::vector<std::string> lines;
    int32_t x = 0, y = 0;
    int32_t height = 0;
    int32_t scrollLimit = 0;      // for owners that scroll the text themselves
    std::shared_ptr<Npc> npc;    // the speaker, or none
    int32_t page = 0;
    std::vector<std::string> pages;
    std::shared_ptr<Command> nextCommand, leftCommand, rightCommand;
    int32_t countdown = 0;        // shared by the popup's countdown lines
    int32_t textShiftY = 0;       // 0, 5 or 10
    int32_t iconId = 0;           // 0: none
    int8_t stars = 0, starSlots = 0;   // the star row under the lines: filled over empty slots

    // --- class-wide -----------------------------------------------------------------------------
    static std::shared_ptr<ChatPopup> notice;    // the notice popup, or none
    static std::shared_ptr<ChatPopup> current;   // the NPC speech popup, or none
    static std::optional<std::string> pendingText;   // one queued speech
    static std::shared_ptr<Npc> pendingNpc;
    static std::shared_ptr<ScrollList> noticeScroll;
    static bool guideTalking;
    static int32_t nextGuard;
    static int64_t lastCountdownTime;

    ChatPopup() = default;

    static std::shared_ptr<ChatPopup> createPage(const std::string& text, int32_t life,
                                                 const std::shared_ptr<Npc>& npc);
    static std::shared_ptr<ChatPopup> createPageWithIcon(const std::string& text, int32_t life,
                                                         const std::shared_ptr<Npc>& npc, int32_t iconId);
    static void showNpcSay(const std::string& text, int32_t life, const std::shared_ptr<Npc>& npc);
    static void queueNpcSay(const std::string& text, const std::shared_ptr<Npc>& npc);
    static void showNotice(const std::string& text, int32_t life, const std::shared_ptr<Npc>& npc);

    // The listener the popups' commands share. The actions work on the class-wide popups, not
    // on the popup that made the command (a page hands its command on to the next page).
    static std::shared_ptr<ActionListener> actions();

    // 1000 link, 8000 next page, 1001 close the notice.
    void perform(int32_t actionId, const std::any& param) override;
    void update() override;
    virtual void updateKey();
    void paint(GraphicsContext& g) override;
    // The lines only, in the white palette, shifted up by scrollY.
    void paintLines(GraphicsContext& g, int32_t scrollY);
    void paintCommands(GraphicsContext& g);

private:
    class Actions;
    static void act(int32_t actionId, const std::any& param);
    // False when the link was refused or did not open.
    static bool openLink(const std::any& param);
    static void nextPage();
    static void closeNotice();

    bool isOnScreen() const;
    // Draws the lines with the first text line at firstY.
    void drawLines(GraphicsContext& g, int32_t firstY, bool whitePalette);
    void drawCountdownLine(GraphicsContext& g, const std::string& line, const std::shared_ptr<BitmapFont>& font,
                           int32_t ty);
    void leaveEffectLists();
    void drawStarRow(GraphicsContext& g);
};
