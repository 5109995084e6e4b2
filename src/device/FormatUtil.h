#pragma once
// Amounts and times as the short texts of the HUD, the panel and dialogs, plus a few small
// utilities. The separators, unit letters and thresholds are what players see.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "device/NoOpHooks.h"

class ByteReader;

class FormatUtil {
public:
    using Bytes = std::vector<int8_t>;

    FormatUtil() = default;

    // "." between groups of three digits; the empty text below -999.
    static std::string formatMoney(int64_t amount);
    // day/month/year hour"h" in UTC, of seconds since 1970.
    static std::string formatTimeLeft(int32_t seconds);
    // hour"h"minute"m" on the UTC+7 wall clock, of milliseconds since 1970.
    static std::string longToText(int64_t millis);

    // Durations in seconds. A negative duration reads as 0.
    static std::string numberToText(int32_t seconds);    // "00:ss", "mm:ss", "1h1'", "1d1h"
    static std::string numberToText2(int32_t seconds);   // "45s", "2ph", "1h1'", "1d1h"
    static std::string numberToText3(int32_t seconds);   // "1ph", "2ph", "1h1'", "1d1h"

    // Every non-overlapping occurrence of from, left to right; an empty from changes nothing.
    static std::string replace(const std::string& text, const std::string& from, const std::string& to);
    // [0, bound) from a fresh generator.
    static int32_t random(int32_t bound);
    static void debugLog(const std::string& text);

    // A 32-bit length, then that many bytes; none when the length is negative or more than
    // the reader holds (checked before anything is allocated).
    static std::optional<Bytes> readByteArray(ByteReader& reader);
    // The same from a message's reader (a NetMessage: the network layer stands above this one).
    template <class Message>
    static std::optional<Bytes> readAllBytes(Message& message);
};

template <class Message>
std::optional<FormatUtil::Bytes> FormatUtil::readAllBytes(Message& message) {
    try {
        return readByteArray(message.reader());
    } catch (const std::exception&) {   // a message built for sending has no reader
        NoOpHooks::logDebug("LOI DOC readByteArray DIZOZEDEZO");
        return std::nullopt;
    }
}
