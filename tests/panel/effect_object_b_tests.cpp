// Table effects of the world: their plays, what they follow, the paint budget shared with the
// placed world effects, the world view, and the end of an effect whose character left the map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gfx/Image.h"
#include "objects/effect_lists_fixture.h"
#include "panel/EffectObjectB.h"
#include "support/TableEffects.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/IntTriple.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/WorldEffect.h"
#include "world/objects/monsters/Monster.h"

namespace {

using engine::PaintRecord;

constexpr int32_t kIcons = 8;   // icon i is 4 + i pixels wide and 8 high, so a draw tells its icon

// Definition `id` whose frame i shows icon i + 1 at (dx, dy).
std::shared_ptr<EffectDef> def(int32_t id, int32_t frames, int32_t dx = 0, int32_t dy = 0) {
    return efftest::frameDef(id, frames, 1, dx, dy);
}

// Gives the tests a view of 1000 by 500 with the camera at the origin, eight icons of known width
// and empty character and definition lists. The tests install the definitions they need, and
// TearDown clears them again.
class EffectObjectBTest : public efftest::IconEffectTest {
protected:
    void SetUp() override {
        IconEffectTest::SetUp();
        // Not zero, so that effects on a target, which add it to their y, can be told from effects
        // at a point, which do not.
        GameCanvas::objectOffsetY = 10;
        GameCanvas::gameTick = 1;
        WorldScreen::camX = WorldScreen::camY = 0;
        WorldScreen::viewWidth = 1000;
        WorldScreen::viewHeight = 500;
        WorldScreen::charList.removeAllElements();
        Char::myChar = nullptr;
        installIcons(1, kIcons, [](int32_t id) { return 4 + id; });
    }
    void TearDown() override {
        WorldScreen::charList.removeAllElements();
        WorldScreen::effectDefs.clear();
        Char::myChar = nullptr;
        GameCanvas::objectOffsetY = 0;
        IconEffectTest::TearDown();
    }

    // One frame of the world as its screen paints it: the count starts at 0, the panel's world
    // view draws the placed effects, then the world draws its effect list.
    void paintFrame() {
        painter.clearRecords();
        // Both calls below share this count. The placed effects use the budget first and the table
        // effects get what is left; a count carried over from the frame before would start this
        // one with the budget partly spent.
        WorldScreen::effectPaintCount = 0;
        EffectObject::paintWorldEffects(g, 0, 0);
        EffectObject::paintWorldLists(g);
    }

    // Centre of a draw in world pixels.
    static std::pair<int32_t, int32_t> centre(const PaintRecord& r) {
        // Records are in device pixels. Dividing by the zoom gives world pixels, so the same
        // expected points hold at zoom 1 and 2.
        const int32_t zoom = GraphicsContext::zoomLevel;
        return {static_cast<int32_t>(r.screen.x + r.screen.w / 2) / zoom,
                static_cast<int32_t>(r.screen.y + r.screen.h / 2) / zoom};
    }
    // The frame a draw showed (icon i + 1 is frame i).
    static int32_t frameOf(const PaintRecord& r) { return r.textureWidth - 5; }
};

TEST_F(EffectObjectBTest, PlaysShowTheFramesThatManyTimesAndAtLeastOnce) {
    const struct {
        int32_t plays;
        int32_t passes;
    } cases[] = {{1, 1}, {3, 3}, {0, 1}, {-1, 1}};
    WorldScreen::effectDefs = {def(1, 4)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plays);
        efftest::clearAllLists();
        EffectObjectB::createEffect(1, 100, 50, c.plays);
        std::vector<int32_t> shown;
        int32_t updates = 0;
        // Painting comes before the update, or frame 0 would be missed. The longest case needs 3 x
        // 4 = 12 updates; the limit of 50 ends the loop if an effect never goes away.
        while (EffectObject::effects.size() > 0 && updates < 50) {
            paintFrame();
            for (const PaintRecord& r : drawn()) shown.push_back(frameOf(r));
            EffectObject::updateWorldLists();
            ++updates;
        }
        std::vector<int32_t> expected;
        for (int32_t pass = 0; pass < c.passes; ++pass) expected.insert(expected.end(), {0, 1, 2, 3});
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(updates, 4 * c.passes);   // one frame a tick; the update after the last removes it
    }
}

