// Arbitrary bytes as the server's side of the stream, read by the frame reader of each
// session the way its reader thread reads them; every decoded message goes to the listener.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Files.h"
#include "engine/Threads.h"

#include "frame_stream.h"
#include "support/SessionStandIns.h"
#include "ui/GameCanvas.h"

namespace {

// Handlers read and write records (a client-type message wipes them): keep them in a folder of
// the fuzzer's own, never the user's data folder. The main thread's name makes the store's
// calls direct instead of posted.
std::string scratchDir;

void useScratchFolders() {
    static const bool done = [] {
        scratchDir = (std::filesystem::temp_directory_path() / "tessera-fuzz-XXXXXX").string();
        if (!mkdtemp(scratchDir.data())) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDir, ignored);
        });
        const std::string& dir = scratchDir;
        engine::files::setDataFolder(dir + "/data");
        engine::files::setConfigFolder(dir + "/config");
        engine::setCurrentThreadName("Main");
        GameCanvas::useSessions(std::make_shared<tsupport::NeverCanvasSession>(), std::make_shared<tsupport::NeverCanvasSession>());
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    useScratchFolders();
    fuzzing::readStream(data, size, true);
    fuzzing::readStream(data, size, false);
    return 0;
}
