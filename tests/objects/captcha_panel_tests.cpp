// The captcha figure: eased movement, the dive, its frames and the close.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gfx/Image.h"
#include "objects_fixture.h"
#include "support/HostFixture.h"
#include "world/objects/CaptchaPanel.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"

namespace objtest {
namespace {

// Checks the static state of CaptchaPanel after counted paints: its position, target, frame, dive
// counter and the effect left on closing. Each test sets up the hero, the camera and the tick,
// paints, and reads the fields back, or the recorded textures in the drawing test. The tick stands
// still while paint loops, so at 3 the target is taken anew on each paint. Panel and world live in
// statics that outlast a test, which is why SetUp and TearDown both put them back.
class CaptchaPanelTest : public ObjectsTest {
protected:
    void SetUp() override {
        // A fatal assertion in the base SetUp returns only from that function; the wrapper ends
        // this SetUp too, before the hero is built.
        ASSERT_NO_FATAL_FAILURE(ObjectsTest::SetUp());
        CaptchaPanel::reset();
        CaptchaPanel::mobImage = nullptr;
        WorldScreen::captchaPicture = nullptr;
        WorldScreen::camX = WorldScreen::camY = 0;
        EffectTable::effects.removeAllElements();
        GameCanvas::gameTick = 3;   // a tick divisible by 3: the follow target is taken
        // The null comes first so that getMyChar cannot hand back the hero of an earlier test; the
        // world below follows the same order.
        Char::myChar = nullptr;
        hero = Char::getMyChar();
        hero->x = 120;
        hero->y = 140;
        hero->dir = 1;
        WorldScreen::instance = nullptr;
        world = WorldScreen::getInstance();
    }
    void TearDown() override {
        CaptchaPanel::reset();
        CaptchaPanel::mobImage = nullptr;
        EffectTable::effects.removeAllElements();
        WorldScreen::instance = nullptr;
        Char::myChar = nullptr;
        ObjectsTest::TearDown();
    }
    void paint(int n = 1) {
        for (int i = 0; i < n; ++i) CaptchaPanel::paint(g, hero->x, hero->y);
    }
    GraphicsContext g;
    std::shared_ptr<Char> hero;
    std::shared_ptr<WorldScreen> world;
};

TEST_F(CaptchaPanelTest, FromTheOriginAQuarterOfTheDistancePerPaintWithSixteenthsCarried) {
    // behind the hero facing right: x 100; 40 above its feet: y 100
    std::vector<int32_t> ys, xs;
    for (int i = 0; i < 5; ++i) {
        paint();
        ys.push_back(CaptchaPanel::y);
        xs.push_back(CaptchaPanel::x);
    }
    // Each paint adds four times the distance to the carry and moves by the sum shifted right by
    // 4. From 0 towards 100: 400 gives 25, carry 0; 75 left gives 300, so 18, carry 12; 57 left
    // gives 228 + 12 = 240, exactly 15, so 58.
    EXPECT_EQ(ys, (std::vector<int32_t>{25, 43, 58, 68, 76}));
    EXPECT_EQ(xs, ys);
    EXPECT_EQ(CaptchaPanel::yFraction, 8);

    // upwards the shift rounds toward minus infinity and the carry stays positive
    CaptchaPanel::reset();
    hero->y = 20;   // target y -20
    paint(2);
    // First -80 shifts to -5 with no rest, then -60 shifts to -4, and -60 + 64 leaves the carry of
    // 4. Rounding toward zero would end at -8.
    EXPECT_EQ(CaptchaPanel::y, -9);
    EXPECT_EQ(CaptchaPanel::yFraction, 4);
}

TEST_F(CaptchaPanelTest, FollowsBehindTheHeroAndFacesIt) {
    struct Row {
        int32_t heroDir, cam, tick;
        int32_t targetX, dir;
    };
    for (const Row& r : {Row{1, 0, 3, 100, 1}, Row{-1, 0, 3, 140, 1}, Row{1, 30, 3, 70, 1},
                         Row{1, 0, 4, 0, 1}, Row{1, 200, 4, 0, -1}}) {
        // Puts the target back to 0, so the rows at tick 4 read 0: no target was taken.
        CaptchaPanel::reset();
        hero->dir = r.heroDir;
        WorldScreen::camX = r.cam;
        GameCanvas::gameTick = r.tick;
        paint();
        EXPECT_EQ(CaptchaPanel::targetX, r.targetX) << r.heroDir << " " << r.cam << " " << r.tick;
        // With the camera at 200 the hero is at 120 - 200 = -80 on screen, left of the panel at 0,
        // so it faces left.
        EXPECT_EQ(CaptchaPanel::dir, r.dir) << r.cam;
    }
}

TEST_F(CaptchaPanelTest, ADiveLastsFivePaintsAndASecondRequestRestartsNothing) {
    CaptchaPanel::diving = true;
    paint(2);
    EXPECT_EQ(CaptchaPanel::targetY, 140);   // the feet
    EXPECT_EQ(CaptchaPanel::targetX, 120);
    CaptchaPanel::diving = true;             // asked again mid-dive
    paint(2);
    EXPECT_TRUE(CaptchaPanel::diving);
    paint();
    EXPECT_FALSE(CaptchaPanel::diving);
    EXPECT_EQ(CaptchaPanel::diveTicks, 0);
    paint();
    EXPECT_EQ(CaptchaPanel::targetY, 100);   // following again
}

TEST_F(CaptchaPanelTest, TheFrameChangesEveryFivePaints) {
    std::vector<int32_t> frames;
    for (int i = 0; i < 15; ++i) {
        paint();
        frames.push_back(CaptchaPanel::frame);
    }
    // The fifth paint already switches the frame before it is read, so the first run has four
    // entries and the later ones five.
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0}));
}

