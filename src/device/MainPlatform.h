#pragma once
// The process-wide device facts of the host object Main (host/Main.h), which every layer reads:
// the platform flags, the client kind, the resource root and the main thread's name. Main
// derives from it, so Main::isPC is this field; the layers below the host name it here.
#include <cstdint>
#include <string>

class MainPlatform {
public:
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

    // Main::exit and Main::doClearRMS for the game below the host, which host/Main.cpp points
    // here before main runs; unset (no host), nothing happens.
    static void (*exitHook)();
    static void (*clearRecordsHook)();
    // The game's calls of them; Main's own exit and doClearRMS hide these in the host.
    static void exit() {
        if (exitHook) exitHook();
    }
    static void doClearRMS() {
        if (clearRecordsHook) clearRecordsHook();
    }

    static bool detectCompactDevice();
    // The first non-empty network hardware address, or "".
    static std::string GetMacAddress();
    static void closeKeyBoard();
    static void setBackupIcloud(const std::string& path);
};
