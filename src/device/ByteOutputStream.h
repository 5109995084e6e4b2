#pragma once
// Thin stream over its own ByteWriter, used by the record writers. Take the bytes before closing.
#include <cstdint>
#include <string>
#include <vector>

#include "device/ByteWriter.h"

class ByteOutputStream {
public:
    ByteOutputStream() = default;

    void writeByte(int32_t value) { writer_.writeByte(value); }
    void writeShort(int32_t value) { writer_.writeShort(value); }
    void writeUTF(const std::string& text) { writer_.writeUTF(text); }
    std::vector<int8_t> getBytes() const { return writer_.getData(); }
    void close() { writer_.close(); }

private:
    ByteWriter writer_;
};
