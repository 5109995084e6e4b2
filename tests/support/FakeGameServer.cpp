/*
 * Plays the server's side of a connection from a script, on a real socket. The chained calls such
 * as accept, expect and send only queue steps; start runs them in order on a thread of their own,
 * and the first step that throws ends the script. The test thread meanwhile opens gates with
 * release, waits with waitDone or waitSteps and reads failures and frames. Those lists and the
 * released names are shared under mutex_, while the client socket and the key belong to the script
 * thread as long as it runs.
 */
#include "support/FakeGameServer.h"
#include "support/LowPorts.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "device/ByteWriter.h"
#include "net/FrameWriter.h"
#include "net/NetMessage.h"
#include "net/SessionReader.h"
#include "net/StreamKey.h"

namespace tsupport {

namespace {

// Ends the script with its message. The text "client closed the connection" also has a meaning in
// code: serveUntilClose compares against it.
struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

}  // namespace

FakeGameServer::FakeGameServer(bool mainSession, int stepTimeoutMs)
    : mainSession_(mainSession), stepTimeoutMs_(stepTimeoutMs), key_(std::make_unique<StreamKey>()) {
    // Below the ephemeral range: the server table keeps ports as signed 16-bit numbers.
    listenFd_ = bindLowPort(port_);
    // The destructor does not run when a constructor throws, so the socket is closed by hand here.
    if (::listen(listenFd_, 8) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("fake server: listen failed");
    }
}

// Stops the script before touching its sockets: the flag and the notify wake a waiting step, the
// polling steps see the flag within one poll interval, and only after the join are the descriptors
// closed.
FakeGameServer::~FakeGameServer() {
    {
        // Under the lock, so a waitFor step between its check and its wait cannot miss it.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
    closeClient();
    if (listenFd_ >= 0) ::close(listenFd_);
}

// Counts from the moment of the call. Steps call it while they run, so each gets its full time
// however long the earlier ones took.
std::chrono::steady_clock::time_point FakeGameServer::deadline() const {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(stepTimeoutMs_);
}

// Polls every millisecond, so the predicate needs no notification. It is asked once more at the
// end, for a change that came during the last sleep.
bool FakeGameServer::waitUntil(const std::function<bool()>& pred, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= end) return pred();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Builds one frame as the server sends it and runs the key over it. The command and the session
// kind decide between a 2-byte and a 3-byte length, by the same test the client's reader offers.
std::vector<uint8_t> FakeGameServer::encodeServerFrame(StreamKey& key, bool mainSession, int8_t command,
                                                       const Bytes& payload) {
    if (!SessionReader::isLargeCommand(command, mainSession)) {
        // The 2-byte form is the client's own frame.
        NetMessage message(command);
        message.writer().write(payload, 0, static_cast<int32_t>(payload.size()));
        return FrameWriter::encode(key, message);
    }
    const auto length = static_cast<uint32_t>(payload.size());
    // Three length bytes hold at most 0xFFFFFF.
    if (payload.size() > 0xFFFFFF) throw std::length_error("fake server: frame too long");
    std::vector<uint8_t> frame;
    frame.reserve(4 + payload.size());
    // A payload of 300 bytes (0x00012C) gives the length bytes AC 81 80 before the key is applied.
    frame.push_back(static_cast<uint8_t>(command));
    // Low byte first; each digit d travels as the signed byte d - 128.
    for (int shift = 0; shift < 24; shift += 8) frame.push_back(static_cast<uint8_t>(((length >> shift) & 0xFF) ^ 0x80));
    for (int8_t b : payload) frame.push_back(static_cast<uint8_t>(b));
    key.writeKey(frame.data(), frame.size());
    return frame;
}

// Nothing runs yet. The script thread walks steps_ without a lock, so the whole script has to be
// queued before start.
void FakeGameServer::add(std::string name, std::function<void()> run) {
    steps_.push_back({std::move(name), std::move(run)});
}

// Drops an earlier client first, so a script can accept again to play a reconnect.
FakeGameServer& FakeGameServer::accept() {
    add("accept", [this] {
        closeClient();
        const auto end = deadline();
        while (!stopping_) {
            pollfd p{listenFd_, POLLIN, 0};
            // Short polls instead of a blocking accept, so that the destructor and the deadline
            // are noticed.
            if (::poll(&p, 1, 10) > 0) {
                clientFd_ = ::accept(listenFd_, nullptr, nullptr);
                if (clientFd_ < 0) throw StepFailure("accept failed");
                // Each connection starts with a new key; one left from the last client would
                // garble the first frames.
                key_ = std::make_unique<StreamKey>();
                connections_ += 1;
                return;
            }
            if (std::chrono::steady_clock::now() >= end) throw StepFailure("no client connected in time");
        }
        throw StepFailure("stopped");
    });
    return *this;
}

// Collects n bytes however the stream splits them. The deadline is looked at only when a poll
// brings nothing, so bytes that have already arrived are still taken after it.
void FakeGameServer::readExactly(uint8_t* buffer, size_t n, std::chrono::steady_clock::time_point end) {
    if (clientFd_ < 0) throw StepFailure("no client connection");
    size_t got = 0;
    while (got < n) {
        if (stopping_) throw StepFailure("stopped");
        pollfd p{clientFd_, POLLIN, 0};
        const int r = ::poll(&p, 1, 10);
        if (r > 0) {
            const ssize_t k = ::recv(clientFd_, buffer + got, n - got, 0);
            if (k == 0) throw StepFailure("client closed the connection");
            if (k < 0) {
                if (errno == EINTR) continue;
                // A reset counts as a close and must carry the same text as the orderly one above.
                if (errno == ECONNRESET) throw StepFailure("client closed the connection");
                throw StepFailure(std::string("recv failed: ") + std::strerror(errno));
            }
            got += static_cast<size_t>(k);
        } else if (std::chrono::steady_clock::now() >= end) {
            throw StepFailure("timed out waiting for client bytes");
        }
    }
}

void FakeGameServer::writeAll(const std::vector<uint8_t>& bytes) {
    if (clientFd_ < 0) throw StepFailure("no client connection");
    size_t put = 0;
    while (put < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into EPIPE; without it SIGPIPE could
        // end the whole test process. A send may also take only part of the bytes, hence the loop.
        const ssize_t k = ::send(clientFd_, bytes.data() + put, bytes.size() - put, MSG_NOSIGNAL);
        if (k < 0) {
            if (errno == EINTR) continue;
            // A client that left while the server still spoke is one that closed.
            if (errno == EPIPE || errno == ECONNRESET) throw StepFailure("client closed the connection");
            throw StepFailure(std::string("send failed: ") + std::strerror(errno));
        }
        put += static_cast<size_t>(k);
    }
}

// Reads the header, decodes it to learn the length, then reads and decodes the payload. The key
// goes over the bytes in the order they arrived, and wire keeps them as they were before decoding.
FakeGameServer::ClientFrame FakeGameServer::readClientFrame(std::chrono::steady_clock::time_point end) {
    ClientFrame frame;
    frame.connection = connections_.load();
    uint8_t header[3];
    readExactly(header, 3, end);
    frame.wire.assign(header, header + 3);
    key_->readKey(header, 3);
    frame.command = static_cast<int8_t>(header[0]);
    // High byte first, unlike the long server frame: 01 2C is 300.
    const size_t length = (static_cast<size_t>(header[1]) << 8) | header[2];
    std::vector<uint8_t> payload(length);
    if (length > 0) readExactly(payload.data(), length, end);
    frame.wire.insert(frame.wire.end(), payload.begin(), payload.end());
    key_->readKey(payload.data(), payload.size());
    for (uint8_t b : payload) frame.payload.push_back(static_cast<int8_t>(b));
    return frame;
}

// Calls the log before taking the lock, so a log function may call frames() without a deadlock. It
// returns the caller's frame, not the stored one, which the growing vector could move.
const FakeGameServer::ClientFrame& FakeGameServer::keep(const ClientFrame& frame) {
    if (frameLog_) frameLog_(frame, false);
    std::lock_guard<std::mutex> lock(mutex_);
    frames_.push_back(frame);
    return frame;
}

FakeGameServer& FakeGameServer::expectKeyRequest() {
    add("expect key request", [this] {
        const ClientFrame frame = keep(readClientFrame(deadline()));
        // Compares the raw bytes: command -27 (0xE5) with length zero, sent before a key is set.
        const std::vector<uint8_t> want{0xE5, 0x00, 0x00};
        if (frame.wire != want) throw StepFailure("key request was " + hex(frame.wire));
    });
    return *this;
}

FakeGameServer& FakeGameServer::sendKey(const Bytes& rawKey, const std::string& auxHost, int32_t auxPort, int8_t flag) {
    add("send key", [this, rawKey, auxHost, auxPort, flag] {
        NetMessage m(SessionReader::kKeyExchange);
        m.writer().writeByte(static_cast<int32_t>(rawKey.size()));
        for (int8_t b : rawKey) m.writer().writeByte(b);
        m.writer().writeUTF(auxHost);
        m.writer().writeInt(auxPort);
        m.writer().writeByte(flag);
        writeAll(encodeServerFrame(*key_, mainSession_, m.command, m.getData()));
        // Set only after the frame is written, because the key message itself still travels
        // without the new key.
        key_->setKey(StreamKey::chain(rawKey));
    });
    return *this;
}

// Sends the payload as given and leaves key_ alone, so a script can send key messages of its own
// making.
FakeGameServer& FakeGameServer::sendKeyPayload(const Bytes& payload) {
    add("send key payload", [this, payload] {
        writeAll(encodeServerFrame(*key_, mainSession_, SessionReader::kKeyExchange, payload));
    });
    return *this;
}

// Takes the next frame that is not skipped and checks its command, then its payload if a check is
// given. A command that is itself expected is taken even when it is in the skip set.
FakeGameServer& FakeGameServer::expect(int8_t command, std::function<bool(ByteReader&)> check, const std::string& what) {
    add("expect " + std::to_string(command) + (what.empty() ? "" : " " + what), [this, command, check, what] {
        // One deadline for the whole wait, however many frames are dropped on the way.
        const auto end = deadline();
        ClientFrame frame = readClientFrame(end);
        while (skipped_.count(frame.command) != 0 && frame.command != command) {
            if (frameLog_) frameLog_(frame, true);
            frame = readClientFrame(end);
        }
        // Kept before the comparison, so an unexpected frame can still be seen in frames().
        // Skipped ones reach only the log.
        keep(frame);
        if (frame.command != command)
            throw StepFailure("expected command " + std::to_string(command) + ", got " + std::to_string(frame.command));
        if (check) {
            ByteReader reader(frame.payload);
            bool ok = false;
            // An exception from the check, such as reading past a short payload, is reported
            // together with the command.
            try {
                ok = check(reader);
            } catch (const std::exception& e) {
                throw StepFailure("payload check of " + std::to_string(command) + " threw: " + e.what());
            }
            if (!ok) throw StepFailure("payload of " + std::to_string(command) + " failed the check " + what);
        }
    });
    return *this;
}

// Replaces the former set rather than adding to it, and holds for the expect steps that run later.
// An empty set ends the skipping.
FakeGameServer& FakeGameServer::skip(std::set<int8_t> commands) {
    add("skip", [this, commands] { skipped_ = commands; });
    return *this;
}

// Reads and keeps the frames without answering.
FakeGameServer& FakeGameServer::drainUntilClose(int timeoutMs) {
    return serveUntilClose(timeoutMs, [](const ClientFrame*) { return std::vector<Reply>{}; });
}

// Answers frames until the client closes, which is the step's good end. After 50 ms without bytes,
// answer is called with null, so it can send something unasked. The time limit covers the whole
// step, not each frame.
FakeGameServer& FakeGameServer::serveUntilClose(int timeoutMs,
                                                std::function<std::vector<Reply>(const ClientFrame*)> answer) {
    add("serve until close", [this, timeoutMs, answer = std::move(answer)] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        const auto reply = [&](const ClientFrame* f) {
            for (const Reply& r : answer(f)) writeAll(encodeServerFrame(*key_, mainSession_, r.first, r.second));
        };
        try {
            for (;;) {
                if (stopping_) throw StepFailure("stopped");
                if (clientFd_ < 0) throw StepFailure("no client connection");
                pollfd p{clientFd_, POLLIN, 0};
                if (::poll(&p, 1, 50) > 0) {
                    // The frame is a temporary that lives until this statement ends, so answer may
                    // use the pointer during the call but must not keep it.
                    reply(&keep(readClientFrame(end)));
                } else if (std::chrono::steady_clock::now() >= end) {
                    throw StepFailure("timed out waiting for client bytes");
                } else {
                    reply(nullptr);
                }
            }
        } catch (const StepFailure& e) {
            // Only a close by the client ends the step well; a timeout, a stop or another error
            // goes on to runScript.
            if (std::string(e.what()) != "client closed the connection") throw;
        }
    });
    return *this;
}

FakeGameServer& FakeGameServer::send(int8_t command, const Bytes& payload) {
    add("send " + std::to_string(command),
        [this, command, payload] { writeAll(encodeServerFrame(*key_, mainSession_, command, payload)); });
    return *this;
}

// Joins frames into pieces of about 64 KB to save send calls. Each frame is encoded separately,
// since the key has to run over every one in order.
FakeGameServer& FakeGameServer::sendMany(int8_t command, const Bytes& payload, int count) {
    add("send " + std::to_string(count) + " x " + std::to_string(command), [this, command, payload, count] {
        constexpr size_t kPiece = 64 * 1024;
        std::vector<uint8_t> out;
        for (int i = 0; i < count; ++i) {
            const std::vector<uint8_t> frame = encodeServerFrame(*key_, mainSession_, command, payload);
            out.insert(out.end(), frame.begin(), frame.end());
            if (out.size() >= kPiece) {
                writeAll(out);
                out.clear();
            }
        }
        // Sends the rest that did not fill a piece.
        if (!out.empty()) writeAll(out);
    });
    return *this;
}

FakeGameServer& FakeGameServer::send(const NetMessage& message) { return send(message.command, message.getData()); }

FakeGameServer& FakeGameServer::sendRaw(const std::vector<uint8_t>& bytes) {
    add("send raw", [this, bytes] { writeAll(bytes); });
    return *this;
}

// Names stay in released_, so a release that comes before this step is not lost, and one release
// serves every later wait for the same name.
FakeGameServer& FakeGameServer::waitFor(const std::string& name) {
    add("wait for " + name, [this, name] {
        std::unique_lock<std::mutex> lock(mutex_);
        const bool ok = cv_.wait_until(lock, deadline(), [&] { return stopping_ || released_.count(name) > 0; });
        if (stopping_) throw StepFailure("stopped");
        if (!ok) throw StepFailure("not released in time: " + name);
    });
    return *this;
}

FakeGameServer& FakeGameServer::close() {
    add("close", [this] { closeClient(); });
    return *this;
}

// Passes when recv reports an end or an error; a single further byte fails the step.
FakeGameServer& FakeGameServer::expectClientClose() {
    add("expect client close", [this] {
        const auto end = deadline();
        while (!stopping_) {
            pollfd p{clientFd_, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                uint8_t b;
                const ssize_t k = ::recv(clientFd_, &b, 1, 0);
                if (k <= 0) return;
                throw StepFailure("client sent more bytes before closing");
            }
            if (std::chrono::steady_clock::now() >= end) throw StepFailure("client did not close in time");
        }
    });
    return *this;
}

// Can be called repeatedly, since the descriptor is set to -1 after the first close.
void FakeGameServer::closeClient() {
    if (clientFd_ >= 0) {
        ::shutdown(clientFd_, SHUT_RDWR);
        ::close(clientFd_);
        clientFd_ = -1;
    }
}

// For the test thread. The lock ends before the notify, so the woken step can take it at once.
void FakeGameServer::release(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_.insert(name);
    }
    cv_.notify_all();
}

