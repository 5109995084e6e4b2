#pragma once
// The in-world screen.
class WorldScreen {
public:
    // The world screen's static images (HUD, soft-key buttons, joystick); run once by the host's set-up.
    static void loadImages();
};
