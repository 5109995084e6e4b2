#pragma once
// What the request code needs of a socket session.
#include <cstdint>
#include <memory>
#include <string>

class MessageListener;
class NetMessage;

class ISession {
public:
    virtual ~ISession() = default;
    virtual bool isConnected() = 0;
    virtual void setHandler(std::shared_ptr<MessageListener> listener) = 0;
    virtual void connect(const std::string& host, int32_t port) = 0;
    // Queues the message and returns at once; it goes out once the stream key is in force.
    virtual void sendMessage(std::shared_ptr<NetMessage> message) = 0;
    virtual void close() = 0;
};
