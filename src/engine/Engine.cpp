#include "engine/Engine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Keys.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StepTimer.h"
#include "engine/sdl/SdlPainter.h"

// Game code spells SDL's keycodes without SDL's header; keep the two in step.
static_assert(engine::keys::Backspace == SDLK_BACKSPACE);
static_assert(engine::keys::Tab == SDLK_TAB);
static_assert(engine::keys::Return == SDLK_RETURN);
static_assert(engine::keys::Escape == SDLK_ESCAPE);
static_assert(engine::keys::Space == SDLK_SPACE);
static_assert(engine::keys::Minus == SDLK_MINUS);
static_assert(engine::keys::Equals == SDLK_EQUALS);
static_assert(engine::keys::Num0 == SDLK_0);
static_assert(engine::keys::Num9 == SDLK_9);
static_assert(engine::keys::A == SDLK_a);
static_assert(engine::keys::Z == SDLK_z);
static_assert(engine::keys::Delete == SDLK_DELETE);
static_assert(engine::keys::F1 == SDLK_F1);
static_assert(engine::keys::F2 == SDLK_F2);
static_assert(engine::keys::F3 == SDLK_F3);
static_assert(engine::keys::Right == SDLK_RIGHT);
static_assert(engine::keys::Left == SDLK_LEFT);
static_assert(engine::keys::Down == SDLK_DOWN);
static_assert(engine::keys::Up == SDLK_UP);
static_assert(engine::keys::LeftShift == SDLK_LSHIFT);
static_assert(engine::keys::RightShift == SDLK_RSHIFT);

namespace engine {

namespace {

Engine* instance = nullptr;

// One notch of the wheel as the input pump expects it (it multiplies by 10).
constexpr float kWheelNotch = 0.1f;

class SteadyLoopClock : public LoopClock {
public:
    double now() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    void sleepUntil(double seconds) override {
        const double wait = seconds - now();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
};

const char* const noDisplayText = "no display found; --headless runs without one";

std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// One piece of raw input, from the platform or queued by a test, in arrival order.
struct RawInput {
    enum class Kind { Move, Button, Key, Wheel } kind;
    float x = 0, y = 0;   // bottom-left origin: the bottom row is 0, the top row height - 1
    bool down = false;
    int32_t key = 0;
    bool shift = false;
    float axis = 0;
};

// A GUI event of the current frame with the wheel axis it carries.
struct PendingEvent {
    GuiEvent event;
    float wheel = 0;
};

}  // namespace

struct Engine::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;     // headless render target
    SDL_Surface* windowSurface = nullptr;   // the window's own frame, drawn in software
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;
    int width = 0, height = 0;
    bool audioOpened = false;
    std::shared_ptr<SceneObject> camera;
    std::vector<RawInput> queued;
    bool sizePending = false;
    int pendingW = 0, pendingH = 0;
    bool pendingFull = false;

    void createOffscreen(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) throw sdlError("offscreen surface");
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        if (!r) {
            SDL_FreeSurface(s);
            throw sdlError("software renderer");
        }
        destroyTarget();
        surface = s;
        renderer = r;
        width = w;
        height = h;
        painter = std::make_unique<SdlPainter>(renderer, w, h);
        painter->setDirectTarget(surface);
    }

    void createWindow(int w, int h) {
        window = SDL_CreateWindow("Tessera", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_SHOWN);
        if (!window) throw sdlError("window");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info;
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
            // SDL's own software renderer (asked for by name): drawn on the window surface instead.
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
        if (!renderer) {
            attachWindowSurface();
            return;
        }
        readOutputSize();
        painter = std::make_unique<SdlPainter>(renderer, width, height);
    }

