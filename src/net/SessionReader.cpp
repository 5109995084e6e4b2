/*
 * Turns the scrambled byte stream into messages. readMessage takes the command, which decides the
 * form of the length, and readPayload then collects the body. Bytes pass through the key once and
 * in stream order, because its receive position must stay in step with the sender. readKeyMessage
 * later puts a new key in force for the bytes that follow.
 */
#include "net/SessionReader.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "net/NetMessage.h"
#include "net/StreamKey.h"

void SessionReader::BufferSource::readExactly(uint8_t* buffer, size_t n) {
    // Compared by subtraction because pos_ + n could overflow; pos_ never exceeds size_.
    if (n > size_ - pos_) {
        pos_ = size_;
        throw std::out_of_range("end of stream");
    }
    // Skipped for zero bytes, as an empty source may hold a null pointer, which memcpy must not
    // get.
    if (n > 0) std::memcpy(buffer, data_ + pos_, n);
    pos_ += n;
}

SessionReader::SessionReader(StreamKey& key, bool mainSession, Source& source)
    : key_(key), mainSession_(mainSession), source_(source) {}

bool SessionReader::isLargeCommand(int8_t command, bool mainSession) {
    switch (command) {
        case 11:
        case -87:
        case -74:
        case -67:
        case -66:
        case -32:
            return true;
        case 66:
            return mainSession;
        default:
            return false;
    }
}

uint8_t SessionReader::readKeyedByte() {
    uint8_t b = 0;
    source_.readExactly(&b, 1);
    key_.readKey(&b, 1);
    return b;
}

std::shared_ptr<NetMessage> SessionReader::readPayload(int8_t command, uint32_t length) {
    auto data = std::make_shared<NetMessage::Bytes>();
    size_t done = 0;
    while (done < length) {
        // A length of 70000 is read as 65536 and then 4464 bytes; a length of 0 reads nothing and
        // gives an empty payload.
        const size_t piece = std::min(kReadPiece, static_cast<size_t>(length) - done);
        data->resize(done + piece);
        auto* at = reinterpret_cast<uint8_t*>(data->data() + done);
        source_.readExactly(at, piece);
        key_.readKey(at, piece);
        done += piece;
    }
    return std::make_shared<NetMessage>(command, std::shared_ptr<const NetMessage::Bytes>(std::move(data)));
}

std::shared_ptr<NetMessage> SessionReader::readLargeMessage(int8_t command) {
    uint8_t digits[3];
    source_.readExactly(digits, 3);
    key_.readKey(digits, 3);
    // Low byte first; each byte is a signed value s standing for the digit s + 128.
    uint32_t length = 0;
    // Bytes 0x85, 0x81, 0x80 are -123, -127, -128, so the digits are 5, 1, 0 and the length is 5 +
    // 256 = 261. The largest is 16777215.
    for (int i = 0; i < 3; ++i) length |= static_cast<uint32_t>(static_cast<int8_t>(digits[i]) + 128) << (8 * i);
    return readPayload(command, length);
}

std::shared_ptr<NetMessage> SessionReader::readMessage() {
    try {
        const auto command = static_cast<int8_t>(readKeyedByte());
        if (isLargeCommand(command, mainSession_)) return readLargeMessage(command);
        uint8_t length[2];
        source_.readExactly(length, 2);
        key_.readKey(length, 2);
        // Bytes 0x01 and 0x2C give 256 + 44 = 300.
        return readPayload(command, (static_cast<uint32_t>(length[0]) << 8) | length[1]);
    } catch (const std::exception& e) {
        engine::log::write(std::string("READ MESSAGE FAILED: ") + e.what());
    } catch (...) {
        engine::log::write("READ MESSAGE FAILED");
    }
    // The failed frame may be half consumed, so the next byte need not start a frame: the caller
    // cannot simply read on.
    return nullptr;
}

SessionReader::KeyMessage SessionReader::readKeyMessage(NetMessage& message) {
    KeyMessage result;
    result.usable = true;
    try {
        ByteReader& in = message.reader();
        // Signed, so a usable count is 1 to 127, the range setKey accepts.
        const int8_t count = in.readByte();
        if (count <= 0) {
            result.usable = false;
            return result;
        }
        NetMessage::Bytes raw(static_cast<size_t>(count));
        for (auto& b : raw) b = in.readByte();
        key_.setKey(StreamKey::chain(std::move(raw)));
        result.keyTaken = true;
        // Read into locals first, so the result gets the whole address or none of it.
        std::string host = in.readUTF();
        const int32_t port = in.readInt();
        const int8_t flag = in.readByte();
        result.host = std::move(host);
        result.port = port;
        result.flag = flag;
        result.hasAddress = true;
    } catch (...) {
        // A short key message: what was taken in stays in force.
    }
    return result;
}
