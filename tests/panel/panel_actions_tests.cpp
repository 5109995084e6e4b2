// What GamePanel::perform does with an action id and its parameter: the requests on a recording
// session, the refusals in the shared message dialog and the panel's lists.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "gfx/GraphicsContext.h"
#include "gfx/ImageRect.h"
#include "panel_fixture.h"
#include "screens/LoginScreen.h"
#include "texts/EnglishTexts.h"
#include "ui/ChatInput.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"
#include "ui/TextPopup.h"
#include "world/objects/IconRecord.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/PanelTextEntry.h"
#include "world/objects/TextRecord.h"

namespace paneltest {
namespace {

using tsupport::Bytes;
using tsupport::int16;
using tsupport::int32;
using tsupport::operator+;

// One row of a request table. With row selected, perform(id, param()) must send exactly one
// request with this command and payload, or nothing when command is 0. param is a factory, not a
// value, so the parameter is asked for only when its case runs. worn takes effect only where the
// test's prepare callback applies it; otherwise the seven slots from SetUp stay.
struct RequestCase {
    const char* name;
    int32_t id;
    int32_t worn;
    int32_t row;
    std::function<std::any()> param;
    int command;   // 0: nothing sent
    Bytes payload;
};

// Adds to the panel fixture a standing hero, seven worn slots and no open dialog. The panel, hero
// and session are shared by all steps of one test, so a test that performs several actions has to
// reset whatever the previous one changed.
class PanelActionTest : public PanelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        hero->status = Char::STATUS_STAND;
        setWorn(7);
        // Cleared so that a dialog found after an action was opened by that action.
        GameCanvas::currentDialog = nullptr;
    }
    // Only the length matters here: the slots are empty, but their number decides where the worn
    // rows end and the bag rows begin in the list.
    void setWorn(int32_t n) { hero->bodyItems.assign(static_cast<size_t>(n), nullptr); }
    // Builds on makeItem, whose template number is fixed at 1, and overwrites that number. Each
    // call makes its own template object, so two items of number 40 share the number but not the
    // pointer, and a duplicate check that compared pointers would miss them.
    static std::shared_ptr<ItemInstance> itemOf(int16_t templateNumber, int32_t slot = 0, int32_t quantity = 1) {
        auto it = makeItem(kPotion);
        it->template_->id = templateNumber;
        it->slotIndex = slot;
        it->quantity = quantity;
        return it;
    }
    // Joins the lines of the shared message dialog, or gives an empty string when no dialog is
    // open. The dialog holds its text split into lines, so spaces at the breaks can't be relied
    // on; they are all removed, and the expected text has to go through noSpaces before comparing.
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
    // Each case's action on its row sends the one request it names, byte for byte, or nothing.
    void expectRequests(const std::vector<RequestCase>& cases, const std::function<void(const RequestCase&)>& prepare) {
        for (const RequestCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Without this the count below would include the requests of earlier cases.
            session->sent.clear();
            panel->selectedRow = c.row;
            // Runs after the row is selected and before the action, so a test can set the state
            // its cases depend on.
            prepare(c);
            panel->perform(c.id, c.param());
            if (c.command == 0) {
                EXPECT_TRUE(session->sent.empty());
                continue;
            }
            // A wrong count ends the whole table, since the lines below read the first entry. A
            // wrong command or payload is only recorded, and the next case still runs.
            ASSERT_EQ(session->sent.size(), 1u);
            EXPECT_EQ(session->sent[0].command, c.command);
            EXPECT_EQ(session->sent[0].payload, c.payload);
        }
    }
};

// A single item whose template number is the part the shop requests carry. Tests pass 300 there
// because it does not fit in one byte, so a payload that cut the number short would not match.
std::any anItem(int16_t templateNumber = 55) {
    auto it = std::make_shared<ItemInstance>();
    it->template_ = std::make_shared<ItemTemplate>(templateNumber, kPotion, 3, "x", "", 0, 0, 7, -1, false);
    it->quantity = 1;
    return it;
}
// ImageRect serves here as a plain carrier of three numbers: value0 the type, value1 the id and
// value2 the parameter of a server confirmation.
std::any aRect(int32_t type, int32_t id, int32_t param) {
    auto r = std::make_shared<ImageRect>();
    r->value0 = type;
    r->value1 = id;
    r->value2 = param;
    return r;
}

