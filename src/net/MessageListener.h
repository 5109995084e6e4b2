#pragma once
// Receiver of a session's messages (main thread) and connection events (session threads).
#include <memory>

class NetMessage;

class MessageListener {
public:
    virtual ~MessageListener() = default;
    virtual void onMessage(const std::shared_ptr<NetMessage>& message) = 0;
    // The three connection events arrive on a session's own threads: only record them.
    virtual void onConnectFail(bool isMain) = 0;
    virtual void onDisconnected(bool isMain) = 0;
    virtual void onConnectOK(bool isMain) = 0;
};
