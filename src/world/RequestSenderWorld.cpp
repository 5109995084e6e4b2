// Requests of the world screen.
#include "world/RequestSender.h"

void RequestSender::requestCommandNeg39() {
    request(Route::main, -39, [](ByteWriter&) {});
}
