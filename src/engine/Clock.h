#pragma once
// Millisecond clock (since 1970, UTC), calendar time, random seed; a manual clock for tests.
#include <cstdint>

namespace engine {

struct CalendarTime {
    int year = 1970, month = 1, day = 1;       // month 1..12
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;                          // 0 Sunday .. 6 Saturday
};

class Clock {
public:
    static int64_t millis();                    // real or manual time
    static void useManual(int64_t startMs);     // from now on millis() returns the manual time
    static void useReal();
    static bool isManual();
    static void advance(int64_t ms);            // manual clock only
    static void set(int64_t ms);                // manual clock only

    static CalendarTime utc(int64_t ms);
    static CalendarTime local(int64_t ms);
    static uint64_t randomSeed();
};

}  // namespace engine
