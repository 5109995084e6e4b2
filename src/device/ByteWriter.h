#pragma once
// Big-endian writer into a growing array of signed bytes (request payloads, records).
#include <cstdint>
#include <string>
#include <vector>

class ByteWriter {
public:
    using Bytes = std::vector<int8_t>;
    static constexpr int32_t kInitialCapacity = 2048;
    // The string form's count is read back as a signed 16-bit value.
    static constexpr int32_t kMaxUtfBytes = 32767;

    ByteWriter();

    // The low 8 bits; bool and int8_t arrive here as 1/0 and their value.
    void writeByte(int32_t value);
    void writeShort(int32_t value);
    void writeInt(int32_t value);
    // 0, then the low 8 bits of the unit: the high byte is not written.
    void writeChar(char16_t c);
    void write(const Bytes& array, int32_t offset, int32_t length);
    // 16-bit byte count, then the UTF-8 bytes. A text over kMaxUtfBytes bytes throws
    // std::length_error and writes nothing: its count could not be read back.
    void writeUTF(const std::string& text);

    // Exactly the bytes written so far (empty when nothing was written).
    Bytes getData() const;
    void close();
    void ensureCapacity(int32_t n);

    int32_t position() const { return position_; }
    int32_t capacity() const { return capacity_; }

private:
    void put(int32_t value) { buffer_[static_cast<size_t>(position_++)] = static_cast<int8_t>(value); }
    void checkOpen() const;

    Bytes buffer_;
    int32_t position_ = 0;
    int32_t capacity_ = kInitialCapacity;
    bool closed_ = false;
};
