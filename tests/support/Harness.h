#pragma once
// Headless test harness: an engine with the offscreen SDL renderer, a manual clock, a
// temporary data folder and a temporary resource root; drives a host step by step.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Texture.h"

namespace tsupport {

// A temporary folder removed with everything in it when the object goes.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "tessera");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

struct HarnessOptions {
    int width = 1024, height = 600;
    int64_t clockStartMs = 1'700'000'000'000;   // manual clock start
    bool fonts = true;                           // copy the build's FontSys/ into the resource root
    bool audio = false;                          // open the (dummy) audio device; off keeps tests
                                                 // free of the mixer's thread
};

class EngineHarness {
public:
    explicit EngineHarness(const HarnessOptions& options = {});
    ~EngineHarness();

    engine::Engine& engine() { return *engine_; }
    const std::string& resourceRoot() const { return resources_.path(); }
    const std::string& dataDir() const { return data_.path(); }

    void start(engine::Host& host);       // onStart
    void fixedStep(int n = 1);            // n fixed steps, no frames
    void frame();                         // one frame: queued input, then the repaint
    void step(int n = 1);                 // n times: one fixed step then one frame
    void advanceClock(int64_t ms);        // the manual clock

    // Synthetic input for the next frame; positions are top-left-origin screen pixels here
    // (the harness flips them to the engine's bottom-left origin).
    void press(int x, int y);
    void release(int x, int y);
    void key(int32_t engineKeyCode, bool down, bool shift = false);

    engine::FrameImage readFrame();

private:
    TempDir resources_, data_, config_;
    std::unique_ptr<engine::Engine> engine_;
};

// While it lives, every write of this process that would grow a regular file fails, as on a
// full disk (a file size limit of 0 bytes; the signal such a write raises is ignored). What is
// already written stays readable.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    uint64_t savedLimit_ = 0;
    void (*savedSignal_)(int) = nullptr;
};

// Drops the host, the application, the canvas's overlays and input and the audio set-up that a
// started host left in the statics, so the next test of the program starts as the first did.
// A harness does it when it goes; tests that run the whole client call it after the run.
void forgetHost();

// Writes a PNG made in code under root + "/" + relPath + ".png" (folders created).
// pixels are top row first, w * h of them.
void writePng(const std::string& root, const std::string& relPath, int w, int h,
              const std::vector<engine::Rgba8>& pixels);
// A w x h image whose pixel (x, y) (top-left origin) is f(x, y).
std::vector<engine::Rgba8> makePixels(int w, int h, const std::function<engine::Rgba8(int, int)>& f);
// An opaque pixel of 0xRRGGBB.
engine::Rgba8 rgb(uint32_t c);
// Whether p is within 2 of 0xRRGGBB in each channel (scaling may round a colour).
bool nearRgb(engine::Rgba8 p, uint32_t c);
// Loads client settings whose one built-in server is a closed port of ours, never a real one.
void useClosedServerTable(const std::string& name = "Test");
// Points the canvas's own server address (what it dials before the table is read) at a closed
// port of ours.
void useClosedServerAddress();

}  // namespace tsupport
