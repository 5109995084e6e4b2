// The homing dart: its sprite by heading, its hit and the hit's modes, the step limits, the jump
// at a dying target, its trail, and a dart kind the templates lack.
#include <gtest/gtest.h>

#include <algorithm>

#include "monster_fixture.h"

namespace montest {
namespace {

// Throws homing darts at characters built for each case and checks what a dart draws and what it
// does to its target. A test registers a template through addDart, launches with throwAt, then
// steps the dart with update, or with flyOut until it has left EffectObject::effects. The template
// has to be registered before the throw, since a kind without one produces no dart. Camera
// position, map id, recorded icons and the sound count are shared state, so the loops set or clear
// the ones they measure for each case.
class DartTest : public MonsterTest {
protected:
    std::shared_ptr<Char> targetAt(int32_t x, int32_t y, int32_t charId = 0) {
        auto c = std::make_shared<Char>();
        c->x = x;
        c->y = y;
        c->charId = charId;
        c->hp = c->maxHp = 100;
        c->mp = c->maxMp = 100;
        return c;
    }
    // The launch is observed through the effect list: the newest entry of darts() is taken as the
    // dart just thrown, and an empty list gives null, as for a kind without a template.
    std::shared_ptr<CharEffect> throwAt(const std::shared_ptr<Char>& t, int32_t x, int32_t y, int32_t damage = 30,
                                        int32_t mpDamage = 7, int32_t kind = 1) {
        CharEffect::create(x, y, false, damage, mpDamage, t, kind);
        const auto d = darts();
        return d.empty() ? nullptr : d.back();
    }
    // Updates until the dart leaves the effect list; the number of updates.
    static int32_t flyOut(const std::shared_ptr<CharEffect>& d, int32_t limit) {
        int32_t n = 0;
        // The limit is far above the expected 61 or 601 updates, so a dart that never ends fails
        // the count instead of hanging the run.
        while (EffectObject::effects.contains(d) && n < limit) {
            d->update();
            ++n;
        }
        return n;
    }
    GraphicsContext g;
};

TEST_F(DartTest, SpriteBySector) {
    auto t = addDart(1);
    t->headFrames = {{100, 101, 102}};
    t->headOverlayFrames = {{110, 111, 112}};
    struct Case {
        int32_t heading, frame, transform;
    };
    // Headings are degrees and wrap, so 359 gives the same sprite as 0. Three frames cover the
    // circle because the transform turns them: 0, 180 and 90 share frame 0, while 45 takes frame
    // 2, which is head icon 102 and overlay icon 112.
    const Case cases[] = {{0, 0, 0}, {359, 0, 0}, {180, 0, 2}, {90, 0, 5}, {45, 2, 5}, {15, 1, 1}};
    auto d = throwAt(targetAt(500, 500), 10, 20);
    ASSERT_TRUE(d);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        iconDraws.clear();
        // Setting the heading by hand, with no update, keeps the dart at its launch point 10, 20.
        d->heading = c.heading;
        d->paint(g);
        EXPECT_EQ(icons(),
                  (std::vector<Icon>{{100 + c.frame, 10, 20, c.transform}, {110 + c.frame, 10, 20, c.transform}}));
    }
}

TEST_F(DartTest, FirstStepHitAppliesOnceAndRemovesTheDart) {
    addDart(1, 3);
    auto target = targetAt(100, 100);
    auto d = throwAt(target, 110, 95);
    ASSERT_TRUE(d);
    d->update();
    // The template was given 3 steps, yet the count stays at 1 because the hit ends the flight
    // within the update.
    EXPECT_EQ(d->steps, 1);
    // One hit takes 30 hp and 7 mp; a second would leave 40 and 86.
    EXPECT_EQ(target->hp, 70);
    EXPECT_EQ(target->mp, 93);
    EXPECT_TRUE(darts().empty());
}

TEST_F(DartTest, DartJumpsHalfWayToADyingTarget) {
    addDart(1);
    for (const int32_t status : {int32_t(Char::STATUS_DYING), int32_t(Char::STATUS_DEAD), int32_t(Char::STATUS_STAND)}) {
        SCOPED_TRACE(status);
        auto target = targetAt(1000, 0);
        target->status = status;
        auto d = throwAt(target, 0, 0);
        d->update();
        if (status == Char::STATUS_STAND) {
            EXPECT_LT(d->x, 20);
        } else {
            // Half of the 1000 gap is 500; the range up to 510 leaves room for ordinary movement
            // in the same update.
            EXPECT_GE(d->x, 500);
            EXPECT_LT(d->x, 510);
        }
    }
}

TEST_F(DartTest, TimeoutAtTheStepLimitStillHits) {
    addDart(1);
    struct Case {
        int32_t mapId, updates;
    };
    for (const Case& c : {Case{5, 61}, Case{0, 601}}) {
        SCOPED_TRACE(c.mapId);
        TileMap::mapId = c.mapId;
        // The target is too far away to reach, so its lost hp can only come from the timeout.
        auto target = targetAt(100000, 0);
        auto d = throwAt(target, 0, 0);
        EXPECT_EQ(flyOut(d, 1000), c.updates);
        EXPECT_EQ(target->hp, 70);
    }
}

TEST_F(DartTest, HitModesByManaDamageAndTarget) {
    addDart(1);
    struct Case {
        int32_t mpDamage, charId;
        std::vector<int32_t> effects;
        int32_t hp, sounds;
    };
    // With mana damage -100 or -1 the hp stays at 100, and only -100 is silent. With 7 the hp
    // falls to 70, except for character id -100, which still gets effect 81 and the sound but
    // loses nothing.
    const Case cases[] = {
        {-100, 0, {80}, 100, 0},   {-1, 0, {81}, 100, 1},   {7, 0, {80, 81}, 70, 1},
        {-100, -100, {}, 100, 0},  {-1, -100, {81}, 100, 1}, {7, -100, {81}, 100, 1},
    };
    for (const bool inSpan : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.mpDamage << " " << c.charId << " " << inSpan);
            // Moving the camera to 500 puts the hit at x 100 outside the span, which must silence
            // the sound and change nothing else.
            WorldScreen::camX = inSpan ? 0 : 500;
            tsupport::clearTableEffects();
            auto target = targetAt(100, 100, c.charId);
            auto d = throwAt(target, 100, 90, 30, c.mpDamage);
            sound()->playCount = 0;   // after the launch
            d->update();
            std::vector<int32_t> ids;
            for (const tsupport::TableEffect& e : tsupport::tableEffects()) {
                EXPECT_EQ(e.onChar, target.get());
                EXPECT_EQ(e.plays, 1);
                ids.push_back(e.number);
            }
            EXPECT_EQ(ids, c.effects);
            EXPECT_EQ(target->hp, c.hp);
            EXPECT_EQ(sound()->playCount, inSpan ? c.sounds : 0);
        }
    }
}

