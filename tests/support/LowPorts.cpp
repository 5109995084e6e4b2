/*
 * Finds loopback TCP ports by trying to bind them, walking a fixed range once from a start that
 * depends on the process id. A successful bind hands the open descriptor to the caller, who must
 * close it.
 */
#include "support/LowPorts.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tsupport {

int holdPort(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return fd;
    ::close(fd);
    return -1;
}

int bindLowPort(int& port) {
    // The span is 12768, so candidates run from 20000 to 32767.
    constexpr int kLow = 20000, kSpan = 32768 - kLow;
    // Parallel test processes start at different places.
    const int start = static_cast<int>((static_cast<unsigned>(::getpid()) * 7919u) % kSpan);
    for (int i = 0; i < kSpan; ++i) {
        // The modulo wraps the walk: after 32767 comes 20000, and each port is tried once.
        const int candidate = kLow + (start + i) % kSpan;
        if (const int fd = holdPort(candidate); fd >= 0) {
            port = candidate;
            return fd;
        }
    }
    throw std::runtime_error("low port: none free below 32768");
}

int closedLowPort() {
    int port = 0;
    ::close(bindLowPort(port));
    return port;
}

}  // namespace tsupport
