// Consignment from the panel's typed inputs to the wire: the real Main in the world of the
// stand-in server, the sale's item menu actions, the typed quantity and price, the price input's
// ten-tick delay and the yes of the question; the server reads the -100 frames byte for byte.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "panel/GamePanel.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/Dialog.h"
#include "ui/TextField.h"
#include "world/objects/items/ItemInstance.h"
#include "world_e2e_fixture.h"

namespace {

using e2esupport::payloadIs;
using namespace tsupport::road;
using tsupport::operator+;

constexpr int16_t kStackId = 300, kSingleId = 301;
constexpr int32_t kGoldPrice = 1234567;

class ConsignEndToEndTest : public e2esupport::WorldEndToEndTest<> {
protected:
    ConsignEndToEndTest() : WorldEndToEndTest("e2e-consign") {}

    static std::shared_ptr<ItemInstance> bagItem(int16_t id, int32_t quantity) {
        auto item = std::make_shared<ItemInstance>();
        item->itemId = id;
        item->quantity = quantity;
        return item;
    }
    // What the input's send gives the panel: the field's text.
    static void typeAndSend(GamePanel& panel, const std::string& text) {
        ASSERT_TRUE(panel.chatInput && panel.chatInput->isShown && panel.chatInput->textField);
        panel.chatInput->textField->setText(text);
        panel.onChatFromMe(panel.chatInput->textField->text, panel.chatInput->target);
    }
};

TEST_F(ConsignEndToEndTest, AStackForDiamondsAndASingleItemForGoldReachTheServerByteForByte) {
    ASSERT_LT(server.port(), 32768);
    addLenientRoad(server);
    server.skip({-7, -67, 66, -63})
        .expect(-100, payloadIs(b(0) + s16(kStackId) + b(1) + i32(50) + b(3)), "diamond sale of 3")
        .expect(-100, payloadIs(b(0) + s16(kSingleId) + b(0) + i32(kGoldPrice) + b(1)), "gold sale of one");
    server.start();
    ASSERT_NO_FATAL_FAILURE(reachWorld());
    const std::shared_ptr<GamePanel> panel = GameCanvas::panel;
    ASSERT_TRUE(panel);

    // A stack of 5 for diamonds: the quantity, ten ticks, the two-space price input, the question.
    const std::shared_ptr<ItemInstance> stack = bagItem(kStackId, 5);
    panel->detailItem = stack;
    panel->perform(10013, std::any(stack));
    ASSERT_TRUE(panel->chatInput);
    EXPECT_EQ(panel->chatInput->title, UiText::enterQuantity + "  ");
    ASSERT_NO_FATAL_FAILURE(typeAndSend(*panel, "3"));
    EXPECT_FALSE(panel->chatInput->isShown);
    for (int tick = 0; tick < 9; ++tick) panel->update();
    EXPECT_FALSE(panel->chatInput->isShown) << "the price input came before ten ticks";
    panel->update();
    ASSERT_TRUE(panel->chatInput->isShown);
    EXPECT_EQ(panel->chatInput->title, UiText::consignByGem2 + "  ");
    ASSERT_NO_FATAL_FAILURE(typeAndSend(*panel, "50"));
    const std::shared_ptr<Dialog> question = GameCanvas::currentDialog;
    ASSERT_TRUE(question && question->left);
    EXPECT_EQ(question->left->caption, UiText::yes);   // "Có" in Vietnamese
    question->left->perform();
    h.step(2);

    // A single item for gold: the price input at once, its typed price sent.
    const std::shared_ptr<ItemInstance> single = bagItem(kSingleId, 1);
    panel->detailItem = single;
    panel->perform(10012, std::any(single));
    EXPECT_EQ(panel->chatInput->title, UiText::consignByGold2);
    ASSERT_NO_FATAL_FAILURE(typeAndSend(*panel, std::to_string(kGoldPrice)));
    EXPECT_FALSE(panel->chatInput->isShown);

    expectServerDone();
}

}  // namespace
