#pragma once
// One whole client run in this process (runApp, headless) in scratch folders: the settings file,
// the resource root, the data and config folders and the error log, and what it said on
// standard error.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "device/Settings.h"
#include "engine/Files.h"
#include "support/Harness.h"

namespace hosttest {

inline int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

struct ClientRun {
    tsupport::TempDir dir{"client-run"};
    std::string settings = dir.file("settings.toml");
    std::string root = dir.file("root");
    std::string data = dir.file("data");
    std::string log = dir.file("log.txt");
    std::string err;
    int status = -1;

    // The folders are the run's already, so a test can seed records and keys before it.
    ClientRun() {
        std::filesystem::create_directories(root + "/res/x2");
        engine::files::setDataFolder(data);
        engine::files::setConfigFolder(dir.file("config"));
    }
    ~ClientRun() {
        engine::files::setDataFolder("");
        engine::files::setConfigFolder("");
    }
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    void writeServerInfo(const std::string& text) const {
        std::ofstream(settings) << "server_info = \"" << text << "\"\n";
    }
    // A settings file of one server, 127.0.0.1 at port.
    void writeServer(int port) const { writeServerInfo("Local:127.0.0.1:" + std::to_string(port) + ":0,0,0"); }

    // Starts from the settings' defaults, as a new process would.
    void run(int steps, const std::vector<std::string>& more = {}) {
        Settings::resetDefaults();
        std::vector<std::string> args = {"--headless", "--steps", std::to_string(steps), "--data-dir", data,
                                         "--res",      root,      "--settings",           settings, "--log", log};
        args.insert(args.end(), more.begin(), more.end());
        std::ostringstream out, errOut;
        status = app::runApp(args, out, errOut);
        err = errOut.str();
    }
};

}  // namespace hosttest
