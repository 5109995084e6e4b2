#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

bool deviceOpen = false;
unsigned deviceSession = 0;          // counts successful opens; clips load once per session
// Chunks to free before the device closes. Never destroyed: clips held by other statics
// may outlive this file's statics at exit.
std::set<AudioClip*>& liveClips = *new std::set<AudioClip*>();
std::vector<uint64_t> channelStarts; // per channel: how many plays this layer started on it
uint64_t nextStart = 1;

Mix_Chunk* chunkOf(const std::shared_ptr<AudioClip>& clip) {
    return clip ? static_cast<Mix_Chunk*>(clip->handle()) : nullptr;
}

int mixVolume(float v) {
    float c = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
    return static_cast<int>(std::lround(c * MIX_MAX_VOLUME));
}

// Plays on a free channel, adding channels when all are busy; -1 when none can be had.
int playOnFreeChannel(Mix_Chunk* chunk, int loops) {
    int channel = Mix_PlayChannel(-1, chunk, loops);
    while (channel < 0) {
        int count = Mix_AllocateChannels(-1);
        if (count >= kMaxChannels) return -1;
        int wanted = std::min(kMaxChannels, std::max(kInitialChannels, count * 2));
        if (Mix_AllocateChannels(wanted) <= count) return -1;
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    if (static_cast<size_t>(channel) >= channelStarts.size()) channelStarts.resize(channel + 1, 0);
    channelStarts[channel] = nextStart++;
    return channel;
}

}  // namespace

// Frees every chunk while the device is still open.
void audioReleaseClips() {
    for (AudioClip* clip : liveClips) {
        if (clip->chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(clip->chunk_));
        clip->chunk_ = nullptr;
        clip->loadedFor_ = 0;
    }
}

// --- AudioClip ------------------------------------------------------------------------------

AudioClip::AudioClip(std::string path) : path_(std::move(path)) {
    liveClips.insert(this);
    handle();
}

AudioClip::~AudioClip() {
    liveClips.erase(this);
    if (chunk_ && deviceOpen) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
}

void* AudioClip::handle() {
    if (!chunk_ && deviceOpen && loadedFor_ != deviceSession) {
        loadedFor_ = deviceSession;
        // The stream stays ours: the mixer leaks it on an unrecognised format otherwise.
        if (SDL_RWops* rw = SDL_RWFromFile(path_.c_str(), "rb")) {
            chunk_ = Mix_LoadWAV_RW(rw, 0);
            SDL_RWclose(rw);
        }
    }
    return chunk_;
}

// --- AudioSource ----------------------------------------------------------------------------

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
    if (!deviceOpen) return;
    prune();
    for (const Voice& voice : voices_) Mix_Volume(voice.channel, mixVolume(volume_ * voice.volumeScale));
}

bool AudioSource::startVoice(const std::shared_ptr<AudioClip>& clip, bool loop, float volumeScale,
                             bool oneShot) {
    if (!deviceOpen) return false;
    Mix_Chunk* chunk = chunkOf(clip);
    if (!chunk) return false;
    prune();
    int channel = playOnFreeChannel(chunk, loop ? -1 : 0);
    if (channel < 0) return false;
    Mix_Volume(channel, mixVolume(volume_ * volumeScale));
    voices_.push_back(Voice{channel, channelStarts[channel], volumeScale, oneShot, clip});
    return true;
}

void AudioSource::play() {
    if (!deviceOpen) return;
    // The clip restarts; one-shots started earlier keep playing.
    prune();
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->oneShot) {
            Mix_HaltChannel(it->channel);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    startVoice(clip_, loop_, 1.0f, false);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (std::isnan(volumeScale) || volumeScale < 0.0f) volumeScale = 0.0f;
    startVoice(clip, false, volumeScale, true);
}

void AudioSource::stop() {
    if (deviceOpen) {
        prune();
        for (const Voice& voice : voices_) Mix_HaltChannel(voice.channel);
    }
    voices_.clear();
}

bool AudioSource::isPlaying() const {
    if (!deviceOpen) return false;
    for (const Voice& voice : voices_) {
        if (static_cast<size_t>(voice.channel) < channelStarts.size() &&
            channelStarts[voice.channel] == voice.start && Mix_Playing(voice.channel))
            return true;
    }
    return false;
}

// Forgets voices that ended or whose channel went to another play.
void AudioSource::prune() {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) {
                                     return !deviceOpen || static_cast<size_t>(v.channel) >= channelStarts.size() ||
                                            channelStarts[v.channel] != v.start || !Mix_Playing(v.channel);
                                 }),
                  voices_.end());
}

// --- SceneObject ----------------------------------------------------------------------------

namespace {

const char kMainCamera[] = "Main Camera";

std::vector<std::shared_ptr<SceneObject>>& scene() {
    static std::vector<std::shared_ptr<SceneObject>> objects{std::make_shared<SceneObject>(kMainCamera)};
    return objects;
}

}  // namespace

std::shared_ptr<AudioSource> SceneObject::addAudioSource() {
    auto source = std::make_shared<AudioSource>();
    sources_.push_back(source);
    return source;
}

std::shared_ptr<SceneObject> SceneObject::create(const std::string& name) {
    auto object = std::make_shared<SceneObject>(name);
    scene().push_back(object);
    return object;
}

std::shared_ptr<SceneObject> SceneObject::find(const std::string& name) {
    for (const auto& object : scene())
        if (object->name() == name) return object;
    return nullptr;
}

void SceneObject::clearScene() {
    auto& objects = scene();
    std::shared_ptr<SceneObject> camera = find(kMainCamera);
    objects.clear();
    objects.push_back(camera ? camera : std::make_shared<SceneObject>(kMainCamera));
}

// --- the device -----------------------------------------------------------------------------

namespace {

// The sound library behind the device writes every failed probe to standard error; a machine
// without a sound card would print a screenful at each start. Its error hook is set before
// the device opens it (the same loaded copy), and a failed open goes to the error log instead.
void ignoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

void quietSoundLibrary() {
    static const bool done = [] {
        void* lib = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!lib) return true;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(::dlsym(lib, "snd_lib_error_set_handler")))
            set(&ignoreSoundLibraryError);
        return true;
    }();
    (void)done;
}

}  // namespace

namespace audio {

bool open() {
    if (deviceOpen) return true;
    quietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::write(std::string("AUDIO OFF: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        log::write(std::string("AUDIO OFF: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kInitialChannels);
    channelStarts.assign(kInitialChannels, 0);
    deviceOpen = true;
    ++deviceSession;
    return true;
}

void close() {
    if (!deviceOpen) return;
    Mix_HaltChannel(-1);
    audioReleaseClips();
    deviceOpen = false;
    channelStarts.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool isOpen() {
    return deviceOpen;
}

}  // namespace audio

}  // namespace engine
