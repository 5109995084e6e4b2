#pragma once
// A soft key, on-screen button, menu entry or list entry: a caption or image, an action id,
// a parameter and who handles it (a listener, or the world screen when it has none).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ActionListener;
class GraphicsContext;
class Image;

class Command {
public:
    using StringCallback = std::function<void(const std::string&)>;

    // Shared button frames, loaded by the canvas at its init; none until then.
    static std::shared_ptr<Image> frameLeft, frameMid, frameRight;
    static std::shared_ptr<Image> frameLeftFocused, frameMidFocused, frameRightFocused;

    StringCallback onText;
    std::string caption;                      // empty: no caption
    std::vector<std::string> wrappedCaption;  // filled and painted by the command menu
    std::shared_ptr<ActionListener> listener;
    int32_t actionId = 0;                     // only ids of 1 or more are performed
    bool playSound = true;
    std::shared_ptr<Image> image;
    std::shared_ptr<Image> focusImage;
    int32_t x = 0, y = 0;                     // x >= 0 with y != 0: positioned, else a soft key
    int32_t w = 0, h = 0;                     // from the screen base's command size at construction
    int32_t textOffset = 0;
    bool isFocused = false;
    std::any param;
    int32_t wide = 0;                         // 1: the 160-wide frame
    std::string detail;
    bool centerGlow = false;

    Command();
    Command(const std::string& caption, int32_t actionId);
    Command(const std::string& caption, int32_t actionId, std::any param);
    Command(const std::string& caption, std::shared_ptr<ActionListener> listener, int32_t actionId,
            std::any param);
    Command(const std::string& caption, int32_t actionId, int32_t x, int32_t y);
    Command(const std::string& caption, std::shared_ptr<ActionListener> listener, int32_t actionId,
            std::any param, int32_t x, int32_t y);

    // Consumes the tap, clicks, and hands (actionId, param) on. A listener's exception
    // propagates to the caller.
    void perform();
    // Hands a text to onText when set; nothing else.
    void perform(const std::string& text);
    // A tap released inside (x, y, w, h); marks the command focused while it is held there.
    bool isPointerReleased();
    void paint(GraphicsContext& g);
    static void paintFrame(const std::shared_ptr<Image>& left, const std::shared_ptr<Image>& mid,
                           const std::shared_ptr<Image>& right, int32_t x, int32_t y, int32_t width,
                           GraphicsContext& g);
    void makeWide();

    // A command with its own rectangle rather than a soft-key slot.
    bool isPositioned() const { return x >= 0 && y != 0; }
};
