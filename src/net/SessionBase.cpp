/*
 * Runs a socket session across a connector, a sender and a reader thread, with the main thread
 * calling update(). A connect opens the socket, writes the key request and starts the two loops;
 * the sender leaves messages queued until the key is in, and the reader queues what it receives
 * for update() to deliver. Connection state, listener, send queue, received queue and posted calls
 * each have their own mutex, and callbacks run with none of them held. Threads work on the
 * connection they were started for and compare it with current_ before changing session flags, so
 * a late thread cannot disturb a newer connection.
 */
#include "net/SessionBase.h"

#include <exception>

#include "device/MainPlatform.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Socket.h"
#include "engine/Threads.h"
#include "net/AuxSession.h"
#include "net/MessageListener.h"
#include "net/NetMessage.h"
#include "net/SessionConnection.h"
#include "net/SessionHooks.h"
#include "net/SessionReader.h"
#include "net/Session_ME.h"

namespace {

constexpr int kLoopSleepMs = 5;
constexpr int64_t kLostAfterMs = 500;   // a connection that dies sooner counts as failed
constexpr int8_t kKeyExchange = -27;

// Decides by thread name; while mainThreadName is empty, a thread named "Main" counts as the main
// one.
bool onMainThread() {
    const std::string name = engine::currentThreadName();
    return MainPlatform::mainThreadName.empty() ? name == "Main" : name == MainPlatform::mainThreadName;
}

}  // namespace

// Creation takes no lock, so the first call must not race with one from another thread. The exit
// hook is registered once, together with the instance.
template <class Self>
std::shared_ptr<Self> SessionBase<Self>::getInstance() {
    if (!instance) {
        instance = std::make_shared<Self>();
        // A session left open at exit (or one whose socket threads are still winding down) is
        // stopped before static objects its threads use are destroyed.
        engine::TcpSocket::atExit([] {
            if (instance) instance->stopThreads();
        });
    }
    return instance;
}

// The thread functions use this object's mutexes and queues, so they are stopped before those
// members are destroyed.
template <class Self>
SessionBase<Self>::~SessionBase() {
    stopThreads();
}

template <class Self>
void SessionBase<Self>::stopThreads() {
    ConnectionPtr conn;
    {
        // The lock covers just the copy of the pointer. The session's threads take stateMutex_
        // themselves, so joining them while holding it could deadlock.
        std::lock_guard<std::mutex> lock(stateMutex_);
        conn = current_;
    }
    // A connector still in its name lookup is not waited for. Once the lookup returns on the
    // closed socket it touches nothing of the session.
    if (conn) {
        conn->close();
        conn->joinThreads(false);
    }
    reapRetired(false);
}

template <class Self>
void SessionBase<Self>::setHandler(std::shared_ptr<MessageListener> listener) {
    std::lock_guard<std::mutex> lock(listenerMutex_);
    listener_ = std::move(listener);
}

// Hands out a shared copy, so a listener replaced during a callback stays alive until that
// callback returns.
template <class Self>
std::shared_ptr<MessageListener> SessionBase<Self>::listener() {
    std::lock_guard<std::mutex> lock(listenerMutex_);
    return listener_;
}

template <class Self>
bool SessionBase<Self>::isCurrent(const ConnectionPtr& conn) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return current_ == conn;
}

