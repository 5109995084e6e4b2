// The road's world with the demo's monsters, players, effects and fly texts, painted headless
// through the engine's own blitter and through SDL: the frames differ only where SDL itself
// rounds another way, and there by at most 3 a channel. Tinted label copies and the backdrop's
// single fill leave the frame's pixels as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/OffscreenPainter.h"
#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "host/Main.h"
#include "net/NetMessage.h"
#include "support/DemoMonsters.h"
#include "support/HostFixture.h"
#include "support/WorldRoad.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/monsters/Monster.h"

namespace {

using namespace tsupport::road;
using engine::PaintRecord;

// Builds a full world through the message handler, then paints that same world through several
// painters so that their pixels can be compared.
class WorldFrameBlitterTest : public tsupport::HostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(HostTest::SetUp());
        // Art and monster files are written before any message is delivered, so they are in place
        // when something asks for them.
        writeWorldArt(h.resourceRoot());
        std::vector<tsupport::Bytes> templates, monsters;
        for (const tsupport::DemoMonster& m : tsupport::demoMonsters()) {
            tsupport::writeDemoMonster(h.resourceRoot(), m);
            templates.push_back(tsupport::templateRecordBytes(m));
            // Three of each monster stand 70 pixels apart, which gives repeated draws of the same
            // images.
            for (int k = 0; k < 3; ++k) monsters.push_back(mapMonster(m.templateId, m.hp, m.x + 70 * k, m.y));
        }
        // The order matters: templates, hero and tile types arrive before the map info, whose
        // monsters name their templates by id.
        deliver(-87, updateData());
        deliver(-28, mapTemplates(templates));
        deliver(-28, skillTemplates());
        deliver(-28, itemTemplates());
        deliver(-30, heroLoad());
        deliver(-82, tileTypes());
        deliver(-24, mapInfo(monsters));
        GameCanvas::currentScreen = WorldScreen::getInstance();
        Char::loadingMap = false;
        const std::shared_ptr<Char> hero = Char::getMyChar();
        for (int i = 0; i < 6; ++i) {
            auto c = std::make_shared<Char>();
            c->charId = 700 + i;
            c->name = "Walker" + std::to_string(i);
            // The walkers borrow the hero's parts, so they need no part data of their own.
            c->head = hero->head, c->body = hero->body, c->leg = hero->leg;
            // Health runs from 30 to 80 of 100, so the six walkers differ.
            c->hp = 30 + 10 * i;
            c->maxHp = 100;
            c->x = 60 + 55 * i;
            c->y = 264;
            c->status = Char::STATUS_STAND;
            WorldScreen::charList.addElement(c);
        }
        auto data = std::make_shared<EffectDataReader>();
        data->readData(tsupport::mobDataBytes());
        data->id = 90;
        data->image = GameCanvas::loadImage("/Mob/0/img.png");
        // The effects below are created with id 90, so their data goes into the cache under that
        // id first.
        EffectTemplate::dataCache.addElement(data);
        for (int i = 0; i < 12; ++i)
            EffectTable::addEffect(std::make_shared<EffectTemplate>(90, 30 * i, 120 + 9 * i, 1 + i % 3, -1, 1));
        hero->mobFocus = WorldScreen::monsterList.elementAt(0);
        WorldScreen::addFlyText("-25", 200, 220, 0, -1, 1);
        // Twenty steps let animations, effects and the fly text get under way before anything is
        // painted.
        for (int i = 0; i < 20; ++i) h.fixedStep();
    }
    void TearDown() override {
        EffectTable::effects.removeAllElements();
        EffectTemplate::dataCache.removeAllElements();
        WorldScreen::charList.removeAllElements();
        // The road's skill and its level point at each other: let go of both before the tables go.
        for (const auto& charClass : WorldScreen::charClasses)
            if (charClass)
                for (const auto& skill : charClass->skillTemplates)
                    if (skill) skill->levels.clear();
        // These tables are static, so they are emptied here to keep the road's classes and skills
        // out of the next test.
        WorldScreen::charClasses.clear();
        StaticTableHolder::skills.clear();
    }

    static void deliver(int8_t command, const tsupport::Bytes& payload) {
        GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(command, payload));
    }

    // Paints one frame of the current world without stepping it, so calls in a row show the same
    // moment. The graphics context ends its frame before the painter does, and the painter is
    // detached at the end because it belongs to the caller.
    static void paint(engine::Painter& p) {
        GraphicsContext::setPainter(&p);
        p.beginFrame();
        GameCanvas::instance->paint(Main::g);
        Main::g->endFrame();
        p.endFrame();
        GraphicsContext::setPainter(nullptr);
    }
};

