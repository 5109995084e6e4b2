#pragma once
// The chat input box. Minimal until the chat input is built: what the canvas and the screen
// base read.
#include <memory>

class Command;
class GraphicsContext;

class ChatInput {
public:
    static std::shared_ptr<ChatInput> instance;   // the singleton, none until first use
    static std::shared_ptr<ChatInput> getInstance();

    bool isShown = false;
    std::shared_ptr<Command> left;
    std::shared_ptr<Command> center;
    std::shared_ptr<Command> right;

    virtual ~ChatInput() = default;
    virtual void update() {}
    virtual void paint(GraphicsContext& /*g*/) {}
};
