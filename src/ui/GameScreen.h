#pragma once
// Base of every full-screen state: three soft-key commands, their handling from keys and
// taps, the soft-key bar and the sizes that commands, fields and dialogs share.
#include <cstdint>
#include <memory>

class Command;
class GraphicsContext;

class GameScreen : public std::enable_shared_from_this<GameScreen> {
public:
    static int32_t rowHeight;        // line height of the large bold font + 8, set by the canvas
    static int32_t commandWidth;     // 68
    static int32_t commandHeight;    // 26; 17 on canvases at most 160 high
    static int32_t pressedSoftKey;   // 0 left, 1 centre, 2 right, -1 none (the world screen adds its own)
    static int32_t hoverKey;         // the world screen's button under the mouse, -1 none

    std::shared_ptr<Command> left;
    std::shared_ptr<Command> center;
    std::shared_ptr<Command> right;

    GameScreen() = default;
    virtual ~GameScreen() = default;

    virtual void updateKey();
    virtual void paint(GraphicsContext& g);
    virtual void update() {}
    virtual void keyPress(int32_t /*keyCode*/) {}
    virtual void onLeave() {}
    // The screen must be held by a shared_ptr.
    virtual void switchToMe();

    // Was a tap released on this command: positioned commands on their own rectangle, soft
    // keys on the bar's slots (the current dialog's while one is open).
    static bool isCommandReleased(const std::shared_ptr<Command>& command);

    // Left x of the soft-key slots 0, 1, 2; all share top y and height.
    static int32_t slotX(int32_t slot);
    static int32_t slotTop();
    static int32_t slotHeight();
};
