/*
 * Sends raw server payloads about items on the map through dispatch and checks the state they
 * leave in the item list, the hero's bag, focus and currencies, the chats and the fly texts. The
 * fixture registers the item templates, lying puts an item on the map and inBag puts one in a bag;
 * a test then sends its message and reads that shared state back. The lists are static members of
 * WorldScreen, so the tests that run through a table of cases clear them before each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/objects/items/MapItem.h"
#include "map_handler_fixture.h"
#include "world/objects/chars/CharFollower.h"
#include "world/objects/items/ItemInstance.h"

namespace herotest {
namespace {


class MapItemMessagesTest : public MapHandlerTest {
protected:
    void SetUp() override {
        MapHandlerTest::SetUp();
        // Template 1 needs a name because the pickup chat line is built from it. Templates 9, 10
        // and 34 are the ones whose pickup changes gold, gems and locked gems in OwnPickUp.
        itemTemplate(1, 3)->name = "Sword";
        itemTemplate(9, 9);
        itemTemplate(10, 10);
        itemTemplate(34, 34);
    }
    // Bypasses the messages and adds the item directly. The list shares the returned object, so a
    // test can read from it what the handler changed.
    static std::shared_ptr<MapItem> lying(int16_t itemId, int16_t templateId, int32_t x = 60, int32_t y = 70) {
        auto item = std::make_shared<MapItem>(0, static_cast<int16_t>(itemId), static_cast<int16_t>(templateId), x, y,
                                              int16_t{0});
        WorldScreen::itemList.addElement(item);
        return item;
    }
    static std::shared_ptr<ItemInstance> inBag(Char& c, size_t slot, int16_t templateId) {
        // Grows the bag when the slot lies past its end and never shrinks it. The slots added on
        // the way stay null.
        c.bagItems.resize(std::max(c.bagItems.size(), slot + 1));
        auto item = std::make_shared<ItemInstance>();
        item->template_ = ItemTemplateTable::get(templateId);
        c.bagItems[slot] = item;
        return item;
    }
};

TEST_F(MapItemMessagesTest, ItemAddReadsExtraOnlyForOwnerMinusTwo) {
    itemTemplate(22, 22);
    // Owner -2 is followed by one more short, 17, which ends up in auraRadius. The second message
    // has owner 8 and ends there, so its auraRadius stays 0.
    dispatch(68, Payload().shortv(5).shortv(22).shortv(30).shortv(40).intv(-2).shortv(17).bytes());
    dispatch(68, Payload().shortv(6).shortv(22).shortv(31).shortv(41).intv(8).bytes());
    ASSERT_EQ(WorldScreen::itemList.size(), 2);
    auto& withExtra = (*WorldScreen::itemList.elementAt(0));
    EXPECT_EQ(withExtra.itemId, 5);
    EXPECT_EQ(withExtra.ownerId, -2);
    EXPECT_EQ(withExtra.auraRadius, 17);
    EXPECT_EQ(withExtra.x, 30);
    EXPECT_EQ(withExtra.y, 40);
    auto& plain = (*WorldScreen::itemList.elementAt(1));
    EXPECT_EQ(plain.ownerId, 8);
    EXPECT_EQ(plain.auraRadius, 0);
}

TEST_F(MapItemMessagesTest, DropsFallFromThePlayer) {
    addPlayer(42, 90, 95);
    dispatch(-14, Payload().intv(42).shortv(5).shortv(1).shortv(130).shortv(140).bytes());
    // Player 43 is not on the map, so no item is added. The payload ends after the id and has
    // nothing more to read.
    dispatch(-14, Payload().intv(43).bytes());
    ASSERT_EQ(WorldScreen::itemList.size(), 1);
    auto& item = (*WorldScreen::itemList.elementAt(0));
    EXPECT_EQ(item.x, 90);
    EXPECT_EQ(item.y, 95);
    EXPECT_EQ(item.targetX, 130);
    EXPECT_EQ(item.targetY, 140);
}

TEST_F(MapItemMessagesTest, ThrowEmptiesTheBagSlot) {
    inBag(*hero, 2, 1);
    // The payload holds the slot, the id of the new map item and its target, but no template.
    // Template 1 has to come from the bag item, before the slot is emptied.
    dispatch(-18, Payload().byte(2).shortv(7).shortv(150).shortv(160).bytes());
    ASSERT_EQ(WorldScreen::itemList.size(), 1);
    auto& item = (*WorldScreen::itemList.elementAt(0));
    EXPECT_EQ(item.itemId, 7);
    EXPECT_EQ(item.template_->id, 1);
    EXPECT_EQ(item.x, 200);
    EXPECT_EQ(item.targetX, 150);
    EXPECT_EQ(hero->bagItems[2], nullptr);
}

TEST_F(MapItemMessagesTest, BagSlotsOutsideOrEmptyChangeNothing) {
    auto kept = inBag(*hero, 1, 1);
    kept->quantity = 4;
    // Slot 0 was never filled, 2 is the first index past a bag that ends at slot 1, and -1 and 100
    // lie outside on either side.
    for (int8_t slot : {int8_t{0}, int8_t{2}, int8_t{-1}, int8_t{100}}) {
        SCOPED_TRACE(slot);
        dispatch(-18, Payload().byte(slot).shortv(7).shortv(150).shortv(160).bytes());
        dispatch(69, Payload().byte(slot).shortv(9).bytes());
    }
    EXPECT_EQ(WorldScreen::itemList.size(), 0);
    EXPECT_EQ(hero->bagItems[1], kept);
    EXPECT_EQ(kept->quantity, 4);
    // The same message with the filled slot does change the quantity, which shows that the rounds
    // above were turned down for their slot and not for their form.
    dispatch(69, Payload().byte(1).shortv(9).bytes());
    EXPECT_EQ(kept->quantity, 9);
}

TEST_F(MapItemMessagesTest, PlayerPickTurnsTowardTheItem) {
    struct Case {
        int32_t itemX;
        int32_t dir;
    };
    // The picker stands at x 100: an item at 50 turns it to -1, one at 150 to 1, and one at
    // exactly 100 leaves dir as it was. The starting value 7 is one that no turn gives, so an
    // unchanged dir can be recognised.
    for (const Case& c : {Case{50, -1}, Case{150, 1}, Case{100, 7}}) {
        SCOPED_TRACE(c.itemX);
        WorldScreen::charList.removeAllElements();
        WorldScreen::itemList.removeAllElements();
        auto picker = addPlayer(42, 100, 90);
        picker->dir = 7;
        auto item = lying(5, 1, c.itemX);
        dispatch(-19, Payload().shortv(5).intv(42).bytes());
        EXPECT_EQ(picker->dir, c.dir);
        EXPECT_EQ((*item).state, 2);
        EXPECT_EQ((*item).targetX, 100);
        EXPECT_EQ((*item).targetY, 80);
    }
    auto item = lying(6, 1);
    // With no player 99 on the map the item ends in state 1, not in the 2 that a pickup gives.
    dispatch(-19, Payload().shortv(6).intv(99).bytes());
    EXPECT_EQ((*item).state, 1);
}

TEST_F(MapItemMessagesTest, OwnPickUp) {
    struct Case {
        const char* name;
        int16_t templateId;
        std::string text;
        int16_t amount, second;
        // Becomes the iconId of the hero's follower; 0 means that the hero has none.
        int16_t followerItem;
        std::vector<FlyText> texts;
        std::vector<std::pair<std::string, int32_t>> chats;
        int32_t gold, gems, lockedGems;
        size_t effects;
    };
    // The text decides the notice. When it is empty, a currency gives a fly text and template 1 a
    // chat line; a single letter gives neither, even if it takes two bytes as \xC3\xA9 does; a
    // longer text goes to the chat unchanged while the 5 gold still count. The two effects appear
    // only in the rows with follower item 4683, an empty text and an amount of 1.
    const Case cases[] = {
        {"gold", 9, "", 1, 250, 0, {{"+250", 200, 260, 1}}, {}, 250, 0, 0, 0},
        {"gems", 10, "", 1, 3, 4683, {{"+3", 200, 260, 2}}, {}, 0, 3, 0, 2},
        {"locked gems lost", 34, "", 1, -2, 0, {{"-2", 200, 260, 0}}, {}, 0, 0, -2, 0},
        {"gold zero keeps plus", 9, "", 1, 0, 0, {{"+0", 200, 260, 1}}, {}, 0, 0, 0, 0},
        {"one sword", 1, "", 1, 0, 4683, {}, {{"You have received 1 Sword", 0}}, 0, 0, 0, 2},
        {"no count", 1, "", 0, 0, 4683, {}, {{"You have received Sword", 0}}, 0, 0, 0, 0},
        {"one letter text", 1, "x", 1, 0, 4683, {}, {}, 0, 0, 0, 0},
        {"one wide letter", 1, "\xC3\xA9", 1, 0, 0, {}, {}, 0, 0, 0, 0},
        {"server text", 9, "Lucky!", 1, 5, 4683, {}, {{"Lucky!", 0}}, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldScreen::flyTextAge.fill(-1);
        WorldScreen::itemList.removeAllElements();
        bubbles->chats.clear();
        tsupport::clearTableEffects();
        hero->gold = hero->gems = hero->lockedGems = 0;
        hero->itemFocus = std::make_shared<MapItem>(int16_t{1}, int16_t{-1}, 0, 0, 0, 0);   // any other item
        hero->follower = nullptr;
        if (c.followerItem) {
            hero->follower = std::make_shared<CharFollower>();
            hero->follower->iconId = c.followerItem;
        }
        auto item = lying(5, c.templateId);
        Payload p;
        p.shortv(5).utf(c.text).shortv(c.amount);
        const bool currency = c.templateId != 1;
        // For template 1 the payload ends with the amount, so the handler has to look up the
        // item's template before it knows whether another short follows.
        if (currency) p.shortv(c.second);
        dispatch(-20, p.bytes());
        EXPECT_EQ(hero->itemFocus, nullptr);
        EXPECT_EQ((*item).state, 2);
        EXPECT_EQ((*item).targetY, 290);
        EXPECT_EQ(flyTexts(), c.texts);
        EXPECT_EQ(bubbles->chats, c.chats);
        EXPECT_EQ(hero->gold, c.gold);
        EXPECT_EQ(hero->gems, c.gems);
        EXPECT_EQ(hero->lockedGems, c.lockedGems);
        EXPECT_EQ(effects().size(), c.effects);
    }
}

TEST_F(MapItemMessagesTest, OwnPickUpOfAnItemNotOnTheMapOnlyDropsTheFocus) {
    hero->itemFocus = std::make_shared<MapItem>(int16_t{1}, int16_t{-1}, 0, 0, 0, 0);   // any other item
    // The payload stops after the item id. With item 5 not in the list, the handler has to give up
    // before it reads a text, yet the focus must be cleared all the same.
    dispatch(-20, Payload().shortv(5).bytes());
    EXPECT_EQ(hero->itemFocus, nullptr);
    EXPECT_TRUE(bubbles->chats.empty());
}

}  // namespace
}  // namespace herotest
