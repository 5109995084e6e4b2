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

}  // namespace

void tellOnce(const std::string& key, const std::string& line) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.told.insert(key).second) return;
    std::ostream& out = s.out ? *s.out : std::cerr;
    out << "tessera: " << line << '\n';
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
