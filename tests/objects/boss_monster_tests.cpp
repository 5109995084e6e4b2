// The three boss classes: their attacks and hits, the roar, the fly-off and landing, the second
// body, the bar, the ground crack and where their effect data comes from.
#include <gtest/gtest.h>

#include <functional>

#include "effect_fixture.h"
#include "monster_fixture.h"
#include "device/GameMath.h"
#include "device/RandomGen.h"
#include "world/objects/monsters/BigMonster.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world/objects/monsters/MonsterVariantC.h"

namespace montest {
namespace {

using engine::PaintRecord;

// Shared ground for the three classes, which have no common doAttack in their base; makeBoss below
// hides that difference.
class BossMonsterTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        // Each class keeps its effect data and shadow in statics. Clearing them makes every test
        // start unloaded, so the constructor's load path runs again and nothing drawn comes from
        // an earlier test.
        BigMonster::effectData = MonsterVariantC::effectData = EffectMonster::effectData = nullptr;
        BigMonster::shadowImage = MonsterVariantC::shadowImage = EffectMonster::shadowImage = nullptr;
        WorldScreen::screenShake = 0;
        // A fixed seed makes the random smoke positions repeat from run to run.
        GameMath::rng = RandomGen(5);
        loadTemplates(80);
    }

    // A set whose frames each draw one 4 x 4 part.
    static std::shared_ptr<EffectDataReader> drawable() {
        // The set is encoded to bytes and read back, so the reader is filled through its own
        // parser and not by hand.
        auto r = std::make_shared<EffectDataReader>();
        r->readData(efftest::encode(sheetSpec()));
        r->image = Image::createBlank(16, 16);
        return r;
    }
    // All frames refer to part 0. The 41 frames cover indexes 0 to 40, which includes frame 37,
    // the one the second form of EffectMonster stands in.
    static efftest::SetSpec sheetSpec() {
        efftest::SetSpec s;
        s.parts = {{0, 0, 0, 4, 4}};
        for (int32_t i = 0; i < 41; ++i) s.frames.push_back({{0, 0, 0}});
        return s;
    }

    // With 100 hit points, the damage taken can be read straight off what is left.
    std::shared_ptr<Char> target(int32_t x, int32_t y) {
        auto c = std::make_shared<Char>();
        c->x = x;
        c->y = y;
        c->hp = c->maxHp = 100;
        return c;
    }

    // Fills are drawn as 1 x 1 textures of their colour.
    std::vector<PaintRecord> fills() const { return pick(true); }
    std::vector<PaintRecord> textures() const { return pick(false); }
    // Splits the recorded textures by size and keeps their draw order, so callers can index the
    // parts of the bar. Test images must therefore be larger than 1 x 1, or they would count as
    // fills.
    std::vector<PaintRecord> pick(bool fill) const {
        std::vector<PaintRecord> out;
        for (const PaintRecord& r : painter.of(PaintRecord::Kind::Texture)) {
            if ((r.textureWidth == 1 && r.textureHeight == 1) == fill) out.push_back(r);
        }
        return out;
    }
    GraphicsContext g;
};

using Attack = std::function<void(const boss::Targets&, const boss::Damages&)>;
// Pairs the base pointer, used for update and state, with a closure that calls doAttack on the
// concrete type. Both share ownership of the same object.
struct Boss {
    std::shared_ptr<Monster> m;
    Attack attack;
};

// Any name other than "big" or "c" gives an EffectMonster. `kind` is the attack to run, not the
// last constructor argument, which is fixed for each class. All are made at x 300 and end up at
// 320, since the constructors add 20.
Boss makeBoss(const std::string& member, int32_t kind) {
    if (member == "big") {
        auto b = std::make_shared<BigMonster>(0, 300, 200, 71, 500, 500, 0);
        return {b, [b, kind](const auto& t, const auto& d) { b->doAttack(t, d, kind); }};
    }
    if (member == "c") {
        auto c = std::make_shared<MonsterVariantC>(0, 300, 200, 72, 500, 500, 3);
        return {c, [c, kind](const auto& t, const auto& d) { c->doAttack(t, d, kind); }};
    }
    auto e = std::make_shared<EffectMonster>(0, 300, 200, 70, 500, 500, 0);
    return {e, [e, kind](const auto& t, const auto& d) { e->doAttack(t, d, kind); }};
}

