/*
 * Drives a trip from the message that starts it to the arrival request the screen sends back.
 * Tests start a trip by dispatching that message, then move the clock or call update by hand, and
 * read the progress, the offset and the number of requests. A spaceship goes by elapsed seconds
 * and a submarine by ticks, so the two need different driving. The last fixture paints real frames
 * and compares pixels.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gfx/GraphicsContext.h"
#include "message_screens_fixture.h"
#include "ui/Command.h"
#include "ui/Dialog.h"

namespace screenstest {
namespace {

class TravelScreenTest : public MessageScreensTest {
protected:
    void SetUp() override {
        // A fatal failure in a called function only leaves that function, so this wrapper is what
        // stops the set-up when the base's has failed.
        ASSERT_NO_FATAL_FAILURE(MessageScreensTest::SetUp());
        // The pictures sit in statics and outlive a test, so both they and the loaded flag are
        // cleared.
        TravelScreen::imagesLoaded = false;
        TravelScreen::shipImage = TravelScreen::submarineImage = nullptr;
    }
    // The screen is a single shared instance: a second call restarts the trip on the same object,
    // so pointers from earlier calls see the new trip too.
    static std::shared_ptr<TravelScreen> start(int16_t duration, int8_t vehicle) {
        ByteWriter w;
        w.writeShort(duration);
        w.writeByte(vehicle);
        dispatch(-105, w);
        return TravelScreen::instance;
    }
    static void gemsOf(int32_t gems, int32_t locked) {
        Char::getMyChar()->gems = gems;
        Char::getMyChar()->lockedGems = locked;
    }
    // A second passes and is counted, then a tick without time passing shows it.
    void second(TravelScreen& s) {
        // It takes two updates because the first only counts the second; the progress worked out
        // from it appears in the next.
        h.advanceClock(1000);
        s.update();
        s.update();
    }
    // The same command starts a trip when received; here only the ones sent out are counted.
    size_t arrivals() const { return sentOf(-105).size(); }
};

TEST_F(TravelScreenTest, ASpaceshipTripFollowsTheSecondsAndAsksToArriveOnce) {
    const std::shared_ptr<TravelScreen> s = start(10, 0);
    ASSERT_TRUE(s);
    EXPECT_EQ(GameCanvas::currentScreen, s);
    std::vector<int32_t> progress;
    // Progress is 160 * t / 10, so 80 after five seconds and 160 after ten. It runs on past 160,
    // and the request goes out two seconds after the duration, at t = 12.
    for (int32_t t = 1; t <= 12; ++t) {
        second(*s);
        progress.push_back(s->progress);
        EXPECT_EQ(arrivals(), t < 12 ? 0u : 1u) << t;
    }
    EXPECT_EQ(progress[4], 80);
    EXPECT_EQ(progress[9], 160);
    EXPECT_EQ(progress[10], 176);
    EXPECT_EQ(progress[11], 192);
    // These ticks pass without the clock moving: they give the offset time to settle and must not
    // send a second request.
    for (int32_t i = 0; i < 40; ++i) s->update();
    second(*s);
    EXPECT_EQ(arrivals(), 1u);
    // The offset eases in towards half the width; the truncating steps settle it 7 short.
    EXPECT_EQ(s->vehicleOffset, 153);
}

TEST_F(TravelScreenTest, ASubmarineMovesByTicksWhateverTheDuration) {
    const std::shared_ptr<TravelScreen> s = start(1, 1);
    // The clock stands still here, so only ticks count: two units each, 95 * 2 = 190 on arrival.
    for (int32_t tick = 1; tick <= 95; ++tick) {
        s->update();
        EXPECT_EQ(arrivals(), tick < 95 ? 0u : 1u) << tick;
    }
    EXPECT_EQ(s->progress, 190);
    EXPECT_EQ(s->vehicleOffset, 0);
}

TEST_F(TravelScreenTest, TheSpeedUpKeyNeedsAGemAndASpaceship) {
    struct Case {
        int32_t gems, locked;
        int8_t vehicle;
        bool key;
    };
    // One gem of either kind is enough. Vehicle 1 gets no key even with a gem, while 3 is treated
    // like 0.
    const std::vector<Case> cases{{0, 0, 0, false}, {1, 0, 0, true}, {0, 1, 0, true},
                                  {1, 0, 1, false}, {0, 0, 1, false}, {1, 0, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gems) + "+" + std::to_string(c.locked) + " vehicle " + std::to_string(c.vehicle));
        gemsOf(c.gems, c.locked);
        const std::shared_ptr<TravelScreen> s = start(10, c.vehicle);
        EXPECT_EQ(s->center != nullptr, c.key);
        if (c.key) { EXPECT_EQ(s->center->caption, UiText::speedUp); }
    }
}

TEST_F(TravelScreenTest, SpeedingUpAddsThreeATickAndLetsTheStreaksReach80) {
    // The gem has to be there before the start, as the key is already decided when start returns.
    gemsOf(1, 0);
    const std::shared_ptr<TravelScreen> s = start(100, 0);
    for (int32_t t = 0; t < 3; ++t) second(*s);
    const int32_t before = s->progress;
    // 480 / 100 is cut to 4.
    ASSERT_EQ(before, 3 * 160 / 100);

    s->center->perform();
    ASSERT_EQ(dialogText(), UiText::doWantGoTo);
    ASSERT_TRUE(GameCanvas::messageDialog->left);
    // Without a gem left, yes does nothing and the question stays.
    gemsOf(0, 0);
    // The gems are counted again on yes, not only when the key was offered, since they may be gone
    // by then.
    GameCanvas::messageDialog->left->perform();
    EXPECT_FALSE(s->spedUp);
    EXPECT_EQ(dialogText(), UiText::doWantGoTo);
    gemsOf(0, 1);
    GameCanvas::messageDialog->left->perform();
    EXPECT_TRUE(s->spedUp);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_EQ(s->center, nullptr);

    // No time passes here, so the gain comes from ticks alone: from 4 to 34 after ten.
    for (int32_t tick = 1; tick <= 10; ++tick) {
        s->update();
        EXPECT_EQ(s->progress, before + 3 * tick);
    }
    EXPECT_TRUE(sentOf(42).empty() && sentOf(-28).empty());
    // gameTick is moved by hand because update is called directly, outside the canvas's loop.
    for (int32_t tick = 0; tick < 300; ++tick) {
        GameCanvas::gameTick = tick;
        s->update();
    }
    EXPECT_EQ(s->speed, 80);
    EXPECT_EQ(arrivals(), 1u);

    // No closes the question, nothing else.
    gemsOf(1, 0);
    const std::shared_ptr<TravelScreen> again = start(100, 0);
    again->center->perform();
    GameCanvas::messageDialog->right->perform();
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_FALSE(again->spedUp);
    for (int32_t tick = 0; tick < 300; ++tick) {
        GameCanvas::gameTick = tick;
        again->update();
    }
    // Over the same 300 ticks, a trip that was not sped up stops at 25 instead of 80.
    EXPECT_EQ(again->speed, 25);
}

TEST_F(TravelScreenTest, ATripOfNoLengthArrivesAfterTwoSeconds) {
    // Neither length may be used as a divisor or delay the end: progress is full after one second
    // and the request follows at 0 + 2.
    for (const int16_t duration : {int16_t{0}, int16_t{-5}}) {
        SCOPED_TRACE(duration);
        recording->sent.clear();
        const std::shared_ptr<TravelScreen> s = start(duration, 0);
        second(*s);
        EXPECT_EQ(s->progress, 160);
        EXPECT_EQ(arrivals(), 0u);
        second(*s);
        EXPECT_EQ(arrivals(), 1u);
    }
}

TEST_F(TravelScreenTest, ANewTripResetsProgressAndFlagsButKeepsOffsetAndStreaks) {
    gemsOf(1, 0);
    // Sped up, the trip gains three a tick, so 80 ticks bring it to its end without the clock.
    const std::shared_ptr<TravelScreen> s = start(2, 0);
    s->center->perform();
    GameCanvas::messageDialog->left->perform();
    for (int32_t tick = 0; tick < 80; ++tick) {
        GameCanvas::gameTick = tick;
        s->update();
    }
    ASSERT_TRUE(s->arrivalSent);
    // Set by hand so that the first tick of the new trip has something to release.
    GameMessageHandler::holdMessages = true;
    const int32_t offset = s->vehicleOffset, speed = s->speed;
    const auto farX = s->farX, nearX = s->nearX;

    // Time that passed before the new start must not count towards it, which the zero seconds at
    // the end confirm.
    h.advanceClock(5000);
    EXPECT_EQ(start(10, 0), s);
    EXPECT_EQ(s->progress, 0);
    EXPECT_EQ(s->elapsedSeconds, 0);
    EXPECT_FALSE(s->arrivalSent);
    EXPECT_FALSE(s->spedUp);
    EXPECT_EQ(s->center, s->speedUpCommand);
    EXPECT_EQ(s->vehicleOffset, offset);
    EXPECT_EQ(s->speed, speed);
    EXPECT_EQ(s->farX, farX);
    EXPECT_EQ(s->nearX, nearX);
    // Messages flow again from the first tick of the trip.
    s->update();
    EXPECT_FALSE(GameMessageHandler::holdMessages);
    EXPECT_EQ(s->elapsedSeconds, 0);
}

// One real frame of each vehicle, its pixels read back.
class TravelFrameTest : public TravelScreenTest {
protected:
    static constexpr uint32_t kShip = 0xD02020, kSub = 0xE0C000;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TravelScreenTest::SetUp());
        GraphicsContext::setPainter(nullptr);
        sizeCanvas(hostWidth, hostHeight);
        // Read once the canvas has its size, because the zoom picks both the picture folder and
        // the pixel size: at zoom 2 the ship is 144 x 190 pixels under res/x2.
        z = GraphicsContext::zoomLevel;
        const std::string x = "res/x" + std::to_string(z) + "/mainImage/";
        tsupport::writePng(h.resourceRoot(), x + "myTexture2dfutherShip", 72 * z, 95 * z,
                           tsupport::makePixels(72 * z, 95 * z, [](int, int) { return tsupport::rgb(kShip); }));
        tsupport::writePng(h.resourceRoot(), x + "taungam", 144 * z, 79 * z,
                           tsupport::makePixels(144 * z, 79 * z, [](int, int) { return tsupport::rgb(kSub); }));
    }
    // Reads the middle of a logical pixel, away from blended edges: at zoom 2, logical 10 is read
    // at 21.
    engine::Rgba8 at(const engine::FrameImage& f, int32_t x, int32_t y) const { return f.at(x * z + z / 2, y * z + z / 2); }
    int32_t z = 1;
};

TEST_F(TravelFrameTest, EachVehicleOverItsOwnSeaOrSky) {
    struct Case {
        int8_t vehicle;
        uint32_t fill, vehicleColour, far, near;
    };
    // The rows differ in all four colours, so a vehicle drawn over the other's background fails.
    const std::vector<Case> cases{{0, 0x000000, kShip, 0xE1DEDE, 0xE3E3E3}, {1, 0x2EA4FF, kSub, 0xA9FEFF, 0x72FDFF}};
    const int32_t w = GameCanvas::width, hh = GameCanvas::height;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.vehicle));
        const std::shared_ptr<TravelScreen> s = start(10, c.vehicle);
        // The streaks and the vehicle are put at known places, so that the probes below do not
        // depend on random positions.
        s->farX.fill(40);
        s->nearX.fill(w / 3);
        s->vehicleOffset = c.vehicle == 1 ? 0 : w / 2;
        s->elapsedSeconds = 5;
        h.step(1);
        ASSERT_EQ(GameCanvas::currentScreen, s);
        // Taken after the step from the screen's own fields, as the frame may have moved them.
        const int32_t shipX = s->vehicleOffset + s->progress;
        ASSERT_LT(shipX, w);
        const engine::FrameImage f = h.readFrame();
        EXPECT_TRUE(tsupport::nearRgb(at(f, shipX, hh / 2), c.vehicleColour));
        EXPECT_TRUE(tsupport::nearRgb(at(f, s->farX[3] + 5, s->farY[3] + 1), c.far));
        EXPECT_TRUE(tsupport::nearRgb(at(f, s->nearX[3] + 9, s->nearY[3] + 1), c.near));
        EXPECT_TRUE(tsupport::nearRgb(at(f, w - 5, s->farY[6] + 7), c.fill));
    }
}

}  // namespace
}  // namespace screenstest