// The list shows worn items first and the bag after them. A row below the worn count is sent as it
// is, and a row at or above it is sent as row minus the count: with 7 worn, row 9 becomes bag
// index 2, and with 4 worn, row 4 becomes index 0. Box rows are sent unchanged. The last cases
// pass an empty, wrong or plain parameter and expect silence, so the type held in the std::any has
// to be checked before use.
TEST_F(PanelActionTest, EachIdSendsItsRequestByteForByte) {
    // The confirmation cases show the reordering of the carrier: type 0, id 5, parameter 2 goes
    // out as 3, 2, 5, and type 1, id 5, parameter 1 as 2, 1, 5. The first byte depends on the
    // type, and the parameter precedes the id.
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
    // The worn count must be set for each case because the expected index depends on it: selling
    // row 7 gives 7 - 5 = 2 with five worn and 7 - 7 = 0 with seven.
    expectRequests(cases, [&](const RequestCase& c) { setWorn(c.worn); });
}

// Template number 193 makes both use actions, from the bag and from the box, close the panel as
// well.
TEST_F(PanelActionTest, TheTeleportItemsTakeTheMainPanelBack) {
    for (const int32_t id : {2001, 2010}) {
        SCOPED_TRACE(id);
        // The panel state is put back on each pass, because the first pass leaves the panel
        // closing or hidden and the second would then pass without doing anything.
        panel->type = 7;
        panel->closeGuardTicks = 0;
        panel->isShown = true;
        panel->isClosing = false;
        panel->selectedRow = 8;
        panel->perform(id, anItem(193));
        // Either state counts: the closing may still be under way or already finished.
        EXPECT_TRUE(panel->isClosing || !panel->isShown) << "back closes the bag";
        session->sent.clear();
    }
    panel->isClosing = false;
    panel->isShown = true;
    // The same action with another template number leaves the panel open, so the item decides and
    // not the action id.
    panel->perform(2001, anItem(55));
    EXPECT_FALSE(panel->isClosing);
}

// Action 6000 adds an item to the combine list and marks it selected; 6001 undoes both. The list
// takes one item per template number, and a refused item must stay unmarked, or it would look
// chosen without being in the list.
TEST_F(PanelActionTest, CombineListRefusesASecondItemOfOneTemplate) {
    // Different slots with the same number 40, so the refusal can't come from the slot.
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
    // Choosing items is local to the panel; no request goes out for adding, refusing or removing.
    EXPECT_TRUE(session->sent.empty());
}

// Follows one offer through the trade: a single item is sent at once, a repeated one is refused, a
// stack asks for its quantity first, and the offer is then taken back. The steps build on each
// other, so their order matters.
TEST_F(PanelActionTest, TradeOfferSendsASingleItemAndAsksForAStack) {
    const auto single = itemOf(70, 3, 1);
    single->options.emplace();
    panel->perform(7000, std::any{single});
    ASSERT_EQ(panel->tradeGiveItems.size(), 1);
    const auto offer = panel->tradeGiveItems.elementAt(0);
    // The offer is a separate object that shares the template and keeps the slot. Its quantity can
    // therefore be 0 while the item in the bag keeps its own quantity of 1.
    EXPECT_NE(offer, single);
    EXPECT_EQ(offer->template_, single->template_);
    EXPECT_EQ(offer->slotIndex, 3);
    EXPECT_EQ(offer->quantity, 0);
    EXPECT_TRUE(single->isSelected);
    ASSERT_EQ(session->sent.size(), 1u);
    EXPECT_EQ(session->sent[0].command, -86);
    // Slot 3 follows the leading byte, then a four-byte quantity. For a single item that quantity
    // is 0, not 1.
    EXPECT_EQ(session->sent[0].payload, (Bytes{2, 3} + int32(0)));

    // The same slot again is refused; a stack of 5 opens the quantity input and sends nothing.
    session->sent.clear();
    // A new object with the same slot and template number, so the refusal does not depend on being
    // handed the same pointer.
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
    // The stack is remembered as the detail item while the input is open, because its quantity is
    // not known yet.
    EXPECT_EQ(panel->detailItem, stack);

    // Taking the offer back sends its slot.
    panel->perform(7001, std::any{offer});
    EXPECT_EQ(panel->tradeGiveItems.size(), 0);
    // Exactly one, because neither the refused item nor the stack sent anything after the list was
    // cleared.
    ASSERT_EQ(session->sent.size(), 1u);
    EXPECT_EQ(session->sent[0].payload, (Bytes{4, 3}));
}

