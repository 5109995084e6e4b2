// The view size, camera limits, tile windows and HUD positions, computed from the canvas size
// and the control mode.
#include <algorithm>

#include "device/GameMath.h"
#include "device/RecordStore.h"
#include "panel/GamePanel.h"
#include "ui/ChatInput.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "ui/VirtualJoystick.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

int32_t WorldScreen::viewWidth = 0;
int32_t WorldScreen::viewHeight = 0;
int32_t WorldScreen::halfViewWidth = 0;
int32_t WorldScreen::halfViewHeight = 0;
int32_t WorldScreen::sixthViewWidth = 0;
int32_t WorldScreen::twoThirdsViewHeight = 0;
int32_t WorldScreen::viewHeightLess120 = 0;
int32_t WorldScreen::hudBandHeight = 39;
int32_t WorldScreen::tilesAcross = 0;
int32_t WorldScreen::tilesDown = 0;
int32_t WorldScreen::chatButtonX = 0;
int32_t WorldScreen::chatButtonY = 0;
int32_t WorldScreen::touchPadTop = 0;
int32_t WorldScreen::attackButtonX = 0;
int32_t WorldScreen::attackButtonY = 0;
int32_t WorldScreen::focusButtonX = 0;
int32_t WorldScreen::focusButtonY = 0;
int32_t WorldScreen::skillBarX = -1;
int32_t WorldScreen::skillBarY = 0;
int32_t WorldScreen::skillSlotSize = 0;
std::vector<int32_t> WorldScreen::skillSlotX;
std::vector<int32_t> WorldScreen::skillSlotY;
int32_t WorldScreen::captchaCellSize = 0;
int32_t WorldScreen::statusPanelWidth = 0;
int32_t WorldScreen::hpBarWidth = 0;
int32_t WorldScreen::mpBarWidth = 0;
int32_t WorldScreen::extraBarWidth = 0;
std::vector<std::shared_ptr<Image>> WorldScreen::markerImages;
std::vector<int32_t> WorldScreen::markerX;
std::vector<int32_t> WorldScreen::markerY;
std::vector<int32_t> WorldScreen::markerAge;
std::vector<int32_t> WorldScreen::markerFrame;
std::vector<int32_t> WorldScreen::markerDx;

// The map must be loaded first: tile size and map dimensions feed the camera limits and the tile
// windows. The order inside matters too, as each block uses values set above it.
void WorldScreen::initLayout(int32_t x, int32_t y) {
    const int32_t W = GameCanvas::width, H = GameCanvas::height;
    const int32_t tile = TileMap::tileSize;
    viewWidth = W;
    viewHeight = H;
    hudBandHeight = 39;
    halfViewWidth = W / 2;
    halfViewHeight = H / 2;
    sixthViewWidth = W / 6;
    twoThirdsViewHeight = 2 * H / 3;
    viewHeightLess120 = H - 120;
    // Whole tiles plus two spare, plus one for a partial tile. A width of 320 with tiles of 24
    // gives 13 + 2 + 1 = 16.
    tilesAcross = W / tile + 2 + (W % tile != 0 ? 1 : 0);
    tilesDown = H / tile + 2;
    // The limit keeps the last tile column out of view: 100 tiles of 24 and a width of 320 give 24
    // * 99 - 320 = 2056.
    camMaxX = tile * (TileMap::tilesWide - 1) - W;
    camMaxY = tile * (TileMap::tilesHigh - 1) - H;

    const std::shared_ptr<Char> hero = Char::getMyChar();
    // The pair -1, -1 means no given position: the camera is placed from the hero.
    if (x == -1 && y == -1) {
        // The view leads by a sixth of its width in the facing direction. At width 320, a hero at
        // x 500 facing 1 gives 500 + 53 - 160 = 393.
        camX = camTargetX = hero->x + sixthViewWidth * hero->dir - halfViewWidth;
        camY = camTargetY = hero->y - twoThirdsViewHeight;
    } else {
        camX = camTargetX = x + sixthViewWidth * hero->dir - viewHeightLess120;
        camY = camTargetY = y - twoThirdsViewHeight;
    }
    camStartY = camY;
    // Position and target are clamped together, so no easing starts after a layout. The upper
    // limit is applied last and wins on a map smaller than the view.
    if (camX <= 23) camX = camTargetX = 24;
    if (camX > camMaxX) camX = camTargetX = camMaxX;
    if (camY < 0) camY = camTargetY = 0;
    if (camY > camMaxY) camY = camTargetY = camMaxY;

    firstTileX = std::max(camX / tile - 1, 0);
    lastTileX = tilesAcross + firstTileX;
    firstTileY = std::max(camY / tile, 0);
    lastTileY = std::min(tilesDown + camY / tile, TileMap::tilesHigh - 1);

    // The active span is four times the visible one but never more than the map, which keeps
    // updateCamera from computing a negative first tile when it pushes the window back.
    TileMap::activeSpanX = std::min((lastTileX - firstTileX) * 4, TileMap::tilesWide);
    TileMap::activeSpanY = std::min((lastTileY - firstTileY) * 4, TileMap::tilesHigh);
    TileMap::activeFirstX = std::max((hero->x - 2 * W) / tile, 0);
    // Here the window is merely cut at the map edge; updateCamera later shifts it back to its full
    // span.
    TileMap::activeLastX = std::min(TileMap::activeFirstX + TileMap::activeSpanX, TileMap::tilesWide);
    TileMap::activeFirstY = std::max((hero->y - 2 * H) / tile, 0);
    TileMap::activeLastY = std::min(TileMap::activeFirstY + TileMap::activeSpanY, TileMap::tilesHigh);

    const std::shared_ptr<ChatInput> chat = ChatInput::getInstance();
    chat->listener = getInstance();
    if (chat->textField) chat->textField->y = H - chat->textField->h - 35;
    chat->initCommands();

    touchPadTop = H - 88;
    if (W <= 240) {
        chatButtonX = W - 35;
        chatButtonY = 5;
    } else {
        chatButtonX = W - 40;
        chatButtonY = 2;
    }
    focusButtonX = W - 37;
    focusButtonY = touchPadTop - 1;
    attackButtonX = W - 55;
    attackButtonY = touchPadTop + 35;
    // Wide canvases move both buttons in from the right edge and up.
    if (W > 449) {
        attackButtonX -= 10;
        attackButtonY -= 5;
        focusButtonX -= 10;
        focusButtonY -= 12;
    }
    // Must follow the button positions above, because the analog layout reached through this call
    // overwrites them.
    initHudArrays();
    captchaCellSize = W < 201 ? 30 : 40;
    const int32_t viewChat = RecordStore::loadByte("viewchat");
    // A loaded value of -1 counts as on, the same as 1; other values hide the world chat.
    if (const std::shared_ptr<GamePanel> panel = GameCanvas::panel) panel->showWorldChat = viewChat == -1 || viewChat == 1;
}

