#pragma once
// A headless engine (dummy audio driver when the device is wanted), records on the "Main"
// thread, English texts, and every play of the audio player caught as (slot, volume).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Threads.h"
#include "sound/AudioPlayer.h"
#include "support/AudioFixture.h"
#include "support/Harness.h"
#include "texts/EnglishTexts.h"

struct Play {
    int32_t slot;
    float volume;
};

class SoundFixture : public ::testing::Test {
protected:
    explicit SoundFixture(bool audio = false) {
        tsupport::HarnessOptions options;
        options.fonts = false;
        options.audio = audio;
        harness = std::make_unique<tsupport::EngineHarness>(options);
    }

    void SetUp() override {
        engine::setCurrentThreadName("Main");
        EnglishTexts::load();
        AudioPlayer::playObserver = [this](int32_t slot, float volume) { plays.push_back({slot, volume}); };
    }

    void TearDown() override { AudioPlayer::playObserver = nullptr; }

    // A clip long enough to still play when the test looks (the dummy driver runs in real time).
    void writeClip(const std::string& relPath, int32_t milliseconds = 30000) {
        tsupport::writeSilentWav(harness->resourceRoot() + "/" + relPath + ".wav", milliseconds);
    }

    static std::shared_ptr<engine::AudioSource> effectsVoice() {
        return engine::SceneObject::find("Main Camera")->audioSources().front();
    }

    std::unique_ptr<tsupport::EngineHarness> harness;
    std::vector<Play> plays;
};

// The same with the audio device open on the dummy driver.
class OpenSoundFixture : public SoundFixture {
protected:
    OpenSoundFixture() : SoundFixture(true) {}
    void SetUp() override {
        SoundFixture::SetUp();
        ASSERT_TRUE(engine::audio::isOpen());
    }
};
