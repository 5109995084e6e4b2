#pragma once
// Packaged resources by path under the resource root. The root holds res/... and FontSys/...
// side by side. Images are path + ".png", engine fonts path + ".ttf", sounds path + ".ogg" or
// ".wav", byte assets the exact path. A path that would leave the root (".." parts, absolute
// paths) finds nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture;
class Font;
class AudioClip;

class Resources {
public:
    static void setRoot(const std::string& dir);
    static const std::string& root();
    // The filesystem path a resource path maps to, or empty when it would leave the root.
    static std::string resolve(const std::string& path);

    static std::shared_ptr<Texture> loadTexture(const std::string& path);   // none when missing
    static std::optional<std::vector<uint8_t>> loadBytes(const std::string& path);
    static std::shared_ptr<Font> loadFont(const std::string& path);
    static std::shared_ptr<AudioClip> loadAudio(const std::string& path);

    // Engine housekeeping the game code calls; nothing to do with files on disk.
    static void unloadUnusedAssets() {}
    static void collectGarbage() {}
};

}  // namespace engine
