// Items: option texts and names, option lookups, equipment kinds, the template table and the
// checked option template id.
#include <gtest/gtest.h>

#include <stdexcept>

#include "record_fixture.h"
#include "world/objects/items/ItemTemplateTable.h"

namespace {

using records::itemTemplate;
using records::setOptionTemplates;

// Both tables are static and each test fills them itself, so emptying them afterwards is enough to
// keep tests apart.
class ItemRecordsTest : public ::testing::Test {
protected:
    void TearDown() override {
        WorldScreen::itemOptionTemplates.clear();
        ItemTemplateTable::templates.clear();
    }
};

TEST_F(ItemRecordsTest, OptionTextsAndNames) {
    const struct {
        std::string name;
        int32_t param;
        std::string text, optionName;
        bool named;
    } cases[] = {
        {"Attack +#%", 12, "Attack +12%", "Attack +#%", false},
        {"No mark", 7, "No mark", "No mark", false},
        {"# to #", 3, "3 to 3", "# to #", false},
        {"$Bound", 1, "$Bound", "Bound", true},
        {"", 5, "", "", false},
        {"Loss -#", -40, "Loss --40", "Loss -#", false},
    };
    for (const auto& c : cases) {
        setOptionTemplates({c.name});
        // The constructor looks up template 0, so the templates must be set first.
        const ItemOption o(0, c.param);
        EXPECT_EQ(o.getOptionText(), c.text) << c.name;
        EXPECT_EQ(o.getOptionName(), c.optionName) << c.name;
        EXPECT_EQ(o.isNamed(), c.named) << c.name;
        EXPECT_EQ(o.getOptionLine(), c.named ? c.optionName : c.text) << c.name;
    }
}

TEST_F(ItemRecordsTest, OptionTemplateIdOutsideTheTableThrows) {
    setOptionTemplates({"a", "b"});
    // With two templates the valid ids are 0 and 1, so -1, 2 and 255 cover both sides and the
    // first id past the end.
    for (int32_t id : {-1, 2, 255}) EXPECT_THROW(ItemOption(id, 1), std::out_of_range) << id;
    // A null entry inside the range is refused as well, so a constructed option always has a
    // template.
    WorldScreen::itemOptionTemplates[1] = nullptr;
    EXPECT_THROW(ItemOption(1, 1), std::out_of_range);
    EXPECT_EQ(ItemOption(0, 9).optionTemplate, WorldScreen::itemOptionTemplates[0]);
}

TEST_F(ItemRecordsTest, OptionLookups) {
    setOptionTemplates({"a #", "b #", "c #"});
    // options has no value at all here, which must give the same answers as the empty list below.
    ItemInstance none;
    EXPECT_EQ(none.getOptionParam(0), -1);
    EXPECT_FALSE(none.hasOption(0));

    ItemInstance item;
    item.options.emplace();
    EXPECT_EQ(item.getOptionParam(1), -1) << "an empty option list";
    item.options->push_back(std::make_shared<ItemOption>(1, 30));
    item.options->push_back(std::make_shared<ItemOption>(2, 0));
    item.options->push_back(std::make_shared<ItemOption>(1, 99));
    EXPECT_EQ(item.getOptionParam(1), 30) << "the first match";
    // A stored 0 is a real value; only -1 means that the option is missing.
    EXPECT_EQ(item.getOptionParam(2), 0);
    EXPECT_EQ(item.getOptionParam(0), -1);
    EXPECT_TRUE(item.hasOption(2));
    EXPECT_FALSE(item.hasOption(0));
}

TEST_F(ItemRecordsTest, EquipmentKinds) {
    const struct {
        int8_t type;
        bool equipment;
    } cases[] = {{0, true}, {5, true}, {32, true}, {6, false}, {-1, false}, {22, false}};
    // Equipment is not one unbroken range: 0, 5 and 32 count, while 6 and 22 between them do not.
    for (const auto& c : cases) {
        ItemInstance item;
        item.template_ = itemTemplate(1, c.type);
        // Converted to int because a stream would print an int8_t as a character.
        EXPECT_EQ(item.isEquipment(), c.equipment) << int(c.type);
    }
    EXPECT_FALSE(ItemInstance().isEquipment()) << "no template";
}

TEST_F(ItemRecordsTest, TemplateTableKeepsTheLatestOfAnId) {
    const auto first = itemTemplate(7, 0), second = itemTemplate(7, 1);
    ItemTemplateTable::add(first);
    ItemTemplateTable::add(second);
    ItemTemplateTable::add(itemTemplate(-7, 2));
    EXPECT_EQ(ItemTemplateTable::get(7), second);
    EXPECT_EQ(ItemTemplateTable::get(-7)->type, 2);
    EXPECT_EQ(ItemTemplateTable::get(8), nullptr);
    // Three adds leave two entries: the second 7 replaced the first, and -7 is a key of its own.
    EXPECT_EQ(ItemTemplateTable::templates.size(), 2);
}

}  // namespace
