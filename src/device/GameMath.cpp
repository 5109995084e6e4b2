/*
 * Does trigonometry, roots, distances, random ranges and text splitting, with integer arithmetic
 * for the maths. sinTable holds 0 to 90 degrees, and init derives the cosine and tangent tables
 * from it. Run init before cosFixed or angle, because those tables are all zeros until then. The
 * sine and cosine lookups fold an angle into that first quarter and set the sign by quadrant. Both
 * random overloads draw from the shared rng.
 */
#include "device/GameMath.h"

#include <limits>
#include <stdexcept>

#include "device/MathUtil.h"

const std::array<int16_t, 91> GameMath::sinTable = {
    0,    18,   36,   54,   71,   89,   107,  125,  143,  160,  178,  195,  213,  230,
    248,  265,  282,  299,  316,  333,  350,  367,  384,  400,  416,  433,  449,  465,
    481,  496,  512,  527,  543,  558,  573,  587,  602,  616,  630,  644,  658,  672,
    685,  698,  711,  724,  737,  749,  761,  773,  784,  796,  807,  818,  828,  839,
    849,  859,  868,  878,  887,  896,  904,  912,  920,  928,  935,  943,  949,  956,
    962,  968,  974,  979,  984,  989,  994,  998,  1002, 1005, 1008, 1011, 1014, 1016,
    1018, 1020, 1022, 1023, 1023, 1024, 1024};
std::array<int16_t, 91> GameMath::cosTable{};
std::array<int32_t, 91> GameMath::tanTable{};
RandomGen GameMath::rng;

namespace {

// Newton's iteration with a tolerance of 1, as the game has always computed it
// (so 1 gives 0). Unsigned 64-bit so that no step can overflow: v / (2a) is taken
// as (v / 2) / a, which is the same integer.
uint64_t newtonRoot(uint64_t v) {
    if (v == 0) return 0;
    uint64_t a = v / 2 + (v & 1);   // (v + 1) / 2 without overflow
    for (;;) {
        const uint64_t r = (v / 2) / a + a / 2;
        const uint64_t diff = a > r ? a - r : r - a;
        // Stops once two steps differ by at most 1 and returns the newer: 100 goes 50, 26, 14, 10
        // and ends at 10. The halves are truncated separately, so the result can be below the
        // exact root: 16 goes 8, 5, 3 and gives 3.
        if (diff <= 1) return r;
        a = r;   // r >= 1 here, so the next division is safe
    }
}

int32_t checkedAngle(int32_t a) {
    a = GameMath::normalizeAngle(a);
    // Only one turn has been added or removed, so 720 arrives here as 360 and is refused, while
    // -30 arrives as 330. This keeps the table indices within 0..90.
    if (a < 0 || a > 359) throw std::out_of_range("GameMath: angle outside -360..719");
    return a;
}

}  // namespace

void GameMath::init() {
    for (int k = 0; k <= 90; ++k) cosTable[k] = sinTable[90 - k];
    // Stops at 89 because cosTable[90] is 0 and would divide by zero. The cosines must be filled
    // first; at 45 degrees the result is 724 * 1024 / 724 = 1024.
    for (int k = 0; k < 90; ++k) tanTable[k] = (sinTable[k] * 1024) / cosTable[k];
    // Stands for the vertical, above the other entries.
    tanTable[90] = std::numeric_limits<int32_t>::max();
}

int32_t GameMath::normalizeAngle(int32_t a) {
    if (a >= 360) a -= 360;
    if (a < 0) a += 360;
    return a;
}

int32_t GameMath::sinFixed(int32_t a) {
    a = checkedAngle(a);
    if (a < 90) return sinTable[a];
    // Mirrored around 90 degrees: 120 reads entry 60, which is 887.
    if (a < 180) return sinTable[180 - a];
    // The second half turn repeats the first with the sign flipped: 210 gives -512, from entry 30.
    if (a < 270) return -sinTable[a - 180];
    return -sinTable[360 - a];
}

int32_t GameMath::cosFixed(int32_t a) {
    a = checkedAngle(a);
    if (a < 90) return cosTable[a];
    if (a < 180) return -cosTable[180 - a];
    if (a < 270) return -cosTable[a - 180];
    return cosTable[360 - a];
}

