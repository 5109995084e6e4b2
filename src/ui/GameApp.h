#pragma once
// The application object; constructing it runs the application's init.
class GameApp {
public:
    static GameApp* instance;   // set by init; owned by Main::midlet

    GameApp();
    void init();
};