// The lock is checked before anything changes: the item is neither listed nor marked, and the
// message is the only effect.
TEST_F(PanelActionTest, ALockedTradeRefusesOffers) {
    panel->tradeLocked = true;
    const auto item = itemOf(70, 3, 1);
    panel->perform(7000, std::any{item});
    EXPECT_EQ(dialogText(), noSpaces(UiText::unlockBeforeTradeThis));
    EXPECT_EQ(panel->tradeGiveItems.size(), 0);
    EXPECT_FALSE(item->isSelected);
    EXPECT_TRUE(session->sent.empty());
}

// Accepting also closes the trade panel, and closing must not be taken for giving up. tradeDone
// records that the trade was accepted.
TEST_F(PanelActionTest, AcceptingTheTradeSendsNoCancelOnTheWayOut) {
    panel->type = 13;
    panel->closeGuardTicks = 0;
    panel->perform(7002, std::any{});
    EXPECT_TRUE(panel->tradeDone);
    ASSERT_FALSE(session->sent.empty());
    EXPECT_EQ(session->sent[0].command, -86);
    EXPECT_EQ(session->sent[0].payload, Bytes{7});
    // Looks at all requests, not only the first, because a cancel would follow the acceptance.
    for (const tsupport::Sent& s : session->sent) EXPECT_NE(s.payload, Bytes{3}) << "no trade cancel";
}

// The prompt shows the stack's quantity, 12, as the hint, and the submitted text becomes the
// number of uses. The English texts need no undoing, since the fixture's SetUp loads the
// Vietnamese ones again for each test.
TEST_F(PanelActionTest, UseManyAsksForTheCountWithTheQuantityAsLabel) {
    EnglishTexts::load();   // the count's title reads the same in every language
    Main::isPC = false;
    const auto stack = itemOf(9, 2, 12);
    panel->perform(90001, std::any{stack});
    // Restored before the checks, since a failing ASSERT leaves the test at once.
    Main::isPC = true;
    EXPECT_EQ(panel->detailItem, stack);
    ASSERT_TRUE(panel->chatInput);
    EXPECT_EQ(panel->chatInput->title, "S\u1ed1 l\u01b0\u1ee3ng");
    EXPECT_EQ(panel->chatInput->textField->hint, "12");
    EXPECT_TRUE(panel->chatInput->textField->focused);
    EXPECT_TRUE(session->sent.empty());
    // A count typed under that title starts the uses.
    panel->chatInput->textField->setText("3");
    // The submit handler gets only the typed text, so the input opened above has to be still in
    // place for the 3 to be read as a number of uses.
    panel->onChatSubmit("3", "");
    EXPECT_TRUE(panel->useManyActive);
    EXPECT_EQ(panel->useManyCount, 3);
}

std::any aClan(int32_t id) {
    auto c = std::make_shared<InfoRecord>();
    c->clanId = id;
    return c;
}
std::any aMember(int32_t id) {
    auto m = std::make_shared<LabelLookup>();
    m->memberId = id;
    return m;
}
// A list row stands for a player through its speaker. The id goes into the requests and the name
// into the chat hint; a row without a speaker must send nothing.
std::any aRow(int32_t charId) {
    auto row = std::make_shared<TextPopup>();
    row->speaker = std::make_shared<Char>();
    row->speaker->charId = charId;
    row->speaker->name = "Lan";
    return row;
}
// The two prices differ, 500 gold and 7 gems, so the payload shows which one a purchase used. The
// item has no template set, so the sale actions must work from its own fields.
std::any aSale(int32_t id) {
    auto it = std::make_shared<ItemInstance>();
    it->itemId = id;
    it->goldPrice = 500;
    it->gemPrice = 7;
    it->quantity = 1;
    return it;
}

