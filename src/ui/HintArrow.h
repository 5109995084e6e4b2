#pragma once
// The hand pointer that guides a new player. Minimal until the hint arrow is built.
class GraphicsContext;

class HintArrow {
public:
    static void update() {}
    static void paint(GraphicsContext& /*g*/) {}
};
