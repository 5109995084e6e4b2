#pragma once
// Painter of the bottom soft-key bar.
class SoftKeyBar {
public:
    // Loads the bar's corner images; run once by the host's set-up.
    static void loadCornerImages();
};