// Plays every attack tick by tick and notes when the hit lands and when the boss first stands.
// `hitAt` and `length` count update calls from 1, so {"big", 3, 8, 12} hits in the 8th update and
// stands in the 12th.
TEST_F(BossMonsterTest, EachAttackHitsOnceAtItsIndexThenStands) {
    struct Case {
        std::string member;
        int32_t kind, hitAt, length;
        bool dart, hitEffect, moves;
    };
    const Case cases[] = {
        {"big", 3, 8, 12, false, true, true},     {"big", 4, 8, 17, false, true, false},
        {"c", 0, 8, 12, false, true, true},       {"c", 1, 8, 12, true, false, false},
        {"c", 2, 12, 21, false, true, true},      {"effect", 0, 8, 12, true, false, false},
        {"effect", 1, 18, 23, false, true, true}, {"effect", 2, 13, 24, false, false, false},
    };
    addDart(24);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member + " kind " + std::to_string(c.kind));
        // Effects and the screen shake are shared by all rows, so leftovers would spoil the counts
        // at the end of the next one.
        tsupport::clearTableEffects();
        EffectObject::effects.removeAllElements();
        WorldScreen::screenShake = 0;
        Boss b = makeBoss(c.member, c.kind);
        auto victim = target(100, 180);
        b.attack({victim}, {7});
        EXPECT_EQ(b.m->status, Monster::STATUS_ATTACK);
        const int32_t x0 = b.m->x;
        int32_t hitTick = -1, hits = 0, standTick = -1;
        // Ten extra ticks let a second hit, or an attack that starts again, show up.
        for (int32_t tick = 1; tick <= c.length + 10; ++tick) {
            const int32_t hpBefore = victim->hp;
            const int32_t dartsBefore = static_cast<int32_t>(darts().size());
            b.m->update();
            if (tick == 1) {
                EXPECT_EQ(b.m->dir, -1);   // turned toward the target on its left
                // A moving attack covers a quarter of the distance in its first tick: from 320
                // toward 100 that is -220 / 4 = -55, so x becomes 265.
                EXPECT_EQ(b.m->x, c.moves ? x0 + (100 - x0) / 4 : x0);
            }
            // A dart attack counts as a hit when a new dart appears; the others when the victim
            // loses hit points.
            const bool hit = c.dart ? static_cast<int32_t>(darts().size()) > dartsBefore : victim->hp < hpBefore;
            if (hit) {
                ++hits;
                hitTick = tick;
            }
            // Keeps the first standing tick, as the boss goes on being updated afterwards.
            if (standTick < 0 && b.m->status == Monster::STATUS_STAND) standTick = tick;
        }
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(hitTick, c.hitAt);
        EXPECT_EQ(standTick, c.length);
        EXPECT_EQ(b.m->status, Monster::STATUS_STAND);
        const std::vector<Started> started = pointEffects();
        // Effect 102 marks a direct hit, and the last one started must sit on the victim's
        // position.
        const size_t hitEffects = static_cast<size_t>(
            std::count_if(started.begin(), started.end(), [](const Started& s) { return s.id == 102; }));
        EXPECT_EQ(hitEffects, c.hitEffect ? 1u : 0u);
        if (c.hitEffect) {
            EXPECT_EQ(started.back(), (Started{102, 100, 180}));
        }
        EXPECT_EQ(WorldScreen::screenShake, c.member == "effect" && c.kind == 2 ? 10 : 0);
    }
}

