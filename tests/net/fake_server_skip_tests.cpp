// The stand-in server's skipping of client frames it does not script, over a plain socket.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/FakeGameServer.h"

namespace {

using tsupport::FakeGameServer;

// A client that writes unkeyed 2-byte-length frames.
class RawClient {
public:
    explicit RawClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawClient() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool connected() const { return connected_; }
    void frame(int8_t command, std::vector<uint8_t> payload = {}) {
        std::vector<uint8_t> out{static_cast<uint8_t>(command), static_cast<uint8_t>(payload.size() >> 8),
                                 static_cast<uint8_t>(payload.size() & 0xFF)};
        out.insert(out.end(), payload.begin(), payload.end());
        ASSERT_EQ(::send(fd_, out.data(), out.size(), MSG_NOSIGNAL), static_cast<ssize_t>(out.size()));
    }
    void close() {
        ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

struct SkipCase {
    std::string name;
    std::set<int8_t> skipped;
    std::vector<int8_t> sent;   // before the expected -29
    bool passes;
    std::vector<int8_t> kept;   // frames() afterwards
};

class FakeServerSkipTest : public ::testing::TestWithParam<SkipCase> {};

TEST_P(FakeServerSkipTest, ExpectDropsOnlyTheSkippedCommands) {
    const SkipCase& c = GetParam();
    FakeGameServer server;
    std::vector<int8_t> logged;
    int droppedLogged = 0;
    server.onFrame([&](const FakeGameServer::ClientFrame& f, bool skipped) {
        logged.push_back(f.command);
        droppedLogged += skipped ? 1 : 0;
    });
    server.accept().skip(c.skipped).expect(-29).skip({}).expect(5);
    server.start();
    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    for (int8_t command : c.sent) client.frame(command, {1, 2});
    client.frame(-29, {9});
    client.frame(5);
    ASSERT_TRUE(server.waitDone());
    EXPECT_EQ(server.failures().empty(), c.passes);
    std::vector<int8_t> kept;
    for (const auto& f : server.frames()) kept.push_back(f.command);
    EXPECT_EQ(kept, c.kept);
    if (c.passes) {
        EXPECT_EQ(logged.size(), c.sent.size() + 2);
        EXPECT_EQ(droppedLogged, static_cast<int>(c.sent.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FakeServerSkipTest,
    ::testing::Values(SkipCase{"nothing_to_skip", {-7, -67, 66}, {}, true, {-29, 5}},
                      SkipCase{"skipped_frames_between", {-7, -67, 66}, {-7, 66, -67, -7}, true, {-29, 5}},
                      SkipCase{"an_unskipped_frame_fails", {-7}, {-7, 12}, false, {12}},
                      // The expected command wins over the skip set.
                      SkipCase{"expected_command_in_the_set", {-29, -7}, {-7}, true, {-29, 5}}),
    [](const auto& info) { return info.param.name; });

TEST(FakeServerDrainTest, DrainKeepsEveryFrameUntilTheClientCloses) {
    FakeGameServer server;
    server.accept().drainUntilClose(5000);
    server.start();
    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    client.frame(-7);
    client.frame(66, {1});
    client.close();
    ASSERT_TRUE(server.waitDone());
    EXPECT_TRUE(server.failures().empty());
    std::vector<int8_t> kept;
    for (const auto& f : server.frames()) kept.push_back(f.command);
    EXPECT_EQ(kept, (std::vector<int8_t>{-7, 66}));
}

}  // namespace
