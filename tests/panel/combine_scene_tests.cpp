// The detail preview's picture and marker, the combine scene's drawing, and the combine
// animation tick by tick: the world effects before the result, the turning angle, the success
// shown for 60 ticks, the failure flying out to 300, and the bag beside at the end.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "panel_fixture.h"
#include "support/IconDraws.h"
#include "support/WireBytes.h"
#include "ui/ChatPopup.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/EffectObject.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/PartFrameList.h"
#include "world/objects/effects/WorldEffect.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/MapItem.h"

namespace paneltest {
namespace {

using Icon = tsupport::DrawnIcon;

// Swaps the statics the combine scene reads for small known ones and puts them back afterwards.
// The shared effect lists are emptied before and after, so a count in a test covers what that test
// added. A test either drives the panel through animate(), which moves gameTick and the panel
// together, or paints it and reads the draws back through icons().
class CombineSceneTest : public PanelTest {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp only returns from that function; the wrapper is what
        // stops this one from going on with a half-built panel.
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        iconDraws.emplace(400, &painter);
        savedDefs = WorldScreen::effectDefs;
        savedParts = WorldScreen::partFrameLists;
        // Definitions are stored at id - 1, so 114 sits at index 113 and 132 at 131; the other
        // entries stay null.
        WorldScreen::effectDefs.assign(140, nullptr);
        for (const int32_t id : {114, 132}) {
            auto def = std::make_shared<EffectDef>();
            def->id = id;
            WorldScreen::effectDefs[static_cast<size_t>(id - 1)] = def;
        }
        EffectObject::worldEffects.removeAllElements();
        EffectTable::effects.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        savedArrows = {GamePanel::imgArrowUp, GamePanel::imgArrowDown};
        // Two separate images, so that the preview test can tell an up arrow from a down arrow by
        // texture id.
        GamePanel::imgArrowUp = image(9, 9);
        GamePanel::imgArrowDown = image(9, 9);
        // Two panels of 176 take 352 pixels, a width at which the bag does not open yet. Tests
        // that want the bag set the canvas to 400.
        GamePanel::panelWidth = 176;
        // Expected positions below are measured from this centre until a start in mode 3 moves it
        // to the middle of the canvas.
        panel->combineCenterX = 100;
        panel->combineCenterY = 150;
    }
    void TearDown() override {
        // It was built on the base fixture's painter, so it goes before PanelTest::TearDown runs.
        iconDraws.reset();
        WorldScreen::effectDefs = savedDefs;
        WorldScreen::partFrameLists = savedParts;
        EffectObject::worldEffects.removeAllElements();
        EffectTable::effects.removeAllElements();
        GamePanel::imgArrowUp = savedArrows[0];
        GamePanel::imgArrowDown = savedArrows[1];
        PanelTest::TearDown();
    }

    // Ticks of the animation alone, the canvas's tick counter moving with them.
    void animate(int32_t n = 1) {
        for (int32_t i = 0; i < n; ++i) {
            // The counter moves before the panel is updated: with gameTick set to 0 the first
            // update sees tick 1, and animate(60) covers ticks 1 to 60.
            ++GameCanvas::gameTick;
            panel->updateCombineAnimation();
        }
    }
    int32_t worldEffectsOf(int32_t id) const {
        int32_t n = 0;
        for (int32_t i = 0; i < EffectObject::worldEffects.size(); ++i) {
            // An element that is no WorldEffect casts to null and is left out of the count.
            const auto e = std::dynamic_pointer_cast<WorldEffect>(EffectObject::worldEffects.elementAt(i));
            if (e && e->def->id == id) ++n;
        }
        return n;
    }
    std::shared_ptr<ItemInstance> item(int16_t icon, int8_t type) {
        auto it = std::make_shared<ItemInstance>();
        // The tests vary the icon and the type. The type matters twice: mode 0 takes the icon of a
        // type 14 item as combineIconB, and the preview gives a type 5 item no marker.
        it->template_ = std::make_shared<ItemTemplate>(1, type, 0, "item", "", 1, 0, icon, -1, false);
        return it;
    }
    // Runs until the animation is over (input back on), at most n ticks; the ticks taken.
    int32_t runToEnd(int32_t n) {
        // Counting from 1 makes the result the number of updates made, including the one that
        // turned the input back on. A run still going after n ticks gives -1, which fails an exact
        // count as well as a check for more than 0.
        for (int32_t i = 1; i <= n; ++i) {
            animate();
            if (panel->inputEnabled) return i;
        }
        return -1;
    }

