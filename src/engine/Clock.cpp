/*
 * Supplies wall time, steady time, calendar fields and random seeds, read either from the system
 * clocks or from two manual counters. One atomic flag picks the source at each read, so switching
 * modes affects the next call on any thread. The calendar conversions work only on the
 * milliseconds passed in and ignore the mode.
 */
#include "engine/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <random>

namespace engine {

namespace {

// Session threads read the clock while tests move it on the main thread.
std::atomic<bool> manualMode{false};
std::atomic<int64_t> manualMs{0};
std::atomic<int64_t> manualSteadyMs{0};

// Every step is reversible modulo 2^64, so different inputs never give the same seed, and close
// clock values still end up far apart.
uint64_t splitMix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

CalendarTime calendar(int64_t ms, bool local) {
    // Floor division, so instants before 1970 keep a millisecond of 0..999.
    int64_t secs = ms / 1000;
    int64_t rem = ms % 1000;
    // For ms = -1 the division gives 0 and -1, which become second -1 and millisecond 999:
    // 23:59:59.999 on 31 December 1969 in UTC.
    if (rem < 0) {
        rem += 1000;
        secs -= 1;
    }
    time_t t = static_cast<time_t>(secs);
    struct tm tm {};
    // The _r variants fill our own tm instead of a shared one; a failed conversion returns the
    // CalendarTime defaults.
    if ((local ? localtime_r(&t, &tm) : gmtime_r(&t, &tm)) == nullptr) return {};
    CalendarTime c;
    c.year = tm.tm_year + 1900;
    c.month = tm.tm_mon + 1;
    c.day = tm.tm_mday;
    c.hour = tm.tm_hour;
    c.minute = tm.tm_min;
    c.second = tm.tm_sec;
    c.millisecond = static_cast<int>(rem);
    c.dayOfWeek = tm.tm_wday;
    return c;
}

}  // namespace

int64_t Clock::millis() {
    if (manualMode.load(std::memory_order_acquire)) return manualMs.load(std::memory_order_acquire);
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::steadyMillis() {
    if (manualMode.load(std::memory_order_acquire)) return manualSteadyMs.load(std::memory_order_acquire);
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Clock::useManual(int64_t startMs) {
    manualMs.store(startMs, std::memory_order_release);
    manualSteadyMs.store(startMs, std::memory_order_release);
    // Stored last, so a thread that sees manual mode also sees both start values.
    manualMode.store(true, std::memory_order_release);
}

void Clock::useReal() {
    manualMode.store(false, std::memory_order_release);
}

bool Clock::isManual() {
    return manualMode.load(std::memory_order_acquire);
}

void Clock::advance(int64_t ms) {
    if (!isManual()) return;
    manualSteadyMs.fetch_add(ms, std::memory_order_acq_rel);
    manualMs.fetch_add(ms, std::memory_order_acq_rel);
}

void Clock::set(int64_t ms) {
    // The steady counter stays put, imitating a changed wall clock.
    if (isManual()) manualMs.store(ms, std::memory_order_release);
}

CalendarTime Clock::utc(int64_t ms) {
    return calendar(ms, false);
}

CalendarTime Clock::local(int64_t ms) {
    return calendar(ms, true);
}

uint64_t Clock::randomSeed() {
    // Under the manual clock the seed follows the clock, so test runs repeat.
    if (isManual()) return splitMix64(static_cast<uint64_t>(manualMs.load(std::memory_order_acquire)));
    try {
        std::random_device rd;
        return (static_cast<uint64_t>(rd()) << 32) ^ rd();
    } catch (...) {
        // random_device may throw when it has no source; the two clocks then make the seed.
        auto t = std::chrono::steady_clock::now().time_since_epoch().count();
        return splitMix64(static_cast<uint64_t>(t) ^ static_cast<uint64_t>(millis()));
    }
}

}  // namespace engine
