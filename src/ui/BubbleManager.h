#pragma once
// One bubble that floats beside the own hero and follows it smoothly, flies off the top when
// its last entry runs out, and for plain texts shows a small guide figure. The world screen
// holds two: the guide bubble (WorldScreen::infoBubbles: hints and tips) and the chat bubble
// (WorldScreen::chatBubbles: other characters' chat lines, placed top right).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Char;
class ChatBubble;
class Command;
class GraphicsContext;

class BubbleManager {
public:
    static constexpr int32_t kTrimCount = 5;      // entries dropped when the queue is over its limit
    static constexpr int32_t kLeaveY = -40;       // where a leaving bubble flies to
    static constexpr int32_t kLeaveTicks = 20;    // an untimed last entry empties this long after its life
    static constexpr int32_t kOpenDelay = 10;     // ticks from a tap on the chat bubble to the chat list

    static std::shared_ptr<BubbleManager> getInstance();

    BubbleManager();
    virtual ~BubbleManager() = default;

    // Refills the icon table with three rows of three zeros.
    void initSlots();
    // A plain entry beside the hero; a repeat of the last entry is dropped.
    virtual void showChat(const std::string& text, int32_t type);
    // A character's chat line (type 3).
    virtual void addCharChat(const std::string& text, const std::shared_ptr<Char>& speaker, bool isPrivate);
    virtual void update();
    virtual void paint(GraphicsContext& g);
    // Drops every entry.
    virtual void clear();

    // Row: the hero's Char::race; column: frame. Column 2 is read by the world screen as the
    // guide's face. Icon 0 everywhere until the server's icon set says otherwise.
    std::vector<std::array<int32_t, 3>> iconTable;
    std::shared_ptr<ChatBubble> bubble;
    int32_t direction = 1;   // -1 or 1
    int32_t frame = 0;       // 0 or 1
    int32_t frameTick = 0;
    int32_t targetY = 0, curY = 0, fracY = 0;
    int32_t targetX = 0, curX = 0, fracX = 0;   // fractions in sixteenths of a pixel
    bool isLeaving = false;
    bool isVisible = true;
    bool keepPosition = false;   // a map placement leaves the bubbles where they are
    int32_t openDelay = 0;       // ticks
    int32_t lastSpeakerId = 0;   // Char::charId of the last chat line's speaker
    std::shared_ptr<Command> replyCommand;

private:
    static std::shared_ptr<BubbleManager> instance;

    bool isChatBubble() const;
    // The hero's x on screen, 20 pixels behind it.
    static int32_t besideHeroX(const Char& hero);
    static void approach(int32_t target, int32_t& value, int32_t& fraction);
    void expireCurrent(const Char& hero);
};
