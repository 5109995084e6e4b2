#pragma once
// Blocking TCP client socket for the session threads.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class SocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    SocketError(const std::string& what, std::string cause) : std::runtime_error(what), cause_(std::move(cause)) {}
    // Why a connect failed, in a person's words ("connection refused"); empty for other failures.
    const std::string& cause() const { return cause_; }

private:
    std::string cause_;
};

class TcpSocket {
public:
    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Connects within timeoutMs (0 or less: the system's own connect timeout); the name lookup
    // is not counted. Throws SocketError on refusal, timeout, a bad address or close().
    void connect(const std::string& host, int port, int timeoutMs);
    // Reads exactly n bytes; throws SocketError on end of stream, error or close().
    void readExactly(uint8_t* buf, size_t n);
    // Writes all n bytes; throws SocketError on error or close().
    void writeAll(const uint8_t* buf, size_t n);
    // Bytes that have arrived and can be read without blocking; 0 when closed or on an error.
    size_t available();
    // Whether small writes go out at once (TCP_NODELAY); set on every connected socket.
    bool noDelay();
    // Safe from any thread; unblocks a blocked read or write. Idempotent.
    void close();
    bool isOpen() const;
    // True from connect() until its name lookup has returned: the one part close() cannot cut
    // short, so a thread there is not waited for.
    bool inNameLookup() const;

    // Runs fn at exit before the socket layer's own static objects (the error categories every
    // failed call reports through) are destroyed: where threads that use sockets are stopped.
    static void atExit(void (*fn)());

    // Tests: runs on the connecting thread just before each name lookup, so a test can stand
    // in for a slow one. Nothing to stop observing.
    static void setLookupObserver(std::function<void(const std::string& host)> observer);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
