#pragma once
// Stand-ins for what the canvas's actions and its return to the login flow reach of classes not
// built yet: the item request RequestSender does not offer yet, the NPC the own hero has in focus,
// and the panel and effect state the reset drops. When those classes carry
// them, these go and the canvas calls the classes. Empty hooks: nothing sent, nothing reset.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct CanvasSeam {
    // One request by its RequestSender operation's name ("requestCommand13") and its arguments
    // in order: the command's parameter as it came.
    static std::function<void(const std::string& operation, const std::vector<std::any>& args)> request;
    // The template id of the NPC the own hero has in focus; none without one.
    static std::function<std::optional<int32_t>()> focusedNpcId;
    // The reset's steps not built yet: the panel's scroll, selection, init, text entries and
    // item list; the weather effects, the effect table's effects and the effect templates.
    static std::function<void()> resetWorld;

    static void send(const std::string& operation, std::vector<std::any> args = {});
};
