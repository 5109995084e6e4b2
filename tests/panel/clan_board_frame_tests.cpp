// The clan board shown on the main panel's clan tab, painted by the host's frame: a board
// message that arrives while it is in view is one more painted row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/ByteWriter.h"
#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "panel_fixture.h"
#include "ui/UiText.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/PanelTextEntry.h"

namespace {

class ClanBoardFrameTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        GameCanvas::currentScreen = nullptr;
        PanelTextEntry::messages.removeAllElements();
        hero->charId = 1;
        hero->clanRole = 2;
        hero->clan = std::make_shared<InfoRecord>();
        hero->clan->memberCount = 2;
    }
    void TearDown() override {
        PanelTextEntry::messages.removeAllElements();
        hero->clan = nullptr;
        PanelTest::TearDown();
    }
    // -51: one chat line of a clan mate.
    static void boardMessage(int32_t id) {
        ByteWriter w;
        w.writeByte(0);
        w.writeInt(id);
        w.writeInt(7);
        w.writeUTF("Bo");
        w.writeByte(2);
        w.writeInt(50);
        w.writeUTF("m" + std::to_string(id));
        w.writeByte(1);
        GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(int8_t{-51}, w.getData()));
    }
    // The board's message texts one frame paints, top row first.
    std::vector<std::string> paintedMessages() {
        painter.clearRecords();
        h.frame();
        std::vector<std::string> out;
        for (const std::string& t : labelTexts())
            if (t.size() > 1 && t[0] == 'm' && t.find_first_not_of("0123456789", 1) == std::string::npos) out.push_back(t);
        return out;
    }
};

TEST_F(ClanBoardFrameTest, AMessageWhileTheBoardShowsIsOneMorePaintedRow) {
    for (int32_t id = 1; id <= 3; ++id) boardMessage(id);
    // The main panel with the clan tab, opened on it: the board of the own clan.
    panel->mainTabLabels = panel->tabLabelsByType[0] = UiText::mainTabsWithClan;
    panel->lastTabByType[0] = 3;
    panel->openMain();
    panel->show();
    panel->slideX = panel->slideTargetX = 0;
    ASSERT_EQ(panel->currentTab, 3);
    ASSERT_TRUE(panel->clanViewMessages);
    EXPECT_EQ(paintedMessages(), (std::vector<std::string>{"m3", "m2", "m1"}));

    boardMessage(4);
    EXPECT_EQ(paintedMessages(), (std::vector<std::string>{"m4", "m3", "m2", "m1"}));
}

}  // namespace
