/*
 * Resolves the per-user data and config folders on demand and wraps plain file access so that
 * ordinary failures come back as return values. Setting a folder only records the choice and drops
 * the cached path; the next request resolves it, makes it on disk if needed and caches it again,
 * under one mutex. The listing, reading and writing functions share no state and take no lock.
 */
#include "engine/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>

namespace fs = std::filesystem;

namespace engine::files {

namespace {

struct Folder {
    std::string override_;
    std::string resolved;    // cached default or override
    bool prepared = false;   // created / chmod-ed since the last setting
    bool tighten = false;    // an existing folder is made 0700 too
};

// Guards both Folder objects and is held through the disk work in prepare, so two threads cannot
// create or chmod a folder at once.
std::mutex foldersMutex;
Folder dataState;
Folder configState{{}, {}, false, true};

// The size test keeps a lone "/": "/a//" becomes "/a" and "//" becomes "/".
std::string stripTrailingSlashes(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// Accepts only absolute paths: a relative HOME counts as unset, and an empty result means neither
// source gave one.
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    struct passwd pw;
    struct passwd* found = nullptr;
    char buf[4096];
    // A missing entry also returns 0, with found left null, so both are tested. pw_dir points into
    // buf; the returned string copies it in time.
    if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

std::string defaultDataFolder() {
    // SDL's path ends in a separator and belongs to the caller, so it is copied without the slash
    // before being freed.
    if (char* pref = SDL_GetPrefPath("Tessera", "tessera")) {
        std::string dir = stripTrailingSlashes(pref);
        SDL_free(pref);
        if (!dir.empty()) return dir;
    }
    std::string home = homeFolder();
    if (!home.empty()) return home + "/.local/share/Tessera/tessera";
    // Never an empty folder: record paths would start at the file system root.
    return fs::absolute("tessera-data").string();
}

std::string defaultConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return stripTrailingSlashes(xdg) + "/tessera";
    std::string home = homeFolder();
    if (!home.empty()) return home + "/.config/tessera";
    // Relative to the working directory at the first request; the cached result stays put if that
    // directory changes later.
    return fs::absolute("tessera-config").string();
}

// Makes a missing folder with mode 0700. An existing data folder keeps its mode (it may be one
// of the user's own, passed as --data-dir); the config folder, which holds the key, is tightened
// once per setting.
void prepare(Folder& f) {
    std::error_code ec;
    // Checked on every call, not just the first, so a folder deleted during the run is made again.
    if (!fs::is_directory(f.resolved, ec)) {
        fs::create_directories(f.resolved, ec);
        // The umask limits the mode create_directories gives, so it is set afterwards. Parents
        // made on the way are not changed.
        if (!ec) ::chmod(f.resolved.c_str(), 0700);
        f.prepared = fs::is_directory(f.resolved, ec);
        return;
    }
    if (!f.prepared) {
        if (f.tighten) ::chmod(f.resolved.c_str(), 0700);
        f.prepared = true;
    }
}

// The fallback runs only with no override and nothing cached, so later environment changes have no
// effect until setFolder clears the cache. The path is returned even when the folder could not be
// made; folderProblem can give a reason.
std::string folder(Folder& f, std::string (*fallback)()) {
    std::lock_guard<std::mutex> lock(foldersMutex);
    if (f.resolved.empty()) {
        f.resolved = f.override_.empty() ? fallback() : f.override_;
        f.prepared = false;
    }
    prepare(f);
    return f.resolved;
}

void setFolder(Folder& f, const std::string& dir) {
    std::lock_guard<std::mutex> lock(foldersMutex);
    f.override_ = dir.empty() ? std::string() : stripTrailingSlashes(dir);
    f.resolved.clear();
    f.prepared = false;
}

}  // namespace

void setDataFolder(const std::string& dir) {
    setFolder(dataState, dir);
}

std::string dataFolder() {
    return folder(dataState, defaultDataFolder);
}

void setConfigFolder(const std::string& dir) {
    setFolder(configState, dir);
}

std::string configFolder() {
    return folder(configState, defaultConfigFolder);
}

std::vector<std::string> listFiles(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list; an error midway ends the loop and keeps
    // the names found so far.
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Separate from ec, so one entry whose status fails is skipped without ending the loop.
        std::error_code sec;
        // Only real files: links and folders inside are left alone.
        if (it->symlink_status(sec).type() == fs::file_type::regular)
            names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified. The sort compares bytes: "B" comes before "a", and "f10"
    // before "f2".
    std::sort(names.begin(), names.end());
    return names;
}

std::string folderProblem(const std::string& dir) {
    if (dir.empty()) return "no folder given";
    std::error_code ec;
    const fs::file_status st = fs::status(dir, ec);
    // A missing folder can also set ec; that one case goes on to be created below.
    if (ec && ec != std::errc::no_such_file_or_directory) return ec.message();
    if (!fs::exists(st)) {
        fs::create_directories(dir, ec);
        if (ec) return ec.message();
        ::chmod(dir.c_str(), 0700);
    } else if (!fs::is_directory(st)) {
        return "not a folder";
    }
    // Writing is the only sure test: permissions, read-only mounts and full disks all show here.
    std::string probe = dir + "/.tessera-probe-XXXXXX";
    // mkostemp writes the chosen unique name into probe, so no existing file is touched and the
    // unlink below finds the right one.
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

bool makePrivateFolder(const std::string& dir) {
    if (dir.empty()) return false;
    // Makes a single level, so a missing parent fails. EEXIST may mean a file or a link, which the
    // lstat below rejects.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st;
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool deleteFile(const std::string& path) {
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

// Follows links, so a dangling link counts as missing, as does a path that cannot be examined.
bool exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
    return readFile(path, std::numeric_limits<size_t>::max());
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path, size_t limit, bool* tooLarge) {
    // Cleared first, so nullopt with false means a failure other than size.
    if (tooLarge) *tooLarge = false;
    // O_NONBLOCK keeps a FIFO from blocking the open; only regular files are read.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st;
    // Examines the open descriptor, not the path, so the file checked is the file read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<uint64_t>(st.st_size) > limit) {
        ::close(fd);
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    std::vector<uint8_t> data;
    // The size is only a hint; the loop reads to the end, whatever fstat reported.
    data.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    for (;;) {
        ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        data.insert(data.end(), buf, buf + got);
        // a file that grows while it is read is held to the same limit
        if (data.size() > limit) {
            ::close(fd);
            if (tooLarge) *tooLarge = true;
            return std::nullopt;
        }
    }
    ::close(fd);
    return data;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& data, unsigned mode) {
    if (path.empty()) return false;
    // Beside the target, so the rename stays within one file system.
    std::string tmp = path + ".tmp-XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // mkostemp creates the file 0600. fchmod ignores the umask and runs before any data is
    // written.
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode & 0777)) == 0;
    size_t pos = 0;
    while (ok && pos < data.size()) {
        // A write may take fewer bytes than asked: with 10 to write and 4 taken, pos becomes 4 and
        // the next call offers 6.
        ssize_t put = ::write(fd, data.data() + pos, data.size() - pos);
        if (put < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else {
            pos += static_cast<size_t>(put);
        }
    }
    // Some file systems report a failed write only at close, so this must come before the rename
    // replaces the old file.
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        const int why = errno;   // the failure's, not the clean-up's
        ::unlink(tmp.c_str());
        errno = why;
    }
    return ok;
}

}  // namespace engine::files
