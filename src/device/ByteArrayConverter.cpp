/*
 * Copies element by element, keeping length and order; -2 becomes 254 and 254 becomes -2 again.
 */
#include "device/ByteArrayConverter.h"

std::vector<uint8_t> ByteArrayConverter::toUnsigned(const std::vector<int8_t>& bytes) {
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::vector<int8_t> ByteArrayConverter::toSigned(const std::vector<uint8_t>& bytes) {
    return std::vector<int8_t>(bytes.begin(), bytes.end());
}
