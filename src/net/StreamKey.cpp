#include "net/StreamKey.h"

#include <stdexcept>

StreamKey::Bytes StreamKey::chain(Bytes raw) {
    for (size_t i = 1; i < raw.size(); ++i) raw[i] = static_cast<int8_t>(raw[i] ^ raw[i - 1]);
    return raw;
}

void StreamKey::setKey(Bytes chained) {
    if (chained.empty() || chained.size() > 127) throw std::invalid_argument("stream key must have 1 to 127 bytes");
    auto key = std::make_shared<const Bytes>(std::move(chained));
    {
        std::lock_guard<std::mutex> lock(keyMutex_);
        key_ = std::move(key);
    }
    keyReceived_ = true;
}

void StreamKey::clear() {
    {
        std::lock_guard<std::mutex> lock(keyMutex_);
        key_.reset();
    }
    sendKeyPos_ = 0;
    recvKeyPos_ = 0;
}

size_t StreamKey::keyLength() const {
    auto key = snapshot();
    return key ? key->size() : 0;
}

std::shared_ptr<const StreamKey::Bytes> StreamKey::snapshot() const {
    std::lock_guard<std::mutex> lock(keyMutex_);
    return key_;
}

int8_t StreamKey::step(const Bytes& key, int32_t& pos, int8_t b) {
    // A replacing key may be shorter than the position reached with the old one.
    if (pos < 0 || static_cast<size_t>(pos) >= key.size()) pos = 0;
    const int8_t out = static_cast<int8_t>(b ^ key[static_cast<size_t>(pos)]);
    ++pos;
    if (static_cast<size_t>(pos) >= key.size()) pos = 0;
    return out;
}

void StreamKey::apply(const std::shared_ptr<const Bytes>& key, std::atomic<int32_t>& pos, uint8_t* bytes, size_t n) {
    if (!key) return;
    int32_t p = pos.load(std::memory_order_relaxed);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(step(*key, p, static_cast<int8_t>(bytes[i])));
    pos.store(p, std::memory_order_relaxed);
}

int8_t StreamKey::writeKey(int8_t b) {
    auto u = static_cast<uint8_t>(b);
    apply(snapshot(), sendKeyPos_, &u, 1);
    return static_cast<int8_t>(u);
}

int8_t StreamKey::readKey(int8_t b) {
    auto u = static_cast<uint8_t>(b);
    apply(snapshot(), recvKeyPos_, &u, 1);
    return static_cast<int8_t>(u);
}

void StreamKey::writeKey(uint8_t* bytes, size_t n) { apply(snapshot(), sendKeyPos_, bytes, n); }

void StreamKey::readKey(uint8_t* bytes, size_t n) { apply(snapshot(), recvKeyPos_, bytes, n); }
