/*
 * Drives the world's flashes, dimming, shock wave and event bar one paint call at a time, and
 * checks their counters, the effect list and what reached the painter. The counters move inside
 * the paint functions, so the tests paint repeatedly to let time pass and set gameTick by hand
 * where a frame depends on it. Draws are read from a recording painter, whose records are cleared
 * before a paint when only that step should count. The world's state is largely static, so the
 * fixture empties the effect list, the popup and the camera before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/RecordingPainter.h"
#include "engine/Texture.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "support/WireBytes.h"
#include "ui/ChatPopup.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;
using tsupport::operator+;

class WorldEffectsTest : public WorldTest {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp only returns from that function; the wrapper stops
        // this one too, before it uses a half-built world.
        ASSERT_NO_FATAL_FAILURE(WorldTest::SetUp());
        GraphicsContext::setPainter(&painter);
        EffectTable::effects.removeAllElements();
        ChatPopup::current = nullptr;
        WorldScreen::camX = WorldScreen::camY = 0;
    }
    void TearDown() override {
        // The painter is a member of this fixture, so the graphics context lets go of it before
        // the fixture is destroyed.
        GraphicsContext::setPainter(nullptr);
        WorldTest::TearDown();
    }
    // Whole-screen fills of the last step.
    int whiteFills() const {
        // A fill reaches the painter as a texture one texel wide stretched over its area, so size
        // and texture width together tell it from an image. The records are in device pixels,
        // hence the canvas size times the zoom.
        int n = 0;
        const float z = static_cast<float>(GraphicsContext::zoomLevel);
        const engine::Rect whole{0, 0, GameCanvas::width * z, GameCanvas::height * z};
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture))
            if (r.screen == whole && r.textureWidth == 1) ++n;
        return n;
    }
    engine::RecordingPainter painter{1024, 1024};
};

TEST_F(WorldEffectsTest, FlashFramesByCountAndTick) {
    struct Row {
        int32_t ticksBefore, tick;
        bool white;
    };
    // The rows pin where the pattern changes. Tick 4 is white from count 0 but not from -5, where
    // the flash is still waiting. Tick 8 is white from 28 and no longer from 29, where tick 9 is.
    // From 50 on, ticks 1 and 7 are white as well.
    const Row rows[] = {{-5, 4, false}, {0, 4, true},  {0, 5, false}, {28, 8, true}, {29, 8, false},
                        {29, 9, true},  {40, 10, false}, {50, 1, true}, {70, 7, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.ticksBefore << "@" << r.tick);
        world->flashOn = true;
        world->flashTicks = r.ticksBefore;
        GameCanvas::gameTick = r.tick;
        painter.clearRecords();
        EXPECT_EQ(world->paintFlashFrame(*Main::g), r.white);
        // The count goes up on dark frames too, and also while it is still negative.
        EXPECT_EQ(world->flashTicks, r.ticksBefore + 1);
        EXPECT_EQ(whiteFills() > 0, r.white);
    }
    // the blind flash never ends by itself, and the status panel shows over the white
    EXPECT_TRUE(world->flashOn);
    WorldScreen::imgHudPanel = image(160, 40);
    painter.clearRecords();
    EXPECT_TRUE(world->paintFlashFrame(*Main::g));
    // Records keep the order of painting, so the first draw is the lowest one on the screen.
    const auto draws = painter.of(engine::PaintRecord::Kind::Texture);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.front().textureWidth, 1);   // the white fill first
    const auto panel = std::find_if(draws.begin(), draws.end(), [](const engine::PaintRecord& r) {
        return r.textureId == WorldScreen::imgHudPanel->texture->id();
    });
    EXPECT_NE(panel, draws.end());
}

TEST_F(WorldEffectsTest, SummonFlashEndsAtTheFiftyFirstCountedFrameAndWaitsForASpeechPopup) {
    // The two passes start the flash in different ways: setLoadingState(false) leads to effect 17
    // and a dimmed world, resetScroll to neither. The first pass leaves dimWorld true, so the
    // second also shows that its own path turns it off.
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        EffectTable::effects.removeAllElements();
        world->flashTicks = 0;
        world->summonVariant = false;
        if (shown) world->setLoadingState(false);
        else world->resetScroll();
        world->summonX = 40;
        world->capCameraY = 300;
        ChatPopup::current = std::make_shared<ChatPopup>();
        EXPECT_FALSE(world->paintFlashFrame(*Main::g));
        EXPECT_EQ(world->flashTicks, 0);   // frozen under the popup
        ChatPopup::current = nullptr;
        // Fifty frames leave the flash on; the next one still returns true, but ends the flash and
        // sets the count back to 0.
        for (int i = 0; i < 50; ++i) world->paintFlashFrame(*Main::g);
        EXPECT_TRUE(world->summonFlashOn);
        EXPECT_TRUE(world->paintFlashFrame(*Main::g));
        EXPECT_FALSE(world->summonFlashOn);
        EXPECT_EQ(world->flashTicks, 0);
        EXPECT_EQ(EffectTable::findEffect(17) != nullptr, shown);
        EXPECT_EQ(world->dimWorld, shown);
    }
}

// The summon event's point is where the creature shows after the flash, and the camera is held
// above that point while the summon loads.
TEST_F(WorldEffectsTest, TheSummonShowsAtTheServersPointAfterItsFlash) {
    TileMap::mapId = 5;
    TileMap::zoneId = 3;
    TileMap::pixelHeight = 2000;
    world->flashTicks = 0;
    tsupport::Bytes start{0};
    // The 5 and the 3 match the map and zone set above, and 120 and 430 are the point that the
    // checks below come back to.
    start = start + tsupport::int16(5) + tsupport::int16(9) + tsupport::Bytes{3} + tsupport::int32(77) +
            tsupport::utf("") + tsupport::int16(120) + tsupport::int16(430) + tsupport::Bytes{0};
    GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(-83, start));
    ASSERT_TRUE(world->summonFlashOn && world->capCamera);
    // Hero and camera start far below the point. An ease would cover only part of the way in one
    // update, so landing on 330 at once shows that the cap sets the camera.
    hero->y = 1500;
    WorldScreen::camY = 1400;
    world->update();
    EXPECT_EQ(WorldScreen::camY, 430 - 100);
    // The effect is added by the frame that ends the flash, the fifty-first, so one frame fewer
    // would find nothing.
    for (int i = 0; i < 51; ++i) world->paintFlashFrame(*Main::g);
    const std::shared_ptr<EffectTemplate> summon = EffectTable::findEffect(17);
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(summon->x, 120);
    EXPECT_EQ(summon->y, 430 - 77);
}

TEST_F(WorldEffectsTest, DimWithoutBackdropColoursIsBlack) {
    GameCanvas::backdropColors.clear();
    world->startDim();
    EXPECT_TRUE(world->dimWorld);
    EXPECT_EQ(world->dimColor, 0);
    // Two different colours show which entry is used: the dim colour is blended from the second.
    GameCanvas::backdropColors = {0x112233, 0xFFFFFF};
    world->startDim();
    EXPECT_EQ(world->dimColor, GraphicsContext::blendColor(0.4f, 0, 0xFFFFFF));
    EXPECT_NE(world->dimColor, 0);
}

TEST_F(WorldEffectsTest, ShockWaveRadiiTailAndIgnoredRestart) {
    TileMap::tilesWide = 100;
    TileMap::pixelWidth = 2400;
    WorldScreen::camX = 10;
    world->startShockwave(110, 50);
    // The wave is kept in screen coordinates: 110 less the camera's 10.
    EXPECT_EQ(world->shockwaveX, 100);
    std::vector<int32_t> radii;
    int whiteFrames = 0;
    int frames = 0;
    // The frame limit turns a wave that never ends into a failed check instead of a hang.
    while (world->shockwaveOn && frames < 1000) {
        painter.clearRecords();
        world->paintShockwave(*Main::g);
        // Only the first five positive radii are kept. Each step is 5 longer than the one before:
        // 5, then +10, +15, +20 and +25.
        if (world->shockwaveRadius > 0 && radii.size() < 5) radii.push_back(world->shockwaveRadius);
        if (whiteFills() > 0) ++whiteFrames;
        // A negative radius marks the tail after the wave has grown out. The wave is still on
        // there, so a new start must leave the radius alone.
        if (world->shockwaveRadius == -5) {
            world->startShockwave(0, 0);   // ignored in the tail
            EXPECT_EQ(world->shockwaveRadius, -5);
        }
        ++frames;
    }
    EXPECT_EQ(radii, (std::vector<int32_t>{5, 15, 30, 50, 75}));
    EXPECT_EQ(frames - whiteFrames, 19);
    EXPECT_EQ(world->shockwaveRadius, 0);

    // a map narrower than the start point still ends
    TileMap::pixelWidth = 50;
    WorldScreen::camX = 0;
    world->startShockwave(400, 0);
    for (frames = 0; world->shockwaveOn && frames < 1000; ++frames) world->paintShockwave(*Main::g);
    EXPECT_LT(frames, 1000);
}

TEST_F(WorldEffectsTest, MapOneTwentyEventByTick) {
    TileMap::mapId = 120;
    TileMap::pixelWidth = 480;
    // At 100 percent the bar itself is hidden, yet the event's effects still have to run.
    world->eventBarPercent = 100;
    world->eventOn = true;
    world->eventTicks = 0;
    int effect19 = 0, effect18 = 0;
    for (int32_t t = 1; t <= 110; ++t) {
        GameCanvas::gameTick = t;
        const int32_t before = EffectTable::effects.size();
        world->paintEventBar(*Main::g);
        const int32_t added = EffectTable::effects.size() - before;
        // The size difference is what this one paint added: one effect on every third tick and one
        // more on every fifteenth, so two at tick 15 and none at 16.
        EXPECT_EQ(added, (t % 3 == 0 ? 1 : 0) + (t % 15 == 0 ? 1 : 0)) << t;
        if (t == 100) {
            EXPECT_TRUE(world->shockwaveOn);
            // The wave starts at the middle of the map, 480 / 2, with the camera at 0.
            EXPECT_EQ(world->shockwaveX, 240);
        }
        if (t % 3 == 0) ++effect19;
        if (t % 15 == 0) ++effect18;
    }
    EXPECT_FALSE(world->eventOn);
    EXPECT_EQ(world->eventTicks, 0);
    EXPECT_GT(effect19, 0);
    EXPECT_GT(effect18, 0);
}

TEST_F(WorldEffectsTest, EventBarAtFullAndAtANegativePercent) {
    TileMap::mapId = 120;
    TileMap::pixelWidth = 480;
    // Frame and fill get separate images, so their draws can be told apart by texture id.
    WorldScreen::imgHpLost = image(66, 10);
    WorldScreen::imgHpBar = image(66, 10);
    // With the event off, the paint is left with just the bar.
    world->eventOn = false;
    for (const int8_t percent : {int8_t{100}, int8_t{-40}, int8_t{50}}) {
        world->eventBarPercent = percent;
        painter.clearRecords();
        world->paintEventBar(*Main::g);
        int frames = 0, fills = 0;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            if (r.textureId == WorldScreen::imgHpLost->texture->id()) ++frames;
            if (r.textureId == WorldScreen::imgHpBar->texture->id() && r.screen.w > 0) ++fills;
        }
        // 100 hides the bar; a negative percent draws the frame and nothing of the fill
        EXPECT_EQ(frames, percent == 100 ? 0 : 1) << int(percent);
        // The cast makes the failure message print a number, since a stream writes int8_t as a
        // character.
        EXPECT_EQ(fills, percent == 50 ? 1 : 0) << int(percent);
    }
}

TEST_F(WorldEffectsTest, SelfFlashOfHeroAndOfCharactersOnScreenOnly) {
    auto onScreen = std::make_shared<Char>();
    auto offScreen = std::make_shared<Char>();
    onScreen->x = 50;
    onScreen->y = 50;
    offScreen->x = 5000;
    offScreen->y = 50;
    WorldScreen::charList.addElement(onScreen);
    WorldScreen::charList.addElement(offScreen);
    const auto ticks = [&] {
        return std::vector<int32_t>{hero->invisibleTicks, onScreen->invisibleTicks, offScreen->invisibleTicks};
    };
    // From 98, the first paint brings a flashing character to 99 and the second to its hundredth
    // tick, where the count returns to 0. The hero is not invisible during the first paint and so
    // stays one tick behind.
    for (Char* c : {hero.get(), onScreen.get(), offScreen.get()}) c->invisibleTicks = 98;
    onScreen->invisible = offScreen->invisible = true;
    Char::inputLocked = true;
    GameCanvas::gameTick = 3;
    painter.clearRecords();
    world->paintSelfFlashes(*Main::g);
    EXPECT_EQ(ticks(), (std::vector<int32_t>{98, 99, 98}));
    EXPECT_EQ(whiteFills(), 1);
    // the hero counts even off screen; both fill white in one frame; the hundredth ends the flash
    hero->invisible = true;
    painter.clearRecords();
    world->paintSelfFlashes(*Main::g);
    EXPECT_EQ(ticks(), (std::vector<int32_t>{99, 0, 98}));
    EXPECT_EQ(whiteFills(), 2);
    EXPECT_FALSE(onScreen->invisible);
    EXPECT_TRUE(hero->invisible);
    EXPECT_TRUE(offScreen->invisible);
    // The lock set above is released once a flash ends, though the hero's own flash is still
    // running.
    EXPECT_FALSE(Char::inputLocked);
    hero->endInvisible();   // the hero outlives the test
}

}  // namespace
