#include "engine/StepTimer.h"

#include <cmath>

namespace engine {

namespace {
// Rounding in the repeated additions must not lose a step that is due: 1/35 s at time scale 2
// is one 1/17.5 s step, but the sum can land a hair below it.
constexpr double kSlack = 1e-9;
}  // namespace

StepTimer::StepTimer(double stepSeconds, int maxStepsPerFrame)
    : step_(stepSeconds > 0 ? stepSeconds : 1.0), maxSteps_(maxStepsPerFrame > 0 ? maxStepsPerFrame : 1) {}

int StepTimer::advance(double realSeconds, double timeScale) {
    if (!(realSeconds > 0) || !(timeScale > 0) || !std::isfinite(realSeconds) || !std::isfinite(timeScale))
        return 0;
    pending_ += realSeconds * timeScale;
    int steps = 0;
    while (pending_ + kSlack >= step_) {
        if (steps == maxSteps_) {
            pending_ = 0;   // drop the debt of a stall instead of spinning through it
            break;
        }
        pending_ -= step_;
        ++steps;
    }
    if (pending_ < 0) pending_ = 0;
    return steps;
}

}  // namespace engine
