/*
 * Builds a whole WAV file in memory, header first and samples last, and then writes it to disk in
 * one go.
 */
#include "support/AudioFixture.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace tsupport {

void writeSilentWav(const std::string& path, int32_t milliseconds) {
    // One byte per sample: 10 ms gives 80 samples. The 32-bit product holds up to 536870 ms.
    const uint32_t rate = 8000, samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        // Lowest byte first, as RIFF requires: 8000 (0x1F40) becomes 40 1F 00 00.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The size excludes the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
    // header make 36.
    u32(36 + samples);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);      // PCM
    u16(1);      // mono
    u32(rate);
    u32(rate);   // bytes per second
    u16(1);      // block align
    u16(8);      // bits per sample
    tag("data");
    u32(samples);
    // Unsigned 8-bit PCM is silent at its midpoint, 128, not at 0.
    out.insert(out.end(), samples, 128);
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder to create.
    if (!parent.empty()) std::filesystem::create_directories(parent);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}

}  // namespace tsupport
