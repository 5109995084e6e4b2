// Decoding and dispatching a recorded server stream of 100,000 keyed frames (2- and 3-byte
// lengths) through the session's frame reader, NetMessage and checked ByteReader, into
// handlers that read their payloads, against a plain scan of the same bytes with an unchecked
// pointer reader. Both run alternately in each iteration; "ratio" is checked time / plain time.
// The plain scan takes strings as they stand; "ratio_validated" compares against the same scan
// checking each string's UTF-8 as every received text must be checked, the one step of the checked
// path the plain scan leaves out.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "device/ByteWriter.h"
#include "device/TextUtil.h"
#include "net/NetMessage.h"
#include "net/SessionReader.h"
#include "net/StreamKey.h"

namespace {

constexpr int kFrames = 100000;
const std::vector<int8_t> kRawKey{0x1F, 0x2E, 0x3D, 0x4C, 0x5B, 0x6A, 0x79};
const std::array<int8_t, 8> kSmallCommands{1, 2, 20, 33, 45, -5, -30, -28};
const std::array<int8_t, 3> kLargeCommands{66, -32, 11};

// Payloads are runs of (int, short, byte, text); handlers read them to the end.
std::vector<int8_t> makePayload(std::mt19937& rng, int groups) {
    ByteWriter w;
    for (int g = 0; g < groups; ++g) {
        w.writeInt(static_cast<int32_t>(rng()));
        w.writeShort(static_cast<int32_t>(rng()));
        w.writeByte(static_cast<int32_t>(rng()));
        w.writeUTF(std::string(rng() % 24, 'a'));
    }
    return w.getData();
}

// The server's side: frames scrambled with the chained key, as the stand-in server writes them.
std::vector<uint8_t> recordStream() {
    std::mt19937 rng(12345);
    StreamKey key;
    key.setKey(StreamKey::chain(kRawKey));
    std::vector<uint8_t> out;
    for (int i = 0; i < kFrames; ++i) {
        const bool large = i % 10 == 0;
        const int8_t command = large ? kLargeCommands[rng() % kLargeCommands.size()]
                                     : kSmallCommands[rng() % kSmallCommands.size()];
        const std::vector<int8_t> payload = makePayload(rng, large ? 40 + static_cast<int>(rng() % 200) : 1 + static_cast<int>(rng() % 8));
        const auto n = static_cast<uint32_t>(payload.size());
        std::vector<uint8_t> frame{static_cast<uint8_t>(command)};
        if (large) {
            for (int shift = 0; shift < 24; shift += 8) frame.push_back(static_cast<uint8_t>(((n >> shift) & 0xFF) ^ 0x80));
        } else {
            frame.push_back(static_cast<uint8_t>(n >> 8));
            frame.push_back(static_cast<uint8_t>(n));
        }
        for (int8_t b : payload) frame.push_back(static_cast<uint8_t>(b));
        key.writeKey(frame.data(), frame.size());
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

// --- checked path: the session's reader, NetMessage, ByteReader, a handler table ----------
int64_t gSink = 0;

void readGroups(NetMessage& m) {
    ByteReader& r = m.reader();
    while (r.available() > 0) {
        gSink += r.readInt();
        gSink += r.readShort();
        gSink += r.readByte();
        gSink += static_cast<int64_t>(r.readUTF().size());
    }
}

using Handler = void (*)(NetMessage&);
std::array<Handler, 256> makeTable() {
    std::array<Handler, 256> table{};
    for (int8_t c : kSmallCommands) table[static_cast<uint8_t>(c)] = &readGroups;
    for (int8_t c : kLargeCommands) table[static_cast<uint8_t>(c)] = &readGroups;
    return table;
}
const std::array<Handler, 256> kTable = makeTable();

int checkedRun(const std::vector<uint8_t>& stream) {
    StreamKey key;
    key.setKey(StreamKey::chain(kRawKey));
    SessionReader::BufferSource source(stream.data(), stream.size());
    SessionReader reader(key, true, source);
    int frames = 0;
    while (auto m = reader.readMessage()) {
        if (Handler h = kTable[static_cast<uint8_t>(m->command)]) {
            try {
                h(*m);
            } catch (...) {
            }
        }
        ++frames;
    }
    return frames;
}

// --- plain path: one pass over the bytes, unscrambled into a scratch buffer, read by pointer --
template <bool Validate>
struct PlainReader {
    const uint8_t* p;
    const uint8_t* end;
    int32_t readInt() {
        const int32_t v = static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]);
        p += 4;
        return v;
    }
    int16_t readShort() {
        const auto v = static_cast<int16_t>((p[0] << 8) | p[1]);
        p += 2;
        return v;
    }
    int8_t readByte() { return static_cast<int8_t>(*p++); }
    std::string readUTF() {
        const size_t n = (size_t(p[0]) << 8) | p[1];
        const char* first = reinterpret_cast<const char*>(p + 2);
        p += 2 + n;
        if constexpr (Validate) return TextUtil::validUtf8(first, first + n);
        return std::string(first, n);
    }
};

template <bool Validate>
int plainRun(const std::vector<uint8_t>& stream, std::vector<uint8_t>& scratch) {
    std::vector<uint8_t> key(kRawKey.begin(), kRawKey.end());
    for (size_t i = 1; i < key.size(); ++i) key[i] ^= key[i - 1];
    size_t kp = 0;
    auto unscramble = [&](uint8_t b) {
        b ^= key[kp];
        if (++kp == key.size()) kp = 0;
        return b;
    };
    const uint8_t* p = stream.data();
    const uint8_t* end = p + stream.size();
    int frames = 0;
    while (p < end) {
        const auto command = static_cast<int8_t>(unscramble(*p++));
        size_t n;
        if (command == 66 || command == -32 || command == 11) {
            n = size_t(unscramble(p[0]) ^ 0x80) | (size_t(unscramble(p[1]) ^ 0x80) << 8) | (size_t(unscramble(p[2]) ^ 0x80) << 16);
            p += 3;
        } else {
            n = (size_t(unscramble(p[0])) << 8) | unscramble(p[1]);
            p += 2;
        }
        scratch.resize(n);
        for (size_t i = 0; i < n; ++i) scratch[i] = unscramble(p[i]);
        p += n;
        PlainReader<Validate> r{scratch.data(), scratch.data() + n};
        while (r.p < r.end) {
            gSink += r.readInt();
            gSink += r.readShort();
            gSink += r.readByte();
            gSink += static_cast<int64_t>(r.readUTF().size());
        }
        ++frames;
    }
    return frames;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_NetDecodeDispatch(benchmark::State& state) {
    const std::vector<uint8_t> stream = recordStream();
    std::vector<uint8_t> scratch;
    double checkedTotal = 0, plainTotal = 0, validatedTotal = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int a = checkedRun(stream);
        const auto t1 = std::chrono::steady_clock::now();
        const int b = plainRun<false>(stream, scratch);
        const auto t2 = std::chrono::steady_clock::now();
        const int c = plainRun<true>(stream, scratch);
        const auto t3 = std::chrono::steady_clock::now();
        if (a != kFrames || b != kFrames || c != kFrames) state.SkipWithError("frame count mismatch");
        benchmark::DoNotOptimize(gSink);
        checkedTotal += seconds(t1 - t0);
        plainTotal += seconds(t2 - t1);
        validatedTotal += seconds(t3 - t2);
        state.SetIterationTime(seconds(t1 - t0));
    }
    const double mb = static_cast<double>(stream.size()) * static_cast<double>(state.iterations()) / 1e6;
    state.counters["checked_MBps"] = checkedTotal > 0 ? mb / checkedTotal : 0;
    state.counters["plain_MBps"] = plainTotal > 0 ? mb / plainTotal : 0;
    state.counters["ratio"] = plainTotal > 0 ? checkedTotal / plainTotal : 0;
    state.counters["ratio_validated"] = validatedTotal > 0 ? checkedTotal / validatedTotal : 0;
    state.counters["stream_MB"] = static_cast<double>(stream.size()) / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(stream.size()) * state.iterations());
}
BENCHMARK(BM_NetDecodeDispatch)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
