#pragma once
// The pop-up list of commands.
class CommandMenu {
public:
    // Loads the menu's two button images; run once by the host's set-up.
    static void loadImages();
};
