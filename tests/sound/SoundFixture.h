#pragma once
// A headless engine (dummy audio driver when the device is wanted), records on the "Main"
// thread, English texts, and every play of the audio player caught as (slot, volume).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Threads.h"
#include "sound/AudioPlayer.h"
#include "support/Harness.h"
#include "texts/EnglishTexts.h"

struct Play {
    int32_t slot;
    float volume;
};

// A WAV file of silence, 8-bit mono PCM.
inline void writeWav(const std::string& path, int32_t milliseconds) {
    const uint32_t rate = 8000, samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    u32(36 + samples);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);   // PCM
    u16(1);   // mono
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    tag("data");
    u32(samples);
    out.insert(out.end(), samples, 128);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}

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
        writeWav(harness->resourceRoot() + "/" + relPath + ".wav", milliseconds);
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
