#pragma once
// Sound assets made in code, so audio tests need no packaged files.
#include <cstdint>
#include <string>

namespace tsupport {

// Writes a WAV file of silence (8 kHz, 8-bit mono PCM) lasting `milliseconds`; folders created.
void writeSilentWav(const std::string& path, int32_t milliseconds);

}  // namespace tsupport
