// The weather effects on the manual tick with a seeded generator: creation ranges, the edge
// cases of the kinds' motion, the rain's splashes, and the passes' draws through the recording
// painter (culling and source regions).
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/GameMath.h"
#include "device/RandomGen.h"
#include "device/SysUtil.h"
#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "world/TransportAnimation.h"
#include "world/WeatherEffects.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

using W = WeatherEffects;

// A source region in logical pixels, read back from a recorded draw.
struct Source {
    int32_t x, y, w, h;
    // Compares all four fields, which lets EXPECT_EQ take whole regions.
    bool operator==(const Source&) const = default;
};

// Tests add effects with add(), pin their items with keepItems(), then step them with ticks() or
// draw them with paintWith() and read the records back. The effects and their pictures are static
// state, so clearWeather() runs on both sides of each test.
class WeatherTest : public WorldTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WorldTest::SetUp());
        // A fixed seed makes the random draws repeat from run to run. Extra draws early in a test
        // shift the values that later ones get.
        GameMath::rng = RandomGen(4242);
        GameCanvas::lowGraphics = false;
        GameCanvas::objectOffsetY = 0;
        GameCanvas::lightningOn = false;
        GameCanvas::backdropSpotX.clear();
        GameCanvas::backdropSpotY.clear();
        SysUtil::distributor = 4;
        WorldScreen::camX = WorldScreen::camY = 0;
        TileMap::tileSetId = 1;
        TileMap::pixelWidth = TileMap::tilesWide * 24;
        TileMap::pixelHeight = TileMap::tilesHigh * 24;
        // ground: the top of row 10 (y 240)
        TileMap::tileTypes.assign(static_cast<size_t>(TileMap::tilesWide * TileMap::tilesHigh), 0);
        for (int32_t c = 0; c < TileMap::tilesWide; ++c)
            TileMap::tileTypes[static_cast<size_t>(10 * TileMap::tilesWide + c)] = TileMap::T_TOP;
        clearWeather();
        TransportAnimation::list.removeAllElements();
        GraphicsContext::setPainter(&painter);
    }
    void TearDown() override {
        GraphicsContext::setPainter(nullptr);
        clearWeather();
        TileMap::tileTypes.clear();
        WorldTest::TearDown();
    }
    // Clears what W::reset() is not relied on to clear: the band's offset, the flag for clouds
    // behind, and the shared pictures. Without it an earlier case's picture could be drawn in a
    // later one.
    static void clearWeather() {
        W::reset();
        W::fogBandOffset = 0;
        W::fogCloudsBehind = false;
        // Holds pointers to the static slots themselves; a list of copied shared_ptrs would leave
        // the slots filled.
        for (std::shared_ptr<Image>* slot :
             {&W::rainSplashImage, &W::rainFrontImage, &W::rainBackImage, &W::fallingImage, &W::starImage,
              &W::shipImage, &W::exhaustImage, &W::dotImage1, &W::dotImage2, &W::waveImage1, &W::waveImage2,
              &W::fogCloudImage, &W::fogBandImage})
            *slot = nullptr;
    }
    // Returns the last effect in the list, or null when the list is empty. If addEffect() adds
    // nothing to a list that already has entries, the result is the earlier effect, so callers
    // that need a new one start from a cleared list.
    static std::shared_ptr<W> add(int32_t kind) {
        W::addEffect(kind);
        return W::list.size() > 0 ? W::list.elementAt(W::list.size() - 1) : nullptr;
    }
    static void ticks(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            ++GameCanvas::gameTick;
            W::updateAll();
        }
    }
    // Only the given items, all at the given place.
    static void keepItems(W& e, size_t n, int32_t x, int32_t y) {
        e.xs.assign(n, x);
        e.ys.assign(n, y);
        // Speeds keep the values drawn at creation as far as they reach, and further items get 0.
        // A test that depends on a speed sets it afterwards.
        e.dxs.resize(n);
        e.dys.resize(n);
        e.frames.assign(n, e.frames.empty() ? 0 : e.frames[0]);
        e.frameTicks.assign(n, 0);
        e.landed.assign(n, false);
        // An effect without drop layers keeps the vector empty. Where there are layers, added
        // drops get layer 2, the one the front pass paints.
        if (!e.dropLayer.empty()) e.dropLayer.resize(n, 2);
        // Has to match the vectors' new length. itemCount, which holds the number of dots and
        // waves, is not touched, so this helper suits the other kinds.
        e.count = static_cast<int32_t>(n);
    }
    // Gives an empty result for a null image, which the test of missing pictures relies on.
    std::vector<engine::PaintRecord> drawsOf(const std::shared_ptr<Image>& img) const {
        std::vector<engine::PaintRecord> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture))
            if (img && r.textureId == img->texture->id()) out.push_back(r);
        return out;
    }
    // Turns texture fractions into pixels and divides by the zoom. The fractions run from the
    // bottom up, so the top edge is 1 - y - h: the lower half of a 20 high picture has y 0 and h
    // 0.5, which gives row 10.
    static Source source(const engine::PaintRecord& r) {
        const float z = static_cast<float>(GraphicsContext::zoomLevel);
        const float tw = static_cast<float>(r.textureWidth), th = static_cast<float>(r.textureHeight);
        return {static_cast<int32_t>(std::lround(r.uv.x * tw / z)),
                static_cast<int32_t>(std::lround((1 - r.uv.y - r.uv.h) * th / z)),
                static_cast<int32_t>(std::lround(r.uv.w * tw / z)), static_cast<int32_t>(std::lround(r.uv.h * th / z))};
    }
    // Top-left corner of a draw in logical pixels.
    static std::pair<int32_t, int32_t> corner(const engine::PaintRecord& r) {
        const float z = static_cast<float>(GraphicsContext::zoomLevel);
        // A mirrored draw can be recorded with a negative extent, and then its far edge is the
        // smaller coordinate.
        const float x = std::min(r.screen.x, r.screen.x + r.screen.w), y = std::min(r.screen.y, r.screen.y + r.screen.h);
        return {static_cast<int32_t>(std::lround(x / z)), static_cast<int32_t>(std::lround(y / z))};
    }
    // Records of earlier passes are dropped and the context is new, so neither old draws nor an
    // old translation reach the pass.
    template <typename F>
    void paintWith(F&& pass) {
        painter.clearRecords();
        GraphicsContext g;
        pass(g);
    }

    engine::RecordingPainter painter{1024, 600};
};

