// Non-player characters: template looks, task indicators, plot counters, labels and the harvest.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "char_paint_fixture.h"
#include "engine/Clock.h"
#include "gfx/BitmapFont.h"
#include "ui/ChatPopup.h"
#include "world/WorldScreen.h"
#include "world/objects/IntTriple.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"

namespace objtest {
namespace {

// Fills the static tables that an NPC reads: 60 templates sharing the same three parts, and 100
// effect definitions. Everything here is shared between tests, so SetUp resets it and TearDown
// empties the lists again.
class NpcTest : public CharPaintTest {
protected:
    // Stands for the focus arrow in the recorded draws. The arrow is painted from
    // Monster::hpBarImage, which SetUp replaces with a 9 px wide image under this key.
    static constexpr int32_t kArrowKey = -50;

    void SetUp() override {
        // A fatal failure inside the base SetUp returns only from that function; the wrapper stops
        // this one as well.
        ASSERT_NO_FATAL_FAILURE(CharPaintTest::SetUp());
        Npc::templates.clear();
        // The ids run from 0 to 59, which makes 60 the first one without a template.
        for (int32_t id = 0; id < 60; ++id) {
            auto t = std::make_shared<NpcTemplate>();
            t->id = id;
            t->name = "N" + std::to_string(id);
            t->headPart = kHeadPart;
            t->legPart = kLegPart;
            t->bodyPart = kBodyPart;
            Npc::templates.push_back(t);
        }
        WorldScreen::effectDefs.clear();
        // Every entry is an object of its own, because indicator() recognises a definition by its
        // pointer and reports the position in this list.
        for (int32_t n = 0; n < 100; ++n) {
            auto d = std::make_shared<EffectDef>();
            auto f = std::make_shared<IntTriple>();
            f->imageId = 1000 + n;
            d->frames = {f, f};
            WorldScreen::effectDefs.push_back(d);
        }
        WorldScreen::npcList.removeAllElements();
        WorldScreen::npcTaskTable.clear();
        Npc::harvestEvent = false;
        Npc::harvestTicks = 0;
        EffectTable::effects.removeAllElements();
        ChatPopup::current = nullptr;
        Monster::hpBarImage = named(kArrowKey, 9, 60);
        Char::worldHidden = false;
        hero->x = 0;
        hero->y = 0;
    }
    void TearDown() override {
        WorldScreen::npcList.removeAllElements();
        WorldScreen::effectDefs.clear();
        EffectTable::effects.removeAllElements();
        Monster::hpBarImage = nullptr;
        Npc::templates.clear();
        CharPaintTest::TearDown();
    }

