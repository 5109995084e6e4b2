/*
 * Checks how a zoom level is chosen from the screen's pixel count and the platform flags, and how
 * the logical size follows from it. Screen size, zoom level and platform flags are static state
 * shared by the cases, so each test sets what it depends on before it calls chooseZoomLevel or
 * builds a ScreenSetup. The constructor chooses a zoom too, while getWidth and getHeight work from
 * the size and zoom in force at the call.
 */
#include <gtest/gtest.h>

#include "gfx/GraphicsContext.h"
#include "gfx/GuiScale.h"
#include "host/Main.h"
#include "ui/ScreenSetup.h"

namespace {

enum class Platform { Phone, Desktop, WindowsPhone, Ipod };

// Writes all three flags on each call, so no platform lingers from the case before; Phone is the
// state with none of them set.
void setPlatform(Platform p) {
    Main::isPC = p == Platform::Desktop;
    Main::isWindowsPhone = p == Platform::WindowsPhone;
    Main::isIpod = p == Platform::Ipod;
}

struct ZoomCase {
    const char* name;
    Platform platform;
    int32_t w, h;
    int32_t zoom;
};

TEST(ScreenSetup, ZoomLevelFromPixelCountAndPlatform) {
    // Rows one pixel apart pin the limits: a phone stays at 1 up to 320 x 480 = 153600 pixels and
    // gets 2 from 153601, but gets 3 at exactly 691200.
    const ZoomCase cases[] = {
        {"phone 320x480 keeps 1", Platform::Phone, 320, 480, 1},
        {"phone P=153601", Platform::Phone, 153601, 1, 2},
        {"phone 480x800", Platform::Phone, 480, 800, 2},
        {"phone P=691199", Platform::Phone, 691199, 1, 2},
        {"phone P=691200", Platform::Phone, 691200, 1, 3},
        {"phone 720x1280", Platform::Phone, 720, 1280, 3},
        {"phone P=2073599", Platform::Phone, 2073599, 1, 3},
        {"phone P=2073600", Platform::Phone, 2073600, 1, 4},
        {"phone 1080x1920", Platform::Phone, 1080, 1920, 4},
        {"ipod any size", Platform::Ipod, 320, 480, 2},
        {"ipod large", Platform::Ipod, 1080, 1920, 2},
        {"desktop P=479999", Platform::Desktop, 479999, 1, 1},
        {"desktop P=480000", Platform::Desktop, 480000, 1, 2},
        {"desktop 1024x600", Platform::Desktop, 1024, 600, 2},
        {"desktop 240x320", Platform::Desktop, 240, 320, 1},
        {"windows phone small", Platform::WindowsPhone, 100, 100, 2},
        {"windows phone P=384000", Platform::WindowsPhone, 384000, 1, 2},
        {"windows phone P=384001", Platform::WindowsPhone, 384001, 1, 3},
        {"windows phone P=2073599", Platform::WindowsPhone, 2073599, 1, 3},
        {"windows phone P=2073600", Platform::WindowsPhone, 2073600, 1, 4},
    };
    for (const ZoomCase& c : cases) {
        setPlatform(c.platform);
        // Needed because a small phone screen leaves the zoom untouched and would otherwise show
        // the value of the preceding case.
        GraphicsContext::zoomLevel = 1;
        ScreenSetup::chooseZoomLevel(c.w, c.h);
        EXPECT_EQ(GraphicsContext::zoomLevel, c.zoom) << c.name;
    }
}

TEST(ScreenSetup, SmallPhoneScreenKeepsTheZoomLevelItHad) {
    setPlatform(Platform::Phone);
    GraphicsContext::zoomLevel = 3;
    ScreenSetup::chooseZoomLevel(320, 480);
    EXPECT_EQ(GraphicsContext::zoomLevel, 3);
}

struct SizeCase {
    float w, h;
    int32_t zoom;
    int32_t logicalW, logicalH;
};

TEST(ScreenSetup, LogicalSizeKeepsTheRemainder) {
    // The size is cut to a whole number and divided by the zoom, then the remainder is added to
    // the quotient. That is not rounding up: 1280 at zoom 3 gives 426 + 2 = 428.
    const SizeCase cases[] = {
        {1080, 1920, 4, 270, 480}, {720, 1280, 3, 240, 428}, {480, 800, 2, 240, 400},
        {320, 480, 1, 320, 480},   {1024, 600, 2, 512, 300}, {240, 320, 1, 240, 320},
        {1281, 1282, 3, 427, 428}, {1281.9f, 7, 2, 640 + 1, 3 + 1},
    };
    ScreenSetup s = [] {
        GuiScale::screenWidth = GuiScale::screenHeight = 0;
        return ScreenSetup();
    }();
    for (const SizeCase& c : cases) {
        GuiScale::screenWidth = c.w;
        GuiScale::screenHeight = c.h;
        GraphicsContext::zoomLevel = c.zoom;
        EXPECT_EQ(s.getWidth(), c.logicalW) << c.w << " at zoom " << c.zoom;
        EXPECT_EQ(s.getHeight(), c.logicalH) << c.h << " at zoom " << c.zoom;
    }
}

TEST(ScreenSetup, ConstructingChoosesFromTheTruncatedScreenSize) {
    setPlatform(Platform::Desktop);
    GraphicsContext::zoomLevel = 1;
    // Multiplying before cutting would give about 480481 pixels, past the desktop limit of 480000,
    // and so zoom 2.
    GuiScale::screenWidth = 1024.7f;
    GuiScale::screenHeight = 468.9f;  // 1024 x 468 = 479232: still zoom 1
    ScreenSetup a;
    EXPECT_EQ(GraphicsContext::zoomLevel, 1);
    GuiScale::screenHeight = 469;      // 480256
    ScreenSetup b;
    EXPECT_EQ(GraphicsContext::zoomLevel, 2);
    EXPECT_EQ(b.getWidth(), 512);
    EXPECT_EQ(b.getHeight(), 234 + 1);
}

}  // namespace
