// The detail popup's marked-up texts, one builder after another, and the layout that wraps a
// text and places the popup above the command menu.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/FormatUtil.h"
#include "gfx/BitmapFont.h"
#include "panel_fixture.h"
#include "ui/ChatPopup.h"
#include "ui/TextPopup.h"
#include "world/objects/EffectFrameSet.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/PanelTextEntry.h"
#include "world/objects/TextRecord.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"

namespace paneltest {
namespace {

using Lines = std::vector<std::string>;
using Options = std::vector<std::array<int32_t, 2>>;   // template id, parameter

// Checks the marked-up lines that the describe methods put into detailPopup, and the size and
// place that layoutDetailPopup gives it. The methods also set or clear the preview fields
// detailItem, detailIconId, detailParts and detailChar, and which of these they touch differs from
// one to the next. The option ids here are indexes into the static template table that the fixture
// fills. The case tables run a build step and then compare all lines; cases share the hero, the
// panel and their records, so a change made by one carries over to those after it.
constexpr int32_t kAttackOption = 0, kNamedOption = 1, kEmptyOption = 2, kLongOption = 3;

// Fills the static option table and empties the emblem list before a test and clears both
// afterwards, so no test sees another's templates.
class ItemDescriptionTest : public PanelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        auto& table = WorldScreen::itemOptionTemplates;
        // The ids used go up to 107, so 110 slots cover them all.
        table.assign(110, nullptr);
        const auto define = [&table](int32_t id, const std::string& text) {
            table[static_cast<size_t>(id)] = std::make_shared<ItemOptionTemplate>(id, text, 0);
        };
        // Each id first gets a visible text. Options 72, 102 and 107 would therefore show up as
        // extra lines if they were treated like ordinary ones.
        for (int32_t id = 0; id < 110; ++id) define(id, "chỉ số " + std::to_string(id) + ": #");
        // These definitions must follow the loop, which would overwrite them. The # is where the
        // parameter goes: 50 gives "Tấn công +50".
        define(kAttackOption, "Tấn công +#");
        // The leading $ marks a named option: it is not shown, and the parameter picks the colour
        // or hides the line instead of appearing as a number.
        define(kNamedOption, "$Kích hoạt");
        define(kEmptyOption, "");
        define(kLongOption, "Tăng # sức đánh cho mọi đòn đánh thường và mọi kỹ năng khi đang bay");
        hero->race = 0;
        hero->exp = 0;
        // The popup is placed from the menu's top edge, and a tall popup moves that edge, so each
        // test starts from a known value.
        GameCanvas::menu->menuY = 250;
        EffectFrameSet::emblems.removeAllElements();
    }
    void TearDown() override {
        WorldScreen::itemOptionTemplates.clear();
        EffectFrameSet::emblems.removeAllElements();
        PanelTest::TearDown();
    }

    // Builds an item with its own template, so a test can change that template without touching
    // other items. The type is kPotion and the icon 33 unless changed later. Passing nullopt
    // leaves the item without an option list, which is a different state from an empty list.
    static std::shared_ptr<ItemInstance> item(int8_t race, const std::string& name, const std::string& description,
                                              int32_t powerRequired, std::optional<Options> options) {
        auto it = std::make_shared<ItemInstance>();
        it->template_ = std::make_shared<ItemTemplate>(1, kPotion, race, name, description, 0, powerRequired, 33, -1, false);
        if (options) {
            // The list must exist before the loop, since pushing through an empty optional is
            // undefined.
            it->options.emplace();
            for (const auto& [id, param] : *options) it->options->push_back(std::make_shared<ItemOption>(id, param));
        }
        return it;
    }
    // detailItem is set first because describeItem takes the power requirement from it and not
    // from its argument.
    void describe(const std::shared_ptr<ItemInstance>& it) {
        panel->detailItem = it;
        panel->describeItem(it);
    }
    // Returns a marker line when there is no popup, so a missing one fails as a plain mismatch
    // instead of a null access.
    Lines shown() const { return panel->detailPopup ? panel->detailPopup->lines : Lines{"(no popup)"}; }
};

