/*
 * Exercises the engine's audio device, its clips and its sources, then the scene registry that
 * hands out sources. The device is shared by the whole process: SDL_AUDIODRIVER is set before
 * audio::open() to choose the backend, and the fixture's TearDown closes the device so that the
 * next test starts silent. Clips come from a WAV file in the fixture's temporary folder and have a
 * handle while the device is open. Sources play them, looped or as overlapping one-shots, and
 * answer for their own voices alone.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "support/AudioFixture.h"
#include "support/Harness.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::SceneObject;
namespace audio = engine::audio;

struct AudioTest : ::testing::Test {
    tsupport::TempDir tmp{"audio"};
    std::string longClip = tmp.file("long.wav");
    void SetUp() override { tsupport::writeSilentWav(longClip, 30000); }
    // Runs after tests that never opened the device too, so close() has to accept a closed one.
    void TearDown() override { audio::close(); }
};

// Sources outlive nothing here: each test makes its own.
struct OpenAudio : AudioTest {
    void SetUp() override {
        // Overriding SetUp replaces the base version, so it is called by hand; without it the WAV
        // file would not exist.
        AudioTest::SetUp();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A fatal failure here makes gtest skip the test body, so the tests below can take an open
        // device for granted.
        ASSERT_TRUE(audio::open());
        ASSERT_TRUE(audio::isOpen());
    }
};

TEST_F(AudioTest, WithoutADeviceEverythingIsSilent) {
    ASSERT_FALSE(audio::isOpen());
    auto clip = std::make_shared<AudioClip>(longClip);
    EXPECT_EQ(clip->handle(), nullptr);
    AudioSource source;
    source.setClip(clip);
    source.setLoop(true);
    source.play();
    source.playOneShot(clip);
    EXPECT_FALSE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, FailedOpenLeavesSilentMode) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio::open());
    EXPECT_FALSE(audio::isOpen());
    auto clip = std::make_shared<AudioClip>(longClip);
    AudioSource source;
    source.playOneShot(clip);
    EXPECT_FALSE(source.isPlaying());
}

// A machine without a sound card: the open fails with one line in the error log and nothing
// on standard error. Where a card answers, the device simply opens.
TEST_F(AudioTest, NoSoundCardIsOneLogLineAndAQuietStandardError) {
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    const std::string logFile = tmp.file("err.log");
    ASSERT_TRUE(engine::log::setTarget(logFile));
    // Pushes out text buffered earlier while descriptor 2 still leads to the real standard error;
    // otherwise it would land in the capture file and spoil the size check.
    std::fflush(stderr);
    const int saved = ::dup(2);
    const std::string errFile = tmp.file("stderr.txt");
    const int capture = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(capture, 0);
    ::dup2(capture, 2);
    // The result is kept, not asserted, because an early return would leave descriptor 2
    // redirected for the rest of the run.
    const bool opened = audio::open();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(capture);
    engine::log::setTarget("");
    if (opened) GTEST_SKIP() << "this machine has a sound device";
    // Opening at the end makes tellg() the file size; a file that cannot be opened counts as
    // empty.
    auto size = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        return in ? static_cast<int64_t>(in.tellg()) : int64_t{0};
    };
    EXPECT_EQ(size(errFile), 0);
    std::ifstream in(logFile);
    std::string line, rest;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line.rfind("AUDIO OFF: ", 0), 0u) << line;
    EXPECT_FALSE(std::getline(in, rest)) << rest;
}

TEST_F(AudioTest, VolumeIsClampedToTheUnitRange) {
    AudioSource source;
    struct Case {
        float in, out;
    } cases[] = {{0.5f, 0.5f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const Case& c : cases) {
        source.setVolume(c.in);
        EXPECT_FLOAT_EQ(source.volume(), c.out) << c.in;
    }
}

TEST_F(OpenAudio, LoopingClipPlaysUntilStopped) {
    auto clip = std::make_shared<AudioClip>(longClip);
    ASSERT_NE(clip->handle(), nullptr);
    AudioSource source;
    source.setClip(clip);
    source.setLoop(true);
    source.setVolume(0.01f);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    EXPECT_TRUE(source.isPlaying());
    source.play();   // restarts, still one voice
    EXPECT_TRUE(source.isPlaying());
    // One stop() must silence the source even after two play() calls, which shows that the restart
    // left no earlier voice running.
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(OpenAudio, MissingOrUnreadableClipPlaysNothing) {
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the clip is opened.
    std::ofstream(tmp.file("junk.wav")) << "not a sound";
    for (const std::string& path : {tmp.file("missing.wav"), tmp.file("junk.wav")}) {
        auto clip = std::make_shared<AudioClip>(path);
        EXPECT_EQ(clip->handle(), nullptr);
        AudioSource source;
        source.setClip(clip);
        source.play();
        source.playOneShot(clip);
        EXPECT_FALSE(source.isPlaying()) << path;
    }
    AudioSource empty;
    empty.play();
    empty.playOneShot(nullptr);
    EXPECT_FALSE(empty.isPlaying());
}

TEST_F(OpenAudio, OneShotsOverlapBeyondTheFirstChannelsAndStopPerSource) {
    auto clip = std::make_shared<AudioClip>(longClip);
    AudioSource effects, other;
    for (int i = 0; i < 40; ++i) effects.playOneShot(clip, 0.1f);
    other.playOneShot(clip, 0.1f);   // needs a channel beyond the 40 busy ones
    EXPECT_TRUE(effects.isPlaying());
    EXPECT_TRUE(other.isPlaying());
    // isPlaying() would stay true if one of the forty voices were missed.
    effects.stop();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_TRUE(other.isPlaying());
}

TEST_F(OpenAudio, ReusedChannelBelongsToItsNewSource) {
    auto clip = std::make_shared<AudioClip>(longClip);
    AudioSource first, second;
    first.playOneShot(clip);
    first.stop();
    second.playOneShot(clip);   // the mixer hands out the freed channel again
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    // first once held this channel; stopping it again must not cut off the sound that second now
    // plays there.
    first.stop();
    EXPECT_TRUE(second.isPlaying());
}

TEST_F(OpenAudio, ClosingTheDeviceReleasesClipsAndReopeningLoadsThemAgain) {
    auto clip = std::make_shared<AudioClip>(longClip);
    AudioSource source;
    source.setClip(clip);
    source.setLoop(true);
    source.play();
    audio::close();
    // The clip object is still owned here, yet close() must have taken its handle, so a handle may
    // not be kept across a close.
    EXPECT_EQ(clip->handle(), nullptr);
    EXPECT_FALSE(source.isPlaying());
    ASSERT_TRUE(audio::open());
    EXPECT_NE(clip->handle(), nullptr);
    // No new setClip() is needed: the source keeps the clip it had before the close.
    source.play();
    EXPECT_TRUE(source.isPlaying());
}

TEST(SceneObjects, RegistryFindsByNameAndClearingKeepsTheCamera) {
    auto camera = SceneObject::find("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(SceneObject::find("Audio Player"), nullptr);
    auto player = SceneObject::create("Audio Player");
    player->addAudioListener();
    auto source = player->addAudioSource();
    EXPECT_EQ(SceneObject::find("Audio Player"), player);
    EXPECT_TRUE(player->hasAudioListener());
    ASSERT_EQ(player->audioSources().size(), 1u);
    EXPECT_EQ(player->audioSources()[0], source);

    camera->addAudioSource();
    SceneObject::clearScene();
    EXPECT_EQ(SceneObject::find("Audio Player"), nullptr);
    EXPECT_EQ(SceneObject::find("Main Camera"), camera);
    // The count of 1 holds if the camera had no source before this test; clearScene() must leave
    // its components alone as well.
    EXPECT_EQ(camera->audioSources().size(), 1u);
}

}  // namespace
