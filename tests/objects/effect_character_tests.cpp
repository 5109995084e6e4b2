// The effect character: plain between actions, the flame trail, the rise and dash, and the grab.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "char_paint_fixture.h"
#include "world/objects/chars/EffectCharacter.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"

namespace objtest {
namespace {

// Drives one EffectCharacter through its actions and checks position, pose, spawned effects and
// damage to its targets. A test starts an action with setAction, or a grab with attachEffect, then
// repeats tick or update until the action value changes. Loops are capped, so an action that never
// ends fails an expectation rather than hanging. EffectTable::effects and WorldScreen::charList
// are global and are emptied both before and after each test.
class EffectCharacterTest : public CharPaintTest {
protected:
    void SetUp() override {
        // A fatal failure inside the base SetUp would only return from that function, so this
        // check stops here before the lists and the character are used.
        ASSERT_NO_FATAL_FAILURE(CharPaintTest::SetUp());
        EffectTable::effects.removeAllElements();
        WorldScreen::charList.removeAllElements();
        e = std::make_shared<EffectCharacter>();
        e->x = 100;
        e->y = 200;
        // Facing left at the start lets a test see both the turn towards a target on the right and
        // the return afterwards.
        e->dir = -1;
        e->status = Char::STATUS_STAND;
    }
    void TearDown() override {
        EffectTable::effects.removeAllElements();
        WorldScreen::charList.removeAllElements();
        CharPaintTest::TearDown();
    }
    std::shared_ptr<Char> target(int32_t tx, int32_t ty) {
        auto t = std::make_shared<Char>();
        t->x = tx;
        t->y = ty;
        t->hp = t->maxHp = 100;
        return t;
    }
    // One tick: update, then the frame's paint.
    void tick() {
        // The tick counter advances before update and paint, so both see the same new value.
        ++GameCanvas::gameTick;
        e->update();
        e->paint(g);
    }
    // The effects of that id added so far, as x positions.
    static std::vector<int32_t> effectXs(int32_t id) {
        std::vector<int32_t> xs;
        for (const auto& ef : EffectTable::effects)
            if (ef->id == id) xs.push_back(ef->x);
        return xs;
    }
    std::shared_ptr<EffectCharacter> e;
};

TEST_F(EffectCharacterTest, WithoutAnActionItIsAPlainCharacter) {
    // Actions 0 to 3 are the ones the other tests run, so these values lie on both sides of that
    // range.
    for (int32_t action : {-1, 4, -7}) {
        auto plain = std::make_shared<Char>();
        // The casts give both list entries one type, which the braced list needs in order to be
        // deduced.
        for (Char* ch : {static_cast<Char*>(plain.get()), static_cast<Char*>(e.get())}) {
            ch->x = 100;
            ch->y = 200;
            ch->head = kHeadPart;
            ch->leg = kLegPart;
            ch->body = kBodyPart;
            ch->bag = -1;
            ch->status = Char::STATUS_RUN;
            ch->vx = 3;
            ch->mountX = -50;
        }
        e->action = static_cast<int8_t>(action);
        plain->update();
        e->update();
        EXPECT_EQ(e->x, plain->x) << action;
        // The cast to Char selects the base class's frame, even where the derived class has a
        // member of that name.
        EXPECT_EQ(static_cast<Char&>(*e).frame, plain->frame) << action;   // the body frame
        painter.clearRecords();
        plain->paint(g);
        const std::vector<int32_t> plainIds = drawnIds();
        painter.clearRecords();
        e->paint(g);
        EXPECT_EQ(drawnIds(), plainIds) << action;
        // Two empty lists would also compare equal, so this proves that something was drawn.
        EXPECT_FALSE(plainIds.empty());
    }
}

TEST_F(EffectCharacterTest, FlameTrailToAPoint100PixelsRight) {
    auto a = target(150, 200), b = target(200, 200);
    GameCanvas::gameTick = 0;
    e->setAction(0, 200, 200, {a, b}, {5, 7});
    EXPECT_EQ(e->dir, 1);
    int trailStart = -1;
    for (int i = 0; i < 40 && e->action == 0; ++i) {
        // The index is taken before the tick, so trailStart is the frame index from which the
        // trail was switched on.
        const int32_t indexBefore = e->frameIndex;
        tick();
        if (e->trailOn && trailStart < 0) trailStart = indexBefore;
    }
    EXPECT_EQ(trailStart, 11);
    EXPECT_EQ(effectXs(19), (std::vector<int32_t>{100}));
    // Flames stand 30 apart, starting 30 ahead of x 100; the last, at 220, is the first to pass
    // the goal at 200.
    EXPECT_EQ(effectXs(103), (std::vector<int32_t>{130, 160, 190, 220}));
    EXPECT_EQ(e->action, -1);
    EXPECT_EQ(e->dir, -1);
    EXPECT_EQ(e->frameIndex, 0);
    EXPECT_FALSE(e->trailOn);
    EXPECT_EQ(a->hp, 95);
    EXPECT_EQ(b->hp, 93);
}

TEST_F(EffectCharacterTest, TableZeroEndingFirstHoldsThePoseWithoutHits) {
    auto a = target(5000, 200);
    e->setAction(0, 5000, 200, {a}, {5});
    // At 5000 the goal is too far for the trail to reach before the pose frames run out, so the
    // action becomes 2 and no damage is dealt.
    for (int i = 0; i < 80 && e->action == 0; ++i) tick();
    EXPECT_EQ(e->action, 2);
    for (int i = 0; i < 60; ++i) tick();
    EXPECT_EQ(e->action, 2);   // until the next command
    EXPECT_EQ(a->hp, 100);
}

TEST_F(EffectCharacterTest, RiseThenDashToThreeTargetsInOrder) {
    auto a = target(160, 200), b = target(60, 150), c3 = target(300, 250);
    e->setAction(1, 300, 200, {a, b, c3}, {1, 2, 3});
    for (int i = 0; i < 20 && e->action == 1; ++i) tick();
    ASSERT_EQ(e->action, 3);
    // The rise lifts the character 15 from its start at 200 before the dash begins.
    EXPECT_EQ(e->y, 185);
    std::vector<int32_t> order;
    const std::shared_ptr<Char> all[] = {a, b, c3};
    for (int i = 0; i < 200 && e->action == 3; ++i) {
        tick();
        for (int k = 0; k < 3; ++k)
            if (all[k]->hp != 100 && (order.empty() || order.back() != k) &&
                std::find(order.begin(), order.end(), k) == order.end())
                order.push_back(k);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2}));
    // Damages of 1, 2 and 3 give every target its own result, so a swapped pairing would show.
    EXPECT_EQ(a->hp, 99);
    EXPECT_EQ(b->hp, 98);
    EXPECT_EQ(c3->hp, 97);
    EXPECT_EQ(e->action, -1);
    EXPECT_EQ(e->targetIndex, 0);
    // The dash ends on the last target at 300, 250 and does not return to the start.
    EXPECT_EQ(e->x, 300);
    EXPECT_EQ(e->y, 250);
    EXPECT_FALSE(effectXs(19).empty());   // the puffs
}

