/*
 * Reads the icon region table from a record and answers the lookups that the icon drawing relies
 * on: whether an id has a filled slot, which region row it has and which sheet that row names. The
 * state is static, so building an instance serves to load the shared table again. The lookups
 * check their index and answer false or null for one out of range, which lets the drawing code
 * pass ids on unchecked.
 */
#include "world/objects/SmallImageCache.h"

#include <exception>

#include "device/ByteReader.h"
#include "device/NoOpHooks.h"
#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"

std::optional<std::array<std::shared_ptr<Image>, SmallImageCache::kSheetCount>> SmallImageCache::bigImages;
std::optional<std::vector<SmallImageCache::Region>> SmallImageCache::regions;
std::vector<std::shared_ptr<CharEffectPainter>> SmallImageCache::slots;
std::optional<std::vector<int8_t>> SmallImageCache::sizeChecks;
int16_t SmallImageCache::slotCount = 0;
std::shared_ptr<Image> SmallImageCache::placeholder;
std::shared_ptr<SmallImageCache> SmallImageCache::instance;
Vector<std::string> SmallImageCache::requestList;

namespace {

constexpr int32_t kRegionRowBytes = 9;   // unsigned byte + four 16-bit values

}  // namespace

SmallImageCache::SmallImageCache() { loadRegions(); }

void SmallImageCache::loadRegions() {
    int32_t begun = 0;
    try {
        const std::optional<RecordStore::Bytes> data = RecordStore::loadData("LM_image");
        if (!data) throw std::runtime_error("no record LM_image");
        ByteReader r(*data);
        const int32_t n = r.readShort();
        if (n < 0) throw std::runtime_error("negative row count");
        // Rows are made only for the bytes present; a short record keeps the rows it holds.
        const int32_t complete = r.available() / kRegionRowBytes;
        regions = std::vector<Region>(static_cast<size_t>(n < complete ? n : complete));
        for (Region& row : *regions) {
            // Counted before the reads, so the log line names the row in which a read failed.
            ++begun;
            row[0] = r.readUnsignedByte();
            for (int32_t k = 1; k < 5; ++k) row[static_cast<size_t>(k)] = r.readShort();
        }
        // The rows are already stored, so this throw only leads to the log line: with n = 10 and
        // 45 bytes left, 5 rows stay in use.
        if (n > complete) throw std::runtime_error("record holds " + std::to_string(complete) + " rows");
    } catch (const std::exception& e) {
        NoOpHooks::logError(std::string("Loi readImage: ") + e.what() + "i= " + std::to_string(begun));
    }
}

// The constructor does the reading. If the record is absent, the region table loaded before stays
// in place.
void SmallImageCache::reset() { instance = std::make_shared<SmallImageCache>(); }

void SmallImageCache::makePlaceholder() { placeholder = Image::createImage(1, 1); }

// Zoom level 2 and id 57 give "2Small57", so the zoom levels keep separate records.
std::string SmallImageCache::recordName(int32_t id) {
    return std::to_string(GraphicsContext::zoomLevel) + "Small" + std::to_string(id);
}

bool SmallImageCache::hasSlot(int32_t id) {
    return id >= 0 && id < static_cast<int32_t>(slots.size()) && slots[static_cast<size_t>(id)] != nullptr;
}

// The pointer leads into the static table and is valid only until loadRegions replaces that table.
const SmallImageCache::Region* SmallImageCache::regionOf(int32_t id) {
    if (!regions || id < 0 || id >= static_cast<int32_t>(regions->size())) return nullptr;
    return &(*regions)[static_cast<size_t>(id)];
}

// Tests position and size but not the sheet index, which sheet() checks. A row {2, 10, 300, 16,
// 16} fails because of its 300, and the icon is then drawn from its slot.
bool SmallImageCache::onSheet(const Region& r) {
    return r[1] <= kMaxSheetRegion && r[2] <= kMaxSheetRegion && r[3] <= kMaxSheetRegion &&
           r[4] <= kMaxSheetRegion;
}

std::shared_ptr<Image> SmallImageCache::sheet(int32_t index) {
    // The sheet index comes from the record: one outside the five sheets names no sheet.
    if (!bigImages || index < 0 || index >= kSheetCount) return nullptr;
    return (*bigImages)[static_cast<size_t>(index)];
}
