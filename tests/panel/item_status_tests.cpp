// The better/worse value of an item against the hero's worn item of its type.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "panel/GamePanel.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

// Weapons and gloves stand for two different kinds of equipment. A potion is not equipment and
// gets 0 whatever its options say.
constexpr int8_t kWeapon = 4, kGloves = 2, kPotion = 6;

struct Opt {
    int32_t templateId, param;
};

// Checks GamePanel::itemStatus, which subtracts the first option value of the worn item of the
// same type from that of the given item. The templates and the hero are static, so they are reset
// on both sides of a test. item() looks for its options among the 30 templates made in SetUp,
// where each index equals the id.
class ItemStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Char::myChar = nullptr;
        WorldScreen::itemOptionTemplates.clear();
        for (int32_t id = 0; id < 30; ++id)
            WorldScreen::itemOptionTemplates.push_back(
                std::make_shared<ItemOptionTemplate>(id, "option " + std::to_string(id) + " #", 0));
    }
    void TearDown() override {
        Char::myChar = nullptr;
        WorldScreen::itemOptionTemplates.clear();
    }

    // An item of that template type; no options list at all when options is none.
    static std::shared_ptr<ItemInstance> item(int8_t type, std::optional<std::vector<Opt>> options) {
        auto it = std::make_shared<ItemInstance>();
        it->template_ = std::make_shared<ItemTemplate>(1, type, 3, "item", "", 0, 0, 0, -1, false);
        if (options) {
            // Creates the list even when there are no options to add, which keeps an empty list
            // distinct from a missing one.
            it->options.emplace();
            for (const Opt& o : *options) it->options->push_back(std::make_shared<ItemOption>(o.templateId, o.param));
        }
        return it;
    }
    // Replaces the whole list, so nothing worn in one case reaches the next.
    static void wear(std::vector<std::shared_ptr<ItemInstance>> worn) { Char::getMyChar()->bodyItems = std::move(worn); }
};

// The ids of the two options need not match: 80 of option 0 against 50 of option 3 gives 30. With
// no worn item to compare, the full 80 is the result.
TEST_F(ItemStatusTest, ComparesTheFirstOptionWithTheFirstWornItemOfTheSameType) {
    const struct {
        const char* what;
        std::shared_ptr<ItemInstance> bagItem;
        std::vector<std::shared_ptr<ItemInstance>> worn;
        int32_t status;
    } cases[] = {
        {"no item", nullptr, {}, -1},
        {"not equipment", item(kPotion, std::vector<Opt>{{0, 80}}), {}, 0},
        {"no options list", item(kWeapon, std::nullopt), {}, -1},
        {"an empty options list", item(kWeapon, std::vector<Opt>{}), {}, -1},
        {"better than the worn one", item(kWeapon, std::vector<Opt>{{0, 80}, {1, 5}}),
         {item(kWeapon, std::vector<Opt>{{3, 50}})}, 30},
        {"worse than the worn one", item(kWeapon, std::vector<Opt>{{0, 50}}),
         {item(kWeapon, std::vector<Opt>{{0, 80}})}, -30},
        {"nothing worn", item(kWeapon, std::vector<Opt>{{0, 80}}), {}, 80},
        {"only other types worn", item(kWeapon, std::vector<Opt>{{0, 80}}),
         {item(kGloves, std::vector<Opt>{{0, 10}})}, 80},
        {"empty slots and worn items without options are passed over", item(kWeapon, std::vector<Opt>{{0, 80}}),
         {nullptr, item(kWeapon, std::nullopt), item(kWeapon, std::vector<Opt>{}),
          item(kGloves, std::vector<Opt>{{0, 1}}), item(kWeapon, std::vector<Opt>{{0, 70}}),
          item(kWeapon, std::vector<Opt>{{0, 10}})},
         10},
    };
    // In the last case the first worn weapon with an option has 70, so the result is 80 - 70 = 10.
    // Going on to the weapon behind it would give 70.
    for (const auto& c : cases) {
        wear(c.worn);
        EXPECT_EQ(GamePanel::itemStatus(c.bagItem.get()), c.status) << c.what;
    }
}

// Options 22 and 23 count in thousands: a value of 2 becomes 2000 of option 6 or 7, and against a
// worn 500 that gives 1500.
TEST_F(ItemStatusTest, AFirstOptionInThousandsBecomesItsScaledOptionOnce) {
    const struct {
        int32_t from, to;
    } cases[] = {{22, 6}, {23, 7}};
    for (const auto& c : cases) {
        wear({item(kWeapon, std::vector<Opt>{{c.to, 500}})});
        const auto bagItem = item(kWeapon, std::vector<Opt>{{c.from, 2}, {c.from, 3}});
        EXPECT_EQ(GamePanel::itemStatus(bagItem.get()), 1500) << c.from;
        // The first call rewrites the item itself. The second must find the new id and not
        // multiply by 1000 again.
        EXPECT_EQ(GamePanel::itemStatus(bagItem.get()), 1500) << c.from;
        const auto& first = *bagItem->options->at(0);
        EXPECT_EQ(first.optionTemplate->id, c.to);
        EXPECT_EQ(first.param, 2000);
        EXPECT_EQ(bagItem->options->at(1)->param, 3) << "only the first option changes";
    }
}

// The lookup has to fail before the item is changed, otherwise it would keep a scaled value under
// its old id.
TEST_F(ItemStatusTest, AMissingScaledOptionTemplateThrowsAndLeavesTheItem) {
    // Both items are built while the table still holds templates 22 and 23, which the resize below
    // removes.
    const auto noSeven = item(kWeapon, std::vector<Opt>{{23, 2}});
    const auto noSix = item(kWeapon, std::vector<Opt>{{22, 2}});
    WorldScreen::itemOptionTemplates.resize(7);   // no template 7
    // Two ways to be missing: 7 lies past the end of the table, 6 is an empty entry. Both must
    // throw out_of_range.
    WorldScreen::itemOptionTemplates[6] = nullptr;
    for (const auto& it : {noSeven, noSix}) {
        const int32_t id = it->options->at(0)->optionTemplate->id;
        EXPECT_THROW(GamePanel::itemStatus(it.get()), std::out_of_range) << id;
        EXPECT_EQ(it->options->at(0)->optionTemplate->id, id);
        EXPECT_EQ(it->options->at(0)->param, 2);
    }
}

}  // namespace