template <class Self>
void SessionBase<Self>::connect(const std::string& host, int32_t port) {
    // Both flags are raised here, on the caller's thread, so a second connect right after the
    // first is ignored even before the connector thread has run.
    if (connected || connecting) return;
    // Only the main session reports its state through this hook: -1 when a connect starts, 0 once
    // the connection is closed.
    if constexpr (Self::kMainSession) SessionHooks::connectState(-1);
    host_ = host;
    port_ = port;
    reapRetired(false);
    auto conn = std::make_shared<SessionConnection>();
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        // The replaced connection is parked, not dropped, because its threads may still need
        // joining; reapRetired does that later.
        if (current_) retired_.push_back(current_);
        current_ = conn;
        // The flags change under the same lock as current_. closeSocket checks current_ under it
        // too, so the end of an older connection cannot clear the flags of this one.
        keyReceived = false;
        connecting = true;
        connected = true;
    }
    // The thread holds its connection only while it runs, so the connection's own thread slots
    // never keep it alive.
    std::weak_ptr<SessionConnection> weak = conn;
    // Host and port are captured by value, since the caller's string may be gone by the time the
    // thread runs.
    conn->setConnectThread(engine::Thread(Self::kConnectorName, [this, weak, host, port] {
        auto c = weak.lock();
        if (!c) return;
        // However this ends, the start-up is over: the reader never waits for ever.
        struct Startup {
            SessionConnection& conn;
            ~Startup() { conn.finishStartup(); }
        } startup{*c};
        try {
            c->socket().connect(host, port, 0);   // the platform's own connect time-out
        } catch (const std::exception& e) {
            // Closed meanwhile: close() or the session's end may not have waited for this
            // thread, so nothing of the session is touched.
            if (!c->isOpen()) return;
            if constexpr (Self::kMainSession) {
                // The socket error's own cause is preferred; when it is empty or the exception is
                // of another type, what() is used.
                const auto* se = dynamic_cast<const engine::SocketError*>(&e);
                std::string cause = se && !se->cause().empty() ? se->cause() : e.what();
                // Posted before connectFailed, whose closeSocket posts connectState(0), so the
                // main thread handles the unreachable report first and the state change after it.
                postToMain(c, [host, port, cause = std::move(cause)] { SessionHooks::unreachable(host, port, cause); });
            }
            connectFailed(c, e.what());
            return;
        }
        connectRun(c);
    }));
    conn->connectThread.setPriority(10);
    conn->connectThread.start();
}

// The listener is called with no session lock held, so a callback may itself call setHandler or
// sendMessage without deadlocking.
template <class Self>
template <class Call>
void SessionBase<Self>::notify(const char* what, Call&& call) {
    const std::shared_ptr<MessageListener> l = listener();
    if (!l) return;
    try {
        call(*l);
    } catch (const std::exception& e) {
        engine::log::write(std::string(what) + " CALLBACK FAILED: " + e.what());
    } catch (...) {
        engine::log::write(std::string(what) + " CALLBACK FAILED");
    }
}

template <class Self>
void SessionBase<Self>::connectFailed(const ConnectionPtr& conn, const std::string& why) {
    engine::log::write("CONNECT FAILED: " + why);
    // The event is raised only if this call did the closing. When close() came first, the failure
    // is logged and nothing else happens.
    if (closeSocket(conn)) notify("CONNECT FAIL", [](MessageListener& l) { l.onConnectFail(isMain); });
}

template <class Self>
void SessionBase<Self>::connectRun(const ConnectionPtr& conn) {
    try {
        openSocket(conn);
    } catch (const std::exception& e) {
        connectFailed(conn, e.what());
        return;
    }
    // A connection closed while openSocket was running gets no connected event.
    if (conn->isOpen()) notify("CONNECTED", [](MessageListener& l) { l.onConnectOK(isMain); });
}

template <class Self>
void SessionBase<Self>::openSocket(const ConnectionPtr& conn) {
    // Set before the reader starts and before connecting is cleared, because readerRun and
    // failSilentConnection both measure from it.
    conn->connectTime = engine::Clock::steadyMillis();
    // The key request goes out unscrambled and first, before the sender can write anything
    // (even when the server sends its key unasked).
    writeMessage(*conn, NetMessage(kKeyExchange));
    std::weak_ptr<SessionConnection> weak = conn;
    conn->startThread(&SessionConnection::sendThread, Self::kSenderName, [this, weak] {
        if (auto c = weak.lock()) senderRun(c);
    });
    conn->startThread(&SessionConnection::readThread, Self::kReaderName, [this, weak] {
        if (auto c = weak.lock()) readerRun(c);
    });
    std::lock_guard<std::mutex> lock(stateMutex_);
    // By now a newer connect may own the flag, so it is cleared only for the connection that is
    // still current and open.
    if (current_ == conn && conn->isOpen()) connecting = false;
}

// A failed write is logged and the message is not retried; the sender goes on with the next one. A
// failed key request likewise does not stop openSocket.
template <class Self>
void SessionBase<Self>::writeMessage(SessionConnection& conn, const NetMessage& message) {
    try {
        conn.writeMessage(message);
    } catch (const std::exception& e) {
        engine::log::write(std::string("WRITE MESSAGE FAILED: ") + e.what());
    }
}

