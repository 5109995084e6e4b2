// A trade as the server drives it: invitation, start, an own item taken back, the partner's
// final offer and the end; the start's request over the real session.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero_fixture.h"
#include "server_session_fixture.h"
#include "ui/TopNotice.h"
#include "world/objects/items/ItemInstance.h"

namespace herotest {
namespace {

constexpr int16_t kRing = 50;   // equipment
constexpr int32_t kPartnerId = 808;

// Only slot and quantity are set: the slot is what a take-back matches, the quantity tells the
// items apart in the checks.
std::shared_ptr<ItemInstance> given(int32_t slot, int32_t quantity) {
    auto item = std::make_shared<ItemInstance>();
    item->slotIndex = slot;
    item->quantity = quantity;
    return item;
}

class TradeTest : public HeroHandlerTest {
protected:
    void SetUp() override {
        HeroHandlerTest::SetUp();
        // Makes template 50 known, so offers naming it can be read; 77 is not set up here and
        // serves as the unknown one.
        itemTemplate(kRing, 32);
        // The pointer is static: a second panel left by another test would draw the partner's side
        // away from the panel under test. TearDown clears it again for the same reason.
        GameCanvas::panel2 = nullptr;
        partner->charId = kPartnerId;
        partner->name = "Lan";
    }
    void TearDown() override {
        GameCanvas::panel2 = nullptr;
        HeroHandlerTest::TearDown();
    }

    // The handler finds a character by id in this list, so the partner counts as absent until a
    // case calls this.
    void onMap() { WorldScreen::charList.addElement(partner); }

    // Keeps the list's order, so one comparison shows both which items are left and where they
    // stand.
    std::vector<int32_t> quantities(const Vector<std::shared_ptr<ItemInstance>>& items) const {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < items.size(); ++i) out.push_back(items.elementAt(i)->quantity);
        return out;
    }

