// The world screen: becoming current, the per-tick update's animations, bars, stopwatch and
// hold, its guarded block, and the lookups the message handler uses.
#include <stdexcept>

#include "engine/Clock.h"
#include "gfx/ImageCache.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/Command.h"
#include "ui/UiText.h"
#include "world/objects/IconRecord.h"
#include "world/objects/effects/EffectObject.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/NpcTemplate.h"
#include "support/WireBytes.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

using WorldScreenTest = WorldTest;

// Stands in for any object whose update fails partway through a tick.
class ThrowingMonster : public Monster {
public:
    void update() override { throw std::runtime_error("monster"); }
};

// Counts its updates, which shows whether a tick got as far as the NPC list. It is built with
// template id -1, so a test that needs a template assigns one itself.
class CountingNpc : public Npc {
public:
    CountingNpc() : Npc(-1, 0, 0, 0, 0, 0) {}
    void update() override { ++updates; }
    int updates = 0;
};

// The unnamed namespace gives this class internal linkage, so it doesn't clash with the class of
// the same name in another test file.
class RecordingBubbles : public BubbleManager {
public:
    void showChat(const std::string& text, int32_t type) override { shown.emplace_back(text, type); }
    std::vector<std::pair<std::string, int32_t>> shown;
};

// With a sub-screen over the world, returning sends nothing; otherwise request -39 goes out. Both
// ways end in the same state: the sub-screen flag cleared, the world shown and made the current
// screen.
TEST_F(WorldScreenTest, SwitchToMeSendsTheReEntryRequestUnlessAScreenIsOverTheWorld) {
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over ? "sub-screen" : "plain");
        session->sent.clear();
        // Set again in each round, because switchToMe clears the first flag and sets the second.
        WorldScreen::subScreenActive = over;
        WorldScreen::isShown = false;
        world->switchToMe();
        EXPECT_EQ(session->commands(), over ? std::vector<int>{} : std::vector<int>{-39});
        EXPECT_FALSE(WorldScreen::subScreenActive);
        EXPECT_TRUE(WorldScreen::isShown);
        EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<GameScreen>(world));
    }
}

// A dead hero may still hold leftover health, here 5, and the reset forces it to 0. It also turns
// the controls off and puts the death menu command in the centre. Action 11038 on that command
// opens the choice between waiting, going home and reviving.
TEST_F(WorldScreenTest, ADeadHeroWithTheDeathFlagGetsTheDeathMenu) {
    hero->hp = 5;
    hero->status = Char::STATUS_DEAD;
    hero->deathFlag = true;
    world->resetWorldState();
    EXPECT_FALSE(WorldScreen::controlsEnabled);
    ASSERT_TRUE(world->center);
    EXPECT_EQ(world->center, world->cmdDeadMenu);
    EXPECT_EQ(world->center->actionId, 11038);
    EXPECT_EQ(world->center->caption, UiText::exhaustedList.front());
    EXPECT_EQ(hero->hp, 0);

    // The same call must also undo the lock: with health and a standing status the controls come
    // back, without the test clearing deathFlag itself.
    hero->hp = 30;
    hero->status = Char::STATUS_STAND;
    world->resetWorldState();
    EXPECT_TRUE(WorldScreen::controlsEnabled);
}

// The text starts at 200 and moves up to 185 in three updates. It then stays there for 24 more
// with its age at 15, and the 25th sets the age to -1, the mark of a finished slot. That makes 28
// updates in all.
TEST_F(WorldScreenTest, AFlyTextRisesFifteenPixelsInThreeTicksHoldsTwentyFiveAndGoes) {
    WorldScreen::addFlyText("-12", 100, 200, 0, -1, 0xFF0000);
    for (int i = 0; i < 3; ++i) WorldScreen::updateFlyTexts();
    EXPECT_EQ(WorldScreen::flyTextY[0], 185);
    for (int i = 0; i < 24; ++i) WorldScreen::updateFlyTexts();
    EXPECT_EQ(WorldScreen::flyTextY[0], 185);
    EXPECT_EQ(WorldScreen::flyTextAge[0], 15);
    WorldScreen::updateFlyTexts();
    EXPECT_EQ(WorldScreen::flyTextAge[0], -1);
}

// The texts stand 100 pixels apart, so the spacing rule for texts in one column plays no part.
// Slots keep t0 onwards in order, and t5 must not overwrite an older one.
TEST_F(WorldScreenTest, ASixthFlyTextIsDropped) {
    for (int i = 0; i < 6; ++i) WorldScreen::addFlyText("t" + std::to_string(i), 100 * i, 200, 0, 1, 0);
    for (int i = 0; i < WorldScreen::kFlyTextSlots; ++i) {
        EXPECT_EQ(WorldScreen::flyTexts[static_cast<size_t>(i)], "t" + std::to_string(i));
        EXPECT_EQ(WorldScreen::flyTextAge[static_cast<size_t>(i)], 0);
    }
}

