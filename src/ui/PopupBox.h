#pragma once
// Small labelled boxes placed on the map (exits and the like).
class PopupBox {
public:
    // Loads the boxes' corner and frame images; run once by the host's set-up.
    static void loadImages();
};
