#pragma once
// Records in a temporary data folder, packaged resources in a temporary root, draws into a
// recording painter, and the request sender handing its messages to two recording sessions.
// The caches' class-wide state starts empty in every test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "device/record_fixture.h"
#include "engine/RecordingPainter.h"
#include "engine/Resources.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "gfx/ImageCache.h"
#include "gfx/ImageSource.h"
#include "net/AuxSession.h"
#include "net/ISession.h"
#include "net/NetMessage.h"
#include "support/Harness.h"
#include "support/SessionStandIns.h"
#include "support/WireBytes.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectData.h"

namespace cachetest {

using tsupport::IdleCanvasSession;
using tsupport::RecordingSession;
using tsupport::Sent;
using tsupport::Bytes;
using tsupport::int16;
using tsupport::int32;
using tsupport::operator+;
using tsupport::utf;

// PNG bytes of a w x h opaque image of one colour.
inline Bytes pngBytes(int w, int h, engine::Rgba8 colour = {10, 20, 30, 255}) {
    engine::Texture tex(w, h);
    tex.setPixels(std::vector<engine::Rgba8>(static_cast<size_t>(w) * h, colour));
    const std::vector<uint8_t> png = tex.encodePng();
    return Bytes(png.begin(), png.end());
}

// The source rectangle of a texture draw, in texture pixels from the top left.
struct Source {
    int x, y, w, h;
    bool operator==(const Source& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};
inline std::ostream& operator<<(std::ostream& os, const Source& s) {
    return os << "(" << s.x << ", " << s.y << ", " << s.w << ", " << s.h << ")";
}
inline Source sourceOf(const engine::PaintRecord& d) {
    const float tw = static_cast<float>(d.textureWidth), th = static_cast<float>(d.textureHeight);
    const int w = static_cast<int>(std::lround(d.uv.w * tw)), h = static_cast<int>(std::lround(d.uv.h * th));
    return {static_cast<int>(std::lround(d.uv.x * tw)), static_cast<int>(std::lround(th - d.uv.y * th - h)), w, h};
}

class CacheTest : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        savedRoot_ = engine::Resources::root();
        engine::Resources::setRoot(resources.path());
        GraphicsContext::zoomLevel = 1;
        GraphicsContext::setPainter(&painter);
        RequestSender::getInstance()->useSessions(main, aux);
        GameCanvas::useSessions(std::make_shared<IdleCanvasSession>(), std::make_shared<IdleCanvasSession>());
        AuxSession::connected = false;
        AuxSession::connecting = false;
        GameCanvas::gameTick = 1;
        GameCanvas::coarseTime = 1'700'000'000'000;
        GameCanvas::lowGraphics = false;
        GameCanvas::currentScreen = nullptr;
        ImageCache::images.clear();
        SmallImageCache::bigImages.reset();
        SmallImageCache::regions.reset();
        SmallImageCache::slots.clear();
        SmallImageCache::sizeChecks.reset();
        SmallImageCache::slotCount = 0;
        SmallImageCache::makePlaceholder();
        Char::myChar = nullptr;
        WorldScreen::partFrameLists.clear();
        TileMap::tileSetId = 0;
        TileMap::mapId = 0;
        TileMap::effects.removeAllElements();
        EffectData::images.clear();
    }

    void TearDown() override {
        GameCanvas::useSessions(nullptr, nullptr);
        RequestSender::getInstance()->useSessions(nullptr, nullptr);
        GraphicsContext::setPainter(nullptr);
        engine::Resources::setRoot(savedRoot_);
        RecordFixture::TearDown();
    }

    // The icon table message: n empty slots, optionally with length checks.
    static void announceIcons(int16_t n) {
        SmallImageCache::slotCount = n;
        SmallImageCache::slots.assign(static_cast<size_t>(n), nullptr);
    }

    // A packaged image under res/x<zoom> + name (name without ".png").
    void packagedImage(const std::string& name, int w, int h) {
        tsupport::writePng(resources.path(), "res/x" + std::to_string(GraphicsContext::zoomLevel) + name, w, h,
                           std::vector<engine::Rgba8>(static_cast<size_t>(w) * h, engine::Rgba8{1, 2, 3, 255}));
    }

    // A background item of the current map showing image imageId in layer.
    static void placeItem(int16_t imageId, int8_t layer) {
        auto e = std::make_shared<EffectData>();
        e->imageId = imageId;
        e->layer = layer;
        TileMap::effects.addElement(e);
    }

    std::vector<engine::PaintRecord> draws() const { return painter.of(engine::PaintRecord::Kind::Texture); }

    std::vector<Sent> allSent() const {
        std::vector<Sent> out = main->sent;
        out.insert(out.end(), aux->sent.begin(), aux->sent.end());
        return out;
    }

    tsupport::TempDir resources{"tessera-caches-res"};
    engine::RecordingPainter painter;
    GraphicsContext g;
    std::shared_ptr<RecordingSession> main = std::make_shared<RecordingSession>();
    std::shared_ptr<RecordingSession> aux = std::make_shared<RecordingSession>();

private:
    std::string savedRoot_;
};

}  // namespace cachetest
