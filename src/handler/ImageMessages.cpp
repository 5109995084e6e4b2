// Pictures the server sends: icons, named images, background items, monster and effect data
// with their images, emblem frames, and the version tables of the icon and item-image caches.
// Only bytes that decoded are kept as records (above zoom level 1): a damaged picture stored
// would read back as nothing and never be asked for again.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "device/FormatUtil.h"
#include "device/NoOpHooks.h"
#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "gfx/ImageCache.h"
#include "handler/CountedRead.h"
#include "handler/GameMessageHandler.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "ui/GameCanvas.h"
#include "world/ImageExport.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/EffectFrameSet.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/effects/EffectData.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/monsters/Monster.h"

namespace {

using Bytes = std::vector<int8_t>;

// Maps whose background items load even with low graphics.
constexpr int32_t kLowGraphicsMapA = 51;
constexpr int32_t kLowGraphicsMapB = 103;

// At zoom level 1 pictures live in memory only; from level 2 on the icon and background item
// handlers also write them to the record store.
bool storesPictures() { return GraphicsContext::zoomLevel >= 2; }

// n short values that must all be present; checked before anything is allocated.
std::vector<int16_t> readShorts(ByteReader& r, int32_t n, const char* what) {
    // Two bytes per value are required, so 10 values need 20 bytes left in the message.
    std::vector<int16_t> out(static_cast<size_t>(counted::checkedCount(r, n, 2, what)));
    for (int16_t& v : out) v = r.readShort();
    return out;
}

// n bytes that must all be present; checked before anything is allocated.
Bytes readCounted(ByteReader& r, int32_t n, const char* what) {
    Bytes out(static_cast<size_t>(counted::checkedCount(r, n, 1, what)));
    r.readFully(out);
    return out;
}

Bytes readBlock(ByteReader& r, const char* what) {
    std::optional<Bytes> block = FormatUtil::readByteArray(r);
    // For data a handler cannot do without. Picture blocks skip this helper and go to
    // imageFromBytes as an optional, where a missing block just gives no image.
    if (!block) throw std::length_error(std::string(what) + ": unreadable byte block");
    return std::move(*block);
}

// The frame table of a monster template: rows of byte values.
GameMessageHandler::FrameRows readFrameTable(ByteReader& r) {
    // Each row takes at least its length byte.
    const int32_t count = counted::checkedCount(r, r.readByte(), 1, "frame table row");
    GameMessageHandler::FrameRows rows(static_cast<size_t>(count));
    for (std::vector<int32_t>& row : rows) {
        // Each row carries its own length, so rows may differ in size and a row may be empty.
        row.resize(static_cast<size_t>(counted::checkedCount(r, r.readByte(), 1, "frame table value")));
        for (int32_t& v : row) v = r.readByte();
    }
    return rows;
}

void onMonsterImage(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t t = r.readByte();
    const int32_t dataId = r.readByte();
    const std::shared_ptr<EffectDataRecord> entry = Monster::templateAt(t);
    // The template must already exist with a reader, since this message fills that reader and does
    // not create one.
    if (!entry || !entry->effectData) throw std::out_of_range("template " + std::to_string(t) + " has no reader");
    const std::shared_ptr<EffectDataReader> reader = entry->effectData;

    const Bytes data = readBlock(r, "monster data");
    // A nonzero dataId is handed on to the reader; zero selects the form without an id.
    if (dataId != 0) reader->readDataWithId(data, dataId);
    else reader->readData(data);
    // Monsters already on the map hold their own copy of the size, so it is refreshed for this
    // template once the reader has taken the new data.
    for (const std::shared_ptr<Monster>& m : WorldScreen::monsterList) {
        if (!m || m->templateId != t) continue;
        m->w = reader->width;
        m->h = reader->height;
    }
    reader->image = GameMessageHandler::imageFromBytes(FormatUtil::readByteArray(r));
    // Cleared only after the data and the picture were handled; an exception earlier leaves the
    // mark set.
    reader->requested = false;

    // A trailing byte of 1 says that a frame table follows; any other value ends the message here.
    if (r.readByte() != 1) return;
    // A broken table must not undo the data and picture stored above, so its error is logged and
    // goes no further. The table is put into the map only when it was read completely, so a
    // half-read one never replaces an earlier one.
    try {
        auto rows = std::make_shared<GameMessageHandler::FrameRows>(readFrameTable(r));
        GameMessageHandler::frameTables.put(std::to_string(t), std::move(rows));
    } catch (const std::exception& e) {
        NoOpHooks::logDebug(std::string("monster frame table dropped: ") + e.what());
    }
}

void onImageByName(NetMessage& message) {
    // Any failure in this message is logged and ends here instead of reaching the caller.
    try {
        ByteReader& r = message.reader();
        const std::string name = r.readUTF();
        const int32_t version = r.readByte();
        const std::optional<Bytes> block = FormatUtil::readByteArray(r);
        std::shared_ptr<Image> image = GameMessageHandler::imageFromBytes(block);
        // Has to be noted before the move below, which leaves the pointer empty. A true value also
        // means that block holds bytes, so it can be dereferenced for saving.
        const bool decoded = image != nullptr;
        ImageCache::putImage(name, std::move(image), version);
        // The record name goes through the record store's escaping, so any name stays a file
        // of the data folder.
        if (decoded) ImageCache::saveData(name, version, *block);
    } catch (const std::exception& e) {
        NoOpHooks::logDebug(std::string("image by name: ") + e.what());
    }
}

void onBackgroundItemImage(NetMessage& message) {
    // With low graphics the message is dropped unread, except on the two maps named above.
    if (GameCanvas::lowGraphics && TileMap::mapId != kLowGraphicsMapA && TileMap::mapId != kLowGraphicsMapB) return;
    ByteReader& r = message.reader();
    const int16_t id = r.readShort();
    const Bytes bytes = readCounted(r, r.readInt(), "background item image");
    std::shared_ptr<Image> image = GameMessageHandler::imageFromBytes(bytes);
    // An undecodable picture leaves both the image map and the stored record as they were.
    if (!image) return;
    EffectData::images.put(std::to_string(id), image);
    // The zoom level is part of the record name, so each level has its own picture: level 2 and id
    // 7 give "2bgItem7".
    if (storesPictures())
        RecordStore::saveData(std::to_string(GraphicsContext::zoomLevel) + "bgItem" + std::to_string(id), bytes);
    ImageExport::prepareBlends(id, image);
}

void onBagIcons(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t id = r.readUnsignedByte();
    const int32_t n = r.readByte();
    if (n <= 0) return;
    const std::shared_ptr<EffectFrameSet> set = EffectFrameSet::getTemplate(id);
    // An unknown emblem is ignored before its icon ids are read.
    if (!set) return;
    const std::vector<int16_t> ids = readShorts(r, n, "emblem icons");
    // Changes the existing set in place, so whoever shares it sees the new frames.
    set->frames = ids;
    for (int16_t v : ids) {
        // Values below 1 stay in the frames but are not requested, and an id already waiting is
        // not queued twice. Frames 5, 0, 5 put a single "5" on the request list.
        if (v < 1) continue;
        const std::string text = std::to_string(v);
        if (!SmallImageCache::requestList.contains(text)) SmallImageCache::requestList.addElement(text);
    }
}

void onBagFrames(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t id = r.readUnsignedByte();
    const int32_t n = r.readByte();
    if (n <= 0) return;
    std::vector<int16_t> frames = readShorts(r, n, "emblem frames");
    // Builds a new set and replaces the entry under this id, whereas onBagIcons edits the existing
    // one. No icons are queued here.
    auto set = std::make_shared<EffectFrameSet>();
    set->id = id;
    set->frames = std::move(frames);
    EffectFrameSet::emblemsById.put(std::to_string(id), std::move(set));
}

void onEffectImage(NetMessage& message) {
    ByteReader& r = message.reader();
    const int16_t id = r.readShort();
    const std::shared_ptr<EffectDataReader> reader = EffectTemplate::findData(id);
    // Thrown before any data is read, as there is no reader that could take it.
    if (!reader) throw std::out_of_range("effect " + std::to_string(id) + " has no reader");
    reader->readData(readBlock(r, "effect data"));
    // The data block is required and throws when unreadable; the picture may be missing and then
    // leaves a null image.
    reader->image = GameMessageHandler::imageFromBytes(FormatUtil::readByteArray(r));
    reader->requested = false;
}

void onIcon(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t id = r.readInt();
    auto& slots = SmallImageCache::slots;
    // The id has to lie inside the table and its slot has to be filled. Slots are null right after
    // a version message, so an icon is accepted only once an entry was made for it.
    if (id < 0 || id >= static_cast<int32_t>(slots.size()) || !slots[static_cast<size_t>(id)])
        throw std::out_of_range("icon " + std::to_string(id) + " has no entry");
    // A copy of the pointer keeps the entry alive for the rest of the method, whatever happens to
    // its slot.
    const std::shared_ptr<CharEffectPainter> entry = slots[static_cast<size_t>(id)];
    const std::optional<Bytes> block = FormatUtil::readByteArray(r);
    // Without an image the entry draws nothing, so the sweep drops it and the next draw asks again.
    entry->image = GameMessageHandler::imageFromBytes(block);
    // A non-null image implies a block with bytes, which makes the dereference valid.
    if (entry->image && storesPictures()) RecordStore::saveData(SmallImageCache::recordName(id), *block);
}

void onSmallImageVersions(NetMessage& message) {
    ByteReader& r = message.reader();
    const int16_t n = r.readShort();
    // Read into a local first: if the message is too short, this throws before any of the three
    // cache fields changes, and they still match each other.
    Bytes versions = readCounted(r, n, "small image versions");
    SmallImageCache::sizeChecks = std::move(versions);
    SmallImageCache::slotCount = n;
    // Discards the loaded entries and sizes the table to the new count, so valid icon ids run from
    // 0 to n - 1.
    SmallImageCache::slots.assign(static_cast<size_t>(n), nullptr);
}

void onEffectVersions(NetMessage& message) {
    ByteReader& r = message.reader();
    const int16_t n = r.readShort();
    // The old table is replaced only after all bytes were read; a failed read keeps it.
    EffectData::imageVersions = readCounted(r, n, "item image versions");
}

const MessageHandlerTable::Rows rows{
    {11, &onMonsterImage}, {66, &onImageByName},  {-32, &onBackgroundItemImage},
    {-62, &onBagIcons},    {-63, &onBagFrames},   {-66, &onEffectImage},
    {-67, &onIcon},        {-77, &onSmallImageVersions}, {-93, &onEffectVersions},
};

}  // namespace

// Turns all failures into a null pointer, whether the block is missing, empty or undecodable or
// the loading throws, so the handlers need a single test.
std::shared_ptr<Image> GameMessageHandler::imageFromBytes(const std::optional<std::vector<int8_t>>& block) {
    if (!block || block->empty()) return nullptr;
    try {
        auto image = std::make_shared<Image>();
        if (!image->texture->loadImage(block->data(), block->size())) return nullptr;
        // Width and height are copied from the texture, which knows them only after a successful
        // load.
        image->width = image->texture->width();
        image->height = image->texture->height();
        Image::applyTextureSettings(*image->texture);
        return image;
    } catch (const std::exception&) {
        return nullptr;
    }
}
