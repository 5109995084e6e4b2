// A bag row's menu in a real session: the real Main at 1024 x 600 reaches the world against the
// stand-in server, the bag is opened, a potion row fired and an entry of its menu chosen; the
// server reads the request byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "handler/PanelHandlerSupport.h"
#include "net/Session_ME.h"
#include "panel/GamePanel.h"
#include "texts/VietnameseTexts.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "world/objects/IconRecord.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"
#include "world_e2e_fixture.h"

namespace {

using e2esupport::payloadIs;
using namespace tsupport::road;
using tsupport::operator+;

constexpr int16_t kPotion = 5, kStone = 3;
constexpr int8_t kPotionIndex = 2;   // bag slot of the potion, past two stones

class PanelActionsEndToEndTest : public e2esupport::WorldEndToEndTest<> {
protected:
    PanelActionsEndToEndTest() : WorldEndToEndTest("e2e-panel-actions") {}

    // Up to the world, the hero past the tutorial with two stones and a potion in the bag.
    void reachHeroWorld() {
        ASSERT_NO_FATAL_FAILURE(reachWorld());
        // The road's server is an English one; the menus' captions are the Vietnamese ones.
        VietnameseTexts::load();
        const std::shared_ptr<Char> hero = Char::getMyChar();
        hero->task = std::make_shared<TaskInfo>();
        hero->task->taskId = 2;
        ItemTemplateTable::add(std::make_shared<ItemTemplate>(kPotion, 6, 0, "Potion", "", 1, 0, 0, -1, true));
        ItemTemplateTable::add(std::make_shared<ItemTemplate>(kStone, 12, 0, "Stone", "", 1, 0, 0, -1, false));
        hero->bagItems.clear();
        for (int16_t id : {kStone, kStone, kPotion}) {
            auto it = std::make_shared<ItemInstance>();
            it->template_ = ItemTemplateTable::get(id);
            it->quantity = 1;
            it->slotIndex = static_cast<int32_t>(hero->bagItems.size());
            hero->bagItems.push_back(it);
        }
    }
    // Fires the potion's row of a shown bag list and chooses the menu's entry with that caption.
    void choose(GamePanel& bag, const std::string& caption) {
        const std::shared_ptr<Char> hero = Char::getMyChar();
        bag.selectedRow = static_cast<int32_t>(hero->bodyItems.size()) + kPotionIndex;
        bag.fireBagTab();
        const std::shared_ptr<CommandMenu> menu = GameCanvas::menu;
        ASSERT_TRUE(menu && menu->showing) << "no menu for the row";
        for (int32_t i = 0; i < menu->commands.size(); ++i) {
            const std::shared_ptr<Command> c = menu->commands.elementAt(i);
            if (c->caption != caption) continue;
            menu->showing = false;
            c->perform();
            h.step(2);
            return;
        }
        std::string seen;
        for (int32_t i = 0; i < menu->commands.size(); ++i) seen += "[" + menu->commands.elementAt(i)->caption + "]";
        FAIL() << "no \"" << caption << "\" in the row's menu " << seen;
    }

};

TEST_F(PanelActionsEndToEndTest, UseFromTheBagTabAndSellBesideAShopReachTheServer) {
    ASSERT_LT(server.port(), 32768);
    addLenientRoad(server);
    server.skip({-7, -67, 66, -63})
        .waitFor("world")
        .expect(-43, payloadIs(b(0) + b(1) + b(kPotionIndex)), "use")
        .expect(7, payloadIs(b(0) + b(1) + s16(kPotionIndex)), "sell");
    server.start();
    ASSERT_NO_FATAL_FAILURE(reachHeroWorld());
    server.release("world");

    // The main panel on its bag tab.
    const std::shared_ptr<GamePanel> panel = GameCanvas::panel;
    ASSERT_TRUE(panel);
    panel->currentTab = 1;
    panel->openMain();
    panel->show();
    ASSERT_NO_FATAL_FAILURE(choose(*panel, "Sử dụng"));

    // A shop in the main panel, the bag beside it.
    panel->openType1(0);
    panelsupport::openSecondBag();
    const std::shared_ptr<GamePanel> bag = GameCanvas::panel2;
    ASSERT_TRUE(bag) << "the screen is too narrow for a second panel";
    ASSERT_NO_FATAL_FAILURE(choose(*bag, "Bán"));

    expectServerDone();
}

// "Đóng" on a type-18 row closes the connection: the server sees the client go.
TEST_F(PanelActionsEndToEndTest, CloseOnAFlagRowDropsTheConnection) {
    ASSERT_LT(server.port(), 32768);
    addLenientRoad(server);
    server.skip({-7, -67, 66, -63});
    const int road = server.stepsScripted();
    server.waitFor("world").drainUntilClose(20000);
    server.start();
    ASSERT_NO_FATAL_FAILURE(reachHeroWorld());
    // The road's last frames may still be on their way out: a close now would drop them.
    ASSERT_TRUE(stepUntil([&] { return server.stepsDone() >= road; })) << "the server never read the road";
    server.release("world");
    ASSERT_TRUE(Session_ME::getInstance()->isConnected());
    GameCanvas::panel->perform(10031, std::any{});
    EXPECT_FALSE(Session_ME::getInstance()->isConnected());
    expectServerDone();
}

}  // namespace