TEST_F(WeatherTest, CreationCountsStayInTheirRanges) {
    const int32_t Wd = GameCanvas::width;
    struct Row {
        int32_t kind, low, high;
        std::function<int32_t(const W&)> count;
    };
    const Row rows[] = {
        {W::RAIN, Wd / 3, Wd / 2 - 1, [](const W& e) { return e.count; }},
        {W::RAIN_FRONT, Wd / 3, Wd / 2 - 1, [](const W& e) { return e.count; }},
        {W::LEAVES_A, 15, 24, [](const W& e) { return e.count; }},
        {W::LEAVES_E, 15, 24, [](const W& e) { return e.count; }},
        {W::SNOW, 100, 100, [](const W& e) { return e.count; }},
        {W::STARS, 5, 9, [](const W& e) { return e.count; }},
        {W::DOTS, 20, 20, [](const W& e) { return e.itemCount; }},
        {W::WAVES, 30, 30, [](const W& e) { return e.itemCount; }},
        {W::SHIP, 100, 299, [](const W& e) { return e.shipInterval; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        // Start values outside the possible counts, so the first sample replaces both.
        int32_t lowest = 1 << 30, highest = -1;
        // The seed variable just counts rounds. The generator is not reseeded, so each round
        // continues the same random sequence and gets new values.
        for (int32_t seed = 0; seed < 60; ++seed) {
            W::reset();
            const std::shared_ptr<W> e = add(r.kind);
            ASSERT_TRUE(e);
            const int32_t n = r.count(*e);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
            // For the ship n is an interval in ticks, not a number of items, so there is no vector
            // to compare it with.
            if (r.kind != W::SHIP) { ASSERT_EQ(e->xs.size(), static_cast<size_t>(n)); }
            for (size_t i = 0; i < e->xs.size(); ++i) {
                if (r.kind == W::RAIN) {
                    EXPECT_TRUE(e->xs[i] >= -10 && e->xs[i] <= Wd + 299);
                    EXPECT_TRUE(e->dropLayer[i] == 1 || e->dropLayer[i] == 2);
                } else if (r.kind == W::SNOW) {
                    EXPECT_TRUE(e->dxs[i] >= 1 && e->dxs[i] <= 2 && e->dys[i] >= 1 && e->dys[i] <= 2);
                } else if (r.kind == W::LEAVES_A) {
                    EXPECT_TRUE(e->dxs[i] >= -3 && e->dxs[i] <= 2 && e->dys[i] >= 1 && e->dys[i] <= 3);
                    EXPECT_TRUE(e->ys[i] >= 0 && e->ys[i] < TileMap::pixelHeight);
                } else if (r.kind == W::STARS) {
                    EXPECT_TRUE(e->ys[i] >= 0 && e->ys[i] <= 49);
                    // Even items start at step 0, odd multiples of 3 at step 1 and the rest at
                    // step 3: items 0 to 5 get 0, 3, 0, 1, 0, 3.
                    EXPECT_EQ(e->twinkleStep[i], i % 2 == 0 ? 0 : (i % 3 == 0 ? 1 : 3)) << i;
                } else if (r.kind == W::DOTS) {
                    EXPECT_EQ(e->dxs[i], e->dotSizes[i]);
                } else if (r.kind == W::WAVES) {
                    // The first 15 waves are the slow, high ones and the other 15 the fast, low
                    // ones, so the index decides both speed and height.
                    EXPECT_EQ(e->dxs[i], i < 15 ? 1 : 3);
                    EXPECT_TRUE(i < 15 ? e->ys[i] <= 19 : e->ys[i] >= 20 && e->ys[i] <= 59);
                }
            }
        }
        EXPECT_GE(lowest, r.low);
        EXPECT_LE(highest, r.high);
        if (r.low != r.high) { EXPECT_LT(lowest, highest); }   // the whole range is drawn from
    }
    // fog clouds: none, or 2 to 4 half the time
    int32_t none = 0;
    for (int32_t i = 0; i < 60; ++i) {
        W::reset();
        add(W::FOG_CLOUDS);
        if (W::fogCloudCount == 0) {
            ++none;
        } else {
            EXPECT_TRUE(W::fogCloudCount >= 2 && W::fogCloudCount <= 4) << W::fogCloudCount;
        }
    }
    EXPECT_GT(none, 0);
    EXPECT_LT(none, 60);
}

TEST_F(WeatherTest, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"low graphics: no effect, and the fog neither moves nor paints",
         [&] {
             GameCanvas::lowGraphics = true;
             W::addEffect(W::RAIN);
             W::addEffect(W::FOG_BAND);
             EXPECT_EQ(W::list.size(), 0);
             // Put into the list directly, because addEffect() has just refused it. This way the
             // update and paint passes have to respect low graphics themselves.
             W::list.addElement(std::make_shared<W>(W::FOG_BAND));
             W::fogBandOn = true;
             W::fogBandImage = image(10, 10);
             GameCanvas::backdropSpotX = {50};
             GameCanvas::backdropSpotY = {50};
             W::fogCloudCount = 1;
             W::fogCloudImage = image(10, 10);
             W::list.addElement(std::make_shared<W>(W::FOG_CLOUDS));
             // Set again because making a fog cloud effect draws a new shared count, which may be
             // 0 and would leave nothing to test.
             W::fogCloudCount = 1;
             W::fogCloudImage = image(10, 10);
             ticks(5);
             EXPECT_EQ(W::fogBandOffset, 0);
             EXPECT_EQ(GameCanvas::backdropSpotX[0], 50);
             paintWith([](GraphicsContext& g) {
                 W::paintStrip(g);
                 W::paintFogClouds(g);
             });
             EXPECT_TRUE(painter.of(engine::PaintRecord::Kind::Texture).empty());
         }},
        {"rain in front never splashes; its other drops fall on and are not recycled",
         [&] {
             const std::shared_ptr<W> e = add(W::RAIN_FRONT);
             keepItems(*e, 3, 100, 200);
             ticks(40);
             for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(e->landed[i]);
             // These drops pass the ground at 240 and keep falling 12 a tick: after 40 ticks they
             // are at 200 + 480 = 680.
             EXPECT_EQ(e->ys[1], 200 + 40 * 12);
             EXPECT_EQ(e->ys[2], 200 + 40 * 12);
             EXPECT_LT(e->ys[0], 200 + 40 * 12);   // index 0 came back above the view
         }},
        {"a leaf lying 100 ticks comes back above the map",
         [&] {
             const std::shared_ptr<W> e = add(W::LEAVES_A);
             keepItems(*e, 2, 100, 240);
             e->dxs[1] = 0;
             e->dys[1] = 1;
             // The leaf starts at the ground's height with no sideways speed, so this tick lands
             // it. It counts as the first of the 100: 1 + 98 leaves it lying, and one more lifts
             // it.
             ticks(1);
             ASSERT_TRUE(e->landed[1]);
             ticks(98);
             EXPECT_TRUE(e->landed[1]);
             EXPECT_EQ(e->ys[1], 240);
             ticks(1);
             EXPECT_FALSE(e->landed[1]);
             EXPECT_TRUE(e->ys[1] >= -50 && e->ys[1] <= -1) << e->ys[1];
         }},
        {"the ship waits for a multiple of its interval, crosses, and waits again",
         [&] {
             const std::shared_ptr<W> e = add(W::SHIP);
             e->shipInterval = 150;
             e->shipDir = 1;
             e->shipX = -50;
             e->shipSpeed = 4;
             GameCanvas::gameTick = 0;
             ticks(149);
             EXPECT_FALSE(e->shipFlying);
             EXPECT_EQ(e->shipX, -50);
             // Tick 150 is the first multiple of the interval. The ship takes off and moves in
             // that same tick, from -50 to -46.
             ticks(1);
             EXPECT_TRUE(e->shipFlying);
             EXPECT_EQ(e->shipX, -46);
             int32_t n = 0;
             while (e->shipFlying && n < 10000) {
                 ticks(1);
                 ++n;
             }
             // Adding 3 rounds the division up. From -46, at 4 a tick, this many ticks lead to
             // pixelWidth + 54, the first position more than 50 beyond the map's right edge.
             EXPECT_EQ(n, (TileMap::pixelWidth + 100 + 3) / 4);   // crossed at 4 a tick
             EXPECT_TRUE(e->shipSpeed == 3 || e->shipSpeed == 4);
             const int32_t x = e->shipX;
             ticks(5);
             EXPECT_EQ(e->shipX, x);
         }},
        {"two band effects scroll twice as fast; none leaves the band standing",
         [&] {
             W::fogBandOn = true;
             // Rain keeps the list from being empty, which shows that the band is moved by its own
             // effects and not by updateAll() as such.
             W::list.addElement(std::make_shared<W>(W::RAIN));
             ticks(3);
             EXPECT_EQ(W::fogBandOffset, 0);
             W::list.addElement(std::make_shared<W>(W::FOG_BAND));
             W::list.addElement(std::make_shared<W>(W::FOG_BAND));
             W::fogBandOn = true;
             ticks(3);
             // Each of the two effects moves the shared offset by 1, so 3 ticks give -6.
             EXPECT_EQ(W::fogBandOffset, -6);
             W::fogBandOffset = -W::fogBandStep;
             ticks(1);
             EXPECT_EQ(W::fogBandOffset, -1);   // past the step it starts over, then the second moves it
         }},
        {"stars twinkle 0 1 2 1 0 0, a step every 11 ticks",
         [&] {
             const std::shared_ptr<W> e = add(W::STARS);
             keepItems(*e, 1, 5, 5);
             e->twinkleStep = {0};
             std::vector<int32_t> seen;
             for (int32_t step = 0; step < 7; ++step) {
                 ticks(11);
                 seen.push_back(e->frames[0]);
             }
             // The first sample is taken after one step, so it is the second entry of the cycle.
             // Steps 1 to 5 give 1, 2, 1, 0, 0; then the cycle wraps to its first 0 and goes on to
             // 1.
             EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 1, 0, 0, 0, 1}));
         }},
        {"an unknown kind is inert",
         [&] {
             // The effect still enters the list but gets no items, so the update and the four
             // passes must cope with empty vectors.
             const std::shared_ptr<W> e = add(15);
             EXPECT_EQ(e->kind, 15);
             EXPECT_TRUE(e->xs.empty());
             ticks(3);
             paintWith([](GraphicsContext& g) {
                 W::paintBackLayer(g);
                 W::paintMiddleLayer(g);
                 W::paintFrontLayer(g);
                 W::paintSkyEffects(g);
             });
             EXPECT_TRUE(painter.of(engine::PaintRecord::Kind::Texture).empty());
         }},
        {"lightning switches the flash on",
         [&] {
             add(W::LIGHTNING);
             EXPECT_TRUE(GameCanvas::lightningOn);
         }},
        {"leaves near a moving craft are blown 10 pixels away",
         [&] {
             const std::shared_ptr<W> e = add(W::LEAVES_B);
             keepItems(*e, 2, 100, 50);
             e->xs = {100, 140};
             // Without speeds of their own the leaves move by the craft's push alone. It acts away
             // from the craft's x of 120: the leaf at 100 goes to 90, the one at 140 to 150.
             e->dxs = {0, 0};
             e->dys = {0, 0};
             auto craft = std::make_shared<TransportAnimation>(120, 60, 0, 1, 1, false, 0);
             craft->moving = true;
             TransportAnimation::list.addElement(craft);
             W::updateAll();
             EXPECT_EQ(e->xs, (std::vector<int32_t>{90, 150}));
             craft->moving = false;
             W::updateAll();
             EXPECT_EQ(e->xs, (std::vector<int32_t>{90, 150}));
             // clearWeather() does not empty the craft list, so a craft left here would stay for
             // the cases that follow.
             TransportAnimation::list.removeAllElements();
         }},
        {"fog clouds walk only the backdrop's spots",
         [&] {
             W::list.addElement(std::make_shared<W>(W::FOG_CLOUDS));
             W::fogCloudCount = 3;
             W::fogCloudWidth = 20;
             ticks(2);   // no spots before the first backdrop: nothing to walk
             // Two spots against a count of 3: the walk has to stop at the end of the spots, not
             // at the count.
             GameCanvas::backdropSpotX = {100, -19};
             GameCanvas::backdropSpotY = {10, 10};
             ticks(1);
             // Each spot moves left by 1. The second reaches -20, where a cloud 20 wide is just
             // out of view on the left, and starts again 100 beyond the right edge.
             EXPECT_EQ(GameCanvas::backdropSpotX, (std::vector<int32_t>{99, WorldScreen::camX + GameCanvas::width + 100}));
         }},
    };
    // Cases share the static state, so each starts from cleared weather, full graphics, no spots
    // and tick 1. A case that needs another clock value sets it itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearWeather();
        GameCanvas::lowGraphics = false;
        GameCanvas::backdropSpotX.clear();
        GameCanvas::backdropSpotY.clear();
        GameCanvas::gameTick = 1;
        c.run();
    }
}

