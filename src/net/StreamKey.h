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

    // Puts a chained key in force for both directions; the positions go on from where they stand.
    // std::invalid_argument for an empty key or one of more than 127 bytes.
    void setKey(Bytes chained);
    // Drops the key and sets both positions to 0; keyReceived is left to the next connect.
    void clear();

    bool keyReceived() const { return keyReceived_.load(); }
    void resetKeyReceived() { keyReceived_ = false; }

    // One sent / one received byte XOR the current key byte of that direction; the position
    // then moves on. Without a key the byte passes unchanged and no position moves.
    int8_t writeKey(int8_t b);
    int8_t readKey(int8_t b);
    // The same over a run of bytes, in order.
    void writeKey(uint8_t* bytes, size_t n);
    void readKey(uint8_t* bytes, size_t n);

    int32_t sendKeyPos() const { return sendKeyPos_.load(std::memory_order_relaxed); }
    int32_t recvKeyPos() const { return recvKeyPos_.load(std::memory_order_relaxed); }
    size_t keyLength() const;

private:
    static int8_t step(const Bytes& key, int32_t& pos, int8_t b);
    std::shared_ptr<const Bytes> snapshot() const;
    static void apply(const std::shared_ptr<const Bytes>& key, std::atomic<int32_t>& pos, uint8_t* bytes, size_t n);

    // The key is replaced on the reading thread while the sending thread uses it.
    mutable std::mutex keyMutex_;
    std::shared_ptr<const Bytes> key_;
    std::atomic<bool> keyReceived_{false};
    // Each used by one thread at a time (the frame writer, the reader); atomic only so that a
    // close from another thread can reset them.
    std::atomic<int32_t> sendKeyPos_{0};
    std::atomic<int32_t> recvKeyPos_{0};
};
