#pragma once
// A scripted stand-in for the game server, for end-to-end tests of the real sessions.
// It listens on 127.0.0.1 on a free port below 32768 and speaks the game's wire format through the
// project's own NetMessage, StreamKey and frame rules. The script runs on the server's own
// thread, one step after another; every wait in it is bounded, and a step that times out or
// sees the wrong thing records a failure and ends the script. Every client frame read is kept
// with its bytes as they came over the wire.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "device/ByteReader.h"

class NetMessage;
class StreamKey;

namespace tsupport {

class FakeGameServer {
public:
    using Bytes = std::vector<int8_t>;

    struct ClientFrame {
        int connection = 0;         // 1 for the first accepted connection, and so on
        int8_t command = 0;
        Bytes payload;              // unscrambled
        std::vector<uint8_t> wire;  // the frame's bytes as they travelled
    };

    // mainSession picks the client session's large-command set (66 is large only there).
    explicit FakeGameServer(bool mainSession = true, int stepTimeoutMs = 5000);
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    int port() const { return port_; }

    // --- script steps (added before start) ---------------------------------------------
    // Waits for the next client connection; the previous one, if any, is closed first.
    FakeGameServer& accept();
    // Expects the unscrambled key request: the three bytes E5 00 00.
    FakeGameServer& expectKeyRequest();
    // Sends message -27 with the raw key (chained on both sides), the second session's
    // address and flag; the key is in force from the next byte. Scrambled when already keyed.
    FakeGameServer& sendKey(const Bytes& rawKey, const std::string& auxHost = "", int32_t auxPort = 0,
                            int8_t flag = 0);
    // Sends a -27 with just these payload bytes (a broken or odd key message); no key change.
    FakeGameServer& sendKeyPayload(const Bytes& payload);
    // Expects the next client frame to carry this command and, when given, a payload that
    // satisfies the check (which reads it through a ByteReader).
    FakeGameServer& expect(int8_t command, std::function<bool(ByteReader&)> check = {},
                           const std::string& what = "");
    // From here on, expect() reads and drops client frames of these commands (an empty set
    // stops skipping). Dropped frames are not kept in frames().
    FakeGameServer& skip(std::set<int8_t> commands);
    // Reads client frames until the client closes the connection, answering none; bounded
    // by timeoutMs rather than the step timeout.
    FakeGameServer& drainUntilClose(int timeoutMs);
    // Like drainUntilClose, but sends what answer returns: called with each client frame, and
    // with null about every 50 ms while the client is quiet (for replies that come later).
    using Reply = std::pair<int8_t, Bytes>;
    FakeGameServer& serveUntilClose(int timeoutMs, std::function<std::vector<Reply>(const ClientFrame*)> answer);
    // Sends one server frame (2- or 3-byte length by the command), scrambled once keyed.
    FakeGameServer& send(int8_t command, const Bytes& payload = {});
    FakeGameServer& send(const NetMessage& message);
    // Sends count copies of one server frame, written in large pieces as a busy server would.
    FakeGameServer& sendMany(int8_t command, const Bytes& payload, int count);
    // Sends bytes as they stand, without key or framing.
    FakeGameServer& sendRaw(const std::vector<uint8_t>& bytes);
    // Waits until the test calls release(name).
    FakeGameServer& waitFor(const std::string& name);
    // Closes the current client connection.
    FakeGameServer& close();
    // Waits until the client has closed the connection (end of stream).
    FakeGameServer& expectClientClose();

    // Called on the script's thread with every client frame read, dropped ones too (set
    // before start).
    void onFrame(std::function<void(const ClientFrame&, bool skipped)> log) { frameLog_ = std::move(log); }

    void start();
    // Lets a waitFor(name) step go on.
    void release(const std::string& name);
    // Waits until the script has run to its end; false on timeout.
    bool waitDone(int timeoutMs = 10000);
    // Number of steps finished so far.
    int stepsDone() const { return stepsDone_.load(); }
    // Number of steps scripted so far (set the script before start()).
    int stepsScripted() const { return static_cast<int>(steps_.size()); }
    bool waitSteps(int n, int timeoutMs = 10000);

    std::vector<std::string> failures() const;
    std::vector<ClientFrame> frames() const;
    int connections() const { return connections_.load(); }

    // Polls pred every millisecond until it holds or the deadline passes.
    static bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 5000);

    // The server's frame for a command (2- or 3-byte length), scrambled with key's send position.
    static std::vector<uint8_t> encodeServerFrame(StreamKey& key, bool mainSession, int8_t command,
                                                  const Bytes& payload);

private:
    struct Step {
        std::string name;
        std::function<void()> run;   // throws StepFailure
    };

    void add(std::string name, std::function<void()> run);
    void runScript();
    void readExactly(uint8_t* buffer, size_t n, std::chrono::steady_clock::time_point end);
    void writeAll(const std::vector<uint8_t>& bytes);
    ClientFrame readClientFrame(std::chrono::steady_clock::time_point end);
    // Logs the frame and adds it to frames().
    const ClientFrame& keep(const ClientFrame& frame);
    void closeClient();
    std::chrono::steady_clock::time_point deadline() const;

    bool mainSession_;
    int stepTimeoutMs_;
    int listenFd_ = -1;
    int clientFd_ = -1;
    int port_ = 0;
    std::unique_ptr<StreamKey> key_;
    std::vector<Step> steps_;
    std::set<int8_t> skipped_;   // touched only by the script's thread
    std::function<void(const ClientFrame&, bool)> frameLog_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> stepsDone_{0};
    std::atomic<bool> done_{false};
    std::atomic<int> connections_{0};

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::set<std::string> released_;
    std::vector<std::string> failures_;
    std::vector<ClientFrame> frames_;
};

}  // namespace tsupport
