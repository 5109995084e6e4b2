// The countdown box: its seconds by text length, the count on the millisecond clock, its
// time-out, its place by canvas width, the button images (missing art included) and its paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/RecordingPainter.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "support/Harness.h"
#include "ui/Command.h"
#include "ui/CountdownNotice.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "world/WorldScreen.h"

namespace {

std::string repeat(const std::string& unit, int32_t n) {
    std::string s;
    for (int32_t i = 0; i < n; ++i) s += unit;
    return s;
}

// Keeps the statics the notice depends on in a known state: the clock moves only when a test
// advances it, and the button images start out missing.
class CountdownTest : public ::testing::Test {
protected:
    static constexpr int64_t kStart = 5'000'000;

    void SetUp() override {
        engine::Clock::useManual(kStart);
        GameCanvas::width = 240;
        WorldScreen::imgKeyCap = nullptr;
        WorldScreen::imgKeyCapDone = nullptr;
        accept = std::make_shared<Command>("Yes", 1);
        other = std::make_shared<Command>("No", 2);
    }
    void TearDown() override {
        WorldScreen::imgKeyCap = nullptr;
        WorldScreen::imgKeyCapDone = nullptr;
        // instance is static and would keep the notice, with its commands, for the next test.
        if (WorldScreen::instance) WorldScreen::instance->countdown = nullptr;
        engine::Clock::useReal();
    }

    // A notice held by the world screen, as the world screen keeps it.
    std::shared_ptr<CountdownNotice> shown(const std::string& text) {
        // The world screen has one slot, so a second call replaces the notice of the first; a
        // closed notice is one that has left that slot.
        auto n = std::make_shared<CountdownNotice>();
        n->show(text, accept, other);
        WorldScreen::getInstance()->countdown = n;
        return n;
    }
    static bool held(const std::shared_ptr<CountdownNotice>& n) { return WorldScreen::getInstance()->countdown == n; }

