#pragma once
// The engine: window or offscreen frame, the fixed-step loop, GUI events and the application
// services the game code calls (time scale, frame rate, window size, quit, engine log).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/Painter.h"
#include "engine/Types.h"

namespace engine {

// Step length of game time and the default target frame rate: engine settings, kept here.
inline constexpr double kFixedStepSeconds = 1.0 / 17.5;
inline constexpr int kDefaultTargetFrameRate = 35;
// At most this many fixed steps per frame; the game time a stall owes beyond that is dropped.
inline constexpr int kMaxStepsPerFrame = 8;

// A windowed engine found no display to open its window on.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EngineConfig {
    bool headless = false;       // offscreen software rendering, dummy video and audio drivers
    std::string resourceRoot;    // empty: the folder beside the executable
    std::string dataDir;         // empty: the per-user folder of the platform
    int width = 1024, height = 600;
    bool audio = true;           // open an audio device (silent when none opens)
};

// Pixels of a painted frame, top row first.
struct FrameImage {
    int width = 0, height = 0;
    std::vector<Rgba8> pixels;
    Rgba8 at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        return pixels[static_cast<size_t>(y) * width + x];
    }
};

// An event as the platform delivers it (top-left origin, SDL's key codes), for tests of the
// translation into GUI events: pushPlatformEvent puts it on the platform's own event queue.
struct PlatformEvent {
    enum class Kind { Quit, EnterBackground, EnterForeground, FocusLost, Minimized,
                      KeyDown, KeyUp, ButtonDown, ButtonUp, Motion, Wheel };
    Kind kind = Kind::Quit;
    int x = 0, y = 0;            // pointer events
    bool primary = true;         // ButtonDown/Up: the primary (left) button, else the right one
    int32_t keyCode = 0;         // key events
    bool shift = false;
    int wheelY = 0;              // Wheel: notches, up positive
};

// Real time for the paced loop: the SDL loop uses the steady clock, tests a fake one.
class LoopClock {
public:
    virtual ~LoopClock() = default;
    virtual double now() = 0;                    // seconds, monotonic
    virtual void sleepUntil(double seconds) = 0; // returns at once when that time has passed
};

class Engine {
public:
    explicit Engine(const EngineConfig& config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (there is at most one at a time; a second one throws
    // std::logic_error, and so does get() without one).
    static Engine& get();
    static bool exists();

    // --- the loop -----------------------------------------------------------------------
    // Runs the host until quit. maxSteps >= 0 stops after that many fixed steps.
    // Headless runs do one fixed step then one frame, as fast as possible; windowed runs are
    // paced by the real clock (runPaced). onQuit is called once when the loop ends.
    // Returns the process exit status.
    int run(Host& host, int maxSteps = -1);
    // The paced loop: per frame, the fixed steps the elapsed real time x time scale owes (at
    // most kMaxStepsPerFrame), then one frame, then a sleep until the next frame is due at the
    // target frame rate.
    int runPaced(Host& host, int maxSteps, LoopClock& clock);

    // --- manual driving (headless runs and tests) ---------------------------------------
    void start(Host& host);          // calls onStart once
    void fixedStep();                // one onFixedStep
    // One frame: polls platform events and turns them into GUI events, then one repaint
    // event painted into the frame. Synthetic input queued with queue* is delivered first.
    void frame();
    // Delivers one GUI event to the host with the current input state (no repaint bracket).
    void sendEvent(const GuiEvent& event);
    void pause(bool paused);
    void quitHost();                 // onQuit once
    Host* host() const { return host_; }

    // Synthetic input for tests: applied at the start of the next frame(), before the
    // platform's events, in the order queued.
    void queuePointer(float x, float y, bool down);   // bottom-left origin, press/hold or release
    void queueKey(int32_t keyCode, bool down, bool shift = false);
    void queueWheel(float axis);                      // one wheel notch is 0.1, up positive
    void queueMouse(float x, float y);                // a move (a drag while the button is held)
    InputState& input() { return input_; }
    // Handled by the next frame() after the queued synthetic input.
    void pushPlatformEvent(const PlatformEvent& event);

    // --- application services -----------------------------------------------------------
    void setTimeScale(float s) { timeScale_ = s; }
    float timeScale() const { return timeScale_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setRunInBackground(bool b) { runInBackground_ = b; }
    bool runInBackground() const { return runInBackground_; }
    // Applied at once outside a frame; during a frame's events at the end of that frame
    // (the painter of the running frame stays valid). Sizes below 1 are ignored.
    void setWindowSize(int w, int h, bool fullScreen);
    bool fullScreen() const { return fullScreen_; }
    int screenWidth() const;
    int screenHeight() const;
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The engine's own log (informational lines, written to the error log's target while
    // enabled; errors go to the game's error log).
    void setLogEnabled(bool on) { logEnabled_ = on; }
    bool logEnabled() const { return logEnabled_; }
    void log(const std::string& line);

    // --- drawing ------------------------------------------------------------------------
    // The painter of the current frame: the SDL renderer unless a test swapped one in.
    Painter& painter();
    void setPainter(Painter* p) { override_ = p; }   // nullptr restores the renderer
    Painter& rendererPainter();
    // Pixels of the last painted frame of the SDL renderer.
    FrameImage readFrame();
    bool saveScreenshot(const std::string& pngPath);   // PNG of readFrame()

    const EngineConfig& config() const { return config_; }

private:
    void applyWindowSize(int w, int h, bool fullScreen);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    EngineConfig config_;
    Host* host_ = nullptr;
    bool started_ = false, quitCalled_ = false;
    Painter* override_ = nullptr;
    InputState input_;
    float timeScale_ = 1;
    int targetFrameRate_ = kDefaultTargetFrameRate;
    bool runInBackground_ = false;
    bool fullScreen_ = false;
    bool quitRequested_ = false;
    bool logEnabled_ = true;
    bool inFrame_ = false;
    bool buttonDown_ = false;   // primary pointer button, as last reported
};

}  // namespace engine
