#pragma once
// Stand-ins for the sessions a request sender hands its messages to.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "net/ISession.h"
#include "net/NetMessage.h"
#include "ui/GameCanvas.h"

namespace requeststest {

// Keeps what it is handed, or refuses it.
class RecordingSession : public ISession {
public:
    bool isConnected() override { return false; }
    void setHandler(std::shared_ptr<MessageListener>) override {}
    void connect(const std::string&, int32_t) override {}
    void sendMessage(std::shared_ptr<NetMessage> message) override {
        if (refuse) throw std::runtime_error("refused");
        sent.push_back(std::move(message));
    }
    void close() override {}

    // The commands handed over, in order.
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& m : sent) out.push_back(m->command);
        return out;
    }

    bool refuse = false;
    std::vector<std::shared_ptr<NetMessage>> sent;
};

// The canvas's view of a session: records the connects it is asked for and never dials out.
class CanvasPort : public GameCanvas::SessionPort {
public:
    bool isConnected() override { return up; }
    void connect(const std::string& host, int32_t port) override { connects.emplace_back(host, port); }
    void close() override {}
    void processMessages() override {}
    void clearSendQueue() override {}
    bool up = false;
    std::vector<std::pair<std::string, int32_t>> connects;
};

}  // namespace requeststest
