#include "engine/Socket.h"

#include <sys/socket.h>

#include <asio.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace {

std::mutex lookupObserverMutex;
std::shared_ptr<const std::function<void(const std::string&)>> lookupObserver;

}  // namespace

void TcpSocket::setLookupObserver(std::function<void(const std::string& host)> observer) {
    std::lock_guard<std::mutex> lock(lookupObserverMutex);
    lookupObserver = observer ? std::make_shared<const std::function<void(const std::string&)>>(std::move(observer))
                              : nullptr;
}

// The session's reader and sender threads use the socket at the same time, and close() comes
// from yet another thread. Every operation registers itself under the mutex; close() only
// shuts the native socket down (which wakes blocked calls) and the last operation to leave
// releases the descriptor, so it is never closed while a call may still be using it.
struct TcpSocket::Impl {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};

    std::mutex mutex;
    bool closed = false;       // close() was called: terminal
    bool connecting = false;   // connect() is running the io_context
    bool connected = false;
    bool inLookup = false;     // connect() has not yet come back from the name lookup
    bool released = false;     // the descriptor has been closed
    int nativeFd = -1;
    int activeOps = 0;

    void releaseLocked() {
        if (released) return;
        released = true;
        asio::error_code ignored;
        socket.close(ignored);
    }

    // Registers a read or write; throws when the socket cannot take one.
    void enter(const char* what) {
        std::lock_guard<std::mutex> lock(mutex);
        if (closed) throw SocketError(std::string(what) + ": socket closed");
        if (!connected) throw SocketError(std::string(what) + ": socket not connected");
        ++activeOps;
    }

    // Leaves an operation; true when the socket was closed meanwhile.
    bool leave() {
        std::lock_guard<std::mutex> lock(mutex);
        --activeOps;
        if (closed && activeOps == 0) releaseLocked();
        return closed;
    }
};

namespace {

// The system's texts start upper case ("Connection refused"); a notice reads them mid-line.
std::string lowerFirst(std::string s) {
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

}  // namespace

TcpSocket::TcpSocket() : impl_(std::make_unique<Impl>()) {}

TcpSocket::~TcpSocket() {
    close();
}

void TcpSocket::connect(const std::string& host, int port, int timeoutMs) {
    Impl& d = *impl_;
    if (port < 0 || port > 65535) throw SocketError("connect: bad port " + std::to_string(port));
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        if (d.closed) throw SocketError("connect: socket closed");
        if (d.connected || d.connecting) throw SocketError("connect: already connected");
        d.connecting = true;
        d.inLookup = true;
    }
    // Name resolution is blocking and bounded by the system resolver; the timeout covers the
    // TCP handshake.
    {
        std::shared_ptr<const std::function<void(const std::string&)>> observer;
        {
            std::lock_guard<std::mutex> lock(lookupObserverMutex);
            observer = lookupObserver;
        }
        if (observer) (*observer)(host);
    }
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        if (d.closed) {
            d.connecting = false;
            d.inLookup = false;
            throw SocketError("connect: socket closed");
        }
    }
    asio::error_code ec;
    asio::ip::tcp::resolver resolver(d.io);
    auto endpoints = resolver.resolve(host, std::to_string(port), ec);
    {
        // A close() during the lookup: do not start the handshake at all. Checked before the
        // lookup's error is read: at exit its category may already be gone.
        std::lock_guard<std::mutex> lock(d.mutex);
        d.inLookup = false;
        if (d.closed) {
            d.connecting = false;
            throw SocketError("connect: socket closed");
        }
    }
    if (ec || endpoints.empty()) {
        std::lock_guard<std::mutex> lock(d.mutex);
        d.connecting = false;
        const std::string why = ec ? ec.message() : "no address";
        throw SocketError("connect: cannot resolve " + host + ": " + why, "cannot resolve the name: " + lowerFirst(why));
    }
    bool done = false;
    asio::error_code result;
    d.io.restart();
    asio::async_connect(d.socket, endpoints, [&](const asio::error_code& e, const asio::ip::tcp::endpoint&) {
        result = e;
        done = true;
    });
    if (timeoutMs > 0)
        d.io.run_for(std::chrono::milliseconds(timeoutMs));
    else
        d.io.run();   // the system's own connect timeout
    const bool timedOut = !done;
    if (timedOut) {
        // Abort the pending handshake; its handler then completes at once with an error.
        asio::error_code ignored;
        d.socket.close(ignored);
        d.io.restart();
        d.io.run();
    }

    std::lock_guard<std::mutex> lock(d.mutex);
    d.connecting = false;
    if (d.closed) {
        d.releaseLocked();
        throw SocketError("connect: socket closed");
    }
    if (timedOut) {
        throw SocketError("connect: timed out connecting to " + host + ":" + std::to_string(port), "timed out");
    }
    if (result) {
        asio::error_code ignored;
        d.socket.close(ignored);
        throw SocketError("connect: " + host + ":" + std::to_string(port) + ": " + result.message(),
                          lowerFirst(result.message()));
    }
    // A real-time game link: small frames must not wait for a delayed acknowledgement.
    asio::error_code ignored;
    d.socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    d.nativeFd = d.socket.native_handle();
    d.connected = true;
}

