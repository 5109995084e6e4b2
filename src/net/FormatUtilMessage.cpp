// FormatUtil's one member that reads a network message.
#include "device/FormatUtil.h"

#include <exception>

#include "device/NoOpHooks.h"
#include "net/NetMessage.h"

std::optional<FormatUtil::Bytes> FormatUtil::readAllBytes(NetMessage& message) {
    try {
        return readByteArray(message.reader());
    } catch (const std::exception&) {   // a message built for sending has no reader
        NoOpHooks::logDebug("LOI DOC readByteArray DIZOZEDEZO");
        return std::nullopt;
    }
}
