// Dialog, menu, NPC and screen requests.
#include "world/RequestSender.h"

// The three int32_t arguments travel as one byte each, so the payload is 3 bytes in the order
// menu, row, value. A caller has to keep each argument within what a single byte can hold.
void RequestSender::requestMenu(int32_t menuId, int32_t row, int32_t value) {
    request(Route::main, 22, [=](ByteWriter& w) {
        w.writeByte(menuId);
        w.writeByte(row);
        w.writeByte(value);
    });
}

void RequestSender::requestCommand27(int16_t value) {
    request(Route::main, 27, [value](ByteWriter& w) { w.writeShort(value); });
}

// The payload body captures its variables by reference, so it has to run before this call returns.
// Keeping it for later would leave it reading arguments that may be gone.
void RequestSender::requestCommand88(int16_t value, const std::string& text) {
    request(Route::main, 88, [&](ByteWriter& w) {
        w.writeShort(value);
        w.writeUTF(text);
    });
}

void RequestSender::requestCommand37(int32_t value) {
    request(Route::main, 37, [value](ByteWriter& w) { w.writeInt(value); });
}

void RequestSender::requestCommand50() {
    request(Route::main, 50, [](ByteWriter&) {});
}

void RequestSender::requestCommand76(int32_t value) {
    request(Route::main, 76, [value](ByteWriter& w) { w.writeInt(value); });
}

void RequestSender::requestCommand77(int32_t value) {
    request(Route::main, 77, [value](ByteWriter& w) { w.writeInt(value); });
}

void RequestSender::requestCommand17(const std::string& text) {
    request(Route::main, 17, [&](ByteWriter& w) { w.writeUTF(text); });
}

void RequestSender::requestCommand53(const std::string& text) {
    request(Route::main, 53, [&](ByteWriter& w) { w.writeUTF(text); });
}

// Command -28 is shared by several requests and the sub-command tells them apart: 39 here, 41 and
// 37 in the next two, which carry the same single int.
void RequestSender::sendRequestInt(int32_t value) {
    subRequest(Route::main, -28, 39, [value](ByteWriter& w) { w.writeInt(value); });
}

void RequestSender::sendRequestIntB(int32_t value) {
    subRequest(Route::main, -28, 41, [value](ByteWriter& w) { w.writeInt(value); });
}

void RequestSender::sendRequestIntD(int32_t value) {
    subRequest(Route::main, -28, 37, [value](ByteWriter& w) { w.writeInt(value); });
}

void RequestSender::sendRequestTextInt(const std::string& text, int32_t value) {
    // The int goes out ahead of the text, the reverse of the parameter order.
    subRequest(Route::main, -28, 18, [&](ByteWriter& w) {
        w.writeInt(value);
        w.writeUTF(text);
    });
}

void RequestSender::sendRequestIntC(int32_t mapId) {
    // This sub-command carries one byte, unlike 39, 41 and 37, which carry a full int.
    subRequest(Route::main, -28, 10, [mapId](ByteWriter& w) { w.writeByte(mapId); });
}

void RequestSender::requestCommandNeg28(const std::string& text, int32_t a, int32_t b) {
    // A plain -28 message that writes its sub-command itself: the same bytes as the builder's.
    request(Route::main, -28, [&](ByteWriter& w) {
        w.writeByte(2);
        w.writeUTF(text);
        w.writeByte(a);
        w.writeByte(b);
    });
}

void RequestSender::requestCommandNeg127(int8_t kind, int8_t value) {
    request(Route::main, -127, [=](ByteWriter& w) {
        w.writeByte(kind);
        // Zero stands for "no value" and is left out: kind 3 with value 5 gives 2 bytes, kind 3
        // with value 0 gives 1.
        if (value != 0) w.writeByte(value);
    });
}

void RequestSender::requestCommand127(int8_t kind, int16_t value) {
    request(Route::main, 127, [=](ByteWriter& w) {
        w.writeByte(kind);
        // Here the mark for "no value" is -1, so 0 is still sent: value 0 gives 1 + 2 = 3 bytes,
        // value -1 gives just the kind byte.
        if (value != -1) w.writeShort(value);
    });
}

void RequestSender::requestTransportNow() {
    request(Route::main, -105, [](ByteWriter&) {});
}

void RequestSender::requestCommandNeg78(int32_t seconds) {
    request(Route::main, -78, [seconds](ByteWriter& w) { w.writeInt(seconds); });
}

void RequestSender::requestCommandNeg34(int32_t step) {
    request(Route::main, -34, [step](ByteWriter& w) { w.writeByte(step); });
}

void RequestSender::requestCommandNeg34B(int32_t step) { requestCommandNeg34(step); }
