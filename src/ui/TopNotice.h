#pragma once
// The notice banner along the top of the screen.
class GraphicsContext;

class TopNotice {
public:
    static bool isShown;   // a notice is on screen

    // Per canvas tick and per frame; nothing until the notices are built.
    static void update() {}
    static void paint(GraphicsContext& /*g*/) {}
};
