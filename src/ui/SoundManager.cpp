/*
 * Maps game events to clip ids and volumes and passes them to AudioPlayer. Most event methods go
 * through play(), which can also advance playCount; playSoundEvery15() shares that counter, so the
 * other sounds shift its rhythm. The transport sound has a separate counter that is class-wide and
 * outlives the manager object.
 */
#include "ui/SoundManager.h"

#include <string>

#include "device/GameMath.h"
#include "sound/AudioPlayer.h"

namespace {

std::vector<int32_t> numbered(int32_t n) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < n; ++i) ids.push_back(i);
    return ids;
}

}  // namespace

std::shared_ptr<SoundManager> SoundManager::instance;
// Filled during static initialisation, so the initialisers of statics in other source files cannot
// rely on these lists.
const std::vector<int32_t> SoundManager::musicIds = numbered(3);
const std::vector<int32_t> SoundManager::soundIds = numbered(30);
int32_t SoundManager::transportCallCount = 1;

std::shared_ptr<SoundManager> SoundManager::getInstance() {
    // Made on first use, without a lock, so calls have to stay on one thread.
    if (!instance) instance = std::make_shared<SoundManager>();
    return instance;
}

void SoundManager::forgetInstance() {
    // Code that still holds the old pointer keeps using the old manager. Its playCount goes with
    // it, but the transport counter is static and has to be reset by hand.
    instance = nullptr;
    transportCallCount = 1;
}

std::shared_ptr<SoundManager> SoundManager::getSharedInstance() {
    return getInstance();
}

void SoundManager::play(int32_t soundId, float volume, bool counted) {
    AudioPlayer::playSound(soundId, volume);
    // Sounds passed with false leave the count, and so playSoundEvery15(), untouched.
    if (counted) playCount += 1;
}

void SoundManager::playSoundC() { play(0, 0.3f, true); }
void SoundManager::playSoundB() { play(1, 0.1f, true); }
void SoundManager::playSoundH() { play(1, 0.2f, true); }
void SoundManager::playSoundG() { play(4, 0.2f, true); }
void SoundManager::playSoundK() { play(6, 0.5f, true); }
void SoundManager::playSoundE() { play(7, 0.5f, true); }
void SoundManager::playButtonSound() { play(8, 0.5f, true); }
void SoundManager::playSound10() { play(11, 0.5f, true); }
void SoundManager::playSoundL() { play(12, 0.5f, true); }
void SoundManager::playSound30() { play(13, 0.5f, false); }
void SoundManager::playSoundS() { play(15, 0.3f, true); }
void SoundManager::playSoundT() { play(16, 0.3f, true); }
void SoundManager::playSoundF() { play(17, 0.5f, true); }
void SoundManager::playSoundQ() { play(19, 1.0f, true); }
void SoundManager::playSoundA() { play(20, 0.5f, false); }
void SoundManager::playSoundM() { play(21, 0.5f, true); }
void SoundManager::playSoundD() { play(22, 0.5f, true); }
void SoundManager::playSound23() { play(23, 0.2f, true); }
void SoundManager::playSoundP() { play(25, 0.5f, true); }
void SoundManager::playSoundI() { play(26, 0.3f, true); }
void SoundManager::playSoundJ() { play(27, 0.3f, true); }
void SoundManager::playSoundU() { play(28, 0.5f, false); }
void SoundManager::playSoundR() { play(29, 0.5f, false); }

void SoundManager::playSound9(int32_t effectKind) {
    play(effectKind == 13 ? 14 : 16, 0.1f, true);
}

void SoundManager::playRandomSound(int32_t kindFlag, float /*volume*/) {
    int32_t r = GameMath::random(0, 3);
    // A draw of 0 picks the low id, 3 or 2 by the flag, and any other draw picks 10 or 9.
    int32_t id = kindFlag != 0 ? (r != 0 ? 10 : 3) : (r != 0 ? 9 : 2);
    play(id, 0.1f, true);
}

void SoundManager::playSoundEvery15() {
    playCount += 1;
    // The call sounds when it brings the count to 15, 30 and so on. If another counted sound takes
    // it from 14 to 15, this call makes it 16 and stays silent.
    if (playCount % 15 == 0) AudioPlayer::playSound(19, 0.5f);
}

void SoundManager::playTransportSound() {
    // The old value is tested: starting from 1, the first, third and fifth calls play, the second
    // and fourth do not.
    int32_t taken = transportCallCount++;
    if (taken % 2 != 0) AudioPlayer::playMusicSoft(musicIds[0], 0.3f, 0);
}

bool SoundManager::isMusicPlaying() {
    // Any exception from the player counts as no music, so callers need no handler of their own.
    try {
        return AudioPlayer::isMusicPlaying();
    } catch (...) {
        return false;
    }
}

void SoundManager::startBackgroundMusic() {
    AudioPlayer::playMusicSoft(musicIds[1], 0.3f, 0);
}

void SoundManager::stopAllSounds() {
    AudioPlayer::stopAll();
}

void SoundManager::loadSounds(int32_t /*mapId*/) {
    AudioPlayer::loadAll(musicIds, soundIds);
}

bool SoundManager::isExtraSourcePlaying() {
    try {
        return AudioPlayer::isExtraSourcePlaying();
    } catch (...) {
        return false;
    }
}

bool SoundManager::isBusy() { return false; }

void SoundManager::update() {}

void SoundManager::emptySoundHook() {}