TEST_F(BossMonsterTest, MissingAndEmptyTargetsNeitherTurnMoveNorHit) {
    struct Case {
        std::string name;
        bool firstMissing;
        size_t damages;
    };
    addDart(24);
    // "none" passes two empty lists, "first empty" a null pointer before a real target, and
    // "damages short" two targets with a single damage value, so the second target has no value of
    // its own.
    for (const Case& c : {Case{"none", true, 0}, Case{"first empty", true, 2}, Case{"damages short", false, 1}}) {
        SCOPED_TRACE(c.name);
        auto second = target(600, 200);
        boss::Targets targets;
        if (c.name != "none") targets = {c.firstMissing ? nullptr : target(100, 200), second};
        for (const std::string member : {"big", "c", "effect"}) {
            // The same five kinds go to each class, including ones it does not know; those end
            // without a hit.
            for (int32_t kind : {0, 1, 2, 3, 4}) {
                Boss b = makeBoss(member, kind);
                const int32_t x0 = b.m->x;
                b.m->dir = 1;
                b.attack(targets, boss::Damages(c.damages, 9));
                // The cap of 30 keeps a stuck attack from hanging the test. Kind 4 of
                // EffectMonster has already hit by now, and its kind 3 has left the attack status,
                // so neither goes through this loop.
                for (int32_t i = 0; i < 30 && b.m->status == Monster::STATUS_ATTACK; ++i) b.m->update();
                // With a real first target at x 100 the boss may move, so the position is checked
                // just for the cases without one.
                if (c.firstMissing) {
                    EXPECT_EQ(b.m->x, x0) << member << kind;
                }
            }
        }
        // only the second target is within both arrays and named
        // hits of big 3 and 4, c 0 and 2, effect 1, 2 and 4
        EXPECT_EQ(second->hp, c.damages >= 2 ? 100 - 9 * 7 : 100);
    }
}

// One update is enough to get back to standing, for kinds past the known range as well as for
// negative ones.
TEST_F(BossMonsterTest, UnknownKindEndsAtOnceWithoutAHit) {
    for (const auto& [member, kind] : std::vector<std::pair<std::string, int32_t>>{
             {"big", 0}, {"big", 9}, {"c", 3}, {"c", -1}, {"effect", -4}}) {
        Boss b = makeBoss(member, kind);
        auto victim = target(100, 200);
        b.attack({victim}, {5});
        b.m->update();
        EXPECT_EQ(b.m->status, Monster::STATUS_STAND) << member << kind;
        EXPECT_EQ(victim->hp, 100);
    }
}

// The damage is dealt inside doAttack, with no update in between, and is paired with the targets
// by index: 100 - 4 and 100 - 6. A boss that is moving or dying keeps doing so.
TEST_F(BossMonsterTest, KindFourDamagesAtOnceAndKeepsTheStatus) {
    for (int32_t status : {Monster::STATUS_STAND, Monster::STATUS_MOVE, Monster::STATUS_DYING}) {
        EffectMonster e(0, 300, 200, 70, 500, 500, 0);
        e.status = status;
        auto a = target(10, 10), b = target(20, 20);
        e.doAttack({a, b}, {4, 6}, 4);
        EXPECT_EQ(e.status, status);
        EXPECT_EQ(a->hp, 96);
        EXPECT_EQ(b->hp, 94);
    }
    EffectMonster e(0, 300, 200, 70, 500, 500, 0);
    // These kinds are accepted with empty lists and leave the boss standing. The gap at 7 is the
    // roar, tested next.
    for (int32_t kind : {5, 6, 8}) {
        e.doAttack({}, {}, kind);
        EXPECT_EQ(e.status, Monster::STATUS_STAND) << kind;
    }
}

