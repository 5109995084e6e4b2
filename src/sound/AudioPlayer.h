#pragma once
// Music and effect clips by number, played on the engine's audio sources. Static service,
// main thread only. Without an audio device it all runs silently.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine

class AudioPlayer {
public:
    // Slot i below musicCount holds music clip i, slot musicCount + j sound clip j.
    static std::vector<std::shared_ptr<engine::AudioClip>> clips;
    static std::vector<std::shared_ptr<engine::SceneObject>> soundObjects;
    static std::shared_ptr<engine::AudioSource> musicSource;   // looping, on "Audio Player"
    static std::shared_ptr<engine::AudioSource> extraSource;   // never created
    static int32_t musicCount;
    static bool muted;   // nothing sets it
    // The canvas's sound switch (GameCanvas::isSoundOn), which the canvas installs before main
    // runs; unset (no game), sound is on, as the switch starts.
    static bool (*soundOn)();

    // Tests watch the effect plays here: slot and volume of every one-shot that starts.
    static std::function<void(int32_t slot, float volume)> playObserver;

    // Once only; only the array lengths matter.
    static void loadAll(const std::vector<int32_t>& musicIds, const std::vector<int32_t>& soundIds);
    // Test hook: drops every slot and the music source, so the next loadAll builds them again
    // (a test program makes an engine a test).
    static void unloadAll();
    static void createMusicSource();
    static void loadClip(const std::string& path, int32_t slot);
    static void load(const std::string& fullPath, int32_t slot);
    static void loadNow(const std::string& fullPath, int32_t slot);

    static void playSound(int32_t soundId, float volume);
    static void playClip(int32_t slot, float volume);
    static void start(float volume, int32_t slot);
    static void startNow(float volume, int32_t slot);
    static void stop(int32_t slot);
    static void stopNow(int32_t slot);
    static void stopAll();
    static void stopMusic();

    static void playMusic(int32_t slot, float volume);
    static void playMusicSoft(int32_t slot, float volume, int32_t unused);
    static bool isMusicPlaying();
    static bool isExtraSourcePlaying();

private:
    static bool tablesMade;
    // The slot's sound object, or none for an empty or unknown slot.
    static std::shared_ptr<engine::SceneObject> objectOf(int32_t slot);
};
