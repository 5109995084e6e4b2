// The craft as phase tables on the manual tick: the small craft's steps, the landing snap and
// the waits, the big craft's fall, impact and hole, the rider's ride and release, a departure's
// free ticks, the trail and dust, the sound's conditions, what is painted and where.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "handler/GameMessageHandler.h"
#include "panel/EffectObjectB.h"
#include "ui/SoundManager.h"
#include "world/TransportAnimation.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/EffectObject.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/effects/PartFrameList.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

using T = TransportAnimation;
constexpr int32_t kGround = 240;   // the top of row 10
// On a tile boundary, 5 * 24, and inside the view while camX is 0.
constexpr int32_t kX = 120;

// Tests drive craft by hand: craft() puts one in T::list, tick() advances the clock and updates
// the list, and painter records what paintAll() draws. Most of the state is static, so SetUp and
// TearDown both reset it; a flag outside that set has to be restored by the test that changes it.
class TransportTest : public WorldTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WorldTest::SetUp());
        TileMap::pixelWidth = TileMap::tilesWide * 24;
        TileMap::pixelHeight = TileMap::tilesHigh * 24;
        groundRow(10);
        WorldScreen::camX = 0;
        WorldScreen::camY = 0;
        WorldScreen::screenShake = 0;
        // tick() raises the clock before it updates, so the first update runs as tick 1 and the
        // even, third and fifth ticks can be counted by hand.
        GameCanvas::gameTick = 0;
        Char::inputLocked = false;
        Char::exitRequested = false;
        GameMessageHandler::holdMessages = false;
        T::list.removeAllElements();
        T::craftImages = {};
        T::holeImage = nullptr;
        EffectTable::effects.removeAllElements();
        EffectObject::effects.removeAllElements();
        WorldScreen::effectDefs.clear();
        // Ids run from 1 to 92 in order, so index i - 1 holds id i. The range has to reach 92, the
        // impact effect that the big craft's test counts.
        for (int32_t i = 1; i <= 92; ++i) {
            auto d = std::make_shared<EffectDef>();
            d->id = i;
            WorldScreen::effectDefs.push_back(d);
        }
        // This is the address of a fixture member, so TearDown must detach it before the fixture
        // is destroyed.
        GraphicsContext::setPainter(&painter);
    }
    void TearDown() override {
        GraphicsContext::setPainter(nullptr);
        T::list.removeAllElements();
        T::craftImages = {};
        T::holeImage = nullptr;
        WorldScreen::effectDefs.clear();
        EffectObject::effects.removeAllElements();
        EffectTable::effects.removeAllElements();
        WorldScreen::partFrameLists.clear();
        SmallImageCache::slots.clear();
        TileMap::tileTypes.clear();
        Char::inputLocked = false;
        WorldTest::TearDown();
    }
    // Empties the whole map before marking the row, so a second call moves the ground instead of
    // adding to it. A negative row stops after the emptying and leaves a map without ground.
    static void groundRow(int32_t row) {
        TileMap::tileTypes.assign(static_cast<size_t>(TileMap::tilesWide * TileMap::tilesHigh), 0);
        if (row < 0) return;
        for (int32_t c = 0; c < TileMap::tilesWide; ++c)
            TileMap::tileTypes[static_cast<size_t>(row * TileMap::tilesWide + c)] = TileMap::T_TOP;
    }
    // The ground is already searched for when this returns, so the map must be laid first. The
    // caller's pointer keeps the craft alive after the list drops it, which lets a test read its
    // last position.
    static std::shared_ptr<T> craft(int32_t kind, int32_t arriving, bool own, int32_t x = kX, int32_t y = 5) {
        auto t = std::make_shared<T>(x, y, 1, 1, arriving, own, kind);
        T::addAnimation(t);
        return t;
    }
    static void tick() {
        ++GameCanvas::gameTick;
        T::updateAll();
    }
    // Tests the condition before ticking, so one that already holds gives 0. Running into the
    // limit is not a failure here: the limit is returned, and a later expectation has to notice.
    static int32_t ticksUntil(const std::function<bool()>& done, int32_t limit = 2000) {
        int32_t n = 0;
        while (!done() && n < limit) {
            tick();
            ++n;
        }
        return n;
    }
    // One entry for each effect with this id: the size tells how many were spawned and are still
    // listed, the values tell their transforms. Effects of other classes fail the cast and are
    // skipped.
    static std::vector<int32_t> effectsOf(int32_t id) {
        std::vector<int32_t> transforms;
        for (const auto& e : EffectObject::effects) {
            auto b = std::dynamic_pointer_cast<EffectObjectB>(e);
            if (b && b->def && b->def->id == id) transforms.push_back(b->transform);
        }
        return transforms;
    }
    static int32_t dustCount() {
        int32_t n = 0;
        for (const auto& e : EffectTable::effects)
            if (e && e->id == 19) ++n;
        return n;
    }
    std::shared_ptr<Char> otherAt(int32_t id, int32_t x, int32_t y) {
        auto c = std::make_shared<Char>();
        c->charId = id;
        c->x = x;
        c->y = y;
        WorldScreen::charList.addElement(c);
        return c;
    }
    // Records are matched by texture id. A null image gives an empty result, because it is tested
    // before its texture is read.
    std::vector<engine::PaintRecord> drawsOf(const std::shared_ptr<Image>& img) const {
        std::vector<engine::PaintRecord> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture))
            if (img && r.textureId == img->texture->id()) out.push_back(r);
        return out;
    }
    void paintAll() {
        painter.clearRecords();
        GraphicsContext g;
        for (const auto& t : T::list) {
            t->paintHole(g);
            t->paint(g);
        }
    }

    engine::RecordingPainter painter{1024, 600};
};

