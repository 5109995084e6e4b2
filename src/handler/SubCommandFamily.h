#pragma once
// A table from sub-command byte to handler, for a command family whose first payload byte names
// the sub-command. Each handler file registers its own rows next to its code:
//
//     namespace {
//     const SubCommandTable::Rows rows{{0, &handleLoadAll}};
//     }
//
// kFirst..kLast bounds the sub-commands the family can hold; any other value, and a value
// without a row, selects nothing. Two rows for one sub-command, a null handler or a value
// outside the bounds are programming errors and throw at start-up.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

class NetMessage;

template <int8_t Family, int32_t First = -128, int32_t Last = 127>
class SubCommandFamily {
public:
    static_assert(-128 <= First && First <= Last && Last <= 127);
    using Handler = void (*)(NetMessage& message);
    using Row = std::pair<int8_t, Handler>;
    static constexpr int8_t kFamily = Family;
    static constexpr int32_t kFirst = First, kLast = Last;
    static constexpr std::size_t kSize = static_cast<std::size_t>(Last - First + 1);

    class Rows {
    public:
        Rows(std::initializer_list<Row> rows) {
            for (const Row& row : rows) add(row.first, row.second);
        }
    };

    static void add(int8_t sub, Handler handler) {
        if (!handler || !holds(sub))
            throw std::logic_error("bad row " + std::to_string(sub) + " of family " + std::to_string(Family));
        Handler& slot = rows()[index(sub)];
        if (slot) throw std::logic_error("two handlers for " + std::to_string(Family) + "/" + std::to_string(sub));
        slot = handler;
    }
    // The handler of a sub-command, or null.
    static Handler find(int32_t sub) { return holds(sub) ? rows()[index(sub)] : nullptr; }
    // Puts the handler (or null) in the row and returns what was there; for tests.
    static Handler replace(int8_t sub, Handler handler) {
        if (!holds(sub)) throw std::logic_error("no row " + std::to_string(sub) + " in family " + std::to_string(Family));
        Handler previous = rows()[index(sub)];
        rows()[index(sub)] = handler;
        return previous;
    }
    static bool holds(int32_t sub) { return First <= sub && sub <= Last; }

private:
    static std::size_t index(int32_t sub) { return static_cast<std::size_t>(sub - First); }
    // Function-local so rows registered from other files' static initialisers find it ready.
    static std::array<Handler, kSize>& rows() {
        static std::array<Handler, kSize> table{};
        return table;
    }
};

// -28: messages that do not concern the objects of the current map.
using NotMapTable = SubCommandFamily<-28>;
// -30: the hero's and other characters' updates, sub-commands 0..63.
using SubCommandTable = SubCommandFamily<-30, 0, 63>;
// -29: the login-phase family; from the server only the server list.
using LoginPhaseTable = SubCommandFamily<-29>;
