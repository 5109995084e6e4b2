// GameMath's money formats: their units are texts of the game's language.
#include "device/GameMath.h"

const std::string* GameMath::millionUnit = nullptr;
const std::string* GameMath::billionUnit = nullptr;

namespace {

std::string unit(const std::string* text) { return text ? *text : std::string(); }

}  // namespace

std::string GameMath::formatMoney(int64_t v) {
    if (v < 1000000) return std::to_string(v);
    if (v < 1000000000) {
        const int64_t m = v / 1000000, r = v % 1000000;
        if (r > 99999) return std::to_string(m) + "," + std::to_string(r / 100000) + unit(GameMath::millionUnit);
        return std::to_string(m) + unit(GameMath::millionUnit);
    }
    const int64_t b = v / 1000000000, r = v % 1000000000;
    if (r > 99999999) return std::to_string(b) + "," + std::to_string(r / 100000000) + unit(GameMath::billionUnit);
    return std::to_string(b) + unit(GameMath::billionUnit);
}

namespace {

// One unit step of formatMoneyLong: whole units, then two decimals with a trailing zero dropped.
// unit is the unit's size, low the remainder below which no decimals are shown (unit / 100).
std::string shortForm(int64_t v, int64_t unit, const std::string& suffix) {
    const int64_t whole = v / unit, r = v % unit;
    const int64_t low = unit / 100, tenth = unit / 10;
    if (r < low) return std::to_string(whole) + suffix;
    if (r < tenth) return std::to_string(whole) + ",0" + std::to_string(r / low) + suffix;
    int64_t d = r / low;
    if (d % 10 == 0) d = r / tenth;
    return std::to_string(whole) + "," + std::to_string(d) + suffix;
}

}  // namespace

std::string GameMath::formatMoneyLong(int64_t v) {
    if (v < 10000) return std::to_string(v);
    if (v < 1000000) return shortForm(v, 1000, "k");
    if (v < 1000000000) return shortForm(v, 1000000, unit(GameMath::millionUnit));
    return shortForm(v, 1000000000, unit(GameMath::billionUnit));
}
