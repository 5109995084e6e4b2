// The lucky pick started by -127: paying picks with tickets then gold, the two-press buttons, the
// open request on a manual clock, the prizes handed to the landed icons and the new draw.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "device/SysUtil.h"
#include "message_screens_fixture.h"
#include "screens/ButtonPanelScreen.h"
#include "ui/BubbleManager.h"
#include "world/objects/CharEffectState.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace screenstest {
namespace {

// Goes into the draw message and is also the template id of the ticket item; the panel counts
// tickets by this match.
constexpr int16_t kTicket = 77;
constexpr int32_t kPrice = 100;

// Keeps what would be shown as chat, so a refused pick can be read back from chats.
class NotingBubbles : public BubbleManager {
public:
    void showChat(const std::string& text, int32_t type) override { chats.push_back({text, type}); }
    std::vector<std::pair<std::string, int32_t>> chats;
};

class LuckyPickTest : public MessageScreensTest {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up only returns from that function; the macro ends this
        // one too, before the lines below use a half-built world.
        ASSERT_NO_FATAL_FAILURE(MessageScreensTest::SetUp());
        ButtonPanelScreen::instance = nullptr;
        // Static and shared between tests, so it is put back in TearDown().
        savedBubbles = WorldScreen::infoBubbles;
        WorldScreen::infoBubbles = bubbles;
        hero = Char::getMyChar();
        hero->bagItems.clear();
        GameCanvas::currentScreen = WorldScreen::getInstance();
    }
    void TearDown() override {
        ButtonPanelScreen::instance = nullptr;
        WorldScreen::infoBubbles = savedBubbles;
        WorldScreen::getInstance()->dimWorld = false;
        MessageScreensTest::TearDown();
    }
    // Adds a stack without clearing the bag, so calls add up: the second prize case runs with two
    // stacks of 5.
    void tickets(int32_t n) {
        auto item = std::make_shared<ItemInstance>();
        item->template_ = std::make_shared<ItemTemplate>(kTicket, int8_t{0}, int8_t{3}, "Ticket", "", int8_t{0}, 0,
                                                         int16_t{0}, int16_t{-1}, true);
        item->quantity = n;
        hero->bagItems.push_back(item);
    }
    // Feeds the opening message: a 0, the count, one icon id per token (500, 501 and so on, so
    // that they can be told apart), the currency, the price and the ticket id.
    static std::shared_ptr<ButtonPanelScreen> draw(int n, int8_t currency = 0) {
        ByteWriter w;
        w.writeByte(0);
        w.writeByte(n);
        for (int i = 0; i < n; ++i) w.writeShort(static_cast<int16_t>(500 + i));
        w.writeByte(currency);
        w.writeInt(kPrice);
        w.writeShort(kTicket);
        dispatch(-127, w);
        return ButtonPanelScreen::instance;
    }
    static void prizes(const std::vector<int16_t>& ids) {
        ByteWriter w;
        w.writeByte(1);
        w.writeByte(static_cast<int8_t>(ids.size()));
        for (const int16_t id : ids) w.writeShort(id);
        dispatch(-127, w);
    }
    // The circling over, then ticks until every picked icon is down.
    void settle(ButtonPanelScreen& s) {
        // The clock moves first, because the circling ends by time while the icons move by
        // updates.
        h.advanceClock(2000);
        for (int i = 0; i < 200; ++i) s.update();
    }
    // Stops when the token has landed or after 200 updates, so a refused pick ends the loop with
    // picked still false; callers check the result themselves.
    void pickAndLand(ButtonPanelScreen& s, int32_t index) {
        s.pickItem(index);
        for (int i = 0; i < 200 && !s.items[static_cast<size_t>(index)]->picked; ++i) s.update();
    }
    void press(ButtonPanelScreen& s, int32_t key) {
        pressKey(key);
        s.updateKey();
    }

    std::shared_ptr<NotingBubbles> bubbles = std::make_shared<NotingBubbles>();
    std::shared_ptr<BubbleManager> savedBubbles;
    std::shared_ptr<Char> hero;
};