// The queue belongs to the session, not to a connection: messages left when one connection ends go
// out over the next, after its key arrives, unless clearSendQueue drops them.
template <class Self>
void SessionBase<Self>::senderRun(const ConnectionPtr& conn) {
    while (conn->isOpen()) {
        try {
            if (conn->key.keyReceived()) {
                while (conn->isOpen()) {
                    std::shared_ptr<NetMessage> message;
                    {
                        // Held for the pop alone. The write happens after it is released, so
                        // sendMessage does not wait for the socket.
                        std::lock_guard<std::mutex> lock(sendMutex_);
                        if (sendQueue_.empty()) break;
                        message = std::move(sendQueue_.front());
                        sendQueue_.pop_front();
                    }
                    if (message) writeMessage(*conn, *message);
                }
            }
        } catch (const std::exception& e) {
            engine::log::write(std::string("SENDER: ") + e.what());
        }
        engine::sleepMs(kLoopSleepMs);
    }
}

template <class Self>
void SessionBase<Self>::readerRun(const ConnectionPtr& conn) {
    // The connected event goes out before anything read here can reach the listener.
    conn->waitStartup();
    SessionConnection::SocketSource source(conn->socket());
    SessionReader reader(conn->key, Self::kMainSession, source);
    bool overflow = false;
    try {
        while (conn->isOpen()) {
            std::shared_ptr<NetMessage> message = reader.readMessage();
            if (!message) break;
            // Any frame counts, the key message included, and turns off the silence check in
            // failSilentConnection.
            conn->heard = true;
            bool broken = false;
            // An exception while handling one message is logged and reading goes on. One thrown by
            // readMessage above reaches the outer catch and ends the connection.
            try {
                if (message->command == kKeyExchange) {
                    const SessionReader::KeyMessage k = reader.readKeyMessage(*message);
                    if (!k.usable) {
                        engine::log::write("KEY MESSAGE WITHOUT KEY");
                        broken = true;
                    } else {
                        if (k.keyTaken) {
                            std::lock_guard<std::mutex> lock(stateMutex_);
                            if (current_ == conn) keyReceived = true;
                        }
                        if (k.hasAddress) {
                            const bool fromMain = isMain;
                            // Host, port and flag are copied into the call because the key message
                            // is gone by the time the main thread runs it.
                            postToMain(conn, [host = k.host, port = k.port, flag = k.flag, fromMain] {
                                SessionHooks::secondAddress(host, port, flag, fromMain);
                            });
                        }
                    }
                } else if (!onReceived(conn, std::move(message))) {
                    overflow = true;
                }
            } catch (const std::exception& e) {
                engine::log::write(std::string("READER: ") + e.what());
            }
            // Both cases leave through the closing code below. A key message without a key is then
            // judged by the connection's age, while an overflow is reported as lost at any age.
            if (broken || overflow) break;
            // The blocking read already waits for the next frame: pause only on a quiet link,
            // so a busy one is read as fast as frames come.
            if (conn->socket().available() == 0) engine::sleepMs(kLoopSleepMs);
        }
    } catch (const std::exception& e) {
        engine::log::write(std::string("READER ENDED: ") + e.what());
    }
    if (overflow) {
        engine::log::write("RECEIVED MESSAGES OVER " + std::to_string(kMaxIncomingBytes >> 20) +
                           " MiB WAITING: CONNECTION CLOSED");
    }
    // False when close() or the silence check closed the connection first; the reader then raises
    // no event of its own.
    if (closeSocket(conn)) {
        // The steady clock: a change of the wall clock cannot turn lost into failed.
        const bool lost =
            overflow || engine::Clock::steadyMillis() - conn->connectTime.load() > kLostAfterMs;
        // Ending 500 ms after connectTime still counts as a failed connect, 501 ms as a lost
        // connection.
        if (lost)
            notify("DISCONNECTED", [](MessageListener& l) { l.onDisconnected(isMain); });
        else
            notify("CONNECT FAIL", [](MessageListener& l) { l.onConnectFail(isMain); });
    }
}

