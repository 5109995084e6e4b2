#pragma once
// The error log sink: off unless a file or "-" (stderr) is given.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::log {

// Of each kind of line (the text before its first colon) the first few are written; later
// ones are counted and summed up in one line at most once a minute, when the target changes
// and at exit.
constexpr int32_t kFirstOfAKind = 10;
constexpr int64_t kSummaryMs = 60'000;
constexpr size_t kKindLength = 48;
constexpr size_t kMaxKinds = 4096;   // further kinds share one count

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
// Writes the summary line of every kind with uncounted repeats now.
void flushRepeats();

}  // namespace engine::log
