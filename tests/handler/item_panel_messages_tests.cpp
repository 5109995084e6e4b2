// Single items of the hero, consignment pages, the panel's item list, the skill slots, the
// collection book's cards and the lucky-pick draw, as the server's messages set them.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hero_fixture.h"
#include "screens/ButtonPanelScreen.h"
#include "screens/RadarScreen.h"
#include "world/objects/CharEffectState.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/MemberEntry.h"
#include "world/objects/monsters/Monster.h"

namespace herotest {
namespace {

// SetUp registers these two ids. The tests use 77 and 300 as ids of templates that do not exist.
constexpr int16_t kArmour = 10;   // equipment
constexpr int16_t kPotion = 11;   // not equipment

// Leaves template_ null, so a test can tell from it whether a message reached the item. Without
// optionIds the item has no option array at all, which is not the same as an empty one.
std::shared_ptr<ItemInstance> item(int32_t quantity, std::optional<std::vector<int32_t>> optionIds = std::nullopt) {
    auto i = std::make_shared<ItemInstance>();
    i->quantity = quantity;
    i->info = "old info";
    i->content = "old content";
    if (optionIds) {
        i->options.emplace();
        for (int32_t id : *optionIds) i->options->push_back(std::make_shared<ItemOption>(id, 5));
    }
    return i;
}

// Option template ids and parameters of an item, in order; none without an option array.
std::optional<std::vector<std::pair<int32_t, int32_t>>> optionsOf(const ItemInstance& i) {
    // Keeps "no array" apart from "empty array": an option count of -1 gives the first, a count of
    // 0 in a new list row the second.
    if (!i.options) return std::nullopt;
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& o : *i.options) out.push_back({o->optionTemplate->id, o->param});
    return out;
}

// Lists, screens and counters of the panel and the radar are static and outlive a test, so the
// fixture resets them before each one and clears the radar lists and the second panel again
// afterwards.
class ItemPanelTest : public HeroHandlerTest {
protected:
    void SetUp() override {
        HeroHandlerTest::SetUp();
        itemTemplate(kArmour, 0);
        itemTemplate(kPotion, 6);
        hero->bodyItems.clear();
        hero->bagItems.clear();
        hero->shopItems.clear();
        GameCanvas::panel2 = nullptr;
        // 1024 is more than twice the panel width of 176, so by default the screen is wide enough
        // for two panels.
        GameCanvas::width = 1024;
        GamePanel::panelWidth = 176;
        GamePanel::noticeText.clear();
        RadarScreen::instance = nullptr;
        RadarScreen::allEntries.removeAllElements();
        RadarScreen::equippedEntries.removeAllElements();
        RadarScreen::collectedCount = RadarScreen::totalCount = 0;
        ButtonPanelScreen::instance = nullptr;
        GameCanvas::currentScreen = nullptr;
        Monster::templates.clear();
    }
    // The first condition matters: with no instance and no current screen the comparison would be
    // null against null and count as shown.
    static bool radarShown() { return RadarScreen::instance && GameCanvas::currentScreen == RadarScreen::instance; }

