#pragma once
// Engine key codes. They are SDL's keycode values, spelled here so game code needs no SDL
// header; the engine checks them against SDL at compile time.
#include <cstdint>

namespace engine::keys {

inline constexpr int32_t Backspace = 8;
inline constexpr int32_t Tab = 9;
inline constexpr int32_t Return = 13;
inline constexpr int32_t Escape = 27;
inline constexpr int32_t Space = 32;
inline constexpr int32_t Minus = 45;
inline constexpr int32_t Equals = 61;
inline constexpr int32_t Num0 = 48;   // '0' .. '9' are 48 .. 57
inline constexpr int32_t Num9 = 57;
inline constexpr int32_t A = 97;      // 'a' .. 'z' are 97 .. 122
inline constexpr int32_t Z = 122;
inline constexpr int32_t Delete = 127;
inline constexpr int32_t F1 = 0x4000003A;
inline constexpr int32_t F2 = 0x4000003B;
inline constexpr int32_t F3 = 0x4000003C;
inline constexpr int32_t Right = 0x4000004F;
inline constexpr int32_t Left = 0x40000050;
inline constexpr int32_t Down = 0x40000051;
inline constexpr int32_t Up = 0x40000052;
inline constexpr int32_t LeftShift = 0x400000E1;
inline constexpr int32_t RightShift = 0x400000E5;

}  // namespace engine::keys
