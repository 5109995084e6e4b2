#pragma once
// Expected payloads written out byte by byte, in the wire's big-endian forms.
#include <cstdint>
#include <string>
#include <vector>

namespace tsupport {

using Bytes = std::vector<int8_t>;

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The string form: a 16-bit byte count, then the UTF-8 bytes.
inline Bytes utf(const std::string& s) {
    Bytes out{static_cast<int8_t>(s.size() >> 8), static_cast<int8_t>(s.size() & 0xFF)};
    for (char ch : s) out.push_back(static_cast<int8_t>(ch));
    return out;
}
inline Bytes int32(int32_t v) {
    return {static_cast<int8_t>(v >> 24), static_cast<int8_t>(v >> 16), static_cast<int8_t>(v >> 8),
            static_cast<int8_t>(v)};
}
inline Bytes int16(int32_t v) { return {static_cast<int8_t>(v >> 8), static_cast<int8_t>(v)}; }

}  // namespace tsupport
