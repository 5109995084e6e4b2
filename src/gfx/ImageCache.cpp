/*
 * Serves named images from a map, then from a stored record, and finally by asking the server.
 * getImage drives this: it fills an absent entry through loadStored, stamps its use time and
 * counts down to the next request while the image is null. checkDelHash drops entries by that
 * stamp.
 */
#include "gfx/ImageCache.h"

#include "device/ByteWriter.h"
#include "device/RecordStore.h"
#include "gfx/CanvasHooks.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "net/ImageRequests.h"

ImageCache::Map ImageCache::images;

std::string ImageCache::recordName(const std::string& name) {
    // The zoom prefix keeps the records of different zoom levels apart.
    return std::to_string(GraphicsContext::zoomLevel) + "ImgByName_" + name;
}

std::shared_ptr<CachedImage> ImageCache::getImage(const std::string& name, Map& map) {
    std::shared_ptr<CachedImage> entry = map.get(name);
    if (!entry) {
        entry = loadStored(name);
        if (!entry) entry = std::make_shared<CachedImage>();
        // An entry without an image is kept too, so its countdown survives and the record is not
        // read again on the next lookup.
        map.put(name, entry);
    }
    entry->lastUseSeconds = nowSeconds();
    if (!entry->image) {
        entry->retryCountdown -= 1;
        if (entry->retryCountdown <= 0) {
            if (ImageRequests* sender = ImageRequests::get()) sender->requestImageByName(name);
            // After this reset 199 lookups only count down and the 200th asks again; it happens
            // even when there is no sender.
            entry->retryCountdown = kRetryLookups;
        }
    }
    return entry;
}

void ImageCache::putImage(const std::string& name, std::shared_ptr<Image> image, int32_t sizeCode) {
    images.put(name, std::make_shared<CachedImage>(std::move(image), sizeCode));
}

void ImageCache::saveData(const std::string& name, int32_t sizeCode, const std::vector<int8_t>& bytes) {
    try {
        ByteWriter w;
        w.writeByte(sizeCode);
        w.write(bytes, 0, static_cast<int32_t>(bytes.size()));
        RecordStore::saveData(recordName(name), w.getData());
    } catch (...) {
        // Only a cache for the next run: the image is asked for again then.
    }
}

std::shared_ptr<CachedImage> ImageCache::loadStored(const std::string& name) {
    try {
        const std::optional<RecordStore::Bytes> data = RecordStore::loadData(recordName(name));
        if (!data || data->empty()) return nullptr;
        auto entry = std::make_shared<CachedImage>();
        entry->sizeCode = (*data)[0];
        // Byte 0 is the size code, so the PNG starts at 1. A one-byte record gives an entry with a
        // null image, which getImage then requests.
        entry->image = Image::createImage(*data, 1, static_cast<int32_t>(data->size()) - 1);
        return entry;
    } catch (...) {
        return nullptr;
    }
}

void ImageCache::checkDelHash(Map& map, int32_t minutes, bool clearAll) {
    if (clearAll) {
        map.clear();
        return;
    }
    // At second 1000 with minutes 5 this is 700: an entry last used at 700 stays, one at 699 goes.
    const int64_t oldest = nowSeconds() - static_cast<int64_t>(minutes) * 60;
    // Keys first: the map must not change while it is walked.
    std::vector<std::string> stale;
    for (const auto& [key, entry] : map.entries())
        if (!entry || entry->lastUseSeconds < oldest) stale.push_back(key);
    for (const std::string& key : stale) map.remove(key);
}

int64_t ImageCache::nowSeconds() { return CanvasHooks::canvasTime() / 1000; }
