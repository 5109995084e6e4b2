/*
 * Turns a text script into a list of actions sorted by step, then plays it into a running game.
 * Parsing stops at the first bad line and returns only its error. The playing host wraps another
 * host: its fixed step runs the inner step, sends the releases still owed, and then either checks
 * a running hold or advances the clock and calls deliver(). The two share next_, the index of the
 * action due, and the hold state in waiting_ and pauseEndMs_. deliver() leaves next_ on a wait or
 * pause, and the fixed step moves it on once the hold ends.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/Keys.h"
#include "handler/MessageTally.h"

namespace app {

namespace {

// A whole number in [0, limit]; false otherwise (signs, spaces, overflow included).
bool readNumber(const std::string& text, int limit, int& out) {
    // from_chars accepts a minus sign, so the first character must be a digit to keep "-5" out.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    const char* end = text.data() + text.size();
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // p stops at the first character that is not a digit, so "12x" fails here. out is written only
    // on success.
    if (ec != std::errc() || p != end || v > limit) return false;
    out = v;
    return true;
}

// The cast to unsigned char matters: tolower is undefined for negative char values other than EOF.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A signed command byte, -128 to 127.
bool readCommand(const std::string& text, int8_t& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // A lone "-" gets past this test, but from_chars finds no digits after it and reports an
    // error.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) return false;
    int v = 0;
    auto [p, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || p != end || v < -128 || v > 127) return false;
    out = static_cast<int8_t>(v);
    return true;
}

// The steady clock does not jump when the system time is set. Its epoch is arbitrary, so only
// differences between two results mean anything.
int64_t wallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr int kMaxStep = 1'000'000'000;
constexpr int kMaxCoordinate = 65535;
constexpr int kMaxPauseMs = 60000;

}  // namespace

// "a" gives the code of 'a', and "A" gives the same code with shift set. Other single characters
// outside the digits return 0 without reaching the table, and names from the table leave shift
// false.
int32_t keyCodeByName(const std::string& name, bool& shift) {
    namespace k = engine::keys;
    shift = false;
    if (name.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(name[0]);
        if (c >= 'a' && c <= 'z') return c;
        if (c >= 'A' && c <= 'Z') {
            shift = true;
            return std::tolower(c);
        }
        if (c >= '0' && c <= '9') return c;
        return 0;
    }
    static const std::pair<const char*, int32_t> named[] = {
        {"enter", k::Return}, {"return", k::Return}, {"escape", k::Escape}, {"space", k::Space},
        {"backspace", k::Backspace}, {"tab", k::Tab}, {"delete", k::Delete}, {"up", k::Up},
        {"down", k::Down}, {"left", k::Left}, {"right", k::Right}, {"minus", k::Minus},
        {"equals", k::Equals}, {"f1", k::F1}, {"f2", k::F2}, {"f3", k::F3}};
    const std::string l = lower(name);
    for (const auto& [n, code] : named)
        if (l == n) return code;
    return 0;
}

InputScript parseInputScript(std::istream& in, const std::string& name) {
    InputScript script;
    std::string line;
    int lineNo = 0;
    // Clears the actions already parsed, so a failed script never carries half of its input.
    auto fail = [&](const std::string& why) {
        script.ok = false;
        script.actions.clear();
        script.error = name + ":" + std::to_string(lineNo) + ": " + why;
        return script;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // A '#' counts only at the start of the first word. "5 tap 1 2 # note" has six words and
        // fails the count check for tap.
        if (w.empty() || w[0][0] == '#') continue;
        InputAction a;
        if (!readNumber(w[0], kMaxStep, a.step)) return fail("the step must be a whole number from 0 up, not: " + w[0]);
        if (w.size() < 2) return fail("expected \"STEP tap X Y\", \"STEP key NAME\", \"STEP wait CODE\", \"STEP pause MS\" or \"STEP shot FILE\"");
        if (w[1] == "tap") {
            if (w.size() != 4) return fail("expected \"STEP tap X Y\"");
            a.kind = InputAction::Kind::Tap;
            if (!readNumber(w[2], kMaxCoordinate, a.x) || !readNumber(w[3], kMaxCoordinate, a.y))
                return fail("tap needs X and Y from 0 to " + std::to_string(kMaxCoordinate));
        } else if (w[1] == "key") {
            if (w.size() != 3) return fail("expected \"STEP key NAME\"");
            a.kind = InputAction::Kind::Key;
            a.keyCode = keyCodeByName(w[2], a.shift);
            if (a.keyCode == 0) return fail("unknown key: " + w[2]);
        } else if (w[1] == "wait") {
            if (w.size() != 3) return fail("expected \"STEP wait CODE\"");
            a.kind = InputAction::Kind::Wait;
            if (!readCommand(w[2], a.command)) return fail("wait needs a command from -128 to 127, not: " + w[2]);
        } else if (w[1] == "pause") {
            if (w.size() != 3) return fail("expected \"STEP pause MS\"");
            a.kind = InputAction::Kind::Pause;
            if (!readNumber(w[2], kMaxPauseMs, a.pauseMs))
                return fail("pause needs milliseconds from 0 to " + std::to_string(kMaxPauseMs) + ", not: " + w[2]);
        } else if (w[1] == "shot") {
            if (w.size() != 3) return fail("expected \"STEP shot FILE\"");
            a.kind = InputAction::Kind::Shot;
            a.path = w[2];
        } else {
            return fail("unknown action: " + w[1] + " (tap, key, wait, pause or shot)");
        }
        script.actions.push_back(a);
    }
    // The sort must be stable: a wait and a tap on the same step have to stay in file order, or
    // the tap could go out before the message it depends on.
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const InputAction& a, const InputAction& b) { return a.step < b.step; });
    // A script with no actions, such as one holding only comments, is valid too.
    script.ok = true;
    return script;
}

InputScript loadInputScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        InputScript s;
        s.error = path + ": cannot be read";
        return s;
    }
    return parseInputScript(in, path);
}

namespace {

// The press (down) or release of one scripted action.
engine::PlatformEvent eventFor(const InputAction& a, bool down) {
    using K = engine::PlatformEvent::Kind;
    // Only Tap and Key actions come here, because deliver() deals with the other kinds first.
    // Fields that the kind does not use keep the action's zero defaults.
    engine::PlatformEvent e;
    if (a.kind == InputAction::Kind::Tap)
        e.kind = down ? K::ButtonDown : K::ButtonUp;
    else
        e.kind = down ? K::KeyDown : K::KeyUp;
    e.x = a.x;
    e.y = a.y;
    e.keyCode = a.keyCode;
    e.shift = a.shift;
    return e;
}

}  // namespace

ScriptedInputHost::ScriptedInputHost(std::shared_ptr<engine::Host> inner, std::vector<InputAction> actions,
                                     int maxSteps, int waitLimitMs)
    : inner_(std::move(inner)), actions_(std::move(actions)), maxSteps_(maxSteps), waitLimitMs_(waitLimitMs) {}

void ScriptedInputHost::onStart() { inner_->onStart(); }

void ScriptedInputHost::onFixedStep() {
    // With maxSteps_ 10, the tenth counted call delivers step 10 and the next call quits before
    // the inner step. A wait or pause still open at that point puts the end off until it is over.
    engine::Engine& eng = engine::Engine::get();
    // The run ends here, after the frame of the script's last step.
    if (maxSteps_ >= 0 && steps_ >= maxSteps_ && !waiting_ && pauseEndMs_ < 0) {
        eng.quit();
        return;
    }
    // Runs during waits and pauses as well; only the script's clock stands still, not the game.
    inner_->onFixedStep();
    // Releases go out before the hold checks, so a key pressed just before a wait is not held down
    // for its whole length.
    for (const InputAction& a : releases_) eng.pushPlatformEvent(eventFor(a, false));
    releases_.clear();
    if (pauseEndMs_ >= 0) {
        if (wallMs() < pauseEndMs_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return;
        }
        // Steps past the pause and delivers what is left of the same script step. steps_ stays as
        // it is in this call, so a pause at step 5 is followed by the other actions of step 5, and
        // the next call makes it 6.
        pauseEndMs_ = -1;
        ++next_;
        deliver();
        return;
    }
    if (waiting_) {
        if (MessageTally::handled(waiting_->command) < waitingFor_) {
            // The limit is checked only while the message is still lacking, so one that arrives
            // late but before this check still ends the wait normally.
            if (wallMs() - waitStartMs_ > waitLimitMs_) {
                failure_ = "step " + std::to_string(waiting_->step) + ": no message " +
                           std::to_string(waiting_->command) + " in " + std::to_string(waitLimitMs_ / 1000) + " s";
                eng.quit();
                return;
            }
            // Unpaced steps would spin: leave the machine to the server meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return;
        }
        // As after a pause, the rest of the current script step follows without advancing the
        // clock.
        waiting_ = nullptr;
        ++next_;
        deliver();
        return;
    }
    // Reached only when nothing holds the script. The first count is 1, so actions written for
    // step 0 go out together with those of step 1.
    ++steps_;
    deliver();
}

void ScriptedInputHost::deliver() {
    engine::Engine& eng = engine::Engine::get();
    for (; next_ < actions_.size() && actions_[next_].step <= steps_; ++next_) {
        const InputAction& a = actions_[next_];
        if (a.kind == InputAction::Kind::Wait) {
            // Points into actions_, so that vector must not be changed or reallocated while a wait
            // is open.
            waiting_ = &a;
            // Counted per command, with the signed byte turned into an index from 0 to 255 (-1
            // uses slot 255). The second wait for command 5 needs a tally of 2, so a message that
            // satisfied the first wait cannot satisfy the second.
            waitingFor_ = ++waitsSeen_[static_cast<uint8_t>(a.command)];
            waitStartMs_ = wallMs();
            // Already taken: no step is lost.
            if (MessageTally::handled(a.command) >= waitingFor_) {
                waiting_ = nullptr;
                continue;
            }
            return;
        }
        if (a.kind == InputAction::Kind::Pause) {
            // continue runs the loop's ++next_, so a pause of 0 costs no step.
            if (a.pauseMs == 0) continue;
            pauseEndMs_ = wallMs() + a.pauseMs;
            return;
        }
        if (a.kind == InputAction::Kind::Shot) {
            if (!eng.saveScreenshot(a.path)) {
                failure_ = "step " + std::to_string(a.step) + ": cannot write the shot " + a.path;
                eng.quit();
                return;
            }
            continue;
        }
        // Two taps on one step send both presses now and both releases at the next fixed step:
        // down, down, up, up.
        eng.pushPlatformEvent(eventFor(a, true));
        releases_.push_back(a);
    }
}

void ScriptedInputHost::onGuiEvent(const engine::GuiEvent& event) { inner_->onGuiEvent(event); }
void ScriptedInputHost::onPause(bool paused) { inner_->onPause(paused); }
void ScriptedInputHost::onQuit() { inner_->onQuit(); }

}  // namespace app