TEST_F(TransportTest, GroundSearchAndTheSmallCraftsSteps) {
    const std::shared_ptr<T> small = craft(0, 1, false);
    EXPECT_EQ(small->groundY, kGround);
    // Kind 3 aims 4 pixels below the tile's top, at 244.
    EXPECT_EQ(craft(3, 1, false)->groundY, kGround + 4);
    // Drops the big craft made for the line above, so the ticks below move just the small one.
    T::list.removeElementAt(1);
    // an eighth of the way down each tick, then a pixel a tick for the last 8
    std::vector<int32_t> ys;
    for (int32_t i = 0; i < 4; ++i) {
        tick();
        ys.push_back(small->y);
    }
    // The division drops the remainder: from 5 there are 235 to go, and 235 / 8 is 29; then 206 /
    // 8 is 25, 181 / 8 is 22 and 159 / 8 is 19.
    EXPECT_EQ(ys, (std::vector<int32_t>{5 + 29, 34 + 25, 59 + 22, 81 + 19}));
    ticksUntil([&] { return small->landed; });
    EXPECT_EQ(small->y, kGround);
    EXPECT_FALSE(small->moving);
}

TEST_F(TransportTest, LandingSnapsAndWaits) {
    struct Row {
        int32_t kind, wait;
    };
    for (const Row& r : {Row{0, 10}, Row{2, 10}, Row{3, 30}, Row{4, 30}}) {
        SCOPED_TRACE(r.kind);
        T::list.removeAllElements();
        const std::shared_ptr<T> t = craft(r.kind, 0, false);
        if (r.kind < 3) {
            // a landing height off the grid of 24: the craft snaps down onto its tile's top
            t->groundY = kGround + 10;
            // Starts 10 above a landing height of 250. After coming down to 250 the craft is put
            // back by 250 % 24 = 10, to 240.
            t->y = kGround;
        }
        ticksUntil([&] { return t->landed; });
        EXPECT_EQ(t->y, r.kind < 3 ? kGround : kGround + 4);
        // The search for the landing already used up the landing tick, so 1 is added back: a wait
        // of 10 gives 11, a wait of 30 gives 31.
        const int32_t standing = ticksUntil([&] { return !t->descending; }) + 1;
        EXPECT_EQ(standing, r.wait + 1);   // the landing tick and the wait
        EXPECT_TRUE(t->leaving);
        EXPECT_EQ(t->ticks, 0);
    }
}

