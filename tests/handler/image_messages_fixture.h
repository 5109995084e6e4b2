#pragma once
// The caches' fixture (records, resources, recording painter and sessions) plus empty monster,
// effect and emblem tables, and payloads of the picture messages built in code.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "caches/cache_fixture.h"
#include "device/ByteWriter.h"
#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/EffectFrameSet.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectData.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/monsters/Monster.h"

namespace imagetest {

using cachetest::Bytes;
using cachetest::pngBytes;
using cachetest::Sent;

// A block of the wire: 32-bit length, then the bytes.
inline void block(ByteWriter& w, const Bytes& bytes) {
    w.writeInt(static_cast<int32_t>(bytes.size()));
    for (int8_t b : bytes) w.writeByte(b);
}

// PNG bytes whose header is cut off after the signature: not a picture.
inline Bytes damagedPng() {
    Bytes png = pngBytes(4, 4);
    png.resize(12);
    return png;
}

// A well-formed PNG header announcing a picture wider than any texture may be.
inline Bytes oversizedPng() {
    Bytes png = pngBytes(4, 4);
    // IHDR width, big-endian, at bytes 16..19.
    png[16] = 0;
    png[17] = 1;
    png[18] = 0;
    png[19] = 0;
    return png;
}

// Effect data of one part w x h placed at 0, 0 in its only frame; srcX shows the part encoding.
// flag 0: signed byte records, 1: unsigned, 2: wide.
inline Bytes effectData(int flag, int w, int h, int srcX = 1) {
    ByteWriter out;
    out.writeByte(1);
    out.writeByte(0);
    if (flag == 2) {
        out.writeShort(srcX);
        out.writeShort(0);
    } else {
        out.writeByte(srcX);
        out.writeByte(0);
    }
    out.writeByte(w);
    out.writeByte(h);
    out.writeShort(1);
    out.writeByte(1);
    out.writeShort(0);
    out.writeShort(0);
    out.writeByte(0);
    out.writeShort(2);
    out.writeShort(0);
    out.writeShort(0);
    return out.getData();
}

class ImageMessagesTest : public cachetest::CacheTest {
protected:
    void SetUp() override {
        CacheTest::SetUp();
        Monster::templates.clear();
        Monster::loadedTemplateIds.removeAllElements();
        Monster::mapTemplateIds.removeAllElements();
        WorldScreen::monsterList.removeAllElements();
        GameMessageHandler::frameTables.clear();
        EffectTemplate::dataCache.removeAllElements();
        EffectFrameSet::emblems.removeAllElements();
        EffectFrameSet::emblemsById.clear();
        SmallImageCache::requestList.removeAllElements();
        EffectData::imageVersions.clear();
    }

    void TearDown() override {
        Monster::templates.clear();
        WorldScreen::monsterList.removeAllElements();
        GameMessageHandler::frameTables.clear();
        EffectTemplate::dataCache.removeAllElements();
        CacheTest::TearDown();
    }

    static void dispatch(int8_t command, const Bytes& payload) {
        GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(command, payload));
    }

    // Templates 0 .. count - 1, without effect data.
    static void makeTemplates(int count) {
        Monster::templates.clear();
        for (int i = 0; i < count; ++i) {
            auto t = std::make_shared<EffectDataRecord>();
            t->id = static_cast<int8_t>(i);
            Monster::templates.push_back(t);
        }
    }
    // A reader asked of the server for template t.
    static std::shared_ptr<EffectDataReader> waitingReader(int t) {
        auto reader = std::make_shared<EffectDataReader>();
        reader->requested = true;
        Monster::templates.at(static_cast<size_t>(t))->effectData = reader;
        return reader;
    }

    // A background item of image imageId placed on the current map, in a view of width x height
    // from the map's corner with the world shown.
    static std::shared_ptr<EffectData> placeBackgroundItem(int16_t imageId, int32_t layer, int32_t x, int32_t y,
                                                           int32_t width, int32_t height) {
        GameCanvas::width = width;
        GameCanvas::height = height;
        WorldScreen::camX = 0;
        WorldScreen::camY = 0;
        Char::worldHidden = false;
        auto item = std::make_shared<EffectData>();
        item->imageId = imageId;
        item->layer = layer;
        item->x = x;
        item->y = y;
        TileMap::effects.addElement(item);
        return item;
    }

    std::vector<int32_t> requestsOf(int command) const {
        std::vector<int32_t> ids;
        for (const Sent& s : allSent()) {
            if (s.command != command) continue;
            ByteReader r(s.payload);
            ids.push_back(s.payload.size() >= 4 ? r.readInt() : s.payload.size() >= 2 ? r.readShort() : r.readByte());
        }
        return ids;
    }
};

}  // namespace imagetest
