// Effect-definition animations: loops, the zoom-1 paint budget, their drawing position, checked
// definition ids and frames, and the attack cursor's frame image.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "effect_lists_fixture.h"
#include "gfx/Image.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/IntTriple.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/effects/EffectCursor.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/WorldEffect.h"

namespace {

using engine::PaintRecord;

// Creates effects from definitions built by hand and checks how long they live in the shared world
// list, what they paint and which frame image they ask for. A test fills WorldScreen::effectDefs,
// where id n is looked up at position n - 1, and createEffect then adds the effect to
// EffectObject::worldEffects. updateWorldLists moves the frames on and drops finished effects,
// while paintWorldEffects leaves paint records that drawn() reads back. The lists, the zoom and
// the paint count are static, so tests with several cases set them again for each case.
constexpr int32_t kIcon = 7;

// Frame i of such a definition shows icon kIcon + i, so frame 2 asks for image 9. dx and dy shift
// the drawing from the effect's own position.
std::shared_ptr<EffectDef> def(int32_t id, int32_t frames, int32_t dx = 0, int32_t dy = 0) {
    return efftest::frameDef(id, frames, kIcon, dx, dy);
}

class WorldEffectTest : public efftest::IconEffectTest {
protected:
    void SetUp() override {
        IconEffectTest::SetUp();
        // The icons come out 6 wide and 8 high, and the expected positions rely on it: a drawing
        // centred at x starts at x - 3, one centred at y at y - 4.
        installIcons(kIcon, 8, [](int32_t) { return 6; });
    }
};

TEST_F(WorldEffectTest, LoopsPlayTheFramesThatManyTimesAndAtLeastOnce) {
    const struct {
        int32_t loops;
        std::vector<int32_t> framesWhileAlive;   // after each update that kept the effect
    } cases[] = {
        {2, {1, 2, 3, 4, 0, 1, 2, 3, 4}},
        {1, {1, 2, 3, 4}},
        {0, {1, 2, 3, 4}},
        {-1, {1, 2, 3, 4}},
    };
    WorldScreen::effectDefs = {def(1, 5)};
    for (const auto& c : cases) {
        efftest::clearAllLists();
        const std::shared_ptr<WorldEffect> e = WorldEffect::createEffect(1, 30, 40, c.loops);
        ASSERT_TRUE(EffectObject::worldEffects.contains(e));
        EXPECT_EQ(e->frame, 0);
        std::vector<int32_t> frames;
        int updates = 0;
        // The limit of 50 ends the loop if an effect is never removed; the comparisons below then
        // fail instead of the test hanging.
        while (EffectObject::worldEffects.contains(e) && updates < 50) {
            EffectObject::updateWorldLists();
            ++updates;
            if (EffectObject::worldEffects.contains(e)) frames.push_back(e->frame);
        }
        EXPECT_EQ(frames, c.framesWhileAlive) << c.loops;
        // The update that removes the effect records no frame, hence the + 1: 5 frames in 2 loops
        // give 9 recorded frames and 10 updates.
        EXPECT_EQ(updates, static_cast<int>(c.framesWhileAlive.size()) + 1) << c.loops;
    }
}

TEST_F(WorldEffectTest, AtZoomOneTheSharedBudgetDrawsSevenAFrame) {
    const struct {
        int32_t zoom;
        int32_t countedBefore;   // drawn earlier in the frame by the panel's own effects
        size_t drawn;
        int32_t countAfter;
    } cases[] = {
        {1, 0, 7, 9},
        {1, 5, 2, 14},
        {2, 0, 9, 0},
    };
    WorldScreen::effectDefs = {def(1, 3)};
    for (const auto& c : cases) {
        efftest::clearAllLists();
        painter.clearRecords();
        GraphicsContext::zoomLevel = c.zoom;
        // Painting the list adds to this count and does not reset it, so each case has to set its
        // own start.
        WorldScreen::effectPaintCount = c.countedBefore;
        for (int32_t i = 0; i < 9; ++i) WorldEffect::createEffect(1, 20 * i + 10, 50, 1);
        EffectObject::paintWorldEffects(g, 0, 0);
        const std::vector<PaintRecord> rects = drawn();
        ASSERT_EQ(rects.size(), c.drawn) << c.zoom << " " << c.countedBefore;
        // The first ones in paint order are the ones drawn (centred: half the 6-pixel texture left).
        for (size_t i = 0; i < rects.size(); ++i)
            EXPECT_EQ(rects[i].screen.x, static_cast<float>((20 * static_cast<int32_t>(i) + 10) * c.zoom - 3));
        // At zoom 1 an effect counts even when it is not drawn: 5 before plus 9 makes 14, though
        // only 2 still fitted under 7. At zoom 2 the count is left alone.
        EXPECT_EQ(WorldScreen::effectPaintCount, c.countAfter);
    }
}

TEST_F(WorldEffectTest, DrawsTheCurrentFrameIconCentredAtItsOffset) {
    // The null entry only fills the place of id 1, so that id 2 finds its definition at position
    // 1.
    WorldScreen::effectDefs = {nullptr, def(2, 3, 3, -4)};
    const std::shared_ptr<WorldEffect> e = WorldEffect::createEffect(2, 100, 50, 1);
    e->update();
    e->paint(g);
    const std::vector<PaintRecord> rects = drawn();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].screen.x, 100.f);   // 100 + 3, less half of 6
    EXPECT_EQ(rects[0].screen.y, 42.f);    // 50 - 4, less half of 8
    EXPECT_EQ(rects[0].screen.w, 6.f);
    EXPECT_EQ(rects[0].screen.h, 8.f);
}

