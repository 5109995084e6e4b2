#pragma once
// The countdown box shown on the world screen. Minimal until the notices are built.
class GraphicsContext;

class CountdownNotice {
public:
    virtual ~CountdownNotice() = default;
    virtual void update() {}
    virtual void paint(GraphicsContext& /*g*/) {}
};
