#pragma once
// The first screen: the logo on white, then, once, the start-up step (sound, server list and
// the connection to the chosen server), then the wait icon on black.
#include <cstdint>
#include <memory>

#include "ui/GameScreen.h"

class Image;

class LogoScreen : public GameScreen {
public:
    static constexpr int32_t kLogoTicks = 30;
    static constexpr const char* kSoundRecord = "isPlaySound";

    static std::shared_ptr<LogoScreen> instance;   // the last logo screen made (set by its maker)
    static int32_t tick;                           // updates since the last reset
    static std::shared_ptr<Image> logoImage;       // "/gamelogo.png", none when missing

    bool startDone = false;

    static void loadLogo();
    static void resetTicks();
    // Picks the server from "svselect" (or the default or a random one of the UI language),
    // sets address, language and name, and connects. Throws when the table is empty.
    static void restoreServer();

    void update() override;
    void paint(GraphicsContext& g) override;
};
