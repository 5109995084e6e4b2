#pragma once
// Reads a packaged byte resource (glyph tables, map tables, effect data) or a byte array
// big-endian. Reads past the end throw as ByteReader's do.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/ByteReader.h"

class ResourceBytesLoader {
public:
    // The byte asset at exactly this path; std::runtime_error when it is missing.
    explicit ResourceBytesLoader(const std::string& path);
    explicit ResourceBytesLoader(std::vector<int8_t> data);

    // The path constructor, or none on any error.
    static std::shared_ptr<ResourceBytesLoader> create(const std::string& path);

    int32_t read();              // one byte as 0..255
    int32_t readUnsignedByte();  // one byte as 0..255
    int8_t readSignedByte();
    int16_t readShort();
    std::string readString();
    int32_t available() const;
    void close();
    // The underlying reader, for parsers written against ByteReader.
    ByteReader& byteReader() { return reader; }

private:
    ByteReader reader;
};