    // The small icons drawn since the last clear, for real, into the recording painter.
    std::vector<Icon> icons() const { return iconDraws->drawn(); }
    std::optional<tsupport::IconDraws> iconDraws;
    std::vector<std::shared_ptr<EffectDef>> savedDefs;
    std::vector<std::shared_ptr<PartFrameList>> savedParts;
    std::array<std::shared_ptr<Image>, 2> savedArrows;
};

TEST_F(CombineSceneTest, ANewPanelAnimatesNothingAndAddsNoEffects) {
    // Any 100 ticks in a row hold five multiples of 20, the beat on which a started animation adds
    // its world effects, so an idle panel that added them would be caught.
    animate(100);
    EXPECT_EQ(EffectObject::worldEffects.size(), 0);
    EXPECT_EQ(EffectTable::effects.size(), 0);
    EXPECT_TRUE(panel->inputEnabled);
}

TEST_F(CombineSceneTest, AModeOutsideTheFourStartsNothing) {
    // These are the values just outside 0 to 3. State and input are first set to something other
    // than what is expected, so the checks show that the start itself resets them.
    for (const int32_t mode : {-1, 4}) {
        panel->combineEffectState = 0;
        panel->inputEnabled = false;
        panel->startCombineAnimation(mode);
        EXPECT_EQ(panel->combineEffectState, -1);
        EXPECT_TRUE(panel->inputEnabled);
        EXPECT_TRUE(panel->combineEffectReady);
    }
}

TEST_F(CombineSceneTest, TheStartTakesTheIconsByModeAndPlacesThemOnTheOrbit) {
    // Two items share type 3, so the picks show which one wins. Mode 0 takes the last of them (30)
    // as A and the type 14 item (20) as B, mode 1 takes the first item (10) and the last (30), and
    // modes 2 and 3 take the last with B at 0.
    panel->combineItems.addElement(item(10, 3));
    panel->combineItems.addElement(item(20, 14));
    panel->combineItems.addElement(item(30, 3));
    struct Case {
        int32_t mode;
        int16_t a, b;
        size_t icons;
    };
    for (const Case c : {Case{0, 30, 20, 5}, Case{1, 10, 30, 2}, Case{2, 30, 0, 7}, Case{3, 30, 0, 1}}) {
        SCOPED_TRACE(c.mode);
        // Modes 2 and 3 expect B at 0, so the 30 that mode 1 put there must not carry over.
        panel->combineIconA = panel->combineIconB = 0;
        panel->startCombineAnimation(c.mode);
        EXPECT_EQ(panel->combineIconA, c.a);
        EXPECT_EQ(panel->combineIconB, c.b);
        EXPECT_EQ(panel->combineSlots.size(), c.icons);
        EXPECT_FALSE(panel->inputEnabled);
        EXPECT_TRUE(panel->combineOrbiting);
    }
    // Mode 3 centres on the canvas; mode 0's first icon stands at 90 degrees, 90 pixels up.
    EXPECT_EQ(panel->combineCenterX, 120);
    EXPECT_EQ(panel->combineCenterY, 160);
    // The centre set by mode 3 stays in force for this start in mode 0, which is why the icon is
    // expected at 120, 70 and not at 100, 60.
    panel->startCombineAnimation(0);
    EXPECT_EQ(panel->combineIconX[0], 120);
    EXPECT_EQ(panel->combineIconY[0], 160 - 90);
}

TEST_F(CombineSceneTest, BeforeTheResultTheIconsStandStillButTheWorldEffectsComeEvery20Ticks) {
    // With -1 there is no result yet, so the animation waits: the icon positions copied after the
    // start must be unchanged 60 ticks later.
    panel->combineEffectState = -1;
    panel->startCombineAnimation(0);
    const std::vector<int32_t> x = panel->combineIconX;
    // Ticks 1 to 60 hold the beats 20, 40 and 60, which gives three of each effect and six in all.
    GameCanvas::gameTick = 0;
    animate(60);
    EXPECT_EQ(panel->combineIconX, x);
    EXPECT_EQ(worldEffectsOf(132), 3);
    EXPECT_EQ(worldEffectsOf(114), 3);
    ASSERT_EQ(EffectObject::worldEffects.size(), 6);
    // Element 1 is the second effect added on the first beat; it is placed 20 pixels below the
    // centre.
    const auto first = std::dynamic_pointer_cast<WorldEffect>(EffectObject::worldEffects.elementAt(1));
    EXPECT_EQ(first->y, 150 + 20);
    EXPECT_EQ(first->loops, 2);
    // Mode 3 has no 132.
    EffectObject::worldEffects.removeAllElements();
    panel->startCombineAnimation(3);
    // The counter goes on from 60, so these 40 ticks hold the beats 80 and 100.
    animate(40);
    EXPECT_EQ(worldEffectsOf(132), 0);
    EXPECT_EQ(worldEffectsOf(114), 2);
}

TEST_F(CombineSceneTest, TurningFrom3DegreesBy5Gives358) {
    panel->combineEffectState = 0;
    panel->startCombineAnimation(0);
    // Without a delay the turning begins on the next update. Angle and spin are set after the
    // start, because the start puts the first icon at 90 degrees and would overwrite them.
    panel->combineStartDelay = 0;
    panel->combineBaseAngle = 3;
    panel->combineSpin = 5;
    GameCanvas::gameTick = 0;   // the next tick is odd: the spin stays
    animate();
    // The spin is subtracted: 3 - 5 = -2, which wraps to 358.
    EXPECT_EQ(panel->combineBaseAngle, 358);
    // The first icon stands at 358 degrees: right of the centre, 3 pixels below it.
    EXPECT_GT(panel->combineIconX[0], 100);
    // The orbit's radius is 90 and the sine of 358 degrees about -0.035, so the icon is 3.1 pixels
    // off, cut to 3. Screen y grows downwards, so an angle just under 360 lies below the centre.
    EXPECT_EQ(panel->combineIconY[0], 150 + 3);
}

TEST_F(CombineSceneTest, ASuccessShowsTheResultFor60TicksAfterItsEffect) {
    GameCanvas::width = 400;
    panel->combineEffectState = 0;
    panel->startCombineAnimation(1);
    int32_t effectTick = -1;
    // The length of the orbit is not fixed here, so the loop waits for the first entry in
    // EffectTable::effects, which SetUp emptied. The world effects go to another list and do not
    // end the wait. The bound of 2000 turns an animation without end into a failed ASSERT_GE
    // instead of a hang.
    for (int32_t i = 0; i < 2000 && effectTick < 0; ++i) {
        animate();
        if (EffectTable::effects.size() > 0) effectTick = GameCanvas::gameTick;
    }
    ASSERT_GE(effectTick, 0);
    EXPECT_FALSE(panel->combineOrbiting);
    const auto effect = EffectTable::effects.elementAt(0);
    EXPECT_EQ(effect->id, 21);
    EXPECT_EQ(effect->x, 100 - 10);
    EXPECT_EQ(effect->y, 150 + 25);
    EXPECT_EQ(effect->layer, 4);
    EXPECT_EQ(effect->loops, 1);
    // The tick of the effect itself is not counted: the input comes back on the 60th update after
    // it. The limit of 100 lets a late end show up as its own number.
    EXPECT_EQ(runToEnd(100), 60);
    // The result is used up, and the state is back at the value that means none.
    EXPECT_EQ(panel->combineEffectState, -1);
    ASSERT_TRUE(GameCanvas::panel2);
    EXPECT_EQ(GameCanvas::panel2->type, 7);
    EXPECT_TRUE(GameCanvas::panel2->isShown);
    EXPECT_EQ(GameCanvas::panel2->rowCount,
              static_cast<int32_t>(hero->bodyItems.size() + hero->bagItems.size()));   // the bag laid out
}

TEST_F(CombineSceneTest, AFailureFliesTheIconsOutTo300AndEndsOnATickOf20) {
    GameCanvas::width = 400;
    panel->combineEffectState = 1;
    panel->startCombineAnimation(0);
    while (!panel->combineEffectReady) animate();
    // The peak is kept over the whole flight, so a radius above 300 on any tick fails the test,
    // even if it came back to 300 by the end.
    int32_t largest = 0;
    for (int32_t i = 0; i < 200 && !panel->inputEnabled; ++i) {
        animate();
        largest = std::max(largest, panel->combineRadius);
    }
    EXPECT_TRUE(panel->inputEnabled);
    EXPECT_EQ(largest, 300);
    // The loop stops on the update that turns the input back on, so gameTick still holds the tick
    // of the end.
    EXPECT_EQ(GameCanvas::gameTick % 20, 0);
    // A failure adds effect 22 where a success adds 21.
    EXPECT_EQ(EffectTable::effects.elementAt(EffectTable::effects.size() - 1)->id, 22);
    EXPECT_TRUE(GameCanvas::panel2);
}

TEST_F(CombineSceneTest, TheBagOpensBesideOnlyWhenTwoPanelsFitAndNotAfterModeThreesSuccess) {
    struct Case {
        int32_t width, mode, state;
        bool bag;
    };
    // The first two cases differ in the result alone: mode 3 opens no bag on success but does on
    // failure. The third shows that a success in another mode does open it. The last has a width
    // of exactly 2 x 176 = 352, which is not enough; the canvas must be wider than both panels.
    for (const Case c : {Case{400, 3, 0, false}, Case{400, 3, 1, true}, Case{400, 2, 0, true}, Case{352, 2, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " mode " + std::to_string(c.mode) + " state " + std::to_string(c.state));
        // A bag left open by the case before would otherwise pass for this one's.
        GameCanvas::panel2 = nullptr;
        GameCanvas::width = c.width;
        panel->combineEffectState = static_cast<int8_t>(c.state);
        panel->startCombineAnimation(c.mode);
        EXPECT_GT(runToEnd(3000), 0);
        EXPECT_EQ(static_cast<bool>(GameCanvas::panel2), c.bag);
    }
}

TEST_F(CombineSceneTest, TheSceneDrawsTheIconsByModeAndTheFlaresOnEveryFourthTick) {
    MapItem::getFlareImage();
    const std::shared_ptr<Image> savedFlare = MapItem::imgFlare;
    // The flare image is a shared static, so a known one takes its place here and the old one is
    // put back at the end of the test.
    const std::shared_ptr<Image> flare = MapItem::imgFlare = image(8, 8);
    panel->combineEffectState = 0;
    panel->combineIconA = 1;
    panel->combineIconB = 2;
    panel->combineResultIcon = 3;
    struct Case {
        int32_t mode;
        bool orbiting;
        std::vector<int32_t> ids;
    };
    // Id 1 is icon A, 2 is icon B and 3 the result. While orbiting, mode 0 draws A and then its
    // five slots as B, and mode 2 draws seven times A. Once the result shows, mode 0 draws A
    // again, while the other modes draw icon 3.
    const Case cases[] = {
        {0, true, {1, 2, 2, 2, 2, 2}}, {0, false, {1}}, {1, true, {1, 2}}, {1, false, {3}},
        {2, true, {1, 1, 1, 1, 1, 1, 1}}, {2, false, {3}}, {3, true, {1}}, {3, false, {3}},
    };
    const int32_t slots[] = {5, 2, 7, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.orbiting ? " orbiting" : " result"));
        panel->combineMode = c.mode;
        panel->combineOrbiting = c.orbiting;
        const size_t n = static_cast<size_t>(slots[c.mode]);
        // The slots are stacked at 7, 8, away from the centre at 100, 150, so the place of the
        // first icon tells whether it was drawn from the orbit or in the middle.
        panel->combineSlots.assign(n, 0);
        panel->combineIconX.assign(n, 7);
        panel->combineIconY.assign(n, 8);
        iconDraws->clear();
        GraphicsContext g;
        panel->paintCombineScene(g);
        const std::vector<Icon> drawn = icons();
        std::vector<int32_t> ids;
        for (const Icon& i : drawn) ids.push_back(i.id);
        EXPECT_EQ(ids, c.ids);
        // Modes 1 and 2 have nothing in the middle while orbiting. Comparing two booleans checks
        // both directions: a centred icon there fails as much as a missing one elsewhere.
        const bool centred = !c.orbiting || c.mode == 0 || c.mode == 3;
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn[0].x == 100 && drawn[0].y == 150, centred);
    }
    const auto flares = [&] {
        painter.clearRecords();
        GraphicsContext g;
        panel->paintCombineScene(g);
        int32_t n = 0;
        // Icons reach the painter as textures too, so the match on the flare's texture id, which
        // adds 1 when true, keeps them out of the count.
        for (const auto& r : painter.of(engine::PaintRecord::Kind::Texture)) n += r.textureId == flare->texture->id();
        return n;
    };
    // The scene painted here is still that of the last case, mode 3 with its result showing. Tick
    // 8 is a multiple of 4 and tick 9 is not.
    GameCanvas::gameTick = 8;
    EXPECT_EQ(flares(), 3);
    GameCanvas::gameTick = 9;
    EXPECT_EQ(flares(), 0);
    MapItem::imgFlare = savedFlare;
}