    std::shared_ptr<Npc> npc(int32_t templateId, int32_t index = 0, int32_t status = 0) {
        auto n = std::make_shared<Npc>(index, status, 100, 200, templateId, 0);
        n->trackShadow = false;
        // Npc::resetAllNpcs reaches the NPCs through this list, so one that is left out would keep
        // its indicator.
        WorldScreen::npcList.addElement(n);
        return n;
    }
    // The step index counts from 0, so the hero is on the last step when step equals steps - 1.
    void giveTask(int32_t step, size_t steps) {
        hero->task = std::make_shared<TaskInfo>();
        hero->task->stepIndex = step;
        hero->task->stepTexts.assign(steps, "step");
    }
    void giveClass(int32_t id, int32_t stage) {
        hero->charClass = std::make_shared<ServerRecordA>();
        hero->charClass->id = id;
        hero->stage = stage;
    }
    // The effect number of an NPC's indicator; -1 without one.
    static int32_t indicator(const Npc& n) {
        // An NPC without an indicator holds a null pointer. The list contains no null entries, so
        // the search runs through and ends at -1.
        for (size_t i = 0; i < WorldScreen::effectDefs.size(); ++i)
            if (WorldScreen::effectDefs[i] == n.overlayEffectB) return static_cast<int32_t>(i);
        return -1;
    }
    std::vector<int32_t> paintNpcIds(Npc& n) {
        // Clearing first limits the result to this one paint.
        painter.clearRecords();
        n.paint(g);
        return drawnIds();
    }
    std::vector<int32_t> effectIds() const {
        std::vector<int32_t> ids;
        for (const auto& e : EffectTable::effects) ids.push_back(e->id);
        return ids;
    }
};

// The index of -1 is what makes it a speaker: template 23 exists in the table, yet none is
// attached.
TEST_F(NpcTest, ASpeakerWithoutTemplateDrawsNothing) {
    auto n = npc(23, -1);
    EXPECT_EQ(n->template_, nullptr);
    EXPECT_EQ(n->height, 45);
    n->update();
    EXPECT_TRUE(paintNpcIds(*n).empty());
    n->paintNpc(g);
    EXPECT_TRUE(painter.records.empty());
}

// Status 4 becomes the icon index for the plot, template 51, and is ignored for the others. The
// plot also does not track its shadow, while templates 23 and 42 are 45 high instead of 32.
TEST_F(NpcTest, ConstructionByTemplate) {
    struct Row {
        int32_t id, status;
        int32_t height, iconIndex;
        bool trackShadow;
    };
    for (const Row& r : {Row{23, 4, 45, 0, true}, Row{42, 4, 45, 0, true}, Row{51, 4, 32, 4, false},
                         Row{7, 4, 32, 0, true}}) {
        Npc n(0, r.status, 10, 20, r.id, 0);
        EXPECT_EQ(n.template_, Npc::templates[static_cast<size_t>(r.id)]) << r.id;
        EXPECT_EQ(n.height, r.height) << r.id;
        EXPECT_EQ(n.iconIndex, r.iconIndex) << r.id;
        EXPECT_EQ(n.trackShadow, r.trackShadow) << r.id;
        EXPECT_EQ(n.shadowX, 10);
        EXPECT_EQ(n.shadowY, 20);
    }
    EXPECT_THROW(Npc(0, 0, 0, 0, 60, 0), std::out_of_range);
}

TEST_F(NpcTest, TaskStepIndicatorMovesAfterAReset) {
    auto a = npc(12), b = npc(13);
    // The table is indexed by the task's step: step 0 belongs to template 12 and step 1 to
    // template 13.
    WorldScreen::npcTaskTable = {12, 13};
    giveTask(0, 3);
    a->update();
    b->update();
    EXPECT_EQ(indicator(*a), 98);   // entry 98 itself
    EXPECT_EQ(a->overlayEffectBFrame, 0);
    EXPECT_EQ(indicator(*b), -1);
    hero->task->stepIndex = 1;
    a->update();
    EXPECT_EQ(indicator(*a), 98);   // kept until the reset
    Npc::resetAllNpcs();
    EXPECT_EQ(a->overlayEffectBFrame, -1);
    // The reset only removes the indicators. Each NPC chooses again on its next update, and by now
    // the task is on step 1, so the mark goes to template 13.
    a->update();
    b->update();
    EXPECT_EQ(indicator(*a), -1);
    EXPECT_EQ(indicator(*b), 98);
}

// The indicator needs the NPC that matches the hero's class (template 10 for class 3, 11 for class
// 6) and a stage that is high enough: 9 and 10 pass, 8 does not. A running task blocks it until
// its last step. Classes 0 and 7 get none.
TEST_F(NpcTest, HeadMasterIndicators) {
    struct Row {
        const char* what;
        int32_t classId, stage, templateId;
        int32_t taskStep;   // -1: no task
        int32_t expected;
    };
    for (const Row& r : {Row{"class 3 stage 9 at its master", 3, 9, 10, -1, 57},
                         Row{"class 3 stage 9 at another master", 3, 9, 9, -1, -1},
                         Row{"class 6 stage 10 on the last step", 6, 10, 11, 1, 62},
                         Row{"not the last step", 6, 10, 11, 0, -1},
                         Row{"stage 8", 3, 8, 10, -1, -1},
                         Row{"class 7", 7, 9, 11, -1, -1},
                         Row{"class 0", 0, 9, 9, -1, -1}}) {
        giveClass(r.classId, r.stage);
        hero->task = nullptr;
        // With two steps, a taskStep of 1 is the last one and 0 is not.
        if (r.taskStep >= 0) giveTask(r.taskStep, 2);
        // An empty table rules out the task step's own indicator, so only the class can choose an
        // effect here.
        WorldScreen::npcTaskTable = {};
        auto n = npc(r.templateId);
        n->update();
        EXPECT_EQ(indicator(*n), r.expected) << r.what;
    }
}

TEST_F(NpcTest, MissingEffectDefinitionChoosesNothing) {
    // Leaves entries 0 to 97, so the task step's effect 98 is the first one missing. The NPC must
    // then look as if nothing had been chosen: no definition and a frame of -1.
    WorldScreen::effectDefs.resize(98);
    WorldScreen::npcTaskTable = {12};
    giveTask(0, 2);
    auto n = npc(12);
    n->update();
    EXPECT_EQ(n->overlayEffectB, nullptr);
    EXPECT_EQ(n->overlayEffectBFrame, -1);
    EXPECT_NO_THROW(n->paint(g));
}

TEST_F(NpcTest, PlotCounterFallsOncePerSecondToZero) {
    // A manual clock makes each second exact; with the real one the 999 and the 1 could not be
    // told apart.
    engine::Clock::useManual(50000);
    auto n = npc(51);
    n->setTimedState(1, 2);
    EXPECT_EQ(n->iconIndex, 1);
    std::vector<int32_t> seen;
    for (int64_t step : {999, 1, 500, 500, 1000, 1000}) {
        engine::Clock::advance(step);
        n->update();
        seen.push_back(n->counter);
    }
    engine::Clock::useReal();
    // The elapsed times are 999, 1000, 1500, 2000, 3000 and 4000, so the counter drops at 1000 and
    // at 2000. After that it stays at 0 and does not go negative.
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 1, 1, 0, 0, 0}));
}

