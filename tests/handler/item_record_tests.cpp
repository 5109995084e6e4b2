#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "device/ByteReader.h"
#include "handler/ItemRecordReader.h"
#include "support/WireBytes.h"
#include "world/WorldScreen.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"

namespace {

using tsupport::Bytes;
using tsupport::int16;
using tsupport::int32;
using tsupport::utf;
using tsupport::operator+;

Bytes u8(int32_t v) { return {static_cast<int8_t>(v)}; }

class ItemRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        ItemTemplateTable::templates.clear();
        ItemTemplateTable::add(std::make_shared<ItemTemplate>(7, 0, 0, "Shirt", "", 0, 0, 0, 0, false));
        WorldScreen::itemOptionTemplates.clear();
        for (int32_t id = 0; id < 256; ++id)
            WorldScreen::itemOptionTemplates.push_back(std::make_shared<ItemOptionTemplate>(id, "opt", 0));
    }
    static Bytes record(int32_t quantity, const std::string& a, const std::string& b, const Bytes& options) {
        return int16(7) + int32(quantity) + utf(a) + utf(b) + options;
    }
};

TEST_F(ItemRecordTest, EmptySlotsAreOneShortEach) {
    ByteReader r(int16(-1) + int16(-1) + int16(-1));
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(ItemRecordReader::readItem(r), nullptr);
    EXPECT_EQ(r.available(), 0);
}

TEST_F(ItemRecordTest, RecordFieldsAndTheNextRecordFollowingAtOnce) {
    ByteReader r(record(12, "", "", u8(0)) + record(1, "a", "b", u8(1) + u8(3) + int16(65535)) + int16(-1));
    auto plain = ItemRecordReader::readItem(r);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->quantity, 12);
    EXPECT_EQ(plain->info, "");
    EXPECT_EQ(plain->content, "");
    EXPECT_FALSE(plain->options);
    EXPECT_EQ(plain->template_, ItemTemplateTable::get(7));

    auto optioned = ItemRecordReader::readItem(r);
    ASSERT_TRUE(optioned && optioned->options);
    ASSERT_EQ(optioned->options->size(), 1u);
    EXPECT_EQ((*optioned->options)[0]->param, 65535);
    EXPECT_EQ((*optioned->options)[0]->optionTemplate, WorldScreen::itemOptionTemplates[3]);
    EXPECT_EQ(ItemRecordReader::readItem(r), nullptr);
}

TEST_F(ItemRecordTest, CountOf255IsUnsigned) {
    Bytes options = u8(255);
    for (int32_t k = 0; k < 255; ++k) options = options + u8(k) + int16(k);
    ByteReader r(record(1, "", "", options));
    auto item = ItemRecordReader::readItem(r);
    ASSERT_TRUE(item && item->options);
    EXPECT_EQ(item->options->size(), 255u);
    EXPECT_EQ(item->options->back()->param, 254);
}

TEST_F(ItemRecordTest, TheOptionCountFormDecidesHow0x80Reads) {
    const struct {
        const char* name;
        bool signedCount;
        bool throws;
    } cases[] = {{"unsigned: 128 entries", false, false}, {"signed: -128 fails", true, true}};
    Bytes options = u8(0x80);
    for (int32_t k = 0; k < 128; ++k) options = options + u8(k) + int16(k);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteReader r(int32(1) + utf("") + utf("") + options);
        ItemInstance item;
        item.template_ = ItemTemplateTable::get(7);
        if (c.throws) {
            EXPECT_THROW(ItemRecordReader::readItemBody(r, item, {.signedOptionCount = c.signedCount}),
                         std::out_of_range);
            EXPECT_FALSE(item.options);
            continue;
        }
        ItemRecordReader::readItemBody(r, item, {.signedOptionCount = c.signedCount});
        ASSERT_TRUE(item.options);
        EXPECT_EQ(item.options->size(), 128u);
        EXPECT_EQ(r.available(), 0);
    }
}

TEST_F(ItemRecordTest, BadRecordsThrowAtTheirSlot) {
    WorldScreen::itemOptionTemplates.resize(4);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"unknown template", int16(8) + int32(1) + utf("") + utf("") + u8(0)},
        {"option id outside the table", record(1, "", "", u8(1) + u8(4) + int16(1))},
        {"ends inside the options", record(1, "", "", u8(2) + u8(1) + int16(1))},
        {"ends inside the texts", int16(7) + int32(1) + int16(5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteReader r(c.bytes);
        EXPECT_ANY_THROW(ItemRecordReader::readItem(r));
    }
}

TEST_F(ItemRecordTest, TradeEntryKeepsOnlyFilledOptionsWhenCut) {
    ByteReader whole(int16(7) + u8(-3) + u8(2) + u8(1) + int16(10) + u8(2) + int16(20));
    auto item = ItemRecordReader::readTradeEntry(whole);
    EXPECT_EQ(item->quantity, -3);
    ASSERT_TRUE(item->options);
    EXPECT_EQ(item->options->size(), 2u);

    auto target = std::make_shared<ItemInstance>();
    ByteReader cut(u8(3) + u8(1) + int16(10));
    EXPECT_ANY_THROW(ItemRecordReader::readOptions(cut, target.get()));
    ASSERT_TRUE(target->options);
    ASSERT_EQ(target->options->size(), 1u);
    EXPECT_NE(target->options->front(), nullptr);
}

}  // namespace
