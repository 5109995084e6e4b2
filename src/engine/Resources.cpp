/*
 * Maps resource paths to files under one process-wide root and loads them as textures, bytes,
 * fonts or audio clips. Each loader first goes through resolve(), where an empty result means the
 * path is refused, and then adds its own extension. A missing file comes back as null or nullopt,
 * and textures and fonts also log it once per path.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <system_error>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string& rootStore() {
    static std::string root;
    return root;
}

std::string executableFolder() {
    std::error_code ec;
    // On Linux this link names the running binary, so the default root does not depend on the
    // working directory unless the link cannot be read.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return ".";
    return exe.parent_path().string();
}

bool isRegularFile(const std::string& file) {
    std::error_code ec;
    return !file.empty() && fs::is_regular_file(file, ec);
}

// Whole regular files only, read in one go.
std::optional<std::vector<uint8_t>> readWhole(const std::string& file) { return files::readFile(file); }

}  // namespace

void Resources::setRoot(const std::string& dir) { rootStore() = dir; }

// The default is worked out on first use and then kept. Setting an empty root brings it back on
// the next call. The reference is to the store itself, so a later setRoot() changes what its
// holder sees.
const std::string& Resources::root() {
    std::string& r = rootStore();
    if (r.empty()) r = executableFolder();
    return r;
}

std::string Resources::resolve(const std::string& path) {
    // A NUL would end the name early once it is passed on as a C string.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return {};
    // No component may climb out of the root.
    size_t start = 0;
    // Walks the components between slashes: "a/../b" is refused at its second one, while "a/..b"
    // passes because only an exact ".." counts.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return {};
        start = end + 1;
    }
    return root() + "/" + path;
}

std::shared_ptr<Texture> Resources::loadTexture(const std::string& path) {
    const std::string file = resolve(path);
    if (file.empty()) return nullptr;
    auto bytes = readWhole(file + ".png");
    if (!bytes) {
        log::writeOnce("image:" + path + ".png", "IMAGE MISSING " + path + ".png");
        return nullptr;
    }
    // Starts at 0 x 0, so decode() has no old pixels to give back.
    auto tex = Texture::create(0, 0);
    if (tex->decode(bytes->data(), bytes->size(), path + ".png") != DecodeResult::Ok) return nullptr;
    return tex;
}

std::optional<std::vector<uint8_t>> Resources::loadBytes(const std::string& path) {
    const std::string file = resolve(path);
    if (file.empty()) return std::nullopt;
    return readWhole(file);
}

std::shared_ptr<Font> Resources::loadFont(const std::string& path) {
    const std::string file = resolve(path);
    if (file.empty()) return nullptr;
    auto bytes = readWhole(file + ".ttf");
    // An empty file is treated like a missing one.
    if (!bytes || bytes->empty()) {
        log::writeOnce("font:" + path, "FONT MISSING " + path + ".ttf");
        return nullptr;
    }
    return std::make_shared<Font>(path, std::move(*bytes));
}

std::shared_ptr<AudioClip> Resources::loadAudio(const std::string& path) {
    const std::string file = resolve(path);
    if (file.empty()) return nullptr;
    // The order matters: .ogg wins when both files exist. The clip is given the file's path, not
    // its bytes.
    for (const char* ext : {".ogg", ".wav"}) {
        if (isRegularFile(file + ext)) return std::make_shared<AudioClip>(file + ext);
    }
    return nullptr;
}

}  // namespace engine
