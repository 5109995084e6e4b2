#pragma once
// The stream key of one connection: the chained key bytes and the separate positions of the
// sent and the received bytes. Every byte on the wire, once keyed, is XORed with the next key
// byte of its direction.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class StreamKey {
public:
    using Bytes = std::vector<int8_t>;

    // Chains the raw key as it arrives in message -27: each byte is XORed with the chained byte
    // before it. A key of one byte is left as it is.
    static Bytes chain(Bytes raw);

    // Puts a chained key in force for both directions; the positions go on from where they
    // stand (a position past the new key's end starts again at its first byte).
    // std::invalid_argument for an empty key or one of more than 127 bytes.
    void setKey(Bytes chained);
    // Drops the key and sets both positions to 0; keyReceived is left to the next connect.
    void clear();

    bool keyReceived() const { return keyReceived_.load(); }

    // One sent / one received byte XOR the current key byte of that direction; the position
    // then moves on. Without a key the byte passes unchanged and no position moves.
    int8_t writeKey(int8_t b);
    int8_t readKey(int8_t b);
    // The same over a run of bytes, in order.
    void writeKey(uint8_t* bytes, size_t n);
    void readKey(uint8_t* bytes, size_t n);

    int32_t sendKeyPos() const { return send_.pos.load(std::memory_order_relaxed); }
    int32_t recvKeyPos() const { return recv_.pos.load(std::memory_order_relaxed); }

private:
    // One direction, used by one thread at a time (the frame writer, the reader). It keeps its
    // own copy of the key and refreshes it when the key's version moves, so a byte run costs
    // one atomic load, not a lock. The position is atomic only so that a close from another
    // thread can reset it.
    struct Direction {
        std::atomic<int32_t> pos{0};
        std::vector<uint8_t> wide;   // the key repeated to at least kWide bytes; empty: no key
        int32_t size = 0;            // the key's own length
        uint64_t version = 0;
    };
    static constexpr size_t kWide = 256;

    void apply(Direction& d, uint8_t* bytes, size_t n);

    // The key is replaced on the reading thread while the sending thread uses it.
    std::mutex keyMutex_;
    std::shared_ptr<const Bytes> key_;
    std::atomic<uint64_t> version_{0};
    std::atomic<bool> keyReceived_{false};
    Direction send_;
    Direction recv_;
};
