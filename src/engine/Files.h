#pragma once
// The per-user data folder and plain file access.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::files {

// The data folder (created with mode 0700 when missing; an existing one keeps its mode). setDataFolder overrides it
// (--data-dir, tests); an empty string restores the platform default.
void setDataFolder(const std::string& dir);
std::string dataFolder();
// The user's configuration folder (keys kept outside the data folder), created 0700.
void setConfigFolder(const std::string& dir);
std::string configFolder();

// Why dir cannot hold the client's files (cannot be made, not a folder, not writable), or
// empty when it can. A missing folder is made, mode 0700.
std::string folderProblem(const std::string& dir);
// Makes one folder, mode 0700, unless it exists; true when dir is then a real folder (no link).
bool makePrivateFolder(const std::string& dir);

// Names (not paths) of the regular files directly inside dir, sorted.
std::vector<std::string> listFiles(const std::string& dir);
bool deleteFile(const std::string& path);
bool exists(const std::string& path);
std::optional<std::vector<uint8_t>> readFile(const std::string& path);
// The same, but a file larger than limit bytes is not read at all (tooLarge, when given, says so).
std::optional<std::vector<uint8_t>> readFile(const std::string& path, size_t limit, bool* tooLarge = nullptr);
// Writes through a temporary file and a rename, so a reader never sees half a file.
// mode is applied to the new file (0600 for secrets). On failure errno says why.
bool writeFile(const std::string& path, const std::vector<uint8_t>& data, unsigned mode = 0644);

}  // namespace engine::files
