// Arbitrary bytes as the server's side of the stream, read by the frame reader of each
// session the way its reader thread reads them; every decoded message goes to the listener.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "net/SessionReader.h"
#include "net/StreamKey.h"

namespace {

void readStream(const uint8_t* data, size_t size, bool mainSession) {
    StreamKey key;
    SessionReader::BufferSource source(data, size);
    SessionReader reader(key, mainSession, source);
    while (auto message = reader.readMessage()) {
        if (message->command == SessionReader::kKeyExchange) {
            if (!reader.readKeyMessage(*message).usable) return;
            continue;
        }
        GameMessageHandler::getInstance()->onMessage(message);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    readStream(data, size, true);
    readStream(data, size, false);
    return 0;
}
