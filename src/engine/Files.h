#pragma once
// The per-user data folder and plain file access.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::files {

// The data folder (created with mode 0700 on first use). setDataFolder overrides it
// (--data-dir, tests); an empty string restores the platform default.
void setDataFolder(const std::string& dir);
std::string dataFolder();
// The user's configuration folder (keys kept outside the data folder), created 0700.
void setConfigFolder(const std::string& dir);
std::string configFolder();

// Names (not paths) of the regular files directly inside dir, sorted.
std::vector<std::string> listFiles(const std::string& dir);
bool deleteFile(const std::string& path);
bool exists(const std::string& path);
std::optional<std::vector<uint8_t>> readFile(const std::string& path);
// Writes through a temporary file and a rename, so a reader never sees half a file.
// mode is applied to the new file (0600 for secrets).
bool writeFile(const std::string& path, const std::vector<uint8_t>& data, unsigned mode = 0644);

}  // namespace engine::files