    // No accelerated renderer: SDL's software renderer made on the window's own surface, so the
    // painter's blitter can write the frame the window shows. A resize gives the window a new
    // surface, and with it a new renderer and painter (as a new headless size does).
    void attachWindowSurface() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        windowSurface = SDL_GetWindowSurface(window);
        if (!windowSurface) throw sdlError("window surface");
        renderer = SDL_CreateSoftwareRenderer(windowSurface);
        if (!renderer) throw sdlError("software renderer");
        width = windowSurface->w;
        height = windowSurface->h;
        painter = std::make_unique<SdlPainter>(renderer, width, height);
        painter->setDirectTarget(windowSurface, window);
    }

    // After a size change: the painter's size. SDL drops a window's surface at every size event
    // (even to the same size), so a software window takes its new one.
    void windowResized() {
        if (windowSurface) {
            attachWindowSurface();
            return;
        }
        readOutputSize();
        painter->resize(width, height);
    }

    void readOutputSize() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w < 1 || h < 1)
            SDL_GetWindowSize(window, &w, &h);
        width = w;
        height = h;
    }

    void destroyTarget() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        if (surface) SDL_FreeSurface(surface);
        surface = nullptr;
        windowSurface = nullptr;   // the window's: freed with it
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
    }

    void apply(Engine& e, const RawInput& in, std::vector<PendingEvent>& out) {
        InputState& st = e.input_;
        switch (in.kind) {
        case RawInput::Kind::Move:
            st.mouse = st.pointer = {in.x, in.y};
            if (e.buttonDown_) out.push_back({{GuiEvent::Type::MouseDrag}, 0});
            break;
        case RawInput::Kind::Button:
            st.mouse = st.pointer = {in.x, in.y};
            if (in.down && !e.buttonDown_) {
                e.buttonDown_ = true;
                st.pointerWentDown = true;
                out.push_back({{GuiEvent::Type::MouseDown}, 0});
            } else if (in.down) {
                out.push_back({{GuiEvent::Type::MouseDrag}, 0});
            } else if (e.buttonDown_) {
                e.buttonDown_ = false;
                st.pointerWentUp = true;
                out.push_back({{GuiEvent::Type::MouseUp}, 0});
            }
            // A release without a press (pressed outside the window) is no event.
            break;
        case RawInput::Kind::Key: {
            GuiEvent ev;
            ev.keyCode = in.key;
            ev.shift = in.shift;
            if (in.down) {
                ev.type = GuiEvent::Type::KeyDown;
                st.keysHeld.insert(in.key);
                st.anyKeyWentDown = true;   // repeats too: they are key presses to the game
            } else {
                ev.type = GuiEvent::Type::KeyUp;
                st.keysHeld.erase(in.key);
            }
            out.push_back({ev, 0});
            break;
        }
        case RawInput::Kind::Wheel:
            out.push_back({{GuiEvent::Type::ScrollWheel}, in.axis});
            break;
        }
    }

    // Platform events into raw input; lifecycle events act at once.
    void poll(Engine& e, std::vector<PendingEvent>& out) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            const float h = static_cast<float>(height);
            switch (ev.type) {
            case SDL_QUIT:
                e.quitRequested_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                e.pause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                e.pause(false);
                break;
            case SDL_WINDOWEVENT:
                // Focus loss and minimising are no pause: the client keeps running.
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window && renderer) windowResized();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                RawInput r{RawInput::Kind::Key};
                r.key = ev.key.keysym.sym;
                r.down = ev.type == SDL_KEYDOWN;
                r.shift = (ev.key.keysym.mod & KMOD_SHIFT) != 0;
                apply(e, r, out);
                break;
            }
            case SDL_MOUSEMOTION: {
                RawInput r{RawInput::Kind::Move};
                r.x = static_cast<float>(ev.motion.x);
                r.y = h - 1 - static_cast<float>(ev.motion.y);
                apply(e, r, out);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (ev.button.button != SDL_BUTTON_LEFT) break;
                RawInput r{RawInput::Kind::Button};
                r.x = static_cast<float>(ev.button.x);
                r.y = h - 1 - static_cast<float>(ev.button.y);
                r.down = ev.type == SDL_MOUSEBUTTONDOWN;
                apply(e, r, out);
                break;
            }
            case SDL_MOUSEWHEEL: {
                int notches = ev.wheel.y;
                if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                if (notches == 0) break;   // horizontal scrolling
                RawInput r{RawInput::Kind::Wheel};
                r.axis = static_cast<float>(notches) * kWheelNotch;
                apply(e, r, out);
                break;
            }
            default:
                break;   // touch arrives as mouse events too; text input is not used
            }
        }
    }
};

