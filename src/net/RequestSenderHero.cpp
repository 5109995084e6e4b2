// The hero's skill and race requests.
#include "net/RequestSender.h"

void RequestSender::selectSkill(int32_t skillId) {
    // The id goes out as 16 bits, so 65537 would be sent as 1.
    request(Route::main, 34, [skillId](ByteWriter& w) { w.writeShort(static_cast<int16_t>(skillId)); });
}

void RequestSender::requestCommandNeg41(int8_t race) {
    request(Route::main, -41, [race](ByteWriter& w) { w.writeByte(race); });
}
