#pragma once
// Scripted input for headless runs: "STEP tap X Y" and "STEP key NAME" lines, delivered as
// platform events after that many fixed steps, so a run can walk the screens; "STEP wait CODE"
// holds the script's clock there until the client has taken a server message CODE, so a run
// does not depend on how fast the server answers; "STEP pause MS" holds it there for at least MS
// of wall time while the game runs on (for the game's own wall-clock rules, such as two fire
// presses close together starting an attack repeat); "STEP shot FILE.png" writes the last frame.
#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Host.h"

namespace app {

struct InputAction {
    enum class Kind { Tap, Key, Wait, Pause, Shot };
    int step = 0;          // delivered in the frame after this fixed step (the first is 1)
    Kind kind = Kind::Tap;
    int x = 0, y = 0;      // Tap: window pixels, top-left origin
    int32_t keyCode = 0;   // Key: engine key code
    bool shift = false;    // Key: an upper-case letter is its key with shift
    int8_t command = 0;    // Wait: the n-th wait for a command waits for its n-th message
    int pauseMs = 0;       // Pause: wall milliseconds
    std::string path;      // Shot: the PNG written
};

struct InputScript {
    bool ok = false;
    std::vector<InputAction> actions;   // in step order; lines of one step keep their order
    std::string error;                  // "NAME:LINE: why", when !ok
};

// Blank lines and lines starting with '#' are skipped. name goes into the error text.
InputScript parseInputScript(std::istream& in, const std::string& name);
InputScript loadInputScript(const std::string& path);

// Key names: a single letter or digit, or one of enter, escape, space, backspace, tab,
// delete, up, down, left, right, minus, equals, f1, f2, f3 (any case). 0 when unknown.
int32_t keyCodeByName(const std::string& name, bool& shift);

// Passes every call to the inner host and, after each fixed step, pushes the script's events
// of that step: a press (or key down) then, one step later, the release (or key up). The
// script's clock counts the fixed steps outside waits; at maxSteps of it (when >= 0) the run
// ends. A wait longer than waitLimitMs of wall time ends the run as failed.
class ScriptedInputHost : public engine::Host {
public:
    static constexpr int kDefaultWaitLimitMs = 30000;

    ScriptedInputHost(std::shared_ptr<engine::Host> inner, std::vector<InputAction> actions, int maxSteps = -1,
                      int waitLimitMs = kDefaultWaitLimitMs);
    void onStart() override;
    void onFixedStep() override;
    void onGuiEvent(const engine::GuiEvent& event) override;
    void onPause(bool paused) override;
    void onQuit() override;

    // Why the run failed (a wait that timed out, a shot not written); empty when it did not.
    const std::string& failure() const { return failure_; }
    int scriptSteps() const { return steps_; }

private:
    std::shared_ptr<engine::Host> inner_;
    std::vector<InputAction> actions_;
    int maxSteps_;
    int waitLimitMs_;
    size_t next_ = 0;
    int steps_ = 0;
    std::vector<InputAction> releases_;   // pressed in the previous step
    const InputAction* waiting_ = nullptr;
    uint64_t waitingFor_ = 0;             // the tally the wait needs
    int64_t waitStartMs_ = 0;
    int64_t pauseEndMs_ = -1;             // while a pause holds the clock
    std::array<uint64_t, 256> waitsSeen_{};
    std::string failure_;

    // Delivers the actions due by the script's clock; stops at a wait.
    void deliver();
};

}  // namespace app
