// RequestSender's requests that read the canvas: the client's screen and input, and the main
// connection an icon request starts again.
#include "gfx/GraphicsContext.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "world/RequestSender.h"

void RequestSender::writeClientInfo(ByteWriter& w, int32_t clientType) {
    w.writeByte(clientType);
    w.writeByte(GraphicsContext::zoomLevel);
    w.writeByte(0);
    w.writeInt(GameCanvas::width);
    w.writeInt(GameCanvas::height);
    w.writeByte(TextField::isQwerty ? 1 : 0);
    w.writeByte(GameCanvas::isTouch ? 1 : 0);
    w.writeUTF(GameCanvas::getPlatformText() + "|" + GameApp::version);
}

void RequestSender::requestIcon(int32_t id) {
    request(Route::resource, -67, [id](ByteWriter& w) {
        // An icon can be missed after the main connection dropped: start it again, without
        // waiting for it (the request is queued meanwhile).
        GameCanvas::connectToServer();
        w.writeInt(id);
    });
}
