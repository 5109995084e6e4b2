#pragma once
// The pop-up menu of commands: a row of square buttons that slides up from the bottom, one per
// command, moved through by the direction keys, tapped, or dragged sideways when wider than the
// screen. A confirmed choice slides the row out and then performs the command. The canvas owns
// the one instance and ticks and paints it while it shows.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "device/Vector.h"

class Command;
class GraphicsContext;
class Image;

class CommandMenu {
public:
    static constexpr int32_t kItemSize = 60;
    static constexpr int32_t kCaptionWidth = 50;   // captions wrap to this inside a button
    static constexpr int32_t kCaptionLineHeight = 14;
    static constexpr int32_t kTapSlop = 19;
    static constexpr int32_t kLongPressTicks = 5;
    static constexpr int32_t kFlingDistance = 11;
    static constexpr int32_t kFlingSpeed = 1000;   // hundredths of a pixel per tick
    static constexpr int32_t kTapConfirmTicks = 10;
    static constexpr int32_t kKeyConfirmTicks = 2;
    static constexpr int32_t kUsedPress = -1000;

    // Class-wide: one y per item (made by each start), the scroll target, the painted scroll and
    // its limit, and the two button images.
    static std::vector<int32_t> itemY;
    static int32_t scroll, visualScroll, maxScroll;
    static std::shared_ptr<Image> buttonImage, buttonSelectedImage;

    // Loads the menu's two button images; run once by the host's set-up.
    static void loadImages();

    bool showing = false;   // open, from the start until the slide-out ends
    Vector<std::shared_ptr<Command>> commands;
    int32_t selected = 0;   // the chosen item, -1 none; read by the commands' listeners
    int32_t menuX = 0, menuY = 0;   // left edge of the row, resting top of the buttons
    int32_t itemWidth = kItemSize, itemHeight = kItemSize;
    std::shared_ptr<Command> left;    // Select, action 0
    std::shared_ptr<Command> right;   // Close, action 0, at the bottom right
    bool noCancel = false;            // neither Close nor a tap outside closes the menu
    int32_t slideStep = 0;            // ticks since the slide began; item i moves once above i
    int32_t menuWidth = 0;            // width of the tappable row
    int32_t holdTicks = 0;
    int32_t pressX = 0;
    std::array<int32_t, 3> dragHistory{};   // pointer x of a drag, newest first
    bool dragging = false;
    bool wasFlinging = false;
    int32_t selectDelay = 0;          // when it runs out the selection is confirmed
    int32_t flingSpeed = 0;
    bool performOnClose = false;
    bool cancelled = false;
    int32_t fraction = 0;             // 4-bit remainder of the smooth scroll
    bool closing = false;

    // Made before the canvas has its size or the texts their language: the Select and Close
    // keys get their captions and place when a menu opens.
    CommandMenu();
    virtual ~CommandMenu() = default;

    // Opens the menu with these commands (shared with the caller); the mode is not used. A lone
    // "Chat" command is performed at once instead; no commands leave the menu closed.
    virtual void startMenu(const Vector<std::shared_ptr<Command>>& commands, int32_t mode);
    // The same, then the row's place is (x, y), raised until the buttons fit the canvas.
    void startMenu(const Vector<std::shared_ptr<Command>>& commands, int32_t x, int32_t y);
    // startMenu, and neither Close nor a tap outside closes it.
    void startMenuFlagged(const Vector<std::shared_ptr<Command>>& commands, int32_t mode);

    // Per tick while showing: scroll, slide and the confirmation countdown.
    virtual void update();
    // Per tick after update: keys, taps and drags.
    virtual void updateKey();
    virtual void paint(GraphicsContext& g);

    // The buttons are still sliding in or out; keys, taps and confirmations wait.
    bool isAnimating() const;

private:
    int32_t itemCount() const { return commands.size(); }
    void refreshSoftKeys();
    void close();
    void cancel();
    void dropPanelPopups();
    void handleDrag();
    void resetDrag();
};
