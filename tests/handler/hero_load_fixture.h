/*
 * The helpers return raw bytes, so item records nest in slot lists and slot lists in the whole
 * message, with nothing between sections to mark where one ends. A count that doesn't match its
 * records therefore shifts everything the handler reads afterwards, which some tests do on
 * purpose.
 */
#pragma once
// The hero's full-load message (-30, 0) built section by section, for the handler tests.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "hero_fixture.h"

namespace herotest {

using Option = std::pair<int32_t, int32_t>;

// One slot's item record; -1 is an empty slot.
inline Bytes item(int16_t templateId, int32_t quantity = 1, const std::vector<Option>& options = {},
                  const std::string& info = "i", const std::string& content = "c") {
    Payload p;
    p.shortv(templateId);
    // An empty slot is its id alone; quantity, texts and options follow only a real id.
    if (templateId == -1) return p.bytes();
    p.intv(quantity).utf(info).utf(content).byte(static_cast<int32_t>(options.size()));
    for (const Option& o : options) p.byte(o.first).shortv(o.second);
    return p.bytes();
}

// n goes out as given and is not compared with records.size(), so a test can announce a negative
// count or more slots than it sends.
inline Bytes slots(int8_t n, const std::vector<Bytes>& records) {
    Bytes out{n};
    for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
    return out;
}

// The message's sections, each replaceable by a test.
struct LoadAll {
    std::string name = "Goku";
    int8_t race = 1;
    int8_t classIndex = 1;
    std::vector<int16_t> skills;
    Bytes worn = slots(0, {});
    Bytes bag = slots(0, {});
    Bytes box = slots(0, {});
    Bytes idMap = Payload().shortv(2).shortv(5).shortv(50).shortv(6).shortv(60).bytes();
    std::array<int16_t, 3> raceIcons{10, 11, 12};

    Bytes bytes() const {
        Payload p;
        p.intv(4242).byte(9).byte(race).shortv(33).utf(name).byte(2).byte(3).longv(8000000000LL).shortv(5).shortv(6)
            .byte(classIndex).byte(static_cast<int32_t>(skills.size()));
        for (int16_t s : skills) p.shortv(s);
        p.intv(1000).intv(20).intv(30);
        Bytes out = p.bytes();
        for (const Bytes* part : {&worn, &bag, &box, &idMap}) out.insert(out.end(), part->begin(), part->end());
        Payload tail;
        for (int16_t icon : raceIcons) tail.shortv(icon);
        // Aura flag, elapsed seconds (60 puts the time origin 60000 ms back) and name badge, the
        // last byte read before the requests go out.
        tail.byte(1).intv(60).byte(1);
        const Bytes t = tail.bytes();
        out.insert(out.end(), t.begin(), t.end());
        return out;
    }
};

}  // namespace herotest