TEST_F(WorldEffectTest, AnIdWithoutADefinitionThrowsAndAddsNothing) {
    WorldScreen::effectDefs = {def(1, 2), nullptr};
    // 0 and -5 lie below the first id, 2 meets the null entry, 3 is one past the end and 40000 far
    // past it.
    for (const int32_t id : {0, -5, 2, 3, 40000}) {
        EXPECT_THROW(WorldEffect::createEffect(id, 0, 0, 1), std::out_of_range) << id;
        EXPECT_EQ(EffectObject::worldEffects.size(), 0) << id;
    }
}

TEST_F(WorldEffectTest, AnEmptyDefinitionOrAFrameOutsideItDrawsNothing) {
    WorldScreen::effectDefs = {def(1, 0), def(2, 2)};
    const std::shared_ptr<WorldEffect> empty = WorldEffect::createEffect(1, 10, 10, 2);
    const std::shared_ptr<WorldEffect> strayed = WorldEffect::createEffect(2, 10, 10, 1);
    // The definition has frames 0 and 1, so these are one below, one above and far above its
    // range. Painting skips such a frame, where the cursor's lookup throws.
    for (const int32_t f : {-1, 2, 99}) {
        strayed->frame = f;
        EffectObject::paintWorldEffects(g, 0, 0);
    }
    EXPECT_TRUE(drawn().empty());
    // The empty one still runs out its loops.
    empty->update();
    // Without frames each update uses up one loop, so 2 loops last exactly two updates.
    EXPECT_TRUE(EffectObject::worldEffects.contains(empty));
    empty->update();
    EXPECT_FALSE(EffectObject::worldEffects.contains(empty));
}

TEST(EffectCursorTest, GivesTheFrameImageAndThrowsOutsideTheDefinition) {
    EffectCursor cursor;
    EXPECT_THROW(cursor.getFrameImageId(), std::out_of_range);   // no definition yet
    cursor.def = def(1, 3);
    const struct {
        int32_t frame;
        int32_t imageId;   // -1: throws
    } cases[] = {{0, kIcon}, {2, kIcon + 2}, {3, -1}, {-1, -1}};
    // The last valid frame of three is 2; 3 and -1 are the nearest values outside on either side.
    for (const auto& c : cases) {
        cursor.frame = c.frame;
        if (c.imageId < 0) {
            EXPECT_THROW(cursor.getFrameImageId(), std::out_of_range) << c.frame;
        } else {
            EXPECT_EQ(cursor.getFrameImageId(), c.imageId) << c.frame;
        }
    }
}

}  // namespace
