/*
 * Holds one handler pointer per command byte, with negative codes in the upper half (-12 lands at
 * 244); add refuses an occupied row, while replace overwrites it.
 */
#include "handler/MessageHandlerTable.h"

#include <stdexcept>
#include <string>

std::array<MessageHandlerTable::Handler, MessageHandlerTable::kCodeCount>& MessageHandlerTable::rows() {
    // The braces set every row to null, which add and find take as "no handler".
    static std::array<Handler, kCodeCount> table{};
    return table;
}

MessageHandlerTable::Rows::Rows(std::initializer_list<Row> rows) {
    for (const Row& row : rows) add(row.first, row.second);
}

void MessageHandlerTable::add(int8_t command, Handler handler) {
    if (!handler) throw std::logic_error("no handler given for command " + std::to_string(command));
    Handler& slot = rows()[index(command)];
    if (slot) throw std::logic_error("two handlers for command " + std::to_string(command));
    slot = handler;
}

MessageHandlerTable::Handler MessageHandlerTable::replace(int8_t command, Handler handler) {
    Handler& slot = rows()[index(command)];
    Handler previous = slot;
    slot = handler;
    return previous;
}
