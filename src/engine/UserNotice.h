#pragma once
// One-line notices for the person running the client, apart from the error log: they go to
// standard error (or the stream the executable names) whether or not the log is on, and each
// key is told once per run, so a retry loop cannot repeat one.
#include <iosfwd>
#include <string>

namespace engine::notice {

// Writes "tessera: " + line the first time this key is seen since the last reset.
void tellOnce(const std::string& key, const std::string& line);
// Where notices go; nullptr: standard error.
void setStream(std::ostream* out);
// Forgets the keys told so far (a new run in the same process).
void reset();

}  // namespace engine::notice
