#include "engine/UserNotice.h"

#include <iostream>
#include <mutex>
#include <unordered_set>

namespace engine::notice {

namespace {

struct State {
    std::mutex mutex;
    std::ostream* out = nullptr;
    std::unordered_set<std::string> told;
};

// Never destroyed: a stale connector thread may still tell something while the process exits.
State& state() {
    static State* s = new State;
    return *s;
}

// A line may carry what a server sent (a host, a record's name): control characters, which a
// terminal would act on, show as '?'.
std::string printable(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const bool c1 = c == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(line[i + 1]) <= 0x9F;   // U+0080..U+009F
        if (c1) ++i;
        out += c < 0x20 || c == 0x7F || c1 ? '?' : line[i];
    }
    return out;
}

}  // namespace

void tellOnce(const std::string& key, const std::string& line) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.told.insert(key).second) return;
    std::ostream& out = s.out ? *s.out : std::cerr;
    out << "tessera: " << printable(line) << '\n';
    out.flush();
}

void setStream(std::ostream* out) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.out = out;
}

void reset() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.told.clear();
}

}  // namespace engine::notice
