// The pea tree as the -34 messages set it: its box's two lines and countdown on a manual
// clock, the state requests, the harvest a pea a tick and the box's tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "hero_fixture.h"
#include "support/TableEffects.h"
#include "ui/Command.h"
#include "ui/PopupBox.h"
#include "world/TileMap.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/chars/SeedPlantNpc.h"
#include "world/objects/effects/EffectTable.h"

namespace herotest {
namespace {

constexpr int32_t kIcon = 7, kPictureW = 40, kPictureH = 60;

// Holds one tree at (200, 300), known both to the world and to the NPC list. Much of what it
// touches is static (templates, picture regions, popup boxes, effects, map width), so TearDown has
// to clear or restore what SetUp replaces.
class SeedPlantTest : public HeroHandlerTest {
protected:
    void SetUp() override {
        HeroHandlerTest::SetUp();
        // Time stands still unless a test advances it, so ticks() can run many updates without
        // moving a countdown.
        engine::Clock::useManual(1'700'000'000'000);
        Npc::templates.clear();
        for (int32_t id = 0; id < 5; ++id) {
            auto t = std::make_shared<NpcTemplate>();
            t->id = id;
            Npc::templates.push_back(t);
        }
        savedRegions = SmallImageCache::regions;
        // kIcon is used as an index, so the table needs kIcon + 1 = 8 rows; the rows before it
        // stay empty.
        std::vector<SmallImageCache::Region> rows(kIcon + 1, SmallImageCache::Region{0, 0, 0, 0, 0});
        rows[kIcon] = {0, 0, 0, kPictureW, kPictureH};
        SmallImageCache::regions = rows;
        PopupBox::boxes.removeAllElements();
        SeedPlantNpc::boxShown = true;
        tree = SeedPlantNpc::create(0, 0, 200, 300, 4, 0);
        world->seedPlant = tree;
        WorldScreen::npcList.removeAllElements();
        WorldScreen::npcList.addElement(tree);
        EffectTable::effects.removeAllElements();
        tsupport::fillEffectDefs(100);
        tsupport::clearTableEffects();
        savedTilesWide = TileMap::tilesWide;
        TileMap::tilesWide = 40;
        // Drops whatever was sent during the setup, so that requests() returns only what the test
        // caused.
        main->sent.clear();
    }
    // The tree is released from the world, the fixture and the list before the base fixture is
    // taken down, and the real clock comes back for the tests that follow.
    void TearDown() override {
        world->seedPlant = nullptr;
        tree = nullptr;
        WorldScreen::npcList.removeAllElements();
        PopupBox::boxes.removeAllElements();
        SmallImageCache::regions = savedRegions;
        Npc::templates.clear();
        tsupport::clearTableEffects();
        WorldScreen::effectDefs.clear();
        TileMap::tilesWide = savedTilesWide;
        engine::Clock::useReal();
        HeroHandlerTest::TearDown();
    }

    // Builds a message of type 0, the full state of the tree. The five pairs near the end are the
    // peas' spots, (4 * i, 10 + i) from the picture's top-left, so the third pea (i = 2) is at (8,
    // 12). The final byte is the upgrading flag.
    static Bytes state(int16_t count, int16_t maximum, int32_t seconds, bool upgrading, int16_t icon = kIcon) {
        Payload p;
        p.byte(0).shortv(icon).utf("Pea tree").shortv(1).shortv(2).byte(3).shortv(count).shortv(maximum);
        p.utf("extra").intv(seconds).byte(5);
        for (int8_t i = 0; i < 5; ++i) p.byte(4 * i).byte(10 + i);
        return p.byte(upgrading ? 1 : 0).bytes();
    }
    // Type 2 gives the pea count to go down to, not the number of peas to take.
    static Bytes harvest(int16_t target, int32_t seconds) { return Payload().byte(2).shortv(target).intv(seconds).bytes(); }

    void ticks(int32_t n) {
        for (int32_t i = 0; i < n; ++i) tree->update();
    }
    // Moves the clock first and then updates once, so the tick already sees the new second.
    void second() {
        engine::Clock::advance(1000);
        tree->update();
    }
    // Keeps only the -34 payloads: {2} asks for the state and {1} is what a tap on the box sends.
    std::vector<Bytes> requests() const {
        std::vector<Bytes> out;
        for (const Sent& s : main->sent)
            if (s.command == -34) out.push_back(s.payload);
        return out;
    }

