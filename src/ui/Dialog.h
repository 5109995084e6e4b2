#pragma once
// Base of the modal dialogs the canvas shows over the screen: three soft-key commands.
// Minimal for now: the behaviour of the dialog base comes with the dialogs.
#include <cstdint>
#include <memory>

class Command;
class GraphicsContext;

class Dialog {
public:
    std::shared_ptr<Command> left;
    std::shared_ptr<Command> center;
    std::shared_ptr<Command> right;

    Dialog() = default;
    virtual ~Dialog() = default;

    virtual void paint(GraphicsContext& /*g*/) {}
    virtual void keyPress(int32_t /*keyCode*/) {}
    virtual void update() {}
    virtual void show() {}
};
