// Effect templates tick by tick in each mode, the class-wide data cache with its -66 requests,
// and the effect table's operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "effect_fixture.h"
#include "world/objects/chars/Char.h"

namespace efftest {
namespace {

// World effects here stand at (100, 200), and the hero distances and expected boxes below are
// worked out from that point.
class EffectTemplateTest : public EffectTest {
protected:
    // A world effect added to the table, its data already cached.
    std::shared_ptr<EffectTemplate> world(int32_t id, int32_t layer, int32_t loops, int32_t period) {
        // Construction asks the server for data that is not cached, so a test that wants no
        // request must call cache() before this.
        auto e = std::make_shared<EffectTemplate>(id, 100, 200, layer, loops, period);
        EffectTable::addEffect(e);
        return e;
    }
    static bool inTable(const std::shared_ptr<EffectTemplate>& e) { return EffectTable::effects.contains(e); }
};

TEST_F(EffectTemplateTest, PlayModesTickByTick) {
    // each step: frame after the update, -1 once the effect has left the table
    struct Case {
        const char* name;
        int seqLength;
        int32_t mode, loops, period;
        std::vector<int32_t> frames;
        std::vector<bool> visible;
    };
    // The plays can be counted from the frames. With length 3 a play takes two ticks, 101 then
    // 102, so ten plays fill 20 ticks and the 20th removes the effect. With period 4 the effect
    // spends four ticks at its last position, ticks 2 to 5, and leaves on the last of them. Mode 3
    // also turns visible off at the end of a play and on again when the next one starts.
    const Case cases[] = {
        {"length 1 keeps frame 0", 1, 1, -1, 1, {0, 0, 0}, {true, true, true}},
        {"play once, gone on the last position", 4, 1, 1, -1, {101, 102, -1}, {true, true, true}},
        {"ten plays without a pause", 3, 1, 10, 1,
         {101, 102, 101, 102, 101, 102, 101, 102, 101, 102, 101, 102, 101, 102, 101, 102, 101, 102, 101, -1},
         std::vector<bool>(20, true)},
        {"one play, four ticks at the end", 3, 1, 1, 4, {101, 102, 102, 102, -1}, std::vector<bool>(5, true)},
        {"play and hide", 3, 3, 2, 1, {101, 102, 101, -1}, {true, false, true}},
        {"for ever", 2, 1, -1, 1, {101, 101, 101}, {true, true, true}},
    };
    for (const Case& c : cases) {
        // The cache is shared by the class and looked up by id, so the sequence of the previous
        // case must go before id 7 is cached with another length.
        EffectTemplate::dataCache.removeAllElements();
        EffectTable::effects.removeAllElements();
        cache(7, seq(c.seqLength));
        auto e = world(7, 2, c.loops, c.period);
        e->mode = c.mode;
        for (size_t t = 0; t < c.frames.size(); ++t) {
            EffectTable::update();
            // The tick that ends the effect also removes it, so frame and visible are not compared
            // for it and the last entry of visible is not read.
            if (c.frames[t] == -1) {
                EXPECT_FALSE(inTable(e)) << c.name << " tick " << t + 1;
                // never drawn once gone
                painter.clearRecords();
                EffectTable::paintEffects(g, 2);
                EXPECT_TRUE(boxes().empty()) << c.name;
                break;
            }
            ASSERT_TRUE(inTable(e)) << c.name << " tick " << t + 1;
            EXPECT_EQ(e->frame, c.frames[t]) << c.name << " tick " << t + 1;
            EXPECT_EQ(e->visible, c.visible[t]) << c.name << " tick " << t + 1;
        }
    }
}

TEST_F(EffectTemplateTest, ApproachLoopJumpsToItsEndWhenTheHeroStepsIn) {
    struct Case {
        int32_t before;   // position before the tick
        bool heroNear;
        int32_t after;
    };
    // The loop covers positions 2 to 5, as loopEnd 6 is exclusive: from 5 a far hero sends it back
    // to 2. With the hero near, any later loop position goes straight to 7, one past loopEnd,
    // within a single tick.
    const Case cases[] = {
        {2, false, 3}, {5, false, 2},
        {2, true, 3},   // the loop's first position does not trigger
        {3, true, 7}, {5, true, 7},
    };
    const std::shared_ptr<Char> hero = Char::getMyChar();
    for (const Case& c : cases) {
        EffectTemplate::dataCache.removeAllElements();
        cache(9, seq(10));
        auto e = world(9, 2, -1, 1);
        e->mode = 0;
        e->loopStart = 2;
        e->loopEnd = 6;
        // Marks the random start as done; otherwise the first update would choose a position
        // itself and overwrite frameIndex.
        e->started = true;
        e->frameIndex = c.before;
        // Near is 49 away on both axes, far is 51 away on x and level on y. The near point is the
        // farther one in a straight line, about 69, so the range is judged per axis.
        hero->x = c.heroNear ? 149 : 151;
        hero->y = c.heroNear ? 151 : 200;
        // Updated directly, not through the table, so the effects that earlier cases left there do
        // not tick.
        e->update();
        EXPECT_EQ(e->frameIndex, c.after) << c.before << (c.heroNear ? " near" : " far");
        EXPECT_EQ(e->frame, 100 + c.after) << c.before;
    }

    // triggered, it plays on to the end and is hidden there
    EffectTemplate::dataCache.removeAllElements();
    cache(9, seq(10));
    auto e = world(9, 2, -1, 1);
    e->mode = 0;
    e->loopStart = 2;
    e->loopEnd = 6;
    hero->x = 100;
    hero->y = 200;
    std::set<int32_t> seen;
    // Eight ticks are enough even from position 2, which goes 3, 7, 8, 9. The loop stops as soon
    // as the effect hides.
    for (int t = 0; t < 8 && e->visible; ++t) {
        e->update();
        seen.insert(e->frame);
    }
    EXPECT_FALSE(e->visible);
    EXPECT_TRUE(seen.count(109));
    // Position 6 is never shown: the loop turns back after 5, and the jump lands on 7.
    EXPECT_FALSE(seen.count(106));
    // Hidden is not removed: in this mode the effect stays in the table after its last frame.
    EXPECT_TRUE(inTable(e));
}

TEST_F(EffectTemplateTest, ApproachLoopStartsInsideItsLoop) {
    cache(9, seq(10));
    // Puts the hero far out of range, so no jump can carry the position out of the loop.
    Char::getMyChar()->x = 5000;
    // The start is random, so one run could pass by luck; twenty make a start outside 2 to 5
    // likely to show.
    for (int i = 0; i < 20; ++i) {
        auto e = std::make_shared<EffectTemplate>(9, 100, 200, 2, -1, 1);
        e->mode = 0;
        e->loopStart = 2;
        e->loopEnd = 6;
        e->update();
        EXPECT_GE(e->frameIndex, 2);
        EXPECT_LE(e->frameIndex, 5);
    }
}

TEST_F(EffectTemplateTest, FlickerLoopFlipsEveryPeriodAndNeverEnds) {
    cache(7, seq(4));
    // loops is 1 here, yet 30 ticks must not end the effect, since this mode does not count plays.
    auto e = world(7, 2, 1, 3);
    e->mode = 2;
    std::set<int32_t> flips;
    for (int t = 1; t <= 30; ++t) {
        const int32_t before = e->flipMode;
        e->update();
        // Between period ends the flip must hold still. With period 3 it may change only at ticks
        // 3, 6, 9 and so on, when tickCount is back at 0.
        if (t % 3 != 0) {
            EXPECT_EQ(e->flipMode, before) << t;
        }
        flips.insert(e->flipMode);
        EXPECT_EQ(e->tickCount, t % 3) << t;
    }
    EXPECT_EQ(flips, (std::set<int32_t>{0, 1}));
    EXPECT_TRUE(inTable(e));
    EXPECT_TRUE(e->visible);
}

TEST_F(EffectTemplateTest, AttachedEffectFollowsAndLeavesItsOwner) {
    auto owner = std::make_shared<Char>();
    owner->x = 40;
    owner->y = 70;
    cache(12, seq(3));

    struct Case {
        int32_t loops, period;
        int ticks;
        size_t removals;
    };
    // loops -1 restarts at once whatever the period; loops 2 ends after two plays of two ticks
    const Case cases[] = {{-1, 5, 30, 0}, {2, 1, 3, 0}, {2, 1, 4, 1}};
    for (const Case& c : cases) {
        // the owner's list holds the effect and another one; the end takes out id 12 only
        owner->effects.removeAllElements();
        owner->effects.addElement(std::make_shared<EffectTemplate>(12, owner, 1, -1, 1, 1));
        owner->effects.addElement(std::make_shared<EffectTemplate>(13, owner, 1, -1, 1, 1));
        // This is not the object in the owner's list. Its end still takes out the listed one,
        // because the owner's effects are matched by id.
        EffectTemplate e(12, owner, 1, c.loops, c.period, 1);
        EXPECT_EQ(e.mode, 4);
        EXPECT_EQ(e.flipMode, -1);
        e.started = true;   // no random start
        for (int t = 0; t < c.ticks; ++t) e.update();
        // This constructor is given no coordinates, so 40 and 70 can only have come from the
        // owner.
        EXPECT_EQ(e.x, 40);
        EXPECT_EQ(e.y, 70);
        EXPECT_EQ(owner->findEffect(12) == nullptr, c.removals == 1) << c.loops << " " << c.ticks;
        EXPECT_NE(owner->findEffect(13), nullptr);
    }
    owner->effects.removeAllElements();
    EXPECT_TRUE(EffectTemplate::usedIds.size() == 0);

    // the effect does not keep its owner alive; a gone owner fails the tick quietly
    auto e = std::make_shared<EffectTemplate>(12, owner, 1, 1, 1, 0);
    // The weak pointer expires on reset only if no one else holds the owner, so it would show at
    // once if the effect kept a strong reference.
    std::weak_ptr<Char> watch = owner;
    owner.reset();
    EXPECT_TRUE(watch.expired());
    for (int t = 0; t < 4; ++t) EXPECT_NO_THROW(e->update());
}

TEST_F(EffectTemplateTest, WaitingAndFailingEffects) {
    struct Case {
        const char* name;
        bool image, sequence;
        int32_t mode, loopStart, loopEnd;
        bool stays;
        int32_t frameIndex;
        bool otherStays;   // a plain effect of the same data
    };
    // A missing image may still arrive, so the effect stays and waits. Missing sequence data
    // removes every effect that uses it, so the other one goes too. A bad loop range is a fault of
    // one effect alone: 5 to 3 and -3 to -3 give no position to start from, and the other effect
    // of the same data stays.
    const Case cases[] = {
        {"no image waits", false, true, 1, -1, -1, true, 0, true},
        {"image without sequence", true, false, 1, -1, -1, false, 0, false},
        {"loop end below its start", true, true, 0, 5, 3, false, 0, true},
        {"negative loop start", true, true, 0, -3, -3, false, 0, true},
    };
    Char::getMyChar()->x = 5000;
    for (const Case& c : cases) {
        EffectTemplate::dataCache.removeAllElements();
        EffectTable::effects.removeAllElements();
        auto r = cache(7, seq(5));
        if (!c.image) r->image = nullptr;
        if (!c.sequence) {
            r->sequence.clear();
            r->hasSequence = false;
        }
        auto e = world(7, 2, -1, 1);
        e->mode = c.mode;
        e->loopStart = c.loopStart;
        e->loopEnd = c.loopEnd;
        // Added after e, so it comes later in the walk. In the second case both must go in the
        // same tick, which fails if removing e makes the walk skip its neighbour.
        auto other = world(7, 2, -1, 1);
        EffectTable::update();
        EXPECT_EQ(inTable(e), c.stays) << c.name;
        if (c.stays) {
            EXPECT_EQ(e->frameIndex, c.frameIndex) << c.name;
        }
        EXPECT_EQ(inTable(other), c.otherStays) << c.name;   // its own update ran too
    }
}

TEST_F(EffectTemplateTest, FrameTableEffectsStepTheirTablesAndDraw106) {
    cache(106, seq(2));
    for (int32_t id = 42; id <= 46; ++id) {
        EffectTemplate e(id, 10, 10, 2, -1, 1);
        // Each id has its own pair of frames: 42 uses 0 and 1, 43 uses 2 and 3, and 46 uses 8 and
        // 9.
        const int32_t first = 2 * (id - 42);
        std::vector<int32_t> frames;
        for (int t = 0; t < 12; ++t) {
            e.update();
            frames.push_back(e.frame);
        }
        const int32_t a = first, b = first + 1;
        // Each frame holds for five ticks and the pair repeats after ten, so twelve ticks show the
        // first change and the return to the start.
        EXPECT_EQ(frames, (std::vector<int32_t>{a, a, a, a, a, b, b, b, b, b, a, a})) << id;
        EXPECT_TRUE(e.visible);
    }
    // All five ids share the one reader of 106; no data is looked for under 42 to 46.
    EXPECT_EQ(EffectTemplate::dataCache.size(), 1);
    EXPECT_TRUE(effectRequests().empty());
}

TEST_F(EffectTemplateTest, PaintDrawsVisibleEffectsWithTheirData) {
    auto r = cache(7, seq(3));
    // Frame 1 places the part at offset (1, 1). The effect at (100, 200) is on layer 1, which is
    // drawn 8 higher, so the box is at 101 and 200 + 1 - 8 = 193.
    r->readData(encode({{{0, 0, 0, 4, 4}}, {{{0, 0, 0}}, {{1, 1, 0}}}, {0, 1, 0}}));
    auto e = world(7, 1, -1, 1);
    e->frame = 1;
    struct Case {
        const char* name;
        bool visible, image;
        std::vector<Box> drawn;
    };
    const Case cases[] = {
        {"drawn lifted", true, true, {{101, 193, 4, 4, false}}},
        {"hidden", false, true, {}},
        {"no image", true, false, {}},
    };
    const auto img = r->image;
    for (const Case& c : cases) {
        e->visible = c.visible;
        r->image = c.image ? img : nullptr;
        painter.clearRecords();
        e->paint(g);
        EXPECT_EQ(boxes(), c.drawn) << c.name;
    }
    r->image = img;
    e->visible = true;
    painter.clearRecords();
    // The offset is added to the normal place, lift included: 101 + 20 = 121 and 193 - 30 = 163.
    e->paintAt(g, 20, -30);
    EXPECT_EQ(boxes(), (std::vector<Box>{{121, 163, 4, 4, false}}));
    // The data is looked up in the cache at each paint, so once the cache is empty nothing is
    // drawn, even though this test still holds the reader.
    EffectTemplate::dataCache.removeAllElements();
    painter.clearRecords();
    e->paintAt(g, 0, 0);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(EffectTemplateTest, CacheTrimsTheOldestButNotWaitingReaders) {
    struct Case {
        const char* name;
        int32_t mapId;
        int32_t waitingId;   // 0: none waits
        std::vector<int32_t> kept;
    };
    // The eleventh entry triggers a trim of the five oldest that are not waiting. Normally 1 to 5
    // go; when 2 waits, it is passed over and 1, 3, 4, 5 and 6 go instead.
    const Case cases[] = {
        {"eleventh drops five", 1, 0, {6, 7, 8, 9, 10, 11}},
        {"map 130 keeps all", 130, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"a waiting reader survives", 1, 2, {2, 7, 8, 9, 10, 11}},
    };
    for (const Case& c : cases) {
        EffectTemplate::dataCache.removeAllElements();
        TileMap::mapId = c.mapId;
        for (int32_t id = 1; id <= 11; ++id) {
            auto r = std::make_shared<EffectDataReader>();
            r->id = id;
            // Must be set before the reader is cached, since the trim tells waiting readers by
            // this flag.
            r->requested = id == c.waitingId;
            EffectTemplate::cacheData(r);
        }
        std::vector<int32_t> kept;
        for (const auto& r : EffectTemplate::dataCache) kept.push_back(r->id);
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}

TEST_F(EffectTemplateTest, MissingDataIsRequestedOncePerId) {
    auto a = std::make_shared<EffectTemplate>(30, 0, 0, 2, -1, 1);
    auto b = std::make_shared<EffectTemplate>(30, 5, 5, 2, -1, 1);
    auto c = std::make_shared<EffectTemplate>(42, 0, 0, 2, -1, 1);
    auto d = std::make_shared<EffectTemplate>(45, 0, 0, 2, -1, 1);
    // Four effects make two requests: 30 is asked for once, and 42 and 45 both ask for 106, which
    // is 0x6A. The id is sent as two bytes, high byte first.
    EXPECT_EQ(effectRequests(), (std::vector<tsupport::Bytes>{{0, 30}, {0, 0x6A}}));
    EXPECT_EQ(EffectTemplate::loadedIds.size(), 2);
    EXPECT_TRUE(EffectTemplate::loadedIds.contains("106"));
    EXPECT_TRUE(EffectTemplate::indexOfLoaded("106"));
    EXPECT_TRUE(EffectTemplate::indexOfLoaded("30"));
    EXPECT_EQ(EffectTemplate::usedIds.size(), 2);

    // the answer for 106 fills the one reader the frame-table effects draw
    ASSERT_NE(EffectTemplate::findData(106), nullptr);
    EXPECT_EQ(EffectTemplate::findData(42), nullptr);
    auto r = EffectTemplate::findData(106);
    // Eight frames are needed because id 45 starts at frame 2 * (45 - 42) = 6 and also uses 7;
    // with fewer, the paint below would find no frame.
    r->readData(encode({{{0, 0, 0, 4, 4}}, {{{0, 0, 0}}, {{0, 0, 0}}, {{0, 0, 0}}, {{0, 0, 0}}, {{0, 0, 0}},
                                            {{0, 0, 0}}, {{0, 0, 0}}, {{0, 0, 0}}},
                        {0}}));
    r->image = sheet();
    d->update();
    painter.clearRecords();
    d->paint(g);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(EffectTemplateTest, AMapOfManyMissingIdsKeepsEveryReaderForItsAnswer) {
    for (int32_t id = 1; id <= 14; ++id) EffectTable::addEffect(std::make_shared<EffectTemplate>(id, 0, 0, 2, -1, 1));
    // All 14 readers are waiting, so the cache may grow past its usual ten. Dropping one would
    // leave its answer without a reader to fill.
    EXPECT_EQ(effectRequests().size(), 14u);
    for (int32_t id = 1; id <= 14; ++id) {
        auto r = EffectTemplate::findData(id);
        ASSERT_NE(r, nullptr) << id;
        r->readData(encode({{{0, 0, 0, 4, 4}}, {{{0, 0, 0}}}, {0, 0, 0}}));
        r->image = sheet();
    }
    EffectTable::update();
    for (const auto& e : EffectTable::effects) EXPECT_EQ(e->frameIndex, 1) << e->id;
    // answered, they may go at the next trim
    EffectTemplate::cacheData(std::make_shared<EffectDataReader>());
    // The 14 answered readers and the new one make 15, and one trim takes out five.
    EXPECT_EQ(EffectTemplate::dataCache.size(), 10);
}

TEST_F(EffectTemplateTest, PackagedDataUsesTheEncodingOfItsIdRange) {
    // The part's source x is the byte 200. Id 150 reads it as 200, while id 50 reads it as a
    // signed byte, 200 - 256 = -56.
    const auto bytes = encode({{{0, 200, 0, 4, 4}}, {{{0, 0, 0}}}, {0, 0}});
    package(150, bytes);
    package(50, bytes);
    package(51, bytes, false);
    EffectTemplate a(150, 0, 0, 2, -1, 1), b(50, 0, 0, 2, -1, 1), c(51, 0, 0, 2, -1, 1);
    // Data found in the package is loaded on construction, so the server is not asked, not even
    // for 51, which lacks its image.
    EXPECT_TRUE(effectRequests().empty());
    EXPECT_EQ(EffectTemplate::findData(150)->parts.at(0)->srcX, 200);
    EXPECT_EQ(EffectTemplate::findData(50)->parts.at(0)->srcX, -56);
    EXPECT_NE(EffectTemplate::findData(50)->image, nullptr);
    // a missing image: the effect never advances
    EXPECT_EQ(EffectTemplate::findData(51)->image, nullptr);
    c.update();
    EXPECT_EQ(c.frameIndex, 0);
}

TEST_F(EffectTemplateTest, TableOperations) {
    cache(7, seq(3));
    cache(8, seq(3));
    // Two effects share id 7 on purpose, so that lookup and removal have to choose between them.
    auto a = world(7, 1, -1, 1), b = world(8, 4, -1, 1), c = world(7, -2, -1, 1);
    EXPECT_EQ(EffectTable::findEffect(7), a);
    EXPECT_EQ(EffectTable::findEffect(9), nullptr);

    struct Pass {
        int32_t layer;
        std::vector<Box> drawn;
    };
    auto r = EffectTemplate::findData(7);
    r->readData(encode({{{0, 0, 0, 4, 4}}, {{{0, 0, 0}}}, {0, 0, 0}}));
    // The part is 2 by 2 here and 4 by 4 for id 7, so the box size tells which data was drawn.
    EffectTemplate::findData(8)->readData(encode({{{0, 0, 0, 2, 2}}, {{{0, 0, 0}}}, {0, 0, 0}}));
    // Only layer 1 is lifted, to 200 - 8 = 192; layer 4 is drawn at 200. Pass 2 draws nothing,
    // because c is on layer -2, not 2.
    const Pass passes[] = {
        {1, {{100, 192, 4, 4, false}}}, {2, {}}, {4, {{100, 200, 2, 2, false}}}};
    for (const Pass& p : passes) {
        painter.clearRecords();
        EffectTable::paintEffects(g, p.layer);
        EXPECT_EQ(boxes(), p.drawn) << p.layer;
    }
    painter.clearRecords();
    // This pass matches the negated layer, so 2 selects c on -2. It is drawn at (100 + 5, 200 + 6)
    // without a lift.
    EffectTable::paintLayerAt(g, 5, 6, 2);
    EXPECT_EQ(boxes(), (std::vector<Box>{{105, 206, 4, 4, false}}));

    EffectTable::removeEffect(7);
    EXPECT_EQ(EffectTable::effects.size(), 2);
    // Only the first effect with the id is removed, so the second one is now the one found.
    EXPECT_EQ(EffectTable::findEffect(7), c);
    // Removing an id that is not in the table changes nothing.
    EffectTable::removeEffect(9);
    EXPECT_EQ(EffectTable::effects.size(), 2);
    (void)b;
}

}  // namespace
}  // namespace efftest
