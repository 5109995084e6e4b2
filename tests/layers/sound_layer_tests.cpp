// The sound layer links with device and the engine alone: without the game the sound switch
// reads as on, and a player with nothing loaded plays nothing.
#include <gtest/gtest.h>

#include "sound/AudioPlayer.h"

TEST(SoundLayer, NothingLoadedPlaysNothing) {
    EXPECT_EQ(AudioPlayer::soundOn, nullptr);
    int plays = 0;
    AudioPlayer::playObserver = [&](int32_t, float) { ++plays; };
    AudioPlayer::playClip(0, 1.0f);
    AudioPlayer::playMusic(1, 1.0f);
    AudioPlayer::playObserver = nullptr;
    EXPECT_EQ(plays, 0);
}