// Frames follow the tick number halved and rounded down: ticks 1 to 5 give 0, 1, 1, 2, 2. Over
// those five ticks the marker moves 20 pixels against x and 5 pixels up, from 50, 60 to 30, 55.
// The sixth update frees slot 1, and slot 0 stays free throughout.
TEST_F(WorldScreenTest, AMarkerLivesFiveTicks) {
    WorldScreen::markerAge[1] = 0;
    WorldScreen::markerX[1] = 50;
    WorldScreen::markerY[1] = 60;
    WorldScreen::markerDx[1] = -1;
    std::vector<int32_t> frames;
    for (int i = 0; i < 5; ++i) {
        WorldScreen::updateMarkers();
        frames.push_back(WorldScreen::markerFrame[1]);
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 1, 2, 2}));
    EXPECT_EQ(WorldScreen::markerX[1], 30);
    EXPECT_EQ(WorldScreen::markerY[1], 55);
    WorldScreen::updateMarkers();
    EXPECT_EQ(WorldScreen::markerAge[1], -1);
    EXPECT_EQ(WorldScreen::markerAge[0], -1);
}

// Two phases are checked. While seconds are being counted the cells may still differ from their
// targets; after 21 counted seconds they are forced to match and the life starts to fall. From
// there the life drops by one per call, whatever the clock says, and the result bubble appears
// only when it reaches 0.
TEST_F(WorldScreenTest, TheLetterEffectShowsItsTargetsAfterTwentyCountedSeconds) {
    auto bubbles = std::make_shared<RecordingBubbles>();
    WorldScreen::infoBubbles = bubbles;
    world->letterTarget = {5, 2};
    world->letterShown = {6, 3};
    world->letterDelay = {1, 1};
    world->letterTick = {0, 0};
    world->letterExtra = {0, 0};
    world->letterIndex = 0;
    world->letterLife = WorldScreen::kLetterLife;
    world->letterResult = "52";
    world->letterText = "lucky";
    WorldScreen::letterSeconds = 0;
    WorldScreen::letterSecondStart = engine::Clock::millis();

    // Fewer than 70 ticks: the first cell's delay never reaches 15, so no cell settles.
    for (int i = 0; i < 21; ++i) {
        // One millisecond more than a second, so every update counts exactly one second whether
        // the limit itself is included or not.
        h.advanceClock(1001);
        GameCanvas::gameTick = i;
        world->updateLetterEffect();
    }
    EXPECT_EQ(WorldScreen::letterSeconds, 21);
    EXPECT_EQ(world->letterShown, world->letterTarget);
    EXPECT_EQ(world->letterLife, WorldScreen::kLetterLife - 1);
    // One step was already taken in the loop above, so this leaves the life at 1: 1 + (kLetterLife
    // - 2) = kLetterLife - 1 steps. The next call is the one that must show the bubble.
    for (int i = 0; i < WorldScreen::kLetterLife - 2; ++i) world->updateLetterEffect();
    EXPECT_TRUE(bubbles->shown.empty());
    world->updateLetterEffect();
    EXPECT_EQ(world->letterLife, 0);
    EXPECT_EQ(world->letterText, "");
    EXPECT_EQ(bubbles->shown, (std::vector<std::pair<std::string, int32_t>>{{"52", 0}}));
    EXPECT_EQ(WorldScreen::letterSeconds, 0);
}

// The count is the index of the last filled slot plus one, not the number of skills: slots 0 and 2
// give 3, because the gap still takes up room. The bar position is set to 17 except with touch and
// a count of 1, where it is left alone.
TEST_F(WorldScreenTest, ScreenSkillCountEndsAtTheLastFilledSlot) {
    const struct {
        const char* name;
        std::vector<int> filled;
        bool pointer;
        int32_t count, barX;
    } rows[] = {
        {"all empty", {}, true, 0, 17},
        {"first only, touch", {0}, true, 1, -200},
        {"first only, keys", {0}, false, 1, 17},
        {"gap in the middle", {0, 2}, true, 3, 17},
        {"last only", {4}, true, 5, 17},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        WorldScreen::screenSkills = {};
        for (int i : r.filled) WorldScreen::screenSkills[static_cast<size_t>(i)] = std::make_shared<IconRecord>();
        GameCanvas::isTouch = r.pointer;
        // A value the update would not produce in these rows, so one that was left alone can be
        // told from one that was set.
        WorldScreen::skillBarX = -200;
        world->update();
        EXPECT_EQ(world->screenSkillCount, r.count);
        EXPECT_EQ(WorldScreen::skillBarX, r.barX);
    }
}