int32_t GameMath::angle(int32_t dx, int32_t dy) {
    // Avoids dividing by zero; two equal points (dx and dy both 0) also give 270.
    if (dx == 0) return dy > 0 ? 90 : 270;
    // 64-bit: dy * 1024 cannot wrap and INT32_MIN / -1 cannot trap
    int64_t t = static_cast<int64_t>(dy) * 1024 / dx;
    if (t < 0) t = -t;
    // Finds the first whole degree whose tangent reaches the slope, so angles between degrees
    // round up. For dx = -1, dy = 1 the slope is 1024, i stops at 45 and the result is 180 - 45 =
    // 135.
    int32_t i = 0;
    while (i < 90 && tanTable[i] < t) ++i;
    if (dx < 0) return dy >= 0 ? 180 - i : 180 + i;
    // i = 0 below the axis is the direction 0, not 360
    return dy < 0 && i > 0 ? 360 - i : i;
}

int32_t GameMath::isqrt(int32_t v) {
    if (v < 1) return 0;
    return static_cast<int32_t>(newtonRoot(static_cast<uint64_t>(v)));
}

int32_t GameMath::distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Exact squares: a 32-bit sum wraps for points about 32768 apart and gave 0.
    const auto mag = [](int64_t d) { return static_cast<uint64_t>(d < 0 ? -d : d); };
    const uint64_t dx = mag(static_cast<int64_t>(x1) - x2);
    const uint64_t dy = mag(static_cast<int64_t>(y1) - y2);
    const uint64_t sx = dx * dx, sy = dy * dy;   // each below 2^64
    // The sum of two squares can pass 64 bits, so it saturates instead of wrapping to a small
    // distance.
    const uint64_t sum = sx > std::numeric_limits<uint64_t>::max() - sy
                             ? std::numeric_limits<uint64_t>::max()
                             : sx + sy;
    const uint64_t r = newtonRoot(sum);
    const uint64_t cap = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(r > cap ? cap : r);
}

int32_t GameMath::random(int32_t a, int32_t b) {
    // An empty range returns without drawing, so rng does not advance.
    if (a == b) return b;
    if (b < a) throw std::invalid_argument("GameMath::random: upper bound below lower bound");
    // a range wider than int32 wraps negative and is refused by next
    const int32_t span = static_cast<int32_t>(static_cast<uint32_t>(b) - static_cast<uint32_t>(a));
    // Added as unsigned so that a negative lower bound cannot cause signed overflow.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(rng.next(span)));
}

int32_t GameMath::random(int32_t n) { return rng.next(n); }

// These four names share one implementation, so a change in MathUtil::abs reaches them all.
int32_t GameMath::abs(int32_t x) { return MathUtil::abs(x); }
int32_t GameMath::absOrNegate(int32_t x) { return MathUtil::abs(x); }
int32_t GameMath::absFromTwo(int32_t x) { return MathUtil::abs(x); }
int32_t GameMath::absFromTwoCopy(int32_t x) { return MathUtil::abs(x); }

bool GameMath::pointInRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t px, int32_t py) {
    const int64_t right = static_cast<int64_t>(x) + w, bottom = static_cast<int64_t>(y) + h;
    // All edges are inclusive, so a width of 10 accepts 11 columns.
    return px >= x && px <= right && py >= y && py <= bottom;
}

std::vector<std::string> GameMath::split(const std::string& text, const std::string& separator,
                                         int32_t index) {
    if (separator.empty()) throw std::invalid_argument("GameMath::split: empty separator");
    if (index < 0) throw std::invalid_argument("GameMath::split: negative index");
    // Puts index empty strings before the parts: "a,b" split at "," with index 1 gives "", "a",
    // "b".
    std::vector<std::string> parts(static_cast<size_t>(index));
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            // The tail is stored even when empty, so "a," gives "a" and "", and an empty text
            // gives one empty part.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::string GameMath::identityText(const std::string& text) { return text; }
// The log and graphics calls from here on have no effect.
void GameMath::logDebug(const std::string&) {}
void GameMath::logWarn(const std::string&) {}
void GameMath::logInfo(const std::string&) {}
void GameMath::clearGraphics(const std::shared_ptr<GraphicsContext>&) {}
void GameMath::noop() {}
