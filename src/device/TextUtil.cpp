#include "device/TextUtil.h"

#include <iterator>
#include <stdexcept>

#include <utf8.h>

std::string TextUtil::validUtf8(const std::string& text) {
    if (utf8::is_valid(text.begin(), text.end())) return text;
    std::string out;
    out.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

std::u16string TextUtil::toUtf16(const std::string& text) {
    const std::string valid = validUtf8(text);
    std::u16string out;
    out.reserve(valid.size());
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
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
    // Count without building the UTF-16 copy: one unit per code point, two above U+FFFF.
    const std::string valid = validUtf8(text);
    int64_t units = 0;
    auto it = valid.begin();
    while (it != valid.end()) units += utf8::unchecked::next(it) > 0xFFFF ? 2 : 1;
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
