/*
 * Runs the life of one connection: guarded start of threads, whole-frame writes, one-time close
 * and the final join. Thread handles, start-up state and writes each have their own mutex, so a
 * blocked write holds up neither a close nor a join of handles. close comes before joinThreads.
 */
#include "net/SessionConnection.h"

#include "net/FrameWriter.h"
#include "net/NetMessage.h"

SessionConnection::SessionConnection() : socket_(std::make_unique<engine::TcpSocket>()) {}

bool SessionConnection::close() {
    if (open_.exchange(false)) {
        // The socket goes first, so no frame encoded without the key can still go out.
        socket_->close();
        key.clear();
        return true;
    }
    return false;
}

void SessionConnection::writeMessage(const NetMessage& message) {
    // Held over encoding too: scrambling advances the send position, so frames must leave in the
    // order they were encoded.
    std::lock_guard<std::mutex> lock(writeMutex_);
    const std::vector<uint8_t> frame = FrameWriter::encode(key, message);
    socket_->writeAll(frame.data(), frame.size());
}

void SessionConnection::finishStartup() {
    {
        // Set under the mutex, or a waiter between its test and its sleep would miss the notify.
        std::lock_guard<std::mutex> lock(startupMutex_);
        startupDone_ = true;
    }
    startupCv_.notify_all();
}

void SessionConnection::waitStartup() {
    std::unique_lock<std::mutex> lock(startupMutex_);
    startupCv_.wait(lock, [this] { return startupDone_; });
}

bool SessionConnection::startThread(engine::Thread SessionConnection::*slot, const std::string& name,
                                    std::function<void()> body) {
    std::lock_guard<std::mutex> lock(threadMutex_);
    // Tested under the lock joinThreads takes, so a thread is either stored in time to be joined
    // or not started.
    if (!isOpen()) return false;
    this->*slot = engine::Thread(name, std::move(body));
    (this->*slot).start();
    return true;
}

void SessionConnection::setConnectThread(engine::Thread thread) {
    std::lock_guard<std::mutex> lock(threadMutex_);
    connectThread = std::move(thread);
}

bool SessionConnection::joinThreads(bool wait) {
    engine::Thread connector, sender, reader;
    bool connectorLeft = false;
    {
        std::lock_guard<std::mutex> lock(threadMutex_);
        // Called once closed: the connector then starts no more threads, so these two are final.
        sender = std::move(sendThread);
        reader = std::move(readThread);
        if (wait || !socket_->inNameLookup())
            connector = std::move(connectThread);
        else
            connectorLeft = connectThread.joinable();
    }
    // Joined outside the lock, since a connector inside startThread needs it to finish.
    sender.join();
    reader.join();
    connector.join();
    return !connectorLeft;
}