    std::optional<std::vector<SmallImageCache::Region>> savedRegions;
    std::shared_ptr<SeedPlantNpc> tree;
    int32_t savedTilesWide = 0;
};

TEST_F(SeedPlantTest, AGrowingTreeCountsDownAndAsksForItsStateEveryTwentyTicksAtZero) {
    dispatch(-34, state(3, 5, 75, false));
    tree->update();
    EXPECT_EQ(tree->infoBox->lines, (std::vector<std::string>{"3/5", "01:15"}));
    second();
    EXPECT_EQ(tree->infoBox->lines, (std::vector<std::string>{"3/5", "01:14"}));
    // the box sits centred above the picture, its bottom 20 above the picture's top
    EXPECT_NEAR(tree->infoBox->x + tree->infoBox->w / 2, 200, PopupBox::kTile / 2);
    // y is the box's top edge. Its bottom lies at 300 - 60 - 20 = 220, so the top must be a
    // smaller number.
    EXPECT_LT(tree->infoBox->y, 300 - kPictureH - 20);

    dispatch(-34, state(3, 5, 0, false));
    // The count of ticks begins with the new state: the two updates before it do not bring the
    // request forward, and it leaves on the 20th tick, not the 18th.
    ticks(19);
    EXPECT_TRUE(requests().empty());
    tree->update();
    EXPECT_EQ(requests(), (std::vector<Bytes>{{2}}));
    ticks(20);
    EXPECT_EQ(requests(), (std::vector<Bytes>{{2}, {2}}));
}

TEST_F(SeedPlantTest, FullAndUpgradingTrees) {
    dispatch(-34, state(5, 5, 0, false));
    // The countdown is at zero here too, but a full tree has nothing to wait for, so 60 ticks
    // bring no request where a growing tree would have sent three.
    ticks(60);
    EXPECT_EQ(tree->infoBox->lines, (std::vector<std::string>{"Can harvest", "5/5"}));
    EXPECT_TRUE(requests().empty());

    dispatch(-34, state(5, 5, 2, true));
    tree->update();
    // Upgrading takes precedence over the full count: the tree still has 5 of 5, yet the box shows
    // the upgrade and its countdown.
    EXPECT_EQ(tree->infoBox->lines, (std::vector<std::string>{"Upgrading", "00:02"}));
    second();
    second();
    EXPECT_FALSE(tree->upgrading);
    ticks(100);
    // The end of an upgrade brings a single request; it is not repeated every 20 ticks as it is
    // for a growing tree.
    EXPECT_EQ(requests(), (std::vector<Bytes>{{2}}));
}

TEST_F(SeedPlantTest, AHarvestTakesAPeaATickDownToItsTargetOnly) {
    struct Case {
        const char* what;
        int16_t count, target;
        size_t effects;   // one per pea that had a spot
        // A harvest with nothing to take still needs one tick to notice that and end.
        int32_t ticksToEnd;
        int16_t spots;
    };
    const std::vector<Case> cases{
        {"5 to 0", 5, 0, 5, 5, 5},
        {"a target of the count takes none", 5, 5, 0, 1, 5},
        {"a target above the count takes none", 3, 6, 0, 1, 5},
        {"7 peas on 5 spots: the two without a spot fly unseen", 7, 0, 5, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dispatch(-34, state(c.count, 9, 30, false));
        tree->update();
        tsupport::clearTableEffects();
        dispatch(-34, harvest(c.target, 30));
        int32_t n = 0;
        // The limit of 20 ends the loop if a harvest never finishes; the tick count checked below
        // would then fail.
        while (tree->harvesting && n < 20) {
            const size_t before = tsupport::tableEffects().size();
            // Read before the update, because the update takes the pea away and the effect starts
            // from the spot of the pea that was on top.
            const int32_t peas = tree->count;
            tree->update();
            ++n;
            // The box is hidden while the harvest runs and must be back once it is over.
            if (tree->harvesting) { EXPECT_FALSE(tree->infoBox->visible); }
            // the top pea flies from its spot, measured from the picture's top-left
            if (peas > c.target && peas <= 5) {
                ASSERT_EQ(tsupport::tableEffects().size(), before + 1);
                const tsupport::TableEffect e = tsupport::tableEffects().back();
                EXPECT_EQ(e.number, SeedPlantNpc::kPeaEffect);
                // Spot peas - 1 is shifted from the tree's position by half the picture's width
                // and its full height. For the fifth pea that is x = 200 + 16 - 20 = 196 and y =
                // 300 + 14 - 60 = 254.
                EXPECT_EQ(e.x, 200 + 4 * (peas - 1) - kPictureW / 2);
                EXPECT_EQ(e.y, 300 + 10 + (peas - 1) - kPictureH);
            }
        }
        // With 7 peas the first two ticks lower the count without an effect, and the other five
        // add one each.
        EXPECT_EQ(tsupport::tableEffects().size(), c.effects);
        EXPECT_EQ(n, c.ticksToEnd);
        // The count never rises to a target above it: 3 peas with a target of 6 stay 3.
        EXPECT_EQ(tree->count, std::min(c.count, std::max<int16_t>(c.target, 0)));
        EXPECT_TRUE(tree->infoBox->visible);
        EXPECT_TRUE(tree->refreshText);
        // The lines are not rewritten by the harvest's last tick; refreshText leaves that to the
        // next update, which then shows "0/9" for a harvest down to 0.
        tree->update();
        EXPECT_EQ(tree->infoBox->lines.front(), std::to_string(tree->count) + "/9");
    }
}

TEST_F(SeedPlantTest, TheBoxShowsByDefaultFollowsTheTutorialAndItsTapAsksForTheMenu) {
    tree->update();
    EXPECT_TRUE(tree->infoBox->visible);
    // The flag is static and is read during the update, so a change shows on the next tick.
    SeedPlantNpc::boxShown = false;
    tree->update();
    EXPECT_FALSE(tree->infoBox->visible);
    SeedPlantNpc::boxShown = true;

    ASSERT_TRUE(tree->infoBox->command);
    tree->infoBox->command->perform();
    EXPECT_EQ(requests(), (std::vector<Bytes>{{1}}));
    // Several updates have run by now, and the box must still be listed just once.
    ASSERT_EQ(PopupBox::boxes.size(), 1);
    EXPECT_EQ(PopupBox::boxes.elementAt(0), tree->infoBox);
}

}  // namespace
}  // namespace herotest
