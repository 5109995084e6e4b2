// Item, bag, shop, trade and consignment requests.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "device/TextUtil.h"
#include "world/RequestSender.h"

// The action decides which arguments are sent: 0 and 1 add the player id, 2 adds kind and amount,
// 4 adds kind. Any other action, 3 included, is a single byte, and arguments that do not belong to
// the action are silently ignored.
void RequestSender::tradeAction(int8_t action, int32_t playerId, int32_t kind, int32_t amount) {
    request(Route::main, -86, [=](ByteWriter& w) {
        w.writeByte(action);
        // Actions 0 and 1 are tested as the server's unsigned byte: negative ones carry nothing.
        if (static_cast<uint8_t>(action) < 2) {
            w.writeInt(playerId);
        } else if (action == 2) {
            w.writeByte(kind);
            w.writeInt(amount);
        } else if (action == 4) {
            w.writeByte(kind);
        }
    });
}

// Each action has its own layout after the action byte. Action 0 is the longest at 1 + 2 + 1 + 4 +
// 1 = 9 bytes; action 3 is the same without the page, 8 bytes; actions 1, 2 and 5 send just the
// id. An action outside 0 to 5 sends nothing further.
void RequestSender::consignAction(int8_t action, int32_t id, int32_t kind, int32_t price, int32_t page) {
    request(Route::main, -100, [=](ByteWriter& w) {
        w.writeByte(action);
        if (action == 0) {
            w.writeShort(id);
            w.writeByte(kind);
            w.writeInt(price);
            w.writeByte(page);
        } else if (static_cast<uint8_t>(action - 1) < 2) {   // 1 or 2, as an unsigned byte
            w.writeShort(id);
        } else if (action == 3) {
            w.writeShort(id);
            w.writeByte(kind);
            w.writeInt(price);
        } else if (action == 4) {
            w.writeByte(kind);
            // For action 4 the price argument goes out as one byte, not as the int used by actions
            // 0 and 3, so large values do not fit here.
            w.writeByte(price);
        } else if (action == 5) {
            w.writeShort(id);
        }
    });
}

void RequestSender::requestCommand6(int32_t kind, int32_t id, int32_t count) {
    request(Route::main, 6, [=](ByteWriter& w) {
        w.writeByte(kind);
        w.writeShort(id);
        // A count below 2 is left out, so a single item takes 1 + 2 = 3 bytes and two or more take
        // 5. Counts of 0 or less look the same as 1 on the wire.
        if (count >= 2) w.writeShort(count);
    });
}

void RequestSender::requestCommand7(int32_t kind, int32_t where, int32_t templateId) {
    request(Route::main, 7, [=](ByteWriter& w) {
        w.writeByte(kind);
        w.writeByte(where);
        w.writeShort(templateId);
    });
}

void RequestSender::requestCommandNeg40(int32_t a, int32_t b) {
    request(Route::main, -40, [=](ByteWriter& w) {
        w.writeByte(a);
        w.writeByte(b);
    });
}

void RequestSender::requestCommand18(int32_t id) {
    request(Route::main, 18, [id](ByteWriter& w) { w.writeInt(id); });
}

void RequestSender::requestCommand112(int32_t kind) {
    request(Route::main, 112, [kind](ByteWriter& w) { w.writeByte(kind); });
}

void RequestSender::requestCommandNeg107() {
    request(Route::main, -107, [](ByteWriter&) {});
}

void RequestSender::requestCommand29() {
    request(Route::main, 29, [](ByteWriter&) {});
}

void RequestSender::requestMagicTree(int32_t kind) {
    request(Route::main, -91, [kind](ByteWriter& w) { w.writeByte(kind); });
}

void RequestSender::requestCommandNeg76(int32_t kind) {
    request(Route::main, -76, [kind](ByteWriter& w) { w.writeByte(kind); });
}

// The id is a full int here, while requestCommand6 sends its id as a short.
void RequestSender::requestCommandNeg56(int32_t id, int32_t kind) {
    request(Route::main, -56, [=](ByteWriter& w) {
        w.writeInt(id);
        w.writeByte(kind);
    });
}

void RequestSender::requestCommandNeg96(const std::string& text, int32_t kind) {
    request(Route::main, -96, [&](ByteWriter& w) {
        w.writeUTF(text);
        w.writeByte(kind);
    });
}

// The code travels as an int, not as text, so leading zeros cannot be carried. Parsing happens
// while the payload is written, and text that is not a number throws before any of the payload is
// put down.
void RequestSender::setLockInventory(const std::string& code) {
    request(Route::main, -104, [&](ByteWriter& w) {
        const std::optional<int32_t> value = TextUtil::parseInt(code);
        if (!value) throw std::invalid_argument("lock code is not a number");
        w.writeInt(*value);
    });
}
