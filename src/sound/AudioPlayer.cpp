/*
 * Keeps music and effects in one slot table, music first, and plays them by two routes. Effects go
 * from playSound() through playClip() and start() to one-shots on the camera's source, while
 * longer music runs on musicSource. loadAll() has to come first, as it sizes the tables that the
 * slot checks rely on; until then plays and stops do nothing.
 */
#include "sound/AudioPlayer.h"

#include <cstdlib>

#include "device/MainPlatform.h"
#include "engine/Audio.h"
#include "engine/Resources.h"

std::vector<std::shared_ptr<engine::AudioClip>> AudioPlayer::clips;
std::vector<std::shared_ptr<engine::SceneObject>> AudioPlayer::soundObjects;
std::shared_ptr<engine::AudioSource> AudioPlayer::musicSource;
std::shared_ptr<engine::AudioSource> AudioPlayer::extraSource;
int32_t AudioPlayer::musicCount = 0;
bool AudioPlayer::muted = false;
bool AudioPlayer::tablesMade = false;
std::function<void(int32_t, float)> AudioPlayer::playObserver;

void AudioPlayer::loadAll(const std::vector<int32_t>& musicIds, const std::vector<int32_t>& soundIds) {
    if (tablesMade) return;
    createMusicSource();
    musicCount = static_cast<int32_t>(musicIds.size());
    size_t total = musicIds.size() + soundIds.size();
    // Sized before loading, because loadNow() ignores a slot outside the table.
    clips.assign(total, nullptr);
    soundObjects.assign(total, nullptr);
    tablesMade = true;
    // Release clips and sources before the audio layer's own statics go at exit.
    static const bool releasedAtExit = std::atexit([] { unloadAll(); }) == 0;
    (void)releasedAtExit;
    for (int32_t i = 0; i < static_cast<int32_t>(total); ++i) {
        // With 2 music and 3 sound ids, slots 0 and 1 load music 0 and 1, and slot 3 loads
        // "/sound/1".
        if (i < musicCount)
            loadClip("/music/" + std::to_string(i), i);
        else
            loadClip("/sound/" + std::to_string(i - musicCount), i);
    }
}

void AudioPlayer::unloadAll() {
    clips.clear();
    soundObjects.clear();
    musicSource.reset();
    extraSource.reset();
    musicCount = 0;
    // Lets loadAll() run again; muted and playObserver keep their values.
    tablesMade = false;
}

void AudioPlayer::createMusicSource() {
    auto object = engine::SceneObject::create("Audio Player");
    object->addAudioListener();
    musicSource = object->addAudioSource();
}

void AudioPlayer::loadClip(const std::string& path, int32_t slot) {
    stop(slot);
    load(MainPlatform::res + path, slot);
}

void AudioPlayer::load(const std::string& fullPath, int32_t slot) {
    loadNow(fullPath, slot);
}

void AudioPlayer::loadNow(const std::string& fullPath, int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= clips.size()) return;
    clips[slot] = engine::Resources::loadAudio(fullPath);   // none when missing
    auto camera = engine::SceneObject::find("Main Camera");
    // Without a camera the clip stays loaded but the slot has no sound object, so starting it does
    // nothing.
    if (!camera) return;
    camera->addAudioSource();
    soundObjects[slot] = camera;
}

std::shared_ptr<engine::SceneObject> AudioPlayer::objectOf(int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= soundObjects.size()) return nullptr;
    return soundObjects[slot];
}

void AudioPlayer::playSound(int32_t soundId, float volume) {
    // Sound ids count from 0 after the music: with musicCount 2, sound 1 is slot 3.
    playClip(soundId + musicCount, volume);
}

void AudioPlayer::start(float volume, int32_t slot) {
    startNow(volume, slot);
}

void AudioPlayer::startNow(float volume, int32_t slot) {
    auto object = objectOf(slot);
    // objectOf() has also checked the range, and both tables have the same length, so clips[slot]
    // below is a valid index.
    if (!object || object->audioSources().empty()) return;
    if (playObserver) playObserver(slot, volume);
    // Every effect shares the camera's first source; one-shots overlap there.
    object->audioSources().front()->playOneShot(clips[slot], volume);
}

void AudioPlayer::stop(int32_t slot) {
    stopNow(slot);
}

void AudioPlayer::stopNow(int32_t slot) {
    auto object = objectOf(slot);
    if (!object || object->audioSources().empty()) return;
    // This is the source shared by the effects, so the stop is not limited to this slot's clip.
    object->audioSources().front()->stop();
}

void AudioPlayer::stopAll() {
    for (int32_t i = 0; i < static_cast<int32_t>(clips.size()); ++i) stop(i);
    // musicSource sits on its own object, out of reach of the slot loop.
    if (musicCount > 0) stopMusic();   // one source plays every music
}

void AudioPlayer::stopMusic() {
    if (musicSource) musicSource->stop();
}

void AudioPlayer::playMusicSoft(int32_t slot, float volume, int32_t /*unused*/) {
    if (muted) return;
    float v = volume - 0.3f;
    // Keeps the volume above zero: 0.5 becomes 0.2, while 0.3 or less becomes 0.01. For slot 0
    // playMusic() then adds 0.2 again.
    if (v <= 0.0f) v = 0.01f;
    playMusic(slot, v);
}

bool AudioPlayer::isMusicPlaying() {
    // False before loading too; playMusic() asks this so as not to replace a running piece.
    return musicSource && musicSource->isPlaying();
}

bool AudioPlayer::isExtraSourcePlaying() {
    return extraSource && extraSource->isPlaying();
}
