#pragma once
// The pop-up list of commands.
class GraphicsContext;

class CommandMenu {
public:
    // Loads the menu's two button images; run once by the host's set-up.
    static void loadImages();

    bool showing = false;   // the menu is open

    virtual ~CommandMenu() = default;
    // Per tick and per frame while open; nothing until the menu is built.
    virtual void update() {}
    virtual void updateKey() {}
    virtual void paint(GraphicsContext& /*g*/) {}
};
