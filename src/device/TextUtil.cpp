#include "device/TextUtil.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include <utf8.h>

namespace {
template <typename Word>
Word load(const unsigned char* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Whether no byte has its high bit set. Short ranges are read as two overlapping words, so the
// test takes a handful of branches whatever the length.
bool allAscii(const unsigned char* p, const unsigned char* end) {
    const ptrdiff_t n = end - p;
    if (n >= 8) {
        uint64_t any = load<uint64_t>(end - 8);
        for (; end - p > 8; p += 8) any |= load<uint64_t>(p);
        return !(any & 0x8080808080808080ULL);
    }
    if (n >= 4) return !((load<uint32_t>(p) | load<uint32_t>(end - 4)) & 0x80808080U);
    if (n >= 2) return !((load<uint16_t>(p) | load<uint16_t>(end - 2)) & 0x8080U);
    return n == 0 || *p < 0x80;
}

// One U+FFFD for each malformed sequence, the rest copied as it stands.
std::string withReplacements(const char* first, const char* last) {
    std::string out;
    out.reserve(static_cast<size_t>(last - first));
    utf8::replace_invalid(first, last, std::back_inserter(out));
    return out;
}
}  // namespace

bool TextUtil::isValidUtf8(const char* first, const char* last) {
    // Accepts exactly what utfcpp's is_valid accepts (the well-formed byte sequences of
    // Unicode's table 3-7), without decoding: received text is nearly always valid and mostly ASCII.
    const auto* p = reinterpret_cast<const unsigned char*>(first);
    const auto* const end = reinterpret_cast<const unsigned char*>(last);
    if (allAscii(p, end)) return true;
    while (p != end) {
        while (end - p >= 8 && !(load<uint64_t>(p) & 0x8080808080808080ULL)) p += 8;
        if (p == end) break;
        const unsigned lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        const ptrdiff_t left = end - p;
        auto trail = [](unsigned b) { return (b & 0xC0) == 0x80; };
        if (lead < 0xC2) return false;   // a continuation byte, or the lead of an overlong pair
        if (lead < 0xE0) {
            if (left < 2 || !trail(p[1])) return false;
            p += 2;
        } else if (lead < 0xF0) {
            // E0 would be overlong below A0; ED A0 and above are surrogates.
            const unsigned lo = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned hi = lead == 0xED ? 0x9F : 0xBF;
            if (left < 3 || p[1] < lo || p[1] > hi || !trail(p[2])) return false;
            p += 3;
        } else if (lead < 0xF5) {
            // F0 would be overlong below 90; F4 90 and above are past U+10FFFF.
            const unsigned lo = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned hi = lead == 0xF4 ? 0x8F : 0xBF;
            if (left < 4 || p[1] < lo || p[1] > hi || !trail(p[2]) || !trail(p[3])) return false;
            p += 4;
        } else {
            return false;
        }
    }
    return true;
}

std::string TextUtil::validUtf8(const char* first, const char* last) {
    if (isValidUtf8(first, last)) return std::string(first, last);
    return withReplacements(first, last);
}

std::string TextUtil::validUtf8(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (isValidUtf8(first, last)) return text;
    return withReplacements(first, last);
}

std::u16string TextUtil::toUtf16(const std::string& text) {
    // Converted where it lies when valid (fonts convert on every draw); copied only to mend it.
    const char* first = text.data();
    const char* last = first + text.size();
    if (!isValidUtf8(first, last)) return toUtf16(withReplacements(first, last));
    std::u16string out;
    out.reserve(text.size());
    utf8::unchecked::utf8to16(first, last, std::back_inserter(out));
    return out;
}

std::string TextUtil::toUtf8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    auto sink = std::back_inserter(out);
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t u = text[i];
        uint32_t cp = u;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
                cp = 0x10000 + ((u - 0xD800) << 10) + (static_cast<uint32_t>(text[i + 1]) - 0xDC00);
                ++i;
            } else {
                cp = 0xFFFD;
            }
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            cp = 0xFFFD;
        }
        utf8::append(cp, sink);
    }
    return out;
}

int32_t TextUtil::utf16Length(const std::string& text) {
    // Counted in place (widths are measured every paint): in well-formed UTF-8 every byte that
    // is not a continuation starts a code point, and a four-byte lead one above U+FFFF.
    const char* first = text.data();
    const char* last = first + text.size();
    if (!isValidUtf8(first, last)) return utf16Length(withReplacements(first, last));
    int64_t units = 0;
    for (const char* p = first; p != last; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    }
    return static_cast<int32_t>(units);
}

char16_t TextUtil::charAt(const std::string& text, int32_t index) {
    const std::u16string u = toUtf16(text);
    if (index < 0 || static_cast<size_t>(index) >= u.size()) throw std::out_of_range("charAt index out of range");
    return u[static_cast<size_t>(index)];
}

std::string TextUtil::substring(const std::string& text, int32_t begin, int32_t end) {
    const std::u16string u = toUtf16(text);
    if (begin < 0 || end < begin || static_cast<size_t>(end) > u.size())
        throw std::out_of_range("substring range out of bounds");
    return toUtf8(u.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin)));
}

std::string TextUtil::substring(const std::string& text, int32_t begin) {
    return substring(text, begin, utf16Length(text));
}

std::optional<int32_t> TextUtil::parseInt(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string TextUtil::trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
    return text.substr(begin, end - begin);
}
