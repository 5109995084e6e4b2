#pragma once
// Audio sources over SDL2_mixer. Main thread only. Without an audio device everything works
// silently: clips exist without sound data, sources play nothing and report not playing.
// A clip made while silent loads its data when first played after the device opens.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    explicit AudioClip(std::string path);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    const std::string& path() const { return path_; }
    // The backend chunk, loading it when the device is open; null when silent or unreadable.
    void* handle();

private:
    friend void audioReleaseClips();
    std::string path_;
    void* chunk_ = nullptr;
    unsigned loadedFor_ = 0;   // device session the load was tried in (0: none)
};

class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    void setVolume(float v);
    float volume() const { return volume_; }
    void play();                                        // the clip, from its start
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);  // overlaps
    void stop();                                        // everything this source plays
    bool isPlaying() const;

private:
    // A mixer channel this source started; it is still ours while the channel's start count
    // matches (another source may reuse a finished channel). Holding the clip keeps its chunk.
    struct Voice {
        int channel;
        uint64_t start;
        float volumeScale;
        bool oneShot;
        std::shared_ptr<AudioClip> clip;
    };
    bool startVoice(const std::shared_ptr<AudioClip>& clip, bool loop, float volumeScale, bool oneShot);
    void prune();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    std::vector<Voice> voices_;
};

// A named scene object that carries audio sources. The engine creates "Main Camera".
class SceneObject {
public:
    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void addAudioListener() { hasListener_ = true; }
    bool hasAudioListener() const { return hasListener_; }
    std::shared_ptr<AudioSource> addAudioSource();
    const std::vector<std::shared_ptr<AudioSource>>& audioSources() const { return sources_; }

    // The scene: objects by name.
    static std::shared_ptr<SceneObject> create(const std::string& name);
    static std::shared_ptr<SceneObject> find(const std::string& name);
    static void clearScene();   // tests; leaves "Main Camera", bare as the engine made it

private:
    std::string name_;
    bool hasListener_ = false;
    std::vector<std::shared_ptr<AudioSource>> sources_;
};

namespace audio {
// Opens the audio device; false (and silence) when none opens. Called by the engine.
bool open();
void close();
bool isOpen();
}  // namespace audio

}  // namespace engine
