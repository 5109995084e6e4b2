#pragma once
// The host object the engine creates and calls.
#include <memory>
#include <string>

#include "engine/Host.h"

class GraphicsContext;
class GameApp;

class Main : public engine::Host {
public:
    static std::shared_ptr<Main> main;
    static std::shared_ptr<GraphicsContext> g;
    static std::shared_ptr<GameApp> midlet;
    static std::string res;
    static std::string mainThreadName;
    static bool started;
    static bool isPC2;
    static bool isPC;
    static bool isIPhone;
    static bool isWindowsPhone;
    static bool IphoneVersionApp;
    static bool isIpod;
    static bool isIphone4;
    static bool isCompactDevice;
    static bool isMiniApp;
    static std::string IMEI;
    static int32_t typeClient;
    static int32_t f;
    static bool isResume;
    static bool isQuitApp;

    static constexpr int8_t PC_VERSION = 4;
    static constexpr int8_t IP_APPSTORE = 5;
    static constexpr int8_t WINDOWSPHONE = 6;
    static constexpr int8_t IP_JB = 3;
};
