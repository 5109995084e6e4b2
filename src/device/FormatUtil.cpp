/*
 * Turns amounts and times into short display texts, and reads length-prefixed byte blocks. The
 * three numberToText variants clamp negative input to 0, differ only up to 3659 seconds, and hand
 * longer spans to longDuration. Block reads turn a bad length or a std::exception into an empty
 * optional plus a log call, so callers test the result instead of catching.
 */
#include "device/FormatUtil.h"

#include <exception>

#include "device/ByteReader.h"
#include "device/NoOpHooks.h"
#include "device/RandomGen.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace {

constexpr int64_t kUtc7OffsetMs = 7LL * 3600 * 1000;

std::string twoDigits(int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The two rows every duration format shares: hours and minutes up to 89999 s, then days and hours.
std::string longDuration(int32_t s) {
    // Hours run past 24 here: 3660 gives "1h1'" and 89999 gives "24h59'", while 90000 moves to the
    // next row as "1d1h".
    if (s <= 89999) return std::to_string(s / 3600) + "h" + std::to_string(s / 60 % 60) + "'";
    return std::to_string(s / 86400) + "d" + std::to_string(s / 3600 % 24) + "h";
}

std::optional<FormatUtil::Bytes> readLengthPrefixed(ByteReader& reader, const char* failText) {
    try {
        const int32_t length = reader.readInt();
        // a lying length must not cost an allocation of its size
        if (length < 0 || length > reader.available()) {
            NoOpHooks::logDebug(failText);
            return std::nullopt;
        }
        FormatUtil::Bytes bytes(static_cast<size_t>(length));
        reader.readFully(bytes);
        return bytes;
    } catch (const std::exception&) {
        NoOpHooks::logDebug(failText);
        return std::nullopt;
    }
}

}  // namespace

std::string FormatUtil::formatMoney(int64_t amount) {
    // Values from -999 to -1 skip the loop and print as they are, without a separator.
    if (amount < -999) return "";
    std::string text;
    while (amount >= 1000) {
        const int64_t r = amount % 1000;
        std::string group = std::to_string(r);
        // Inner groups need their leading zeros: 1005000 yields ".000", then ".005" in front of
        // it, and ends as "1.005.000".
        group.insert(0, 3 - group.size(), '0');
        text = "." + group + text;
        amount /= 1000;
    }
    return std::to_string(amount) + text;
}

std::string FormatUtil::formatTimeLeft(int32_t seconds) {
    // Widened before multiplying, since 32-bit milliseconds would overflow after about 24 days.
    const engine::CalendarTime t = engine::Clock::utc(static_cast<int64_t>(seconds) * 1000);
    return std::to_string(t.day) + "/" + std::to_string(t.month) + "/" + std::to_string(t.year) + " " +
           std::to_string(t.hour) + "h";
}

std::string FormatUtil::longToText(int64_t millis) {
    // unsigned sum: an instant near the end of the range wraps instead of overflowing
    const auto local = static_cast<int64_t>(static_cast<uint64_t>(millis) + static_cast<uint64_t>(kUtc7OffsetMs));
    // The offset is already added, so the UTC fields of the shifted instant read as UTC+7 time.
    const engine::CalendarTime t = engine::Clock::utc(local);
    return std::to_string(t.hour) + "h" + std::to_string(t.minute) + "m";
}

// A full minute is shown as a minute ("01:00", "1ph"), never as 60 seconds.
std::string FormatUtil::numberToText(int32_t seconds) {
    const int32_t s = seconds < 0 ? 0 : seconds;
    if (s < 60) return "00:" + twoDigits(s);
    // Minutes reach 60 in this row: 3659 gives "60:59", and 3660 is the first value shown in
    // hours.
    if (s <= 3659) return twoDigits(s / 60) + ":" + twoDigits(s % 60);
    return longDuration(s);
}

std::string FormatUtil::numberToText2(int32_t seconds) {
    const int32_t s = seconds < 0 ? 0 : seconds;
    if (s < 60) return std::to_string(s) + "s";
    // Whole minutes, rounded down: 119 seconds still reads "1ph".
    if (s <= 3659) return std::to_string(s / 60) + "ph";
    return longDuration(s);
}

std::string FormatUtil::numberToText3(int32_t seconds) {
    const int32_t s = seconds < 0 ? 0 : seconds;
    // Anything up to a minute, 0 included, shows as one minute.
    if (s <= 60) return "1ph";
    if (s <= 3659) return std::to_string(s / 60) + "ph";
    return longDuration(s);
}

std::string FormatUtil::replace(const std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern would match at pos without ever advancing it, so the loop would not end.
    if (from.empty()) return text;
    std::string out;
    size_t pos = 0;
    for (size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, pos)) {
        out.append(text, pos, hit - pos).append(to);
        // The search resumes after the match in the source text, so inserted text is not searched
        // again: "aaa" with "aa" to "b" gives "ba".
        pos = hit + from.size();
    }
    return out.append(text, pos, std::string::npos);
}

int32_t FormatUtil::random(int32_t bound) {
    RandomGen gen;
    return gen.next(bound);
}

void FormatUtil::debugLog(const std::string& text) { engine::log::write(text); }

std::optional<FormatUtil::Bytes> FormatUtil::readByteArray(ByteReader& reader) {
    return readLengthPrefixed(reader, "LOI DOC readByteArray dos  DIZOZEDEZO");
}
