#pragma once
// The one table from server command code to the handler that reads that message.
// Each handler file registers its own rows next to its code:
//
//     namespace {
//     const MessageHandlerTable::Rows rows{{1, &handleLoginFail}, {2, &handleCreateCharFail}};
//     }
//
// A code without a row is ignored. Two rows for one code are a programming error and throw at
// start-up, so every code reaches exactly one handler.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

class NetMessage;

class MessageHandlerTable {
public:
    using Handler = void (*)(NetMessage& message);
    using Row = std::pair<int8_t, Handler>;
    static constexpr int32_t kCodeCount = 256;

    // Registers the rows at static initialisation; std::logic_error for a code already taken.
    class Rows {
    public:
        Rows(std::initializer_list<Row> rows);
    };

    // std::logic_error when the code already has a handler or the handler is null.
    static void add(int8_t command, Handler handler);
    // The handler of a code, or null when none is registered.
    static Handler find(int8_t command) { return rows()[index(command)]; }
    // Puts the handler (or null) in the code's row and returns what was there; for tests that
    // stand their own handlers in.
    static Handler replace(int8_t command, Handler handler);

private:
    static std::size_t index(int8_t command) { return static_cast<uint8_t>(command); }
    // Function-local so rows registered from other files' static initialisers find it ready.
    static std::array<Handler, kCodeCount>& rows();
};