// Device pixels a record covers, with a margin.
struct Box {
    int x0, y0, x1, y1;
    // Half open: the left and top edges belong to the box, the right and bottom edges do not.
    bool has(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};
Box boxOf(const PaintRecord& r, int margin) {
    // A mirrored draw has a negative width or height, so the edges are sorted first. They are then
    // rounded outward and widened: x 10.4 with width -5 spans 5.4 to 10.4, and a margin of 1 makes
    // that 4 to 12.
    const float x0 = std::min(r.screen.x, r.screen.x + r.screen.w), x1 = std::max(r.screen.x, r.screen.x + r.screen.w);
    const float y0 = std::min(r.screen.y, r.screen.y + r.screen.h), y1 = std::max(r.screen.y, r.screen.y + r.screen.h);
    return {static_cast<int>(std::floor(x0)) - margin, static_cast<int>(std::floor(y0)) - margin,
            static_cast<int>(std::ceil(x1)) + margin, static_cast<int>(std::ceil(y1)) + margin};
}

// Full white at full alpha leaves the texels as they are, so it means an untinted draw.
bool white(const engine::Color& c) { return c.r >= 1 && c.g >= 1 && c.b >= 1 && c.a >= 1; }

TEST_F(WorldFrameBlitterTest, DiffersFromSdlOnlyWhereSdlRoundsTwoWays) {
    const int w = h.engine().painter().width(), hgt = h.engine().painter().height();
    auto own = engine::makeOffscreenPainter(w, hgt);
    auto sdl = engine::makeOffscreenPainter(w, hgt);
    // Both painters are made alike; this one is switched to SDL's own drawing and serves as the
    // reference.
    engine::setOwnBlitter(*sdl, false);
    // The recorder draws the same frame as a list of records, which tells where a difference is
    // allowed.
    engine::RecordingPainter rec(w, hgt);
    paint(*own);
    paint(*sdl);
    paint(rec);
    const engine::FrameImage a = engine::readOffscreen(*own), b = engine::readOffscreen(*sdl);
    // If the same world painted twice gave different pixels, comparing two painters would prove
    // nothing.
    paint(*own);
    ASSERT_TRUE(engine::readOffscreen(*own).pixels == a.pixels) << "the frame repaints the same";

    // SDL blends an unscaled, untinted copy (a white label too) by shifting by eight, and resamples
    // a stretched copy cut by the frame's edge or a clip from a rounded source.
    std::vector<Box> listed;
    size_t textures = 0, labels = 0;
    for (const PaintRecord& r : rec.records) {
        if (r.kind == PaintRecord::Kind::Label) {
            ++labels;
            // A tinted label is not listed, so a differing pixel that no listed box covers there
            // fails the test.
            if (white(r.color)) {
                // the raster lies in the box or, aligned, spills out of it by at most its size
                const engine::Vec2 size = own->measureText(r.text, r.style);
                const Box box = boxOf(r, 1);
                const int mx = static_cast<int>(std::ceil(size.x)), my = static_cast<int>(std::ceil(size.y));
                listed.push_back({box.x0 - mx, box.y0 - my, box.x1 + mx, box.y1 + my});
            }
            continue;
        }
        if (r.kind != PaintRecord::Kind::Texture) continue;
        ++textures;
        const Box box = boxOf(r, 1);
        // A copy is unscaled when its size on the device equals the part of the texture it takes.
        // Half of a 64 texel texture drawn 32 wide is unscaled; drawn 64 wide it is stretched.
        // Absolute values let mirrored copies pass, and 0.01 absorbs float error.
        const bool unscaled = std::fabs(std::fabs(r.screen.w * r.matrix.a) - r.textureWidth * std::fabs(r.uv.w)) < 0.01f &&
                              std::fabs(std::fabs(r.screen.h * r.matrix.d) - r.textureHeight * std::fabs(r.uv.h)) < 0.01f;
        const Box frame{0, 0, w, hgt};
        // The box already has its margin of one pixel, so a draw that merely touches the frame's
        // edge counts as cut: one starting at x 0 has a box from -1.
        const bool cut = box.x0 < frame.x0 || box.y0 < frame.y0 || box.x1 > frame.x1 || box.y1 > frame.y1 || r.hasClip;
        // What stays off the list has to match exactly: tinted unscaled copies, and stretched
        // copies that nothing cuts.
        if ((unscaled && white(r.color)) || (!unscaled && cut)) listed.push_back(box);
    }
    // These floors keep the comparison from passing on an empty or nearly empty frame.
    ASSERT_GT(textures, 20u);
    ASSERT_GT(labels, 5u);

    int differing = 0, unlisted = 0, worst = 0;
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Rgba8 p = a.at(x, y), q = b.at(x, y);
            // The difference of a pixel is that of its worst channel, alpha included.
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            if (d == 0) continue;
            ++differing;
            worst = std::max(worst, d);
            // A differing pixel needs just one listed box around it, whichever draw caused it.
            if (std::none_of(listed.begin(), listed.end(), [&](const Box& bx) { return bx.has(x, y); })) ++unlisted;
        }
    EXPECT_EQ(unlisted, 0);
    EXPECT_LE(worst, 3);
    // The number of differing pixels goes into the test report and is not itself limited.
    RecordProperty("differing", differing);
}

