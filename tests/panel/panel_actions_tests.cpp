// What GamePanel::perform does with an action id and its parameter: the requests on a recording
// session, the refusals in the shared message dialog and the panel's lists.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/ImageRect.h"
#include "panel_fixture.h"
#include "ui/ChatInput.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"

namespace paneltest {
namespace {

using tsupport::Bytes;
using tsupport::int16;
using tsupport::int32;
using tsupport::operator+;

class PanelActionTest : public PanelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        hero->status = Char::STATUS_STAND;
        setWorn(7);
        GameCanvas::currentDialog = nullptr;
    }
    void setWorn(int32_t n) { hero->bodyItems.assign(static_cast<size_t>(n), nullptr); }
    static std::shared_ptr<ItemInstance> itemOf(int16_t templateNumber, int32_t slot = 0, int32_t quantity = 1) {
        auto it = makeItem(kPotion);
        it->template_->id = templateNumber;
        it->slotIndex = slot;
        it->quantity = quantity;
        return it;
    }
    static std::string dialogText() {
        if (!GameCanvas::currentDialog) return "";
        std::string text;
        for (const std::string& line : GameCanvas::messageDialog->lines) text += line;
        std::erase(text, ' ');
        return text;
    }
    static std::string noSpaces(std::string s) {
        std::erase(s, ' ');
        return s;
    }
};

struct RequestCase {
    const char* name;
    int32_t id;
    int32_t worn;
    int32_t row;
    std::function<std::any()> param;
    int command;   // 0: nothing sent
    Bytes payload;
};

std::any anItem(int16_t templateNumber = 55) {
    auto it = std::make_shared<ItemInstance>();
    it->template_ = std::make_shared<ItemTemplate>(templateNumber, kPotion, 3, "x", "", 0, 0, 7, -1, false);
    it->quantity = 1;
    return it;
}
std::any aRect(int32_t type, int32_t id, int32_t param) {
    auto r = std::make_shared<ImageRect>();
    r->value0 = type;
    r->value1 = id;
    r->value2 = param;
    return r;
}

TEST_F(PanelActionTest, EachIdSendsItsRequestByteForByte) {
    const std::vector<RequestCase> cases = {
        {"take out of the box", 1000, 7, 3, [] { return anItem(); }, -40, {0, 3}},
        {"bag row into the box", 1001, 7, 9, [] { return anItem(); }, -40, {1, 2}},
        {"worn row into the box", 1002, 7, 4, [] { return anItem(); }, -40, {3, 4}},
        {"wear", 2000, 5, 6, [] { return anItem(); }, -40, {4, 1}},
        {"use from the bag", 2001, 7, 8, [] { return anItem(); }, -43, {0, 1, 1}},
        {"use a worn item", 2001, 7, 2, [] { return anItem(); }, -43, {0, 0, 2}},
        {"take off", 2002, 7, 2, [] { return anItem(); }, -40, {5, 2}},
        {"throw away from the bag", 2003, 4, 4, [] { return anItem(); }, -43, {1, 1, 0}},
        {"throw away a worn item", 2003, 4, 3, [] { return anItem(); }, -43, {1, 0, 3}},
        {"server confirm type 0", 2004, 7, 0, [] { return aRect(0, 5, 2); }, -43, {3, 2, 5}},
        {"server confirm type 1", 2004, 7, 0, [] { return aRect(1, 5, 1); }, -43, {2, 1, 5}},
        {"disciple wears", 2005, 7, 10, [] { return anItem(); }, -40, {6, 3}},
        {"pet item off", 2006, 7, 1, [] { return anItem(); }, -40, {7, 1}},
        {"use from the box", 2010, 7, 6, [] { return anItem(); }, -43, {0, 2, 6}},
        {"remove from the box", 2011, 7, 6, [] { return anItem(); }, -43, {1, 2, 6}},
        {"buy with money", 3000, 7, 0, [] { return anItem(300); }, 6, Bytes{0} + int16(300)},
        {"buy with diamonds", 3001, 7, 0, [] { return anItem(300); }, 6, Bytes{1} + int16(300)},
        {"sell row 7 of 5 worn", 3002, 5, 7, [] { return anItem(); }, 7, Bytes{0, 1} + int16(2)},
        {"sell row 7 of 7 worn", 3002, 7, 7, [] { return anItem(); }, 7, Bytes{0, 1} + int16(0)},
        {"sell a worn row", 3002, 7, 3, [] { return anItem(); }, 7, Bytes{0, 0} + int16(3)},
        {"sell confirm", 3003, 7, 0, [] { return aRect(4, 260, 0); }, 7, Bytes{1, 4} + int16(260)},
        {"learn", 3004, 7, 0, [] { return anItem(12); }, 6, Bytes{3} + int16(12)},
        {"buy with an item", 3005, 7, 0, [] { return anItem(13); }, 6, Bytes{3} + int16(13)},
        {"take a gift", 30001, 7, 4, [] { return anItem(); }, 6, Bytes{0} + int16(4)},
        {"delete a gift", 30002, 7, 4, [] { return anItem(); }, 6, Bytes{1} + int16(4)},
        {"take all gifts", 30003, 7, 4, [] { return anItem(); }, 6, Bytes{2} + int16(4)},
        {"unknown id 8000", 8000, 7, 8, [] { return anItem(); }, 0, {}},
        {"unknown id 4002", 4002, 7, 8, [] { return anItem(); }, 0, {}},
        {"use without a parameter", 2001, 7, 8, [] { return std::any{}; }, 0, {}},
        {"use with a record", 2001, 7, 8, [] { return aRect(0, 1, 1); }, 0, {}},
        {"confirm with an item", 2004, 7, 0, [] { return anItem(); }, 0, {}},
        {"buy with a plain int", 3000, 7, 0, [] { return std::any{300}; }, 0, {}},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        session->sent.clear();
        setWorn(c.worn);
        panel->selectedRow = c.row;
        panel->perform(c.id, c.param());
        if (c.command == 0) {
            EXPECT_TRUE(session->sent.empty());
            continue;
        }
        ASSERT_EQ(session->sent.size(), 1u);
        EXPECT_EQ(session->sent[0].command, c.command);
        EXPECT_EQ(session->sent[0].payload, c.payload);
    }
}