    void TearDown() override {
        GameCanvas::panel2 = nullptr;
        RadarScreen::allEntries.removeAllElements();
        RadarScreen::equippedEntries.removeAllElements();
        HeroHandlerTest::TearDown();
    }
};

// --- the edge cases the item commands are known by -------------------------------------------

TEST_F(ItemPanelTest, EdgeCasesOfTheItemCommands) {
    // Declared outside the set-up lambda and captured by reference, so that the checks look at the
    // same item that the set-up put into the bag.
    std::shared_ptr<ItemInstance> slot;
    const auto bagSlot = [&] {
        slot = item(3, std::vector<int32_t>{1});
        hero->bagItems = {slot};
    };
    const auto shop = [this] {
        panel->shopPageCount = {0, 0};
        panel->shopPage = {0, 0};
        // Both tabs get a copy of one list and so share the same item object. A page that replaces
        // tab 1 must leave the list of tab 0 as it is.
        hero->shopItems.assign(2, {item(9)});
    };
    const auto update = [](int16_t templateId) {
        // List 1 is the bag and 0 the first slot; then come template, quantity, two texts and an
        // option count of 0.
        return Payload().byte(1).byte(0).shortv(templateId).intv(42).utf("new").utf("new").byte(0).bytes();
    };
    const std::vector<MessageCase> cases{
        {"an item update of option count 0 keeps the item's options", bagSlot, 100, update(kArmour),
         [&] {
             // The quantity is taken although the count is 0, so the message did apply; only the
             // options stay as they were.
             EXPECT_EQ(slot->quantity, 42);
             EXPECT_EQ(optionsOf(*slot), (std::vector<std::pair<int32_t, int32_t>>{{1, 5}}));
         }},
        {"an item update of template -1 leaves the item untouched", bagSlot, 100, update(-1),
         [&] {
             // With template -1 the rest of the message is ignored, although quantity and texts
             // follow it in the payload.
             EXPECT_FALSE(slot->template_);
             EXPECT_EQ(slot->quantity, 3);
             EXPECT_EQ(slot->info, "old info");
         }},
        {"a consignment page of no slots leaves the tab empty and still re-measures", shop, -100,
         Payload().byte(1).byte(3).byte(1).byte(0).bytes(),
         [this] {
             EXPECT_TRUE(hero->shopItems[1].empty());
             EXPECT_EQ(hero->shopItems[0].size(), 1u);
             EXPECT_EQ(panel->scrollY, 0);
         }},
        {"a consigned item of option count -1 has no options and its first status", shop, -100,
         Payload().byte(0).byte(1).byte(1).byte(1).shortv(kArmour).shortv(3).intv(1).intv(2).byte(1).byte(1).byte(0)
             .byte(-1).byte(0).bytes(),
         [this] {
             // A count of -1 stands for no options, so the array must be missing and not just
             // empty. The status then has no option to come from and stays 0.
             ASSERT_TRUE(hero->shopItems[0][0]);
             EXPECT_FALSE(hero->shopItems[0][0]->options);
             EXPECT_EQ(hero->shopItems[0][0]->statusCode, 0);
         }},
        {"skill ids the hero has not learnt leave their slots empty",
         [this] { hero->skills.addElement(skill(100, 5, 0)); }, -113,
         Payload().byte(9).byte(8).byte(7).byte(6).byte(4).bytes(),
         [this] {
             // The hero knows one skill, whose id in this message is 5, and none of the five bytes
             // names it. So no slot is filled, no skill is selected and nothing is sent.
             EXPECT_EQ(WorldScreen::keySkills, (std::array<std::shared_ptr<IconRecord>, 5>{}));
             EXPECT_EQ(WorldScreen::screenSkills, (std::array<std::shared_ptr<IconRecord>, 5>{}));
             EXPECT_FALSE(hero->mySkill);
             EXPECT_TRUE(main->sent.empty());
         }},
        {"a card list of no cards opens the screen with none", [] {}, 127, Payload().byte(0).shortv(0).bytes(),
         [this] {
             EXPECT_TRUE(radarShown());
             EXPECT_EQ(RadarScreen::allEntries.size(), 0);
             EXPECT_EQ(RadarScreen::totalCount, 0);
         }},
    };
    runCases(cases, [this] {
        // The skill-slot case checks for an empty list of sent messages, so leftovers must not
        // reach it.
        main->sent.clear();
    });
}

// --- 100 ITEM_UPDATE ----------------------------------------------------------------------------------

TEST_F(ItemPanelTest, ItemUpdateRefreshesAnExistingSlotOnly) {
    struct Case {
        const char* what;
        Bytes payload;
        // The second text is checked separately, because a payload that ends inside it has already
        // changed the rest.
        bool changed;                 // template, quantity and texts taken
        // In the case cut by three bytes the end falls inside this text. The fields read before it
        // stay applied, so template, quantity and first text are new and this one is old.
        std::string content;          // the second text afterwards
        // {1, 2} means that the options were replaced, {0} that the old one stayed. A negative
        // count or one beyond the payload keeps the old options although the texts are taken.
        std::vector<int32_t> optionIds;
    };
    // Returns a payload without its option count, so each case can add its own ending or cut the
    // payload short.
    auto update = [](int8_t where, int8_t index, int16_t templateId) {
        return Payload().byte(where).byte(index).shortv(templateId).intv(42).utf("new info").utf("new content");
    };
    const std::vector<Case> cases{
        {"two new options", update(1, 1, kArmour).byte(2).byte(1).shortv(9).byte(2).shortv(65535).bytes(), true,
         "new content", {1, 2}},
        {"negative option count ends it", update(1, 1, kArmour).byte(-1).byte(1).shortv(9).bytes(), true,
         "new content", {0}},
        {"option count beyond the payload", update(1, 1, kArmour).byte(9).byte(1).shortv(9).bytes(), true,
         "new content", {0}},
        {"one field short", update(1, 1, kArmour).cut(update(1, 1, kArmour).bytes().size() - 3), true,
         "old content", {0}},
        {"unknown template", update(1, 1, 77).byte(0).bytes(), false, "old content", {0}},
        {"another list", update(2, 1, kArmour).byte(0).bytes(), false, "old content", {0}},
        {"slot past the end", update(1, 3, kArmour).byte(0).bytes(), false, "old content", {0}},
        {"negative slot", update(1, -1, kArmour).byte(0).bytes(), false, "old content", {0}},
        {"empty slot", update(1, 2, kArmour).byte(0).bytes(), false, "old content", {0}},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<ItemInstance> slot = item(3, std::vector<int32_t>{0});
        // Slot 1 is the target and slot 2 a hole. Slots 3 and -1 lie outside the list. The items
        // are new in each round, since the checks start from an item without a template.
        hero->bagItems = {item(1), slot, nullptr};
        hero->bodyItems = {item(1), item(1)};
        dispatch(100, c.payload);
        EXPECT_EQ(slot->template_ != nullptr, c.changed) << c.what;
        EXPECT_EQ(slot->quantity, c.changed ? 42 : 3) << c.what;
        EXPECT_EQ(slot->info, c.changed ? "new info" : "old info") << c.what;
        EXPECT_EQ(slot->content, c.content) << c.what;
        std::vector<int32_t> ids;
        for (const auto& o : *slot->options) ids.push_back(o->optionTemplate->id);
        EXPECT_EQ(ids, c.optionIds) << c.what;
        EXPECT_FALSE(hero->bagItems[2]) << c.what;
        // The worn items must stay untouched: a message for the bag or for list 2 may not reach
        // them.
        for (const auto& worn : hero->bodyItems) EXPECT_FALSE(worn->template_) << c.what;
    }
    hero->bodyItems = {item(1), item(1)};
    // List 0 is the worn items. The update goes to slot 1 only, and slot 0 still has no template.
    dispatch(100, update(0, 1, kPotion).byte(0).bytes());
    EXPECT_EQ(hero->bodyItems[1]->quantity, 42);
    EXPECT_FALSE(hero->bodyItems[0]->template_);
}

TEST_F(ItemPanelTest, ItemUpdateParameterStaysUnsigned) {
    const std::shared_ptr<ItemInstance> slot = item(3);
    hero->bagItems = {slot};
    // A short of 65535 has the same bits as -1, so a signed read would show up as -1. The item
    // also starts without options and gets its array from this message.
    dispatch(100, Payload().byte(1).byte(0).shortv(kArmour).intv(1).utf("").utf("").byte(1).byte(2).shortv(65535)
                      .bytes());
    EXPECT_EQ(optionsOf(*slot), (std::vector<std::pair<int32_t, int32_t>>{{2, 65535}}));
    // An empty text is a value too and replaces "old info".
    EXPECT_EQ(slot->info, "");
}

// --- -100 CONSIGN_PAGE -----------------------------------------------------------------------------------

class ConsignPageTest : public ItemPanelTest {
protected:
    void SetUp() override {
        ItemPanelTest::SetUp();
        panel->shopPageCount = {0, 0, 0};
        panel->shopPage = {0, 0, 0};
        // Marks that a re-measure would change: the scroll positions go back to 0 and the row
        // counts get a real value. Whatever still reads 50 or -1 was left alone.
        panel->scrollY = panel->scrollTargetY = 50;
        panel->rowCount = second->rowCount = -1;   // a layout sets them
        hero->shopItems.assign(3, {item(9)});
        // Each page message has to clear the notice, even one that turns out to be broken, so it
        // is raised before each test.
        TopNotice::isShown = true;
    }
    void TearDown() override {
        TopNotice::clearNotice();
        ItemPanelTest::TearDown();
    }