template <class Self>
bool SessionBase<Self>::closeSocket(const ConnectionPtr& conn) {
    if (!conn->close()) return false;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        // Still true, since this call did close the connection, but the flags now belong to a
        // newer one and stay as they are.
        if (current_ != conn) return true;
        connected = false;
        connecting = false;
    }
    // stateMutex_ is released by now: on the main thread the hook runs at once, and a connect()
    // made from it would lock that mutex again.
    if constexpr (Self::kMainSession) postToMain(conn, [] { SessionHooks::connectState(0); });
    return true;
}

template <class Self>
bool SessionBase<Self>::onReceived(const ConnectionPtr& conn, std::shared_ptr<NetMessage> message) {
    if (onMainThread()) {
        if (auto l = listener()) l->onMessage(message);
        return true;
    }
    // Messages of a closed connection are dropped. The result is still true, because false is kept
    // for overflow.
    if (!conn->isOpen()) return true;
    const size_t bytes = message ? static_cast<size_t>(message->reader().available()) : 0;
    std::lock_guard<std::mutex> lock(incomingMutex_);
    // incomingBytes_ never exceeds the bound, so the subtraction cannot wrap. With 60 MiB waiting,
    // a payload of 4 MiB still fits and one byte more does not.
    if (bytes > kMaxIncomingBytes - incomingBytes_) {
        // The whole backlog goes, not just the message that did not fit; readerRun then closes the
        // connection.
        incoming_.clear();
        incomingBytes_ = 0;
        return false;
    }
    incoming_.push_back({std::move(message), bytes});
    incomingBytes_ += bytes;
    return true;
}

template <class Self>
void SessionBase<Self>::postToMain(const ConnectionPtr& conn, std::function<void()> fn) {
    if (onMainThread()) {
        fn();
        return;
    }
    std::lock_guard<std::mutex> lock(postMutex_);
    // The connection is stored as a weak pointer, so a waiting call does not keep it alive.
    posted_.emplace_back(conn, std::move(fn));
}

template <class Self>
void SessionBase<Self>::runPosted() {
    std::vector<std::pair<std::weak_ptr<SessionConnection>, std::function<void()>>> posted;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        // Swapped out so the calls run without the lock. Whatever session threads post meanwhile
        // waits for the next update().
        posted.swap(posted_);
    }
    // The check is made again for each entry, because an earlier call may have started a new
    // connect.
    for (auto& [weak, fn] : posted) {
        auto conn = weak.lock();
        // A stale connection's news must not reach the application after a newer connect.
        if (conn && isCurrent(conn)) fn();
    }
}

template <class Self>
void SessionBase<Self>::reapRetired(bool wait) {
    std::vector<ConnectionPtr> retired;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        retired.swap(retired_);
    }
    std::vector<ConnectionPtr> left;
    for (auto& conn : retired) {
        // Closing makes the sender and reader loops see isOpen() turn false and finish, so that
        // they can be joined.
        conn->close();
        // Connections with threads not yet joined go back on the list for a later pass.
        if (!conn->joinThreads(wait)) left.push_back(conn);
    }
    if (left.empty()) return;
    std::lock_guard<std::mutex> lock(stateMutex_);
    retired_.insert(retired_.end(), left.begin(), left.end());
}

// Null is ignored. A message is accepted even with no connection open and then waits in the queue.
template <class Self>
void SessionBase<Self>::sendMessage(std::shared_ptr<NetMessage> message) {
    if (!message) return;
    std::lock_guard<std::mutex> lock(sendMutex_);
    sendQueue_.push_back(std::move(message));
}

template <class Self>
void SessionBase<Self>::close() {
    ConnectionPtr conn;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        conn = current_;
    }
    // Closing here first makes a later closeSocket from the connection's threads return false,
    // which is why no event follows.
    if (conn) conn->close();
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        connected = false;
        connecting = false;
    }
    if constexpr (Self::kMainSession) SessionHooks::connectState(0);
    // Threads still winding down are left to reapRetired, which each update() runs.
    if (conn && !conn->joinThreads(false)) {
        std::lock_guard<std::mutex> lock(stateMutex_);
        if (current_ == conn) {
            retired_.push_back(conn);
        }
    }
}

