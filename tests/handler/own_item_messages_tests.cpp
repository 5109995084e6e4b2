// The own bag, box and worn items and the box's compact form, as the server's messages set them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "hero_fixture.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"

namespace herotest {
namespace {

constexpr int16_t kCloth = 20;    // type 0, part 30
constexpr int16_t kTrousers = 21; // type 1, part 31
constexpr int16_t kBean = 22;     // type 6, counted on the HUD
constexpr int16_t kRing = 23;     // type 32: equipment
// SetUp registers the four ids above but not this one, so a record carrying it makes the reader
// fail at the template lookup.
constexpr int16_t kUnknown = 99;

using Options = std::vector<std::pair<int32_t, int32_t>>;

// One full item record.
Payload& record(Payload& p, int16_t templateId, int32_t quantity, const Options& options = {}) {
    // The count byte is taken from the options themselves, so a record announces exactly as many
    // pairs as the loop then writes. Payloads that must end early are built by hand instead.
    p.shortv(templateId).intv(quantity).utf("a").utf("b").byte(static_cast<int32_t>(options.size()));
    for (const auto& [id, param] : options) p.byte(id).shortv(param);
    return p;
}

// Looks up the counted template in the table, so it may run only after SetUp has registered it.
// The cases therefore call it inside their preparation lambdas.
std::shared_ptr<ItemInstance> held(int32_t quantity, int32_t slot = 0) {
    auto item = std::make_shared<ItemInstance>();
    item->template_ = ItemTemplateTable::get(kBean);
    item->quantity = quantity;
    item->slotIndex = slot;
    return item;
}

// Holds the registered templates and empty item lists each test starts from. A test fills the
// lists, sends a message, and reads them back through quantities().
class OwnItemTest : public HeroHandlerTest {
protected:
    void SetUp() override {
        HeroHandlerTest::SetUp();
        itemTemplate(kCloth, 0, 30);
        itemTemplate(kTrousers, 1, 31);
        itemTemplate(kBean, 6);
        itemTemplate(kRing, 32);
        hero->bagItems.clear();
        hero->boxItems.clear();
        hero->bodyItems.clear();
        hero->race = 0;
        // The HUD count is static, so a value left by one test would carry over into the next.
        WorldScreen::beanCount = 0;
    }