// Waves added to a map with dots leave the dots' sizes (and so their speeds and pictures) alone.
TEST_F(WeatherTest, WavesOnAMapWithDotsLeaveTheDotsSizes) {
    const std::shared_ptr<W> dots = add(W::DOTS);
    ASSERT_TRUE(dots);
    // A copy taken before the waves are added, so a change to the dots' own vector would show.
    const std::vector<int32_t> sizes = dots->dotSizes;
    add(W::WAVES);
    W::addWaves(0x3070C0, 200);
    ticks(3);
    EXPECT_EQ(dots->dotSizes.size(), sizes.size());
    for (size_t i = 0; i < dots->dotSizes.size(); ++i) EXPECT_EQ(dots->dxs[i], dots->dotSizes[i]) << i;
}

// Falling pieces without their picture, or with one too short for a frame, draw nothing.
TEST_F(WeatherTest, FallingPiecesWithoutAFrameDrawNothing) {
    for (int32_t kind : {W::SNOW, W::LEAVES_A}) {
        SCOPED_TRACE(kind);
        W::reset();
        const std::shared_ptr<W> e = add(kind);
        ASSERT_TRUE(e);
        keepItems(*e, 6, 50, 50);
        // Height 0 stands for no picture. Snow has 3 frames and leaves have 4, so heights 2 and 3
        // divide to a frame height of 0, while 12 gives frames 4 or 3 high.
        for (int32_t height : {0, kind == W::SNOW ? 2 : 3, 12}) {
            W::fallingImage = height == 0 ? nullptr : Image::createImage(8, height);
            // The pieces are shared out among the passes, so all three run before the draws are
            // counted; together they draw each of the 6 once.
            paintWith([](GraphicsContext& g) {
                W::paintBackLayer(g);
                W::paintMiddleLayer(g);
                W::paintFrontLayer(g);
            });
            EXPECT_EQ(drawsOf(W::fallingImage).size(), height == 12 ? 6u : 0u) << height;
            // Counts draws of any texture, so a piece drawn with some other picture would be
            // noticed too.
            EXPECT_EQ(painter.of(engine::PaintRecord::Kind::Texture).size(), height == 12 ? 6u : 0u) << height;
        }
    }
    W::fallingImage = nullptr;
}

