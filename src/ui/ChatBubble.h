#pragma once
// A speech bubble: a queue of text entries of which the first is shown. Plain texts sit in a
// white box with a tail; a character's chat line (type 3) sits in a dark box with the speaker's
// face, name and a bar of its remaining time. Characters own one each for their own speech; a
// BubbleManager holds one that follows the hero.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/Vector.h"
#include "ui/ActionListener.h"

class Char;
class GraphicsContext;
class Image;
class TextPopup;

class ChatBubble : public ActionListener, public std::enable_shared_from_this<ChatBubble> {
public:
    static constexpr int32_t kQueueLimit = 10;        // more entries than this lose the oldest
    static constexpr int32_t kPermanentLife = 10000000;
    static constexpr int32_t kMinLife = 70;           // ticks of a plain text at least
    static constexpr int32_t kChatLineLife = 300;
    static constexpr int32_t kMinChatSteps = 150;     // 100-ms steps of a short chat line
    static constexpr int32_t kStepMs = 100;
    static constexpr int32_t kReplyAction = 1000;
    static constexpr int32_t kLineHeight = 12;

    // Entry types of showChat.
    static constexpr int32_t TYPE_TEXT = 0;
    static constexpr int32_t TYPE_MARKER = 1;   // keeps a manager busy; never drawn
    static constexpr int32_t TYPE_CHAT = 3;     // a character's chat line, timed

    Vector<std::shared_ptr<TextPopup>> queue;
    std::shared_ptr<TextPopup> current;   // the entry shown, normally the queue's first
    int32_t wrapWidth = 100;
    int32_t textTop = 7;
    std::vector<std::string> lines;       // wrapped lines of current; empty: none
    int32_t tickCount = 0;                // ticks current has been shown
    int32_t type = 0;                     // type of the last added entry
    int32_t boxX = 0, boxY = 0, boxW = 0, boxH = 0;   // relative to the paint origin

    // "/mainImage/myTexture2dgocnhon.png", loaded on first use (the world screen's managers
    // are made before the resources can load); none when the resource is missing.
    static std::shared_ptr<Image> tailImage;
    static bool tailLoaded;
    static const std::shared_ptr<Image>& getTailImage();

    ChatBubble();

    // Adds an entry; a speaker makes it a chat line for the panel's log and the chat bubble.
    virtual void showChat(const std::string& text, int32_t type, const std::shared_ptr<Char>& speaker,
                          bool isPrivate);
    // Wraps current and sizes the box.
    void layout();
    // Per tick for characters' bubbles: untimed entries expire by their life.
    virtual void update();
    // Draws current with its origin at (x, y); the tail sits left of it when direction is 1.
    virtual void paint(GraphicsContext& g, int32_t x, int32_t y, int32_t direction);
    // 1000: a private answer to the last speaker through the chat input.
    void perform(int32_t actionId, const std::any& param) override;

    // The life of a new entry by its type and text.
    static int32_t lifeFor(int32_t type, const std::string& text);
    // 100-ms steps of a chat line.
    static int32_t stepsFor(const std::string& text);
    static bool isTimed(const TextPopup& entry);

private:
    // What paint draws of current, read once by layout rather than every frame: each line's
    // text and colour code, and a chat line wrapped as zoom levels above 1 show it.
    struct PaintedLine {
        std::string text;
        int32_t code = -1;
    };
    std::vector<PaintedLine> painted_;
    std::vector<std::string> chatWrapped_;

    void paintChatLine(GraphicsContext& g, const std::string& text, int32_t a);
};