TEST_F(TransportTest, TheBigCraftFallsFasterStrikesOnceAndLeavesItsHoleBehind) {
    const std::shared_ptr<T> t = craft(3, 0, false);
    std::vector<int32_t> ys, speeds;
    for (int32_t i = 0; i < 4; ++i) {
        tick();
        ys.push_back(t->y);
        speeds.push_back(t->fallSpeed);
    }
    // the speed grows on even ticks
    EXPECT_EQ(speeds, (std::vector<int32_t>{1, 2, 2, 3}));
    // Each tick adds the speed it ends with: 5 + 1 is 6, then tick 2 raises the speed first and
    // adds 2, tick 3 adds 2 again and tick 4 adds 3.
    EXPECT_EQ(ys, (std::vector<int32_t>{6, 8, 10, 13}));
    ticksUntil([&] { return t->landed; });
    EXPECT_EQ(effectsOf(92).size(), 1u);
    EXPECT_EQ(WorldScreen::screenShake, 10);
    ticksUntil([&] { return !t->descending; });
    EXPECT_EQ(effectsOf(92).size(), 1u);   // once
    // At -80 the craft stops rising but stays in the list for 80 more ticks. It paints its own
    // hole, so the hole lasts until the craft is removed, not until it is out of sight.
    ticksUntil([&] { return t->y == -80; });
    ASSERT_TRUE(T::list.contains(t));
    const int32_t extra = ticksUntil([&] { return !T::list.contains(t); });
    EXPECT_EQ(extra, 80);
    EXPECT_EQ(t->y, -80);

    // the hole: only once landed, at (x, ground + 20) bottom-centred
    T::holeImage = image(30, 10);
    // This craft is not ticked; landed is set by hand below, which shows that the hole depends on
    // that flag and not on the craft's height.
    const std::shared_ptr<T> fresh = craft(3, 0, false);
    paintAll();
    EXPECT_TRUE(drawsOf(T::holeImage).empty());
    fresh->landed = true;
    paintAll();
    const auto d = drawsOf(T::holeImage);
    ASSERT_EQ(d.size(), 1u);
    const float z = static_cast<float>(GraphicsContext::zoomLevel);
    // A picture of 30 by 10 anchored at its bottom centre starts 15 left of 120, at 105, and 10
    // above 264, at 254, both then scaled by the zoom.
    EXPECT_FLOAT_EQ(d[0].screen.x, (kX - 15) * z);
    EXPECT_FLOAT_EQ(d[0].screen.y, (kGround + 4 + 20 - 10) * z);
}

TEST_F(TransportTest, AnArrivingRiderRidesThirtyAboveTheCraftAndIsReleasedOnLanding) {
    struct Row {
        const char* name;
        bool own;
    };
    for (const Row& r : {Row{"own hero", true}, Row{"other character", false}}) {
        SCOPED_TRACE(r.name);
        T::list.removeAllElements();
        WorldScreen::charList.removeAllElements();
        // An own craft carries the fixture's hero, another one finds its rider through charId 7.
        // Clearing charList first keeps an earlier rider with that id from being found.
        const std::shared_ptr<Char> rider = r.own ? hero : otherAt(7, kX, 5);
        const std::shared_ptr<T> t = craft(1, 1, r.own);
        t->charId = 7;
        // Sets the hold that landing must release, so the check after landing can fail. For the
        // hero it is the static inputLocked, for another character its own inTransport flag.
        if (r.own) {
            Char::inputLocked = true;
        } else {
            rider->inTransport = true;
        }
        tick();
        EXPECT_EQ(rider->x, kX);
        EXPECT_EQ(rider->y, t->y - 30);
        EXPECT_EQ(rider->status, 4);
        EXPECT_TRUE(t->riderShown);
        if (r.own) { EXPECT_EQ(WorldScreen::camTargetX, kX - WorldScreen::halfViewWidth); }
        ticksUntil([&] { return t->landed; });
        EXPECT_FALSE(r.own ? Char::inputLocked : rider->inTransport);
        EXPECT_FALSE(t->riderShown);
        // once free the craft no longer carries it
        rider->y = 100;
        tick();
        EXPECT_EQ(rider->y, 100);
    }
}