TEST_F(NpcTest, OnMap51PartNpcsFaceTheHeroWithoutArrowAndEvenOnesAlternate) {
    TileMap::mapId = 51;
    hero->x = 50;
    hero->npcFocus = nullptr;
    auto even = npc(8), odd = npc(7);
    // The even NPC has the focus, which elsewhere brings up the arrow, so the missing arrow is due
    // to the map.
    hero->npcFocus = even;
    std::vector<int32_t> evenFrames, oddFrames;
    for (int i = 0; i < 3; ++i) {
        even->update();
        odd->update();
        evenFrames.push_back(even->frame);
        oddFrames.push_back(odd->frame);
    }
    EXPECT_EQ(even->dir, -1);
    EXPECT_EQ(evenFrames, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(oddFrames[0], oddFrames[1]);
    // The third update left the frame at 1; the parts are checked in frame 0.
    even->frame = 0;
    paintNpcIds(*even);
    EXPECT_TRUE(drew(kHeadImage));
    EXPECT_FALSE(drew(kArrowKey));
    // The hero moves from the left of the NPC at x 100 to its right, and the next update turns the
    // NPC round.
    hero->x = 300;
    even->update();
    EXPECT_EQ(even->dir, 1);
}

TEST_F(NpcTest, PartsThroughThePartOffsetRows) {
    auto n = npc(7);
    n->frame = 0;
    for (int32_t dir : {1, -1}) {
        n->dir = dir;
        paintNpcIds(*n);
        // The rows are head, leg and body in that order, and each adds its index to the part's
        // first image.
        for (int32_t r = 0; r < 3; ++r) {
            const Char::PartRow& row = Char::partOffsets[0][static_cast<size_t>(r)];
            const int32_t base = r == 0 ? kHeadImage : r == 1 ? kLegImage : kBodyImage;
            // These are the offsets of the part images themselves, added to those of the row.
            // Facing left mirrors both around x 100: a head row with dx 0 has its left edge at 102
            // when facing right, and its right edge at 98 when facing left.
            const int32_t pdx = r == 0 ? 2 : r == 1 ? 1 : -1, pdy = r + 1;
            const Drawn* d = find(base + row.index);
            ASSERT_TRUE(d) << r;
            EXPECT_EQ(d->top, 200 + pdy - row.dy) << r;
            if (dir == 1) {
                EXPECT_EQ(d->left, 100 + row.dx + pdx) << r;
            } else {
                EXPECT_EQ(d->right, 100 - row.dx - pdx) << r;
            }
            EXPECT_EQ(d->mirrored, dir != 1) << r;
        }
    }
    EXPECT_EQ(n->overheadY, 65);
    WorldScreen::partFrameLists[kLegPart] = nullptr;   // a missing part is skipped
    n->dir = 1;
    paintNpcIds(*n);
    EXPECT_TRUE(drew(kHeadImage + Char::partOffsets[0][0].index));
}

TEST_F(NpcTest, ArrowPlacesByTemplateAndHidesUnderAPopup) {
    icon(265, 10, 10);
    icon(545, 10, 10);
    struct Row {
        int32_t id;
        int32_t arrowBottom;
    };
    // The top of the NPC is at 200 - 32 = 168. The arrow ends 7 px above it for template 7, 9 px
    // for 6 and 39 px for 47, but 4 px below it for 3, which gives bottoms of 161, 159, 129 and
    // 172.
    for (const Row& r : {Row{3, 200 - 32 + 4}, Row{6, 200 - 32 - 9}, Row{7, 200 - 32 - 7}, Row{47, 200 - 32 - 39}}) {
        auto n = npc(r.id);
        hero->npcFocus = n;
        paintNpcIds(*n);
        const Drawn* a = find(kArrowKey);
        ASSERT_TRUE(a) << r.id;
        EXPECT_EQ(a->bottom, r.arrowBottom) << r.id;
        EXPECT_EQ(a->right - a->left, 9);
        ChatPopup::current = std::make_shared<ChatPopup>();
        paintNpcIds(*n);
        EXPECT_FALSE(drew(kArrowKey)) << r.id;
        // The popup is static; left in place it would hide the arrow of the next row as well.
        ChatPopup::current = nullptr;
    }
}

TEST_F(NpcTest, NothingWhileHiddenOutOfViewOrStatus15) {
    auto n = npc(7);
    struct Row {
        const char* what;
        bool worldHidden;
        int32_t x, status;
    };
    for (const Row& r : {Row{"map replaced", true, 100, 1}, Row{"out of view", false, 400, 1},
                         Row{"status 15", false, 100, 15}}) {
        // Each row sets all three values, so that one reason for hiding does not carry over and
        // mask the next.
        Char::worldHidden = r.worldHidden;
        n->x = r.x;
        n->status = r.status;
        EXPECT_TRUE(paintNpcIds(*n).empty()) << r.what;
    }
    Char::worldHidden = false;
}

TEST_F(NpcTest, PlotIconJittersAndTheHarvestRuns) {
    icon(700, 10, 14);
    auto n = npc(50);
    n->icons = std::vector<int32_t>{700};
    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    world->shockwaveOn = false;
    std::set<int32_t> lefts;
    // The icon shifts at random from paint to paint. Forty paints are enough for both offsets to
    // turn up, and the set keeps each position once.
    for (int i = 0; i < 40; ++i) {
        paintNpcIds(*n);
        const Drawn* d = find(700);
        ASSERT_TRUE(d);
        lefts.insert(d->left);
    }
    EXPECT_EQ(lefts, (std::set<int32_t>{94, 95}));   // x - 5 with j of -1 or 0

    Npc::harvestEvent = true;
    std::map<int32_t, std::vector<int32_t>> effectsAt;
    for (int frame = 1; frame <= 110; ++frame) {
        GameCanvas::gameTick = frame;
        // Emptied before every paint, so that effectsAt holds just what that one frame started.
        EffectTable::effects.removeAllElements();
        // The harvest is driven by painting: each call advances it by one tick, with no update
        // involved.
        n->paint(g);
        if (frame == 3 || frame == 15 || frame == 100 || frame == 110) effectsAt[frame] = effectIds();
        if (frame == 99) {
            EXPECT_FALSE(world->shockwaveOn);
        }
        if (frame == 100) {
            EXPECT_TRUE(world->shockwaveOn);   // the harvest's shock wave
            // Switched off again so that the check at the end can only see the wave of the second
            // event.
            world->shockwaveOn = false;
        }
    }
    EXPECT_EQ(effectsAt[3], (std::vector<int32_t>{19}));
    EXPECT_EQ(effectsAt[15], (std::vector<int32_t>{19, 18}));
    EXPECT_FALSE(Npc::harvestEvent);
    EXPECT_EQ(Npc::harvestTicks, 0);
    // The harvest writes id 4 into the template itself, and the NPC draws nothing from then on.
    EXPECT_EQ(n->template_->id, 4);
    EXPECT_TRUE(paintNpcIds(*n).empty());

    // a second event on another plot reaches its frames again
    Npc::templates[50]->id = 50;
    Npc::harvestEvent = true;
    // The game tick stands still at 110 in this loop, yet the wave comes after 100 paints. It is
    // harvestTicks that counts, and it starts from 0 because the first event reset it.
    for (int frame = 1; frame <= 100; ++frame) n->paint(g);
    EXPECT_TRUE(world->shockwaveOn);
}

TEST_F(NpcTest, PlotIconIndexOutsideItsIconsDrawsNoIcon) {
    icon(700, 10, 14);
    // The status of 3 becomes the icon index, but there is just one icon, so the index points past
    // the end.
    auto n = npc(51, 0, 3);
    n->icons = std::vector<int32_t>{700};
    EXPECT_NO_THROW(paintNpcIds(*n));
    EXPECT_FALSE(drew(700));
    n->icons = std::vector<int32_t>{-5, 9000};
    // Selects 9000, an id that has no image registered here; painting must cope with that as well.
    n->iconIndex = 1;
    EXPECT_NO_THROW(paintNpcIds(*n));
}

// Adds two real fonts, because the height of a name label depends on the font's own line height.
// The other styles are set to null, and the name is recognised among the labels by its yellow
// colour.
class NpcLabelTest : public NpcTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(NpcTest::SetUp());
        const std::string root = engine::Resources::root();
        // The font files lie under a different root. It is switched only while the two fonts load,
        // and the former root is put back for everything else the tests read.
        engine::Resources::setRoot(TESSERA_FONT_ROOT);
        BitmapFont::regularYellow = std::make_shared<BitmapFont>(int8_t{1});
        BitmapFont::regular = std::make_shared<BitmapFont>(int8_t{2});
        engine::Resources::setRoot(root);
        BitmapFont::regularGrey = BitmapFont::boldWhite = BitmapFont::boldBrown = nullptr;
        yellow = GraphicsContext::colorToRgb(BitmapFont::styleColor(1));
    }
    void TearDown() override {
        BitmapFont::regularYellow = BitmapFont::regular = nullptr;
        NpcTest::TearDown();
    }
    // The top of the name label; none without one.
    std::optional<float> nameTop(Npc& n) {
        painter.clearRecords();
        n.paintNpc(g);
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Label))
            if (GraphicsContext::colorToRgb(r.color) == yellow) return r.screen.y;
        return std::nullopt;
    }
    int32_t yellow = 0;
};

