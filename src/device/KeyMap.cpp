/*
 * Translates engine key codes through a table that is built on the first lookup and only read
 * afterwards. Letters and digits keep their codes, while the other keys get fixed ones.
 */
#include "device/KeyMap.h"

#include <unordered_map>

#include "engine/Keys.h"

namespace {

std::unordered_map<int32_t, int32_t> buildTable() {
    namespace k = engine::keys;
    std::unordered_map<int32_t, int32_t> t;
    for (int32_t c = k::A; c <= k::Z; ++c) t[c] = c;
    for (int32_t c = k::Num0; c <= k::Num9; ++c) t[c] = c;
    t[k::Space] = 32;
    t[k::Minus] = 45;
    t[k::Equals] = -25;
    t[k::F1] = -21;
    t[k::F2] = -22;
    t[k::F3] = -23;
    t[k::Up] = -1;
    t[k::Down] = -2;
    t[k::Left] = -3;
    t[k::Right] = -4;
    t[k::Backspace] = -8;
    t[k::Return] = -5;
    return t;
}

const std::unordered_map<int32_t, int32_t>& table() {
    // A function-local static is initialised once, even with concurrent first calls.
    static const std::unordered_map<int32_t, int32_t> t = buildTable();
    return t;
}

}  // namespace

int32_t KeyMap::lookup(int32_t engineCode) {
    const auto& t = table();
    // find leaves the table unchanged for an unknown key, where operator[] would insert one.
    auto it = t.find(engineCode);
    return it == t.end() ? 0 : it->second;
}