// Point purchases carry the selected row as the second byte and then the amount: 9000 on row 2
// sends 1, 9006 on row 1 sends 10, and 9007 on row 0 sends 100. Buying a sale sends its id, a
// currency byte and the price: 0 and 500 for gold, 1 and 7 for gems.
TEST_F(PanelActionTest, PlayerClanAndConsignmentIdsSendTheirRequests) {
    auto message = std::make_shared<PanelTextEntry>();
    message->id = 77;
    auto ranked = std::make_shared<TextRecord>();
    ranked->playerId = 1234;
    const std::vector<RequestCase> cases = {
        {"ask to join", 4000, 7, 0, [] { return aClan(300); }, -51, Bytes{2} + int32(300)},
        {"view members", 4001, 7, 0, [] { return aClan(300); }, -50, int32(300)},
        {"beans to a request", 4006, 7, 0, [=] { return std::any{message}; }, -54, int32(77)},
        {"make leader", 5001, 7, 0, [] { return aMember(9); }, -56, int32(9) + Bytes{0}},
        {"make deputy", 5002, 7, 0, [] { return aMember(9); }, -56, int32(9) + Bytes{1}},
        {"dismiss", 5003, 7, 0, [] { return aMember(9); }, -56, int32(9) + Bytes{2}},
        {"kick", 5004, 7, 0, [] { return aMember(9); }, -56, int32(9) + Bytes{-1}},
        {"remove a friend", 8002, 7, 0, [] { return aRow(42); }, -80, Bytes{2} + int32(42)},
        {"make a friend", 8003, 7, 0, [] { return aRow(42); }, -80, Bytes{1} + int32(42)},
        {"go to", 8004, 7, 0, [] { return aRow(42); }, 18, int32(42)},
        {"a row without speaker", 8003, 7, 0, [] { return std::any{std::make_shared<TextPopup>()}; }, 0, {}},
        {"one point", 9000, 7, 2, [] { return std::any{}; }, -30, Bytes{16, 2} + int16(1)},
        {"ten points", 9006, 7, 1, [] { return std::any{}; }, -30, Bytes{16, 1} + int16(10)},
        {"a hundred points", 9007, 7, 0, [] { return std::any{}; }, -30, Bytes{16, 0} + int16(100)},
        {"challenge", 9999, 7, 0, [=] { return std::any{ranked}; }, -118, int32(1234)},
        {"revenge", 10000, 7, 0, [] { return aRow(42); }, -99, Bytes{1} + int32(42)},
        {"remove an enemy", 10001, 7, 0, [] { return aRow(42); }, -99, Bytes{2} + int32(42)},
        {"cancel a sale", 10014, 7, 0, [] { return aSale(31); }, -100, Bytes{1} + int16(31)},
        {"take the money", 10015, 7, 0, [] { return aSale(31); }, -100, Bytes{2} + int16(31)},
        {"buy for gold", 10016, 7, 0, [] { return aSale(31); }, -100, Bytes{3} + int16(31) + Bytes{0} + int32(500)},
        {"buy for gems", 10017, 7, 0, [] { return aSale(31); }, -100, Bytes{3} + int16(31) + Bytes{1} + int32(7)},
        {"up top", 10018, 7, 0, [] { return aSale(31); }, -100, Bytes{5} + int16(31)},
        {"change flag", 10030, 7, 3, [] { return std::any{}; }, -103, Bytes{1, 3}},
        {"kick with a clan", 5004, 7, 0, [] { return aClan(9); }, 0, {}},
    };
    // All cases share one panel, so it is shown again before each in case an earlier action closed
    // it. The worn column is not applied here.
    expectRequests(cases, [&](const RequestCase&) { panel->isShown = true; });
}

// Both actions send id 31 and price 900 of the detail item and differ in the last byte: 11000
// sends a quantity of 1, 11001 the chosen quantity of 4. The price and quantity come from
// consignPrice and chosenQuantity, not from goldPrice or the item's own quantity.
TEST_F(PanelActionTest, ConsignmentAnswersSendTheTypedPriceOfTheDetailItem) {
    panel->detailItem = std::any_cast<std::shared_ptr<ItemInstance>>(aSale(31));
    panel->detailItem->consignPrice = 900;
    panel->detailItem->chosenQuantity = 4;
    panel->perform(11000, std::any{});
    panel->perform(11001, std::any{});
    ASSERT_EQ(session->sent.size(), 2u);
    EXPECT_EQ(session->sent[0].payload, Bytes{0} + int16(31) + Bytes{1} + int32(900) + Bytes{1});
    EXPECT_EQ(session->sent[1].payload, Bytes{0} + int16(31) + Bytes{1} + int32(900) + Bytes{4});
}

