// Chat, clan, friend, enemy and challenge requests.
#include "world/RequestSender.h"

void RequestSender::requestCommand44(const std::string& text) {
    request(Route::main, 44, [&](ByteWriter& w) { w.writeUTF(text); });
}

// The id is written before the text although the parameters come the other way round.
void RequestSender::chatPlayer(const std::string& text, int32_t playerId) {
    request(Route::main, -72, [&](ByteWriter& w) {
        w.writeInt(playerId);
        w.writeUTF(text);
    });
}

void RequestSender::requestCommandNeg71(const std::string& text) {
    request(Route::main, -71, [&](ByteWriter& w) { w.writeUTF(text); });
}

// Kind 0 adds the text and kind 2 adds the int; every other kind is sent as a single byte. Text
// and value never travel together, so whichever does not match the kind is dropped.
void RequestSender::requestCommandNeg51(int8_t kind, const std::string& text, int32_t value) {
    request(Route::main, -51, [&](ByteWriter& w) {
        w.writeByte(kind);
        if (kind == 0) {
            w.writeUTF(text);
        } else if (kind == 2) {
            w.writeInt(value);
        }
    });
}

void RequestSender::requestCommandNeg47(const std::string& text) {
    request(Route::main, -47, [&](ByteWriter& w) { w.writeUTF(text); });
}

void RequestSender::requestCommandNeg50(int32_t clanId) {
    request(Route::main, -50, [clanId](ByteWriter& w) { w.writeInt(clanId); });
}

// Kinds 2 and 4 add the value byte and then the text. For the rest the payload is the kind alone,
// and both other arguments are ignored.
void RequestSender::requestCommandNeg46(int8_t kind, int8_t value, const std::string& text) {
    request(Route::main, -46, [&](ByteWriter& w) {
        w.writeByte(kind);
        if (kind == 2 || kind == 4) {
            w.writeByte(value);
            w.writeUTF(text);
        }
    });
}

void RequestSender::requestCommandNeg54(int32_t memberId) {
    request(Route::main, -54, [memberId](ByteWriter& w) { w.writeInt(memberId); });
}

void RequestSender::requestCommandNeg55() {
    request(Route::main, -55, [](ByteWriter&) {});
}

// The member id leads and the kind follows, 4 + 1 = 5 bytes, which is the same layout as
// requestCommandNeg56 under a different command.
void RequestSender::requestCommandNeg49(int32_t memberId, int32_t kind) {
    request(Route::main, -49, [=](ByteWriter& w) {
        w.writeInt(memberId);
        w.writeByte(kind);
    });
}

void RequestSender::friendAction(int32_t kind, int32_t playerId) {
    request(Route::main, -80, [=](ByteWriter& w) {
        w.writeByte(kind);
        // A player id of -1 means "no player" and is left out, so the payload is 1 byte instead of
        // 5. Here the id decides, not the kind.
        if (playerId != -1) w.writeInt(playerId);
    });
}

void RequestSender::enemyAction(int8_t kind, int32_t playerId) {
    request(Route::main, -99, [=](ByteWriter& w) {
        w.writeByte(kind);
        // Kinds 1 and 2, tested as the server's unsigned byte.
        if (static_cast<uint8_t>(kind - 1) < 2) w.writeInt(playerId);
    });
}

void RequestSender::sendChallenge(int32_t playerId) {
    request(Route::main, -118, [playerId](ByteWriter& w) { w.writeInt(playerId); });
}

void RequestSender::requestService(int8_t kind, int8_t flag) {
    request(Route::main, -103, [=](ByteWriter& w) {
        w.writeByte(kind);
        // Kind 0 has no flag. For any other kind the flag byte is written even when it is 0, so
        // the payload is then 2 bytes.
        if (kind != 0) w.writeByte(flag);
    });
}