TEST_F(EffectCharacterTest, DashSkipsMissingTargetsAndStaysInsideBothArrays) {
    struct Row {
        const char* what;
        size_t targets;
        bool nullFirst;
        std::vector<int32_t> damages;
        std::vector<int32_t> hpAfter;
    };
    // Targets and damages pair by index. Two targets with the single damage 4 end at 96 and 100,
    // and a null first entry does not shift the rest: the second target still takes 6 and ends at
    // 94.
    for (const Row& r : {Row{"no targets", 0, false, {}, {}}, Row{"fewer damages", 2, false, {4}, {96, 100}},
                         Row{"an empty entry", 2, true, {4, 6}, {0, 94}}}) {
        std::vector<std::shared_ptr<Char>> ts;
        for (size_t i = 0; i < r.targets; ++i) ts.push_back(target(120 + 10 * static_cast<int32_t>(i), 200));
        if (r.nullFirst) ts[0] = nullptr;
        e->x = 100;
        e->y = 200;
        e->setAction(3, 0, 0, ts, r.damages);
        for (int i = 0; i < 50 && e->action == 3; ++i) e->update();
        EXPECT_EQ(e->action, -1) << r.what;
        for (size_t i = 0; i < r.targets; ++i) {
            // The row's 0 for the null entry is only a placeholder that keeps hpAfter aligned with
            // the targets.
            if (ts[i]) {
                EXPECT_EQ(ts[i]->hp, r.hpAfter[i]) << r.what << " " << i;
            }
        }
    }
}

TEST_F(EffectCharacterTest, TheGrabFliesOutThenDragsTheCharacterBack) {
    auto other = target(190, 110);
    other->charId = 77;
    WorldScreen::charList.addElement(other);
    // The hero is not added to charList, so finding id 5 later shows that the player's own
    // character is looked up too.
    hero->charId = 5;
    e->attachEffect(77);
    ASSERT_TRUE(e->grabEffect);
    EXPECT_EQ(e->grabbed, other);
    EXPECT_EQ(e->grabEffect->id, 105);
    EXPECT_EQ(e->grabEffect->x, 100);
    // The effect starts 20 below the character's y of 200.
    EXPECT_EQ(e->grabEffect->y, 220);
    e->action = 2;   // keeps the character's own update out of the way
    e->update();
    EXPECT_EQ(e->grabEffect->x, 130);   // a third of 90
    EXPECT_EQ(e->grabEffect->y, 184);   // a third of -110, truncated
    EXPECT_EQ(e->grabEffect->flipMode, 0);
    EXPECT_FALSE(other->paused);
    // Jumping to frame 30 switches the effect from flying out to coming back.
    e->grabEffect->frameIndex = 30;
    e->update();
    EXPECT_EQ(e->grabEffect->x, 123);   // a quarter of -30 back, truncated
    // The way back aims at the character's own y of 200, not at the starting 220: a quarter of 200
    // - 184 is 4, giving 188.
    EXPECT_EQ(e->grabEffect->y, 188);
    EXPECT_EQ(other->x, 123);
    EXPECT_EQ(other->y, 188);
    EXPECT_TRUE(other->paused);

    e->attachEffect(5);
    EXPECT_EQ(e->grabbed, hero);
    // An unknown id clears the earlier grab, and update has to cope with having nobody to drag.
    e->attachEffect(404);
    EXPECT_EQ(e->grabbed, nullptr);
    EXPECT_NO_THROW(e->update());
}

}  // namespace
}  // namespace objtest
