// Small server messages a second through the real main session: the stand-in server on
// 127.0.0.1 keys the session and writes a burst of small frames as fast as the session takes
// them; the main thread drains the received queue as the host's GUI events do. One iteration
// is one connection (connect, key, burst, close); its time runs from the connect to the last
// message handed to the listener.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Threads.h"
#include "net/MessageListener.h"
#include "net/NetMessage.h"
#include "net/Session_ME.h"
#include "support/FakeGameServer.h"

namespace {

using tsupport::FakeGameServer;

// Reads each payload to its end, as a small handler would.
class CountingListener : public MessageListener {
public:
    void onMessage(const std::shared_ptr<NetMessage>& message) override {
        ByteReader& r = message->reader();
        while (r.available() > 0) sum += r.readByte();
        ++received;
    }
    void onConnectFail(bool) override { ended = true; }
    void onDisconnected(bool) override { ended = true; }
    void onConnectOK(bool) override {}

    int64_t received = 0;
    int64_t sum = 0;
    std::atomic<bool> ended{false};
};

// A character moving: id, x, y, direction (9 bytes).
const std::vector<int8_t> kMove{0, 0, 0x30, 0x39, 0x01, 0x20, 0x00, 0x7F, 3};

void BM_SessionSmallMessages(benchmark::State& state) {
    const auto burst = static_cast<int>(state.range(0));
    engine::setCurrentThreadName("Main");
    auto listener = std::make_shared<CountingListener>();
    auto session = Session_ME::getInstance();
    session->setHandler(listener);
    for (auto _ : state) {
        FakeGameServer server(true, 600000);
        server.accept().expectKeyRequest().sendKey({0x1F, 0x2E, 0x3D}).sendMany(20, kMove, burst).waitFor("end");
        server.start();
        listener->received = 0;
        listener->ended = false;
        const auto t0 = std::chrono::steady_clock::now();
        session->connect("127.0.0.1", server.port());
        while (listener->received < burst && !listener->ended) {
            session->update();
            std::this_thread::yield();
        }
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        session->close();
        server.release("end");
        server.waitDone();
        if (listener->received < burst) {
            state.SkipWithError("the connection ended before the burst was in");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * burst);
    benchmark::DoNotOptimize(listener->sum);
}
BENCHMARK(BM_SessionSmallMessages)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
