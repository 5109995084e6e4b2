// The canvas and the text table hand down what the services below them read of the game.
#include <gtest/gtest.h>

#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "gfx/CanvasHooks.h"
#include "gfx/ImageCache.h"
#include "net/ImageRequests.h"
#include "sound/AudioPlayer.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"

namespace {

// Copies the canvas statics when built and writes them back when destroyed, so the values a test
// sets do not reach later tests, even when a failed ASSERT returns early. Build it before the
// first assignment.
struct CanvasState {
    int32_t width = GameCanvas::width, height = GameCanvas::height;
    int64_t coarseTime = GameCanvas::coarseTime;
    bool lowGraphics = GameCanvas::lowGraphics, soundOn = GameCanvas::isSoundOn;
    ~CanvasState() {
        GameCanvas::width = width;
        GameCanvas::height = height;
        GameCanvas::coarseTime = coarseTime;
        GameCanvas::lowGraphics = lowGraphics;
        GameCanvas::isSoundOn = soundOn;
    }
};

TEST(ServiceHooks, TheCanvasHandsDownItsSizeClockSwitchesAndLoader) {
    const CanvasState keep;
    ASSERT_NE(SysUtil::imageLoader, nullptr);
    ASSERT_NE(AudioPlayer::soundOn, nullptr);
    // Two rounds with different values, so a hook that returned a constant or a value copied
    // earlier would fail one of them.
    for (const bool on : {false, true}) {
        GameCanvas::width = on ? 320 : 7;
        GameCanvas::height = on ? 240 : 9;
        // Milliseconds: the whole division below gives 61 for 61'999 and 1 for 1'000, so the clock
        // rounds down.
        GameCanvas::coarseTime = on ? 61'999 : 1'000;
        GameCanvas::lowGraphics = on;
        GameCanvas::isSoundOn = on;
        EXPECT_EQ(CanvasHooks::canvasWidth(), GameCanvas::width);
        EXPECT_EQ(CanvasHooks::canvasHeight(), GameCanvas::height);
        EXPECT_EQ(ImageCache::nowSeconds(), GameCanvas::coarseTime / 1000);
        EXPECT_EQ(CanvasHooks::isLowGraphics(), on);
        EXPECT_EQ(AudioPlayer::soundOn(), on);
    }
}

TEST(ServiceHooks, MoneyFormatsReadTheLanguagesUnits) {
    // The addresses are compared, not the texts: GameMath reads the unit through the pointer, so a
    // change to UiText::mil shows in the next formatMoney.
    ASSERT_EQ(GameMath::millionUnit, &UiText::mil);
    ASSERT_EQ(GameMath::billionUnit, &UiText::bil);
    const std::string mil = UiText::mil;
    UiText::mil = "M";
    // An EXPECT, so the old unit is put back below even when this fails.
    EXPECT_EQ(GameMath::formatMoney(2'500'000), "2,5M");
    UiText::mil = mil;
}

TEST(ServiceHooks, TheGameInstallsSysUtilsShortcutsAndTheImageRequests) {
    EXPECT_NE(SysUtil::imageLoader, nullptr);
    EXPECT_NE(SysUtil::animImageMaker, nullptr);
    EXPECT_NE(SysUtil::quickSlotPainter, nullptr);
    EXPECT_NE(SysUtil::raiseFlag, nullptr);
    EXPECT_EQ(ImageRequests::get(), RequestSender::getInstance().get());
}

}  // namespace