    std::shared_ptr<Char> partner = std::make_shared<Char>();
};

// The partner's offer: money, count, entries of template, byte quantity and options.
Payload offer(int32_t money, int8_t n) { return std::move(Payload().byte(6).intv(money).byte(n)); }

TEST_F(TradeTest, EdgeCasesOfTheTrade) {
    // Slots 1, 3, 3 with quantities 10, 11, 12: taking back slot 3 must leave 10 and 12. It
    // empties the list itself because the common reset does not touch the given items.
    const auto twoOfSlot3 = [this] {
        panel->tradeGiveItems.removeAllElements();
        for (auto i : {given(1, 10), given(3, 11), given(3, 12)}) panel->tradeGiveItems.addElement(i);
    };
    // Leftovers that no offer here repeats. Item 99 shows whether the side was emptied, and money
    // 5 whether the new sum was taken over; the common reset leaves the money alone, so cases that
    // check it start here.
    const auto oldPartnerSide = [this] {
        panel->tradeReceiveItems.addElement(given(0, 99));
        panel->tradeMoneyReceive = 5;
    };
    const std::vector<MessageCase> cases{
        {"an invitation from a character on the map asks", [this] { onMap(); }, -86,
         Payload().byte(0).intv(kPartnerId).bytes(), [this] { EXPECT_TRUE(world->countdown); }},
        {"an invitation from one not on the map does nothing", [] {}, -86, Payload().byte(0).intv(kPartnerId).bytes(),
         [this] { EXPECT_FALSE(world->countdown); }},
        {"the start opens the view, then asks for the partner", [this] {
             onMap();
         },
         -86, Payload().byte(1).intv(kPartnerId).bytes(),
         [this] {
             // The view must be set up for this partner and shown once, and the request must carry
             // the partner's id as its whole payload.
             EXPECT_EQ(panel->type, 13);
             EXPECT_EQ(panel->otherChar, partner);
             EXPECT_EQ(panel->shows, 1);
             EXPECT_EQ(sentOf(-79), (std::vector<Bytes>{Payload().intv(kPartnerId).bytes()}));
         }},
        {"a start for one not on the map does nothing", [] {}, -86, Payload().byte(1).intv(kPartnerId).bytes(),
         [this] {
             EXPECT_TRUE(main->sent.empty());
         }},
        {"a take-back removes the first item of its slot only", twoOfSlot3, -86, Payload().byte(2).byte(3).bytes(),
         [this] { EXPECT_EQ(quantities(panel->tradeGiveItems), (std::vector<int32_t>{10, 12})); }},
        {"a take-back of a slot not offered changes nothing", twoOfSlot3, -86, Payload().byte(2).byte(2).bytes(),
         [this] { EXPECT_EQ(quantities(panel->tradeGiveItems), (std::vector<int32_t>{10, 11, 12})); }},
        {"an empty final offer empties the side, locks it and shows the money", oldPartnerSide, -86,
         offer(700, 0).bytes(),
         [this] {
             EXPECT_EQ(panel->tradeReceiveItems.size(), 0);
             EXPECT_TRUE(panel->tradeOtherLocked);
             EXPECT_EQ(panel->tradeMoneyReceive, 700);
             EXPECT_EQ(panel->rowCount, -1);   // not on the received tab
         }},
        {"a negative count adds nothing", oldPartnerSide, -86, offer(700, -2).shortv(kRing).byte(1).byte(0).bytes(),
         [this] {
             // With -2 the entry loop does not run, so the ring's bytes behind the count stay
             // unread while the money still applies.
             EXPECT_EQ(panel->tradeReceiveItems.size(), 0);
             EXPECT_EQ(panel->tradeMoneyReceive, 700);
         }},
        {"a byte quantity is signed and options give the status", [this] { panel->currentTab = 2; }, -86,
         offer(1, 1).shortv(kRing).byte(0xC8).byte(1).byte(1).shortv(33).bytes(),
         [this] {
             // The quantity byte 0xC8 is 200 unsigned and 200 - 256 = -56 signed. The single
             // option has id 1 and value 33, and the value becomes the status.
             ASSERT_EQ(panel->tradeReceiveItems.size(), 1);
             EXPECT_EQ(panel->tradeReceiveItems.elementAt(0)->quantity, -56);
             EXPECT_EQ(panel->tradeReceiveItems.elementAt(0)->statusCode, 33);
             EXPECT_EQ(panel->rowCount, 1 + 3);   // the received side laid out
         }},
        {"an offer cut inside its second entry keeps the first, the lock and the old money", oldPartnerSide, -86,
         offer(700, 2).shortv(kRing).byte(4).byte(0).shortv(kRing).byte(5).bytes(),
         [this] {
             // The second entry ends before its option count. Entries are added as they are read
             // and the lock is set before them, so both stay; the money comes first in the message
             // but is taken over only after the last entry, so 5 remains instead of 700.
             EXPECT_EQ(quantities(panel->tradeReceiveItems), (std::vector<int32_t>{4}));
             EXPECT_TRUE(panel->tradeOtherLocked);
             EXPECT_EQ(panel->tradeMoneyReceive, 5);
         }},
        {"an unknown template ends at its entry", oldPartnerSide, -86,
         offer(700, 2).shortv(kRing).byte(4).byte(0).shortv(77).byte(5).byte(0).bytes(),
         [this] { EXPECT_EQ(quantities(panel->tradeReceiveItems), (std::vector<int32_t>{4})); }},
        {"the end while not shown only clears the notice", [] { TopNotice::isShown = true; }, -86,
         Payload().byte(7).bytes(),
         [this] {
             // Clearing the notice does not depend on the panel; going back does, and must not
             // start on a panel that is not shown.
             EXPECT_FALSE(TopNotice::isShown);
             EXPECT_FALSE(panel->isClosing);
         }},
        {"the end while shown goes back", [this] { panel->isShown = true; }, -86, Payload().byte(7).bytes(),
         [this] { EXPECT_TRUE(panel->isClosing); }},
        {"actions 3 to 5 do nothing", oldPartnerSide, -86, Payload().byte(4).intv(1).bytes(),
         [this] {
             // The old item is still there, so action 4 did not empty the partner's side as action
             // 6 does.
             EXPECT_EQ(panel->tradeReceiveItems.size(), 1);
         }},
    };
    // Puts back what the cases share, since they all run on one panel and one world.
    runCases(cases, [this] {
        main->sent.clear();
        panel->shows = 0;
        panel->isShown = panel->isClosing = false;
        panel->type = panel->currentTab = 0;
        // A value no layout gives, so a check for -1 proves that the rows were not laid out.
        panel->rowCount = -1;
        panel->tradeOtherLocked = false;
        panel->tradeReceiveItems.removeAllElements();
        GameCanvas::panel2 = nullptr;   // a start on a wide screen makes the second panel
        // The invitation cases tell by this pointer whether a question was asked, so one left from
        // an earlier case would mislead them.
        world->countdown = nullptr;
        WorldScreen::charList.removeAllElements();
    });
}

TEST_F(TradeTest, WithASecondPanelThePartnersSideGoesThere) {
    auto second = std::make_shared<GamePanel>();
    GameCanvas::panel2 = second;
    // Each panel starts with an item of its own, to show that the offer empties both received
    // lists although only the second is filled again.
    panel->tradeReceiveItems.addElement(given(0, 1));
    second->tradeReceiveItems.addElement(given(0, 2));
    panel->rowCount = second->rowCount = -1;
    dispatch(-86, offer(900, 1).shortv(kRing).byte(3).byte(0).bytes());
    // The lock goes to both panels, while the item, the money and the row layout go to the second
    // alone.
    EXPECT_TRUE(panel->tradeOtherLocked);
    EXPECT_TRUE(second->tradeOtherLocked);
    EXPECT_EQ(panel->tradeReceiveItems.size(), 0);
    EXPECT_EQ(quantities(second->tradeReceiveItems), (std::vector<int32_t>{3}));
    EXPECT_EQ(second->tradeMoneyReceive, 900);
    EXPECT_EQ(panel->tradeMoneyReceive, 0);
    // One item and three further rows, here without choosing a tab first as the single panel case
    // does.
    EXPECT_EQ(second->rowCount, 1 + 3);
    EXPECT_EQ(panel->rowCount, -1);
}

// Runs the trade fixture with a real session, so requests are read from what the server received
// and not from the recording sender.
class TradeServerTest : public WithServerSession<TradeTest> {
protected:
    void SetUp() override {
        WithServerSession::SetUp();
        GameCanvas::useSessions(nullptr, nullptr);
    }
};

// The start for a character on the map asks for it; one not on the map sends nothing before
// the echo that proves it was handled.
TEST_F(TradeServerTest, TheStartAsksForThePartnerOnlyWhenItIsOnTheMap) {
    // Only the partner is on the map; kPartnerId + 1 in the second start belongs to nobody there.
    onMap();
    FakeGameServer server;
    server.accept()
        .expectKeyRequest()
        .sendKey({0x11, 0x22})
        .send(-86, Payload().byte(1).intv(kPartnerId).bytes())
        .expect(-79, [](ByteReader& r) { return r.available() == 4 && r.readInt() == kPartnerId; }, "the partner")
        .send(-86, Payload().byte(1).intv(kPartnerId + 1).bytes())
        .send(-121)
        .expect(-121, [](ByteReader& r) { return r.available() == 0; }, "empty");
    server.start();
    session->connect("127.0.0.1", server.port());
    // Eight steps from accept to the last expect. The last one is the answer to -121, sent after
    // the second start, so by then that start has been handled too.
    ASSERT_TRUE(pumpUntil([&] { return server.stepsDone() >= 8; }));
    expectClean(server);
    const auto sent = requests(server);
    // Exactly two requests: a third would mean that the start for the absent character had asked
    // as well.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, -79);
    EXPECT_EQ(sent[1].command, -121);
    // The view opened by the first start is still up after the second one was ignored.
    EXPECT_EQ(panel->type, 13);
}

}  // namespace
}  // namespace herotest