TEST_F(WeatherTest, ADropsFirstSplashShowsFrameOneOnlyLaterOnesBoth) {
    const std::shared_ptr<W> e = add(W::RAIN);
    keepItems(*e, 2, 100, 0);
    e->frames = {1, 1};
    // drop 1 falls onto the ground at 240; held in place on respawn for the second fall
    std::vector<std::vector<int32_t>> splashes;
    bool wasLanded = false;
    // Runs until the second splash has ended, so its frames are complete. The limit of 200 ends
    // the loop if no second splash comes.
    for (int32_t t = 0; t < 200 && (splashes.size() < 2 || wasLanded); ++t) {
        if (!e->landed[1] && !wasLanded) {
            // A respawned drop may start beside the map, where there is no ground to hit. It is
            // pulled back over the map, and a height outside 0 to 240 becomes 228, just above the
            // ground.
            e->xs[1] = std::clamp(e->xs[1], 0, TileMap::pixelWidth - 1);
            if (e->ys[1] < 0 || e->ys[1] > 240) e->ys[1] = 228;
        }
        ticks(1);
        if (e->landed[1]) {
            if (!wasLanded) splashes.emplace_back();
            // Notes a frame when it differs from the last one noted, so a frame shown for several
            // ticks appears once.
            if (splashes.back().empty() || splashes.back().back() != e->frames[1]) splashes.back().push_back(e->frames[1]);
        }
        wasLanded = e->landed[1];
    }
    ASSERT_EQ(splashes.size(), 2u);
    // The first splash begins with the frame the drop was created with, 1. Later ones begin at 0,
    // which is why frame 0 first appears in the second list.
    EXPECT_EQ(splashes[0], (std::vector<int32_t>{1}));
    EXPECT_EQ(splashes[1], (std::vector<int32_t>{0, 1}));
}

