#pragma once
// The application object; constructing it runs the application's init.
#include <memory>
#include <string>

class GameCanvas;

class GameApp {
public:
    static GameApp* instance;   // set by init; owned by Main::midlet
    static std::shared_ptr<GameCanvas> canvas;   // made by init
    // The version text; also the name of the byte record marking data written by this version.
    static const std::string version;

    GameApp();
    void init();

    // Leaves the game: nothing on client kind 6, else frees unused assets and quits.
    static void exitApp();
};