    std::vector<int32_t> quantities(const std::vector<std::shared_ptr<ItemInstance>>& slots) const {
        std::vector<int32_t> out;
        // -999 marks an empty slot. No payload here uses that quantity, so a null slot can't be
        // confused with a stored negative one such as -3.
        for (const auto& s : slots) out.push_back(s ? s->quantity : -999);
        return out;
    }
};

TEST_F(OwnItemTest, EdgeCasesOfTheBagBoxAndWornItems) {
    const auto twoStacks = [this] {
        // The three slots cover a change to a stack, a change to an empty slot (2) and, with size
        // 3, an index just past the end (3).
        hero->bagItems = {held(5, 0), held(7, 1), nullptr};
        // The count is set by hand because the list is assigned directly rather than read from a
        // message; it must equal 5 + 7 for the differences below to work out.
        WorldScreen::beanCount = 12;
    };
    // Action 2 changes one slot's quantity. Both arguments are signed bytes, which lets the cases
    // send slot -1 and quantity -3.
    const auto quantityOf = [](int8_t slot, int8_t q) { return Payload().byte(2).byte(slot).byte(q).bytes(); };
    const std::vector<MessageCase> cases{
        {"an empty bag counts nothing", [] { WorldScreen::beanCount = 4; }, -36, Payload().byte(0).byte(0).bytes(),
         [this] {
             EXPECT_TRUE(hero->bagItems.empty());
             EXPECT_EQ(WorldScreen::beanCount, 0);
         }},
        {"two counted stacks", [] {}, -36,
         [] {
             Payload p;
             p.byte(0).byte(4);
             record(p, kBean, 5);
             // A template id of -1 is the whole entry for an empty slot: no quantity, texts or
             // options follow it.
             p.shortv(-1);
             record(p, kBean, 7);
             record(p, kRing, 1, {{1, 40}});
             return p.bytes();
         }(),
         [this] {
             EXPECT_EQ(quantities(hero->bagItems), (std::vector<int32_t>{5, -999, 7, 1}));
             // Only the two type 6 stacks are added, 5 + 7; the ring's quantity of 1 is left out.
             EXPECT_EQ(WorldScreen::beanCount, 12);
             // The index is the position in the list with empty slots included, so the second
             // stack gets 2, not 1.
             EXPECT_EQ(hero->bagItems[2]->slotIndex, 2);
             EXPECT_EQ(hero->bagItems[0]->statusCode, 0);   // no options: no status
             EXPECT_EQ(hero->bagItems[3]->statusCode, 40);
         }},
        {"a lower quantity lowers the count", twoStacks, -36, quantityOf(1, 3),
         [this] {
             EXPECT_EQ(hero->bagItems[1]->quantity, 3);
             // The stack drops from 7 to 3, so the count falls by 4, from 12 to 8.
             EXPECT_EQ(WorldScreen::beanCount, 8);
         }},
        {"a higher quantity leaves the count", twoStacks, -36, quantityOf(1, 9),
         [this] {
             EXPECT_EQ(hero->bagItems[1]->quantity, 9);
             // The stack grows by 2, yet the count stays at 12 instead of following to 14. Only
             // decreases are carried over to it.
             EXPECT_EQ(WorldScreen::beanCount, 12);
         }},
        {"quantity 0 empties the slot", twoStacks, -36, quantityOf(0, 0),
         [this] {
             EXPECT_FALSE(hero->bagItems[0]);
             // Emptying the slot takes its whole stack of 5 off the count: 12 - 5 = 7.
             EXPECT_EQ(WorldScreen::beanCount, 7);
         }},
        {"a negative quantity is stored and keeps the slot", twoStacks, -36, quantityOf(0, -3),
         [this] { EXPECT_EQ(quantities(hero->bagItems), (std::vector<int32_t>{-3, 7, -999})); }},
        {"an empty slot changes nothing", twoStacks, -36, quantityOf(2, 1),
         [this] { EXPECT_EQ(quantities(hero->bagItems), (std::vector<int32_t>{5, 7, -999})); }},
        {"a slot past the end changes nothing", twoStacks, -36, quantityOf(3, 1),
         [this] { EXPECT_EQ(WorldScreen::beanCount, 12); }},
        {"a negative slot changes nothing", twoStacks, -36, quantityOf(-1, 1),
         [this] { EXPECT_EQ(quantities(hero->bagItems), (std::vector<int32_t>{5, 7, -999})); }},
        {"the box counts its items and keeps no slot index", [this] { panel->boxItemCount = 9; }, -35,
         [] {
             Payload p;
             p.byte(0).byte(3).shortv(-1);
             record(p, kBean, 2);
             record(p, kRing, 1, {{1, 40}});
             return p.bytes();
         }(),
         [this] {
             // Two of the three slots are filled, and the total replaces the earlier 9 instead of
             // adding to it.
             EXPECT_EQ(panel->boxItemCount, 2);
             EXPECT_EQ(hero->boxItems[1]->slotIndex, 0);
             // The same ring with the same option gets status 40 in the bag; in the box the option
             // leaves the status at 0.
             EXPECT_EQ(hero->boxItems[2]->statusCode, 0);
             EXPECT_EQ(WorldScreen::beanCount, 0);
         }},
        {"a box quantity leaves the HUD count", [this] { hero->boxItems = {held(7)}; WorldScreen::beanCount = 3; },
         -35, quantityOf(0, 2),
         [this] {
             EXPECT_EQ(hero->boxItems[0]->quantity, 2);
             EXPECT_EQ(WorldScreen::beanCount, 3);
         }},
        {"opening the box in mode 1 moves out with 2011", [] {}, -35, Payload().byte(1).byte(1).bytes(),
         [this] {
             EXPECT_EQ(panel->type, 2);
             EXPECT_TRUE(panel->boxRemoveMode);
             EXPECT_EQ(panel->shows, 1);
         }},
        {"opening the box in mode 2 moves out with 2003", [this] { panel->boxRemoveMode = true; }, -35,
         Payload().byte(1).byte(2).bytes(), [this] { EXPECT_FALSE(panel->boxRemoveMode); }},
        {"worn parts win over the race defaults", [this] { hero->body = hero->leg = -5; }, -37,
         [] {
             // The message carries the head part first, then the worn slots. The cloth's type 0
             // supplies the body part and the trousers' type 1 the leg part.
             Payload p;
             p.byte(0).shortv(7).byte(3);
             record(p, kCloth, 1);
             p.shortv(-1);
             record(p, kTrousers, 1);
             return p.bytes();
         }(),
         [this] {
             EXPECT_EQ(hero->head, 7);
             EXPECT_EQ(hero->body, 30);
             EXPECT_EQ(hero->leg, 31);
             EXPECT_EQ(quantities(hero->bodyItems), (std::vector<int32_t>{1, -999, 1}));
         }},
        {"the compact box reads a level only for equipment", [this] { panel->boxItemCount = 4; }, 24,
         Payload().intv(1234).byte(3).shortv(kRing).byte(1).byte(9).byte(0).shortv(2).shortv(-1)
             .shortv(kBean).byte(0).byte(1).shortv(30).bytes(),
         [this] {
             EXPECT_EQ(hero->boxInfo, 1234);
             ASSERT_EQ(hero->boxItems.size(), 3u);
             const ItemInstance& ring = *hero->boxItems[0];
             // The ring's bytes are flag 1, level 9, flag 0, then quantity 2. The bean has no
             // level byte, so reading one there would shift its second flag and quantity.
             EXPECT_EQ(ring.compactKind, 4);
             EXPECT_TRUE(ring.compactFlag1);
             EXPECT_EQ(ring.compactLevel, 9);
             EXPECT_FALSE(ring.compactFlag2);
             EXPECT_EQ(ring.quantity, 2);
             EXPECT_FALSE(hero->boxItems[1]);
             const ItemInstance& bean = *hero->boxItems[2];
             EXPECT_EQ(bean.slotIndex, 2);
             EXPECT_EQ(bean.compactLevel, 0);
             EXPECT_TRUE(bean.compactFlag2);
             EXPECT_EQ(bean.quantity, 30);
             EXPECT_FALSE(bean.options);
             // Unlike the full box list, the compact one leaves the item count as it was, although
             // two slots are filled.
             EXPECT_EQ(panel->boxItemCount, 4);
         }},
    };
    // The reset has to run before a case's own preparation, or twoStacks' count of 12 would be
    // wiped. It leaves the item lists alone, so cases that need contents set them.
    runCases(cases, [this] {
        panel->shows = 0;
        panel->type = 0;
        WorldScreen::beanCount = 0;
    });
}

// A list already replaced keeps the slots read before the failure; the later ones stay empty.
TEST_F(OwnItemTest, AFailureKeepsTheSlotsReadBefore) {
    struct Case {
        const char* what;
        int8_t command;
        Bytes payload;
        std::vector<int32_t> bag, box;
    };
    Payload two;
    record(two.byte(0).byte(3), kBean, 5);
    // Both copies are taken before the case list appends half a record to `two` itself, so each
    // payload shares only the count and the first stack.
    Payload unknown = two;
    record(unknown, kUnknown, 1);
    Payload badOption = two;
    record(badOption, kBean, 1, {{7, 1}});
    // The announced count fixes the number of slots up front: with 3 announced and one record
    // read, the result is one stack and two empty slots.
    const std::vector<Case> cases{
        {"a bag cut inside its second record", -36, two.shortv(kBean).intv(1).bytes(), {5, -999, -999}, {}},
        {"a bag with an unknown template", -36, unknown.bytes(), {5, -999, -999}, {}},
        {"a bag with an unknown option", -36, badOption.bytes(), {5, -999, -999}, {}},
        {"a compact box cut before its last quantity", 24,
         Payload().intv(1).byte(2).shortv(kBean).byte(0).byte(0).shortv(4).shortv(kBean).byte(0).byte(0).bytes(),
         {}, {4, -999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists are emptied for each case, so the expected empty one also shows that a bag
        // message leaves the box alone and the reverse.
        hero->bagItems.clear();
        hero->boxItems.clear();
        dispatch(c.command, c.payload);
        EXPECT_EQ(quantities(hero->bagItems), c.bag);
        EXPECT_EQ(quantities(hero->boxItems), c.box);
    }
}

TEST_F(OwnItemTest, ABoxOpeningOneFieldShortOpensNothing) {
    // Action 1 needs a mode byte after it. Without it the panel's type and show count must both
    // stay at 0.
    dispatch(-35, Payload().byte(1).bytes());
    EXPECT_EQ(panel->type, 0);
    EXPECT_EQ(panel->shows, 0);
}

}  // namespace
}  // namespace herotest
