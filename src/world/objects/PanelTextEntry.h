#pragma once
// A clan message: chat, bean request or join request; the board keeps the last 20, newest first.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/Vector.h"
#include "ui/ActionListener.h"

class GraphicsContext;

class PanelTextEntry : public ActionListener {
public:
    static constexpr int32_t kChat = 0, kBeanRequest = 1, kJoinRequest = 2;
    static constexpr int32_t kMaxMessages = 20;

    static Vector<std::shared_ptr<PanelTextEntry>> messages;

    int32_t id = 0;
    int32_t type = 0;
    int32_t playerId = 0;
    std::string playerName;
    int64_t time = 0;   // seconds since 1970
    std::vector<std::string> lines;
    int8_t textStyle = 0;    // chat: nonzero selects the second font
    int8_t senderRole = 0;   // chooses the name font
    int32_t elapsed = 0;     // seconds since time
    int32_t received = 0;
    int32_t requested = 0;
    std::optional<std::vector<std::string>> actions;   // button captions; none for no buttons

    PanelTextEntry() = default;

    // Replaces the message of the same id (at the front when moveToTop, else in its place);
    // otherwise appends it for position -1 and puts it at the front for any other. Filled bean
    // requests met on the way are dropped; past 20 messages the last goes.
    static void add(const std::shared_ptr<PanelTextEntry>& message, int32_t position, bool moveToTop);

    // A filled bean request: requested not 0 and received equal to it.
    bool isFilled() const { return requested != 0 && received == requested; }
    void update();
    // One row of the clan board.
    void paint(GraphicsContext& g, int32_t x, int32_t y);
    void perform(int32_t actionId, const std::any& param) override;
};