TEST_F(EffectObjectBTest, FollowsItsTargetAtItsYPlusTheObjectOffsetAndTheFrameOffset) {
    enum Follow { OnChar, OnMonster, OnBoth };
    const struct {
        Follow follow;
        std::string name;
    } cases[] = {{OnChar, "character"}, {OnMonster, "monster"}, {OnBoth, "both, the monster wins"}};
    // The frame offset adds to the object offset of 10: a character at 400, 300 has its effect
    // drawn at 403, 306.
    WorldScreen::effectDefs = {def(1, 1, 3, -4)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        efftest::clearAllLists();
        auto ch = std::make_shared<Char>();
        auto m = std::make_shared<Monster>();
        ch->x = 400;
        ch->y = 300;
        m->x = 100;
        m->y = 80;
        WorldScreen::charList.addElement(ch);
        if (c.follow == OnChar) EffectObjectB::createEffect(1, *ch, 1);
        else EffectObjectB::createEffect(1, *m, 1);
        // An overload takes one target, so the character is attached by hand to get an effect that
        // has both.
        if (c.follow == OnBoth) tsupport::tableEffectObjects()[0]->targetChar = ch;
        const Follow who = c.follow == OnChar ? OnChar : OnMonster;
        auto expectAt = [&](int32_t x, int32_t y) {
            paintFrame();
            const std::vector<PaintRecord> d = drawn();
            // Stops the lambda before d[0] is read from an empty list; the test itself goes on
            // with the next step.
            ASSERT_EQ(d.size(), 1u);
            EXPECT_EQ(centre(d[0]), std::make_pair(x + 3, y + 10 - 4));
        };
        expectAt(who == OnChar ? 400 : 100, who == OnChar ? 300 : 80);
        ch->x = 420;
        ch->y = 310;
        m->x = 150;
        m->y = 60;
        // No update has run since the targets moved, so the painting itself must look up where
        // they stand.
        expectAt(who == OnChar ? 420 : 150, who == OnChar ? 310 : 60);   // every frame where it stands now
        // a gone monster leaves the effect at its last point
        if (c.follow == OnMonster) {
            m.reset();
            // The last point is the one from the paint before, 150, 60, and not the 100, 80 the
            // effect was created at.
            expectAt(150, 60);
        }
        WorldScreen::charList.removeAllElements();
    }
}

TEST_F(EffectObjectBTest, AtZoomOneSevenAFrameAreDrawnWithThePlacedWorldEffectsCounted) {
    const struct {
        int32_t zoom;
        int32_t worldEffects;
        size_t tableDrawn;
    } cases[] = {{1, 0, 7}, {1, 3, 4}, {1, 9, 0}, {2, 0, 12}, {2, 3, 12}};
    // The cases follow from a budget of 7 at zoom 1: three placed effects leave 4 for the table
    // effects, and nine leave none. At zoom 2 there is no limit and all 12 are drawn.
    WorldScreen::effectDefs = {def(1, 1)};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << ", world effects " << c.worldEffects);
        efftest::clearAllLists();
        GraphicsContext::zoomLevel = c.zoom;
        for (int32_t i = 0; i < c.worldEffects; ++i) WorldEffect::createEffect(1, 30, 400, 1);
        for (int32_t i = 0; i < 12; ++i) EffectObjectB::createEffect(1, 20 * i + 10, 50, 1);
        paintFrame();
        std::vector<int32_t> tableXs;   // the world effects draw at y 400, the table effects at 50
        for (const PaintRecord& r : drawn())
            if (centre(r).second == 50) tableXs.push_back(centre(r).first);
        ASSERT_EQ(tableXs.size(), c.tableDrawn);
        for (size_t i = 0; i < tableXs.size(); ++i) EXPECT_EQ(tableXs[i], 20 * static_cast<int32_t>(i) + 10);   // list order
        // Effects over the budget are counted as well: 3 placed and 12 from the table give 15,
        // although seven were drawn. At zoom 2 the count is not touched.
        EXPECT_EQ(WorldScreen::effectPaintCount, c.zoom == 1 ? c.worldEffects + 12 : 0);
    }
}