    std::shared_ptr<Command> accept, other;
};

TEST_F(CountdownTest, FreshNoticeIsIdle) {
    CountdownNotice n;
    EXPECT_EQ(n.width, 120);
    EXPECT_TRUE(n.lines.empty());
    engine::Clock::advance(100000);
    n.update();   // idle: nothing counts, nothing is placed
    EXPECT_EQ(n.secondsLeft, 0);
    EXPECT_EQ(n.x, 0);
}

TEST_F(CountdownTest, SecondsFollowTheTextLengthInUtf16Units) {
    struct Case {
        std::string text;
        int32_t seconds;
    };
    // The seconds are the units divided by 3, rounded down, but at least 15: 47 / 3 = 15, 48 / 3 =
    // 16, 90 / 3 = 30. A character beyond the basic plane counts as two units, so 30 of them give
    // 60 / 3 = 20.
    const std::vector<Case> cases = {
        {"", 15},
        {repeat("a", 44), 15},
        {repeat("a", 45), 15},
        {repeat("a", 47), 15},
        {repeat("a", 48), 16},
        {repeat("a", 90), 30},
        {repeat("\xE1\xBB\x87", 44), 15},       // 44 units in 132 bytes
        {repeat("\xE1\xBB\x87", 60), 20},       // not 180 bytes / 3
        {repeat("\xF0\x9F\x98\x80", 30), 20},   // 30 characters, 60 units
    };
    for (const Case& c : cases) {
        CountdownNotice n;
        n.show(c.text, accept, other);
        EXPECT_EQ(n.secondsLeft, c.seconds) << c.text.size() << " bytes";
        // The text stays one line whatever its length here, even when empty, and the height is the
        // same for each case.
        EXPECT_EQ(n.lines, (std::vector<std::string>{c.text}));
        EXPECT_EQ(n.height, 29);
        EXPECT_EQ(n.acceptCommand, accept);
        EXPECT_EQ(n.otherCommand, other);
    }
}

TEST_F(CountdownTest, CountsWholeSecondsFromTheShowAndClosesAtZero) {
    for (const auto& [units, seconds] : std::vector<std::pair<int32_t, int32_t>>{{44, 15}, {45, 15}, {90, 30}}) {
        engine::Clock::useManual(kStart);
        const std::shared_ptr<CountdownNotice> n = shown(repeat("x", units));
        // the first second is counted a full second after the show, not at once
        n->update();
        engine::Clock::advance(999);
        n->update();
        EXPECT_EQ(n->secondsLeft, seconds);
        engine::Clock::advance(1);
        n->update();
        EXPECT_EQ(n->secondsLeft, seconds - 1);
        int64_t elapsed = 1000;
        // The limit of 100000 ms ends the loop if the notice never closes; the longest case needs
        // 30000.
        while (held(n) && elapsed < 100000) {
            engine::Clock::advance(250);
            elapsed += 250;
            n->update();
            // The update that closes the notice also empties it, so the count is compared only
            // while it is held.
            if (held(n)) {
                ASSERT_EQ(n->secondsLeft, seconds - static_cast<int32_t>(elapsed / 1000)) << elapsed;
            }
        }
        // It closes in the very update that brings the count to zero: 15 seconds end at 15000 ms,
        // not one second later.
        EXPECT_EQ(elapsed, seconds * 1000) << units;
        EXPECT_FALSE(held(n));
        EXPECT_TRUE(n->lines.empty());   // idle again once dropped
    }
}

TEST_F(CountdownTest, ASlowClockCountsOneSecondPerUpdate) {
    const std::shared_ptr<CountdownNotice> n = shown("trade?");
    engine::Clock::advance(5000);
    n->update();
    EXPECT_EQ(n->secondsLeft, 14);   // the gap counts once, from the new time on
    // 999 ms after the late update is still short of a second measured from it; measured from the
    // show, the missed seconds would be made up one by one.
    engine::Clock::advance(999);
    n->update();
    EXPECT_EQ(n->secondsLeft, 14);
}

TEST_F(CountdownTest, NoticeAtZeroClosesOnTheNextUpdate) {
    const std::shared_ptr<CountdownNotice> n = shown("trade?");
    // The clock stands still here, so closing does not wait for another second.
    n->secondsLeft = 0;
    n->update();
    EXPECT_FALSE(held(n));
}

TEST_F(CountdownTest, ClosingLeavesANewerNoticeInPlace) {
    const std::shared_ptr<CountdownNotice> old = shown("first");
    const std::shared_ptr<CountdownNotice> newer = shown("second");
    // old is no longer in the slot; when it times out it may clear the slot only if it is still
    // the one held there.
    old->secondsLeft = 0;
    old->update();
    EXPECT_TRUE(held(newer));
}

TEST_F(CountdownTest, PlacementByCanvasWidth) {
    struct Case {
        int32_t canvasWidth, x, y;
    };
    // The box is 120 px wide. At 325 it starts at 325 - 5 - 120 = 200; one pixel more gives the
    // other placement, 326 - 55 - 120 = 151, and y changes from 45 to 5.
    const std::vector<Case> cases = {
        {240, 115, 45},
        {325, 200, 45},   // 5 px from the right edge
        {326, 151, 5},    // from here on 55 px from it, at the top
        {1024, 849, 5},
    };
    for (const Case& c : cases) {
        GameCanvas::width = c.canvasWidth;
        const std::shared_ptr<CountdownNotice> n = shown("trade?");
        n->update();
        EXPECT_EQ(n->x, c.x) << c.canvasWidth;
        EXPECT_EQ(n->y, c.y) << c.canvasWidth;
        EXPECT_EQ(accept->x, c.x - 35);
        EXPECT_EQ(accept->y, c.y);
        EXPECT_EQ(other->x, 0);   // never placed
    }
}

TEST_F(CountdownTest, ButtonsTakeTheImagesAndTheirSize) {
    // The image is made in screen pixels, so its size is multiplied by the zoom level; the command
    // must divide it out again to get 30 x 22. The focus image has another size, which shows that
    // it does not decide the button's.
    WorldScreen::imgKeyCap = Image::createImage(30 * GraphicsContext::zoomLevel, 22 * GraphicsContext::zoomLevel);
    WorldScreen::imgKeyCapDone = Image::createImage(4, 4);
    CountdownNotice n;
    n.show("trade?", accept, other);
    for (const auto& c : {accept, other}) {
        EXPECT_EQ(c->image, WorldScreen::imgKeyCap);
        EXPECT_EQ(c->focusImage, WorldScreen::imgKeyCapDone);
        EXPECT_EQ(c->w, 30);
        EXPECT_EQ(c->h, 22);
    }
}

// No game art ships, so the button image is missing on the normal path.
TEST_F(CountdownTest, MissingButtonImageGivesTheDefaultCommandSize) {
    accept->makeWide();   // whatever size the command had before
    CountdownNotice n;
    ASSERT_NO_THROW(n.show("trade?", accept, other));
    for (const auto& c : {accept, other}) {
        EXPECT_EQ(c->image, nullptr);
        EXPECT_EQ(c->w, GameScreen::commandWidth);
        EXPECT_EQ(c->h, GameScreen::commandHeight);
    }
    EXPECT_EQ(n.secondsLeft, 15);
}

TEST_F(CountdownTest, PerformDoesNothing) {
    const std::shared_ptr<CountdownNotice> n = shown("trade?");
    // 1 is the number the accept command was made with, yet the notice neither closes nor changes
    // its count.
    n->perform(1, std::any());
    EXPECT_TRUE(held(n));
    EXPECT_EQ(n->secondsLeft, 15);
}

// The paint on a started host, so the fonts exist.
class CountdownPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<Main>();
        h.start(*host);
        h.fixedStep(Main::kSetUpStep);
        ASSERT_TRUE(GameCanvas::instance);
        ASSERT_TRUE(BitmapFont::regular && BitmapFont::boldYellow);
        WorldScreen::imgKeyCap = nullptr;
        GraphicsContext::setPainter(&painter);
    }
    // The context was given a pointer to the painter, a member of this fixture, so it must be
    // dropped before the fixture is destroyed.
    void TearDown() override { GraphicsContext::setPainter(nullptr); }

    tsupport::EngineHarness h;
    std::shared_ptr<Main> host;
    engine::RecordingPainter painter;
};

