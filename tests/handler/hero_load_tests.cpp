/*
 * Sends whole, altered and shortened load messages to the handler and checks what the hero and the
 * shared world state hold afterwards. Each test turns a LoadAll into bytes and dispatches them as
 * sub-command 0. The handler stores values as it reads them, so a message that stops early leaves
 * the earlier ones in place. The requests -41 and 126 go out only once the last byte is in, which
 * makes them the sign of a complete load. Much of the state is static or survives from one load to
 * the next, so tests first give it values that the load has to overwrite.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "engine/Texture.h"
#include "gfx/GraphicsContext.h"
#include "hero_fixture.h"
#include "hero_load_fixture.h"
#include "screens/RadarScreen.h"
#include "world/TileMap.h"
#include "world/TransportAnimation.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/MemberEntry.h"

namespace herotest {
namespace {

class HeroLoadTest : public HeroHandlerTest {
protected:
    // The base set-up has to run first: it empties the template table that the items below are
    // added to, and it creates the hero.
    void SetUp() override {
        HeroHandlerTest::SetUp();
        SysUtil::deviceText = "device";
        itemTemplate(100, 0, 80);   // body garment
        itemTemplate(101, 1, 81);   // leg garment
        itemTemplate(102, 3, 82);   // other equipment
        itemTemplate(106, 6);
        // None of these is a value the load should leave: race 1 without garments gives body 59
        // and leg 60, and the final status is 4. A match afterwards was therefore written by the
        // load.
        hero->body = 57;
        hero->leg = 58;
        hero->status = 1;
    }

    void load(const LoadAll& m) { subCommand(0, m.bytes()); }
    // Compares the whole list, so a missing, extra or reordered request on the main session fails.
    // Nothing here empties the list, so a second complete load in the same test would make this
    // false.
    bool finished() const { return sentCommands() == std::vector<int>{-41, 126}; }
};

TEST_F(HeroLoadTest, AFullLoadFillsTheHeroAndAsksForTheRaceData) {
    // One entry goes into each world list, so the zero sizes checked below show that the load
    // empties them.
    WorldScreen::charList.addElement(std::make_shared<Char>());
    WorldScreen::itemList.addElement(std::make_shared<MapItem>(int16_t{1}, int16_t{1}, 0, 0, 0, 0));
    TransportAnimation::list.addElement(std::make_shared<TransportAnimation>(0, 0, 0, 1, 1, false, 0));
    auto card = std::make_shared<MemberEntry>();
    card->isUsed = 1;
    RadarScreen::allEntries.addElement(card);
    RadarScreen::filterOwned();
    // Every row starts non-zero. Only the row of race 1 may receive the message's icons 10, 11 and
    // 12; rows 0 and 2 must be zeroed.
    WorldScreen::infoBubbles->iconTable = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    // The load message carries no current HP or KI. The shown values must be copied from the hero,
    // so 70 and 80 are set here.
    hero->hp = 70;
    hero->mp = 80;
    // Both skills must reach the hero's skills list, but only one the usable list; apart from
    // their ids, the two differ in template type, 1 against 0.
    skill(1, 10, 1);
    skill(2, 11, 0);
    GraphicsContext::zoomLevel = 1;
    // Cleared so that a picture found after the load was fetched by it; the PNG saved below under
    // x1wts belongs to zoom level 1.
    TileMap::imgSurface = nullptr;
    const std::vector<uint8_t> png = engine::Texture::create(2, 2)->encodePng();
    RecordStore::saveData("x1wts", RecordStore::Bytes(png.begin(), png.end()));
    LoadAll m;
    m.skills = {1, 2};
    // The origin is the current time less the 60 seconds in the message. The clock moves during
    // the call, so readings before and after it bound the result.
    const int64_t before = SysUtil::currentTimeMillis();
    load(m);
    const int64_t after = SysUtil::currentTimeMillis();

    EXPECT_EQ(WorldScreen::charList.size(), 0);
    EXPECT_EQ(WorldScreen::itemList.size(), 0);
    EXPECT_EQ(WorldScreen::mainChar, hero);
    EXPECT_EQ(hero->charId, 4242);
    EXPECT_EQ(hero->stage, 9);
    EXPECT_EQ(hero->race, 1);
    EXPECT_EQ(hero->head, 33);
    EXPECT_EQ(hero->name, "Goku");
    EXPECT_EQ(hero->pkFlag, 2);
    EXPECT_EQ(hero->pkType, 3);
    EXPECT_EQ(hero->exp, 8000000000LL);
    EXPECT_EQ(hero->hpRegen, 5);
    EXPECT_EQ(hero->mpRegen, 6);
    EXPECT_EQ(hero->charClass, WorldScreen::charClasses[1]);
    EXPECT_EQ(world->shownHp, 70);
    EXPECT_EQ(world->shownMp, 80);
    EXPECT_EQ(hero->skills.size(), 2);
    EXPECT_EQ(hero->usableSkills.size(), 1);
    EXPECT_EQ(hero->gold, 1000);
    EXPECT_EQ(hero->lockedGems, 20);
    EXPECT_EQ(hero->gems, 30);
    EXPECT_EQ(hero->status, 4);
    // Two parallel lists: the pairs 5, 50 and 6, 60 of the id map are split into keys and values
    // at equal indexes.
    EXPECT_EQ(Char::partValueKeys, (std::vector<int16_t>{5, 6}));
    EXPECT_EQ(Char::partValues, (std::vector<int16_t>{50, 60}));
    EXPECT_EQ(WorldScreen::infoBubbles->iconTable,
              (std::vector<std::array<int32_t, 3>>{{0, 0, 0}, {10, 11, 12}, {0, 0, 0}}));
    EXPECT_TRUE(hero->hasAura114);
    EXPECT_GE(WorldScreen::timeOrigin, before - 60000);
    EXPECT_LE(WorldScreen::timeOrigin, after - 60000);
    EXPECT_EQ(WorldScreen::nameBadge, 1);
    EXPECT_EQ(RadarScreen::allEntries.size(), 0);
    EXPECT_EQ(RadarScreen::equippedEntries.size(), 0);
    EXPECT_EQ(TransportAnimation::list.size(), 0);
    // race 1's default parts
    EXPECT_EQ(hero->leg, 60);
    EXPECT_EQ(hero->body, 59);
    EXPECT_TRUE(TileMap::imgSurface);   // the water pictures were asked for
    ASSERT_TRUE(finished());
    EXPECT_EQ(main->sent[0].payload, Bytes{1});
}

TEST_F(HeroLoadTest, WornItemsSetTheBodyAndLegParts) {
    struct Case {
        const char* name;
        Bytes worn;
        std::vector<int16_t> slotTemplates;   // -1: empty
        int32_t body, leg;
    };
    const Case cases[] = {
        // empty slots keep race 1's defaults
        {"three empty slots", slots(3, {item(-1), item(-1), item(-1)}), {-1, -1, -1}, 59, 60},
        {"body, leg and other", slots(3, {item(100), item(101), item(102)}), {100, 101, 102}, 80, 81},
        {"no slots", slots(0, {}), {}, 59, 60},
    };
    for (const Case& c : cases) {
        // The hero is shared by all rows, so the garments of one row would otherwise still be set
        // when the next one starts.
        hero->body = 57;
        hero->leg = 58;
        LoadAll m;
        m.worn = c.worn;
        load(m);
        ASSERT_EQ(hero->bodyItems.size(), c.slotTemplates.size()) << c.name;
        for (size_t i = 0; i < c.slotTemplates.size(); ++i) {
            const auto& it = hero->bodyItems[i];
            EXPECT_EQ(it ? it->template_->id : -1, c.slotTemplates[i]) << c.name << " slot " << i;
        }
        EXPECT_EQ(hero->body, c.body) << c.name;
        EXPECT_EQ(hero->leg, c.leg) << c.name;
        EXPECT_EQ(hero->status, 4) << c.name;
    }
}

TEST_F(HeroLoadTest, AnUnknownWornTemplateGoesOnWithTheBagRightAfterItsId) {
    LoadAll m;
    // The unknown id's record is not read: the bag count follows the id at once.
    m.worn = slots(3, {item(100), Payload().shortv(999).bytes()});
    // If the handler tried to read a quantity and texts after id 999, it would consume this
    // section and the bean count would not come out as 5.
    m.bag = slots(1, {item(106, 5)});
    load(m);
    ASSERT_EQ(hero->bodyItems.size(), 3u);
    EXPECT_NE(hero->bodyItems[0], nullptr);
    // Slot 1 is the unknown item and slot 2 was never sent; the list still has the announced three
    // slots, with null in both.
    EXPECT_EQ(hero->bodyItems[1], nullptr);
    EXPECT_EQ(hero->bodyItems[2], nullptr);
    EXPECT_EQ(hero->body, 80);
    ASSERT_EQ(hero->bagItems.size(), 1u);
    EXPECT_EQ(WorldScreen::beanCount, 5);
    EXPECT_TRUE(finished());
}

TEST_F(HeroLoadTest, TheBagCountsTypeSixItemsAndKeepsOptionsAndSlots) {
    LoadAll m;
    // Beans are summed by quantity, not by slot: 3 + 4 = 7. The empty slot still takes up index 1,
    // so the equipment lands at 2 and the last stack at 3.
    m.bag = slots(4, {item(106, 3), item(-1), item(102, 1, {{2, 65535}, {0, 7}}, "", ""), item(106, 4)});
    load(m);
    ASSERT_EQ(hero->bagItems.size(), 4u);
    EXPECT_EQ(WorldScreen::beanCount, 7);
    EXPECT_EQ(hero->bagItems[1], nullptr);
    const auto& equip = hero->bagItems[2];
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->slotIndex, 2);
    EXPECT_EQ(hero->bagItems[3]->slotIndex, 3);
    EXPECT_EQ(equip->info, "");
    EXPECT_EQ(equip->content, "");
    ASSERT_TRUE(equip->options.has_value());
    ASSERT_EQ(equip->options->size(), 2u);
    EXPECT_EQ((*equip->options)[0]->optionTemplate, WorldScreen::itemOptionTemplates[2]);
    // The option value is two bytes read without a sign: 65535 must not turn into -1.
    EXPECT_EQ((*equip->options)[0]->param, 65535);
    EXPECT_EQ((*equip->options)[1]->param, 7);
    // An item sent with zero options has no option list at all, rather than an empty one, so code
    // that uses the options must test for it first.
    EXPECT_FALSE(hero->bagItems[0]->options.has_value());
}

TEST_F(HeroLoadTest, TheBoxCountsItsItemsAndSkipsUnknownTemplates) {
    // A stale count: the load must start again from zero, or the result would be 11 instead of 2.
    panel->boxItemCount = 9;
    LoadAll m;
    // Here the record of the unknown id 999 is read to its end and dropped, so item 100 behind it
    // still arrives. An unknown worn id ends only the worn section, and an unknown bag id ends the
    // whole message.
    m.box = slots(5, {item(-1), item(106, 2), item(-1), item(999, 1, {{1, 3}}), item(100)});
    load(m);
    ASSERT_EQ(hero->boxItems.size(), 5u);
    EXPECT_EQ(panel->boxItemCount, 2);
    EXPECT_EQ(hero->boxItems[3], nullptr);
    EXPECT_NE(hero->boxItems[4], nullptr);
    EXPECT_EQ(hero->boxItems[1]->slotIndex, 0);   // box items get no slot index
    EXPECT_TRUE(finished());
}

TEST_F(HeroLoadTest, AFailureEndsTheMessageWhereItHappens) {
    struct Case {
        const char* name;
        LoadAll m;
        bool bagReplaced;
        bool statusSet;   // reached step 20
    };
    // Each row starts from a complete default message and changes one section, so the failure can
    // come only from that section.
    auto with = [](auto change) {
        LoadAll m;
        change(m);
        return m;
    };
    // The rows follow the handler's order: class and skills, worn items, bag, box, status 4, id
    // map, the table indexed by race. A failure up to the box leaves the status at 1; one in the
    // bag's contents comes after the new bag list is in place.
    const Case cases[] = {
        {"unknown bag template, after its record", with([](LoadAll& m) { m.bag = slots(2, {item(999, 1, {{0, 1}}), item(106)}); }), true, false},
        {"negative worn count", with([](LoadAll& m) { m.worn = slots(-1, {}); }), false, false},
        {"negative bag count", with([](LoadAll& m) { m.bag = slots(-2, {}); }), false, false},
        {"negative box count", with([](LoadAll& m) { m.box = slots(-1, {}); }), true, false},
        {"negative bag option count", with([](LoadAll& m) { m.bag = slots(1, {Payload().shortv(106).intv(1).utf("").utf("").byte(-1).bytes()}); }), true, false},
        {"option outside the option templates", with([](LoadAll& m) { m.bag = slots(1, {item(102, 1, {{3, 1}})}); }), true, false},
        {"negative id-map count", with([](LoadAll& m) { m.idMap = Payload().shortv(-1).bytes(); }), true, true},
        {"race outside 0..2", with([](LoadAll& m) { m.race = 3; }), true, true},
        {"negative race", with([](LoadAll& m) { m.race = -1; }), true, true},
        {"class outside the table", with([](LoadAll& m) { m.classIndex = 2; }), false, false},
        {"unknown skill", with([](LoadAll& m) { m.skills = {77}; }), false, false},
    };
    for (const Case& c : cases) {
        main->sent.clear();
        hero->status = 1;
        hero->hasAura114 = false;
        // Three slots is a size that no row's bag has (they have 0, 1 or 2), so any other size
        // shows that the list was replaced.
        hero->bagItems = {nullptr, nullptr, nullptr};
        load(c.m);
        EXPECT_TRUE(main->sent.empty()) << c.name;
        // The aura flag is read after all the failing sections, so it must stay false in every
        // row.
        EXPECT_FALSE(hero->hasAura114) << c.name;
        EXPECT_EQ(hero->bagItems.size() != 3u, c.bagReplaced) << c.name;
        EXPECT_EQ(hero->status == 4, c.statusSet) << c.name;
    }
}

TEST_F(HeroLoadTest, APayloadEndingMidwayKeepsWhatWasRead) {
    const Bytes full = LoadAll().bytes();
    // Cut inside the name: the id, stage and race are in.
    subCommand(0, Bytes(full.begin(), full.begin() + 10));
    EXPECT_EQ(hero->charId, 4242);
    EXPECT_EQ(hero->race, 1);
    EXPECT_EQ(hero->name, "");
    EXPECT_EQ(hero->gold, 0);
    // Cut one byte short of the end: everything but the badge and the requests.
    WorldScreen::nameBadge = 0;
    // Only the badge byte is missing. The requests depend on it too, as they are sent after it is
    // read.
    subCommand(0, Bytes(full.begin(), full.end() - 1));
    EXPECT_EQ(hero->name, "Goku");
    EXPECT_EQ(hero->status, 4);
    EXPECT_TRUE(hero->hasAura114);
    EXPECT_EQ(WorldScreen::nameBadge, 0);
    EXPECT_TRUE(main->sent.empty());
}

TEST_F(HeroLoadTest, NoSkillsLeaveBothListsEmptyAndStillSort) {
    // Filled beforehand, so that empty lists afterwards prove the load clears them even when the
    // skill count is zero.
    hero->skills.addElement(skill(1, 10, 1));
    hero->usableSkills.addElement(skill(1, 10, 1));
    load(LoadAll());
    EXPECT_EQ(hero->skills.size(), 0);
    EXPECT_EQ(hero->usableSkills.size(), 0);
}

// No server message has named a last skill: a usable skill of template id 0 selects nothing.
TEST_F(HeroLoadTest, ASkillOfTemplateZeroSendsOnlyTheLoadsOwnRequests) {
    skill(1, 0, 1);
    LoadAll m;
    m.skills = {1};
    load(m);
    EXPECT_EQ(hero->usableSkills.size(), 1);
    EXPECT_TRUE(finished());
}

TEST_F(HeroLoadTest, TheVciRecordIsNamedAfterTheHeroInsideTheRecordsFolder) {
    struct Case {
        std::string name;
        bool stored;
        int32_t value;
        bool flag;
    };
    const Case cases[] = {
        {"Goku", true, 1, true},
        {"Goku", true, 0, false},
        {"Goku", false, 0, false},
        {"../../escape", true, 1, true},
        {"/etc/passwd", true, 1, true},
        {"..", true, 1, true},
        {"", true, 1, true},
        {"a/../../b", false, 0, false},
    };
    for (const Case& c : cases) {
        RecordStore::clearAll();
        // Stored under the key the load looks up, the hero's name followed by vci. Names with
        // slashes or dots, and the empty name, must lead to the same record on saving and on
        // loading.
        if (c.stored) RecordStore::saveByte(c.name + "vci", c.value);
        LoadAll m;
        m.name = c.name;
        // Set to the opposite of the expected result, so the load has to write the flag in each
        // row, also when no record exists and it must become false.
        WorldScreen::vciFlag = !c.flag;
        load(m);
        EXPECT_EQ(WorldScreen::vciFlag, c.flag) << c.name;
        // Nothing but the records folder lives in the data folder.
        const std::filesystem::path data = engine::files::dataFolder();
        std::vector<std::string> entries;
        for (const auto& e : std::filesystem::directory_iterator(data)) entries.push_back(e.path().filename().string());
        EXPECT_EQ(entries, std::vector<std::string>{"records"}) << c.name;
    }
}

}  // namespace
}  // namespace herotest
