#pragma once
// The error log sink: off unless a file or "-" (stderr) is given.
#include <string>

namespace engine::log {

void setTarget(const std::string& fileOrDash);   // "" switches the log off
void setEnabled(bool on);
bool enabled();
void write(const std::string& line);             // one line, thread-safe

}  // namespace engine::log