TEST_F(ItemDescriptionTest, ItemTexts) {
    const struct Case {
        const char* what;
        // Held as a function so that it runs inside the loop, after the reset and under the case's
        // trace, and not while the table is being built.
        std::function<void()> build;
        // The order for an item is: race line if any, name, options, power requirement, rule,
        // description, server info. Without a real requirement its line stays as an empty "|6|1|",
        // so the rule is still preceded by it.
        Lines lines;
    } cases[] = {
        {"another race's item starts with an empty line and the race line",
         [this] { describe(item(1, "Giáp", "Bền", 0, std::nullopt)); },
         {"", "|7|1|Dành cho Velar", "|0|1|Giáp", "|6|1|", "--", "|6|Bền"}},
        {"the hero's race and any race give no race line",
         [this] {
             describe(item(0, "Giáp", "Bền", 1, std::nullopt));
             // Kept as a copy because the next describe changes the popup. The required power of 1
             // used here gives the same empty line as 0 does elsewhere.
             const Lines own = shown();
             describe(item(5, "Giáp", "Bền", 1, std::nullopt));
             EXPECT_EQ(own, shown());
         },
         {"|0|1|Giáp", "|6|1|", "--", "|6|Bền"}},
        {"options 72, 102 and 107: the suffix, no lines and an empty last line for the star row",
         [this] {
             // Option 72 occurs twice, with 1 and 3, and the name ends in [+3], so the values are
             // not added up.
             describe(item(3, "Kiếm", "Sắc", 0,
                           Options{{72, 1}, {kAttackOption, 50}, {102, 2}, {107, 5}, {72, 3}}));
         },
         {"|0|1|Kiếm [+3]", "|1|1|Tấn công +50", "|6|1|", "--", "|6|Sắc", ""}},
        {"a named option shows green for 1, brown for 0 and not for 2; an empty text not at all",
         [this] {
             describe(item(3, "Nhẫn", "", 0,
                             Options{{kNamedOption, 1}, {kNamedOption, 0}, {kNamedOption, 2}, {kEmptyOption, 9}}));
         },
         {"|0|1|Nhẫn", "|1|1|Kích hoạt", "|0|1|Kích hoạt", "|6|1|", "--", "|6|"}},
        {"1500 power required of a hero with 1499: two red lines",
         [this] {
             // One below the requirement: the line turns to code 3 and a second line states the
             // hero's own power.
             hero->exp = 1499;
             describe(item(3, "Áo", "Ấm", 1500, std::nullopt));
         },
         {"|0|1|Áo", "|3|1|Sức mạnh yêu cầu: 1500", "|3|1|Sức mạnh của bạn: 1499", "--", "|6|Ấm"}},
        {"with 1500 power one plain line",
         [this] {
             // Equal power is enough: 1500 against 1500 gives the single line with code 6.
             hero->exp = 1500;
             describe(item(3, "Áo", "Ấm", 1500, std::nullopt));
         },
         {"|0|1|Áo", "|6|1|Sức mạnh yêu cầu: 1500", "--", "|6|Ấm"}},
        {"the server's info under a rule after the description, without one after none",
         [this] {
             auto it = item(3, "Áo", "Ấm", 0, std::nullopt);
             it->info = "Hạn 3 ngày";
             describe(it);
             // The table compares only the final popup, so the first of the two states has to be
             // checked here.
             EXPECT_EQ(shown(), (Lines{"|0|1|Áo", "|6|1|", "--", "|6|Ấm", "--", "|2|Hạn 3 ngày"}));
             // With an empty description the second rule disappears, but the "|6|" line itself
             // stays.
             it->template_->description.clear();
             describe(it);
         },
         {"|0|1|Áo", "|6|1|", "--", "|6|", "|2|Hạn 3 ngày"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases raise the hero's power; the reset keeps that from reaching the next one.
        hero->exp = 0;
        c.build();
        EXPECT_EQ(shown(), c.lines);
    }
}

TEST_F(ItemDescriptionTest, AnItemSetsTheStarsTheIconAndTheStatusAndClearsThePartsAndTheCharacter) {
    // Stale values are put in first, since otherwise the checks for cleared fields would pass
    // without any clearing.
    panel->detailParts = std::array<int32_t, 3>{1, 2, 3};
    panel->detailChar = hero;
    auto it = item(3, "Kiếm", "", 0, Options{{kAttackOption, 50}, {102, 2}, {107, 5}});
    // The new and the worn item need the same type for the comparison behind statusCode.
    it->template_->type = kWeapon;
    hero->bodyItems = {nullptr, item(3, "Cũ", "", 0, Options{{kAttackOption, 20}})};
    hero->bodyItems[1]->template_->type = kWeapon;
    describe(it);
    ASSERT_TRUE(panel->detailPopup);
    EXPECT_EQ(panel->detailPopup->stars, 2);
    EXPECT_EQ(panel->detailPopup->starSlots, 5);
    EXPECT_EQ(panel->detailIconId, 33);
    EXPECT_FALSE(panel->detailParts);
    EXPECT_FALSE(panel->detailChar);
    // 30 matches the new weapon's attack of 50 less the worn one's 20.
    EXPECT_EQ(it->statusCode, 30);
    EXPECT_EQ(panel->detailPopup->life, 10000000);
    EXPECT_EQ(panel->detailPopup->textOffsetY, 7);
    EXPECT_EQ(panel->detailPopup->textShiftY, 10);
    EXPECT_FALSE(panel->detailPopup->npc);

    // The requirement is read from the item the caller marked.
    panel->detailItem = item(3, "Khác", "", 2000, std::nullopt);
    hero->exp = 10;
    // The argument itself requires 0, so the 2000 in the text can only come from detailItem.
    panel->describeItem(it);
    // Index 2, because the name and the one visible option line come before it; 102 and 107 give
    // no lines.
    EXPECT_EQ(shown()[2], "|3|1|Sức mạnh yêu cầu: 2000");
}

TEST_F(ItemDescriptionTest, RowTexts) {
    auto clan = std::make_shared<InfoRecord>();
    clan->name = "Rồng";
    clan->slogan = "Mạnh";
    clan->leaderName = "An";
    clan->powerText = "900";
    clan->memberCount = 5;
    clan->level = 2;
    // The expected line calls the same formatter, so the case checks that the value reaches it and
    // not how a time is written.
    clan->birthday = 86400;
    auto member = std::make_shared<LabelLookup>();
    member->memberId = 42;
    member->name = "Bình";
    member->role = 1;
    member->power = "12k";
    member->clanCapsules = 3;
    member->personalCapsules = 4;
    member->beansGiven = 5;
    member->beansReceived = 6;
    member->joinDate = "1/2";
    auto beanRequest = std::make_shared<PanelTextEntry>();
    // The same id as the member above; this is how the message finds the sender's record in
    // clanMembers.
    beanRequest->playerId = 42;
    beanRequest->playerName = "Bình";
    beanRequest->senderRole = 1;
    beanRequest->type = PanelTextEntry::kBeanRequest;
    beanRequest->lines = {"cho đậu"};
    beanRequest->received = 2;
    beanRequest->requested = 5;
    auto speaker = std::make_shared<Char>();
    speaker->name = "Cường";
    // The text is split at the bars and the third part is shown, here "Chào"; with fewer parts the
    // last one is taken.
    auto row = std::make_shared<TextPopup>("a|b|Chào");
    row->speaker = speaker;
    auto entry = std::make_shared<TextRecord>();
    entry->name = "Dũng";
    entry->rank = 1;
    entry->info = "Cấp 9";
    entry->info2 = "Sức mạnh 8";
    // Shared by the member and the bean request, which must show these four lines alike.
    const Lines memberLines = {"|5|Capsule cho bang: 3", "|5|Capsule cá nhân: 4", "|4|Cho đậu: 5 lần",
                               "|4|Nhận đậu: 6 lần"};
    // Takes the first list by value and returns the extended copy, so calls can be nested and
    // memberLines stays unchanged.
    const auto with = [](Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    const struct Case {
        const char* what;
        std::function<void()> build;
        Lines lines;
    } cases[] = {
        {"a clan", [&] { panel->describeClan(clan); },
         {"|0|Rồng", "|2|Mạnh", "--", "|7|Bang chủ: An", "|1|Điểm sức mạnh: 900", "|4|Thành viên: 5/50", "|4|Cấp: 2",
          "|4|Ngày thành lập: : " + FormatUtil::formatTimeLeft(86400)}},
        {"a co-leader",
         [&] { panel->describeClanMember(member); },
         with({"|0|1|Bình", "|1|1|Phó bang", "|2|1|Sức mạnh: 12k", "--"}, with(memberLines, {"|6|Ngày gia nhập: 1/2"}))},
        {"a bean request of a listed member",
         [&] {
             panel->clanMembers = std::make_shared<Vector<std::shared_ptr<LabelLookup>>>();
             // An empty entry ahead of the match: the search has to step over it.
             panel->clanMembers->addElement(nullptr);
             panel->clanMembers->addElement(member);
             panel->describeClanMessage(beanRequest);
         },
         with(with({"|0|Bình", "|1|Phó bang"}, memberLines), {"--", "cho đậu", "|6|Đã nhận 2/5"})},
        {"a chat line of a sender not listed",
         [&] {
             // Without a member list the four statistics lines drop out, while name and role still
             // come from the message itself. The chat type also drops the received line.
             panel->clanMembers = nullptr;
             beanRequest->type = PanelTextEntry::kChat;
             panel->describeClanMessage(beanRequest);
         },
         {"|0|Bình", "|1|Phó bang", "--", "cho đậu"}},
        {"a message row shows the third part", [&] { panel->describeMessageRow(row); }, {"|0|1|Cường", "--", "|5|Chào"}},
        {"a message row of fewer parts shows its last",
         [&] {
             // This changes the shared row, so the earlier three-part case must run before it.
             row->text = "x|Chào bạn";
             panel->describeMessageRow(row);
         },
         {"|0|1|Cường", "--", "|5|Chào bạn"}},
        {"a friend online",
         [&] {
             // For a friend the whole text is the power value, with no parts to split.
             row->text = "3000";
             row->isConnected = true;
             panel->describeFriend(row);
         },
         {"|0|1|Cường", "|4|1|Đang online", "--", "|5|Sức mạnh: 3000"}},
        {"a friend offline",
         [&] {
             // Relies on the text "3000" set by the case before; only the connection changes.
             row->isConnected = false;
             panel->describeFriend(row);
         },
         {"|0|1|Cường", "|3|1|Đang offline", "--", "|5|Sức mạnh: 3000"}},
        {"a ranking entry", [&] { panel->describeRankingRow(entry); },
         {"|0|1|Dũng", "|1|Top 1", "|1|Cấp 9", "|2|Sức mạnh 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.build();
        EXPECT_EQ(shown(), c.lines);
    }
}

TEST_F(ItemDescriptionTest, AClanMemberByRole) {
    auto member = std::make_shared<LabelLookup>();
    member->name = "Bình";
    const struct {
        int8_t role;
        std::string line;
    } cases[] = {{0, "|7|1|Bang chủ"}, {1, "|1|1|Phó bang"}, {2, "|0|1|Thành viên"}, {3, "|2|1|"}};
    // Roles 0 to 2 each have a title with its own colour code. The unknown role 3 still gives a
    // coded line with no text, so the lines after it keep their places.
    for (const auto& c : cases) {
        member->role = c.role;
        panel->describeClanMember(member);
        // The conversion prints the role as a number; an int8_t would be streamed as a character.
        EXPECT_EQ(shown()[1], c.line) << int{c.role};
    }
}

TEST_F(ItemDescriptionTest, WhatEachRowLeavesForThePreview) {
    auto member = std::make_shared<LabelLookup>();
    member->memberId = 7;
    member->headPart = 10;
    member->bodyPart = 11;
    member->legPart = 12;
    auto clan = std::make_shared<InfoRecord>();
    // As a signed byte 200 would become -56 and match no emblem.
    clan->emblemId = 200;   // as the handlers store it, unsigned; the clan list finds it by that id
    auto emblem = std::make_shared<EffectFrameSet>();
    emblem->id = 200;
    // Two frames, so that taking the first, 77, can be told from taking the last.
    emblem->frames = std::vector<int16_t>{77, 78};
    auto itemLeft = item(3, "x", "", 0, std::nullopt);

    // The clan: no item, the emblem's first frame, the parts left as they were.
    panel->detailItem = itemLeft;
    panel->detailParts = std::array<int32_t, 3>{1, 2, 3};
    EffectFrameSet::emblems.addElement(emblem);
    panel->describeClan(clan);
    EXPECT_FALSE(panel->detailItem);
    EXPECT_EQ(panel->detailIconId, 77);
    EXPECT_TRUE(panel->detailParts);
    // An emblem without frames, or none loaded: no icon.
    emblem->frames.reset();
    panel->describeClan(clan);
    EXPECT_EQ(panel->detailIconId, -1);
    EffectFrameSet::emblems.removeAllElements();
    // The previous call already left -1; a different value shows that the method writes it again
    // when no emblem is loaded.
    panel->detailIconId = 5;
    panel->describeClan(clan);
    EXPECT_EQ(panel->detailIconId, -1);

    // A member: its parts; the icon stays.
    panel->detailChar = hero;
    panel->describeClanMember(member);
    EXPECT_EQ(panel->detailParts, (std::array<int32_t, 3>{10, 11, 12}));
    EXPECT_FALSE(panel->detailChar);
    EXPECT_EQ(panel->detailIconId, -1);

    // A clan message keeps the item and the icon; the character goes.
    auto message = std::make_shared<PanelTextEntry>();
    // Id 7 is the member's, whose three parts are expected below.
    message->playerId = 7;
    panel->detailItem = itemLeft;
    panel->detailChar = hero;
    // Emptied so that the parts can only come from the member found in the list.
    panel->detailParts.reset();
    panel->clanMembers = std::make_shared<Vector<std::shared_ptr<LabelLookup>>>();
    panel->clanMembers->addElement(member);
    panel->describeClanMessage(message);
    EXPECT_EQ(panel->detailItem, itemLeft);
    EXPECT_EQ(panel->detailParts, (std::array<int32_t, 3>{10, 11, 12}));
    EXPECT_FALSE(panel->detailChar);

    // Message and friend rows: their speaker, no item.
    auto row = std::make_shared<TextPopup>("a|b|c");
    row->speaker = std::make_shared<Char>();
    panel->describeFriend(row);
    EXPECT_EQ(panel->detailChar, row->speaker);
    // The item was still set from the message above, so the friend row must have cleared it.
    EXPECT_FALSE(panel->detailItem);

    // The potential row and the skill: nothing but their icon value.
    panel->detailItem = itemLeft;
    panel->selectedRow = 0;
    panel->describePotentialCost(0);
    // Parts and character are still set from the rows before, so all three fields need real
    // clearing.
    EXPECT_FALSE(panel->detailItem || panel->detailParts || panel->detailChar);
    EXPECT_EQ(panel->detailIconId, -1);
    auto skill = std::make_shared<IconTemplate>();
    // With neither a learnt nor a next level the method must still manage. The skill was given no
    // icon, yet the -1 left by the row before turns into 0.
    panel->describeSkill(skill, nullptr, nullptr);
    EXPECT_EQ(panel->detailIconId, 0);

    // A missing record drops the popup.
    panel->describeRankingRow(nullptr);
    EXPECT_FALSE(panel->detailPopup);
}

TEST_F(ItemDescriptionTest, PotentialAndSkillTexts) {
    hero->baseHp = 500;
    hero->baseMp = 700;
    hero->baseDamage = 30;
    // Only the attack cost uses the factor here: 30 * 100 = 3000. HP and KI come out 1000 above
    // their base, 1500 and 1700.
    hero->upgradeCostFactor = 100;
    auto skill = std::make_shared<IconTemplate>();
    skill->name = "Kamê";
    skill->description = {"Bắn", "xa"};
    skill->maxPoint = 3;
    skill->manaUseType = 1;
    skill->damageInfo = "Sát thương #%";
    // Level n has n million required power, 10 * n KI and 100 + 10 * n percent, so each number in
    // a text tells which level it was read from: 110% is level 1, 120% is level 2.
    for (int32_t level = 1; level <= 3; ++level) {
        auto r = std::make_shared<IconRecord>();
        r->point = level;
        r->powerRequired = 1000000 * level;
        r->manaUse = 10 * level;
        r->coolDown = 500;
        r->effectPercent = static_cast<int16_t>(100 + 10 * level);
        skill->levels.push_back(r);
    }
    const Lines head = {"|0|Kamê", "|4|Bắn", "|4|xa", "--"};
    const auto with = [&head](const Lines& rest) {
        Lines a = head;
        a.insert(a.end(), rest.begin(), rest.end());
        return a;
    };
    // The index starts at 0, so level(0) is the record with point 1.
    const auto level = [&skill](size_t i) { return skill->levels[i]; };

    const struct Case {
        const char* what;
        std::function<void()> build;
        Lines lines;
    } cases[] = {
        {"HP", [&] { panel->selectedRow = 0; panel->describePotentialCost(0); },
         {"|5|2|Sử dụng 1500 tiềm năng", "|5|2|để tăng 20 HP gốc"}},
        {"KI", [&] { panel->selectedRow = 1; panel->describePotentialCost(1); },
         {"|5|2|Sử dụng 1700 tiềm năng", "|5|2|để tăng 20 MP gốc"}},
        {"attack, with its factor", [&] { panel->selectedRow = 2; panel->describePotentialCost(2); },
         {"|5|2|Sử dụng 3000 tiềm năng", "|5|2|để tăng 1 sức mạnh gốc"}},
        {"another row and stat", [&] { panel->selectedRow = 4; panel->describePotentialCost(3); },
         {"|5|2|Sử dụng 0 tiềm năng"}},
        {"a skill not learnt", [&] { panel->describeSkill(skill, nullptr, level(0)); },
         with({"|2|Chưa học", "|1|Để học cần 1Tr tiềm năng", "|4|Sát thương 110%", "|4|KI tiêu hao: 10%",
               "|4|Tốc độ: 500miligiây"})},
        {"a skill learnt below its maximum", [&] { panel->describeSkill(skill, level(0), level(1)); },
         with({"|2|Cấp độ: 1", "|5|Sát thương 110%", "|5|KI tiêu hao: 10%", "|5|Tốc độ: 500miligiây", "--",
               "|1|Cấp kế cần 2Tr tiềm năng", "|4|Sát thương 120%"})},
        {"a skill at its maximum, KI as a plain amount",
         [&] {
             // Switches KI from a percentage to a plain amount: 30 instead of 30%. The skill is
             // shared, so the last case also shows 10 without the sign.
             skill->manaUseType = 0;
             // A missing next level does not by itself mean the maximum. Point 3 of 3 gives the
             // closing line, while level 1 without a next one, in the following case, ends at the
             // rule.
             panel->describeSkill(skill, level(2), nullptr);
         },
         with({"|2|Cấp độ: 3", "|5|Sát thương 130%", "|5|KI tiêu hao: 30", "|5|Tốc độ: 500miligiây", "--",
               "|0|Đã đạt cấp tối đa"})},
        {"a learnt level whose next lies past the levels", [&] { panel->describeSkill(skill, level(0), nullptr); },
         with({"|2|Cấp độ: 1", "|5|Sát thương 110%", "|5|KI tiêu hao: 10", "|5|Tốc độ: 500miligiây", "--"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.build();
        EXPECT_EQ(shown(), c.lines);
    }
}

TEST_F(ItemDescriptionTest, TheBeanLineRewritesWhateverPopupIsShown) {
    describe(item(3, "Áo", "Ấm", 0, std::nullopt));
    panel->setBeansReceivedLine(3, 5);
    EXPECT_EQ(shown().back(), "Đã nhận 3/5");
    // Name, empty requirement, rule and description make four lines; the last was replaced and
    // none was added.
    EXPECT_EQ(shown().size(), 4u);
    panel->detailPopup = std::make_shared<ChatPopup>();
    panel->setBeansReceivedLine(3, 5);
    EXPECT_TRUE(panel->detailPopup->lines.empty()) << "no line to rewrite";
    panel->detailPopup = nullptr;
    // Without a popup the call does nothing and must not create one.
    panel->setBeansReceivedLine(3, 5);
    EXPECT_FALSE(panel->detailPopup);
}

TEST_F(ItemDescriptionTest, TheLayoutWrapsAt150PixelsAndPushesTheMenuDownForATallPopup) {
    // The popup lies 3 pixels right of the panel's edge, so 20 gives the 23 checked below.
    panel->x = 20;
    GameCanvas::menu->menuY = 250;
    describe(item(3, "Áo", "", 0, Options{{kLongOption, 5}}));
    const std::shared_ptr<ChatPopup> popup = panel->detailPopup;
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->width, 160);
    EXPECT_EQ(popup->x, 23);
    const std::string full = "|1|1|Tăng 5 sức đánh cho mọi đòn đánh thường và mọi kỹ năng khi đang bay";
    // Guards the test itself: if the line fitted into 150 pixels, nothing would be wrapped and the
    // checks below would prove little.
    ASSERT_GT(BitmapFont::regularRed->getWidth(full), 150);
    // The coded first part stays right-aligned green; the rest goes on uncoded, so centred.
    ASSERT_GE(popup->lines.size(), 6u);
    // rfind from position 0 is a test for the beginning of the string.
    EXPECT_EQ(popup->lines[1].rfind("|1|1|Tăng 5", 0), 0u);
    for (const std::string& line : popup->lines) EXPECT_LE(BitmapFont::regularRed->getWidth(line), 150) << line;
    std::string joined = popup->lines[1];
    for (size_t i = 2; i < popup->lines.size() && popup->lines[i] != "|6|1|"; ++i) {
        EXPECT_NE(popup->lines[i][0], '|');
        joined += " " + popup->lines[i];
    }
    EXPECT_EQ(joined, full);
    const int32_t n = static_cast<int32_t>(popup->lines.size());
    // 12 pixels a line plus 18: six lines would make 90.
    EXPECT_EQ(popup->height, 12 * n + 18);
    // The popup's lower edge rests on the menu's top edge, and as it fits above, the menu stays at
    // 250.
    EXPECT_EQ(popup->y, 250 - popup->height);
    EXPECT_EQ(GameCanvas::menu->menuY, 250);

    // Ten lines under a menu at 100: 138 high, placed at 10, the menu 48 lower.
    GameCanvas::menu->menuY = 100;
    auto tall = std::make_shared<ChatPopup>();
    // Ten lines make 10 * 12 + 18 = 138. Above a menu at 100 the top would be at -38, so it is
    // held at 10 and the menu moves to 10 + 138 = 148.
    panel->layoutDetailPopup(tall, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    EXPECT_EQ(tall->lines.size(), 10u);
    EXPECT_EQ(tall->height, 138);
    EXPECT_EQ(tall->y, 10);
    EXPECT_EQ(GameCanvas::menu->menuY, 148);
}

}  // namespace
}  // namespace paneltest