TEST_F(BossMonsterTest, RoarHoldsEntryNineAndCallsEveryFourthTick) {
    EffectMonster e(0, 300, 200, 70, 500, 500, 0);
    e.dir = -1;
    e.doAttack({}, {}, 7);
    std::vector<int32_t> indexes;
    for (int32_t tick = 0; tick < 40; ++tick) {
        // Nothing else advances the game tick here, and the roar's effect is timed by it. Ticks 0,
        // 4, ... 36 make the ten effects expected below.
        GameCanvas::gameTick = tick;
        e.update();
        indexes.push_back(e.frameIndex);
    }
    // The roar does not end by itself: after 40 updates the boss is still attacking, with the
    // index held at 9.
    EXPECT_EQ(e.status, Monster::STATUS_ATTACK);
    EXPECT_EQ(std::vector<int32_t>(indexes.begin(), indexes.begin() + 10),
              (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9}));
    EXPECT_EQ(indexes.back(), 9);
    EXPECT_EQ(e.frame, e.attackFrames0[9]);
    ASSERT_EQ(pointEffects().size(), 10u);
    // Facing left puts the effect 15 pixels to the left of the body at 320, and 40 above its y of
    // 200.
    EXPECT_EQ(pointEffects()[0], (Started{70, 320 - 15, 160}));
}

TEST_F(BossMonsterTest, FlyOffLandsAtTheLandingPointShakesAndCracks) {
    EffectMonster::effectData = drawable();
    EffectMonster e(0, 300, 200, 70, 500, 500, 0);
    // Set again after construction, so that the paints below have frames to draw whatever the
    // constructor left in the static.
    EffectMonster::effectData = drawable();
    // The landing point differs from the start at (320, 200), so the checks can tell that the boss
    // really came down somewhere else.
    e.xFirst = e.targetX = 500;
    e.yFirst = e.targetY = 210;
    e.doAttack({}, {}, 3);
    EXPECT_EQ(e.status, Monster::STATUS_LANDED);
    EXPECT_TRUE(e.flyingUp);
    int32_t ticks = 0, highest = e.y;
    while (e.status == Monster::STATUS_LANDED && ticks < 500) {
        e.update();
        // y grows downward, so the highest point is the smallest value. It has to pass -499 before
        // the descent.
        highest = std::min(highest, e.y);
        ++ticks;
        if (e.landing) {
            // The sideways move is complete before the descent starts, so x must match from the
            // first landing tick.
            EXPECT_EQ(e.x, 500);
        }
    }
    EXPECT_LT(highest, -499);
    EXPECT_EQ(e.status, Monster::STATUS_STAND);
    EXPECT_EQ(e.y, 210);
    EXPECT_EQ(WorldScreen::screenShake, 10);
    EXPECT_TRUE(e.cracking);

    struct Case {
        int32_t kind, effectId;
    };
    for (const Case c : {Case{3, 22}, Case{2, 19}}) {
        EffectTable::effects.removeAllElements();
        // The attack type is set directly, because the crack picks its effect from it: 22 after
        // kind 3 and 19 after kind 2.
        e.attackType = static_cast<int8_t>(c.kind);
        e.cracking = true;
        // The crack spreads while painting, not in update. It adds 50 pairs, right then left, each
        // 50 pixels further out. The paints beyond that must add nothing, so the count stays at
        // 100.
        for (int32_t frame = 0; frame < 52; ++frame) e.paint(g);
        EXPECT_FALSE(e.cracking);
        ASSERT_EQ(EffectTable::effects.size(), 100);
        const auto at = [](int32_t i) { return EffectTable::effects.elementAt(i); };
        EXPECT_EQ(at(0)->id, c.effectId);
        EXPECT_EQ(std::make_pair(at(0)->x, at(0)->y), std::make_pair(e.x + 50, e.y + 25));
        EXPECT_EQ(std::make_pair(at(1)->x, at(1)->y), std::make_pair(e.x - 50, e.y + 25));
        // Entry 98 is the right half of the last pair: 50 + 50 * 49 = 2500 from the body, level
        // with entry 99 on the left.
        EXPECT_EQ(at(98)->x, e.x + 50 + 50 * 49);
        EXPECT_EQ(at(99)->x, e.x - 50 * 50);
    }
}

