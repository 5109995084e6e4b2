#pragma once
// What the fuzz targets share: the server's side of a stream read the way a session's reader
// thread reads it (their sessions are tsupport::NeverCanvasSession, which never dial out).
#include <cstddef>
#include <cstdint>
#include <functional>

#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "net/SessionReader.h"
#include "net/StreamKey.h"

namespace fuzzing {

// Every decoded message goes to the listener, then to afterEach; a key exchange that does not
// give a usable key ends the stream.
inline void readStream(const uint8_t* data, size_t size, bool mainSession,
                       const std::function<void()>& afterEach = {}) {
    StreamKey key;
    SessionReader::BufferSource source(data, size);
    SessionReader reader(key, mainSession, source);
    while (auto message = reader.readMessage()) {
        if (message->command == SessionReader::kKeyExchange) {
            if (!reader.readKeyMessage(*message).usable) return;
            continue;
        }
        GameMessageHandler::getInstance()->onMessage(message);
        if (afterEach) afterEach();
    }
}

}  // namespace fuzzing
