// Movement, combat and skill requests.
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "device/SysUtil.h"
#include "world/RequestSender.h"

void RequestSender::selectSkill(int32_t skillId) {
    request(Route::main, 34, [skillId](ByteWriter& w) { w.writeShort(skillId); });
}

void RequestSender::requestCommandNeg45(int32_t step) {
    request(Route::main, -45, [step](ByteWriter& w) { w.writeByte(step); });
}

void RequestSender::requestCommandNeg113(const std::vector<int8_t>& slots) {
    request(Route::main, -113, [&](ByteWriter& w) {
        // The check precedes the loop because the indexing itself is unchecked. Exactly five bytes
        // are written: entries after the fifth are ignored, and there is no count in the payload.
        if (slots.size() < 5) throw std::out_of_range("fewer than five skill slots");
        for (size_t i = 0; i < 5; ++i) w.writeByte(slots[i]);
    });
}

void RequestSender::requestCommandNeg41(int8_t race) {
    request(Route::main, -41, [race](ByteWriter& w) { w.writeByte(race); });
}

// Takes the builder's route for sub-command 16 of -30, while the next two methods write their
// sub-command byte, 63 or 64, as the first byte of the payload.
void RequestSender::sendRequestIntInt(int32_t a, int32_t b) {
    subRequest(Route::main, -30, 16, [=](ByteWriter& w) {
        w.writeByte(a);
        w.writeShort(b);
    });
}

void RequestSender::requestCommandNeg30B(int32_t charId) {
    // Writes its sub-command itself: the same bytes as the builder's.
    request(Route::main, -30, [charId](ByteWriter& w) {
        w.writeByte(63);
        w.writeInt(charId);
    });
}

// The payload is 1 + 4 + 2 = 7 bytes: the sub-command, the character id as an int and the value as
// a short.
void RequestSender::requestCommandNeg30(int32_t charId, int32_t value) {
    request(Route::main, -30, [=](ByteWriter& w) {
        w.writeByte(64);
        w.writeInt(charId);
        w.writeShort(value);
    });
}

void RequestSender::requestCommandNeg79(int32_t charId) {
    request(Route::main, -79, [charId](ByteWriter& w) { w.writeInt(charId); });
}

void RequestSender::requestCommandNeg20(int32_t itemId) {
    request(Route::main, -20, [itemId](ByteWriter& w) { w.writeShort(itemId); });
}

void RequestSender::requestCommandNeg16() {
    request(Route::main, -16, [](ByteWriter&) {});
}

void RequestSender::requestCommandNeg15() {
    request(Route::main, -15, [](ByteWriter&) {});
}

// The kind selects which arguments are sent: 0 sends a, giving 5 bytes; 1 and 2 send b and c,
// giving 9. Any other kind is sent alone, and the unused arguments have no effect.
void RequestSender::requestCommandNeg57(int8_t kind, int32_t a, int32_t b, int32_t c) {
    request(Route::main, -57, [=](ByteWriter& w) {
        w.writeByte(kind);
        if (kind == 0) {
            w.writeInt(a);
        } else if (kind == 1 || kind == 2) {
            w.writeInt(b);
            w.writeInt(c);
        }
    });
}

// Fixed layout of 6 bytes: unlike -57, the id follows for every kind.
void RequestSender::requestCommandNeg59(int32_t kind, int32_t sub, int32_t id) {
    request(Route::main, -59, [=](ByteWriter& w) {
        w.writeByte(kind);
        w.writeByte(sub);
        w.writeInt(id);
    });
}

void RequestSender::requestCommand21(int32_t value, int32_t /*secondValue*/) {
    request(Route::main, 21, [value](ByteWriter& w) { w.writeByte(value); });
}

// The id comes first as a short and the kind after it, the opposite of requestCommandNeg59, where
// the kind leads and the id is an int.
void RequestSender::requestCommand32(int32_t id, int32_t kind) {
    request(Route::main, 32, [=](ByteWriter& w) {
        w.writeShort(id);
        w.writeByte(kind);
    });
}

// A short, while the neighbouring -108 sends its value as one byte; the two are not
// interchangeable for values above 8 bits.
void RequestSender::requestCommand33(int32_t value) {
    request(Route::main, 33, [value](ByteWriter& w) { w.writeShort(value); });
}

void RequestSender::requestCommandNeg108(int32_t value) {
    request(Route::main, -108, [value](ByteWriter& w) { w.writeByte(value); });
}

void RequestSender::requestCommandNeg26() {
    request(Route::main, -26, [](ByteWriter&) {});
}

void RequestSender::requestCommandNeg114() {
    request(Route::main, -114, [](ByteWriter&) {});
}

void RequestSender::requestCommandNeg23() {
    request(Route::main, -23, [](ByteWriter&) {});
}

void RequestSender::requestCommandNeg33() {
    request(Route::main, -33, [](ByteWriter&) {});
}

void RequestSender::requestFusion(int32_t kind) {
    request(Route::main, 125, [kind](ByteWriter& w) { w.writeByte(kind); });
}

// The payload is empty; the extra callback stores the current time in echoASentAt, to serve as the
// starting point for timing this message.
void RequestSender::requestCommandNeg121() {
    request(Route::main, -121, [](ByteWriter&) {}, [] { echoASentAt = SysUtil::currentTimeMillis(); });
}

// Works like requestCommandNeg121 but keeps its time in echoBSentAt. With separate fields, sending
// one of the two messages does not overwrite the start time of the other.
void RequestSender::requestCommandNeg120() {
    request(Route::main, -120, [](ByteWriter&) {}, [] { echoBSentAt = SysUtil::currentTimeMillis(); });
}
