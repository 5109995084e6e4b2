/*
 * Sizes and places the world screen's popup box: small screens force 126 by 160, others centre the
 * given size, then touch layout and top limits adjust it.
 */
#include <algorithm>

#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"

int32_t WorldScreen::popupX = 0;
int32_t WorldScreen::popupY = 0;

void WorldScreen::placePopupBox(int32_t w, int32_t h) {
    if (GameCanvas::width == 128 || GameCanvas::height <= 208) {
        w = 126;
        h = 160;
    }
    popupWidth = w;
    popupHeight = h;
    popupScroll = 0;
    popupY = halfViewHeight - h / 2;
    popupX = halfViewWidth - w / 2;
    if (GameCanvas::isTouch && !chatOpen) {
        if (GameCanvas::height <= 240) popupY -= 10;
        if (!GameCanvas::isNarrow320 && GameCanvas::currentScreen && GameCanvas::currentScreen == instance) {
            popupWidth = 310;
            popupX = viewWidth / 2 - 155;
        }
    }
    // Screens under 208 high allow a top of -10, taller ones stop at 0, and exactly 208 ends at 10
    // or more.
    popupY = std::max(popupY, -10);
    if (GameCanvas::height > 208) popupY = std::max(popupY, 0);
    if (GameCanvas::height == 208 && popupY <= 9) popupY = 10;
}