TEST_F(CaptchaPanelTest, ClosingLeavesEffect18AndTheNextStartsWhereItVanished) {
    WorldScreen::camX = 10;
    WorldScreen::camY = 20;
    world->heldMonster = std::make_shared<Monster>();
    paint(3);
    const int32_t x = CaptchaPanel::x, y = CaptchaPanel::y;
    CaptchaPanel::hideRequested = true;
    paint();
    EXPECT_FALSE(CaptchaPanel::hideRequested);
    EXPECT_EQ(world->heldMonster, nullptr);
    ASSERT_EQ(EffectTable::effects.size(), 1u);
    const EffectTemplate& e = *EffectTable::effects.elementAt(0);
    EXPECT_EQ(e.id, 18);
    // The panel keeps screen coordinates and the effect world coordinates, so the camera's 10 and
    // 20 are added back.
    EXPECT_EQ(e.x, x + 10);
    EXPECT_EQ(e.y, y + 20);
    EXPECT_EQ(e.loops, 10);
    EXPECT_EQ(CaptchaPanel::targetX, -10);
    EXPECT_EQ(CaptchaPanel::targetY, -20);

    // the world stops painting it; the next captcha eases from the last spot
    const int32_t lastX = CaptchaPanel::x, lastY = CaptchaPanel::y;
    world->heldMonster = std::make_shared<Monster>();
    paint();
    // No reset lies between the two captchas. The tolerance of 1 covers the carried sixteenths and
    // the rounding of the division.
    EXPECT_NEAR(CaptchaPanel::y, lastY + (CaptchaPanel::targetY - lastY) / 4, 1);
    EXPECT_NEAR(CaptchaPanel::x, lastX + (CaptchaPanel::targetX - lastX) / 4, 1);
}

TEST_F(CaptchaPanelTest, DrawsThePictureAndTheMirroredFigure) {
    CaptchaPanel::mobImage = Image::createImage(40, 120);
    WorldScreen::captchaPicture = Image::createImage(30, 20);
    // The picture is expected at 200, not at the 175 that a quarter step towards 100 gives:
    // drawing uses the spot held before the move.
    CaptchaPanel::x = 200;   // right of the hero: faces left
    CaptchaPanel::y = 100;
    painter.clearRecords();
    paint();
    const auto textures = painter.of(engine::PaintRecord::Kind::Texture);
    ASSERT_GE(textures.size(), 2u);
    const engine::PaintRecord& picture = textures.front();
    EXPECT_EQ(picture.textureId, WorldScreen::captchaPicture->texture->id());
    EXPECT_FLOAT_EQ(picture.screen.x, 200 - 15);
    EXPECT_FLOAT_EQ(picture.screen.y, 60 - 10);
    const engine::PaintRecord& figure = textures.back();
    EXPECT_EQ(figure.textureId, CaptchaPanel::mobImage->texture->id());
    EXPECT_TRUE(figure.flipX());
    const engine::Rect k = tsupport::coveredRect(figure.screen);
    // The 120 high sheet holds three frames, so one is 40 by 40 and half of it is 20.
    EXPECT_FLOAT_EQ(k.w, 40);
    EXPECT_FLOAT_EQ(k.x, 200 - 20);
    EXPECT_FLOAT_EQ(k.y, 103 - 20);   // 3 below, no bob at this tick
}

}  // namespace
}  // namespace objtest
