#pragma once
// The behaviour both socket sessions share. Each session class (Session_ME, AuxSession) derives
// from SessionBase<itself>, so each has its own class-wide flags and its own single instance.
//
// Threads: connect() starts a connector thread; once the socket is open it starts the sender
// and the reader thread of that connection. Received messages wait in a queue that update()
// drains on the main thread; the connection events go to the listener from the session's
// threads: connected once, then at most one of failed or lost. close() reports nothing.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/ISession.h"

class MessageListener;
class NetMessage;
class SessionConnection;

template <class Self>
class SessionBase : public ISession {
public:
    static std::shared_ptr<Self> getInstance();

    // Passed with every connection event; GameApp's init sets it to false for the second session.
    static inline bool isMain = true;
    // From connect() until the connection is closed or lost; what isConnected() returns.
    static inline std::atomic<bool> connected{false};
    // While the socket is being opened.
    static inline std::atomic<bool> connecting{false};
    // The current connection has taken in its key (cleared when the next connect starts).
    static inline std::atomic<bool> keyReceived{false};

    // How long an opened connection may stay silent before its first frame: past it the
    // connection counts as failed, as an unreachable server's does (update() checks it). A
    // live server answers the key request at once. Tests set it small.
    static constexpr int64_t kFirstFrameWaitMs = 15000;
    static inline int64_t firstFrameWaitMs = kFirstFrameWaitMs;

    // Payload bytes one session's received queue may hold; past it the connection is closed as
    // lost (a server can send frames of up to 16 MB while messages are held).
    static constexpr size_t kMaxIncomingBytes = size_t{64} << 20;

    SessionBase() = default;
    ~SessionBase() override;
    SessionBase(const SessionBase&) = delete;
    SessionBase& operator=(const SessionBase&) = delete;

    bool isConnected() override { return connected; }
    void setHandler(std::shared_ptr<MessageListener> listener) override;
    // Ignored while connecting or connected.
    void connect(const std::string& host, int32_t port) override;
    void sendMessage(std::shared_ptr<NetMessage> message) override;
    // Closes the current connection and joins its threads (never a connector still inside its
    // TCP connect, which ends by itself); raises no callback.
    void close() override;
    // Main thread, once per GUI event: fails a connection silent past firstFrameWaitMs, then
    // hands the received messages to the listener in order, stopping while
    // SessionHooks::holdsMessages answers true.
    void update();
    // Drops every received message not yet handed to the listener.
    void processMessages();
    // Drops every message waiting to be sent.
    void clearSendQueue();

    // The address of the last connect.
    const std::string& host() const { return host_; }
    int32_t port() const { return port_; }
    size_t sendQueueSize();
    size_t incomingSize();
    size_t incomingBytes();

private:
    using ConnectionPtr = std::shared_ptr<SessionConnection>;

    void connectRun(const ConnectionPtr& conn);
    void connectFailed(const ConnectionPtr& conn, const std::string& why);
    void openSocket(const ConnectionPtr& conn);
    void senderRun(const ConnectionPtr& conn);
    void readerRun(const ConnectionPtr& conn);
    void writeMessage(SessionConnection& conn, const NetMessage& message);
    // Closes that connection; true only for the call that closed it. Session flags change only
    // while it is the current connection.
    bool closeSocket(const ConnectionPtr& conn);
    // False when the received queue is over its bound: the connection must close as lost.
    bool onReceived(const ConnectionPtr& conn, std::shared_ptr<NetMessage> message);
    // Runs one listener callback; whatever it throws is logged and goes no further.
    template <class Call>
    void notify(const char* what, Call&& call);
    std::shared_ptr<MessageListener> listener();
    bool isCurrent(const ConnectionPtr& conn);
    void failSilentConnection();
    // Runs fn on the main thread: at once when called there, else at the next update(), and
    // then only while conn is still the session's latest connection.
    void postToMain(const ConnectionPtr& conn, std::function<void()> fn);
    void runPosted();
    void reapRetired(bool wait);
    // Closes the current connection without a callback and joins every thread it can.
    void stopThreads();

    static inline std::shared_ptr<Self> instance;

    std::string host_;
    int32_t port_ = 0;

    std::mutex listenerMutex_;
    std::shared_ptr<MessageListener> listener_;

    std::mutex stateMutex_;
    ConnectionPtr current_;
    std::vector<ConnectionPtr> retired_;   // main thread only

    std::mutex sendMutex_;
    std::deque<std::shared_ptr<NetMessage>> sendQueue_;

    struct Received {
        std::shared_ptr<NetMessage> message;
        size_t bytes;
    };
    std::mutex incomingMutex_;
    std::deque<Received> incoming_;
    size_t incomingBytes_ = 0;
    void popIncoming();   // incomingMutex_ held

    std::mutex postMutex_;
    std::vector<std::pair<std::weak_ptr<SessionConnection>, std::function<void()>>> posted_;
};
