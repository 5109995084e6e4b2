// RequestSender's request -111 lists image sources by name; it is written beside them, so net needs no gfx.
#include <stdexcept>

#include "gfx/ImageSource.h"
#include "net/RequestSender.h"

void RequestSender::requestImageSources(const Vector<std::shared_ptr<ImageSource>>& sources) {
    request(Route::resource, -111, [&](ByteWriter& w) {
        w.writeShort(sources.size());
        for (const auto& source : sources) {
            if (!source) throw std::invalid_argument("no image source");
            w.writeUTF(source->name);
        }
    });
}
