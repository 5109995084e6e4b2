#pragma once
// The client's frame: command, 2-byte length (high byte first), payload; scrambled once keyed.
#include <cstdint>
#include <vector>

class NetMessage;
class StreamKey;

class FrameWriter {
public:
    static constexpr int32_t kMaxPayload = 65535;

    // The frame's bytes, scrambled with the key's send position when a key is in force.
    // A payload longer than kMaxPayload throws std::length_error before any key byte is used:
    // its length could not be framed.
    static std::vector<uint8_t> encode(StreamKey& key, const NetMessage& message);
};