TEST_F(BossMonsterTest, ConstructorKindChoosesTheBody) {
    struct Case {
        int32_t kind;
        bool second;
        int32_t getY;
    };
    // Kind 2 alone among these gives the second form. It is lower, with getY at 200 - 20 instead
    // of 200 - 60, and it idles in frame 37 instead of 0.
    for (const Case c : {Case{0, false, 140}, Case{1, false, 140}, Case{2, true, 180}, Case{5, false, 140}}) {
        EffectMonster e(3, 300, 200, 70, 500, 500, c.kind);
        EXPECT_EQ(e.secondForm, c.second) << c.kind;
        EXPECT_EQ(e.getY(), c.getY);
        EXPECT_EQ(std::make_tuple(e.x, e.xFirst, e.yFirst, e.targetX), std::make_tuple(320, 320, 200, 0));
        EXPECT_EQ(e.status, Monster::STATUS_STAND);
        e.update();
        EXPECT_EQ(e.frame, c.second ? 37 : 0) << c.kind;
    }
    BigMonster big(1, 300, 200, 71, 5, 5, 9);
    // The classes set up their target fields differently: BigMonster copies its x into both
    // targetX and xFirst, MonsterVariantC leaves xFirst at 0, and EffectMonster above leaves
    // targetX at 0.
    EXPECT_EQ(std::make_tuple(big.x, big.targetX, big.xFirst, big.targetY, big.getY()),
              std::make_tuple(320, 320, 320, 200, 160));
    MonsterVariantC c(1, 300, 200, 72, 5, 5, 3);
    EXPECT_EQ(std::make_tuple(c.x, c.targetX, c.xFirst, c.yFirst, c.getY()), std::make_tuple(320, 320, 0, 200, 150));
}

TEST_F(BossMonsterTest, BarAtNoneHalfAndFullHitPoints) {
    struct Case {
        int32_t hp, maxHp, red;   // red -1: no bar
    };
    // The red part is hp * 50 / maxHp, so 250 of 500 gives 25. A maximum of 0 must not be divided
    // by and draws no bar. The last row is far above its maximum, and hp * 50 would not fit in 32
    // bits; the width has to stay at 50.
    const Case cases[] = {{0, 500, -1}, {500, 500, 50}, {250, 500, 25}, {50, 0, -1}, {2000000000, 1, 50}};
    // A factory and not an object, so each case gets a fresh boss. `top` is how far the bar's
    // frame lies above y.
    struct Member {
        std::function<std::shared_ptr<Monster>()> make;
        int32_t top;
    };
    const Member members[] = {
        {[] { return std::make_shared<BigMonster>(0, 80, 200, 71, 1, 1, 0); }, 82},
        {[] { return std::make_shared<MonsterVariantC>(0, 80, 200, 72, 1, 1, 3); }, 112},
        {[] { return std::make_shared<EffectMonster>(0, 80, 200, 70, 1, 1, 0); }, 112},
    };
    for (const Member& mem : members) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << mem.top << " " << c.hp << "/" << c.maxHp);
            auto m = mem.make();
            m->hp = c.hp;
            m->maxHp = c.maxHp;
            painter.clearRecords();
            m->paint(g);
            const auto f = fills();
            if (c.red < 0) {
                EXPECT_TRUE(f.empty());
                continue;
            }
            ASSERT_EQ(f.size(), 2u);
            // Made at x 80, the body stands at 100. The 54 x 8 frame is drawn first, and the red
            // bar lies 2 pixels inside it.
            EXPECT_EQ(f[0].screen, (engine::Rect{100 - 27, static_cast<float>(200 - mem.top), 54, 8}));
            // the red bar is cut to its share
            EXPECT_EQ(f[1].screen, (engine::Rect{100 - 25, static_cast<float>(200 - mem.top + 2),
                                                 static_cast<float>(c.red), 4}));
        }
    }
}

