// The HUD layout: view and button positions by screen size, the joystick mode, the chat-view
// setting and the status metrics.
#include "panel/GamePanel.h"
#include "ui/VirtualJoystick.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

using HudLayoutTest = WorldTest;

// One row of expected layout: the canvas size, then the values initLayout must derive from it. The
// insets come from the right and bottom edges and differ by size: the chat button is 35 pixels in
// on 240 (205) but 40 in on 1024 (984).
struct Screen {
    int32_t w, h;
    int32_t chatX, chatY;
    // The slot value is checked twice, as the slot size and as the step between the five slots, so
    // 30 expects x offsets 0, 30, 60, 90 and 120, which are not shifted by barX.
    int32_t barX, barY, slot;
    int32_t beanX, beanY;
    int32_t captcha;
    // The three rows fit the width divided by 24, rounded up, plus 2: 1024 gives 43 + 2 = 45 and
    // 200 gives 9 + 2 = 11.
    int32_t tilesAcross;
};

TEST_F(HudLayoutTest, PositionsFollowTheScreenSize) {
    const Screen screens[] = {
        {240, 320, 205, 5, 17, 280, 30, 195, 275, 40, 12},
        {1024, 600, 984, 2, 17, 560, 40, 979, 555, 40, 45},
        {200, 240, 165, 5, 17, 200, 30, 155, 195, 30, 11},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        // The canvas must have its new size before initLayout runs, because the layout is derived
        // from it.
        sizeCanvas(s.w, s.h);
        WorldScreen::initLayout(-1, -1);
        EXPECT_EQ(WorldScreen::viewWidth, s.w);
        EXPECT_EQ(WorldScreen::viewHeight, s.h);
        EXPECT_EQ(std::make_pair(WorldScreen::chatButtonX, WorldScreen::chatButtonY), std::make_pair(s.chatX, s.chatY));
        EXPECT_EQ(std::make_pair(WorldScreen::skillBarX, WorldScreen::skillBarY), std::make_pair(s.barX, s.barY));
        EXPECT_EQ(WorldScreen::skillSlotSize, s.slot);
        EXPECT_EQ(std::make_pair(WorldScreen::beanButtonX, WorldScreen::beanButtonY), std::make_pair(s.beanX, s.beanY));
        EXPECT_EQ(WorldScreen::captchaCellSize, s.captcha);
        EXPECT_EQ(WorldScreen::tilesAcross, s.tilesAcross);
        const std::vector<int32_t> slotsX = {0, s.slot, 2 * s.slot, 3 * s.slot, 4 * s.slot};
        EXPECT_EQ(WorldScreen::skillSlotX, slotsX);
        EXPECT_EQ(WorldScreen::skillSlotY, std::vector<int32_t>(5, s.barY));
    }
}

// Expects the attack button 65 and 58 pixels in from the right and bottom edges at 1024 x 600, but
// 55 and 53 at 240 x 320.
TEST_F(HudLayoutTest, WideScreensMoveTheTouchButtonsInward) {
    sizeCanvas(1024, 600);
    WorldScreen::initLayout(-1, -1);
    EXPECT_EQ(std::make_pair(WorldScreen::attackButtonX, WorldScreen::attackButtonY), std::make_pair(959, 542));
    EXPECT_EQ(std::make_pair(WorldScreen::focusButtonX, WorldScreen::focusButtonY), std::make_pair(977, 499));
    sizeCanvas(240, 320);
    WorldScreen::initLayout(-1, -1);
    EXPECT_EQ(std::make_pair(WorldScreen::attackButtonX, WorldScreen::attackButtonY), std::make_pair(185, 267));
    EXPECT_EQ(std::make_pair(WorldScreen::focusButtonX, WorldScreen::focusButtonY), std::make_pair(203, 231));
}

TEST_F(HudLayoutTest, TheJoystickModeMovesTheButtonsAndALargeJoystickShrinksTheSlots) {
    sizeCanvas(1024, 600);
    WorldScreen::joystick = std::make_shared<VirtualJoystick>();
    WorldScreen::isAnalog = true;
    WorldScreen::initHudArrays();
    EXPECT_EQ(WorldScreen::skillSlotSize, 35);
    // The bar is expected relative to the joystick, so the joystick object has to exist before
    // initHudArrays.
    EXPECT_EQ(WorldScreen::skillBarX, WorldScreen::joystick->baseX - 20);
    EXPECT_EQ(WorldScreen::beanButtonX, 1024 - 90);
    EXPECT_EQ(std::make_pair(WorldScreen::attackButtonX, WorldScreen::attackButtonY), std::make_pair(979, 555));
    EXPECT_EQ(std::make_pair(WorldScreen::focusButtonX, WorldScreen::focusButtonY), std::make_pair(979, 510));

    // Going back to the plain mode must restore both the 40-pixel slots and the fixed bar
    // position, so no joystick value may linger.
    WorldScreen::isAnalog = false;
    WorldScreen::initHudArrays();
    EXPECT_EQ(WorldScreen::skillSlotSize, 40);
    EXPECT_EQ(WorldScreen::skillBarX, 17);
}

TEST_F(HudLayoutTest, TheChatViewRecordDecidesWhetherChatLinesShow) {
    const struct {
        const char* name;
        int32_t stored;   // -1: no record
        bool shown;
    } rows[] = {{"missing", -1, true}, {"1", 1, true}, {"0", 0, false}, {"2", 2, false}};
    ASSERT_TRUE(GameCanvas::panel);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Deleting first gives the "missing" row a true absence and keeps a byte from an earlier
        // row out of this one.
        RecordStore::deleteRecord("viewchat");
        if (r.stored >= 0) RecordStore::saveByte("viewchat", static_cast<int8_t>(r.stored));
        // Starting from the opposite value makes a layout call that never touches the flag fail.
        GameCanvas::panel->showWorldChat = !r.shown;
        WorldScreen::initLayout(-1, -1);
        EXPECT_EQ(GameCanvas::panel->showWorldChat, r.shown);
    }
}

TEST_F(HudLayoutTest, MetricsEmptyTheMarkerSlotsAndSetTheBarWidths) {
    // Starts from used slots, so the -1 values below must come from the call.
    WorldScreen::markerAge = {4, 2};
    WorldScreen::initHudMetrics();
    EXPECT_EQ(WorldScreen::markerAge, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(WorldScreen::markerImages.size(), 3u);
    EXPECT_EQ(WorldScreen::statusPanelWidth, 84);
    EXPECT_EQ(WorldScreen::hpBarWidth, 66);
    EXPECT_EQ(WorldScreen::mpBarWidth, 59);
    EXPECT_EQ(WorldScreen::extraBarWidth, 61);
}

TEST_F(HudLayoutTest, APointPlacesTheCameraByTheViewHeightLess120) {
    hero->dir = -1;
    WorldScreen::initLayout(true, 1000, 400);
    // Works out to 1000 - 40 - 200 = 760, and the target must match it at once so that the camera
    // has no distance left to scroll.
    EXPECT_EQ(WorldScreen::camX, 1000 - 40 - (320 - 120));
    EXPECT_EQ(WorldScreen::camTargetX, WorldScreen::camX);
    EXPECT_EQ(WorldScreen::camY, 400 - 213);
}

}  // namespace
}  // namespace worldtest