TEST_F(PanelActionTest, TheTeleportItemsTakeTheMainPanelBack) {
    for (const int32_t id : {2001, 2010}) {
        SCOPED_TRACE(id);
        calls.clear();
        panel->type = 7;
        panel->closeGuardTicks = 0;
        panel->isShown = true;
        panel->isClosing = false;
        panel->selectedRow = 8;
        panel->perform(id, anItem(193));
        EXPECT_TRUE(panel->isClosing || !panel->isShown) << "back closes the bag";
        session->sent.clear();
    }
    panel->isClosing = false;
    panel->isShown = true;
    panel->perform(2001, anItem(55));
    EXPECT_FALSE(panel->isClosing);
}

TEST_F(PanelActionTest, CombineListRefusesASecondItemOfOneTemplate) {
    const auto a = itemOf(40, 1), b = itemOf(40, 2);
    panel->currentTab = 1;
    panel->perform(6000, std::any{a});
    EXPECT_TRUE(a->isSelected);
    panel->perform(6000, std::any{b});
    EXPECT_EQ(panel->combineItems.size(), 1);
    EXPECT_FALSE(b->isSelected);
    EXPECT_EQ(dialogText(), noSpaces(UiText::alreadyHaveThisItem));
    panel->perform(6001, std::any{a});
    EXPECT_EQ(panel->combineItems.size(), 0);
    EXPECT_FALSE(a->isSelected);
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(PanelActionTest, TradeOfferSendsASingleItemAndAsksForAStack) {
    const auto single = itemOf(70, 3, 1);
    single->options.emplace();
    panel->perform(7000, std::any{single});
    ASSERT_EQ(panel->tradeGiveItems.size(), 1);
    const auto offer = panel->tradeGiveItems.elementAt(0);
    EXPECT_NE(offer, single);
    EXPECT_EQ(offer->template_, single->template_);
    EXPECT_EQ(offer->slotIndex, 3);
    EXPECT_EQ(offer->quantity, 0);
    EXPECT_TRUE(single->isSelected);
    ASSERT_EQ(session->sent.size(), 1u);
    EXPECT_EQ(session->sent[0].command, -86);
    EXPECT_EQ(session->sent[0].payload, (Bytes{2, 3} + int32(0)));

    // The same slot again is refused; a stack of 5 opens the quantity input and sends nothing.
    session->sent.clear();
    panel->perform(7000, std::any{itemOf(70, 3, 1)});
    EXPECT_EQ(dialogText(), noSpaces(UiText::alreadyHaveThisItem));
    GameCanvas::currentDialog = nullptr;
    const auto stack = itemOf(71, 4, 5);
    panel->perform(7000, std::any{stack});
    EXPECT_TRUE(session->sent.empty());
    EXPECT_EQ(panel->tradeGiveItems.size(), 1);
    ASSERT_TRUE(panel->chatInput);
    EXPECT_TRUE(panel->chatInput->isShown);
    EXPECT_EQ(panel->chatInput->title, UiText::enterQuantityWantTo);
    EXPECT_EQ(panel->chatInput->textField->hint, UiText::enterQuantity);
    EXPECT_EQ(panel->chatInput->textField->inputMode, TextField::INPUT_NUMERIC);
    EXPECT_EQ(panel->detailItem, stack);

    // Taking the offer back sends its slot.
    panel->perform(7001, std::any{offer});
    EXPECT_EQ(panel->tradeGiveItems.size(), 0);
    ASSERT_EQ(session->sent.size(), 1u);
    EXPECT_EQ(session->sent[0].payload, (Bytes{4, 3}));
}

TEST_F(PanelActionTest, ALockedTradeRefusesOffers) {
    panel->tradeLocked = true;
    const auto item = itemOf(70, 3, 1);
    panel->perform(7000, std::any{item});
    EXPECT_EQ(dialogText(), noSpaces(UiText::unlockBeforeTradeThis));
    EXPECT_EQ(panel->tradeGiveItems.size(), 0);
    EXPECT_FALSE(item->isSelected);
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(PanelActionTest, AcceptingTheTradeSendsNoCancelOnTheWayOut) {
    panel->type = 13;
    panel->closeGuardTicks = 0;
    panel->perform(7002, std::any{});
    EXPECT_TRUE(panel->tradeDone);
    ASSERT_FALSE(session->sent.empty());
    EXPECT_EQ(session->sent[0].command, -86);
    EXPECT_EQ(session->sent[0].payload, Bytes{7});
    for (const tsupport::Sent& s : session->sent) EXPECT_NE(s.payload, Bytes{3}) << "no trade cancel";
}

TEST_F(PanelActionTest, UseManyAsksForTheCountWithTheQuantityAsLabel) {
    Main::isPC = false;
    const auto stack = itemOf(9, 2, 12);
    panel->perform(90001, std::any{stack});
    Main::isPC = true;
    EXPECT_EQ(panel->detailItem, stack);
    ASSERT_TRUE(panel->chatInput);
    EXPECT_EQ(panel->chatInput->title, UiText::quaintly);
    EXPECT_EQ(panel->chatInput->textField->hint, "12");
    EXPECT_TRUE(panel->chatInput->textField->focused);
    EXPECT_TRUE(session->sent.empty());
}

}  // namespace
}  // namespace paneltest
