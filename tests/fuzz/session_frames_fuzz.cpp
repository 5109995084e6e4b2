// Arbitrary bytes as the server's side of the stream, read by the frame reader of each
// session the way its reader thread reads them; every decoded message goes to the listener.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/Files.h"

#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "net/SessionReader.h"
#include "net/StreamKey.h"

namespace {

// Handlers store records: they go to a folder of this run's own, never the user's data folder.
class ScratchFolders {
public:
    ScratchFolders()
        : root_(std::filesystem::temp_directory_path() / ("tessera-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "config");
        engine::files::setDataFolder((root_ / "data").string());
        engine::files::setConfigFolder((root_ / "config").string());
    }
    ~ScratchFolders() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

private:
    std::filesystem::path root_;
};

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
    static ScratchFolders folders;
    readStream(data, size, true);
    readStream(data, size, false);
    return 0;
}
