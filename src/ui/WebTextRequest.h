#pragma once
// Hands a text to whoever made a command.
#include <memory>
#include <optional>
#include <string>

class Command;

class WebTextRequest {
public:
    // With a text, performs the command with it at once; with none, does nothing.
    static void deliver(const std::optional<std::string>& text, const std::shared_ptr<Command>& command);
};