void FakeGameServer::start() {
    thread_ = std::thread([this] { runScript(); });
}

// Runs the steps until one throws. Failures are numbered from 1: if the third step fails,
// stepsDone_ is 2 and the text says step 3.
void FakeGameServer::runScript() {
    for (const Step& step : steps_) {
        try {
            step.run();
        } catch (const std::exception& e) {
            std::lock_guard<std::mutex> lock(mutex_);
            failures_.push_back("step " + std::to_string(stepsDone_.load() + 1) + " (" + step.name + "): " + e.what());
            break;
        }
        stepsDone_ += 1;
    }
    // Set after a failure has been recorded, so a test that has seen waitDone succeed finds it in
    // failures().
    done_ = true;
}

// True means the script has ended, not that it passed; failures() tells that.
bool FakeGameServer::waitDone(int timeoutMs) {
    return waitUntil([this] { return done_.load(); }, timeoutMs);
}

// Also stops waiting when the script ends, then checks the count again. With n = 5 and a failure
// in step 3 it returns false without using up the timeout.
bool FakeGameServer::waitSteps(int n, int timeoutMs) {
    return waitUntil([this, n] { return stepsDone_.load() >= n || done_.load(); }, timeoutMs) && stepsDone_.load() >= n;
}

std::vector<std::string> FakeGameServer::failures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failures_;
}

// Returns a copy, so the caller can go through it while the script adds more.
std::vector<FakeGameServer::ClientFrame> FakeGameServer::frames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

}  // namespace tsupport