// A counter of 1 reaches 0 and releases the messages in the same update, and 3 only drops to 2. A
// counter that is already 0 stays there and releases nothing, so a hold set without ticks lasts
// until other code ends it.
TEST_F(WorldScreenTest, HandlerHoldTicksOfOneClearsTheHoldThatTick) {
    const struct {
        int32_t ticks;
        int32_t left;
        bool held;
    } rows[] = {{1, 0, false}, {3, 2, true}, {0, 0, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ticks);
        GameMessageHandler::holdMessages = true;
        WorldScreen::handlerHoldTicks = r.ticks;
        world->update();
        EXPECT_EQ(WorldScreen::handlerHoldTicks, r.left);
        EXPECT_EQ(GameMessageHandler::holdMessages, r.held);
    }
    // The flag is static, and the last row leaves it set; later tests would otherwise start with
    // messages held.
    GameMessageHandler::holdMessages = false;
}

TEST_F(WorldScreenTest, TheStopwatchReportsWholeSecondsOfTheLow32Bits) {
    // Stopped without a start: the low 32 bits of now over 1000 (the clock is past 2^31 ms).
    const int64_t now = engine::Clock::millis();
    // Makes sure the upper half of the clock value is not zero. Below 2^31 the cut to 32 bits
    // would change nothing and the next check would prove little.
    ASSERT_GT(now, int64_t{1} << 32);
    WorldScreen::stopwatchState = 100;
    world->update();
    ASSERT_EQ(session->commands(), std::vector<int>{-78});
    // The cast happens before the division. If now were 2^32 + 5000, the low 32 bits would be 5000
    // and the report 5, while dividing first would give 4294972.
    EXPECT_EQ(session->sent[0].second, tsupport::int32(static_cast<int32_t>(now) / 1000));
    EXPECT_EQ(WorldScreen::stopwatchState, 0);

    // State 1 starts the watch and 100 stops it. The first update has to run before the clock
    // moves, since it takes the start time. 5999 ms are then reported as 5, because the division
    // drops the rest.
    session->sent.clear();
    WorldScreen::stopwatchState = 1;
    world->update();
    WorldScreen::stopwatchState = 100;
    h.advanceClock(5999);
    world->update();
    ASSERT_EQ(session->commands(), std::vector<int>{-78});
    EXPECT_EQ(session->sent[0].second, tsupport::int32(5));
}

// Monsters are updated before NPCs and bars, and the exception stays inside update. A failure
// therefore skips the rest of that block, while the step that drops stale images still runs after
// it.
TEST_F(WorldScreenTest, AThrowingMonsterEndsTheTickBeforeTheBarsButTheImageCacheStepRuns) {
    auto npc = std::make_shared<CountingNpc>();
    WorldScreen::monsterList.addElement(std::make_shared<ThrowingMonster>());
    WorldScreen::npcList.addElement(npc);
    world->shownHp = 80;
    hero->hp = 40;
    auto stale = std::make_shared<CachedImage>();
    stale->lastUseSeconds = 0;
    ImageCache::images.put("old", stale);
    GameCanvas::gameTick = 1000;
    world->update();
    EXPECT_EQ(npc->updates, 0);
    EXPECT_EQ(world->shownHp, 80);
    EXPECT_FALSE(ImageCache::images.containsKey("old"));

    // With the monster gone, the next tick works normally: the NPC is updated once, and the bar
    // closes half of the gap between 80 and 40, which gives 60.
    WorldScreen::monsterList.removeAllElements();
    world->update();
    EXPECT_EQ(npc->updates, 1);
    EXPECT_EQ(world->shownHp, 60);
}

// Falling health closes half the gap per tick but at least 1, or a gap of 1 would never close.
// Rising health is shown at once. A flash freezes the bar, including on the tick that ends it, so
// the drop from 150 towards 50 begins one update later, at 100.
TEST_F(WorldScreenTest, TheBarsEaseDownJumpUpAndHoldWhileFlashing) {
    world->shownHp = 100;
    hero->hp = 99;
    world->update();
    EXPECT_EQ(world->shownHp, 99);   // a gap of 1 closes by 1
    hero->hp = 150;
    world->update();
    EXPECT_EQ(world->shownHp, 150);
    hero->hp = 50;
    world->hpFlash = true;
    world->hpFlashTicks = 18;
    world->update();
    EXPECT_EQ(world->shownHp, 150);
    world->update();
    EXPECT_FALSE(world->hpFlash);
    EXPECT_EQ(world->hpFlashTicks, 0);
    EXPECT_EQ(world->shownHp, 150);
    world->update();
    EXPECT_EQ(world->shownHp, 100);
}

