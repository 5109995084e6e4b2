/*
 * Exercises a TCP socket against real loopback connections, with the far end driven by plain POSIX
 * calls. One fixture gives each test a connected pair, and another keeps a listener's queue full
 * so that a connect stays unanswered. Blocking calls run on a second thread while the test closes
 * the socket or feeds the peer, and waits on those threads are bounded so that a hang shows up as
 * a failure. Failures are expected as SocketError, and some tests also look for words in its
 * message.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/Socket.h"

namespace {

using engine::SocketError;
using engine::TcpSocket;

// Bounded wait for anything a test runs on another thread.
constexpr auto kBound = std::chrono::seconds(10);

// A loopback listener made with plain POSIX calls.
class Listener {
public:
    // The port is left at zero, so the system picks a free one, and getsockname reads it back.
    // Tests running side by side therefore do not fight over a fixed port.
    explicit Listener(int backlog = 8) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        EXPECT_EQ(::listen(fd_, backlog), 0);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    // Accepted descriptors belong to the listener and are closed here, so tests must not close
    // them themselves.
    ~Listener() {
        for (int c : accepted_) ::close(c);
        ::close(fd_);
    }
    int port() const { return port_; }
    int accept() {
        int c = ::accept(fd_, nullptr, nullptr);
        accepted_.push_back(c);
        return c;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> accepted_;
};

// A send may take only part of the data, so this loops until all is out. MSG_NOSIGNAL turns a
// broken connection into an error instead of a signal that would end the process. A failed
// assertion leaves only this function, not the test that called it.
void sendAll(int fd, const std::string& s) {
    size_t pos = 0;
    while (pos < s.size()) {
        ssize_t n = ::send(fd, s.data() + pos, s.size() - pos, MSG_NOSIGNAL);
        ASSERT_GT(n, 0);
        pos += static_cast<size_t>(n);
    }
}

// Blocks until all n bytes are there; if the stream ends first, the exception passes through and
// no partial string is returned.
std::string readString(TcpSocket& s, size_t n) {
    std::string out(n, '\0');
    s.readExactly(reinterpret_cast<uint8_t*>(out.data()), n);
    return out;
}

struct Connected : ::testing::Test {
    Listener listener;
    TcpSocket socket;
    int peer = -1;
    void SetUp() override {
        // One thread can do both ends: the system completes the handshake through the listen
        // queue, before accept is called.
        socket.connect("127.0.0.1", listener.port(), 5000);
        peer = listener.accept();
        ASSERT_GE(peer, 0);
    }
};

TEST(TcpSocketConnect, RefusedPortThrows) {
    int port;
    {
        Listener gone;   // bound, then closed: nobody listens there any more
        port = gone.port();
    }
    TcpSocket s;
    EXPECT_THROW(s.connect("127.0.0.1", port, 5000), SocketError);
    EXPECT_FALSE(s.isOpen());
}

TEST(TcpSocketConnect, PortsOutsideTheTcpRangeThrow) {
    // A plain cast to 16 bits would turn 65536 into 0 and 70000 into 4464, so the range has to be
    // checked before the conversion.
    for (int port : {-1, 65536, 70000}) {
        TcpSocket s;
        EXPECT_THROW(s.connect("127.0.0.1", port, 1000), SocketError) << port;
    }
}

// A listener whose accept queue is full drops further handshakes, so the connect hangs.
struct FullBacklog : ::testing::Test {
    Listener listener{0};
    std::vector<int> fillers;
    void SetUp() override {
        // These sockets are non-blocking because some of the connects get no answer and would
        // stall the setup; their results are ignored for that reason. They stay open, and nobody
        // accepts them, so the queue remains full for the whole test.
        for (int i = 0; i < 4; ++i) {
            int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(static_cast<uint16_t>(listener.port()));
            ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
            fillers.push_back(fd);
        }
    }
    void TearDown() override {
        for (int fd : fillers) ::close(fd);
    }
};

TEST_F(FullBacklog, ConnectRunsIntoItsTimeout) {
    TcpSocket s;
    try {
        s.connect("127.0.0.1", listener.port(), 300);
        FAIL() << "connect succeeded";
    } catch (const SocketError& e) {
        EXPECT_NE(std::string(e.what()).find("timed out"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(s.isOpen());
}

TEST_F(FullBacklog, CloseFromAnotherThreadAbortsConnect) {
    TcpSocket s;
    auto result = std::async(std::launch::async, [&] {
        try {
            // The timeout of 60 seconds is far beyond the 10 second bound below, so running into
            // it cannot be mistaken for an abort.
            s.connect("127.0.0.1", listener.port(), 60000);
            return std::string("connected");
        } catch (const SocketError& e) {
            return std::string(e.what());
        }
    });
    // Nothing makes this wait for the connect to begin. Whether the close comes before or during
    // it, the connect must fail with the "closed" message.
    s.close();
    ASSERT_EQ(result.wait_for(kBound), std::future_status::ready);
    EXPECT_NE(result.get().find("closed"), std::string::npos);
    EXPECT_FALSE(s.isOpen());
}

TEST_F(Connected, ReadsExactlyAcrossSplitWritesAndKeepsTheRest) {
    EXPECT_TRUE(socket.isOpen());
    // The read of 8 starts on its own thread and has to gather pieces of 3, 2 and 6 bytes. It
    // takes "abcdefgh" out of the 11 sent, and the last three must stay for the next read.
    auto first = std::async(std::launch::async, [&] { return readString(socket, 8); });
    sendAll(peer, "abc");
    sendAll(peer, "de");
    sendAll(peer, "fghXYZ");
    ASSERT_EQ(first.wait_for(kBound), std::future_status::ready);
    EXPECT_EQ(first.get(), "abcdefgh");
    EXPECT_EQ(readString(socket, 3), "XYZ");
}

TEST_F(Connected, SmallWritesGoOutAtOnce) { EXPECT_TRUE(socket.noDelay()); }

TEST_F(Connected, AvailableCountsWhatArrivedAndNotYetRead) {
    EXPECT_EQ(socket.available(), 0u);
    sendAll(peer, "abcde");
    const auto end = std::chrono::steady_clock::now() + kBound;
    // Bytes arrive some time after the send returns, so the count is polled until all five are
    // there or the bound is reached.
    while (socket.available() < 5 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(socket.available(), 5u);
    EXPECT_EQ(readString(socket, 2), "ab");
    EXPECT_EQ(socket.available(), 3u);
    socket.close();
    // On a closed socket these two queries answer with zero and false, whereas reads and writes
    // throw.
    EXPECT_EQ(socket.available(), 0u);
    EXPECT_FALSE(socket.noDelay());
}

TEST_F(Connected, EndOfStreamInsideAReadThrows) {
    sendAll(peer, "abc");
    ::shutdown(peer, SHUT_WR);
    // Three bytes and then the end of the stream: a request for five can never be met, so it must
    // fail instead of waiting or returning short.
    EXPECT_THROW(readString(socket, 5), SocketError);
}

TEST_F(Connected, WritesEverythingOfALargeBuffer) {
    std::vector<uint8_t> data(3 * 1024 * 1024);
    // The multiplied index repeats every 256 bytes, and the shifted part changes the pattern every
    // 2048, so lost or swapped blocks show up in the comparison.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + (i >> 11));
    // The peer must drain the data while it is being written: three megabytes can fill the socket
    // buffers, and the write would then block with nobody reading.
    auto received = std::async(std::launch::async, [&] {
        std::vector<uint8_t> got;
        uint8_t buf[65536];
        while (got.size() < data.size()) {
            ssize_t n = ::recv(peer, buf, sizeof buf, 0);
            if (n <= 0) break;
            got.insert(got.end(), buf, buf + n);
        }
        return got;
    });
    socket.writeAll(data.data(), data.size());
    ASSERT_EQ(received.wait_for(kBound), std::future_status::ready);
    EXPECT_TRUE(received.get() == data);
}

TEST_F(Connected, CloseFromAnotherThreadEndsABlockedRead) {
    sendAll(peer, "k");
    // Tells the main thread that the reader has the first byte and is moving on to the read that
    // gets no data.
    std::promise<void> firstRead;
    auto reader = std::async(std::launch::async, [&] {
        readString(socket, 1);
        firstRead.set_value();
        try {
            readString(socket, 4);   // the peer sends nothing more
            return std::string("read");
        } catch (const SocketError& e) {
            return std::string(e.what());
        }
    });
    ASSERT_EQ(firstRead.get_future().wait_for(kBound), std::future_status::ready);
    socket.close();
    // A future from std::async waits for its thread when destroyed, so leaving the test with a
    // blocked reader would hang it.
    if (reader.wait_for(kBound) != std::future_status::ready) {
        ::shutdown(peer, SHUT_RDWR);   // free the reader so the test can end
        FAIL() << "close did not end the read";
    }
    EXPECT_NE(reader.get().find("closed"), std::string::npos);
    EXPECT_FALSE(socket.isOpen());
}

TEST_F(Connected, EverythingAfterCloseThrowsAndCloseIsIdempotent) {
    socket.close();
    socket.close();
    uint8_t b = 0;
    EXPECT_THROW(socket.readExactly(&b, 1), SocketError);
    EXPECT_THROW(socket.writeAll(&b, 1), SocketError);
    // Closing is final: the same object cannot be connected again, even though the listener is
    // still there.
    EXPECT_THROW(socket.connect("127.0.0.1", listener.port(), 1000), SocketError);
    // The peer sees the connection end.
    char c;
    // A result of 0 is the orderly end of the stream, not an error.
    EXPECT_EQ(::recv(peer, &c, 1, 0), 0);
}

// A socket that was never connected behaves like a closed one: reads and writes throw, and the
// available count is zero.
TEST(TcpSocketUnconnected, ReadAndWriteThrow) {
    TcpSocket s;
    uint8_t b = 0;
    EXPECT_FALSE(s.isOpen());
    EXPECT_THROW(s.readExactly(&b, 1), SocketError);
    EXPECT_THROW(s.writeAll(&b, 1), SocketError);
    EXPECT_EQ(s.available(), 0u);
}

}  // namespace
