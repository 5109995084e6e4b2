/*
 * Scrambles and unscrambles bytes by XOR with a repeating key, each direction keeping its own
 * position. setKey and clear swap the shared key under a mutex and raise the version; apply
 * compares versions and rebuilds its direction's private copy when they differ.
 */
#include "net/StreamKey.h"

#include <algorithm>
#include <stdexcept>

StreamKey::Bytes StreamKey::chain(Bytes raw) {
    // Runs forwards over bytes already chained: 5, 3, 6 becomes 5, 6, 0.
    for (size_t i = 1; i < raw.size(); ++i) raw[i] = static_cast<int8_t>(raw[i] ^ raw[i - 1]);
    return raw;
}

void StreamKey::setKey(Bytes chained) {
    if (chained.empty() || chained.size() > 127) throw std::invalid_argument("stream key must have 1 to 127 bytes");
    auto key = std::make_shared<const Bytes>(std::move(chained));
    {
        std::lock_guard<std::mutex> lock(keyMutex_);
        key_ = std::move(key);
        version_.fetch_add(1, std::memory_order_release);
    }
    // Set last, so whoever sees it true finds the key already stored.
    keyReceived_ = true;
}

void StreamKey::clear() {
    {
        std::lock_guard<std::mutex> lock(keyMutex_);
        key_.reset();
        // The new version makes each direction drop its copy at its next use.
        version_.fetch_add(1, std::memory_order_release);
    }
    send_.pos = 0;
    recv_.pos = 0;
}

void StreamKey::apply(Direction& d, uint8_t* bytes, size_t n) {
    const uint64_t version = version_.load(std::memory_order_acquire);
    if (version != d.version) {
        std::lock_guard<std::mutex> lock(keyMutex_);
        d.wide.clear();
        d.size = key_ ? static_cast<int32_t>(key_->size()) : 0;
        if (d.size > 0)
            while (d.wide.size() < kWide) d.wide.insert(d.wide.end(), key_->begin(), key_->end());
        // Read again under the lock, since the key may have changed after the first load; this is
        // the version of the key just copied.
        d.version = version_.load(std::memory_order_relaxed);
    }
    if (d.size == 0 || n == 0) return;
    const int32_t size = d.size;
    int32_t pos = d.pos.load(std::memory_order_relaxed);
    // A shorter key may have replaced the one this position belonged to.
    if (pos < 0 || pos >= size) pos = 0;
    // Long runs over the repeated key, so the inner loop has no wrap test.
    const size_t wide = d.wide.size();
    const uint8_t* __restrict key = d.wide.data();
    uint8_t* __restrict out = bytes;
    while (n > 0) {
        // With a 10-byte key the copy is 260 bytes. From position 4, 300 bytes go as a run of 256,
        // ending at position 0, then one of 44, ending at 4.
        const size_t run = std::min(n, wide - static_cast<size_t>(pos));
        const uint8_t* __restrict k = key + pos;
        for (size_t i = 0; i < run; ++i) out[i] ^= k[i];
        out += run;
        n -= run;
        pos = static_cast<int32_t>((static_cast<size_t>(pos) + run) % static_cast<size_t>(size));
    }
    d.pos.store(pos, std::memory_order_relaxed);
}

int8_t StreamKey::writeKey(int8_t b) {
    auto u = static_cast<uint8_t>(b);
    apply(send_, &u, 1);
    return static_cast<int8_t>(u);
}

int8_t StreamKey::readKey(int8_t b) {
    auto u = static_cast<uint8_t>(b);
    apply(recv_, &u, 1);
    return static_cast<int8_t>(u);
}

void StreamKey::writeKey(uint8_t* bytes, size_t n) { apply(send_, bytes, n); }

void StreamKey::readKey(uint8_t* bytes, size_t n) { apply(recv_, bytes, n); }
