#pragma once
// Signed <-> unsigned byte arrays with the same bit patterns (-1 <-> 255).
#include <cstdint>
#include <vector>

class ByteArrayConverter {
public:
    static std::vector<uint8_t> toUnsigned(const std::vector<int8_t>& bytes);
    static std::vector<int8_t> toSigned(const std::vector<uint8_t>& bytes);
};
