#pragma once
// Base of the modal dialogs the canvas shows over the screen: three soft-key commands that
// keys and taps perform, painted as the soft-key bar. The commands belong to whoever built
// them; the dialog only holds them.
#include <cstdint>
#include <memory>

class Command;
class GraphicsContext;

class Dialog : public std::enable_shared_from_this<Dialog> {
public:
    std::shared_ptr<Command> left;
    std::shared_ptr<Command> center;
    std::shared_ptr<Command> right;

    Dialog() = default;
    virtual ~Dialog() = default;

    // Subclasses paint their content first and call this last: the soft-key bar on top.
    virtual void paint(GraphicsContext& g);
    // Turns a raw key code into the canvas's game-key flags; the effect comes with update.
    virtual void keyPress(int32_t keyCode);
    // Performs the commands whose keys or taps came in, then clears every key flag.
    virtual void update();
    // Subclasses make themselves the canvas's current dialog.
    virtual void show() {}

    // The game key a raw code raises in a dialog, or -1 (fire, up and down differ on desktops).
    static int32_t gameKeyOf(int32_t keyCode);

protected:
    // Makes this dialog the canvas's current one (nothing when it is not held by a shared_ptr).
    void makeCurrent();
};
