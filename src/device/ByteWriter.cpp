/*
 * Appends big-endian integers and texts to a buffer that is always resized to its full capacity,
 * with position_ marking where the written part ends. The writers first reserve room through
 * ensureCapacity, then store through put, which checks no bounds itself. close is final: it resets
 * the state, after which getData returns an empty array.
 */
#include "device/ByteWriter.h"

#include <limits>
#include <stdexcept>

ByteWriter::ByteWriter() : buffer_(static_cast<size_t>(kInitialCapacity)) {}

void ByteWriter::checkOpen() const {
    if (closed_) throw std::logic_error("write to a closed ByteWriter");
}

void ByteWriter::ensureCapacity(int32_t n) {
    checkOpen();
    // position_ never exceeds capacity_, so the subtraction cannot overflow as position_ + n
    // could.
    if (n <= 0 || n <= capacity_ - position_) return;
    // The extra 1024 spares a resize on every small write: a full 2048-byte buffer asked for 4
    // more grows to 3076.
    const int64_t grown = static_cast<int64_t>(capacity_) + n + 1024;
    if (grown > std::numeric_limits<int32_t>::max()) throw std::length_error("ByteWriter too large");
    buffer_.resize(static_cast<size_t>(grown));
    capacity_ = static_cast<int32_t>(grown);
}

void ByteWriter::writeByte(int32_t value) {
    ensureCapacity(1);
    put(value);
}

void ByteWriter::writeShort(int32_t value) {
    ensureCapacity(2);
    put(value >> 8);
    put(value);
}

void ByteWriter::writeInt(int32_t value) {
    ensureCapacity(4);
    put(value >> 24);
    put(value >> 16);
    put(value >> 8);
    put(value);
}

void ByteWriter::writeChar(char16_t c) {
    writeByte(0);
    writeByte(c);
}

void ByteWriter::write(const Bytes& array, int32_t offset, int32_t length) {
    if (length <= 0) return;
    const auto size = static_cast<int64_t>(array.size());
    // Testing offset first keeps size - offset from going negative.
    if (offset < 0 || offset > size || length > size - offset)
        throw std::out_of_range("write source range outside the array");
    for (int32_t i = 0; i < length; ++i) writeByte(array[static_cast<size_t>(offset + i)]);
}

void ByteWriter::writeUTF(const std::string& text) {
    checkOpen();
    if (text.size() > static_cast<size_t>(kMaxUtfBytes)) throw std::length_error("text too long for the string form");
    const auto n = static_cast<int32_t>(text.size());
    writeShort(n);
    // Reserves the whole text at once, so the loop can call put directly.
    ensureCapacity(n);
    for (char ch : text) put(static_cast<uint8_t>(ch));
}

ByteWriter::Bytes ByteWriter::getData() const {
    if (closed_) return {};
    return Bytes(buffer_.begin(), buffer_.begin() + position_);
}

void ByteWriter::close() {
    buffer_ = Bytes();
    position_ = 0;
    capacity_ = 0;
    closed_ = true;
}
