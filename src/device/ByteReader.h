#pragma once
// Big-endian reader over an array of signed bytes (message payloads, records, byte assets).
// A read past the end throws std::out_of_range; the reader stays usable for the caller's catch.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteReader {
public:
    using Bytes = std::vector<int8_t>;

    ByteReader() = default;   // no array: a subclass supplies its own
    explicit ByteReader(Bytes data);
    // Shares the array with the caller; nothing is copied.
    explicit ByteReader(std::shared_ptr<const Bytes> data);
    // The packaged byte asset at the path; std::runtime_error when it is missing.
    explicit ByteReader(const std::string& resourcePath);
    virtual ~ByteReader() = default;

    // The small reads are inline: a message handler makes thousands of them.
    int8_t readByte() {
        if (buffer_ && position_ >= 0 && position_ < length()) return (*buffer_)[static_cast<size_t>(position_++)];
        failByte();
    }
    int8_t readSignedByte() { return readByte(); }
    int32_t readUnsignedByte() { return readByte() & 0xFF; }
    bool readBoolean() { return readByte() > 0; }
    int16_t readShort() { return static_cast<int16_t>(readUnsignedShort()); }
    int32_t readUnsignedShort() {
        if (const uint8_t* p = take(2)) return (int32_t{p[0]} << 8) | p[1];
        return readUnsignedShortPastEnd();
    }
    int32_t readInt() {
        if (const uint8_t* p = take(4))
            return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
        return readIntPastEnd();
    }
    int64_t readLong();
    // Signed 16-bit byte count, then that many UTF-8 bytes; malformed UTF-8 becomes U+FFFD.
    std::string readUTF();
    std::string readString() { return readUTF(); }

    // Fills the whole array byte by byte; returns its length.
    int32_t read(Bytes& array);
    // length bytes into array[offset] onward; nothing when length <= 0.
    void read(Bytes& array, int32_t offset, int32_t length);
    // Fills the array only when enough bytes remain; otherwise consumes nothing.
    void readFully(Bytes& array);

    // Length minus position; negative after a multi-byte read that ran past the end.
    int32_t available() const { return length() - position_; }
    void mark(int32_t readLimit);
    void reset();
    void close();

    int32_t position() const { return position_; }
    const std::shared_ptr<const Bytes>& buffer() const { return buffer_; }

protected:
    void setBuffer(std::shared_ptr<const Bytes> data);

private:
    int32_t length() const { return buffer_ ? static_cast<int32_t>(buffer_->size()) : 0; }
    // The next n bytes when all of them are there (position then moves past them); null otherwise.
    const uint8_t* take(int32_t n) {
        if (!buffer_ || position_ < 0 || n > length() - position_) return nullptr;
        const auto* at = reinterpret_cast<const uint8_t*>(buffer_->data()) + position_;
        position_ += n;
        return at;
    }
    // A byte read with none left: the position goes to the end, then std::out_of_range.
    [[noreturn]] void failByte();
    int32_t readUnsignedShortPastEnd();
    int32_t readIntPastEnd();
    // Multi-byte reads with bytes missing: advance, then fetch, so a missing byte leaves the
    // position one past it.
    uint8_t fetchNext();

    std::shared_ptr<const Bytes> buffer_;
    int32_t position_ = 0;
    int32_t markPosition_ = 0;
};