TEST_F(LuckyPickTest, ThreeTicketsThenEachPaidPickNeedsThePriceOnceMore) {
    tickets(3);
    hero->gold = kPrice;   // one paid pick, not two
    const std::shared_ptr<ButtonPanelScreen> s = draw(6);
    ASSERT_TRUE(s);
    EXPECT_EQ(GameCanvas::currentScreen, s);
    EXPECT_TRUE(WorldScreen::getInstance()->dimWorld);
    settle(*s);
    EXPECT_EQ(s->state, 1);
    EXPECT_EQ(s->tickets, 3);
    for (int32_t i = 0; i < 4; ++i) pickAndLand(*s, i);
    EXPECT_EQ(s->landedCount(), 4);
    EXPECT_TRUE(bubbles->chats.empty());
    // Three picks took tickets and the fourth took gold, so the cost is 100; it is read after one
    // more update.
    s->update();
    EXPECT_EQ(s->cost, kPrice);
    // 100 is already committed and this pick adds 100, against 100 held; below, 200 is exactly
    // enough.
    s->pickItem(4);   // needs twice the price
    EXPECT_EQ(bubbles->chats, (std::vector<std::pair<std::string, int32_t>>{{"Not enough gold", 0}}));
    EXPECT_EQ(s->items[4]->targetY, CharEffectState::kNone);
    hero->gold = 2 * kPrice;
    pickAndLand(*s, 4);
    EXPECT_EQ(s->landedCount(), 5);
}

