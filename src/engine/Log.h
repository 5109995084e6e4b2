#pragma once
// The error log sink: off unless a file or "-" (stderr) is given.
#include <string>

namespace engine::log {

// "-" writes to stderr, any other text appends to that file, "" switches the log off.
// False (and the log off) when the file cannot be opened.
bool setTarget(const std::string& fileOrDash);
// Mutes or unmutes the target without dropping it.
void setEnabled(bool on);
bool enabled();                                  // a target is set and not muted
void write(const std::string& line);             // one line, thread-safe

}  // namespace engine::log