    // A consigned item: armour with two options and a look, or a potion without options.
    static Payload& consigned(Payload& p, bool armour) {
        // Field order: template, item id, gold price, gem price, buy type, quantity, new mark,
        // option count, the options, then a flag that tells whether four look parts follow.
        if (armour) {
            p.shortv(kArmour).shortv(501).intv(1000).intv(20).byte(1).byte(2).byte(1);
            p.byte(2).byte(0).shortv(7).byte(1).shortv(9);
            return p.byte(1).shortv(11).shortv(12).shortv(13).shortv(14);
        }
        // Option count -1 and look flag 0, so neither options nor parts follow.
        return p.shortv(kPotion).shortv(502).intv(5).intv(6).byte(2).byte(4).byte(0).byte(-1).byte(0);
    }

    // Belongs to the fixture, but takes part only when a test assigns it to GameCanvas::panel2.
    std::shared_ptr<GamePanel> second = std::make_shared<GamePanel>();
};

TEST_F(ConsignPageTest, PageFillsItsTabAndRemeasuresBothPanels) {
    GameCanvas::panel2 = second;
    Payload p;
    // Tab 1, 4 pages in all, page 2, 3 slots. The first slot has template -1, which makes it an
    // empty place with no further fields; the two consigned items follow.
    p.byte(1).byte(4).byte(2).byte(3).shortv(-1);
    consigned(p, true);
    consigned(p, false);
    dispatch(-100, p.bytes());

    EXPECT_FALSE(TopNotice::isShown);
    EXPECT_EQ(panel->shopPageCount, (std::vector<int32_t>{0, 4, 0}));
    EXPECT_EQ(panel->shopPage, (std::vector<int32_t>{0, 2, 0}));
    const auto& slots = hero->shopItems[1];
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_FALSE(slots[0]);
    // Checked with an assert, since both pointers are dereferenced below.
    ASSERT_TRUE(slots[1] && slots[2]);
    const ItemInstance& armour = *slots[1];
    EXPECT_EQ(armour.template_->id, kArmour);
    EXPECT_EQ(armour.itemId, 501);
    EXPECT_EQ(armour.goldPrice, 1000);
    EXPECT_EQ(armour.gemPrice, 20);
    EXPECT_EQ(armour.buyType, 1);
    EXPECT_EQ(armour.quantity, 2);
    EXPECT_EQ(armour.newMark, 1);
    EXPECT_EQ(optionsOf(armour), (std::vector<std::pair<int32_t, int32_t>>{{0, 7}, {1, 9}}));
    EXPECT_EQ(armour.statusCode, 7);   // with the first option, nothing worn
    EXPECT_EQ((std::vector<int32_t>{armour.headPart, armour.bodyPart, armour.legPart, armour.bagPart}),
              (std::vector<int32_t>{11, 12, 13, 14}));
    const ItemInstance& potion = *slots[2];
    EXPECT_FALSE(potion.options);
    EXPECT_EQ(potion.statusCode, 0);
    EXPECT_EQ(potion.buyType, 2);
    // The potion's look flag was 0, so its head part keeps -1, the value of an item without a
    // look.
    EXPECT_EQ(potion.headPart, -1);
    EXPECT_EQ(GamePanel::noticeText, UiText::whatDoWantTo);
    // The page went to tab 1, so tab 0 keeps its one slot.
    EXPECT_EQ(hero->shopItems[0].size(), 1u);

    EXPECT_EQ(second->rowCount, 0);   // no fifth list
    EXPECT_EQ(panel->rowCount, 1);    // the first tab's one slot
    EXPECT_EQ(panel->scrollY, 0);
    EXPECT_EQ(panel->scrollTargetY, 0);
}

TEST_F(ConsignPageTest, EdgesOfAPage) {
    struct Case {
        const char* what;
        Bytes payload;
        size_t slots;            // of tab 1 afterwards; 1 is the slot it had
        bool remeasured;
        int32_t pageCount;       // of tab 1
    };
    // One slot whose option count is -2. Only -1 stands for no options, so the message must end
    // there.
    Payload negativeOptions;
    negativeOptions.byte(1).byte(4).byte(2).byte(1).shortv(kArmour).shortv(501).intv(1).intv(2).byte(1).byte(2)
        .byte(1).byte(-2);
    // A complete armour slot. The table below cuts off its last two bytes, which are the fourth
    // look part.
    Payload oneShort;
    oneShort.byte(1).byte(4).byte(2).byte(1);
    consigned(oneShort, true);
    const std::vector<Case> cases{
        {"tab past the end", Payload().byte(3).byte(4).byte(2).byte(0).bytes(), 1, false, 0},
        {"negative tab", Payload().byte(-1).byte(4).byte(2).byte(0).bytes(), 1, false, 0},
        {"more slots than bytes", Payload().byte(1).byte(4).byte(2).byte(200).shortv(-1).bytes(), 1, false, 4},
        {"negative option count", negativeOptions.bytes(), 1, false, 4},
        {"one field short", oneShort.cut(oneShort.bytes().size() - 2), 1, false, 4},
    };
    for (const Case& c : cases) {
        // Run by hand on top of the automatic call, so that each case starts from the same marks
        // and from one slot per tab.
        SetUp();
        dispatch(-100, c.payload);
        // The notice goes away even when the tab number is bad, so it is cleared ahead of that
        // check.
        EXPECT_FALSE(TopNotice::isShown) << c.what;
        EXPECT_EQ(hero->shopItems[1].size(), c.slots) << c.what;
        // For a valid tab the page count is stored before the slots are read, so it is 4 even when
        // the slots then fail. A bad tab number changes nothing.
        EXPECT_EQ(panel->shopPageCount[1], c.pageCount) << c.what;
        EXPECT_EQ(panel->rowCount, c.remeasured ? 1 : -1) << c.what;
        EXPECT_EQ(panel->scrollY, c.remeasured ? 0 : 50) << c.what;
    }
    // What was read of a short slot stays in it.
    const std::shared_ptr<ItemInstance> kept = hero->shopItems[1][0];
    // This looks at the state left by the last case, so "one field short" must stay at the end of
    // the table.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->itemId, 501);
    EXPECT_EQ(optionsOf(*kept), (std::vector<std::pair<int32_t, int32_t>>{{0, 7}, {1, 9}}));
    EXPECT_EQ(kept->headPart, -1);   // the four parts go in together
}

TEST_F(ConsignPageTest, NarrowScreenRemeasuresTheFirstPanelOnly) {
    GameCanvas::panel2 = second;
    // The fixture's panel is 176 wide and 2 * 176 = 352, so this is the exact limit, and equality
    // still counts as narrow.
    GameCanvas::width = 352;   // not more than twice the panel
    dispatch(-100, Payload().byte(0).byte(1).byte(1).byte(0).bytes());
    EXPECT_EQ(second->rowCount, -1);
    EXPECT_EQ(panel->rowCount, 0);   // the first tab, emptied by the page
}

// --- -103 CHAR_FLAG sub-command 0 -------------------------------------------------------------------------

TEST_F(ItemPanelTest, FlagItemListFillsTheListAndOpensIt) {
    // A row from before the message. The list must hold four rows afterwards and not five, so the
    // old one has to go.
    panel->type18Rows.addElement(item(1));
    Payload p;
    // Sub-command 0 with 4 rows: armour with one option, template -1 for an empty row with no
    // option count behind it, a potion with count -1, and a potion with count 0.
    p.byte(0).byte(4).shortv(kArmour).byte(1).byte(2).shortv(65535).shortv(-1).shortv(kPotion).byte(-1);
    p.shortv(kPotion).byte(0);
    dispatch(-103, p.bytes());
    ASSERT_EQ(panel->type18Rows.size(), 4);
    const auto row = [this](int32_t i) { return panel->type18Rows.elementAt(i); };
    EXPECT_EQ(row(0)->template_->id, kArmour);
    EXPECT_EQ(optionsOf(*row(0)), (std::vector<std::pair<int32_t, int32_t>>{{2, 65535}}));
    EXPECT_FALSE(row(1)->template_);
    EXPECT_FALSE(row(1)->options);
    EXPECT_EQ(row(2)->template_->id, kPotion);
    EXPECT_FALSE(row(2)->options);
    // Count 0 makes an empty array, where count -1 in the row before leaves the array out.
    EXPECT_EQ(optionsOf(*row(3)), (std::vector<std::pair<int32_t, int32_t>>{}));
    EXPECT_EQ(panel->type, 18);
    EXPECT_EQ(panel->rowCount, 4);
    EXPECT_EQ(panel->shows, 1);
}

TEST_F(ItemPanelTest, FlagItemListEdges) {
    struct Case {
        const char* what;
        Bytes payload;
        // Rows are added one by one, so a message that breaks in its second row leaves the first
        // in the list.
        int32_t rows;
        bool opened;
    };
    const std::vector<Case> cases{
        {"no items", Payload().byte(0).byte(0).bytes(), 0, true},
        {"negative count", Payload().byte(0).byte(-1).shortv(kPotion).byte(-1).bytes(), 0, false},
        {"count beyond the payload", Payload().byte(0).byte(50).shortv(kPotion).byte(-1).bytes(), 0, false},
        {"negative option count", Payload().byte(0).byte(2).shortv(-1).shortv(kPotion).byte(-3).bytes(), 1, false},
        {"one field short", Payload().byte(0).byte(2).shortv(-1).shortv(kPotion).bytes(), 1, false},
        {"unknown template", Payload().byte(0).byte(1).shortv(300).byte(-1).bytes(), 0, false},
    };
    for (const Case& c : cases) {
        panel->shows = 0;
        panel->type18Rows.removeAllElements();
        // Puts an old row in place so that the expected 0 has a meaning: even a message with a
        // negative count empties the list.
        panel->type18Rows.addElement(item(1));
        panel->type = 0;
        dispatch(-103, c.payload);
        EXPECT_EQ(panel->type18Rows.size(), c.rows) << c.what;
        // A broken message fills what it can but must not switch the panel to type 18 or show it.
        EXPECT_EQ(panel->type, c.opened ? 18 : 0) << c.what;
        EXPECT_EQ(panel->shows, c.opened ? 1 : 0) << c.what;
    }
}

// --- -113 SKILL_SLOTS -------------------------------------------------------------------------------------

TEST_F(ItemPanelTest, SkillSlotsTakeTheLearntSkillsOfTheirIds) {
    // The second argument is the id that the slot message names: 5 for kick, 3 for punch.
    const std::shared_ptr<IconRecord> kick = skill(100, 5, 0);
    const std::shared_ptr<IconRecord> punch = skill(101, 3, 0);
    for (const auto& s : {kick, punch}) {
        hero->skills.addElement(s);
        hero->usableSkills.addElement(s);
    }
    dispatch(-113, Payload().byte(5).byte(9).byte(3).byte(-1).byte(5).bytes());
    // Id 9 is not learnt and -1 names no skill, so both slots stay empty. Id 5 may fill two slots.
    const std::array<std::shared_ptr<IconRecord>, 5> row{kick, nullptr, punch, nullptr, kick};
    EXPECT_EQ(WorldScreen::keySkills, row);
    EXPECT_EQ(WorldScreen::screenSkills, row);
    // The skill of the first slot becomes the selected one, and the message sent tells the server
    // so, with its id 5 as a short, high byte first.
    EXPECT_EQ(hero->mySkill, kick);
    ASSERT_EQ(main->sent.size(), 1u);
    EXPECT_EQ(main->sent[0].command, 34);
    EXPECT_EQ(main->sent[0].payload, (Bytes{0, 5}));

    main->sent.clear();
    WorldScreen::keySkills = {};
    hero->mySkill = nullptr;
    // Four ids instead of five. No slot may be set, so all five have to be read before the first
    // one is assigned.
    dispatch(-113, Payload().byte(5).byte(3).byte(3).byte(3).bytes());   // one short
    EXPECT_EQ(WorldScreen::keySkills, (std::array<std::shared_ptr<IconRecord>, 5>{}));
    EXPECT_FALSE(hero->mySkill);
    EXPECT_TRUE(main->sent.empty());
}

// --- 127 RADAR --------------------------------------------------------------------------------------------

struct Card {
    int16_t id;
    // 0 means that the card shows a monster and its template id follows; anything else brings four
    // look parts.
    int8_t lookKind;
    int16_t monster;   // when lookKind is 0
    // A level above 0 counts the card as collected, and inUse of 1 puts it into the equipped list.
    int8_t level, inUse;
    std::vector<std::array<int32_t, 3>> options;   // id, parameter, level needed
};

Payload& writeCard(Payload& p, const Card& c) {
    // Rank 2, amount 3 and maximum 5 are the same for all cards, and the icon id is the card id
    // plus 1000: card 40 has icon 1040. The tests check these fixed values.
    p.shortv(c.id).shortv(c.id + 1000).byte(2).byte(3).byte(5).byte(c.lookKind);
    if (c.lookKind != 0) {
        p.shortv(1).shortv(2).shortv(3).shortv(4);
    } else {
        p.shortv(c.monster);
    }
    // The name carries the id, so a test can see that the texts went to the right card.
    p.utf("Card " + std::to_string(c.id)).utf("info").byte(c.level).byte(c.inUse).byte(
        static_cast<int32_t>(c.options.size()));
    for (const auto& o : c.options) p.byte(o[0]).shortv(o[1]).byte(o[2]);
    return p;
}

class RadarTest : public ItemPanelTest {
protected:
    void openWith(const std::vector<Card>& cards) {
        Payload p;
        p.byte(0).shortv(static_cast<int32_t>(cards.size()));
        for (const Card& c : cards) writeCard(p, c);
        dispatch(127, p.bytes());
    }
    // Reduces a list to its card ids, so one comparison covers both content and order.
    static std::vector<int32_t> ids(const RadarScreen::Cards& list) {
        std::vector<int32_t> out;
        for (const auto& c : list) out.push_back(c->cardId);
        return out;
    }
};

TEST_F(RadarTest, FullListBuildsTheCardsInOrderAndOpensTheScreen) {
    // Levels 2, 0 and 1 make two collected cards of three. Cards 40 and 42 are in use, which gives
    // the equipped list in the same order.
    openWith({{40, 1, 0, 2, 1, {{0, 7, 0}, {1, 65535, 2}}}, {41, 0, 7, 0, 0, {}}, {42, 0, -1, 1, 1, {}}});
    ASSERT_EQ(ids(RadarScreen::allEntries), (std::vector<int32_t>{40, 41, 42}));
    EXPECT_EQ(ids(RadarScreen::equippedEntries), (std::vector<int32_t>{40, 42}));
    EXPECT_EQ(RadarScreen::collectedCount, 2);
    EXPECT_EQ(RadarScreen::totalCount, 3);
    EXPECT_TRUE(radarShown());

    const auto card = [](int32_t i) { return RadarScreen::allEntries.elementAt(i); };
    for (int32_t i = 0; i < 3; ++i) {
        // The index counts from 1, not from 0.
        EXPECT_EQ(card(i)->index, i + 1);
        EXPECT_EQ(card(i)->iconId, card(i)->cardId + 1000);
        EXPECT_EQ(card(i)->rank, 2);
        EXPECT_EQ(card(i)->amount, 3);
        EXPECT_EQ(card(i)->maxAmount, 5);
    }
    ASSERT_TRUE(card(0)->shownChar);
    EXPECT_EQ((std::vector<int32_t>{card(0)->shownChar->head, card(0)->shownChar->body, card(0)->shownChar->leg,
                                    card(0)->shownChar->bag}),
              (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_FALSE(card(0)->shownMonster);
    EXPECT_EQ(card(0)->name, "Card 40");
    EXPECT_EQ(card(0)->level, 2);
    ASSERT_EQ(card(0)->options.size(), 2u);
    // 65535 would be -1 if the parameter were read as signed.
    EXPECT_EQ(card(0)->options[1]->param, 65535);
    EXPECT_EQ(card(0)->options[1]->activeLevel, 2);
    ASSERT_TRUE(card(1)->shownMonster);
    EXPECT_EQ(card(1)->shownMonster->templateId, 7);
    EXPECT_FALSE(card(1)->shownChar);
    // Card 42 has monster id -1, which means none, so no monster may be made for it.
    EXPECT_FALSE(card(2)->shownMonster);
}

TEST_F(RadarTest, FullListEdges) {
    struct Case {
        const char* what;
        Bytes payload;
        bool opened;
        int32_t cards;
    };
    // Two cards, of which the last loses one byte below, its option count. The first is complete,
    // yet the expected number of cards is 0: the list is taken as a whole or not at all.
    Payload shortCard;
    shortCard.byte(0).shortv(2);
    writeCard(shortCard, {40, 0, 7, 1, 0, {}});
    writeCard(shortCard, {41, 0, 7, 1, 0, {}});
    // The negative option count is the last byte, so all other fields of the card are good.
    Payload negativeOptions;
    negativeOptions.byte(0).shortv(1).shortv(40).shortv(1040).byte(2).byte(3).byte(5).byte(0).shortv(7)
        .utf("Card").utf("info").byte(1).byte(0).byte(-1);
    const std::vector<Case> cases{
        {"negative count", Payload().byte(0).shortv(-1).bytes(), false, 0},
        {"count beyond the payload", Payload().byte(0).shortv(3000).bytes(), false, 0},
        {"one field short", shortCard.cut(shortCard.bytes().size() - 1), false, 0},
        {"negative option count", negativeOptions.bytes(), false, 0},
        {"another sub-command", Payload().byte(4).shortv(0).bytes(), false, 0},
    };
    for (const Case& c : cases) {
        // Screen and list are reset for each case, so a case cannot pass or fail on what the one
        // before it left.
        GameCanvas::currentScreen = nullptr;
        RadarScreen::allEntries.removeAllElements();
        dispatch(127, c.payload);
        EXPECT_EQ(radarShown(), c.opened) << c.what;
        EXPECT_EQ(RadarScreen::allEntries.size(), c.cards) << c.what;
    }
}

TEST_F(RadarTest, SingleCardUpdatesFindTheirCardById) {
    // Only card 40 has a level above 0, so one card counts as collected at first; 41 is the one
    // not in use.
    openWith({{40, 0, 7, 2, 1, {}}, {41, 0, 7, 0, 0, {}}, {42, 0, 7, 0, 1, {}}});
    const std::shared_ptr<MemberEntry> b = RadarScreen::allEntries.elementAt(1);

    dispatch(127, Payload().byte(1).shortv(41).byte(1).bytes());
    EXPECT_EQ(b->isUsed, 1);
    // The new card stands between the other two: the equipped list follows the order of the full
    // list, not the order in which cards were put to use.
    EXPECT_EQ(ids(RadarScreen::equippedEntries), (std::vector<int32_t>{40, 41, 42}));
    dispatch(127, Payload().byte(1).shortv(40).byte(0).bytes());
    EXPECT_EQ(ids(RadarScreen::equippedEntries), (std::vector<int32_t>{41, 42}));
    // Id 99 is no card, so the equipped list stays as it is.
    dispatch(127, Payload().byte(1).shortv(99).byte(0).bytes());
    EXPECT_EQ(ids(RadarScreen::equippedEntries), (std::vector<int32_t>{41, 42}));

    dispatch(127, Payload().byte(2).shortv(41).byte(3).bytes());
    EXPECT_EQ(b->level, 3);
    // Card 41 went from level 0 to 3, which raises the collected count from 1 to 2.
    EXPECT_EQ(RadarScreen::collectedCount, 2);
    EXPECT_EQ(RadarScreen::totalCount, 3);
    // Wrong counters on purpose: they come back as 2 and 3 even though no card has id 99, so they
    // are counted again from the list.
    RadarScreen::setCounters(0, 0);
    dispatch(127, Payload().byte(2).shortv(99).byte(3).bytes());   // only the counters change
    EXPECT_EQ(RadarScreen::collectedCount, 2);
    EXPECT_EQ(RadarScreen::totalCount, 3);

    dispatch(127, Payload().byte(3).shortv(41).byte(5).byte(5).bytes());
    EXPECT_EQ(b->amount, 5);
    EXPECT_EQ(b->maxAmount, 5);
    dispatch(127, Payload().byte(3).shortv(41).byte(1).bytes());   // one short
    // The message has amount 1 but no maximum. The amount stays 5, so both values must be read
    // before either is set.
    EXPECT_EQ(b->amount, 5);
}

// --- -127 BUTTON_PANEL -----------------------------------------------------------------------------------

TEST_F(ItemPanelTest, LuckyPickDrawAndPrizes) {
    // Sub-command 0 opens the draw: two icons, the currency byte, the price and the id of the
    // ticket item.
    dispatch(-127, Payload().byte(0).byte(2).shortv(501).shortv(502).byte(200).intv(1000).shortv(77).bytes());
    const std::shared_ptr<ButtonPanelScreen> draw = ButtonPanelScreen::instance;
    ASSERT_TRUE(draw);
    ASSERT_EQ(draw->items.size(), 2u);
    EXPECT_EQ(draw->items[0]->iconId, 501);
    EXPECT_EQ(draw->items[1]->iconId, 502);
    // The cast compares the bits as an unsigned byte; 200 held in a signed byte would read as -56.
    EXPECT_EQ(static_cast<uint8_t>(draw->currency), 200);
    EXPECT_EQ(draw->price, 1000);
    EXPECT_EQ(draw->ticketItemId, 77);
    EXPECT_EQ(GameCanvas::currentScreen, draw);

    // Sub-command 1 brings the prizes for the screen already open, here three of them, and moves
    // it to state 3.
    dispatch(-127, Payload().byte(1).byte(3).shortv(9).shortv(8).shortv(7).bytes());
    EXPECT_EQ(draw->prizes, (std::vector<int16_t>{9, 8, 7}));
    EXPECT_EQ(draw->state, 3);

    // In order: a negative icon count, a negative prize count, 30 prizes with one present, an
    // opening message without its ticket id, and sub-command 2. None may change what the draw
    // holds.
    for (const Bytes& p : {Payload().byte(0).byte(-1).shortv(1).byte(0).intv(0).shortv(0).bytes(),
                           Payload().byte(1).byte(-2).bytes(), Payload().byte(1).byte(30).shortv(1).bytes(),
                           Payload().byte(0).byte(1).shortv(1).byte(0).intv(0).bytes(),
                           Payload().byte(2).byte(0).bytes()})
        dispatch(-127, p);
    // Checked on the screen object kept from the first message, whose items and prizes must both
    // be as before.
    EXPECT_EQ(draw->items.size(), 2u);
    EXPECT_EQ(draw->prizes, (std::vector<int16_t>{9, 8, 7}));
}

}  // namespace
}  // namespace herotest