TEST_F(CombineSceneTest, ThePreviewMarksBetterAndWorseItems) {
    auto popup = std::make_shared<ChatPopup>();
    popup->lines = {"text"};
    popup->x = 30;
    popup->y = 40;
    panel->detailPopup = popup;
    struct Case {
        int32_t status;
        int8_t type;
        // Holds the address of the panel's static pointer, so the checks below tell up, down and
        // none apart by comparing addresses.
        const std::shared_ptr<Image>* arrow;
        std::string number;
    };
    // A status of -1 gives no marker, just like 0. With -2 the arrow points down and the label
    // reads 2, so the sign goes into the arrow and the size into the number. The last case repeats
    // status 3 with type 5, which takes the marker away.
    const Case cases[] = {{0, 0, nullptr, ""}, {-1, 0, nullptr, ""}, {-2, 0, &GamePanel::imgArrowDown, "2"},
                          {3, 0, &GamePanel::imgArrowUp, "3"}, {3, 5, nullptr, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " type " + std::to_string(c.type));
        panel->detailItem = item(5, c.type);
        panel->detailItem->statusCode = c.status;
        painter.clearRecords();
        GraphicsContext g;
        panel->paintDetailPreview(g);
        int32_t ups = 0, downs = 0;
        for (const auto& r : painter.of(engine::PaintRecord::Kind::Texture)) {
            ups += r.textureId == GamePanel::imgArrowUp->texture->id();
            downs += r.textureId == GamePanel::imgArrowDown->texture->id();
        }
        EXPECT_EQ(ups, c.arrow == &GamePanel::imgArrowUp ? 1 : 0);
        EXPECT_EQ(downs, c.arrow == &GamePanel::imgArrowDown ? 1 : 0);
        const std::vector<std::string> labels = labelTexts();
        EXPECT_EQ(std::find(labels.begin(), labels.end(), c.number) != labels.end(), !c.number.empty());
    }
}

