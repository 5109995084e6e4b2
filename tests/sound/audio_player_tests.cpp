/*
 * Drives the static AudioPlayer on a headless engine and checks its slot table, the shared effects
 * voice and the separate music source. The silent cases keep the device closed and read slots,
 * sources and the plays caught by the observer; the open cases use the dummy driver, so isPlaying
 * can turn true. Clip files have to be written before loadAll, because a second load changes
 * nothing. For the same reason each case that loads needs to start with an unloaded player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "sound/AudioPlayer.h"
#include "sound/sound_fixture.h"
#include "ui/GameCanvas.h"

namespace {

using engine::SceneObject;

// Three music ids put the first sound at slot 3, and the slot numbers expected below depend on
// that size.
const std::vector<int32_t> kMusic{0, 1, 2};
const std::vector<int32_t> kSounds = [] {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < 30; ++i) ids.push_back(i);
    return ids;
}();

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test has to come first: the unsigned subtraction would wrap around for a tail
    // longer than the text.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

using AudioPlayerSilent = SoundFixture;
using AudioPlayerOpen = OpenSoundFixture;

TEST_F(AudioPlayerSilent, SlotsMapMusicThenSoundsAndMissingClipsLeaveSlotsEmpty) {
    writeClip("res/music/1", 10);
    writeClip("res/sound/0", 10);
    writeClip("res/sound/29", 10);
    auto camera = SceneObject::find("Main Camera");
    // Counted before loading, so the later check measures only what loadAll adds to the camera.
    size_t sourcesBefore = camera->audioSources().size();

    AudioPlayer::loadAll(kMusic, kSounds);

    EXPECT_EQ(AudioPlayer::musicCount, 3);
    // 3 music ids plus 30 sound ids make 33 slots. The ASSERT matters because the table below
    // indexes up to slot 32.
    ASSERT_EQ(AudioPlayer::clips.size(), 33u);
    ASSERT_EQ(AudioPlayer::soundObjects.size(), 33u);
    struct Case {
        int32_t slot;
        const char* file;   // nullptr: no clip
    } cases[] = {{0, nullptr}, {1, "/res/music/1.wav"}, {2, nullptr},
                 {3, "/res/sound/0.wav"}, {4, nullptr}, {32, "/res/sound/29.wav"}};
    for (const Case& c : cases) {
        const auto& clip = AudioPlayer::clips[c.slot];
        if (c.file) {
            ASSERT_NE(clip, nullptr) << c.slot;
            EXPECT_TRUE(endsWith(clip->path(), c.file)) << clip->path();
        } else {
            EXPECT_EQ(clip, nullptr) << c.slot;
        }
    }
    // Every slot, empty or not, plays on the camera, which got one source per slot.
    for (const auto& object : AudioPlayer::soundObjects) EXPECT_EQ(object, camera);
    EXPECT_EQ(camera->audioSources().size(), sourcesBefore + 33);

    auto player = SceneObject::find("Audio Player");
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->hasAudioListener());
    ASSERT_EQ(player->audioSources().size(), 1u);
    EXPECT_EQ(player->audioSources()[0], AudioPlayer::musicSource);
    EXPECT_EQ(AudioPlayer::extraSource, nullptr);
    EXPECT_FALSE(AudioPlayer::isExtraSourcePlaying());

    // Sound id + music count is the slot.
    AudioPlayer::playSound(0, 0.3f);
    // The last sound id lands on the last slot, 29 + 3 = 32.
    AudioPlayer::playSound(29, 0.5f);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].slot, 3);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.3f);
    EXPECT_EQ(plays[1].slot, 32);
}

TEST_F(AudioPlayerSilent, SecondLoadChangesNothingEvenWithOtherArrays) {
    AudioPlayer::loadAll(kMusic, kSounds);
    // A copy rather than a reference, so a reload that altered the table would show in the
    // comparison.
    auto clips = AudioPlayer::clips;
    auto music = AudioPlayer::musicSource;
    size_t cameraSources = SceneObject::find("Main Camera")->audioSources().size();

    // If these arrays were taken, musicCount would drop to 1 and the table to 3 slots.
    AudioPlayer::loadAll({0}, {0, 1});
    AudioPlayer::loadAll(kMusic, kSounds);

    EXPECT_EQ(AudioPlayer::musicCount, 3);
    EXPECT_EQ(AudioPlayer::clips, clips);
    EXPECT_EQ(AudioPlayer::musicSource, music);
    EXPECT_EQ(SceneObject::find("Main Camera")->audioSources().size(), cameraSources);
}

TEST_F(AudioPlayerSilent, WithoutADeviceEverythingRunsAndNothingPlays) {
    ASSERT_FALSE(engine::audio::isOpen());
    // Before loading there are no slots: plays and stops do nothing.
    AudioPlayer::playSound(0, 0.5f);
    AudioPlayer::playMusicSoft(1, 0.3f, 0);
    AudioPlayer::stopAll();
    // Not even the observer is called before loading. Once loaded, an empty slot does report its
    // play, as the shared voice test shows.
    EXPECT_TRUE(plays.empty());
    EXPECT_FALSE(AudioPlayer::isMusicPlaying());

    writeClip("res/music/1", 10);
    writeClip("res/sound/0", 10);
    AudioPlayer::loadAll(kMusic, kSounds);
    AudioPlayer::playSound(0, 0.5f);
    AudioPlayer::playMusicSoft(1, 0.3f, 0);
    EXPECT_FALSE(effectsVoice()->isPlaying());
    EXPECT_FALSE(AudioPlayer::isMusicPlaying());
    // The music source is set up all the same, so it starts once a device opens.
    EXPECT_TRUE(AudioPlayer::musicSource->loop());
    EXPECT_EQ(AudioPlayer::musicSource->clip(), AudioPlayer::clips[1]);
    AudioPlayer::stopAll();
}

TEST_F(AudioPlayerOpen, EffectsShareOneVoiceThatAnySlotStops) {
    writeClip("res/sound/0");
    writeClip("res/sound/4");
    AudioPlayer::loadAll(kMusic, kSounds);

    AudioPlayer::playSound(0, 0.5f);
    AudioPlayer::playSound(4, 0.5f);   // overlaps
    EXPECT_TRUE(effectsVoice()->isPlaying());
    // Slot 20 belongs to sound id 17 (20 - 3), neither of the two started above, yet stopping it
    // silences both.
    AudioPlayer::stop(20);             // an unrelated, empty slot
    EXPECT_FALSE(effectsVoice()->isPlaying());

    AudioPlayer::playSound(1, 0.5f);   // no clip: asked for, nothing heard
    EXPECT_EQ(plays.size(), 3u);
    EXPECT_FALSE(effectsVoice()->isPlaying());
}

TEST_F(AudioPlayerOpen, MusicLoopsAtTheSoftVolumeAndIsNeverReplaced) {
    writeClip("res/music/1");
    writeClip("res/music/2");
    AudioPlayer::loadAll(kMusic, kSounds);

    AudioPlayer::playMusicSoft(1, 0.3f, 7);
    ASSERT_TRUE(AudioPlayer::isMusicPlaying());
    EXPECT_TRUE(AudioPlayer::musicSource->loop());
    EXPECT_EQ(AudioPlayer::musicSource->clip(), AudioPlayer::clips[1]);
    // A request for 0.3 ends at 0.01 here and one for 0.9 ends at 0.6 below, which fits taking off
    // 0.3 with a floor of 0.01.
    EXPECT_FLOAT_EQ(AudioPlayer::musicSource->volume(), 0.01f);   // never 0

    // While the source is playing, a request for another track changes neither clip nor volume.
    // The switch to music 2 below works because stopAll comes first.
    AudioPlayer::playMusic(2, 0.8f);
    EXPECT_EQ(AudioPlayer::musicSource->clip(), AudioPlayer::clips[1]);
    EXPECT_FLOAT_EQ(AudioPlayer::musicSource->volume(), 0.01f);
    // Looping music runs on its own source and is not reported to the observer.
    EXPECT_TRUE(plays.empty());

    AudioPlayer::stopAll();
    EXPECT_FALSE(AudioPlayer::isMusicPlaying());
    AudioPlayer::playMusicSoft(2, 0.9f, 0);
    EXPECT_EQ(AudioPlayer::musicSource->clip(), AudioPlayer::clips[2]);
    EXPECT_NEAR(AudioPlayer::musicSource->volume(), 0.6f, 1e-6);
}

TEST_F(AudioPlayerOpen, MusicZeroPlaysOnceOnTheEffectsVoice) {
    writeClip("res/music/0");
    writeClip("res/music/1");
    AudioPlayer::loadAll(kMusic, kSounds);
    AudioPlayer::playMusicSoft(1, 0.3f, 0);

    // Music 0 takes the other path: it is reported as slot 0 on the camera's voice at 0.3 * 0.7 =
    // 0.21 and leaves the music source alone.
    AudioPlayer::playMusicSoft(0, 0.3f, 0);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].slot, 0);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.21f);
    EXPECT_TRUE(effectsVoice()->isPlaying());
    EXPECT_EQ(AudioPlayer::musicSource->clip(), AudioPlayer::clips[1]);   // the loop goes on
    EXPECT_TRUE(AudioPlayer::isMusicPlaying());
}

TEST_F(AudioPlayerOpen, SoundOffSilencesEffectsAndMusicWithoutTouchingThem) {
    writeClip("res/music/1");
    writeClip("res/sound/0");
    AudioPlayer::loadAll(kMusic, kSounds);
    // Switched off only after loading, so the silence below comes from the switch and not from
    // empty slots.
    GameCanvas::isSoundOn = false;

    AudioPlayer::playSound(0, 0.5f);
    AudioPlayer::playMusicSoft(1, 0.3f, 0);
    AudioPlayer::playMusicSoft(0, 0.3f, 0);

    EXPECT_TRUE(plays.empty());
    EXPECT_FALSE(effectsVoice()->isPlaying());
    EXPECT_FALSE(AudioPlayer::isMusicPlaying());
    // With the device closed but sound on, the source still gets its clip and loop flag; with
    // sound off it gets neither.
    EXPECT_EQ(AudioPlayer::musicSource->clip(), nullptr);
    EXPECT_FALSE(AudioPlayer::musicSource->loop());
}

}  // namespace
