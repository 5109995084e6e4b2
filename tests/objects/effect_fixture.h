#pragma once
// Effect-data sets written in code, the effect cache and table emptied, and what the painter
// was handed, as destination boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "device/ByteWriter.h"
#include "device/GameMath.h"
#include "device/RandomGen.h"
#include "engine/RecordingPainter.h"
#include "gfx/Image.h"
#include "objects_fixture.h"
#include "world/TileMap.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"

namespace efftest {

struct PartSpec {
    int32_t id, srcX, srcY, w, h;
};
struct Place {
    int32_t dx, dy, partId;
};
struct SetSpec {
    std::vector<PartSpec> parts;
    std::vector<std::vector<Place>> frames;
    std::vector<int32_t> sequence;
};

enum class Enc { Signed, Unsigned, Wide };

// The set in the byte layout of the encoding.
inline std::vector<int8_t> encode(const SetSpec& s, Enc e = Enc::Signed) {
    ByteWriter w;
    w.writeByte(static_cast<int32_t>(s.parts.size()));
    for (const PartSpec& p : s.parts) {
        w.writeByte(p.id);
        if (e == Enc::Wide) {
            w.writeShort(p.srcX);
            w.writeShort(p.srcY);
        } else {
            w.writeByte(p.srcX);
            w.writeByte(p.srcY);
        }
        w.writeByte(p.w);
        w.writeByte(p.h);
    }
    w.writeShort(static_cast<int32_t>(s.frames.size()));
    for (const auto& f : s.frames) {
        w.writeByte(static_cast<int32_t>(f.size()));
        for (const Place& pl : f) {
            w.writeShort(pl.dx);
            w.writeShort(pl.dy);
            w.writeByte(pl.partId);
        }
    }
    w.writeShort(static_cast<int32_t>(s.sequence.size()));
    for (int32_t v : s.sequence) w.writeShort(v);
    return w.getData();
}

// A destination box as drawn, edges ordered whatever the mirroring.
struct Box {
    float x, y, w, h;
    bool flipped;
    bool turned = false;   // drawn through a rotation; the box is then the one before it
    bool operator==(const Box&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << "(" << b.x << "," << b.y << " " << b.w << "x" << b.h << (b.flipped ? " flipped" : "") << (b.turned ? " turned" : "") << ")";
}

class EffectTest : public objtest::ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        EffectTemplate::dataCache.removeAllElements();
        EffectTemplate::loadedIds.removeAllElements();
        EffectTemplate::usedIds.removeAllElements();
        EffectTable::effects.removeAllElements();
        GameMath::rng = RandomGen(777);
        GameCanvas::objectOffsetY = 8;
        TileMap::mapId = 1;
        Char::myChar = nullptr;
    }
    void TearDown() override {
        Char::myChar = nullptr;
        ObjectsTest::TearDown();
    }

    static std::shared_ptr<Image> sheet() { return Image::createBlank(64, 64); }

    // A cached set of that id with a sheet and a sequence of the given frame numbers.
    static std::shared_ptr<EffectDataReader> cache(int32_t id, std::vector<int16_t> sequence) {
        auto r = std::make_shared<EffectDataReader>();
        r->id = id;
        r->image = sheet();
        r->sequence = std::move(sequence);
        r->hasSequence = true;
        EffectTemplate::dataCache.addElement(r);
        return r;
    }
    // A sequence of length n holding 100, 101, ... so frames and positions never agree.
    static std::vector<int16_t> seq(int n) {
        std::vector<int16_t> s;
        for (int i = 0; i < n; ++i) s.push_back(static_cast<int16_t>(100 + i));
        return s;
    }

    // A packaged set under x<zoom>/effectdata/<id>/ (data, and an image unless told not to).
    void package(int32_t id, const std::vector<int8_t>& data, bool withImage = true) {
        const std::string dir = resources.file("res/x1/effectdata/" + std::to_string(id));
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/data", std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (withImage) {
            tsupport::writePng(resources.path(), "res/x1/effectdata/" + std::to_string(id) + "/img", 4, 4,
                               std::vector<engine::Rgba8>(16, engine::Rgba8{255, 255, 255, 255}));
        }
    }

    std::vector<Box> boxes() const {
        std::vector<Box> out;
        for (const auto& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            const float x0 = std::min(r.screen.x, r.screen.x + r.screen.w);
            const float y0 = std::min(r.screen.y, r.screen.y + r.screen.h);
            out.push_back({x0, y0, std::abs(r.screen.w), std::abs(r.screen.h), r.flipX(), !r.matrix.isIdentity()});
        }
        return out;
    }

    std::vector<tsupport::Bytes> effectRequests() const { return requests(-66); }

    GraphicsContext g;
};

}  // namespace efftest
