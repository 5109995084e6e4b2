#pragma once
// What the fuzz targets share: the canvas's sessions as the handlers reach them, which never
// dial out, and the server's side of a stream read the way a session's reader thread reads it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "net/SessionReader.h"
#include "net/StreamKey.h"
#include "ui/GameCanvas.h"

namespace fuzzing {

// A login order opens the main session: nothing connects.
class InertSession : public GameCanvas::SessionPort {
public:
    bool isConnected() override { return false; }
    void connect(const std::string&, int32_t) override {}
    void close() override {}
    void processMessages() override {}
    void clearSendQueue() override {}
};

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
