#pragma once
// The host interface: the one object the engine creates and calls.
#include <cstdint>

namespace engine {

struct GuiEvent {
    enum class Type { Repaint, KeyDown, KeyUp, MouseDown, MouseUp, MouseDrag, ScrollWheel, Other };
    Type type = Type::Other;
    int32_t keyCode = 0;  // engine key code (see Keys.h) for key events, else 0
    bool shift = false;   // a shift key was held
};

class Host {
public:
    virtual ~Host() = default;
    virtual void onStart() {}
    virtual void onFixedStep() {}
    virtual void onGuiEvent(const GuiEvent& /*event*/) {}
    // paused = true when the platform sends the application to the background, false on return.
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
};

}  // namespace engine
