/*
 * Tests the engine clock in manual and real mode, and the calendar conversions of millisecond
 * instants. The mode is static state shared by the process, so a test that reads the clock picks
 * its mode first. In manual mode advance() moves the wall and the steady reading together, while
 * set() moves the wall reading alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include "engine/Clock.h"

namespace {

using engine::CalendarTime;
using engine::Clock;

int64_t systemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Months count from 1 and weekdays from 0 for Sunday, so Thursday 1 January 1970 is month 1,
// weekday 4.
void expectCalendar(const CalendarTime& c, int y, int mo, int d, int h, int mi, int s, int ms, int wd) {
    EXPECT_EQ(c.year, y);
    EXPECT_EQ(c.month, mo);
    EXPECT_EQ(c.day, d);
    EXPECT_EQ(c.hour, h);
    EXPECT_EQ(c.minute, mi);
    EXPECT_EQ(c.second, s);
    EXPECT_EQ(c.millisecond, ms);
    EXPECT_EQ(c.dayOfWeek, wd);
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    Clock::useManual(1'700'000'000'000);
    EXPECT_TRUE(Clock::isManual());
    EXPECT_EQ(Clock::millis(), 1'700'000'000'000);
    Clock::advance(57);
    EXPECT_EQ(Clock::millis(), 1'700'000'000'057);
    EXPECT_EQ(Clock::steadyMillis(), 1'700'000'000'057);
    // A change of the wall clock leaves the steady clock where it was.
    Clock::set(5);
    EXPECT_EQ(Clock::millis(), 5);
    EXPECT_EQ(Clock::steadyMillis(), 1'700'000'000'057);
    Clock::advance(3);
    EXPECT_EQ(Clock::millis(), 8);
    EXPECT_EQ(Clock::steadyMillis(), 1'700'000'000'060);

    Clock::useReal();
    EXPECT_FALSE(Clock::isManual());
    Clock::advance(1'000'000);   // no effect on the real clock
    // The engine's reading is bracketed by two direct ones; equality is allowed because they can
    // fall in one millisecond.
    int64_t before = systemMillis();
    int64_t now = Clock::millis();
    int64_t after = systemMillis();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    const int64_t s1 = Clock::steadyMillis();
    EXPECT_LE(s1, Clock::steadyMillis());
}

TEST(Clock, ManualClockIsSafeAcrossThreads) {
    Clock::useManual(0);
    std::vector<std::thread> threads;
    // 4 threads times 10000 steps must give 40000; an update lost between threads would leave a
    // smaller sum.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 10000; ++i) {
                Clock::advance(1);
                (void)Clock::millis();
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Clock::millis(), 40000);
}

TEST(Clock, UtcCalendarOfKnownInstants) {
    expectCalendar(Clock::utc(0), 1970, 1, 1, 0, 0, 0, 0, 4);
    expectCalendar(Clock::utc(1'700'000'000'123), 2023, 11, 14, 22, 13, 20, 123, 2);
    expectCalendar(Clock::utc(951'782'400'000), 2000, 2, 29, 0, 0, 0, 0, 2);   // leap day
    // One millisecond before the epoch has to borrow from the day before rather than give a
    // negative field.
    expectCalendar(Clock::utc(-1), 1969, 12, 31, 23, 59, 59, 999, 3);
}

// A POSIX zone string gives the hours to add to reach UTC, so -7 means seven hours ahead: 22:13 on
// Tuesday becomes 05:13 on Wednesday.
TEST(Clock, LocalCalendarFollowsTheTimeZone) {
    ::setenv("TZ", "<+07>-7", 1);
    ::tzset();
    expectCalendar(Clock::local(1'700'000'000'123), 2023, 11, 15, 5, 13, 20, 123, 3);
    // UTC does not depend on the zone.
    expectCalendar(Clock::utc(1'700'000'000'123), 2023, 11, 14, 22, 13, 20, 123, 2);
}

TEST(Clock, SeedFollowsTheManualClock) {
    Clock::useManual(1234);
    uint64_t a = Clock::randomSeed();
    EXPECT_EQ(Clock::randomSeed(), a);
    Clock::advance(1);
    EXPECT_NE(Clock::randomSeed(), a);
}

}  // namespace