TEST_F(LuckyPickTest, PickCostsDoNotOverflow) {
    tickets(0);
    hero->gold = 2'000'000'000;
    ByteWriter w;
    w.writeByte(0);
    w.writeByte(3);
    for (int i = 0; i < 3; ++i) w.writeShort(1);
    w.writeByte(0);
    // Two picks need 3,000,000,000, which in 32 bits would wrap to -1,294,967,296 and look
    // affordable. The first alone fits the 2,000,000,000 held.
    w.writeInt(1'500'000'000);
    w.writeShort(kTicket);
    dispatch(-127, w);
    const std::shared_ptr<ButtonPanelScreen> s = ButtonPanelScreen::instance;
    settle(*s);
    pickAndLand(*s, 0);
    s->update();
    EXPECT_EQ(s->cost, 1'500'000'000);
    s->pickItem(1);   // 3 000 000 000 needed
    EXPECT_EQ(bubbles->chats.size(), 1u);
}

TEST_F(LuckyPickTest, AnUnfocusedButtonTakesTwoPressesAndTheOpenRequestWaitsForItsTime) {
    tickets(5);
    const std::shared_ptr<ButtonPanelScreen> s = draw(4);
    settle(*s);
    press(*s, 12);   // focuses only; nothing landed anyway
    press(*s, 12);
    EXPECT_EQ(s->state, 1);
    pickAndLand(*s, 1);
    pickAndLand(*s, 3);
    WorldScreen::skillPaints.clear();   // no paint 13 to play: the opening goes on without it
    // The button kept its focus from the two presses above, so one press is enough here.
    press(*s, 12);
    EXPECT_EQ(s->state, 2);
    // Updates alone must not trigger the request: the loop stops within 10 ms of this time, then
    // the clock is set 1 ms past it.
    const int64_t open = s->openTime;
    // the pose ends long before the open time comes
    for (int i = 0; i < 60 && SysUtil::currentTimeMillis() + 10 < open; ++i) {
        s->update();
        h.advanceClock(10);
    }
    EXPECT_TRUE(sentOf(-127).empty());
    h.advanceClock(open - SysUtil::currentTimeMillis() + 1);
    for (int i = 0; i < 30; ++i) s->update();
    // One request only; its second byte matches the two landed picks.
    EXPECT_EQ(sentOf(-127), (std::vector<Bytes>{{2, 2}}));
}

TEST_F(LuckyPickTest, ATokensTapAreaSitsWhereItIsDrawn) {
    tickets(3);
    GameCanvas::isTouch = true;
    const int32_t savedOffset = GameCanvas::objectOffsetY;
    GameCanvas::objectOffsetY = 20;
    const std::shared_ptr<ButtonPanelScreen> s = draw(3);
    for (int i = 0; i < 5; ++i) s->update();   // round the path a little, then stop
    h.advanceClock(2000);
    s->update();
    ASSERT_EQ(s->state, 1);
    ASSERT_NE(s->items[0]->x, s->items[1]->x);
    // Turns a world position into a tap: camera subtracted, then 5 left and 5 down. With y 100,
    // camY 40 and offset 20 the tap is at 85; without the offset it is at 65.
    const auto tapOn = [&](const CharEffectState& t, int32_t offset) {
        const int32_t x = t.x - WorldScreen::camX - 5, y = t.y - WorldScreen::camY + offset + 5;
        GameCanvas::pointerPressed(x, y);
        GameCanvas::pointerReleased(x, y);
        s->updateKey();
    };
    tapOn(*s->items[0], 20);
    EXPECT_NE(s->items[0]->targetY, CharEffectState::kNone);
    tapOn(*s->items[1], 0);   // where it would be without the offset
    EXPECT_EQ(s->items[1]->targetY, CharEffectState::kNone);
    GameCanvas::objectOffsetY = savedOffset;
}

TEST_F(LuckyPickTest, PrizesGoToTheLandedIconsInOrder) {
    struct Case {
        const char* what;
        std::vector<int16_t> prizes;
        std::vector<int32_t> icons;   // of items 0..3 afterwards
    };
    // Tokens 1 and 3 have landed, so the first prize goes to 1 and the second to 3. With one prize
    // token 3 keeps 503; with three, 902 reaches no token, though the panel still lists it in
    // prizes.
    const std::vector<Case> cases{
        {"fewer prizes than landed icons", {900}, {500, 900, 502, 503}},
        {"more prizes than landed icons", {900, 901, 902}, {500, 900, 502, 901}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tickets(5);
        const std::shared_ptr<ButtonPanelScreen> s = draw(4);
        settle(*s);
        pickAndLand(*s, 1);
        pickAndLand(*s, 3);
        s->focusedButton = 0;
        press(*s, 12);
        prizes(c.prizes);
        for (int i = 0; i < 10; ++i) s->update();
        EXPECT_GE(s->state, 5);
        std::vector<int32_t> icons;
        for (const auto& i : s->items) icons.push_back(i->iconId);
        EXPECT_EQ(icons, c.icons);
        EXPECT_EQ(s->prizes, c.prizes);
    }
}

TEST_F(LuckyPickTest, TheNewDrawIsAskedOnlyWithTheBoxAtRest) {
    tickets(5);
    const std::shared_ptr<ButtonPanelScreen> s = draw(3, 1);
    settle(*s);
    pickAndLand(*s, 0);
    s->focusedButton = 0;
    press(*s, 12);
    prizes({900});
    const int32_t rest = GameCanvas::halfHeight / 3;
    for (int i = 0; i < 100; ++i) {
        s->update();
        // Left before pressing, so no press in this loop meets the box at rest; the assertion
        // after it catches a box still moving after 100 ticks.
        if (s->boxY == rest) break;
        press(*s, 12);
        EXPECT_TRUE(sentOf(-127).empty()) << "tick " << i;
    }
    ASSERT_EQ(s->boxY, rest);
    press(*s, 12);
    EXPECT_EQ(sentOf(-127).back(), (Bytes{1}));
}

TEST_F(LuckyPickTest, EightTokensStayOnThePath) {
    const std::shared_ptr<ButtonPanelScreen> s = draw(8);
    GameCanvas::lowGraphics = true;   // the path is computed all the same
    s->setupOrbit();
    GameCanvas::lowGraphics = false;
    for (int i = 0; i < 300; ++i) {
        s->update();
        for (const auto& t : s->items) {
            // Checked in every tick, since an index at or beyond orbitCount would leave the path;
            // x may be at most orbitRadius from the centre.
            ASSERT_GE(t->pathIndex, 0);
            ASSERT_LT(t->pathIndex, s->orbitCount);
            EXPECT_LE(std::abs(t->x - s->orbitCenterX), s->orbitRadius);
        }
    }
    EXPECT_NE(s->orbitX[0], 0);
}

}  // namespace
}  // namespace screenstest
