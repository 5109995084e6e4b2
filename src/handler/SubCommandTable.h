#pragma once
// A table from sub-command byte to handler for one command family (-28, -30, -29 ...), filled
// the way MessageHandlerTable is: each handler file registers its rows beside its code.
//
//     namespace {
//     const NotMapTable::Rows rows{{16, &openTwoFieldScreen}, {17, &clearTask}};
//     }
//
// Family is a tag type naming the family, so each family has a table of its own. A
// sub-command without a row is ignored by the family's dispatcher. Two rows for one
// sub-command are a programming error and throw at start-up.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

class NetMessage;

template <class Family>
class SubCommandTable {
public:
    // Called with the message's reader just past the sub-command byte.
    using Handler = void (*)(NetMessage& message);
    using Row = std::pair<int8_t, Handler>;
    static constexpr int32_t kSubCommandCount = 256;

    class Rows {
    public:
        Rows(std::initializer_list<Row> rows) {
            for (const Row& row : rows) add(row.first, row.second);
        }
    };

    // std::logic_error when the sub-command already has a handler or the handler is null.
    static void add(int8_t subCommand, Handler handler) {
        if (!handler) throw std::logic_error("no handler given for sub-command " + std::to_string(subCommand));
        Handler& slot = rows()[index(subCommand)];
        if (slot) throw std::logic_error("two handlers for sub-command " + std::to_string(subCommand));
        slot = handler;
    }
    // The handler of a sub-command, or null when none is registered.
    static Handler find(int8_t subCommand) { return rows()[index(subCommand)]; }
    // Puts the handler (or null) in the row and returns what was there; for tests.
    static Handler replace(int8_t subCommand, Handler handler) {
        Handler& slot = rows()[index(subCommand)];
        Handler previous = slot;
        slot = handler;
        return previous;
    }

private:
    static std::size_t index(int8_t subCommand) { return static_cast<uint8_t>(subCommand); }
    // Function-local so rows registered from other files' static initialisers find it ready.
    static std::array<Handler, kSubCommandCount>& rows() {
        static std::array<Handler, kSubCommandCount> table{};
        return table;
    }
};
