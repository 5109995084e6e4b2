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
// Writes the line only the first time this key is seen in the run (a missing file asked for
// every frame is reported once). The key is remembered even while the log is off.
void writeOnce(const std::string& key, const std::string& line);

}  // namespace engine::log
