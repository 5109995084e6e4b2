/*
 * Compares the image names and versions announced by the server with the list saved earlier and
 * requests the differences. requestChanged reads the record into storedList, indexes both lists by
 * name, collects the changes and hands them to the sender. serverList must be filled before
 * requestChanged or save is called. save writes the layout requestChanged reads, a count and then
 * name and version per entry, so the two must change together.
 */
#include "gfx/ImageSource.h"

#include <unordered_map>

#include "device/ByteWriter.h"
#include "device/GameMath.h"
#include "device/RecordStore.h"
#include "gfx/ResourceBytesLoader.h"
#include "net/ImageRequests.h"

Vector<std::shared_ptr<ImageSource>> ImageSource::serverList;
Vector<std::shared_ptr<ImageSource>> ImageSource::storedList;

ImageSource::ImageSource(std::string name_, int8_t version_) : version(version_), name(std::move(name_)) {}

bool ImageSource::isStored(const std::string& name) {
    for (const auto& e : storedList)
        if (e && e->name == name) return true;
    return false;
}

// Null entries are passed over and the first match wins, the same rule firstVersions follows.
int8_t ImageSource::versionIn(const Vector<std::shared_ptr<ImageSource>>& list, const std::string& name) {
    for (const auto& e : list)
        if (e && e->name == name) return e->version;
    return -1;
}

namespace {

// The version of the first entry of each name.
std::unordered_map<std::string, int8_t> firstVersions(const Vector<std::shared_ptr<ImageSource>>& list) {
    std::unordered_map<std::string, int8_t> out;
    out.reserve(static_cast<size_t>(list.size()));
    // emplace leaves an existing key alone, so of two entries with one name and versions 3 and 5
    // the map keeps 3.
    for (const auto& e : list)
        if (e) out.emplace(e->name, e->version);
    return out;
}

}  // namespace

int8_t ImageSource::serverVersion(const std::string& name) { return versionIn(serverList, name); }

int8_t ImageSource::storedVersion(const std::string& name) { return versionIn(storedList, name); }

void ImageSource::requestChanged() {
    Vector<std::shared_ptr<ImageSource>> changes;
    if (std::optional<RecordStore::Bytes> data = RecordStore::loadData("ImageSource")) {
        // Replaced only once a record has been read; without one storedList keeps what it held.
        storedList = Vector<std::shared_ptr<ImageSource>>();
        ResourceBytesLoader loader(std::move(*data));
        try {
            // Each entry is read whole before it is kept; a damaged record keeps those before it.
            const int32_t count = loader.readShort();
            // The count is a signed short, so a negative one just skips the loop and leaves the
            // list empty.
            for (int32_t i = 0; i < count; ++i) {
                std::string name = loader.readString();
                const int8_t version = loader.readSignedByte();
                storedList.addElement(std::make_shared<ImageSource>(std::move(name), version));
            }
        } catch (...) {
        }
        loader.close();
        GameMath::logDebug("vS size= " + std::to_string(serverList.size()) +
                           " vRMS size= " + std::to_string(storedList.size()));
        // By hash: a full message compared name by name would stall the frame.
        const std::unordered_map<std::string, int8_t> stored = firstVersions(storedList);
        const std::unordered_map<std::string, int8_t> server = firstVersions(serverList);
        for (const auto& e : serverList)
            if (e && !stored.contains(e->name)) changes.addElement(e);
        for (const auto& s : storedList) {
            if (!s) continue;
            const auto on = server.find(s->name);
            // The loop above takes only names absent from stored and this one only names in it, so
            // at() finds its key and no name comes from both. Stored 3 against server 4 is a
            // change, 3 against 3 is not.
            if (stored.at(s->name) != (on == server.end() ? -1 : on->second)) changes.addElement(s);
        }
    }
    if (ImageRequests* sender = ImageRequests::get()) sender->requestImageSources(changes);
}

void ImageSource::save() {
    try {
        ByteWriter w;
        w.writeShort(serverList.size());
        for (const auto& e : serverList) {
            // The count is already written, so a null entry cannot be skipped. Throwing here
            // leaves the old record alone, since saveData runs only after the whole list is in w.
            if (!e) throw std::invalid_argument("no image source");
            w.writeUTF(e->name);
            w.writeByte(e->version);
        }
        RecordStore::saveData("ImageSource", w.getData());
    } catch (...) {
        // Nothing is stored: the next announcement is compared with the older record.
    }
}
