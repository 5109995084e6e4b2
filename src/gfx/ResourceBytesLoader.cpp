/*
 * Forwards reads to one ByteReader, opened from a packaged path or a byte array. Calls consume
 * bytes in order, and reads made through byteReader() move the same position.
 */
#include "gfx/ResourceBytesLoader.h"

#include <exception>
#include <utility>

ResourceBytesLoader::ResourceBytesLoader(const std::string& path) : reader(path) {}

ResourceBytesLoader::ResourceBytesLoader(std::vector<int8_t> data) : reader(std::move(data)) {}

// Turns a std::exception from the path constructor into null, so callers must test the pointer.
std::shared_ptr<ResourceBytesLoader> ResourceBytesLoader::create(const std::string& path) {
    try {
        return std::make_shared<ResourceBytesLoader>(path);
    } catch (const std::exception&) {
        return nullptr;
    }
}

int32_t ResourceBytesLoader::read() { return reader.readUnsignedByte(); }

// The mask undoes sign extension: a byte of -1 becomes 255.
int32_t ResourceBytesLoader::readUnsignedByte() { return reader.readSignedByte() & 0xFF; }

int8_t ResourceBytesLoader::readSignedByte() { return reader.readSignedByte(); }

int16_t ResourceBytesLoader::readShort() { return reader.readShort(); }

std::string ResourceBytesLoader::readString() { return reader.readString(); }

int32_t ResourceBytesLoader::available() const { return reader.available(); }

void ResourceBytesLoader::close() { reader.close(); }
