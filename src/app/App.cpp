#include "app/App.h"

#include <exception>
#include <filesystem>
#include <ostream>

#include "app/InputScript.h"
#include "app/Options.h"
#include "app/TestPatternHost.h"
#include "device/RecordStore.h"
#include "device/Settings.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UserNotice.h"
#include "handler/GameMessageHandler.h"
#include "host/Main.h"
#include "net/SessionHooks.h"
#include "screens/ServerListScreen.h"

namespace app {

namespace {

// Any picture under ROOT/res: a root without one is not a game's resource folder at all.
bool hasAnyArt(const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::recursive_directory_iterator it(fs::path(root) / "res", fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".png" && it->is_regular_file(ec)) return true;
    }
    return false;
}

// Where the server table in force came from, for a person who wants to change the address.
std::string addressSource(const std::string& settingsPath, bool settingsFound) {
    switch (ServerListScreen::listSource) {
        case ServerListScreen::ListSource::record:
            return "from the server list stored in " + RecordStore::pathOf(ServerListScreen::kListRecord) +
                   ", which wins over server_info in the settings";
        case ServerListScreen::ListSource::server:
            return "from the server list the game server sent";
        case ServerListScreen::ListSource::settings:
            break;
    }
    if (!settingsFound) return "server_info's default: the settings file " + settingsPath + " was not found";
    return "server_info in " + settingsPath;
}

// What a person can act on, told beside the game's own screens: the server that did not
// answer and where its address came from, and an art folder that holds nothing.
struct FirstRunNotices {
    FirstRunNotices(std::ostream& err, const std::string& settingsPath, bool settingsFound) {
        engine::notice::reset();
        engine::notice::setStream(&err);
        SessionHooks::onUnreachable = [settingsPath, settingsFound](const std::string& host, int32_t port,
                                                                    const std::string& cause) {
            const std::string where = host + ":" + std::to_string(port);
            engine::notice::tellOnce("unreachable " + where,
                                     "cannot reach the game server " + where + ": " + cause + " (" +
                                         addressSource(settingsPath, settingsFound) +
                                         "; scripts/demo plays against a stand-in)");
        };
    }
    ~FirstRunNotices() {
        SessionHooks::onUnreachable = nullptr;
        engine::notice::setStream(nullptr);
    }
    static void checkArt() {
        const std::string& root = engine::Resources::root();
        if (!hasAnyArt(root)) engine::notice::tellOnce("no art", "no game art under " + root + " (see --res)");
    }
};

}  // namespace

std::shared_ptr<engine::Host> makeHost(bool testPattern) {
    if (testPattern) return std::make_shared<TestPatternHost>();
    return std::make_shared<Main>();
}

int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParseResult parsed = parseOptions(args);
    if (!parsed.ok) {
        err << "tessera: " << parsed.error << "\n" << usage();
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        out << usage();
        return 0;
    }
    if (!o.logTarget.empty() && !engine::log::setTarget(o.logTarget)) {
        err << "tessera: --log: cannot open " << o.logTarget << "\n" << usage();
        return 2;
    }
    InputScript input;
    if (!o.inputScript.empty()) {
        input = loadInputScript(o.inputScript);
        if (!input.ok) {
            err << "tessera: --input: " << input.error << "\n";
            return 2;
        }
    }
    // The records need a usable folder: say so now rather than lose every save in silence.
    if (!o.dataDir.empty()) engine::files::setDataFolder(o.dataDir);
    if (const std::string why = RecordStore::folderProblem(); !why.empty()) {
        err << "tessera: cannot use the data folder " << engine::files::dataFolder() << ": " << why << "\n";
        return 2;
    }
    // A broken settings file stops the start: a silent default could dial the wrong server.
    const std::string settingsPath = o.settingsFile.empty() ? Settings::defaultPath() : o.settingsFile;
    std::error_code missing;
    const bool settingsFound = std::filesystem::exists(settingsPath, missing);
    try {
        Settings::load(settingsPath);
    } catch (const Settings::FileError& e) {
        err << "tessera: " << e.what() << "\n";
        return 2;
    }
    // a server list that does not parse would leave a screen that never connects
    try {
        ServerListScreen::readServerText(Settings::serverInfoText);
    } catch (const std::exception& e) {
        err << "tessera: " << settingsPath << ": key server_info: " << e.what() << "\n";
        return 2;
    }
    FirstRunNotices notices(err, settingsPath, settingsFound);
    try {
        engine::EngineConfig config;
        config.headless = o.headless;
        config.resourceRoot = o.resourceRoot;
        config.dataDir = o.dataDir;
        engine::Engine eng(config);
        FirstRunNotices::checkArt();
        int status = 0;
        std::string failure;
        {
            std::shared_ptr<engine::Host> host = makeHost(kUseTestPatternHost);
            if (input.actions.empty()) {
                status = eng.run(*host, o.steps);
            } else {
                // The script counts the steps: those spent waiting for the server are not counted.
                auto scripted = std::make_shared<ScriptedInputHost>(host, input.actions, o.steps);
                status = eng.run(*scripted, -1);
                failure = scripted->failure();
            }
        }
        // The loaded skills and their levels point at each other: untie them so the tables go.
        GameMessageHandler::releaseSkillTemplates();
        if (!o.screenshot.empty() && !eng.saveScreenshot(o.screenshot)) {
            err << "tessera: cannot write the screenshot " << o.screenshot << "\n";
            return 1;
        }
        if (!failure.empty()) {
            err << "tessera: --input: " << failure << "\n";
            return 1;
        }
        return status;
    } catch (const engine::NoDisplayError& e) {
        err << "tessera: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "tessera: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace app
