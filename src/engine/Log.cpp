#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/Clock.h"

namespace engine::log {

namespace {

// Repeats of one kind after the first few are counted, not written.
struct Repeats {
    int32_t written = 0;
    int64_t suppressed = 0;
    int64_t lastSummaryMs = 0;
};

struct Sink {
    std::mutex mutex;
    std::FILE* file = nullptr;   // stderr or an owned file
    bool owned = false;
    bool muted = false;
    std::unordered_set<std::string> seen;  // keys of writeOnce
    std::unordered_map<std::string, Repeats> kinds;
    bool exitHooked = false;

    void close() {
        if (file && owned) std::fclose(file);
        file = nullptr;
        owned = false;
    }
    void put(const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fputc('\n', file);
        std::fflush(file);
    }
    void summarise(const std::string& kind, Repeats& r, int64_t now) {
        if (r.suppressed == 0) return;
        put("(" + std::to_string(r.suppressed) + " more lines like \"" + kind + "\")");
        r.suppressed = 0;
        r.lastSummaryMs = now;
    }
    void summariseAll() {
        if (!file) return;
        const int64_t now = Clock::steadyMillis();
        for (auto& [kind, r] : kinds) summarise(kind, r, now);
    }
};

// Never destroyed: detached session threads may still log while the process exits, and each
// line is flushed as it is written.
Sink& sink() {
    static Sink* s = new Sink;
    return *s;
}

// Lines of one kind share the text before the first colon (a message's code, a record's name);
// a server that fills the log with one failure fills it with one kind.
std::string kindOf(const std::string& line) {
    std::string kind = line.substr(0, line.find(':'));
    if (kind.size() > kKindLength) kind.resize(kKindLength);
    return kind;
}

// Caller holds the mutex and has checked that the log is on.
void writeCapped(Sink& s, const std::string& line) {
    std::string kind = kindOf(line);
    if (s.kinds.size() >= kMaxKinds && s.kinds.find(kind) == s.kinds.end()) kind = "(other)";
    Repeats& r = s.kinds[kind];
    const int64_t now = Clock::steadyMillis();
    if (r.written < kFirstOfAKind) {
        ++r.written;
        if (r.written == 1) r.lastSummaryMs = now;
        s.put(line);
        return;
    }
    ++r.suppressed;
    if (now - r.lastSummaryMs >= kSummaryMs) s.summarise(kind, r, now);
}

void atExit() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.muted) s.summariseAll();
}

}  // namespace

bool setTarget(const std::string& fileOrDash) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.muted) s.summariseAll();
    s.close();
    s.kinds.clear();
    if (!s.exitHooked) {
        s.exitHooked = true;
        std::atexit(atExit);
    }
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
    writeCapped(s, line);
}

void writeOnce(const std::string& key, const std::string& line) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.seen.insert(key).second || !s.file || s.muted) return;
    writeCapped(s, line);
}

void flushRepeats() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.muted) s.summariseAll();
}

}  // namespace engine::log