TEST_F(WeatherTest, DrawsAreCulledToTheView) {
    const std::shared_ptr<W> e = add(W::RAIN);
    W::rainFrontImage = image(2, 8);
    WorldScreen::camX = 100;
    WorldScreen::camY = 50;
    const int32_t Wd = GameCanvas::width, H = GameCanvas::height;
    // in: both corners of the view; out: a pixel past each edge
    const std::vector<std::pair<int32_t, int32_t>> at = {
        {100, 50}, {100 + Wd, 50 + H}, {99, 60}, {101 + Wd, 60}, {150, 49}, {150, 51 + H}};
    // Puts the drops at 0, 0 to size all the vectors alike; the loop then gives each its own
    // place.
    keepItems(*e, at.size(), 0, 0);
    for (size_t i = 0; i < at.size(); ++i) {
        e->xs[i] = at[i].first;
        e->ys[i] = at[i].second;
    }
    e->dropLayer.assign(at.size(), 2);
    paintWith([](GraphicsContext& g) {
        g.translate(-WorldScreen::camX, -WorldScreen::camY);
        W::paintFrontLayer(g);
    });
    EXPECT_EQ(drawsOf(W::rainFrontImage).size(), 2u);
}

TEST_F(WeatherTest, SourceRegionsOfSplashStarPieceAndExhaust) {
    W::rainSplashImage = image(13, 20);
    W::starImage = image(16, 48);
    W::exhaustImage = image(20, 16);
    W::shipImage = image(40, 20);
    {
        const std::shared_ptr<W> rain = add(W::RAIN);
        // Assigned after add(), so this size holds whatever creation did with the slot.
        W::rainSplashImage = image(13, 20);
        keepItems(*rain, 1, 30, 60);
        rain->landed = {true};
        rain->frames = {1};
        rain->dropLayer = {2};
        paintWith([](GraphicsContext& g) { W::paintFrontLayer(g); });
        const auto d = drawsOf(W::rainSplashImage);
        ASSERT_EQ(d.size(), 1u);
        // The 20 high picture holds two frames of 10, so frame 1 starts at row 10.
        EXPECT_EQ(source(d[0]), (Source{0, 10, 13, 10}));
        // The splash stands on the drop's position: its bottom is at 60 and its top 10 higher,
        // while x is its left edge.
        EXPECT_EQ(corner(d[0]), std::make_pair(30, 50));
    }
    {
        clearWeather();
        const std::shared_ptr<W> stars = add(W::STARS);
        W::starImage = image(16, 48);
        keepItems(*stars, 1, 7, 9);
        stars->frames = {2};
        paintWith([](GraphicsContext& g) {
            g.translate(-300, -300);   // the sky is painted in screen coordinates
            W::paintSkyEffects(g);
        });
        const auto d = drawsOf(W::starImage);
        ASSERT_EQ(d.size(), 1u);
        // 48 / 3 gives frames of 16, so frame 2 starts at row 32.
        EXPECT_EQ(source(d[0]), (Source{0, 32, 16, 16}));
        EXPECT_EQ(corner(d[0]), std::make_pair(7, 9));
    }
    struct PieceRow {
        int32_t kind, pictureHeight, frame, frameHeight;
        bool front;
    };
    // A leaf picture of 40 has 4 frames of 10, so frame 3 starts at row 30; a snow picture of 36
    // has 3 frames of 12, so frame 1 starts at row 12. The two kinds are checked through different
    // passes.
    for (const PieceRow& r : {PieceRow{W::LEAVES_A, 40, 3, 10, true}, PieceRow{W::SNOW, 36, 1, 12, false}}) {
        SCOPED_TRACE(r.kind);
        clearWeather();
        const std::shared_ptr<W> e = add(r.kind);
        W::fallingImage = image(9, r.pictureHeight);
        keepItems(*e, 2, 40, 40);
        e->frames = {r.frame, r.frame};
        paintWith([&r](GraphicsContext& g) { r.front ? W::paintFrontLayer(g) : W::paintMiddleLayer(g); });
        const auto d = drawsOf(W::fallingImage);
        ASSERT_EQ(d.size(), 1u);   // one of the two pieces is for the other pass
        EXPECT_EQ(source(d[0]), (Source{0, r.frame * r.frameHeight, 9, r.frameHeight}));
    }
    {
        // a picture with no frame height draws nothing
        clearWeather();
        const std::shared_ptr<W> e = add(W::LEAVES_A);
        // 3 rows shared by 4 frames leave a height of 0 in integer division.
        W::fallingImage = image(9, 3);
        keepItems(*e, 3, 40, 40);
        paintWith([](GraphicsContext& g) {
            W::paintFrontLayer(g);
            W::paintMiddleLayer(g);
        });
        EXPECT_TRUE(drawsOf(W::fallingImage).empty());
    }
    for (const int32_t mirror : {0, 2}) {
        SCOPED_TRACE(mirror);
        clearWeather();
        const std::shared_ptr<W> ship = add(W::SHIP);
        W::exhaustImage = image(20, 16);
        W::shipImage = image(40, 20);
        ship->shipX = 100;
        ship->shipY = 60;
        ship->shipMirror = mirror;
        ship->shipFrame = 1;
        paintWith([](GraphicsContext& g) { W::paintBackLayer(g); });
        const auto d = drawsOf(W::exhaustImage);
        ASSERT_EQ(d.size(), 1u);
        // Two frames of 8 make up the 16 rows, and shipFrame 1 picks the lower one.
        EXPECT_EQ(source(d[0]), (Source{0, 8, 20, 8}));
        EXPECT_EQ(d[0].flipX(), mirror == 2);
        // centred at x -/+ 25, y + 5
        EXPECT_EQ(corner(d[0]), std::make_pair((mirror == 0 ? 75 : 125) - 10, 65 - 4));
        ASSERT_EQ(drawsOf(W::shipImage).size(), 1u);
        // The 40 by 20 ship is centred on 100, 60 in both directions.
        EXPECT_EQ(corner(drawsOf(W::shipImage)[0]), std::make_pair(80, 50));
    }
}

