#pragma once
// One message of the game protocol: a signed command byte and its payload.
// A message built for sending carries a writer; a received one carries a reader.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "device/ByteReader.h"
#include "device/ByteWriter.h"

class NetMessage {
public:
    using Bytes = std::vector<int8_t>;

    // A message to send, with an empty writer. Only the command's low 8 bits are kept.
    explicit NetMessage(int32_t command);
    // A received message; the reader starts at the payload's first byte.
    NetMessage(int32_t command, Bytes data);
    NetMessage(int32_t command, std::shared_ptr<const Bytes> data);

    int8_t command = 0;

    // The payload reader of a received message; std::logic_error on a message built for sending.
    ByteReader& reader();
    // The payload writer of a message to send; std::logic_error on a received message.
    ByteWriter& writer();

    // The bytes written so far; empty when nothing was written (framed as length 0).
    Bytes getData() const;
    int32_t readInt() { return reader().readInt(); }
    // Kept for the callers' sake; a message holds nothing that needs releasing.
    void cleanup() {}

private:
    std::optional<ByteReader> reader_;
    std::optional<ByteWriter> writer_;
};
