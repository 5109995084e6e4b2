#pragma once
// Fixed-step accounting for the real-time loop: game time = real time x time scale, and whole
// steps are taken from the accumulated game time. A stall (debugger, slow disk, suspended
// laptop) would otherwise owe hundreds of steps at once, so one frame runs at most
// maxStepsPerFrame of them and the rest of the debt is dropped.

namespace engine {

class StepTimer {
public:
    StepTimer(double stepSeconds, int maxStepsPerFrame);

    // Adds realSeconds x timeScale of game time (negative values count as 0) and returns how
    // many fixed steps this frame runs.
    int advance(double realSeconds, double timeScale);
    // Game time accumulated towards the next step, in seconds (0 <= pending < step).
    double pending() const { return pending_; }
    void reset() { pending_ = 0; }

private:
    double step_;
    int maxSteps_;
    double pending_ = 0;
};

}  // namespace engine
