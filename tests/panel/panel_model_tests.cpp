// The panel object: its class-wide values and tables, what the constructor leaves, the panel
// width the canvas picks, the images, the shop test and the chat input's calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gfx/GraphicsContext.h"
#include "gfx/GuiScale.h"
#include "panel/GamePanel.h"
#include "support/Harness.h"
#include "support/HostFixture.h"
#include "texts/EnglishTexts.h"
#include "texts/VietnameseTexts.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "ui/TextPopup.h"

namespace {

using Labels = GamePanel::Labels;
using LabelSet = GamePanel::LabelSet;

// A panel that notes what reaches its action handler and its typed-text results.
class NotingPanel : public GamePanel {
public:
    // Only the action id is noted; the parameter is dropped. Because the call is virtual, a
    // command made by the base constructor still ends up here once the object is complete.
    void perform(int32_t actionId, const std::any&) override { log.push_back("perform " + std::to_string(actionId)); }
    // Text and target are joined with a bar, so "12" sent to "tag" is noted as "submit 12|tag".
    void onChatSubmit(const std::string& text, const std::string& to) override {
        log.push_back("submit " + text + "|" + to);
    }
    // Entries stand in the order of the calls, so comparing the whole list also shows that nothing
    // else arrived.
    std::vector<std::string> log;
};

// No host: the texts are loaded before the first panel is made, so the class-wide lists take them.
class PanelClassTest : public ::testing::Test {
protected:
    void SetUp() override {
        VietnameseTexts::load();
        // The options list is fixed by the first panel, and with the sound on its first row is the
        // one that turns the sound off. The flag therefore has to be set before a test makes a
        // panel.
        GameCanvas::isSoundOn = true;
        GraphicsContext::zoomLevel = 1;
        GamePanel::forgetClassTexts();   // an earlier test of the process may have made a panel
    }
    // Built together with the fixture object, so it is in place before SetUp loads the texts.
    tsupport::EngineHarness h;
};

TEST_F(PanelClassTest, TheFirstPanelFixesTheClassWideListsInTheLanguageOfThatMoment) {
    const auto first = std::make_shared<GamePanel>();
    EXPECT_EQ(GamePanel::functionTabRows, (Labels{"Thông báo", "Đổi cờ", "Đổi khu vực", "Chat thế giới", "Tài khoản",
                                                  "Cấu hình", "Đổi tài khoản"}));
    EXPECT_EQ(GamePanel::optionsList,
              (Labels{"Tắt âm thanh", "Tăng đồ họa (cho máy mạnh)", "Bàn phím ảo", "Màn hình lớn"}));
    EXPECT_EQ(GamePanel::socialRows, (Labels{"Mã bảo vệ", "Bạn bè", "Kẻ thù", "Tin nhắn", "Nạp tiền"}));
    EXPECT_EQ(GamePanel::rebornList, (Labels{"Tự động hồi sinh"}));
    // Each inner list is one tab and its strings are the lines of that tab's label, so this set
    // means two tabs with two lines each.
    EXPECT_EQ(GamePanel::boxTabs, (LabelSet{{"Rương", "Đồ"}, {"Hành", "Trang"}}));
    EXPECT_EQ(GamePanel::combineTabs, (LabelSet{{"Kết", "hợp"}, {"Hành", "Trang"}}));
    EXPECT_EQ(GamePanel::zoneTabs, (LabelSet{{"Khu", "Vực"}}));
    EXPECT_EQ(GamePanel::mapTabs, (LabelSet{{"Bản", "đồ"}}));
    EXPECT_EQ(GamePanel::tradeTabs, (LabelSet{{"Hành", "Trang"}, {"Item", "cho"}, {"Item", "nhận"}}));
    EXPECT_EQ(GamePanel::petTabs, (LabelSet{{"Đệ", "Tử"}, {"Trạng", "Thái"}, {"Hành", "Trang"}}));

    // Another language later: the class-wide copies stay, a new panel's own copies follow.
    EnglishTexts::load();
    // The second panel takes its tab labels from the class-wide sets, so they stay in the first
    // language, while petCommands is filled per panel from the texts loaded now. One panel can
    // therefore hold both languages.
    const auto second = std::make_shared<GamePanel>();
    EXPECT_EQ(GamePanel::zoneTabs, (LabelSet{{"Khu", "Vực"}}));
    EXPECT_EQ(second->tabLabelsByType[3], GamePanel::zoneTabs);
    EXPECT_EQ(first->petCommands.front(), "Đi theo");
    EXPECT_NE(second->petCommands.front(), "Đi theo");
}

TEST_F(PanelClassTest, TheConstructorLeavesTheTypesTabsAndDefaults) {
    const auto panel = std::make_shared<GamePanel>();
    ASSERT_EQ(panel->tabLabelsByType.size(), 28u);
    const std::pair<int, LabelSet> shared[] = {
        {2, GamePanel::boxTabs},      {3, GamePanel::zoneTabs},  {4, GamePanel::mapTabs},
        {12, GamePanel::combineTabs}, {13, GamePanel::tradeTabs}, {21, GamePanel::petTabs},
    };
    for (const auto& [type, tabs] : shared) EXPECT_EQ(panel->tabLabelsByType[type], tabs) << type;
    // Of the 28 types, four start with no tabs and six take a class-wide set; the other 18 get a
    // single tab with one blank label.
    for (int type = 0; type < 28; ++type) {
        SCOPED_TRACE(type);
        const LabelSet& tabs = panel->tabLabelsByType[type];
        if (type == 0 || type == 1 || type == 5 || type == 6) {
            EXPECT_TRUE(tabs.empty());   // filled by the hero or an opener
        } else if (type != 2 && type != 3 && type != 4 && type != 12 && type != 13 && type != 21) {
            EXPECT_EQ(tabs, (LabelSet{Labels{""}}));
        }
    }
    // Each panel has tab rows of its own.
    panel->tabLabelsByType[7][0][0] = "changed";
    EXPECT_EQ(std::make_shared<GamePanel>()->tabLabelsByType[7], (LabelSet{Labels{""}}));

    // The value -1 stands for none here, as it does for combineEffectState and taskLineCentre
    // below.
    EXPECT_EQ(panel->shopMode, -1);
    EXPECT_TRUE(panel->inputEnabled);
    EXPECT_FALSE(panel->isShown);
    EXPECT_TRUE(panel->combineEffectReady);
    EXPECT_EQ(panel->combineEffectState, -1);
    EXPECT_EQ(panel->taskTextWidth, 140);
    EXPECT_EQ(panel->taskLineCentre, -1);
    EXPECT_EQ(panel->rankColors, (std::array<int32_t, 3>{0x00AA00, 0xE0F812, 0xD80000}));
    EXPECT_EQ(panel->settingsLabels, (Labels{"Tốc độ Game", "Tự động đánh Ak", "Hiện số sao pha lê"}));
    EXPECT_EQ(panel->petCommands,
              (Labels{"Đi theo", "Bảo vệ", "Tấn công", "Về nhà", "Hợp thể", "Hợp thể vĩnh viễn"}));
    EXPECT_TRUE(panel->clanTitle.empty() && panel->clanSubtitle.empty());
    EXPECT_EQ(panel->logLines.size(), 0);
    EXPECT_FALSE(panel->clanMembers);

    ASSERT_TRUE(panel->selectCommand);
    EXPECT_EQ(panel->selectCommand->caption, "Chọn");
    EXPECT_EQ(panel->selectCommand->actionId, 0);
    ASSERT_TRUE(panel->closeCommand);
    EXPECT_TRUE(panel->closeCommand->caption.empty());
    // The close command carries no caption, so its action id is what tells it from the select
    // command, whose id is 0.
    EXPECT_EQ(panel->closeCommand->actionId, GamePanel::kCloseAction);
}

TEST_F(PanelClassTest, TheCloseCommandReachesItsPanelWhileThePanelLives) {
    auto panel = std::make_shared<NotingPanel>();
    const std::shared_ptr<Command> close = panel->closeCommand;
    // Performed through the command's listener, the way a press would reach the panel, and not by
    // calling the panel directly. The logged 1003 is the value of kCloseAction.
    close->listener->perform(close->actionId, close->param);
    EXPECT_EQ(panel->log, (std::vector<std::string>{"perform 1003"}));

    // The command does not keep its panel alive; performed afterwards it does nothing.
    const std::weak_ptr<NotingPanel> gone = panel;
    panel.reset();
    EXPECT_TRUE(gone.expired());
    close->listener->perform(close->actionId, close->param);
}

// Ids, x and y are parallel lists within a region: the same index gives a map and its marker. A
// map added to one list needs an entry at the same place in the other two, and the counts here
// have to follow.
TEST_F(PanelClassTest, TheWorldMapTablesGiveEveryMapAMarker) {
    const size_t counts[] = {16, 14, 14};
    for (size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(GamePanel::mapIdsByRegion[r].size(), counts[r]);
        EXPECT_EQ(GamePanel::mapXByRegion[r].size(), counts[r]);
        EXPECT_EQ(GamePanel::mapYByRegion[r].size(), counts[r]);
    }
    // Single values from the end, the start and the middle of the tables catch a shifted or
    // swapped list that equal sizes would not show.
    EXPECT_EQ(GamePanel::mapIdsByRegion[2].back(), 44);
    EXPECT_EQ(GamePanel::mapXByRegion[0].front(), 39);
    EXPECT_EQ(GamePanel::mapYByRegion[1][8], 192);
}

// The panel keeps the constructor's shopMode of -1 throughout, so the answer depends on the type
// alone.
TEST_F(PanelClassTest, OnlyTypeOneIsAShop) {
    GamePanel panel;
    const std::pair<int32_t, bool> rows[] = {{0, false}, {1, true}, {2, false}, {17, false}};
    for (const auto& [type, shop] : rows) {
        panel.type = type;
        EXPECT_EQ(panel.isShop(), shop) << type;
    }
}

TEST_F(PanelClassTest, TheChatLogKeepsTheTwentyNewestFirst) {
    GamePanel panel;
    std::vector<std::shared_ptr<TextPopup>> lines;
    // One line more than the log holds: the 21st pushes out lines[0], so index 0 is lines[20] and
    // index 19 is lines[1].
    for (int i = 0; i < 21; ++i) {
        lines.push_back(std::make_shared<TextPopup>());
        panel.addLogLineAt(lines.back());
    }
    ASSERT_EQ(panel.logLines.size(), 20);
    EXPECT_EQ(panel.logLines.elementAt(0), lines[20]);
    EXPECT_EQ(panel.logLines.elementAt(19), lines[1]);
}

// A started host: the canvas made its panel while it was built.
class PanelHostTest : public tsupport::HostTest {};

TEST_F(PanelHostTest, TheCanvasPicksThePanelWidthFromItsOwnWidth) {
    // Up to 176 the panel takes the whole canvas width; from 177 on it stays at 176. The rows
    // stand on both sides of that limit.
    const std::pair<int32_t, int32_t> rows[] = {{170, 170}, {175, 175}, {176, 176}, {177, 176}, {400, 176}};
    for (const auto& [canvasWidth, panelWidth] : rows) {
        SCOPED_TRACE(canvasWidth);
        // The screen width is in device pixels, so the wanted canvas width is multiplied by the
        // zoom level for GameCanvas::width to come out as given.
        GuiScale::screenWidth = static_cast<float>(canvasWidth * GraphicsContext::zoomLevel);
        // No row expects 240, so the check passes only if create sets the width itself. The panel
        // is emptied for the same reason.
        GamePanel::panelWidth = 240;
        GameCanvas::panel = nullptr;
        GameCanvas::create();
        EXPECT_EQ(GameCanvas::width, canvasWidth);
        EXPECT_EQ(GamePanel::panelWidth, panelWidth);
        EXPECT_TRUE(GameCanvas::panel);
        EXPECT_FALSE(GameCanvas::panel2);
    }
}

TEST_F(PanelHostTest, LoadImagesLeavesAMissingImageEmpty) {
    const std::string zoom = "res/x" + std::to_string(GraphicsContext::zoomLevel);
    const auto pixels = tsupport::makePixels(4, 4, [](int, int) { return engine::Rgba8{1, 2, 3, 255}; });
    // The images must be on disk under the folder of the current zoom level before loadImages
    // runs. Only these two are written, which leaves the ticket image as one that cannot be found.
    tsupport::writePng(h.resourceRoot(), zoom + "/mainImage/star", 4, 4, pixels);
    tsupport::writePng(h.resourceRoot(), zoom + "/img/map0", 4, 4, pixels);
    GamePanel::loadImages();
    EXPECT_TRUE(GamePanel::imgStar);
    EXPECT_TRUE(GamePanel::worldMapImage);
    EXPECT_FALSE(GamePanel::imgTicket);

    // Without a world map nothing of it is loaded.
    GamePanel::worldMapImage = nullptr;
    GamePanel::mapAvailable = false;
    GamePanel::loadImages();
    EXPECT_FALSE(GamePanel::worldMapImage);
    EXPECT_TRUE(GamePanel::imgStar);
}

TEST_F(PanelHostTest, TheChatInputHandsItsTextOnAndACancelRestoresFreeText) {
    const auto panel = std::make_shared<NotingPanel>();
    panel->chatInput = std::make_shared<ChatInput>();
    const std::shared_ptr<ChatInput> input = panel->chatInput;
    input->initCommands();
    input->listener = panel;
    input->target = "tag";

    // Number mode and a limit of 9 are set so that the cancel further down has something to undo.
    input->textField->setInputMode(TextField::INPUT_NUMERIC);
    input->textField->maxLength = 9;
    input->textField->setText("12");
    // Sending hands the text and the target to the listener and leaves the field empty, which the
    // clear action below depends on.
    input->perform(ChatInput::kSendAction, {});
    EXPECT_EQ(panel->log, (std::vector<std::string>{"submit 12|tag"}));

    // Clear on the now empty text closes the input, which cancels.
    input->isShown = true;
    // On an empty field, clear hides the input and cancels it. The cancel reaches the panel, which
    // puts its own input's field back to free text and the default length.
    input->perform(ChatInput::kClearAction, {});
    EXPECT_FALSE(input->isShown);
    EXPECT_EQ(input->textField->inputMode, TextField::INPUT_ANY);
    EXPECT_EQ(input->textField->maxLength, TextField::kDefaultMaxLength);
    input->listener = nullptr;   // the input is the panel's own: no cycle left behind

    // A panel without an input of its own ignores a cancel.
    GamePanel bare;
    bare.onCancelChat();
    EXPECT_FALSE(bare.chatInput);
}

}  // namespace