TEST_F(CountdownPaintTest, BoxTextButtonAndTheSecondsUnderIt) {
    auto accept = std::make_shared<Command>("Yes", 1);
    CountdownNotice n;
    n.show("Bob want to trade", accept, std::make_shared<Command>("No", 2));
    n.update();
    // update() gives the box its place; clearing after it leaves just the records of the one
    // paint.
    painter.clearRecords();
    n.paint(*Main::g);

    const float z = static_cast<float>(GraphicsContext::zoomLevel);
    // the white box, inset one pixel inside its black edge
    const auto fills = painter.of(engine::PaintRecord::Kind::Fill);
    const bool box = std::any_of(fills.begin(), fills.end(), [&](const engine::PaintRecord& r) {
        return r.screen.x == (n.x + 1) * z && r.screen.y == (n.y + 6) * z && r.screen.w == (n.width - 2) * z &&
               r.color.r == 1.0f && r.color.g == 1.0f && r.color.b == 1.0f;
    });
    const auto textures = painter.of(engine::PaintRecord::Kind::Texture);
    // The box may also arrive as a drawn texture; then place and width are compared but not the
    // colour.
    const bool boxAsTexture = std::any_of(textures.begin(), textures.end(), [&](const engine::PaintRecord& r) {
        return r.screen.x == (n.x + 1) * z && r.screen.y == (n.y + 6) * z && r.screen.w == (n.width - 2) * z;
    });
    EXPECT_TRUE(box || boxAsTexture);

    std::vector<std::string> texts;
    for (const auto& r : painter.of(engine::PaintRecord::Kind::Label)) texts.push_back(r.text);
    for (const auto& r : painter.of(engine::PaintRecord::Kind::Label)) {
        // The text has 17 units, under 45, so the count shows 15. Without such a label this loop
        // checks nothing, which is why its presence is tested again below.
        if (r.text != "15") continue;
        // centred on the button, below it
        const float centre = r.screen.x + r.screen.w / 2;
        EXPECT_NEAR(centre, (accept->x + accept->w / 2.0f) * z, z);
        EXPECT_GE(r.screen.y, (accept->y + accept->h) * z);
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "15"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Bob want to trade"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Yes"), texts.end());
}

}  // namespace