TEST_F(EffectObjectBTest, ADrawPointOutsideTheViewIsSkippedButCounted) {
    // the first effect stands inside the view, its frame's offset takes the point out of it
    WorldScreen::effectDefs = {def(1, 1), def(2, 1, -10, 0)};
    // The draw point is 5 - 10 = -5, left of the view. The skipped effect still takes one of the
    // seven places, so of the seven effects at 30 to 150 six are drawn and the one at 150 is not.
    EffectObjectB::createEffect(2, 5, 50, 1);
    for (int32_t i = 1; i < 8; ++i) EffectObjectB::createEffect(1, 20 * i + 10, 50, 1);
    paintFrame();
    std::vector<int32_t> xs;
    for (const PaintRecord& r : drawn()) xs.push_back(centre(r).first);
    EXPECT_EQ(xs, (std::vector<int32_t>{30, 50, 70, 90, 110, 130}));   // the eighth is over the budget
    EXPECT_EQ(WorldScreen::effectPaintCount, 8);
}

TEST_F(EffectObjectBTest, AnEffectOnACharacterThatLeftTheMapEndsWithinElevenTicks) {
    enum Who { Other, Hero };
    enum Then { Leaves, Stays, IsGone };
    const struct {
        std::string name;
        Who who;
        Then then;
        int32_t fromTick;   // the tick it leaves on (or would)
        int32_t endsAfter;  // updates until the effect ends; 0: still there after 30
    } cases[] = {
        {"another player leaves just after a check", Other, Leaves, 12, 10},
        {"another player leaves just before a check", Other, Leaves, 21, 1},
        {"another player stays", Other, Stays, 12, 0},
        {"a character that is gone counts as having left", Other, IsGone, 12, 10},
        {"the hero is in no list", Hero, Stays, 12, 0},
    };
    // The 40 frames outlast the 30 updates tried, so an effect that ends here ended because of its
    // character. They run past the eight installed icons, which does not matter as this test never
    // paints.
    WorldScreen::effectDefs = {def(1, 40)};   // lives 40 ticks on its own
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        efftest::clearAllLists();
        WorldScreen::charList.removeAllElements();
        Char::myChar = nullptr;
        // The hero is not added to charList, so a check that looked in the list alone would end
        // his effect.
        std::shared_ptr<Char> target = c.who == Hero ? Char::getMyChar() : std::make_shared<Char>();
        if (c.who == Other) WorldScreen::charList.addElement(target);
        EffectObjectB::createEffect(1, *target, 1);
        if (c.then == Leaves) WorldScreen::charList.removeAllElements();
        // When the character merely leaves, target keeps it alive and the list alone tells that it
        // left. Here both the list's pointer and this one go, so the Char itself is destroyed.
        if (c.then == IsGone) {
            WorldScreen::charList.removeAllElements();
            target.reset();
        }
        int32_t updates = 0;
        // Leaving on tick 12, the updates run from 13 and the tenth is tick 22; leaving on 21, the
        // first update is already 22. Both end on a multiple of 11, the tick of the check, hence
        // eleven ticks at most. Effects that stay pass the checks at 22 and 33.
        for (int32_t tick = c.fromTick + 1; tick <= c.fromTick + 30 && EffectObject::effects.size() > 0; ++tick) {
            GameCanvas::gameTick = tick;
            EffectObject::updateWorldLists();
            ++updates;
        }
        if (c.endsAfter == 0) {
            EXPECT_EQ(EffectObject::effects.size(), 1);
        } else {
            EXPECT_EQ(EffectObject::effects.size(), 0);
            EXPECT_EQ(updates, c.endsAfter);
        }
    }
}

