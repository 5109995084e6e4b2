#pragma once
// Sessions that never dial out: one keeps what a request sender hands it, two are the canvas's
// view of a session, always connected or never.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/ISession.h"
#include "net/NetMessage.h"
#include "support/WireBytes.h"
#include "ui/GameCanvas.h"

namespace tsupport {

struct Sent {
    int command;
    Bytes payload;
};

// Keeps the command and payload of every message handed over.
class RecordingSession : public ISession {
public:
    bool isConnected() override { return false; }
    void setHandler(std::shared_ptr<MessageListener>) override {}
    void connect(const std::string&, int32_t) override {}
    void sendMessage(std::shared_ptr<NetMessage> message) override {
        sent.push_back({message->command, message->getData()});
    }
    void close() override {}
    std::vector<Sent> sent;
};

// The canvas's view of a session: connected, so nothing ever dials out.
class IdleCanvasSession : public GameCanvas::SessionPort {
public:
    bool isConnected() override { return true; }
    void connect(const std::string&, int32_t) override {}
    void close() override {}
    void processMessages() override {}
    void clearSendQueue() override {}
};

// The canvas's view of a session that never gets under way: a login order connects nothing.
class NeverCanvasSession : public GameCanvas::SessionPort {
public:
    bool isConnected() override { return false; }
    void connect(const std::string&, int32_t) override {}
    void close() override {}
    void processMessages() override {}
    void clearSendQueue() override {}
};

}  // namespace tsupport