// A stack of 3 is asked for its quantity first; with a quantity of 1 the same action goes straight
// to the price.
TEST_F(PanelActionTest, ConsignForGoldAsksForTheQuantityOfAStackAndThePriceOfOne) {
    auto stack = std::make_shared<ItemInstance>();
    stack->quantity = 3;
    panel->perform(10012, std::any{stack});
    ASSERT_TRUE(panel->chatInput);
    EXPECT_EQ(panel->chatInput->title, "Nhập số lượng ");
    EXPECT_EQ(panel->chatInput->textField->hint, "Nhập số lượng");
    EXPECT_EQ(panel->chatInput->textField->maxLength, 9);
    EXPECT_EQ(panel->chatInput->textField->inputMode, TextField::INPUT_NUMERIC);
    panel->perform(10013, std::any{stack});
    // This title ends in two spaces and the one for 10012 in one. Nothing else tells the two
    // prompts apart, so trimming either string would make them equal.
    EXPECT_EQ(panel->chatInput->title, "Nhập số lượng  ");
    stack->quantity = 1;
    panel->perform(10012, std::any{stack});
    EXPECT_EQ(panel->chatInput->title, "Bán bằng vàng");
    EXPECT_EQ(panel->chatInput->textField->hint, "Nhập số tiền");
    EXPECT_TRUE(session->sent.empty());
}

// The hint takes the name from the row's speaker, and the input accepts free text, unlike the
// numeric prompts for prices and quantities.
TEST_F(PanelActionTest, PrivateChatOpensTheFreeTextInputForTheSpeaker) {
    panel->perform(8001, aRow(42));
    ASSERT_TRUE(panel->chatInput);
    EXPECT_EQ(panel->chatInput->title, "Chat player");
    EXPECT_EQ(panel->chatInput->textField->hint, "Chat với Lan");
    EXPECT_EQ(panel->chatInput->textField->inputMode, TextField::INPUT_ANY);
    EXPECT_TRUE(panel->chatInput->textField->focused);
}

// The order inside the action matters: clearing the records after saving the size would wipe the
// new value too. The saved account serves as the witness that the clearing happened.
TEST_F(PanelActionTest, ScreenSizeClearsTheRecordsThenSavesTheSmallSize) {
    const int32_t zoom = GraphicsContext::zoomLevel;
    GraphicsContext::zoomLevel = 1;
    RecordStore::saveString("acc", "someone");
    panel->perform(170391, std::any{});
    // The zoom level is shared by all tests, so it is put back before the checks.
    GraphicsContext::zoomLevel = zoom;
    EXPECT_FALSE(RecordStore::loadString("acc").has_value());
    EXPECT_EQ(RecordStore::loadByte("levelScreenKN"), 0);
}

// The saved login, the two text fields and the guest flag all have to be emptied, or the old
// account would reappear on the login screen.
TEST_F(PanelActionTest, ChangingAccountForgetsTheSavedLoginAndShowsTheLoginScreen) {
    RecordStore::saveString("acc", "someone");
    RecordStore::saveString("pass", "Secret1");
    auto login = std::make_shared<LoginScreen>();
    // The fields are created here if the screen has not made them itself, so that there is text to
    // clear.
    if (!login->accountField) login->accountField = std::make_shared<TextField>();
    if (!login->passwordField) login->passwordField = std::make_shared<TextField>();
    login->accountField->setText("someone");
    login->passwordField->setText("Secret1");
    login->isGuest = true;
    GameCanvas::loginScreen = login;
    // A dialog is left open on purpose: changing the account must take it down.
    GameCanvas::showMessageDialog("warning");
    ASSERT_TRUE(GameCanvas::currentDialog);

    panel->perform(10019, std::any{});
    // The records must exist and be empty. The fallback "unset" keeps a missing record from
    // passing as an empty one.
    EXPECT_EQ(RecordStore::loadString("acc").value_or("unset"), "");
    EXPECT_EQ(RecordStore::loadString("pass").value_or("unset"), "");
    EXPECT_EQ(login->accountField->text, "");
    EXPECT_EQ(login->passwordField->text, "");
    EXPECT_FALSE(login->isGuest);
    EXPECT_EQ(GameCanvas::currentScreen, login);
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_TRUE(session->sent.empty());
    GameCanvas::currentScreen = nullptr;
    GameCanvas::loginScreen = nullptr;
}

// The sentence is put together from the translated parts, the required power in plain digits
// without separators, and the level's own text.
TEST_F(PanelActionTest, FreeUpgradeTextNamesTheRequirement) {
    auto level = std::make_shared<IconRecord>();
    level->powerRequired = 1500;
    level->moreInfo = "Chiêu 2";
    panel->perform(9004, std::any{level});
    EXPECT_EQ(dialogText(), noSpaces(UiText::whenHave + "1500" + UiText::potentialPointsCanUpgrade + "Chiêu 2" +
                                     UiText::besideThatCanBuy));
    EXPECT_TRUE(session->sent.empty());
}

}  // namespace
}  // namespace paneltest
