// The six shared effect lists: one world tick, the world paint, the canvas popup pass, the
// panel's world view and the emptying on a map change.
#include <gtest/gtest.h>

#include "effect_lists_fixture.h"

namespace {

using efftest::EffectListsTest;
using efftest::Log;
using efftest::LoggingEffect;
using efftest::LoggingPopup;

// The expected order rests on two rules: removals are drained before anything is updated, and the
// lists are walked by a live index, so changes made during the walk take effect in the same tick.
TEST_F(EffectListsTest, OneTickDrainsThenWalksFiveListsByIndexAndThePaintFollowsWhatIsLeft) {
    auto gone1 = add(EffectObject::effects, "gone1");
    auto e1 = add(EffectObject::effects, "e1");
    auto e2 = add(EffectObject::effects, "e2");
    add(EffectObject::effects, "e3");
    auto gone2 = add(EffectObject::effects, "gone2");
    // Both ends of the list are queued, so after the drain the walk must start at e1 and must not
    // reach gone2.
    EffectObject::pendingRemovals.addElement(gone1);
    EffectObject::pendingRemovals.addElement(gone2);
    add(EffectObject::overlayEffects, "o1");
    add(EffectObject::detailEffects, "d1");
    add(EffectObject::tickedEffects, "t1");
    add(EffectObject::worldEffects, "w1");
    e1->onUpdate = [this] { add(EffectObject::effects, "e4"); };
    // The callback is stored inside e2, so capturing a shared_ptr to e2 would make the effect own
    // itself and never be freed. The weak pointer is locked only for the removal.
    e2->onUpdate = [w = std::weak_ptr<EffectObject>(e2)] { EffectObject::effects.removeElement(w.lock()); };

    // After the drain the list is e1, e2, e3. Index 0 appends e4, index 1 removes e2 and leaves
    // e1, e3, e4, so index 2 is e4 and e3 is passed over.
    EffectObject::updateWorldLists();
    // e4, appended during the walk, is updated in it; e3 slides into e2's index and waits for
    // the next tick.
    EXPECT_EQ(log, (Log{"u e1", "u e2", "u e4", "u o1", "u d1", "u t1", "u w1"}));
    EXPECT_EQ(EffectObject::pendingRemovals.size(), 0);
    EXPECT_FALSE(EffectObject::effects.contains(gone1));
    EXPECT_FALSE(EffectObject::effects.contains(gone2));

    log.clear();
    EffectObject::paintWorldLists(g);
    // Painting has its own order: detail effects come before overlay effects, although the tick
    // updates overlay first. The ticked and world lists are not painted here.
    EXPECT_EQ(log, (Log{"p e1", "p e3", "p e4", "p d1", "p o1"}));
}

TEST_F(EffectListsTest, WorldPaintSkipsPopupsTickedAndPendingAndDetailInLowGraphics) {
    const struct {
        bool lowGraphics;
        Log painted;
    } cases[] = {
        {false, {"p a", "p d", "p o"}},
        {true, {"p a", "p o"}},
    };
    for (const auto& c : cases) {
        // Each case builds its lists afresh; otherwise the second case would also run the effects
        // of the first.
        efftest::clearAllLists();
        log.clear();
        GameCanvas::lowGraphics = c.lowGraphics;
        // A popup sits in the same list as ordinary effects, so the world paint has to tell it
        // apart by its kind and leave it to the canvas pass.
        EffectObject::effects.addElement(std::make_shared<LoggingPopup>(log, "popup"));
        add(EffectObject::effects, "a");
        add(EffectObject::detailEffects, "d");
        add(EffectObject::overlayEffects, "o");
        add(EffectObject::tickedEffects, "t");
        add(EffectObject::worldEffects, "w");
        // A pending entry that is in no other list must be neither painted nor updated; the drain
        // just drops it.
        add(EffectObject::pendingRemovals, "x");
        EffectObject::paintWorldLists(g);
        EXPECT_EQ(log, c.painted) << c.lowGraphics;

        // Low graphics only stops the drawing: every ticked list still runs.
        log.clear();
        EffectObject::updateWorldLists();
        EXPECT_EQ(log, (Log{"u popup", "u a", "u o", "u d", "u t", "u w"})) << c.lowGraphics;
    }
}

TEST_F(EffectListsTest, CanvasPassDrawsOnlyThePopupsItDoesNotPaintItself) {
    auto speech = std::make_shared<LoggingPopup>(log, "speech");
    auto notice = std::make_shared<LoggingPopup>(log, "notice");
    EffectObject::effects.addElement(speech);
    add(EffectObject::effects, "dart");
    EffectObject::effects.addElement(std::make_shared<LoggingPopup>(log, "other"));
    EffectObject::effects.addElement(notice);
    EffectObject::overlayEffects.addElement(std::make_shared<LoggingPopup>(log, "overlay"));

    // The two pointers name popups to leave out. The dart is no popup, and the overlay popup is in
    // a list this pass does not look at, which leaves only "other".
    EffectObject::paintPopups(g, speech.get(), notice.get());
    EXPECT_EQ(log, (Log{"p other"}));
}

TEST_F(EffectListsTest, PanelViewPaintsWorldEffectsInMapCoordinatesAndRestoresTheOrigin) {
    // Positions are compared with the starting origin, so the test does not depend on that origin
    // being zero.
    const int32_t x0 = g.getTranslateX(), y0 = g.getTranslateY();
    // The shift exists only while the pass runs, so it has to be read from inside a paint call.
    struct Probe : EffectObject {
        int32_t x = 0, y = 0;
        void paint(GraphicsContext& gc) override {
            x = gc.getTranslateX();
            y = gc.getTranslateY();
        }
    };
    auto probe = std::make_shared<Probe>();
    EffectObject::worldEffects.addElement(probe);
    add(EffectObject::effects, "notInThisPass");

    // The arguments are the map position of the view's corner. The origin moves by their
    // negatives, so an effect at map (150, 60) lands at (30, 20) in the view.
    EffectObject::paintWorldEffects(g, 120, 40);
    EXPECT_EQ(probe->x - x0, -120);
    EXPECT_EQ(probe->y - y0, -40);
    EXPECT_EQ(g.getTranslateX(), x0);
    EXPECT_EQ(g.getTranslateY(), y0);
    EXPECT_TRUE(log.empty());
}

TEST_F(EffectListsTest, ClearingTheWorldListsEmptiesFiveAndNothingOldRunsAgain) {
    add(EffectObject::effects, "dart");
    add(EffectObject::overlayEffects, "o");
    add(EffectObject::detailEffects, "d");
    add(EffectObject::tickedEffects, "t");
    add(EffectObject::worldEffects, "w");
    auto pending = add(EffectObject::pendingRemovals, "x");

    WorldScreen::clearWorldLists();
    for (const EffectObject::List* l : {&EffectObject::effects, &EffectObject::overlayEffects,
                                        &EffectObject::detailEffects, &EffectObject::tickedEffects,
                                        &EffectObject::worldEffects})
        EXPECT_EQ(l->size(), 0);
    // The sixth list is left alone by the clear, so the next tick must cope with a pending effect
    // that the effects list does not hold.
    EXPECT_TRUE(EffectObject::pendingRemovals.contains(pending));

    EffectObject::updateWorldLists();
    EffectObject::paintWorldLists(g);
    EffectObject::paintPopups(g, nullptr, nullptr);
    EffectObject::paintWorldEffects(g, 0, 0);
    // One check after all four passes: none of the dropped effects, nor the pending one, was
    // updated or painted.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(EffectObject::pendingRemovals.size(), 0);   // drained by the tick
}

}  // namespace
