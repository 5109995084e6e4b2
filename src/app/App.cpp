#include "app/App.h"

#include <exception>
#include <ostream>

#include "app/InputScript.h"
#include "app/Options.h"
#include "app/TestPatternHost.h"
#include "device/RecordStore.h"
#include "device/Settings.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "host/Main.h"
#include "screens/ServerListScreen.h"

namespace app {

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
    try {
        engine::EngineConfig config;
        config.headless = o.headless;
        config.resourceRoot = o.resourceRoot;
        config.dataDir = o.dataDir;
        engine::Engine eng(config);
        int status = 0;
        {
            std::shared_ptr<engine::Host> host = makeHost(kUseTestPatternHost);
            if (!input.actions.empty()) host = std::make_shared<ScriptedInputHost>(host, input.actions);
            status = eng.run(*host, o.steps);
        }
        if (!o.screenshot.empty() && !eng.saveScreenshot(o.screenshot)) {
            err << "tessera: cannot write the screenshot " << o.screenshot << "\n";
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
