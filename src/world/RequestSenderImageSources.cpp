// RequestSender's request -111 lists image sources by name.
#include <stdexcept>

#include "gfx/ImageSource.h"
#include "world/RequestSender.h"

void RequestSender::requestImageSources(const Vector<std::shared_ptr<ImageSource>>& sources) {
    request(Route::resource, -111, [&](ByteWriter& w) {
        w.writeShort(sources.size());
        for (const auto& source : sources) {
            // The count has already gone into the payload, so a null source throws; skipping it
            // would leave fewer names than announced.
            if (!source) throw std::invalid_argument("no image source");
            w.writeUTF(source->name);
        }
    });
}
