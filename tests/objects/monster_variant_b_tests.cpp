// The boss-flagged monster driven by the server's frame rows: finding its rows, moving,
// attacking, dying and its shadow.
#include <gtest/gtest.h>

#include "monster_fixture.h"
#include "handler/GameMessageHandler.h"
#include "world/objects/monsters/MonsterVariantB.h"

namespace montest {
namespace {

using engine::PaintRecord;
using Rows = GameMessageHandler::FrameRows;

// Works on a single template, number 9, walking at speed 3 and 20 x 30 in size. The frame rows
// live in a static table keyed by the template number as text, so they are removed before and
// after each test; otherwise a test that expects no rows would find those of an earlier one.
class MonsterVariantBTest : public MonsterTest {
protected:
    static constexpr int32_t kTemplate = 9;

    void SetUp() override {
        MonsterTest::SetUp();
        GameMessageHandler::frameTables.remove(std::to_string(kTemplate));
        MonsterVariantB::shadowImage = nullptr;
        addTemplate(kTemplate, Monster::MOVE_WALK1, 3, 40, 20, 30);
    }
    void TearDown() override {
        GameMessageHandler::frameTables.remove(std::to_string(kTemplate));
        MonsterTest::TearDown();
    }

    // 17 rows: stand, walk, attack kinds 1..10 (kind k: k + 3 entries), dying, then the hit
    // index and the hit effect per kind.
    static Rows rows() {
        // Kind k has its row at k + 1, so kinds 1 to 10 fill rows 2 to 11. Rows 12 and 14 stay
        // empty. Kind 4, for example, has row 5 with the 7 entries 40 to 46.
        Rows r(17);
        r[0] = {1, 2, 3};
        r[1] = {4, 5};
        for (int32_t k = 1; k <= 10; ++k) {
            for (int32_t i = 0; i < k + 3; ++i) r[static_cast<size_t>(k) + 1].push_back(10 * k + i);
        }
        r[13] = {90, 91, 92};
        for (int32_t k = 1; k <= 10; ++k) {
            // Rows 15 and 16 are indexed by kind - 1: for kind 4, entry 3 gives hit index 5 and
            // hit effect 54.
            r[15].push_back(k + 1);
            r[16].push_back(50 + k);
        }
        return r;
    }
    static void serve(const Rows& r) {
        // The table gets its own copy, so changing the caller's rows afterwards has no effect on
        // what was served.
        GameMessageHandler::frameTables.put(std::to_string(kTemplate), std::make_shared<Rows>(r));
    }
    // Construction adds 20 to the x passed in, so the default of 80 puts the monster at x 100, the
    // position the tests reckon from.
    static std::shared_ptr<MonsterVariantB> make(int16_t x = 80, int16_t y = 100) {
        return std::make_shared<MonsterVariantB>(0, x, y, kTemplate, 60, 60, 7);
    }
    GraphicsContext g;
};

// A request goes out only when the template has no effect data or the number lies outside the
// table. The number travels as a single signed byte, so 300 is sent as 300 - 256 = 44.
TEST_F(MonsterVariantBTest, ConstructionAsksForMissingTemplateData) {
    auto m = make();
    EXPECT_EQ(std::make_tuple(m->x, m->xFirst, m->targetX, m->y, m->yFirst, m->targetY, m->status),
              std::make_tuple(100, 100, 100, 100, 100, 100, int32_t{Monster::STATUS_STAND}));
    EXPECT_TRUE(requests(11).empty());
    Monster::templates[kTemplate]->effectData = nullptr;
    make();
    MonsterVariantB outside(0, 1, 1, 300, 1, 1, 0);
    EXPECT_EQ(requests(11), (std::vector<tsupport::Bytes>{{kTemplate}, {static_cast<int8_t>(300)}}));
}

TEST_F(MonsterVariantBTest, MoveToWalksGlidesOrJumps) {
    serve(rows());
    struct Case {
        int32_t startX, startY, toX, toY;
        int32_t x, y, targetX, targetY, status;
    };
    const Case cases[] = {
        // y -1: only the target x changes
        {100, 100, 160, -1, 100, 100, 160, 100, Monster::STATUS_MOVE},
        // within 100 px of the last target: walk there
        {100, 100, 150, 120, 100, 100, 150, 120, Monster::STATUS_MOVE},
        // beyond 100 px: placed at the point at once, the target kept
        {220, 100, 60, 90, 60, 90, 100, 100, Monster::STATUS_STAND},
    };
    for (const Case& c : cases) {
        auto m = make();
        // Only the position changes here; the target keeps the (100, 100) from construction. In
        // the third case the monster therefore stands 160 px from the point it is sent to, and it
        // is put there at once with status STAND instead of walking.
        m->x = c.startX;
        m->y = c.startY;
        m->moveTo(c.toX, c.toY);
        EXPECT_EQ(std::make_tuple(m->x, m->y, m->targetX, m->targetY, m->status),
                  std::make_tuple(c.x, c.y, c.targetX, c.targetY, c.status))
            << c.toX << "," << c.toY;
    }
    // the walk goes at the template's speed, facing the way
    auto m = make();
    m->moveTo(110, -1);
    std::vector<int32_t> xs;
    // The cap of 10 turns a monster that never arrives into a failed comparison instead of an
    // endless loop.
    while (m->status == Monster::STATUS_MOVE && xs.size() < 10) {
        m->update();
        xs.push_back(m->x);
    }
    // Two steps of 3 reach 106; the last update covers the remaining 4 px and ends exactly on the
    // target.
    EXPECT_EQ(xs, (std::vector<int32_t>{103, 106, 110}));
    EXPECT_EQ(m->dir, 1);
    // The frame comes from the walk row {4, 5}, which is still in use on the update that arrives.
    EXPECT_EQ(m->frame, 5);
    // a jump glides back a quarter of the way per tick
    m->x = 250;
    m->moveTo(10, 110);
    // The jump sets the position only. The target of 110 from the earlier walk survives, and that
    // is what the next update glides towards: 10 + 100 / 4 = 35.
    EXPECT_EQ(std::make_pair(m->x, m->targetX), std::make_pair(10, 110));
    m->update();
    EXPECT_EQ(m->x, 10 + (110 - 10) / 4);
}

// Each update moves one entry along the attack's row. Kind 4 has hit index 5 and 7 entries, so the
// damage falls on update 5 and the monster stands again on update 7.
TEST_F(MonsterVariantBTest, AttackHitsOnceAtItsRowFifteenIndexWithItsEffect) {
    serve(rows());
    for (int32_t kind : {1, 4, 10}) {
        SCOPED_TRACE(kind);
        tsupport::clearTableEffects();
        auto m = make();
        auto victim = std::make_shared<Char>();
        victim->x = 30;
        victim->y = 40;
        victim->hp = victim->maxHp = 100;
        // The second target is null although it has damage listed; the attack has to pass over it
        // and still hit the first one.
        m->setAttack({victim, nullptr}, {6, 6}, kind, -1);
        EXPECT_EQ(m->status, Monster::STATUS_ATTACK);
        EXPECT_EQ(m->dir, -1);
        int32_t hitTick = -1, standTick = -1;
        // The longest attack, kind 10, is over after 13 updates. Running on to 30 lets a repeated
        // hit show up, because a second loss of hp fails the check on hitTick.
        for (int32_t tick = 1; tick <= 30; ++tick) {
            const int32_t before = victim->hp;
            m->update();
            if (victim->hp < before) {
                EXPECT_EQ(hitTick, -1);
                hitTick = tick;
            }
            if (standTick < 0 && m->status == Monster::STATUS_STAND) standTick = tick;
        }
        EXPECT_EQ(hitTick, kind + 1);
        EXPECT_EQ(standTick, kind + 3);
        EXPECT_EQ(victim->hp, 94);
        // the hit's own 80 on the target, then row 16's effect at the target's point, each played once
        tsupport::TableEffect hurt, hit;
        hurt.number = 80;
        hurt.followsChar = true;
        hurt.onChar = victim.get();
        hit.number = 50 + kind;
        for (tsupport::TableEffect* e : {&hurt, &hit}) {
            e->x = 30;
            e->y = 40;
            e->plays = 1;
        }
        // The comparison includes the order: the effect that follows the victim is started before
        // the one from row 16.
        EXPECT_EQ(tsupport::tableEffects(), (std::vector<tsupport::TableEffect>{hurt, hit}));
        EXPECT_EQ(m->x, 100);   // it neither moves nor turns
        EXPECT_EQ(m->dir, -1);
    }
}

TEST_F(MonsterVariantBTest, DyingRowIsHeldOnItsLastEntry) {
    serve(rows());
    auto m = make();
    m->status = Monster::STATUS_DYING;
    std::vector<int32_t> frames;
    for (int32_t i = 0; i < 5; ++i) {
        m->update();
        frames.push_back(m->frame);
    }
    // The index advances before the frame is read, so the first update already shows 91 and not
    // 90. After the last entry the index stays, where a looping row would go back to 90.
    EXPECT_EQ(frames, (std::vector<int32_t>{91, 92, 92, 92, 92}));
}

TEST_F(MonsterVariantBTest, UnusableRowSetsKeepItStill) {
    struct Case {
        std::string name;
        std::function<void(Rows&)> spoil;
    };
    const Case cases[] = {
        {"16 rows", [](Rows& r) { r.resize(16); }},
        {"empty stand row", [](Rows& r) { r[0].clear(); }},
        {"empty walk row", [](Rows& r) { r[1].clear(); }},
        {"empty dying row", [](Rows& r) { r[13].clear(); }},
    };
    for (const Case& c : cases) {
        Rows r = rows();
        c.spoil(r);
        serve(r);
        auto m = make();
        // The monster needs somewhere to go: with usable rows, five updates at speed 3 would bring
        // it to 115, so an x of 100 shows that the rows were refused.
        m->moveTo(130, -1);
        for (int32_t i = 0; i < 5; ++i) m->update();
        EXPECT_FALSE(m->frameTables) << c.name;
        EXPECT_EQ(m->x, 100) << c.name;
    }
    // no rows at all, then rows arriving
    GameMessageHandler::frameTables.remove(std::to_string(kTemplate));
    auto m = make();
    m->moveTo(130, -1);
    m->update();
    EXPECT_EQ(m->x, 100);
    // The rows are looked up again during update, so a monster built before they arrive picks them
    // up and walks 3 px on that same update.
    serve(rows());
    m->update();
    EXPECT_EQ(m->x, 103);
    EXPECT_EQ(std::make_pair(m->w, m->h), std::make_pair(20, 30));
}

// A kind is valid only with its own non-empty row and an entry in both row 15 and row 16. Kind 0
// would land on the walk row, kind 11 on the empty row 12, and kind 5 needs entry 4, which a row
// cut to 4 entries lacks. The attack then ends on the first update without damage.
TEST_F(MonsterVariantBTest, AttackKindsTheRowsDoNotDescribeEndAtOnce) {
    struct Case {
        std::string name;
        int32_t kind;
        std::function<void(Rows&)> spoil;
    };
    const Case cases[] = {
        {"kind 11", 11, [](Rows&) {}},
        {"kind 0", 0, [](Rows&) {}},
        {"kind -3", -3, [](Rows&) {}},
        {"empty row", 2, [](Rows& r) { r[3].clear(); }},
        {"no hit index", 5, [](Rows& r) { r[15].resize(4); }},
        {"no hit effect", 5, [](Rows& r) { r[16].resize(4); }},
    };
    for (const Case& c : cases) {
        Rows r = rows();
        c.spoil(r);
        serve(r);
        auto m = make();
        auto victim = std::make_shared<Char>();
        victim->hp = victim->maxHp = 100;
        m->setAttack({victim}, {5}, c.kind, 1);
        m->update();
        EXPECT_EQ(m->status, Monster::STATUS_STAND) << c.name;
        // The extra updates would reveal damage that was merely delayed.
        for (int32_t i = 0; i < 20; ++i) m->update();
        EXPECT_EQ(victim->hp, 100) << c.name;
    }
}

TEST_F(MonsterVariantBTest, ShadowIsCutAtTheLedgeExceptOnTheOpenMaps) {
    serve(rows());
    MonsterVariantB::shadowImage = Image::createBlank(16, 8);
    // Tile column 4 covers x 96 to 119, and its row 6 starts at y 144. The shadow of 16 px around
    // x 100 spans 92 to 108, so its left 4 px hang over the ledge; cut there, it starts at 96 and
    // is 12 wide.
    flag(4, 6, TileMap::T_TOP);   // a single standable tile, open ground to its left
    struct Case {
        int32_t mapId;
        bool cut;
    };
    for (const Case c : {Case{121, true}, Case{114, false}, Case{120, false}, Case{127, false}, Case{5, true}}) {
        TileMap::mapId = c.mapId;
        auto m = make(80, 100);
        // The update finds the ground point that paint uses, so it has to come first.
        m->update();
        EXPECT_EQ(std::make_pair(m->xShadow, m->yShadow), std::make_pair(100, 144));
        painter.clearRecords();
        m->paint(g);
        const auto tex = painter.of(PaintRecord::Kind::Texture);
        ASSERT_FALSE(tex.empty()) << c.mapId;
        const PaintRecord& shadow = tex[0];
        // centred on (100, 139); the cut starts at the shadow's tile edge, 96
        EXPECT_EQ(shadow.screen, (engine::Rect{c.cut ? 96.0f : 92.0f, 139 - 4, c.cut ? 12.0f : 16.0f, 8}))
            << c.mapId;
    }
}

TEST_F(MonsterVariantBTest, BarAndStates) {
    serve(rows());
    struct Case {
        int32_t hp, maxHp, red;
    };
    // The red part is 50 px scaled by hp / maxHp, so 30 of 60 gives 25. With no hp left, or a
    // maxHp of 0 that could not be divided by, neither the frame nor the red part is drawn.
    for (const Case c : {Case{0, 60, -1}, Case{60, 60, 50}, Case{30, 60, 25}, Case{5, 0, -1}}) {
        auto m = make();
        m->update();
        m->hp = c.hp;
        m->maxHp = c.maxHp;
        painter.clearRecords();
        m->paint(g);
        auto f = painter.of(PaintRecord::Kind::Texture);
        // fills are 1 x 1 textures of their colour
        std::erase_if(f, [](const PaintRecord& r) { return r.textureWidth != 1 || r.textureHeight != 1; });
        if (c.red < 0) {
            EXPECT_TRUE(f.empty()) << c.hp;
            continue;
        }
        ASSERT_EQ(f.size(), 2u);
        EXPECT_EQ(f[0].screen, (engine::Rect{100 - 27, 100 - 30 - 7, 54, 8}));
        EXPECT_EQ(f[1].screen, (engine::Rect{100 - 25, 100 - 30 - 5, static_cast<float>(c.red), 4}));
    }
    auto m = make();
    m->update();
    // setDead freezes the frame and leaves the status LANDED, yet isDead still answers false; it
    // turns true only after setIdle below.
    m->setDead();
    const int32_t frame = m->frame;
    for (int32_t i = 0; i < 5; ++i) m->update();
    EXPECT_EQ(std::make_pair(m->status, m->frame), std::make_pair(int32_t{Monster::STATUS_LANDED}, frame));
    EXPECT_FALSE(m->isDead());
    m->setIdle();
    // Moved away from 100 so that a shadow still following the monster would give itself away.
    m->x = 140;
    m->update();
    EXPECT_EQ(m->xShadow, 100);   // stopped: not even the ground point follows
    EXPECT_TRUE(m->isDead());
}

}  // namespace
}  // namespace montest
