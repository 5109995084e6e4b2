// Consignment from the panel's typed inputs to the wire: the real Main in the world of the
// stand-in server, the sale's item menu actions, the typed quantity and price, the price input's
// ten-tick delay and the yes of the question; the server reads the -100 frames byte for byte.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "device/ByteReader.h"
#include "device/Main.h"
#include "device/Settings.h"
#include "panel/GamePanel.h"
#include "screens/ServerListScreen.h"
#include "support/FakeGameServer.h"
#include "support/Harness.h"
#include "support/WorldRoad.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/Dialog.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"

namespace {

using tsupport::Bytes;
using tsupport::FakeGameServer;
using namespace tsupport::road;
using tsupport::operator+;

constexpr int16_t kStackId = 300, kSingleId = 301;
constexpr int32_t kGoldPrice = 1234567;

std::function<bool(ByteReader&)> payloadIs(const Bytes& want) {
    return [want](ByteReader& r) {
        Bytes got;
        while (r.available() > 0) got.push_back(r.readByte());
        return got == want;
    };
}

class ConsignEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        WorldScreen::dataVersion = WorldScreen::mapVersion = WorldScreen::skillVersion = WorldScreen::itemVersion = 0;
        WorldScreen::serverDataVersion = WorldScreen::serverMapVersion = WorldScreen::serverSkillVersion =
            WorldScreen::serverItemVersion = 0;
        WorldScreen::isShown = false;
        ServerListScreen::dataReady = false;
        ServerListScreen::downloadDone = false;
        writeWorldArt(h.resourceRoot());
        seedRecords();
        std::ofstream(settingsFile) << "server_info = \"Stand-in:127.0.0.1:" << server.port() << ":1,1,0\"\n";
    }
    void TearDown() override {
        for (const auto& charClass : WorldScreen::charClasses)
            if (charClass)
                for (const auto& skill : charClass->skillTemplates)
                    if (skill) skill->levels.clear();
        WorldScreen::charClasses.clear();
        StaticTableHolder::skills.clear();
    }
    bool stepUntil(const std::function<bool()>& pred, int timeoutMs = 20000) {
        return FakeGameServer::waitUntil([&] {
            h.step();
            return pred();
        }, timeoutMs);
    }
    void tap(int x, int y) {
        h.press(x, y);
        h.step();
        h.release(x, y);
        h.step();
    }
    void tapPlay() {
        const int rowTop = GameCanvas::halfHeight - 15 * 4 + 28;
        tap(GameCanvas::halfWidth * 2, (rowTop + 13) * 2);
    }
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

    tsupport::EngineHarness h;
    FakeGameServer server{true, 20000};
    tsupport::TempDir config{"e2e-consign"};
    std::string settingsFile = config.file("settings.toml");
};

TEST_F(ConsignEndToEndTest, AStackForDiamondsAndASingleItemForGoldReachTheServerByteForByte) {
    ASSERT_LT(server.port(), 32768);
    Settings::load(settingsFile);
    addLenientRoad(server);
    server.skip({-7, -67, 66, -63})
        .expect(-100, payloadIs(b(0) + s16(kStackId) + b(1) + i32(50) + b(3)), "diamond sale of 3")
        .expect(-100, payloadIs(b(0) + s16(kSingleId) + b(0) + i32(kGoldPrice) + b(1)), "gold sale of one");
    server.start();

    auto host = std::make_shared<Main>();
    h.start(*host);
    ASSERT_TRUE(stepUntil([] { return std::dynamic_pointer_cast<ServerListScreen>(GameCanvas::currentScreen) &&
                                      ServerListScreen::dataReady; }));
    tapPlay();
    ASSERT_TRUE(stepUntil([] { return std::dynamic_pointer_cast<WorldScreen>(GameCanvas::currentScreen) &&
                                      !Char::loadingMap; }))
        << "the world screen never came";
    h.step(3);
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

    EXPECT_TRUE(stepUntil([&] { return server.waitDone(0) || !server.failures().empty(); }));
    for (const std::string& failure : server.failures()) ADD_FAILURE() << failure;
}

}  // namespace
