// The stand-in world's answers to the hero's attacks, as bytes.
#include <gtest/gtest.h>

#include <vector>

#include "support/DemoFight.h"

namespace {

using tsupport::Bytes;
using tsupport::operator+;
using tsupport::int32;
using tsupport::DemoFight;
using Replies = std::vector<DemoFight::Reply>;

Bytes b(int32_t v) { return {static_cast<int8_t>(v)}; }

TEST(DemoFightTest, AttacksHitThenKillTheMonster) {
    DemoFight fight({70, 80});
    const struct {
        const char* what;
        int8_t command;
        Bytes payload;
        Replies want;
    } cases[] = {
        {"a hit, and the blow back", 54, b(0),
         {{-9, b(0) + int32(40) + int32(30) + b(0) + b(-1)}, {-11, b(0) + int32(20) + int32(0)}}},
        {"the other monster, in the mixed form", -4, b(1) + b(1) + int32(7),
         {{-9, b(1) + int32(50) + int32(30) + b(0) + b(-1)}, {-11, b(1) + int32(20) + int32(0)}}},
        {"a hit to 10", 54, b(0),
         {{-9, b(0) + int32(10) + int32(30) + b(0) + b(-1)}, {-11, b(0) + int32(20) + int32(0)}}},
        {"the last hit takes what is left", 54, b(0), {{-12, b(0) + int32(10) + b(0) + b(0)}}},
        {"a dead monster", 54, b(0), {}},
        {"an index past the list", 54, b(2), {}},
        {"a pet's id", 54, b(-1) + int32(1001), {}},
        {"a count past the bytes", -4, b(3) + b(1),
         {{-9, b(1) + int32(20) + int32(30) + b(0) + b(-1)}, {-11, b(1) + int32(20) + int32(0)}}},
        {"a move", -7, b(0), {}},
        {"an empty mixed request", -4, {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(fight.answer(c.command, c.payload, 100), c.want) << c.what;
    EXPECT_EQ(fight.hp(0), 0);
    EXPECT_EQ(fight.hp(1), 20);
}

TEST(DemoFightTest, TheDeadComeBackAfterTheirWait) {
    DemoFight fight({30});
    ASSERT_EQ(fight.answer(54, b(0), 1000).size(), 1u);
    EXPECT_TRUE(fight.due(1000 + DemoFight::kRespawnMs - 1).empty());
    const Replies want{{-13, b(0) + b(0) + b(0) + int32(30)}};
    EXPECT_EQ(fight.due(1000 + DemoFight::kRespawnMs), want);
    EXPECT_TRUE(fight.due(1000 + 2 * DemoFight::kRespawnMs).empty());
    EXPECT_EQ(fight.hp(0), 30);
}

}  // namespace
