/*
 * Defines the starting values of the process-wide platform flags and answers device queries. The
 * flags are plain shared statics without locking, and the compact-device test reads
 * DeviceInfo::generation rather than the flag kept here.
 */
#include "device/MainPlatform.h"

#include "device/DeviceInfo.h"
#include "engine/Device.h"

std::string MainPlatform::res = "res";
std::string MainPlatform::mainThreadName;
bool MainPlatform::started = false;
bool MainPlatform::isPC2 = true;   // this build is the desktop edition
bool MainPlatform::isPC = false;
bool MainPlatform::isIPhone = false;
bool MainPlatform::isWindowsPhone = false;
bool MainPlatform::IphoneVersionApp = false;
bool MainPlatform::isIpod = false;
bool MainPlatform::isIphone4 = false;
bool MainPlatform::isCompactDevice = true;
bool MainPlatform::isMiniApp = true;
std::string MainPlatform::IMEI;
int32_t MainPlatform::typeClient = 2;
int32_t MainPlatform::f = 0;
bool MainPlatform::isResume = false;
bool MainPlatform::isQuitApp = false;
void (*MainPlatform::exitHook)() = nullptr;
void (*MainPlatform::clearRecordsHook)() = nullptr;

bool MainPlatform::detectCompactDevice() {
    // Needs generation to be set beforehand: its initial 0 falls to the default and gives true, as
    // does 3.
    switch (DeviceInfo::generation) {
        case 1:
        case 2:
        case 4:
        case 5:
            return false;
        default:
            return true;
    }
}

std::string MainPlatform::GetMacAddress() {
    // Empty entries are skipped, so the result depends on the order in which the engine lists the
    // addresses.
    for (const std::string& address : engine::hardwareAddresses()) {
        if (!address.empty()) return address;
    }
    return "";
}

void MainPlatform::closeKeyBoard() {}

void MainPlatform::setBackupIcloud(const std::string& /*path*/) {}
