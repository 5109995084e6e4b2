#pragma once
// Template payloads (and so records) in the server's formats, small and made in code.
#include <cstdint>
#include <string>

#include "login_road_fixture.h"

namespace loginroad {

// Two maps, one NPC with one menu, one monster.
inline Bytes mapTemplates(int8_t version) {
    return int8(version) + int8(2) + utf("Home") + utf("Cave") + int8(1) + utf("Elder") + int16(10) + int16(11) +
           int16(12) + int8(1) + int8(2) + utf("Talk") + utf("Trade") + int8(1) + int8(4) + utf("Slime") +
           int32(300) + int8(20) + int8(2) + int8(3);
}

// One skill option, one class with one skill of one level.
inline Bytes skillTemplates(int8_t version) {
    return int8(version) + int8(1) + utf("Crit") + int8(1) + utf("Earth") + int8(1) + int8(0) + utf("Punch") +
           int8(7) + int8(0) + int8(1) + int16(55) + utf("# dmg") + utf("Hits") + int8(1) + int16(700) + int8(1) +
           int64(5'000'000'000LL) + int16(4) + int32(900) + int16(30) + int16(20) + int8(1) + int16(100) +
           int16(0) + utf("more");
}

inline Bytes itemTemplate(int8_t type, const std::string& name) {
    return int8(type) + int8(1) + utf(name) + utf("desc") + int8(2) + int32(1000) + int16(44) + int16(9) + int8(1);
}

inline Bytes itemOptions(int8_t version) { return int8(version) + int8(0) + int8(2) + utf("HP+#") + int8(0) + utf("KI+#") + int8(1); }
inline Bytes itemAll(int8_t version) { return int8(version) + int8(1) + int16(2) + itemTemplate(0, "Shirt") + itemTemplate(1, "Pants"); }
inline Bytes itemRange(int8_t version, int16_t first, int16_t end) {
    Bytes out = int8(version) + int8(2) + int16(first) + int16(end);
    for (int32_t id = first; id < end; ++id) out = out + itemTemplate(3, "Ranged " + std::to_string(id));
    return out;
}
inline Bytes animatedParts(int8_t version) { return int8(version) + int8(100) + int16(1) + int8(3) + int16(7) + int16(8) + int16(9); }

}  // namespace loginroad