TEST_F(NpcLabelTest, NameHeightsByTemplateFocusAndMap) {
    icon(700, 10, 14);
    auto ref = npc(7);
    const std::optional<float> refTop = nameTop(*ref);   // y - height - h - 8
    ASSERT_TRUE(refTop);
    // Adding back the 8 px of the unfocused template 7 leaves y - height - h, which frees the
    // table from the unknown line height h. An offset of -3 then means a label 3 px above that
    // point.
    const float base = *refTop + 8;                       // y - height - h
    struct Row {
        int32_t id, map;
        bool focused;
        std::optional<int32_t> offset;   // from y - height - h; none: no name
    };
    for (const Row& r : {Row{3, 1, false, -3}, Row{3, 1, true, -5}, Row{4, 1, false, std::nullopt},
                         Row{6, 1, false, -8}, Row{6, 1, true, -16}, Row{50, 1, false, -14 + 8},
                         Row{50, 1, true, -14}, Row{7, 1, true, -15}, Row{47, 1, false, -40},
                         Row{47, 1, true, -47}, Row{7, 51, false, std::nullopt},
                         Row{7, 113, false, std::nullopt}}) {
        TileMap::mapId = r.map;
        auto n = npc(r.id);
        n->icons = std::vector<int32_t>{700};
        // Unfocused rows must clear the focus, which would otherwise still hold the NPC of the row
        // before.
        hero->npcFocus = r.focused ? n : nullptr;
        const std::optional<float> top = nameTop(*n);
        if (!r.offset) {
            EXPECT_FALSE(top) << r.id << " map " << r.map;
        } else {
            ASSERT_TRUE(top) << r.id;
            EXPECT_FLOAT_EQ(*top, base + static_cast<float>(*r.offset)) << r.id << " focused " << r.focused;
        }
        if (r.id == 7 || r.id == 47) {
            EXPECT_EQ(n->overheadY, 65);
        }
    }
    auto plot = npc(51);
    EXPECT_FALSE(nameTop(*plot)) << "no icons yet";
}

}  // namespace
}  // namespace objtest