TEST_F(DartTest, LaunchSoundOnlyInTheCameraSpan) {
    addDart(1);
    // Both ends of the span count as inside: 0 and 240 play, -1 and 241 do not. The y of 5000
    // shows that height plays no part.
    for (const int32_t x : {0, 240, 241, -1}) {
        sound()->playCount = 0;
        throwAt(targetAt(1000, 0), x, 5000);
        EXPECT_EQ(sound()->playCount, x >= 0 && x <= 240 ? 1 : 0) << x;
    }
}

TEST_F(DartTest, FourTailFramesDrawAgesOneToThree) {
    auto t = addDart(1);
    t->tailFrames = {200, 201, 202, 203};
    t->tailUnderFrames = {300, 301};   // shorter: its missing entries draw nothing
    auto d = throwAt(targetAt(100000, 0), 0, 0);
    for (int32_t i = 0; i < 6; ++i) d->update();
    iconDraws.clear();
    d->paint(g);
    std::vector<int32_t> tail, under;
    const std::vector<Icon> drawn = icons();
    for (const Icon& i : drawn) {
        if (i.id >= 200 && i.id < 300) tail.push_back(i.id);
        if (i.id >= 300) under.push_back(i.id);
    }
    // Sorting leaves draw order out of the check, but a frame drawn twice would still fail it.
    std::sort(tail.begin(), tail.end());
    EXPECT_EQ(tail, (std::vector<int32_t>{201, 202, 203}));
    EXPECT_EQ(under, (std::vector<int32_t>{301}));   // the newer half: ages 2 and 1
    // no head rows: no head, and never a modulo by 0
    EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](const Icon& i) { return i.id < 200; }));
}

TEST_F(DartTest, EmptyTailLeavesNoTrail) {
    addDart(1);
    auto d = throwAt(targetAt(100000, 0), 0, 0);
    for (int32_t i = 0; i < 4; ++i) d->update();
    EXPECT_TRUE(d->trail.empty());
}

TEST_F(DartTest, KindWithoutTemplateHitsAtOnce) {
    addDart(1);
    // The target stands far from the launch point, so the immediate loss of 30 hp cannot come from
    // a dart arriving.
    for (const int32_t kind : {-1, 2, 40}) {
        SCOPED_TRACE(kind);
        auto target = targetAt(1000, 1000);
        EXPECT_FALSE(throwAt(target, 0, 0, 30, 7, kind));
        EXPECT_EQ(target->hp, 70);
    }
    // no target: nothing at all
    CharEffect::create(0, 0, false, 30, 7, nullptr, 1);
    EXPECT_TRUE(darts().empty());
}

TEST_F(DartTest, TemplateWithoutStepsStillEndsByItsStepLimit) {
    addDart(1, 0);
    auto d = throwAt(targetAt(100000, 0), 0, 0);
    // With 0 steps the dart cannot close in, so the count of updates alone must end it.
    EXPECT_EQ(flyOut(d, 1000), 61);
}

}  // namespace
}  // namespace montest
