#pragma once
// The executable's body: flags, engine, host, loop, screenshot.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/Host.h"

namespace app {

// The one place that chooses the host: Main drives the game; the built-in test pattern stays
// reachable through makeHost(true).
inline constexpr bool kUseTestPatternHost = false;
std::shared_ptr<engine::Host> makeHost(bool testPattern);

// Runs the client with the arguments after the program name. Returns the exit status:
// 0 done, 1 a failure at run time, 2 bad arguments, an unusable data folder or no display.
int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
