#pragma once
// The engine: window or offscreen frame, the fixed-step loop, GUI events and the application
// services the game code calls (time scale, frame rate, window size, quit, engine log).
#include <cstdint>
#include <memory>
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

class Engine {
public:
    explicit Engine(const EngineConfig& config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (there is at most one at a time).
    static Engine& get();
    static bool exists();

    // --- the loop -----------------------------------------------------------------------
    // Runs the host until quit. maxSteps >= 0 stops after that many fixed steps.
    // Headless runs do one fixed step then one frame, as fast as possible.
    // Returns the process exit status.
    int run(Host& host, int maxSteps = -1);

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

    // Synthetic input for tests: applied at the start of the next frame().
    void queuePointer(float x, float y, bool down);   // bottom-left origin, press/hold or release
    void queueKey(int32_t keyCode, bool down, bool shift = false);
    void queueWheel(float axis);
    void queueMouse(float x, float y);
    InputState& input() { return input_; }

    // --- application services -----------------------------------------------------------
    void setTimeScale(float s) { timeScale_ = s; }
    float timeScale() const { return timeScale_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setRunInBackground(bool b) { runInBackground_ = b; }
    bool runInBackground() const { return runInBackground_; }
    void setWindowSize(int w, int h, bool fullScreen);
    bool fullScreen() const { return fullScreen_; }
    int screenWidth() const;
    int screenHeight() const;
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The engine's own log (informational lines; errors go to the game's error log).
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
    bool saveScreenshot(const std::string& pngPath);

    const EngineConfig& config() const { return config_; }

private:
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
};

}  // namespace engine
