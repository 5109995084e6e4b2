// ScreenSetup's zoom choice, which logs the canvas's touch flag with the platform's.
#include "ui/ScreenSetup.h"

#include <string>

#include "device/MainPlatform.h"
#include "engine/Engine.h"
#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"

namespace {

const char* boolText(bool b) { return b ? "True" : "False"; }

}  // namespace

void ScreenSetup::chooseZoomLevel(int32_t w, int32_t h) {
    // The product fits in 32 bits up to 46340 x 46340 pixels.
    const int32_t p = w * h;
    // Only the log line needs the engine; the zoom is chosen without it too.
    if (engine::Engine::exists()) {
        engine::Engine::get().log(std::string("isPc: ") + boolText(MainPlatform::isPC) + " | isWindowsPhone: " +
                                  boolText(MainPlatform::isWindowsPhone) + " | W = " + std::to_string(w) + " , H = " +
                                  std::to_string(h) + " = " + std::to_string(p) +
                                  " | Touch: " + boolText(GameCanvas::isTouch));
    }
    int32_t& zoom = GraphicsContext::zoomLevel;
    if (MainPlatform::isWindowsPhone) {
        zoom = p > 2073599 ? 4 : p >= 384001 ? 3 : 2;
    } else if (MainPlatform::isPC) {
        zoom = p > 479999 ? 2 : 1;
    } else if (MainPlatform::isIpod) {
        zoom = 2;
    } else if (p > 2073599) {
        // 1920 x 1080 is 2073600 pixels, one above the bound, so it already gets 4.
        zoom = 4;
    } else if (p > 691199) {
        zoom = 3;
    } else if (p >= 153601) {
        // At 153600 pixels or fewer, such as 480 x 320, no branch assigns and the zoom keeps the
        // value it had before the call.
        zoom = 2;
    }
}
