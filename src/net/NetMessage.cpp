/*
 * Builds a message in one of two modes, with a writer or with a reader; the accessor for the
 * absent side throws.
 */
#include "net/NetMessage.h"

#include <stdexcept>

// The cast wraps: a command of 200 is stored as -56.
NetMessage::NetMessage(int32_t command_) : command(static_cast<int8_t>(command_)), writer_(std::in_place) {}

NetMessage::NetMessage(int32_t command_, Bytes data)
    : command(static_cast<int8_t>(command_)), reader_(std::in_place, std::move(data)) {}

NetMessage::NetMessage(int32_t command_, std::shared_ptr<const Bytes> data)
    : command(static_cast<int8_t>(command_)), reader_(std::in_place, std::move(data)) {}

ByteReader& NetMessage::reader() {
    if (!reader_) throw std::logic_error("message has no payload reader");
    return *reader_;
}

ByteWriter& NetMessage::writer() {
    if (!writer_) throw std::logic_error("message has no payload writer");
    return *writer_;
}

NetMessage::Bytes NetMessage::getData() const {
    // A received message has no writer and gives no bytes here, whatever its payload.
    if (!writer_) return {};
    return writer_->getData();
}
