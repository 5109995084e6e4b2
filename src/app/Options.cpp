/*
 * Reads the argument list in one pass from left to right and builds the help text. The first bad
 * argument ends the pass with a one-line error; otherwise the filled Options come back with ok
 * set. The settings part of the help is generated from the table in Settings, so the two cannot
 * drift apart.
 */
#include "app/Options.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "device/Settings.h"

namespace app {

std::string usage() {
    return "usage: tessera [--res DIR] [--data-dir DIR] [--headless] [--steps N]\n"
           "               [--screenshot FILE.png] [--log FILE|-] [--input FILE] [--settings FILE]\n"
           "               [--help]\n"
           "The client needs a game server (server_info in the settings file) and game art (--res);\n"
           "scripts/demo brings both, a stand-in server and placeholder art, for a look.\n"
           "  --res DIR              resource root (holds res/ and FontSys/); default: beside the executable\n"
           "  --data-dir DIR         per-user data folder (the records go into records/ inside it);\n"
           "                         default: the platform's\n"
           "  --headless             render offscreen with dummy video and audio drivers, no pacing\n"
           "  --steps N              stop after N fixed steps; the set-up runs at step 10, so a\n"
           "                         shorter run paints no frame and writes no record\n"
           "  --screenshot FILE.png  write the last frame as PNG when the run ends\n"
           "  --log FILE|-           write the error log to FILE (appended) or to stderr\n"
           "  --input FILE           lines \"STEP tap X Y\" and \"STEP key NAME\" given as input after\n"
           "                         that many fixed steps (X, Y window pixels from the top left);\n"
           "                         \"STEP wait CODE\" holds the rest until a server message CODE came,\n"
           "                         \"STEP pause MS\" for MS milliseconds of wall time\n"
           "  --settings FILE        read the settings from FILE instead of settings.toml in the\n"
           "                         config folder (beside the password key file); a missing file\n"
           "                         means the defaults\n"
           "  --help                 show this text\n"
           + settingsHelp();
}

// Gives two lines for each key, first the name with its quoted default and then the indented
// meaning. Starting from a std::string makes every + a string join, as two plain char pointers
// cannot be added.
std::string settingsHelp() {
    std::string text = "settings file keys (TOML strings) and their defaults:\n";
    for (const Settings::Key& k : Settings::keys())
        text += std::string("  ") + k.name + " = \"" + k.fallback + "\"\n      " + k.meaning + "\n";
    return text;
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    // A reference into the result, so flags read before an error are still set in the Options
    // returned with it.
    Options& o = r.options;
    auto fail = [&r](std::string message) {
        r.ok = false;
        r.error = std::move(message);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Listed apart from the branches below so that an unknown flag is reported as unknown
        // before a value is asked for.
        const bool takesValue = flag == "--res" || flag == "--data-dir" || flag == "--steps" ||
                                flag == "--screenshot" || flag == "--log" || flag == "--input" || flag == "--settings";
        if (flag == "--headless") {
            o.headless = true;
            continue;
        }
        if (flag == "--help") {
            // The pass goes on after --help, so a bad argument later in the list still fails.
            o.help = true;
            continue;
        }
        if (!takesValue) return fail("unknown argument: " + flag);
        if (i + 1 >= args.size()) return fail(flag + " needs a value");
        // Moves i past the value, which is taken as it stands even when it starts with a dash.
        // That lets "--log -" work and sends "--steps -5" to the number check.
        const std::string& value = args[++i];
        if (value.empty()) return fail(flag + " needs a value");
        if (flag == "--res") {
            // With an error_code the test does not throw; a path that cannot be examined counts as
            // no folder. The other paths are stored without a check here.
            std::error_code ec;
            if (!std::filesystem::is_directory(value, ec)) return fail("--res: no such folder: " + value);
            o.resourceRoot = value;
        } else if (flag == "--data-dir") {
            o.dataDir = value;
        } else if (flag == "--steps") {
            int n = 0;
            const char* end = value.data() + value.size();
            auto [p, ec] = std::from_chars(value.data(), end, n);
            if (ec == std::errc::result_out_of_range && p == end && value[0] != '-')
                return fail("--steps: " + value + " is too large; the largest is " +
                            std::to_string(std::numeric_limits<int>::max()));
            // Catches what the range message above leaves: "5x" stops before the end, "-5" is
            // negative, "+5" does not parse, and a huge negative number is out of range but starts
            // with '-'.
            if (ec != std::errc() || p != end || n < 0)
                return fail("--steps needs a whole number from 0 up, not: " + value);
            o.steps = n;
        } else if (flag == "--settings") {
            o.settingsFile = value;
        } else if (flag == "--screenshot") {
            o.screenshot = value;
        } else if (flag == "--input") {
            o.inputScript = value;
        } else {
            // Only --log is left at this point. A flag added to takesValue without its own branch
            // would end up here and overwrite the log target.
            o.logTarget = value;
        }
    }
    // Set only once every argument has been accepted. When a flag with a value is repeated, the
    // last one wins.
    r.ok = true;
    return r;
}

}  // namespace app
