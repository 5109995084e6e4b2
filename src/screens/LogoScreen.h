#pragma once
// The first screen. Minimal until the logo screen is built: it counts its ticks and paints
// its logo on white, so the first frames come from the canvas.
#include <cstdint>
#include <memory>

#include "ui/GameScreen.h"

class Image;

class LogoScreen : public GameScreen {
public:
    static std::shared_ptr<LogoScreen> instance;   // the last logo screen made
    static int32_t tick;                           // updates since the last reset
    static std::shared_ptr<Image> logoImage;       // "/gamelogo.png", none when missing

    bool startDone = false;

    static void loadLogo();
    static void resetTicks();

    void update() override;
    void paint(GraphicsContext& g) override;
};