TEST_F(EffectObjectBTest, EachOverloadFillsItsFieldsForANumberInTheTableOnly) {
    // Numbers count from 1, so 3 is the last entry, 2 is the empty one, and 0, -1, 4 and 1000 lie
    // outside the table.
    WorldScreen::effectDefs = {def(1, 2), nullptr, def(3, 1)};
    auto ch = std::make_shared<Char>();
    auto m = std::make_shared<Monster>();
    ch->x = 40;
    ch->y = 50;
    m->x = 60;
    m->y = 70;
    // numbers outside the table, and an entry never read, make nothing
    for (const int32_t n : {0, -1, 2, 4, 1000}) {
        EffectObjectB::createEffect(n, *ch, 1);
        EffectObjectB::createEffect(n, *m, 1);
        EffectObjectB::createEffect(n, 5, 6, 1);
        EffectObjectB::createEffect(n, 5, 6, 1, 2);
    }
    EXPECT_EQ(EffectObject::effects.size(), 0);

    // On a target the effect starts at the target's point with the object offset added, y 50
    // becoming 60 and 70 becoming 80; at a point the y stays as given. Of 70000 plays, 70000 -
    // 65536 = 4464 are left in 16 bits. A count of -1 is stored unchanged, although it plays once.
    EffectObjectB::createEffect(1, *ch, 2);
    EffectObjectB::createEffect(3, *m, -1);
    EffectObjectB::createEffect(1, 5, 6, 70000);   // plays are 16-bit
    EffectObjectB::createEffect(3, 7, 8, 1, GraphicsContext::TRANSFORM_MIRROR);
    auto made = [](int32_t number, int32_t x, int32_t y, int32_t plays, bool followsChar, const Char* c,
                   const Monster* mo, int32_t transform) {
        tsupport::TableEffect e;
        e.number = number;
        e.x = x;
        e.y = y;
        e.plays = plays;
        e.followsChar = followsChar;
        e.onChar = c;
        e.onMonster = mo;
        e.transform = transform;
        return e;
    };
    EXPECT_EQ(tsupport::tableEffects(), (std::vector<tsupport::TableEffect>{
                                            made(1, 40, 60, 2, true, ch.get(), nullptr, 0),
                                            made(3, 60, 80, -1, false, nullptr, m.get(), 0),
                                            made(1, 5, 6, static_cast<int16_t>(70000), false, nullptr, nullptr, 0),
                                            made(3, 7, 8, 1, false, nullptr, nullptr, 2),
                                        }));
    for (const auto& e : tsupport::tableEffectObjects()) EXPECT_EQ(e->frame, 0);
}

TEST_F(EffectObjectBTest, ADefinitionWithoutFramesDrawsNothingUntilItsPlaysPass) {
    WorldScreen::effectDefs = {def(1, 0)};
    EffectObjectB::createEffect(1, 100, 50, 3);
    std::vector<int32_t> alive;
    // With no frames to step through, an update uses up a whole play: the three plays are gone
    // after three updates, and the fourth round finds the list empty and a count of 0.
    for (int32_t t = 0; t < 4; ++t) {
        alive.push_back(EffectObject::effects.size());
        paintFrame();
        EXPECT_TRUE(drawn().empty());
        EXPECT_EQ(WorldScreen::effectPaintCount, alive.back());   // counted all the same
        EffectObject::updateWorldLists();
    }
    EXPECT_EQ(alive, (std::vector<int32_t>{1, 1, 1, 0}));
}

TEST_F(EffectObjectBTest, TheTransformReachesTheIcon) {
    WorldScreen::effectDefs = {def(1, 1)};
    EffectObjectB::createEffect(1, 100, 50, 1);
    EffectObjectB::createEffect(1, 200, 50, 1, GraphicsContext::TRANSFORM_MIRROR);
    paintFrame();
    const std::vector<PaintRecord> d = drawn();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FALSE(d[0].flipX());
    EXPECT_TRUE(d[1].flipX());
    // The mirrored icon is flipped in place: its centre stays on the effect's point.
    EXPECT_EQ(centre(d[1]), std::make_pair(200, 50));
}

}  // namespace