TEST_F(WorldFrameBlitterTest, TintedLabelCopiesLeaveTheFrameAsItWas) {
    const int w = h.engine().painter().width(), hgt = h.engine().painter().height();
    auto copies = engine::makeOffscreenPainter(w, hgt);
    auto tinting = engine::makeOffscreenPainter(w, hgt);
    // This painter works without the kept copies, so it gives the pixels that the copies have to
    // reproduce.
    engine::setTintedLabelCopies(*tinting, false);
    for (int i = 0; i < 2; ++i) {   // the second frame from the kept copies
        paint(*copies);
        paint(*tinting);
        ASSERT_TRUE(engine::readOffscreen(*copies).pixels == engine::readOffscreen(*tinting).pixels) << "frame " << i;
    }
    // Equal frames would also come from a cache that was never used, so its use is checked as
    // well.
    EXPECT_GT(engine::labelCacheUse(*copies).tintedCopies, 0u);
}

// Draws that cover the whole frame opaquely: a fill, or a stretched opaque texel.
int wholeFrameFills(const engine::RecordingPainter& rec, int w, int hgt) {
    int n = 0;
    for (const PaintRecord& r : rec.records) {
        const bool fill = r.kind == PaintRecord::Kind::Fill ||
                          (r.kind == PaintRecord::Kind::Texture && r.textureWidth == 1 && r.textureHeight == 1);
        // A fill that is see-through hides nothing below it and is not counted. A transformed one
        // is skipped too, because boxOf reads the rectangle without its matrix.
        if (!fill || r.color.a < 1 || !r.matrix.isIdentity()) continue;
        const Box b = boxOf(r, 0);
        // The comparison yields 0 or 1, so each covering fill adds one.
        n += b.x0 <= 0 && b.y0 <= 0 && b.x1 >= w && b.y1 >= hgt;
    }
    return n;
}

// The backdrop's black under a paint that fills the whole frame itself is left out: one fill a
// frame, and the pixels of the frame with the black fill first.
TEST_F(WorldFrameBlitterTest, TheBackdropFillsTheFrameOnce) {
    // The cases expect a backdrop without loaded images, so this is checked before they run.
    ASSERT_FALSE(GameCanvas::backdropLoaded);
    const int w = h.engine().painter().width(), hgt = h.engine().painter().height();
    struct Case {
        const char* name;
        bool ready, plain;
        int32_t map;
    };
    // The first two cases read the current map id while the table is built, before the loop writes
    // 138 over it.
    const Case cases[] = {
        {"the simple backdrop", false, false, TileMap::mapId},
        {"a plain map", true, true, TileMap::mapId},
        {"the grey map", true, false, 138},
    };
    auto frame = engine::makeOffscreenPainter(w, hgt);
    auto blackFirst = engine::makeOffscreenPainter(w, hgt);
    for (const Case& c : cases) {
        GameCanvas::backdropReady = c.ready;
        TileMap::plainBackground = c.plain;
        TileMap::mapId = c.map;
        // A new recorder for each case keeps the count to a single frame.
        engine::RecordingPainter rec(w, hgt);
        paint(rec);
        EXPECT_EQ(wholeFrameFills(rec, w, hgt), 1) << c.name;
        paint(*frame);
        // The same steps as paint(), written out because the black fill has to come after
        // beginFrame and before the canvas paints. Equal pixels then show that the frame covers
        // the black completely, so leaving it out changes nothing.
        GraphicsContext::setPainter(blackFirst.get());
        blackFirst->beginFrame();
        Main::g->setColor(0x000000);
        Main::g->fillRect(0, 0, GameCanvas::width, GameCanvas::height);
        GameCanvas::instance->paint(Main::g);
        Main::g->endFrame();
        blackFirst->endFrame();
        GraphicsContext::setPainter(nullptr);
        EXPECT_TRUE(engine::readOffscreen(*frame).pixels == engine::readOffscreen(*blackFirst).pixels) << c.name;
    }
}

}  // namespace
