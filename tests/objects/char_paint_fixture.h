#pragma once
// A character at (100, 200) in a 240 x 320 view at the origin, with head, leg and body templates
// whose frames show distinct small images held by the cache, and the draws read back as
// (image id, covered rectangle, mirrored) in logical pixels.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gfx/Image.h"
#include "objects_fixture.h"
#include "panel/GamePanel.h"
#include "support/HostFixture.h"
#include "world/ShadowClip.h"
#include "world/TileMap.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/EffectFrameSet.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/effects/PartFrameList.h"

namespace objtest {

struct Drawn {
    int32_t id;   // small-image id, or a named image's negative key
    int32_t left, top, right, bottom;
    bool mirrored;
};

class CharPaintTest : public ObjectsTest {
protected:
    static constexpr int32_t kHeadPart = 1, kLegPart = 2, kBodyPart = 3;
    static constexpr int32_t kHeadImage = 100, kLegImage = 200, kBodyImage = 300;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ObjectsTest::SetUp());
        GameCanvas::gameTick = 1;
        GameCanvas::width = 240;
        GameCanvas::lowGraphics = false;
        GameCanvas::isWide240 = false;
        GameCanvas::panel = nullptr;
        GameCanvas::objectOffsetY = 0;
        WorldScreen::camX = WorldScreen::camY = 0;
        WorldScreen::viewWidth = 240;
        WorldScreen::viewHeight = 320;
        TileMap::mapId = 1;
        TileMap::imgShadow = nullptr;
        Char::specialHeads = {{542, 543}};
        Char::classImagesLoaded = true;   // the class images are the tests' own
        Char::imgEyesClosed = named(-1, 4, 2);
        Char::imgEyesClosedVelar = named(-2, 4, 2);
        Char::imgMount10 = Char::imgMount11 = Char::imgMount22 = Char::imgMount23 = Char::imgMount30 =
            Char::imgMount31 = nullptr;
        Char::imgMount20 = named(-20, 50, 120);
        Char::imgMount21 = named(-21, 50, 120);
        Char::imgWingedMount = named(-30, 60, 180);
        Char::imgWingedMountWings = named(-31, 60, 180);
        Char::redEyeStrip = nullptr;
        EffectFrameSet::emblemsById = {};
        SmallImageCache::bigImages.reset();
        SmallImageCache::slots.assign(8000, nullptr);
        WorldScreen::partFrameLists.assign(600, nullptr);
        part(kHeadPart, PartFrameList::kHead, kHeadImage, 2, 1);
        part(kLegPart, PartFrameList::kLeg, kLegImage, 1, 2);
        part(kBodyPart, PartFrameList::kBody, kBodyImage, -1, 3);
        Char::myChar = nullptr;
        hero = Char::getMyChar();
        c = std::make_shared<Char>();
        c->x = 100;
        c->y = 200;
        c->head = kHeadPart;
        c->leg = kLegPart;
        c->body = kBodyPart;
        c->bag = -1;
        c->status = Char::STATUS_STAND;
        c->mountX = -50;   // no mount in view unless a test puts one there
    }
    void TearDown() override {
        WorldScreen::partFrameLists.clear();
        SmallImageCache::slots.clear();
        Char::myChar = nullptr;
        Char::classImagesLoaded = false;
        ObjectsTest::TearDown();
    }

    // A part template of that type whose frame i shows image base + i at offset (dx, dy).
    void part(int32_t partId, int32_t type, int32_t base, int8_t dx, int8_t dy) {
        auto list = std::make_shared<PartFrameList>(type);
        for (size_t i = 0; i < list->frames.size(); ++i) {
            auto f = std::make_shared<PartFrame>();
            f->imageId = static_cast<int16_t>(base + static_cast<int32_t>(i));
            f->dx = dx;
            f->dy = dy;
            list->frames[i] = f;
            icon(base + static_cast<int32_t>(i), 10, 10);
        }
        WorldScreen::partFrameLists[static_cast<size_t>(partId)] = list;
    }
    // Small image id of w x h in the cache.
    void icon(int32_t id, int32_t w, int32_t h) {
        auto& slot = SmallImageCache::slots[static_cast<size_t>(id)];
        if (slot) return;
        slot = std::make_shared<CharEffectPainter>(named(id, w, h), id);
    }
    // An image whose draws read back as key.
    std::shared_ptr<Image> named(int32_t key, int32_t w, int32_t h) {
        std::shared_ptr<Image> img = Image::createImage(w, h);
        keys[img->texture->id()] = key;
        return img;
    }

    std::vector<Drawn> draws() const {
        std::vector<Drawn> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            auto it = keys.find(r.textureId);
            if (it == keys.end()) continue;
            const engine::Rect k = tsupport::coveredRect(r.screen);
            out.push_back({it->second, static_cast<int32_t>(k.x), static_cast<int32_t>(k.y),
                           static_cast<int32_t>(k.x + k.w), static_cast<int32_t>(k.y + k.h), r.flipX()});
        }
        return out;
    }
    std::vector<int32_t> drawnIds() const {
        std::vector<int32_t> ids;
        for (const Drawn& d : draws()) ids.push_back(d.id);
        return ids;
    }
    bool drew(int32_t id) const {
        for (const Drawn& d : draws())
            if (d.id == id) return true;
        return false;
    }
    const Drawn* find(int32_t id) const {
        last = draws();
        for (const Drawn& d : last)
            if (d.id == id) return &d;
        return nullptr;
    }
    std::vector<int32_t> paintIds() {
        painter.clearRecords();
        c->paint(g);
        return drawnIds();
    }

    GraphicsContext g;
    std::map<uint64_t, int32_t> keys;
    mutable std::vector<Drawn> last;
    std::shared_ptr<Char> hero, c;
};

}  // namespace objtest