void TcpSocket::readExactly(uint8_t* buf, size_t n) {
    Impl& d = *impl_;
    d.enter("read");
    asio::error_code ec;
    size_t got = n == 0 ? 0 : asio::read(d.socket, asio::buffer(buf, n), ec);
    bool wasClosed = d.leave();
    if (wasClosed) throw SocketError("read: socket closed");
    if (ec == asio::error::eof) throw SocketError("read: end of stream");
    if (ec) throw SocketError("read: " + ec.message());
    if (got != n) throw SocketError("read: short read");
}

void TcpSocket::writeAll(const uint8_t* buf, size_t n) {
    Impl& d = *impl_;
    d.enter("write");
    asio::error_code ec;
    size_t put = n == 0 ? 0 : asio::write(d.socket, asio::buffer(buf, n), ec);
    bool wasClosed = d.leave();
    if (wasClosed) throw SocketError("write: socket closed");
    if (ec) throw SocketError("write: " + ec.message());
    if (put != n) throw SocketError("write: short write");
}

size_t TcpSocket::available() {
    Impl& d = *impl_;
    try {
        d.enter("available");
    } catch (const SocketError&) {
        return 0;
    }
    asio::error_code ec;
    const size_t n = d.socket.available(ec);
    d.leave();
    return ec ? 0 : n;
}

bool TcpSocket::noDelay() {
    Impl& d = *impl_;
    try {
        d.enter("no delay");
    } catch (const SocketError&) {
        return false;
    }
    asio::ip::tcp::no_delay option;
    asio::error_code ec;
    d.socket.get_option(option, ec);
    d.leave();
    return !ec && option.value();
}

void TcpSocket::close() {
    Impl& d = *impl_;
    std::lock_guard<std::mutex> lock(d.mutex);
    if (d.closed) return;
    d.closed = true;
    if (d.connecting) {
        // The connecting thread owns the io_context; let it close the socket there.
        asio::post(d.io, [&d] {
            asio::error_code ignored;
            d.socket.close(ignored);
        });
        return;
    }
    if (d.connected && d.nativeFd >= 0) ::shutdown(d.nativeFd, SHUT_RDWR);
    if (d.activeOps == 0) d.releaseLocked();
}

bool TcpSocket::inNameLookup() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->inLookup;
}

void TcpSocket::atExit(void (*fn)()) {
    // asio makes its categories on first use and destroys them at exit in reverse order: made
    // now, they outlive whatever is registered next.
    (void)asio::error::get_misc_category();
    (void)asio::error::get_netdb_category();
    (void)asio::error::get_addrinfo_category();
    (void)asio::system_category();
    std::atexit(fn);
}

bool TcpSocket::isOpen() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->connected && !impl_->closed;
}

}  // namespace engine