template <class Self>
void SessionBase<Self>::failSilentConnection() {
    ConnectionPtr conn;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        // Still opening (connecting), the platform's connect time-out applies instead.
        if (!current_ || connecting) return;
        conn = current_;
    }
    if (!conn->isOpen() || conn->heard) return;
    const int64_t waited = engine::Clock::steadyMillis() - conn->connectTime.load();
    // With the default limit, 14999 ms of silence does nothing and 15000 ms fails the connection.
    // If another thread closes it first, closeSocket returns false and no second event is raised.
    if (waited < firstFrameWaitMs || !closeSocket(conn)) return;
    const int64_t ms = firstFrameWaitMs;
    // Whole seconds are shortened: 15000 gives "15 s", 1500 gives "1500 ms".
    const std::string cause = "it took the connection but sent nothing in " +
                              (ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms");
    engine::log::write("CONNECT FAILED: " + cause);
    // Called directly rather than posted, as update() runs on the main thread.
    if constexpr (Self::kMainSession) SessionHooks::unreachable(host_, port_, cause);
    notify("CONNECT FAIL", [](MessageListener& l) { l.onConnectFail(isMain); });
}

template <class Self>
void SessionBase<Self>::update() {
    // Posted hooks run before any message is delivered in this pass.
    runPosted();
    reapRetired(false);
    failSilentConnection();
    for (;;) {
        std::shared_ptr<NetMessage> message;
        {
            std::lock_guard<std::mutex> lock(incomingMutex_);
            if (incoming_.empty()) return;
            // The front is copied, not removed: if messages are being held, it must stay first in
            // line for a later update().
            message = incoming_.front().message;
        }
        // Asked again before each message, because handling the previous one may have changed the
        // answer.
        if (SessionHooks::holdsMessages && SessionHooks::holdsMessages()) return;
        if (!message) {
            std::lock_guard<std::mutex> lock(incomingMutex_);
            // A null entry is dropped and ends this pass; the rest waits for the next update().
            if (!incoming_.empty() && !incoming_.front().message) popIncoming();
            return;
        }
        // Whatever the listener throws, the message is taken off: it never comes back.
        try {
            // Called without incomingMutex_, which the handler itself needs if it calls
            // processMessages.
            if (auto l = listener()) l->onMessage(message);
        } catch (const std::exception& e) {
            engine::log::write(std::string("ON MESSAGE: ") + e.what());
        } catch (...) {
            engine::log::write("ON MESSAGE FAILED");
        }
        // The handler may have dropped the queue meanwhile (processMessages).
        std::lock_guard<std::mutex> lock(incomingMutex_);
        // If the queue was dropped, the front may now be a newer message, which must not be
        // removed in place of the handled one.
        if (!incoming_.empty() && incoming_.front().message == message) popIncoming();
    }
}

template <class Self>
void SessionBase<Self>::popIncoming() {
    // Subtracts the size recorded on arrival. The reader's remaining count would be wrong here,
    // since the listener has usually read from it.
    incomingBytes_ -= incoming_.front().bytes;
    incoming_.pop_front();
}

template <class Self>
void SessionBase<Self>::processMessages() {
    std::lock_guard<std::mutex> lock(incomingMutex_);
    incoming_.clear();
    // Reset together with the queue; a stale count would make onReceived report an overflow too
    // early.
    incomingBytes_ = 0;
}

// A message the sender has already popped is not recalled.
template <class Self>
void SessionBase<Self>::clearSendQueue() {
    std::lock_guard<std::mutex> lock(sendMutex_);
    sendQueue_.clear();
}

template <class Self>
size_t SessionBase<Self>::sendQueueSize() {
    std::lock_guard<std::mutex> lock(sendMutex_);
    return sendQueue_.size();
}

// While a listener handles a message, that message is still counted, as update() removes it
// afterwards.
template <class Self>
size_t SessionBase<Self>::incomingSize() {
    std::lock_guard<std::mutex> lock(incomingMutex_);
    return incoming_.size();
}

template <class Self>
size_t SessionBase<Self>::incomingBytes() {
    std::lock_guard<std::mutex> lock(incomingMutex_);
    return incomingBytes_;
}

// The member templates are defined in this source file, not in the header, so each session class
// must be instantiated here or its users will not link.
template class SessionBase<Session_ME>;
template class SessionBase<AuxSession>;