void WorldScreen::initHudArrays() {
    const int32_t W = GameCanvas::width, H = GameCanvas::height;
    const size_t n = kSkillSlots;
    skillSlotX.assign(n, 0);
    skillSlotY.assign(n, 0);
    skillSlotSize = W <= 320 ? 30 : 40;
    skillBarX = 17;
    skillBarY = H - 40;
    if (joystick && joystick->isSmall && isAnalog) {
        beanButtonX = skillSlotSize * static_cast<int32_t>(n);
        beanButtonY = H - 40;
    } else {
        beanButtonX = W - 45;
        beanButtonY = H - 45;
    }
    // Has to run before the loop below, since a large joystick changes the slot size to 35 and the
    // slot positions are multiples of it: 0, 35, 70 and so on.
    layoutJoystickButtons();
    for (size_t i = 0; i < n; ++i) {
        skillSlotX[i] = static_cast<int32_t>(i) * skillSlotSize;
        skillSlotY[i] = skillBarY;
    }
}

void WorldScreen::layoutJoystickButtons() {
    // Without analog control the positions already set by initLayout and initHudArrays stand.
    if (!isAnalog) return;
    const int32_t W = GameCanvas::width, H = GameCanvas::height;
    attackButtonX = focusButtonX = W - 45;
    if (joystick && joystick->isLarge) {
        skillSlotSize = 35;
        skillBarX = joystick->baseX - 20;
        beanButtonX = W - 90;
    } else if (joystick && joystick->isMedium) {
        beanButtonX = W - 90;
    }
    // The two buttons share one column, with the focus button 45 pixels above the attack button.
    focusButtonY = H - 90;
    attackButtonY = H - 45;
}

void WorldScreen::initHudMetrics() {
    initMarkerArrays();
    GameMath::init();
    statusPanelWidth = 84;
    hpBarWidth = 66;
    extraBarWidth = 61;
    mpBarWidth = 59;
}

void WorldScreen::initMarkerArrays() {
    // The three images are loaded on the first call only, while the marker slots below are reset
    // on every call.
    if (markerImages.empty()) {
        for (int32_t i = 0; i < 3; ++i) markerImages.push_back(GameCanvas::loadImage("/e/sp" + std::to_string(i) + ".png"));
    }
    markerX.assign(kMarkerSlots, 0);
    markerY.assign(kMarkerSlots, 0);
    markerAge.assign(kMarkerSlots, -1);
    markerFrame.assign(kMarkerSlots, 0);
    markerDx.assign(kMarkerSlots, 0);
}
