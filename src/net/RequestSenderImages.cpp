// Resource and image requests.
#include <stdexcept>

#include "gfx/ImageSource.h"
#include "net/RequestSender.h"
#include "ui/GameCanvas.h"

void RequestSender::requestIcon(int32_t id) {
    request(Route::resource, -67, [id](ByteWriter& w) {
        // An icon can be missed after the main connection dropped: start it again, without
        // waiting for it (the request is queued meanwhile).
        GameCanvas::connectToServer();
        w.writeInt(id);
    });
}

void RequestSender::requestImageByName(const std::string& name) {
    request(Route::main, 66, [&](ByteWriter& w) { w.writeUTF(name); });
}

void RequestSender::requestImageSources(const Vector<std::shared_ptr<ImageSource>>& sources) {
    request(Route::resource, -111, [&](ByteWriter& w) {
        w.writeShort(sources.size());
        for (const auto& source : sources) {
            if (!source) throw std::invalid_argument("no image source");
            w.writeUTF(source->name);
        }
    });
}

void RequestSender::requestCommand11(int32_t templateId) {
    request(Route::main, 11, [templateId](ByteWriter& w) { w.writeByte(templateId); });
}

void RequestSender::requestCommandNeg62(int32_t id) {
    request(Route::main, -62, [id](ByteWriter& w) { w.writeByte(id); });
}
