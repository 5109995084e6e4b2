/*
 * Decodes effect-data bytes into image parts, frames and a play sequence, and draws one frame at a
 * point. The public readers differ in where the bytes come from and how part records are encoded;
 * they all end in read, which consumes the stream strictly in order: parts, frames, sequence. The
 * readFrom functions swallow read errors, so a caller notices one only by what was left empty. The
 * sheet image is set from outside, and paint draws nothing before that.
 */
#include "world/objects/effects/EffectDataReader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "device/ByteReader.h"
#include "device/NoOpHooks.h"
#include "gfx/ErrorLog.h"
#include "gfx/GraphicsContext.h"
#include "gfx/ResourceBytesLoader.h"
#include "ui/GameCanvas.h"

namespace {

// A declared count is checked against the bytes left before anything is allocated.
int32_t checkedCount(int32_t count, int32_t minBytesEach, const ByteReader& in, const char* what) {
    // Negative counts are refused first, since their product would pass the check below.
    if (count < 0) throw std::out_of_range(std::string("effect data: negative ") + what);
    // The product is taken in 64 bits so that it cannot overflow. Twenty 5-byte records need 100
    // bytes, so with 99 left this throws.
    if (static_cast<int64_t>(count) * minBytesEach > in.available()) {
        throw std::out_of_range(std::string("effect data: ") + what + " past the end");
    }
    return count;
}

int32_t readCoord(ByteReader& in, EffectDataReader::Encoding e) {
    switch (e) {
        case EffectDataReader::Encoding::Signed: return in.readByte();
        case EffectDataReader::Encoding::Unsigned: return in.readUnsignedByte();
        case EffectDataReader::Encoding::Wide: return in.readShort();
    }
    return 0;
}

// Wide records widen only the coordinates: their sizes are still one unsigned byte, up to 255,
// while signed sizes stop at 127.
int32_t readSize(ByteReader& in, EffectDataReader::Encoding e) {
    return e == EffectDataReader::Encoding::Signed ? in.readByte() : in.readUnsignedByte();
}

}  // namespace

void EffectDataReader::read(ByteReader& in, Encoding encoding) {
    // Id, two coordinates and two sizes: 1 + 2 + 2 bytes, or 1 + 4 + 2 when the coordinates are
    // shorts.
    const int32_t recordSize = encoding == Encoding::Wide ? 7 : 5;
    const int32_t partCount = checkedCount(in.readByte(), recordSize, in, "part count");
    parts.assign(static_cast<size_t>(partCount), nullptr);
    for (auto& slot : parts) {
        auto p = std::make_shared<EffectImagePart>();
        p->id = in.readByte();
        p->srcX = readCoord(in, encoding);
        p->srcY = readCoord(in, encoding);
        p->width = readSize(in, encoding);
        p->height = readSize(in, encoding);
        slot = std::move(p);
    }

    const int32_t frameCount = checkedCount(in.readShort(), 1, in, "frame count");
    frames.assign(static_cast<size_t>(frameCount), nullptr);
    // The box starts at the origin and therefore always contains it: a single part at dx 10 with
    // width 20 gives a width of 30, and at dx -10 it gives 20.
    int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int32_t i = 0; i < frameCount; ++i) {
        auto f = std::make_shared<EffectFrame>();
        const auto n = static_cast<size_t>(checkedCount(in.readByte(), 5, in, "frame part count"));
        f->dx.resize(n);
        f->dy.resize(n);
        f->partIds.resize(n);
        for (size_t j = 0; j < n; ++j) {
            f->dx[j] = in.readShort();
            f->dy[j] = in.readShort();
            f->partIds[j] = in.readByte();
            if (i != 0) continue;
            // frame 0 is measured by part position, which in all data equals the id
            const int32_t at = f->partIds[j];
            // The value is used as an index here and must be in range; paint looks parts up by id
            // instead and skips unknown ones.
            if (at < 0 || static_cast<size_t>(at) >= parts.size()) {
                throw std::out_of_range("effect data: part position " + std::to_string(at) + " outside the table");
            }
            const EffectImagePart& p = *parts[static_cast<size_t>(at)];
            minX = std::min(minX, static_cast<int32_t>(f->dx[j]));
            minY = std::min(minY, static_cast<int32_t>(f->dy[j]));
            maxX = std::max(maxX, f->dx[j] + p.width);
            maxY = std::max(maxY, f->dy[j] + p.height);
            width = maxX - minX;
            height = maxY - minY;
        }
        // Stored only once complete, so a frame cut short by an error stays null, which paint
        // accepts.
        frames[static_cast<size_t>(i)] = std::move(f);
    }

    const int32_t length = checkedCount(in.readShort(), 2, in, "sequence length");
    sequence.assign(static_cast<size_t>(length), 0);
    // Set once the length is accepted, even when it is 0; EffectTemplate::tick throws while this
    // is false.
    hasSequence = true;
    for (auto& s : sequence) s = in.readShort();
}

