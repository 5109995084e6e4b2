#pragma once
// Stand-ins for what the bubbles reach of classes not built yet: the game panel's chat setting,
// chat log and chat list (GamePanel::viewChat, GamePanel::addLogLineAt, GamePanel::openType8 with
// GamePanel::layoutCloseButton) and the scrolling one-line text (MarqueeText::paint). When those
// classes carry them, these go and the bubbles call the classes. Empty hooks: chat lines are
// shown, nothing is logged or opened, the one-line text is drawn clipped without scrolling.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class BitmapFont;
class GraphicsContext;
class TextPopup;

struct BubbleSeam {
    static std::function<bool()> viewChat;
    static std::function<void(const std::shared_ptr<TextPopup>& entry)> addLogLineAt;
    static std::function<void()> openChatList;
    static std::function<void(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t width,
                              const std::shared_ptr<BitmapFont>& font)>
        paintMarquee;

    static bool isChatShown() { return !viewChat || viewChat(); }
    static void logLine(const std::shared_ptr<TextPopup>& entry) {
        if (addLogLineAt) addLogLineAt(entry);
    }
    static void showChatList() {
        if (openChatList) openChatList();
    }
    static void paintLine(GraphicsContext& g, const std::string& text, int32_t x, int32_t y, int32_t width,
                          const std::shared_ptr<BitmapFont>& font);
};