TEST_F(CombineSceneTest, ThePreviewDrawsTheCostumeFirstAndSkipsPartsTheTemplatesLack) {
    auto popup = std::make_shared<ChatPopup>();
    popup->lines = {"text"};
    popup->x = 30;
    popup->y = 40;
    panel->detailPopup = popup;
    // Parts 0 (head), 1 (body) and 2 (legs), each frame with its own icon and offsets.
    WorldScreen::partFrameLists.clear();
    const int32_t types[] = {PartFrameList::kHead, PartFrameList::kBody, PartFrameList::kLeg};
    for (int32_t k = 0; k < 3; ++k) {
        auto list = std::make_shared<PartFrameList>(types[k]);
        for (size_t f = 0; f < list->frames.size(); ++f) {
            auto frame = std::make_shared<PartFrame>();
            // The id tells part and frame: frame 4 of part 2 is 304. The offsets grow with the
            // part, +2 and -2 for part 2, so mixed-up parts show in the positions as well.
            frame->imageId = static_cast<int16_t>(100 * (k + 1) + f);
            frame->dx = static_cast<int8_t>(k);
            frame->dy = static_cast<int8_t>(-k);
            list->frames[f] = frame;
        }
        WorldScreen::partFrameLists.push_back(list);
    }
    const auto expected = [](int32_t bx, int32_t by, const std::array<int32_t, 3>& parts) {
        // The body frame's rows are head, leg, body.
        const int32_t rowOf[3] = {0, 2, 1};
        std::vector<Icon> out;
        for (int32_t k = 0; k < 3; ++k) {
            // Three part lists are installed, so a number above 2 has none and no draw is expected
            // for it: {0, 99, 2} leaves the head and the legs.
            if (parts[static_cast<size_t>(k)] > 2) continue;
            const auto& row = Char::partOffsets[0][static_cast<size_t>(rowOf[k])];
            const int32_t p = parts[static_cast<size_t>(k)];
            // Anchored top-left: the icon (2 x 2 device pixels) has its centre, floored, 1 / zoom
            // right of and below the point.
            const int32_t half = 1 / GraphicsContext::zoomLevel;
            // The row's dy is subtracted while the frame's is added. For part 2 the frame's dy is
            // -2, so the icon is 2 pixels higher and, by its dx, 2 further right.
            out.push_back({static_cast<int32_t>(100 * (p + 1) + row.index), bx + row.dx + p + half,
                           by - p - row.dy + half, 0});
        }
        return out;
    };
    panel->detailParts = std::array<int32_t, 3>{0, 1, 2};
    panel->detailChar = std::make_shared<Char>();
    // Icon 77 is set although a costume is there: it must not be drawn as long as detailParts
    // holds a value.
    panel->detailIconId = 77;
    GraphicsContext g;
    panel->paintDetailPreview(g);
    EXPECT_EQ(icons(), expected(30 + 13, 40 + 11, {0, 1, 2}));

    // The clan tab moves the base point for a costume; a part outside the templates draws nothing.
    iconDraws->clear();
    shapeList(*panel, 5, 0);
    panel->currentTab = 3;
    panel->detailParts = std::array<int32_t, 3>{0, 99, 2};
    panel->paintDetailPreview(g);
    EXPECT_EQ(icons(), expected(30 + 21, 40 + 40, {0, 99, 2}));

    // The icon alone, centred.
    iconDraws->clear();
    // Without parts the preview falls back to icon 77, set above. It is drawn around its centre,
    // so the expected point has no shift for the icon's size.
    panel->detailParts.reset();
    panel->detailChar = nullptr;
    panel->type = 15;
    panel->paintDetailPreview(g);
    EXPECT_EQ(icons(), (std::vector<Icon>{{77, 30 + 18, 40 + 37, 0}}));
}

