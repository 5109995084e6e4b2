#pragma once
// The application object: its init wires the client together (screen set-up, both sessions
// reporting to the message handler, the canvas, the logo screen). It holds the game server's
// and the second server's addresses, the version text and the two ways of leaving.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class GameCanvas;

class GameApp {
public:
    static GameApp* instance;   // set by init; owned by Main::midlet
    static std::shared_ptr<GameCanvas> canvas;   // made by init

    // The game server: the settings' default until the chosen server replaces it.
    static std::string serverHost;
    static int32_t serverPort;
    // The second (resource) server named by the key message; main thread only (the sessions
    // post it here).
    static std::string auxHost;
    static int32_t auxPort;
    static bool connectAux;   // the key message asked for the second session

    // The version text; also the name of the byte record marking data written by this version.
    static const std::string version;
    static bool loginFlag;
    static int8_t effectVariant;

    // How a URL reaches the system browser: the engine's opener (http and https only), unless
    // a test puts in its own. False when the URL was refused or could not be opened.
    static std::function<bool(const std::string& url)> urlOpener;

    GameApp();
    void init();

    // Leaves the game: nothing on client kind 6, else frees unused assets and quits.
    static void exitApp();
    static void exitToSystem();
    // Opens the URL in the system browser. Only http and https go out; a refused or failed
    // URL throws std::runtime_error, which callers may ignore.
    static void platformRequest(const std::string& url);

private:
    // Where the sessions hand over the second server's address and the server list's
    // connection state; both arrive on the main thread.
    static void installSessionHooks();
};
