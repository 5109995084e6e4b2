/*
 * Records what the engine calls on its host, so tests can compare the order of callbacks as plain
 * strings. Each GUI event is stored with a copy of the input state at that moment, and an optional
 * callback then lets a test act from inside the loop. Storing reads the current engine, so events
 * need a live one.
 */
#pragma once
// A host that writes down every callback and the input state each GUI event saw.
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace looptest {

inline std::string eventName(engine::GuiEvent::Type t) {
    using T = engine::GuiEvent::Type;
    switch (t) {
    case T::Repaint: return "repaint";
    case T::KeyDown: return "keydown";
    case T::KeyUp: return "keyup";
    case T::MouseDown: return "mousedown";
    case T::MouseUp: return "mouseup";
    case T::MouseDrag: return "drag";
    case T::ScrollWheel: return "wheel";
    case T::Other: return "other";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

struct Seen {
    engine::GuiEvent event;
    engine::InputState input;
};

class Probe : public engine::Host {
public:
    std::vector<std::string> calls;
    std::vector<Seen> events;          // GUI events since the last clear
    std::function<void()> onStep;      // extra work per fixed step
    std::function<void(const engine::GuiEvent&)> onEvent;
    int steps = 0, repaints = 0;

    void onStart() override { calls.push_back("start"); }
    void onFixedStep() override {
        ++steps;
        calls.push_back("step");
        if (onStep) onStep();
    }
    void onGuiEvent(const engine::GuiEvent& e) override {
        if (e.type == engine::GuiEvent::Type::Repaint) ++repaints;
        calls.push_back(eventName(e.type));
        // Stored before onEvent runs, so the callback finds its own event as the last entry.
        events.push_back({e, engine::Engine::get().input()});
        if (onEvent) onEvent(e);
    }
    void onPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void onQuit() override { calls.push_back("quit"); }

    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const Seen& s : events) n.push_back(eventName(s.event.type));
        return n;
    }
    // Keeps the step and repaint counts and both callbacks, so the counts run over the whole test.
    void clear() {
        calls.clear();
        events.clear();
    }
};

}  // namespace looptest
