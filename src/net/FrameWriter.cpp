/*
 * Turns an outgoing message into one contiguous frame ready for the socket.
 */
#include "net/FrameWriter.h"

#include <stdexcept>
#include <string>

#include "net/NetMessage.h"
#include "net/StreamKey.h"

std::vector<uint8_t> FrameWriter::encode(StreamKey& key, const NetMessage& message) {
    const NetMessage::Bytes payload = message.getData();
    if (payload.size() > static_cast<size_t>(kMaxPayload))
        throw std::length_error("payload of command " + std::to_string(message.command) + " too long to frame: " +
                                std::to_string(payload.size()) + " bytes");
    const auto length = static_cast<uint32_t>(payload.size());
    std::vector<uint8_t> frame;
    frame.reserve(3 + payload.size());
    frame.push_back(static_cast<uint8_t>(message.command));
    // A payload of 300 bytes (0x012C) gives the length bytes 0x01 and 0x2C.
    frame.push_back(static_cast<uint8_t>(length >> 8));
    frame.push_back(static_cast<uint8_t>(length));
    for (int8_t b : payload) frame.push_back(static_cast<uint8_t>(b));
    // Runs last and over the whole frame, so the command and length are scrambled too once a key
    // is in force.
    key.writeKey(frame.data(), frame.size());
    return frame;
}
