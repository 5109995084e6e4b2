#pragma once
// Text helpers that count in UTF-16 units: text is UTF-8 in memory, but lengths, indices and
// substrings follow the UTF-16 counting the game's texts and protocol were built around.
#include <cstdint>
#include <optional>
#include <string>

class TextUtil {
public:
    // The text with every malformed UTF-8 sequence replaced by U+FFFD.
    static std::string validUtf8(const std::string& text);
    // The same over the bytes first..last-1: a valid range is copied once, straight into the result.
    static std::string validUtf8(const char* first, const char* last);
    // Well-formed UTF-8: no stray or missing continuation bytes, overlong forms, surrogates or
    // code points past U+10FFFF.
    static bool isValidUtf8(const char* first, const char* last);
    // Malformed UTF-8 becomes U+FFFD.
    static std::u16string toUtf16(const std::string& text);
    // An unpaired surrogate becomes U+FFFD.
    static std::string toUtf8(const std::u16string& text);

    static int32_t utf16Length(const std::string& text);
    // UTF-16 unit at index; std::out_of_range when index is not in 0..length-1.
    static char16_t charAt(const std::string& text, int32_t index);
    // Units begin..end-1; std::out_of_range unless 0 <= begin <= end <= length.
    // A surrogate pair cut in half leaves U+FFFD in its place.
    static std::string substring(const std::string& text, int32_t begin, int32_t end);
    static std::string substring(const std::string& text, int32_t begin);

    // A whole decimal int with an optional sign that fits 32 bits, or none: server texts may
    // put anything where a number is expected.
    static std::optional<int32_t> parseInt(const std::string& text);

    // The text without its leading and trailing blanks and control characters.
    static std::string trim(const std::string& text);
};