// The names don't tell which list is searched: getNpc takes an index into the monsters, getNpcById
// compares their mobId, and findItemByTemplate looks through the NPCs. All of them return null
// when nothing fits, also for a negative index. If an id occurs twice, the first entry wins.
TEST_F(WorldScreenTest, LookupsFindTheFirstMatchOrNone) {
    auto a = std::make_shared<Char>();
    a->charId = 7;
    auto b = std::make_shared<Char>();
    b->charId = 7;
    WorldScreen::charList.addElement(a);
    WorldScreen::charList.addElement(b);
    EXPECT_EQ(WorldScreen::findCharacter(7), a);
    EXPECT_EQ(WorldScreen::findCharacter(8), nullptr);

    auto m = std::make_shared<Monster>();
    m->mobId = 31;
    WorldScreen::monsterList.addElement(m);
    EXPECT_EQ(WorldScreen::getNpc(0), m);
    EXPECT_EQ(WorldScreen::getNpc(1), nullptr);
    EXPECT_EQ(WorldScreen::getNpc(-1), nullptr);
    EXPECT_EQ(WorldScreen::getNpcById(31), m);
    // The monster sits at index 0, so null here shows that the argument is compared as an id and
    // not used as an index.
    EXPECT_EQ(WorldScreen::getNpcById(0), nullptr);

    auto npc = std::make_shared<CountingNpc>();
    WorldScreen::npcList.addElement(npc);
    npc->template_ = std::make_shared<NpcTemplate>();
    npc->template_->id = 12;
    WorldScreen::npcList.addElement(std::make_shared<CountingNpc>());   // a speaker without a template
    EXPECT_EQ(WorldScreen::findItemByTemplate(12), npc);
    EXPECT_EQ(WorldScreen::findItemByTemplate(13), nullptr);

    // Adds to the fourth list, so all four have entries before the clear and the sum of 0 covers
    // each of them.
    WorldScreen::itemList.addElement(std::make_shared<MapItem>(int16_t{1}, int16_t{1}, 0, 0, 0, 0));
    WorldScreen::clearWorldLists();
    EXPECT_EQ(WorldScreen::charList.size() + WorldScreen::monsterList.size() + WorldScreen::npcList.size() +
                  WorldScreen::itemList.size(),
              0);
}

// An effect waiting for removal is taken out before the update pass, so it gets no last update.
// The other effect in the list and the one in worldEffects get exactly one each.
TEST_F(WorldScreenTest, TheTickDrainsPendingEffectsThenUpdatesTheEffectLists) {
    struct Counting : EffectObject {
        void update() override { ++updates; }
        int updates = 0;
    };
    auto kept = std::make_shared<Counting>();
    auto leaving = std::make_shared<Counting>();
    auto placed = std::make_shared<Counting>();
    EffectObject::effects.addElement(leaving);
    EffectObject::effects.addElement(kept);
    EffectObject::pendingRemovals.addElement(leaving);
    EffectObject::worldEffects.addElement(placed);
    world->update();
    EXPECT_EQ(kept->updates, 1);
    EXPECT_EQ(placed->updates, 1);
    EXPECT_EQ(leaving->updates, 0);
    EXPECT_FALSE(EffectObject::effects.contains(leaving));
    EXPECT_EQ(EffectObject::pendingRemovals.size(), 0);
    WorldScreen::clearWorldLists();
}

TEST_F(WorldScreenTest, TheTickRunsTheMainPanelsRepeatedUseOnlyWhileItIsActive) {
    // The panel is shared through a static member, so the test swaps in its own and puts the old
    // one back at the end.
    const std::shared_ptr<GamePanel> saved = GameCanvas::panel;
    const auto panel = std::make_shared<GamePanel>();
    GameCanvas::panel = panel;
    auto item = std::make_shared<ItemInstance>();
    item->template_ = std::make_shared<ItemTemplate>(int16_t{9}, 0, 0, "x", "", 0, 0, 0, -1, false);
    hero->bagItems = {item};
    panel->detailItem = item;
    panel->useManyCount = 3;
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active);
        session->sent.clear();
        panel->useManyActive = active;
        // The time is due in both rounds, which leaves the active flag as the only difference.
        // Although three uses are requested, one tick sends a single -43.
        panel->useManyNextTime = 0;
        engine::Clock::advance(11);
        world->update();
        EXPECT_EQ(session->commands(), active ? std::vector<int>{-43} : std::vector<int>{});
    }
    GameCanvas::panel = saved;
}

}  // namespace
}  // namespace worldtest
