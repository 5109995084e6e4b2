#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

namespace engine::log {

namespace {

struct Sink {
    std::mutex mutex;
    std::FILE* file = nullptr;   // stderr or an owned file
    bool owned = false;
    bool muted = false;
    std::unordered_set<std::string> seen;  // keys of writeOnce

    void close() {
        if (file && owned) std::fclose(file);
        file = nullptr;
        owned = false;
    }
};

// Never destroyed: detached session threads may still log while the process exits, and each
// line is flushed as it is written.
Sink& sink() {
    static Sink* s = new Sink;
    return *s;
}

}  // namespace

bool setTarget(const std::string& fileOrDash) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.close();
    if (fileOrDash.empty()) return true;
    if (fileOrDash == "-") {
        s.file = stderr;
        return true;
    }
    s.file = std::fopen(fileOrDash.c_str(), "a");
    s.owned = s.file != nullptr;
    return s.file != nullptr;
}

void setEnabled(bool on) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.muted = !on;
}

bool enabled() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.file && !s.muted;
}

void write(const std::string& line) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.file || s.muted) return;
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);
}

void writeOnce(const std::string& key, const std::string& line) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.seen.insert(key).second || !s.file || s.muted) return;
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);
}

}  // namespace engine::log
