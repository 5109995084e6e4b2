#pragma once
// The template of a timed effect; kinds 11 and 12 mark the character that carries it.
#include <cstdint>
#include <string>

class TimedTextRecord {
public:
    int8_t id = 0;
    int8_t kind = 0;
    int32_t value = 0;
    std::string text;

    TimedTextRecord() = default;

    bool marksCharacter() const { return kind == 11 || kind == 12; }
};
