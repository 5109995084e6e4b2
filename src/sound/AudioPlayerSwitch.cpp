// AudioPlayer's members that obey the canvas's sound switch.
#include "sound/AudioPlayer.h"

#include "engine/Audio.h"

bool (*AudioPlayer::soundOn)() = nullptr;

namespace {

bool isSoundOn() { return !AudioPlayer::soundOn || AudioPlayer::soundOn(); }

}  // namespace

void AudioPlayer::playClip(int32_t slot, float volume) {
    if (!muted && isSoundOn()) start(volume, slot);
}

void AudioPlayer::playMusic(int32_t slot, float volume) {
    if (!isSoundOn()) return;
    if (slot == 0) {
        // Music 0 is a jingle: once, a little louder, over whatever plays.
        playClip(slot, volume + 0.2f);
        return;
    }
    if (!musicSource || isMusicPlaying()) return;   // a playing music is never replaced
    if (slot < 0 || static_cast<size_t>(slot) >= clips.size()) return;
    musicSource->setLoop(true);
    musicSource->setClip(clips[slot]);
    musicSource->setVolume(volume);
    musicSource->play();
}
