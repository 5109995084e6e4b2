#pragma once
// Command-line flags of the tessera executable.
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string resourceRoot;   // --res DIR (an existing folder)
    std::string dataDir;        // --data-dir DIR
    bool headless = false;      // --headless
    int steps = -1;             // --steps N (N >= 0); -1 runs until quit
    std::string screenshot;     // --screenshot FILE.png, written when the loop ends
    std::string logTarget;      // --log FILE|-
    std::string inputScript;    // --input FILE: scripted taps and keys
    std::string settingsFile;   // --settings FILE; empty: settings.toml in the config folder
    bool help = false;          // --help
};

struct ParseResult {
    bool ok = false;
    Options options;
    std::string error;          // one line, when !ok
};

// Parses the arguments after the program name.
ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();
std::string settingsHelp();   // the settings file's keys and defaults

}  // namespace app
