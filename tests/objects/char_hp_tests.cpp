// Hits on a character (texts, hurt pose, death), revival, the level from the experience table and
// the panel's level text.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "char_status_fixture.h"
#include "ui/UiText.h"

namespace charstatustest {
namespace {

// Fly texts and the experience table are static state shared by the tests, so the fixture empties
// the text slots before each test and the table after it. The base SetUp runs first and the base
// TearDown last.
class CharHpTest : public CharStatusFixture {
protected:
    void SetUp() override {
        CharStatusFixture::SetUp();
        // An age of -1 marks a slot as free, and shown() skips such slots.
        WorldScreen::flyTextAge.fill(-1);
        UiText::miss = "Miss";
    }
    // The texts and colours shown, in slot order.
    static std::vector<std::pair<std::string, int32_t>> shown() {
        std::vector<std::pair<std::string, int32_t>> out;
        for (size_t i = 0; i < WorldScreen::kFlyTextSlots; ++i) {
            if (WorldScreen::flyTextAge[i] != -1) out.push_back({WorldScreen::flyTexts[i], WorldScreen::flyTextColor[i]});
        }
        return out;
    }
    void TearDown() override {
        WorldScreen::powerTable.clear();
        CharStatusFixture::TearDown();
    }
};

// A hit goes through setHp(damage, ki loss, critical, show text). Each case starts from 100 hit
// points with no death announced, so even the overkill case ends at 0 hit points without dying.
TEST_F(CharHpTest, AHitLowersHitPointsAndShowsItsText) {
    using Shown = std::vector<std::pair<std::string, int32_t>>;
    struct Case {
        const char* name;
        bool me;
        int32_t damage;
        bool crit, showText;
        int8_t pkType;
        int32_t markValue;
        int32_t hp;
        Shown texts;
        int8_t hurt;
    };
    // Damage 0 counts as a miss, with colour 7 on the hero and 4 on anyone else; a plain hit uses
    // 0 and a critical one 3. The text shows the damage dealt, not the points lost, so overkill
    // reads -500 although only 100 were left. Negative damage heals: 100 minus the lowest int is
    // 2147483748, over the int limit, so the result is held at 2147483647.
    const Case cases[] = {
        {"a miss on the hero", true, 0, false, false, 0, 0, 100, {{"Miss", 7}}, 0},
        {"a miss on another", false, 0, false, false, 0, 0, 100, {{"Miss", 4}}, 0},
        {"a hit", false, 30, false, false, 0, 0, 70, {{"-30", 0}}, 6},
        {"a critical hit", false, 30, true, false, 0, 0, 70, {{"-30", 3}}, 6},
        {"overkill stops at 0", false, 500, false, false, 0, 0, 0, {{"-500", 0}}, 6},
        {"pk type 4 hides the text", false, 30, false, false, 4, 0, 70, {}, 6},
        {"pk type 4 shows it when asked", false, 30, false, true, 4, 0, 70, {{"-30", 0}}, 6},
        {"mark -100 hides the text", false, 30, false, false, 0, -100, 70, {}, 6},
        {"mark -100 shows it when asked", false, 30, false, true, 0, -100, 70, {{"-30", 0}}, 6},
        {"the lowest int heals no further than the top", false, std::numeric_limits<int32_t>::min(), false, false,
         4, 0, std::numeric_limits<int32_t>::max(), {}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Texts and effects are global and pile up across cases. Without this reset the exact
        // comparisons below would also count those of earlier cases.
        WorldScreen::flyTextAge.fill(-1);
        tsupport::clearTableEffects();
        auto fresh = std::make_shared<Char>();
        // The hero comes from the fixture while the others are new objects, so the fields that a
        // case depends on are set explicitly below.
        Char& c = k.me ? *hero : *fresh;
        c.hp = 100;
        c.mp = 10;
        c.hurtTicks = 0;
        c.pkType = k.pkType;
        c.markValue = k.markValue;
        c.setHp(k.damage, 0, k.crit, k.showText);
        EXPECT_EQ(c.hp, k.hp);
        EXPECT_EQ(shown(), k.texts);
        // Only real damage starts the hurt pose of 6 ticks; a miss and a heal leave it at 0.
        EXPECT_EQ(c.hurtTicks, k.hurt);
        EXPECT_EQ(c.pendingCrit, k.crit);
        EXPECT_EQ(c.pendingShowText, k.showText);
        // The effect comes exactly once in every case, even for a miss or a hidden text. The
        // ASSERT guards the indexing that follows.
        ASSERT_EQ(effectsOn().size(), 1u);
        EXPECT_EQ(effectsOn()[0].id, 80);
        EXPECT_EQ(effectsOn()[0].target, &c);
        EXPECT_NE(c.status, Char::STATUS_DYING);
        EXPECT_TRUE(WorldScreen::getInstance()->hpFlash);
    }
}

// The same limits hold for ki. A loss of 50 from 10 stops at 0, and the lowest int plus 1, less 5,
// would wrap around to a large positive number but must also give 0. Subtracting the lowest int
// from 5 would exceed the int range and stops at its top.
TEST_F(CharHpTest, KiLossIsClampedAtZeroAndNeverOverflows) {
    struct Case {
        int32_t mp, loss, after;
    };
    const Case cases[] = {{10, 4, 6}, {10, 50, 0}, {std::numeric_limits<int32_t>::min() + 1, 5, 0},
                          {5, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.loss);
        other->mp = k.mp;
        other->setHp(1, k.loss, false, false);
        EXPECT_EQ(other->mp, k.after);
    }
}

// Reaching 0 hit points is not enough to die. The pendingDeath flag must be set before the hit;
// without it the character stays in its waiting state with 0 hit points.
TEST_F(CharHpTest, TheCharacterDiesOnlyWhenTheDeathWasAnnounced) {
    for (const bool announced : {false, true}) {
        SCOPED_TRACE(announced);
        auto c = std::make_shared<Char>();
        c->hp = 10;
        c->shadowX = 40;
        c->shadowY = 96;
        c->pendingDeath = announced;
        Char::inputLocked = true;
        c->setHp(50, 0, false, false);
        EXPECT_EQ(c->hp, 0);
        EXPECT_EQ(c->status, announced ? Char::STATUS_DYING : Char::STATUS_WAIT);
        // The flag is false after the hit in both cases, so an announcement serves for one death
        // only.
        EXPECT_FALSE(c->pendingDeath);
        // Dying releases the static input lock, while a hit that does not kill leaves it as it
        // was.
        EXPECT_EQ(Char::inputLocked, !announced);
        if (announced) {
            // The dying character takes its shadow's position as its destination.
            EXPECT_EQ(c->destX, 40);
            EXPECT_EQ(c->destY, 96);
        }
    }
}

// Called directly while a death is pending, startDying ends meditation and the transformation for
// anyone. It then stops short for the hero, who keeps his hit points, status and pk type, but goes
// on to empty and reset them for another character.
TEST_F(CharHpTest, AnAnnouncedDeathHoldsOffTheHerosDyingButNotAnothers) {
    for (const bool me : {true, false}) {
        SCOPED_TRACE(me);
        auto fresh = std::make_shared<Char>();
        Char& c = me ? *hero : *fresh;
        c.pendingDeath = true;
        c.meditating = true;
        c.transform = 1;
        c.hp = 40;
        c.pkType = 3;
        c.status = Char::STATUS_STAND;
        c.startDying(1, 2);
        EXPECT_FALSE(c.meditating);
        EXPECT_EQ(c.transform, 0);
        EXPECT_EQ(c.hp, me ? 40 : 0);
        EXPECT_EQ(c.status, me ? Char::STATUS_STAND : Char::STATUS_DYING);
        EXPECT_EQ(c.pkType, me ? 3 : 0);
        EXPECT_FALSE(c.lockMove);
    }
}

// The status, the destination and the disabled controls are set to values that revive has to
// replace, so a skipped assignment shows up here.
TEST_F(CharHpTest, ReviveRestoresEverythingAndShowsTheHud) {
    other->maxHp = 120;
    other->maxMp = 80;
    other->status = Char::STATUS_DEAD;
    other->destX = 5;
    WorldScreen::controlsEnabled = false;
    other->revive();
    EXPECT_EQ(other->hp, 120);
    EXPECT_EQ(other->mp, 80);
    EXPECT_EQ(other->status, Char::STATUS_STAND);
    EXPECT_EQ(other->destX, 0);
    EXPECT_TRUE(WorldScreen::controlsEnabled);
    ASSERT_EQ(effectsOn().size(), 1u);
    EXPECT_EQ(effectsOn()[0].id, 109);
    EXPECT_EQ(effectsOn()[0].kind, 2);
}

// The level is the index of the last threshold reached, and the progress is in hundredths of a
// percent.
TEST_F(CharHpTest, LevelAndProgressFromTheExperienceTable) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* name;
        std::vector<int64_t> table;
        int64_t exp;
        int32_t level;
        int64_t percent;
    };
    // For 200 between 100 and 300 the progress is 100 * 10000 / 200 = 5000. Above the last entry
    // there is no span to divide by, so 305 over 300 gives 5 * 10000 = 50000, and a product too
    // large for 64 bits is capped. The widest span does not fit in int64_t either, so its expected
    // value is worked out in 128 bits.
    const Case cases[] = {
        {"at a threshold", {0, 100, 300}, 100, 1, 0},
        {"between thresholds", {0, 100, 300}, 200, 1, 5000},
        {"just below one", {0, 100, 300}, 99, 0, 9900},
        {"below the first", {50, 100, 300}, 10, 0, 0},
        {"at the top", {0, 100, 300}, 300, 2, 0},
        {"above the top", {0, 100, 300}, 305, 2, 50000},
        {"far above the top is capped", {0}, kMax, 0, kMax},
        {"the widest span", {std::numeric_limits<int64_t>::min(), kMax}, 0, 0,
         static_cast<int64_t>((static_cast<__int128>(0) - std::numeric_limits<int64_t>::min()) * 10000 /
                              (static_cast<__int128>(kMax) - std::numeric_limits<int64_t>::min()))},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        WorldScreen::powerTable = k.table;
        other->exp = k.exp;
        // Both results start at -1, a value that no case expects, so each must really be written.
        other->level = -1;
        other->levelPercent = -1;
        other->updateLevelPercent();
        EXPECT_EQ(other->level, k.level);
        EXPECT_EQ(other->levelPercent, k.percent);
    }
}

// With no thresholds there is nothing to look up. The call must not throw, and it must leave the
// earlier level 7 and progress 123 alone.
TEST_F(CharHpTest, ABrokenExperienceTableIsCaughtAndKeepsWhatWasAssigned) {
    struct Case {
        const char* name;
        std::vector<int64_t> table;
        int32_t level;
        int64_t percent;
    };
    const Case cases[] = {
        {"empty", {}, 7, 123},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        WorldScreen::powerTable = k.table;
        other->exp = 100;
        other->level = 7;
        other->levelPercent = 123;
        EXPECT_NO_THROW(other->updateLevelPercent());
        EXPECT_EQ(other->level, k.level);
        EXPECT_EQ(other->levelPercent, k.percent);
    }
}

// The level picks the name and the progress is split at 100. For 905 that is 9 and 5, and the
// fraction is padded to two digits to read 9.05 rather than 9.5.
TEST_F(CharHpTest, StatTextWritesTheProgressWithTwoDecimals) {
    other->levelNames = {"Novice", "Adept"};
    struct Case {
        int32_t level;
        int64_t percent;
        const char* text;
    };
    for (const Case& k : {Case{1, 1234, "Adept+12.34%"}, Case{0, 905, "Novice+9.05%"}, Case{0, 0, "Novice+0.00%"},
                          Case{1, 10000, "Adept+100.00%"}}) {
        other->level = k.level;
        other->levelPercent = k.percent;
        EXPECT_EQ(other->formatStatText(), k.text);
    }
    // With two names the valid levels are 0 and 1, so 2 is the first one past the end.
    for (const int32_t level : {2, -1}) {
        other->level = level;
        EXPECT_THROW(other->formatStatText(), std::out_of_range);
    }
}

}  // namespace
}  // namespace charstatustest