void EffectDataReader::readFrom(ByteReader& in) {
    try {
        read(in, Encoding::Signed);
    } catch (const std::exception& e) {
        NoOpHooks::logDebug(std::string("LOI TAI readData cua EffectDAta") + e.what());
    }
}

void EffectDataReader::readFromUnsigned(ByteReader& in) {
    try {
        read(in, Encoding::Unsigned);
    } catch (const std::exception&) {
    }
}

void EffectDataReader::readFromExtended(ByteReader& in, int32_t flag) {
    try {
        read(in, flag == 1 ? Encoding::Unsigned : Encoding::Wide);
    } catch (const std::exception&) {
    }
}

void EffectDataReader::loadResource(const std::string& path) {
    const std::shared_ptr<ResourceBytesLoader> res = ErrorLog::loadResource(path);
    if (res) readFrom(res->byteReader());
}

void EffectDataReader::loadResourceUnsigned(const std::string& path) {
    const std::shared_ptr<ResourceBytesLoader> res = ErrorLog::loadResource(path);
    if (res) readFromUnsigned(res->byteReader());
}

void EffectDataReader::readData(const std::vector<int8_t>& bytes) {
    ByteReader in(bytes);
    readFrom(in);
}

void EffectDataReader::readDataWithId(const std::vector<int8_t>& bytes, int32_t flag) {
    ByteReader in(bytes);
    readFromExtended(in, flag);
}

// With duplicate ids the first part in the table wins.
const EffectImagePart* EffectDataReader::findPart(int32_t partId) const {
    for (const auto& p : parts) {
        if (p && p->id == partId) return p.get();
    }
    return nullptr;
}

void EffectDataReader::paint(GraphicsContext& g, int32_t frame, int32_t x, int32_t y, int32_t flipMode,
                             int32_t layer) const {
    // Frame numbers come from the sequence, which read does not compare with the frame table, so
    // the range is tested here.
    if (frame < 0 || static_cast<size_t>(frame) >= frames.size() || !image) return;
    const EffectFrame* f = frames[static_cast<size_t>(frame)].get();
    if (!f) return;
    if (flipMode < -1 || flipMode > 2) return;
    // Only layers 1 to 3 are raised by the object offset. Attached effects use flipMode -1 and so
    // stay at their owner's exact position.
    const int32_t lift = (layer >= 1 && layer <= 3 && flipMode != -1) ? GameCanvas::objectOffsetY : 0;
    for (size_t i = 0; i < f->partIds.size(); ++i) {
        const EffectImagePart* p = findPart(f->partIds[i]);
        if (!p) continue;
        const int32_t dy = y + f->dy[i] - lift;
        switch (flipMode) {
            case -1:
            case 0: g.drawRegion(image, p->srcX, p->srcY, p->width, p->height, 0, x + f->dx[i], dy, 0); break;
            // The flipped cases subtract the part's offset, so a part placed 10 to the right of x
            // goes 10 to its left.
            case 1: g.drawRegion(image, p->srcX, p->srcY, p->width, p->height, 2, x - f->dx[i], dy, 16 + 8); break;
            default: g.drawRegion(image, p->srcX, p->srcY, p->width, p->height, 7, x - f->dx[i], dy, 1 + 2); break;
        }
    }
}