Engine::Engine(const EngineConfig& config) : impl_(std::make_unique<Impl>()), config_(config) {
    if (instance) throw std::logic_error("an engine already exists");
    if (config_.width < 1) config_.width = 1024;
    if (config_.height < 1) config_.height = 600;
    if (config_.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw sdlError("SDL init");
    try {
        // Without a display SDL falls back to a driver that shows nothing: a window there would
        // run on unseen.
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver ? driver : "";
        if (!config_.headless && (name.empty() || name == "offscreen" || name == "dummy"))
            throw NoDisplayError(noDisplayText);
        std::string root = config_.resourceRoot;
        if (root.empty()) {
            if (char* base = SDL_GetBasePath()) {
                root = base;
                SDL_free(base);
            } else {
                root = ".";
            }
        }
        Resources::setRoot(root);
        if (!config_.dataDir.empty()) files::setDataFolder(config_.dataDir);
        if (config_.headless)
            impl_->createOffscreen(config_.width, config_.height);
        else
            impl_->createWindow(config_.width, config_.height);
        if (config_.audio) impl_->audioOpened = audio::open();
        impl_->camera = SceneObject::find("Main Camera");
        if (!impl_->camera) impl_->camera = SceneObject::create("Main Camera");
        if (!impl_->camera->hasAudioListener()) impl_->camera->addAudioListener();
    } catch (...) {
        impl_->destroyTarget();
        if (impl_->audioOpened) audio::close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
    instance = this;
}

Engine::~Engine() {
    impl_->destroyTarget();
    if (impl_->audioOpened) audio::close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (instance == this) instance = nullptr;
}

Engine& Engine::get() {
    if (!instance) throw std::logic_error("no engine");
    return *instance;
}

bool Engine::exists() { return instance != nullptr; }

// --- the loop ---------------------------------------------------------------------------

int Engine::run(Host& host, int maxSteps) {
    if (!config_.headless) {
        SteadyLoopClock clock;
        return runPaced(host, maxSteps, clock);
    }
    start(host);
    int steps = 0;
    while (!quitRequested_ && (maxSteps < 0 || steps < maxSteps)) {
        fixedStep();
        ++steps;
        if (quitRequested_) break;
        frame();
    }
    quitHost();
    return 0;
}

int Engine::runPaced(Host& host, int maxSteps, LoopClock& clock) {
    start(host);
    StepTimer timer(kFixedStepSeconds, kMaxStepsPerFrame);
    int steps = 0;
    double last = clock.now();
    double nextFrame = last;
    auto more = [&] { return !quitRequested_ && (maxSteps < 0 || steps < maxSteps); };
    while (more()) {
        const double t = clock.now();
        const int due = timer.advance(t - last, timeScale_);
        last = t;
        for (int i = 0; i < due && more(); ++i) {
            fixedStep();
            ++steps;
        }
        if (quitRequested_) break;
        frame();
        const double period = 1.0 / (targetFrameRate_ > 0 ? targetFrameRate_ : kDefaultTargetFrameRate);
        nextFrame += period;
        const double after = clock.now();
        if (nextFrame < after - period) nextFrame = after;   // too far behind: no burst of frames
        if (more()) clock.sleepUntil(nextFrame);
    }
    quitHost();
    return 0;
}

void Engine::start(Host& host) {
    host_ = &host;
    if (started_) return;
    started_ = true;
    host.onStart();
}

void Engine::fixedStep() {
    if (host_) host_->onFixedStep();
}

void Engine::frame() {
    Impl& im = *impl_;
    input_.pointerWentDown = false;
    input_.pointerWentUp = false;
    input_.anyKeyWentDown = false;
    input_.wheel = 0;

    std::vector<PendingEvent> events;
    std::vector<RawInput> queued;
    queued.swap(im.queued);
    for (const RawInput& r : queued) im.apply(*this, r, events);
    im.poll(*this, events);
    // The per-frame pointer states are final now: every event of the frame sees the same.
    input_.pointerHeld = buttonDown_ || input_.pointerWentDown;

    inFrame_ = true;
    try {
        for (const PendingEvent& p : events) {
            input_.wheel = p.wheel;
            sendEvent(p.event);
        }
        input_.wheel = 0;
        Painter& p = painter();
        p.beginFrame();
        sendEvent(GuiEvent{GuiEvent::Type::Repaint});
        p.endFrame();
    } catch (...) {
        inFrame_ = false;
        input_.wheel = 0;
        throw;
    }
    inFrame_ = false;
    if (im.sizePending) {
        im.sizePending = false;
        applyWindowSize(im.pendingW, im.pendingH, im.pendingFull);
    }
}

void Engine::sendEvent(const GuiEvent& event) {
    if (host_) host_->onGuiEvent(event);
}

void Engine::pause(bool paused) {
    if (host_) host_->onPause(paused);
}

void Engine::quitHost() {
    if (quitCalled_ || !host_) return;
    quitCalled_ = true;
    host_->onQuit();
}

void Engine::queuePointer(float x, float y, bool down) {
    RawInput r{RawInput::Kind::Button};
    r.x = x;
    r.y = y;
    r.down = down;
    impl_->queued.push_back(r);
}

void Engine::queueKey(int32_t keyCode, bool down, bool shift) {
    RawInput r{RawInput::Kind::Key};
    r.key = keyCode;
    r.down = down;
    r.shift = shift;
    impl_->queued.push_back(r);
}

void Engine::queueWheel(float axis) {
    RawInput r{RawInput::Kind::Wheel};
    r.axis = axis;
    impl_->queued.push_back(r);
}

void Engine::queueMouse(float x, float y) {
    RawInput r{RawInput::Kind::Move};
    r.x = x;
    r.y = y;
    impl_->queued.push_back(r);
}

void Engine::pushPlatformEvent(const PlatformEvent& pe) {
    SDL_Event ev{};
    using K = PlatformEvent::Kind;
    switch (pe.kind) {
    case K::Quit: ev.type = SDL_QUIT; break;
    case K::EnterBackground: ev.type = SDL_APP_WILLENTERBACKGROUND; break;
    case K::EnterForeground: ev.type = SDL_APP_DIDENTERFOREGROUND; break;
    case K::FocusLost:
    case K::Minimized:
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = pe.kind == K::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_MINIMIZED;
        break;
    case K::KeyDown:
    case K::KeyUp:
        ev.type = pe.kind == K::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
        ev.key.state = pe.kind == K::KeyDown ? SDL_PRESSED : SDL_RELEASED;
        ev.key.keysym.sym = pe.keyCode;
        ev.key.keysym.mod = pe.shift ? KMOD_LSHIFT : KMOD_NONE;
        break;
    case K::ButtonDown:
    case K::ButtonUp:
        ev.type = pe.kind == K::ButtonDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        ev.button.button = pe.primary ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
        ev.button.state = pe.kind == K::ButtonDown ? SDL_PRESSED : SDL_RELEASED;
        ev.button.x = pe.x;
        ev.button.y = pe.y;
        break;
    case K::Motion:
        ev.type = SDL_MOUSEMOTION;
        ev.motion.x = pe.x;
        ev.motion.y = pe.y;
        break;
    case K::Wheel:
        ev.type = SDL_MOUSEWHEEL;
        ev.wheel.y = pe.wheelY;
        ev.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        break;
    }
    SDL_PushEvent(&ev);
}

// --- application services ---------------------------------------------------------------

void Engine::setWindowSize(int w, int h, bool fullScreen) {
    if (w < 1 || h < 1) return;
    if (inFrame_) {
        impl_->sizePending = true;
        impl_->pendingW = w;
        impl_->pendingH = h;
        impl_->pendingFull = fullScreen;
        return;
    }
    applyWindowSize(w, h, fullScreen);
}

void Engine::applyWindowSize(int w, int h, bool fullScreen) {
    Impl& im = *impl_;
    fullScreen_ = fullScreen;
    if (config_.headless) {
        if (w != im.width || h != im.height) im.createOffscreen(w, h);
        return;
    }
    SDL_SetWindowFullscreen(im.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) SDL_SetWindowSize(im.window, w, h);
    im.windowResized();
}

int Engine::screenWidth() const { return impl_->width; }
int Engine::screenHeight() const { return impl_->height; }

void Engine::log(const std::string& line) {
    if (logEnabled_) engine::log::write(line);
}

// --- drawing ------------------------------------------------------------------------------

Painter& Engine::painter() { return override_ ? *override_ : *impl_->painter; }

Painter& Engine::rendererPainter() { return *impl_->painter; }

FrameImage Engine::readFrame() { return impl_->painter->readPixels(); }

bool Engine::saveScreenshot(const std::string& pngPath) {
    FrameImage f = readFrame();
    if (f.width < 1 || f.height < 1 || f.pixels.size() != static_cast<size_t>(f.width) * f.height)
        return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(f.pixels.data(), f.width, f.height, 32,
                                                        f.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
