#pragma once
// The multi-tab game panel.
class GamePanel {
public:
    // The panel's static images; run once by the host's set-up.
    static void loadImages();
};
