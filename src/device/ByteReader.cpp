/*
 * Holds the parts of the reader that are not inline: loading, strings, block reads, and the slow
 * paths for data that ends too soon. The array is shared and read-only, and position_ is the one
 * cursor that all reads move. Multi-byte reads first try take(), which moves the cursor only when
 * all the bytes are there, and otherwise fetch byte by byte until one is missing and the read
 * throws.
 */
#include "device/ByteReader.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "device/ByteArrayConverter.h"
#include "device/TextUtil.h"
#include "engine/Resources.h"

namespace {
const char* const kEof = " loi doc sbyte eof ";

std::shared_ptr<const ByteReader::Bytes> checkedSize(std::shared_ptr<const ByteReader::Bytes> data) {
    // Positions are 32-bit; a larger array could never be read to its end.
    if (data && data->size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("byte array too large for a reader");
    // A null array passes through and leaves a reader of length 0.
    return data;
}

std::shared_ptr<const ByteReader::Bytes> loadAsset(const std::string& path) {
    auto bytes = engine::Resources::loadBytes(path);
    if (!bytes) throw std::runtime_error("missing byte resource " + path);
    return std::make_shared<const ByteReader::Bytes>(ByteArrayConverter::toSigned(*bytes));
}
}  // namespace

ByteReader::ByteReader(Bytes data) : buffer_(checkedSize(std::make_shared<const Bytes>(std::move(data)))) {}

ByteReader::ByteReader(std::shared_ptr<const Bytes> data) : buffer_(checkedSize(std::move(data))) {}

ByteReader::ByteReader(const std::string& resourcePath) : buffer_(checkedSize(loadAsset(resourcePath))) {}

void ByteReader::setBuffer(std::shared_ptr<const Bytes> data) {
    // An oversized array throws before the assignment, so the old buffer, position and mark all
    // survive. On success the mark is rewound too, as an old one could lie past the end of the new
    // array.
    buffer_ = checkedSize(std::move(data));
    position_ = 0;
    markPosition_ = 0;
}

void ByteReader::failByte() {
    // Leaves available() at 0 after the failure.
    if (buffer_) position_ = length();
    throw std::out_of_range(kEof);
}

uint8_t ByteReader::fetchNext() {
    const int32_t at = position_;
    // Moves before the check. With one byte left, readInt() takes it, steps past the missing one
    // and throws, leaving available() at -1.
    position_ = at + 1;
    if (!buffer_ || at < 0 || at >= length()) throw std::out_of_range("read past the end of the data");
    return static_cast<uint8_t>((*buffer_)[static_cast<size_t>(at)]);
}

int32_t ByteReader::readUnsignedShortPastEnd() {
    // Two separate statements, because the operands of | have no fixed order and the bytes could
    // swap.
    const int32_t hi = fetchNext();
    const int32_t lo = fetchNext();
    return (hi << 8) | lo;
}

int32_t ByteReader::readIntPastEnd() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | fetchNext();
    return static_cast<int32_t>(v);
}

int64_t ByteReader::readLong() {
    // Collected unsigned so that shifting into the top bit is well defined; eight bytes of 0xFF
    // become -1 in the final cast.
    uint64_t v = 0;
    if (const uint8_t* p = take(8)) {
        for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
    } else {
        for (int i = 0; i < 8; ++i) v = (v << 8) | fetchNext();
    }
    return static_cast<int64_t>(v);
}

std::string ByteReader::readUTF() {
    // The count is signed, so 0xFFFF reads as -1 and is refused; the longest string is 32767
    // bytes.
    const int32_t n = readShort();
    if (n < 0) throw std::length_error("negative string length");
    if (n == 0) return {};
    // Checked before anything is allocated; ends where the byte-by-byte read would have.
    if (n > available()) {
        position_ = length();
        throw std::out_of_range(kEof);
    }
    // Validated where it lies and copied once into the result.
    const char* first = reinterpret_cast<const char*>(buffer_->data()) + position_;
    // Advances by the byte count in the data, not by the result's length, which can differ: U+FFFD
    // alone takes three bytes.
    position_ += n;
    return TextUtil::validUtf8(first, first + n);
}

int32_t ByteReader::read(Bytes& array) {
    // If the data runs out midway, the elements already filled keep their new values when the
    // exception leaves.
    for (auto& b : array) b = readByte();
    return static_cast<int32_t>(array.size());
}

void ByteReader::read(Bytes& array, int32_t offset, int32_t length) {
    if (length <= 0) return;
    // Comparing with size - offset avoids overflowing offset + length. For 10 elements, offset 8
    // and length 3 fail because 3 > 2, and nothing has been consumed yet.
    const auto size = static_cast<int64_t>(array.size());
    if (offset < 0 || offset > size || length > size - offset)
        throw std::out_of_range("read target range outside the array");
    for (int32_t i = 0; i < length; ++i) array[static_cast<size_t>(offset + i)] = readByte();
}

void ByteReader::readFully(Bytes& array) {
    // Returns without any signal, so a caller who must know compares available() first or checks
    // whether position() moved.
    if (!buffer_ || static_cast<int64_t>(array.size()) > available()) return;
    const auto first = buffer_->begin() + position_;
    std::copy(first, first + static_cast<ptrdiff_t>(array.size()), array.begin());
    position_ += static_cast<int32_t>(array.size());
}

// The limit is ignored; a mark holds however much is read after it.
void ByteReader::mark(int32_t /*readLimit*/) { markPosition_ = position_; }

// Without an earlier mark this returns to the start.
void ByteReader::reset() { position_ = markPosition_; }

// Drops only this reader's share of the array. The position stays, and later byte reads throw as
// they do at the end of the data.
void ByteReader::close() { buffer_.reset(); }
