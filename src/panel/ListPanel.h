#pragma once
// The clan icon picker that opens over the panel. While shown it takes the panel's input and
// tick first and is painted over it. Its list and its choices come with the picker itself;
// until then it takes nothing and draws nothing.
class GraphicsContext;

class ListPanel {
public:
    bool isShown = false;

    ListPanel() = default;
    virtual ~ListPanel() = default;

    virtual void pointerEvent() {}
    virtual void update() {}
    virtual void paint(GraphicsContext& /*g*/) {}
};