TEST_F(TransportTest, ADepartureFreesItsRiderTwelveTicksThenHoldsIt) {
    struct Row {
        const char* name;
        bool own;
    };
    for (const Row& r : {Row{"own hero", true}, Row{"other character", false}}) {
        SCOPED_TRACE(r.name);
        T::list.removeAllElements();
        WorldScreen::charList.removeAllElements();
        Char::exitRequested = false;
        GameMessageHandler::holdMessages = true;
        const std::shared_ptr<Char> rider = r.own ? hero : otherAt(7, kX, 200);
        rider->status = 2;
        const std::shared_ptr<T> t = craft(0, 0, r.own);
        t->charId = 7;
        ticksUntil([&] { return t->leaving; });
        std::vector<bool> held;
        // Entry i is the hold after rising tick i + 1: false for ticks 1 to 12, true for ticks 13
        // to 30.
        for (int32_t i = 0; i < 30; ++i) {
            tick();
            held.push_back(r.own ? Char::inputLocked : rider->inTransport);
            if (i == 0) {
                EXPECT_EQ(rider->status, 3);
                EXPECT_EQ(rider->vy, -3);
            }
        }
        const std::vector<bool> expected = [] {
            std::vector<bool> v(30, true);
            std::fill(v.begin(), v.begin() + 12, false);
            return v;
        }();
        EXPECT_EQ(held, expected);
        EXPECT_TRUE(t->riderShown);
        // Here the rider sits at the craft's own height, without the 30 pixels of the arrival
        // test.
        if (!r.own) { EXPECT_EQ(rider->y, t->y); }
        ticksUntil([&] { return !T::list.contains(t); });
        EXPECT_LT(t->y, -79);
        if (r.own) {
            EXPECT_FALSE(GameMessageHandler::holdMessages);
            EXPECT_TRUE(Char::exitRequested);
            EXPECT_TRUE(Char::inputLocked);
        } else {
            EXPECT_FALSE(WorldScreen::charList.contains(rider));
            EXPECT_TRUE(GameMessageHandler::holdMessages);   // another's craft leaves the hold alone
        }
    }
}

TEST_F(TransportTest, TrailAndDustTicks) {
    // the big craft's trail: every third tick while coming down and while rising
    const std::shared_ptr<T> big = craft(3, 0, false);
    for (int32_t i = 0; i < 6; ++i) tick();
    EXPECT_EQ(effectsOf(1), (std::vector<int32_t>{0, 0}));
    ticksUntil([&] { return big->moving && big->leaving; });
    EffectObject::effects.removeAllElements();
    // Six ticks in a row contain two multiples of 3 wherever the rise began, so the clock's value
    // need not be known.
    for (int32_t i = 0; i < 6; ++i) tick();
    EXPECT_EQ(effectsOf(1), (std::vector<int32_t>{1, 1}));
    T::list.removeAllElements();

    // the small craft's dust: every fifth tick while moving within 50 of the ground
    const std::shared_ptr<T> small = craft(0, 0, false);
    small->y = kGround - 60;
    // Takes two ticks: 60 / 8 is 7 and 53 / 8 is 6, so the gap goes 60, 53, 47.
    ticksUntil([&] { return kGround - small->y < 50; });
    EXPECT_EQ(dustCount(), 0);
    int32_t dusty = 0;
    for (int32_t i = 0; i < 20 && small->moving; ++i) {
        tick();
        // Looks at the craft after its update, so a tick that ends the descent is not counted.
        // Twenty ticks in a row hold four multiples of 5, which keeps the comparison below from
        // being 0 against 0.
        if (small->moving && GameCanvas::gameTick % 5 == 0) ++dusty;
    }
    EXPECT_GT(dusty, 0);
    EXPECT_EQ(dustCount(), dusty);
    for (const auto& e : EffectTable::effects) {
        EXPECT_EQ(e->y, kGround + 20);
        EXPECT_EQ(e->layer, 2);
    }
}