TEST_F(WeatherTest, TheFogBandTilesEvery287FromItsOffsetAtTextureSize) {
    TileMap::pixelWidth = 1500;
    W::fogBandOn = true;
    W::fogBandY = 200;
    W::fogBandImage = image(300, 40);
    W::fogBandStep = 287;
    struct Row {
        int32_t offset, camX;
        std::vector<int32_t> xs;
    };
    // The tiles run on to the map's width, 1500, not the view's. In the second row they stand at
    // -100 plus multiples of 287: 187 lies before 700 - 287 = 413 and is skipped, 474 is the first
    // drawn, and after 1335 the next would be 1622, beyond the map.
    const Row rows[] = {
        {0, 0, {0, 287, 574, 861, 1148, 1435}},
        {-100, 700, {474, 761, 1048, 1335}},   // from camX - 287 on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.offset);
        W::fogBandOffset = r.offset;
        WorldScreen::camX = r.camX;
        paintWith([](GraphicsContext& g) { W::paintStrip(g); });
        const auto d = drawsOf(W::fogBandImage);
        std::vector<int32_t> xs;
        for (const engine::PaintRecord& p : d) {
            xs.push_back(corner(p).first);
            EXPECT_EQ(corner(p).second, 200);
            // texture pixel size: at zoom 2 twice the picture's logical size on screen
            EXPECT_FLOAT_EQ(std::fabs(p.screen.w), 300.0f * GraphicsContext::zoomLevel * GraphicsContext::zoomLevel);
        }
        EXPECT_EQ(xs, r.xs);
    }
}

}  // namespace
}  // namespace worldtest