TEST_F(BossMonsterTest, FailedLoadAsksForTheTemplateAndDrawsOnceItsDataArrives) {
    BigMonster big(0, 80, 200, 71, 10, 10, 0);
    EXPECT_EQ(requests(11), (std::vector<tsupport::Bytes>{{71}}));
    ASSERT_TRUE(BigMonster::effectData);
    // It is the same reader object as the template's, not a copy. That is why filling the
    // template's reader below makes the existing boss drawable without telling it anything.
    EXPECT_EQ(BigMonster::effectData, templateData(71));
    big.paint(g);
    EXPECT_TRUE(textures().empty());
    // the template-data answer fills the template's reader
    templateData(71)->readData(efftest::encode(sheetSpec()));
    templateData(71)->image = Image::createBlank(16, 16);
    big.paint(g);
    EXPECT_EQ(textures().size(), 1u);

    // without a template entry the class keeps a reader of its own
    Monster::templates.clear();
    EffectMonster e(0, 300, 200, 70, 10, 10, 2);
    EXPECT_EQ(requests(11).back(), (tsupport::Bytes{70}));
    // The reader must exist even with no template to borrow one from, since painting relies on it.
    EXPECT_TRUE(EffectMonster::effectData);
}

TEST_F(BossMonsterTest, DyingSmokeEveryFifthTickAroundTheBody) {
    struct Case {
        std::function<std::shared_ptr<Monster>()> make;
        int32_t dx, yLow, yHigh;   // around (320, 200)
    };
    const Case cases[] = {
        {[] { return std::make_shared<BigMonster>(0, 300, 200, 71, 1, 1, 0); }, 20, -20, 0},
        {[] { return std::make_shared<MonsterVariantC>(0, 300, 200, 72, 1, 1, 3); }, 25, -30, -10},
        {[] { return std::make_shared<EffectMonster>(0, 300, 200, 70, 1, 1, 0); }, 30, -40, -20},
        {[] { return std::make_shared<EffectMonster>(0, 300, 200, 70, 1, 1, 2); }, 30, 0, 20},
    };
    for (const Case& c : cases) {
        tsupport::clearTableEffects();
        auto m = c.make();
        m->status = Monster::STATUS_DYING;
        // Ticks 5, 10, ... 50 give the ten puffs expected for each boss.
        for (int32_t tick = 1; tick <= 50; ++tick) {
            GameCanvas::gameTick = tick;
            m->update();
        }
        const std::vector<tsupport::TableEffect> smoke = tsupport::tableEffects();
        ASSERT_EQ(smoke.size(), 10u);
        for (const tsupport::TableEffect& s : smoke) {
            EXPECT_EQ(s.number, 167);
            EXPECT_EQ(s.plays, 1);
            EXPECT_EQ(s.onMonster, nullptr);   // left where it rose
            // The ranges include the low end and exclude the high one: dx 20 allows x from 300 to
            // 339. The second form smokes from y 200 to 219, below the band of the first form.
            EXPECT_GE(s.x, 320 - c.dx);
            EXPECT_LT(s.x, 320 + c.dx);
            EXPECT_GE(s.y, 200 + c.yLow);
            EXPECT_LT(s.y, 200 + c.yHigh);
        }
    }
}

TEST_F(BossMonsterTest, BigMonsterWalksTwoPixelsATickAndStandsOnArrival) {
    BigMonster big(0, 300, 200, 71, 1, 1, 0);
    big.setStateFive(311);
    std::vector<int32_t> xs;
    while (big.status == Monster::STATUS_MOVE && xs.size() < 20) {
        big.update();
        xs.push_back(big.x);
    }
    // From 320 the boss steps by 2 until the rest is short: at 314 it is 3 away from 311 and goes
    // straight there, so it never oversteps the goal or stops beside it.
    EXPECT_EQ(xs, (std::vector<int32_t>{318, 316, 314, 311}));
    EXPECT_EQ(big.status, Monster::STATUS_STAND);
    big.status = Monster::STATUS_MOVE;
    // A nonzero p1 shows that stopMoving clears it as well as changing the status.
    big.p1 = 4;
    big.stopMoving();
    EXPECT_EQ(std::make_pair(big.status, big.p1), std::make_pair(int32_t{Monster::STATUS_STAND}, 0));
    EXPECT_FALSE(big.isDead());
    // isDead goes by the status: a boss counts as dead from the moment it is dying.
    big.status = Monster::STATUS_DYING;
    EXPECT_TRUE(big.isDead());
}

}  // namespace
}  // namespace montest