TEST_F(TransportTest, TheSoundStartsOnlyInViewOverDeepGroundWithoutMusic) {
    struct Row {
        const char* name;
        int32_t x, groundRow;
        bool sound;
    };
    const Row rows[] = {
        {"in view over deep ground", kX, 10, true},
        {"left edge is out", 0, 10, false},
        {"right edge is out", GameCanvas::width, 10, false},
        {"ground at 96 is too high", kX, 4, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        groundRow(r.groundRow);
        // A temporary craft that never enters the list: soundOn is settled during construction
        // from x and the ground below, so groundRow() must come first.
        EXPECT_EQ(T(r.x, 5, 1, 1, 1, false, 0).soundOn, r.sound);
    }
    EXPECT_FALSE(SoundManager::isMusicPlaying());
}

TEST_F(TransportTest, OffCameraOrWhileLoadingUpdatedButNotPainted) {
    T::craftImages[0] = image(40, 20);
    struct Row {
        const char* name;
        int32_t camX;
        bool loading, painted;
    };
    // The craft stands at 120. With camX at 121 it is one pixel out on the left; in the third row
    // camX + width is 119, so it is one pixel out on the right.
    const Row rows[] = {
        {"in view", 0, false, true},
        {"left of the camera", kX + 1, false, false},
        {"right of the camera", kX - GameCanvas::width - 1, false, false},
        {"loading a map", 0, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        T::list.removeAllElements();
        WorldScreen::camX = r.camX;
        Char::loadingMap = r.loading;
        const std::shared_ptr<T> t = craft(0, 1, false);
        tick();
        EXPECT_GT(t->y, 5);
        paintAll();
        EXPECT_EQ(drawsOf(T::craftImages[0]).size(), r.painted ? 1u : 0u);
    }
    // Neither SetUp nor TearDown above resets this flag, so it must not stay set.
    Char::loadingMap = false;
}

TEST_F(TransportTest, TheRidersHeadByCraftAndFacing) {
    auto head = std::make_shared<PartFrameList>(PartFrameList::kHead);
    for (auto& f : head->frames) {
        f = std::make_shared<PartFrame>();
        f->imageId = 5;
    }
    WorldScreen::partFrameLists = {nullptr, head};
    SmallImageCache::bigImages.reset();
    SmallImageCache::slots.assign(8, nullptr);
    const std::shared_ptr<Image> icon = image(8, 6);
    SmallImageCache::slots[5] = std::make_shared<CharEffectPainter>(icon, 5);
    struct Row {
        int32_t kind, dir, headX, headY;
        bool mirrored;
    };
    const int32_t y = 200;
    // Facing -1 changes the sign of the x offset and mirrors the picture; the height depends on
    // the kind alone.
    const Row rows[] = {
        {0, 1, kX + 15, y - 40, false}, {0, -1, kX - 15, y - 40, true}, {1, 1, kX + 7, y - 55, false},
        {1, -1, kX - 7, y - 55, true},  {2, 1, kX + 18, y - 52, false}, {2, -1, kX - 18, y - 52, true},
    };
    const float z = static_cast<float>(GraphicsContext::zoomLevel);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << " dir " << r.dir);
        T::list.removeAllElements();
        auto t = std::make_shared<T>(kX, 5, 1, r.dir, 1, false, r.kind);
        t->y = y;
        t->riderShown = true;
        T::addAnimation(t);
        paintAll();
        const auto d = drawsOf(icon);
        ASSERT_EQ(d.size(), 1u);
        // top centre: 4 either side of the head's x
        EXPECT_FLOAT_EQ(std::min(d[0].screen.x, d[0].screen.x + d[0].screen.w), (r.headX - 4) * z);
        EXPECT_FLOAT_EQ(d[0].screen.y, r.headY * z);
        EXPECT_EQ(d[0].flipX(), r.mirrored);
        t->riderShown = false;
        paintAll();
        EXPECT_TRUE(drawsOf(icon).empty());
    }
}

TEST_F(TransportTest, ACraftThatFindsNoGroundLandsWhereTheSearchEnded) {
    groundRow(-1);
    hero->x = kX;
    Char::inputLocked = true;
    const std::shared_ptr<T> t = craft(0, 1, true);
    // The search stops 1200 below the starting height of 5, and 1205 then serves as the ground.
    EXPECT_EQ(t->groundY, 5 + 1200);
    ticksUntil([&] { return t->landed; });
    // 1205 % 24 is 5, so the craft is snapped up to 1200.
    EXPECT_EQ(t->y, 5 + 1200 - (5 + 1200) % 24);
    EXPECT_FALSE(Char::inputLocked);
    const int32_t n = ticksUntil([&] { return !T::list.contains(t); });
    // ticksUntil() returns 2000 when it gives up, so a smaller number shows that the craft really
    // left the list.
    EXPECT_LT(n, 2000);
}

}  // namespace
}  // namespace worldtest