// The server's results 2 to 6 as its message brings them: all but 3 succeed and show their result
// at the centre (mode 0 the placed item, the others the icon sent); 3 fails and flies the icons
// out. A bag opens beside after each, except after mode 3's success.
TEST_F(CombineSceneTest, TheServersResultsEndInTheirStateAndIcons) {
    using tsupport::Bytes;
    using tsupport::int16;
    using tsupport::operator+;
    struct Case {
        int8_t action;
        Bytes icons;
        int32_t state, mode;
        int32_t shown;   // the icon at the centre once the result shows; -1 the result never shows
        bool bag;
    };
    // After the action byte the icons follow as 16-bit values. Actions 2 and 3 send none, so the 5
    // expected for action 2 is the icon of the item placed in the loop below. Action 6 sends two,
    // and the second, 312, is the one shown as the result.
    const Case cases[] = {
        {2, {}, 0, 0, 5, true},
        {3, {}, 1, 0, -1, true},
        {4, int16(321), 0, 1, 321, true},
        {5, int16(322), 0, 2, 322, true},
        {6, int16(11) + int16(312), 0, 3, 312, false},
    };
    GameCanvas::width = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        GameCanvas::panel2 = nullptr;
        panel->combineItems.removeAllElements();
        panel->combineItems.addElement(item(5, 0));
        GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(-81, Bytes{c.action} + c.icons));
        EXPECT_EQ(panel->combineEffectState, c.state);
        EXPECT_EQ(panel->combineMode, c.mode);
        int32_t shown = -1;
        for (int32_t i = 0; i < 3000 && !panel->inputEnabled; ++i) {
            animate();
            // The scene is looked at while the result shows and until the icon is found. The orbit
            // has to be skipped, because modes 0 and 3 draw an icon in the middle then too, and
            // the failure of action 3 would seem to show icon 5.
            if (shown != -1 || panel->combineOrbiting || panel->inputEnabled) continue;
            iconDraws->clear();
            GraphicsContext g;
            panel->paintCombineScene(g);
            // The centre is read from the panel because mode 3 moves it.
            for (const Icon& drawn : icons())
                if (drawn.x == panel->combineCenterX && drawn.y == panel->combineCenterY) shown = drawn.id;
        }
        EXPECT_TRUE(panel->inputEnabled);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(static_cast<bool>(GameCanvas::panel2), c.bag);
    }
}

}  // namespace
}  // namespace paneltest
