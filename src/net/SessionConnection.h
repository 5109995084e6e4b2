#pragma once
// The state of one connection of a session: its socket, stream key, open time and threads.
// A new connect makes a new one, so a thread left over from an old connection only ever
// touches its own socket and key.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Socket.h"
#include "engine/Threads.h"
#include "net/SessionReader.h"
#include "net/StreamKey.h"

class NetMessage;

class SessionConnection {
public:
    SessionConnection();

    engine::TcpSocket& socket() { return *socket_; }
    StreamKey key;
    std::atomic<int64_t> connectTime{0};   // when the socket opened
    std::atomic<bool> heard{false};        // a whole frame has come from the server

    bool isOpen() const { return open_.load(); }
    // Closes the socket and drops the key. True only for the one call that closed it.
    bool close();

    // Writes one frame (scrambled once keyed). Throws on a payload too long to frame or a stream
    // error; frames from several threads never interleave.
    void writeMessage(const NetMessage& message);

    // The connector's start-up (socket open, key request, connected event) is over.
    void finishStartup();
    void waitStartup();

    // Starts a thread of this connection unless it was closed meanwhile.
    bool startThread(engine::Thread SessionConnection::*slot, const std::string& name, std::function<void()> body);
    void setConnectThread(engine::Thread thread);
    // After close: joins the connection's threads (never the calling one). Without wait, a
    // connector still in its name lookup (which a close cannot cut short) is left running and
    // false is returned; the closed socket makes it end without starting or reading anything.
    // A connector in the TCP handshake is waited for: the close aborts it at once.
    bool joinThreads(bool wait);

    engine::Thread connectThread, sendThread, readThread;

    // The socket as a byte source for the frame reader.
    class SocketSource : public SessionReader::Source {
    public:
        explicit SocketSource(engine::TcpSocket& socket) : socket_(socket) {}
        void readExactly(uint8_t* buffer, size_t n) override { socket_.readExactly(buffer, n); }

    private:
        engine::TcpSocket& socket_;
    };

private:
    std::unique_ptr<engine::TcpSocket> socket_;
    std::atomic<bool> open_{true};
    std::mutex writeMutex_;
    std::mutex threadMutex_;
    std::mutex startupMutex_;
    std::condition_variable startupCv_;
    bool startupDone_ = false;
};
