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
    // Milliseconds that only ever go forward, for measuring how long something took; a change
    // of the wall clock does not move it. Its zero means nothing.
    static int64_t steadyMillis();
    static void useManual(int64_t startMs);     // from now on millis() returns the manual time
    static void useReal();
    static bool isManual();
    static void advance(int64_t ms);            // manual clock only: time passes (both clocks)
    static void set(int64_t ms);                // manual clock only: the wall clock is changed

    static CalendarTime utc(int64_t ms);
    static CalendarTime local(int64_t ms);
    static uint64_t randomSeed();
};

}  // namespace engine
