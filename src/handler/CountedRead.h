#pragma once
// Counts the server sends ahead of a list: a negative one, or more entries than the bytes left
// can hold, ends the command before anything is allocated.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "device/ByteReader.h"

namespace counted {

inline int32_t checkedCount(const ByteReader& r, int32_t n, int32_t bytesEach, const char* what) {
    if (n < 0 || static_cast<int64_t>(n) * bytesEach > r.available())
        throw std::length_error(std::string(what) + " count " + std::to_string(n));
    return n;
}

}  // namespace counted
