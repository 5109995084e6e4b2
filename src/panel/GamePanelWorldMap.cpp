// The world map of the current region (type 4): opening it over the main panel, its set-up and
// the hero's marker, and its paint.
#include <string>

#include "device/GameMath.h"
#include "device/NoOpHooks.h"
#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/GameCanvas.h"
#include "ui/HintArrow.h"
#include "ui/UiText.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/Monster.h"

namespace {

constexpr int32_t kMapType = 4;
constexpr int32_t kPictureWidth = 250, kPictureHeight = 220;
constexpr int32_t kMarkerBox = 30;
constexpr int32_t kFallbackMarker = 4;   // a task map of another region flares on the fifth marker
constexpr int32_t kTopRight = GraphicsContext::TOP | GraphicsContext::RIGHT;
constexpr int32_t kCentred = GraphicsContext::HCENTER | GraphicsContext::VCENTER;

// The region's row of a marker table; none for a region the tables do not have.
const std::vector<int32_t>* regionRow(const std::array<std::vector<int32_t>, 3>& table) {
    const int32_t r = TileMap::planetId;
    return r >= 0 && r < 3 ? &table[static_cast<size_t>(r)] : nullptr;
}

// Index of the first marker of the region showing that map, -1 none.
int32_t markerOf(int32_t mapId) {
    const std::vector<int32_t>* ids = regionRow(GamePanel::mapIdsByRegion);
    if (!ids) return -1;
    for (size_t i = 0; i < ids->size(); ++i)
        if ((*ids)[i] == mapId) return static_cast<int32_t>(i);
    return -1;
}

// Reads one cell of a marker table. An unknown region, a negative index and a row that is too
// short all give -1, so callers may pass the result of markerOf without checking it.
int32_t markerValue(const std::array<std::vector<int32_t>, 3>& table, int32_t i) {
    const std::vector<int32_t>* row = regionRow(table);
    return row && i >= 0 && static_cast<size_t>(i) < row->size() ? (*row)[static_cast<size_t>(i)] : -1;
}

std::string mapNameOf(int32_t mapId) {
    const auto& names = TileMap::mapNames;
    return mapId >= 0 && static_cast<size_t>(mapId) < names.size() ? names[static_cast<size_t>(mapId)] : "";
}

// A yellow name over a grey shadow, aligned to stay on the picture near its edges.
void drawMapName(GraphicsContext& g, const std::string& name, int32_t x, int32_t y, int32_t leftBelow) {
    if (!BitmapFont::boldYellow) return;
    // With leftBelow 41, a name at x 30 starts at that point, one at 100 is centred on it and one
    // at 230 ends there.
    const int32_t align = x < leftBelow ? BitmapFont::LEFT : x > 219 ? BitmapFont::RIGHT : BitmapFont::CENTER;
    BitmapFont::boldYellow->drawString(g, name, x, y, align, BitmapFont::regularGrey);
}

}  // namespace

// -1 when the current map has no marker in this region; the positions derived from it then lie one
// pixel before the picture's corner.
int32_t GamePanel::heroMarkerX() const { return markerValue(mapXByRegion, markerOf(TileMap::mapId)); }
int32_t GamePanel::heroMarkerY() const { return markerValue(mapYByRegion, markerOf(TileMap::mapId)); }

// Turns the main panel itself into the map by changing its type, so no second panel is involved.
// From then on fireRow leads to closeMapToMain.
void GamePanel::openWorldMap() {
    if (WorldScreen::isMapAbove62() || !mapAvailable) return;
    if (HintArrow::isTaskStep(2, 0)) {
        HintArrow::goToMap = true;
        if (WorldScreen::infoBubbles) WorldScreen::infoBubbles->showChat(UiText::goToFlashingPoint, 0);
    }
    type = kMapType;
    if (static_cast<size_t>(kMapType) < tabLabelsByType.size()) tabLabels = tabLabelsByType[kMapType];
    // Setting both values puts the panel in place at once, without a glide.
    slideTargetX = slideX = 0;
    // Centres the tab strip, so it has to follow the change of labels. Two tabs 40 wide start 40
    // pixels left of the middle.
    tabStartX = contentX + contentWidth / 2 - tabWidth * static_cast<int32_t>(tabLabels.size()) / 2;
    setupWorldMap();
}

void GamePanel::setupWorldMap() {
    if (!mapAvailable) return;
    // panelPlanetId remembers which region worldMapImage shows, so reopening the map in the same
    // region loads nothing. Code that drops the image must also change panelPlanetId, or it will
    // not be loaded again.
    if (TileMap::planetId != TileMap::panelPlanetId) {
        NoOpHooks::logDebug("LOAD TAM HINH");
        worldMapImage = GameCanvas::loadImageWithFallback("/img/map" + std::to_string(TileMap::planetId) + ".png");
        TileMap::panelPlanetId = TileMap::planetId;
    }
    // The origin is the picture point at the view's top left, chosen to put the hero in the
    // middle: a marker at x 150 in a view 176 wide gives 62.
    mapOriginX = heroMarkerX() - contentWidth / 2;
    mapOriginY = heroMarkerY() - contentHeight / 2;
    // The furthest origin that still fills the view: 250 - 176 = 74 for a view 176 wide, and 0
    // when the whole picture fits.
    mapLimitX = contentWidth > kPictureWidth ? 0 : kPictureWidth - contentWidth;
    mapLimitY = contentHeight > kPictureHeight ? 0 : kPictureHeight - contentHeight;
    mapDragOriginX = mapOriginX;
    mapDragOriginY = mapOriginY;
    // The cursor starts on the hero, 5 pixels below the marker, where paintWorldMap centres the
    // head. Without a marker it keeps its old place.
    if (const int32_t k = markerOf(TileMap::mapId); k != -1) {
        mapCursorX = markerValue(mapXByRegion, k) + contentX;
        mapCursorY = markerValue(mapYByRegion, k) + contentY + 5;
    }
    heroMapX = heroMarkerX() + contentX;
    heroMapY = heroMarkerY() + contentY;
    SysUtil::freeMemory();
}

// Paints in two stages. Picture, head, names and flare move with the map's origin; then the
// translation is taken back and the arrows towards the task's map are drawn fixed to the view.
void GamePanel::paintWorldMap(GraphicsContext& g) {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(-mapOriginX, -mapOriginY);
    g.drawImage(worldMapImage, contentX, contentY, 0);

    paintHeadIcon(g, Char::getMyChar()->head, heroMapX, heroMapY + 5, kCentred, 0);
    drawMapName(g, TileMap::mapName, heroMapX, heroMapY - 12, 41);

    const int32_t t = WorldScreen::getPlayerTableValueA();
    // k stays -1 only when there is no task map, and that also leaves out the flare and the
    // arrows.
    int32_t k = -1;
    if (t != -1) {
        k = markerOf(t);
        if (k == -1) k = kFallbackMarker;
    }
    const auto markerX = [&](int32_t i) { return contentX + markerValue(mapXByRegion, i); };
    const auto markerY = [&](int32_t i) { return contentY + markerValue(mapYByRegion, i); };
    // Skipping every fourth tick makes the flare flicker.
    if (k != -1 && GameCanvas::gameTick % 4 != 0) g.drawImage(MapItem::getFlareImage(), markerX(k), markerY(k), kCentred);

    const std::vector<int32_t>* ids = regionRow(mapIdsByRegion);
    const size_t markers = ids ? ids->size() : 0;
    // Finds the marker whose 30-pixel box, centred on it, holds the point; where boxes overlap the
    // first in the table wins. A marker at 100 has its box start at 85. An index comes back only
    // if ids exists, so the callers use *ids without a check.
    const auto markerAt = [&](int32_t px, int32_t py) {
        for (size_t i = 0; i < markers; ++i) {
            const int32_t mx = markerX(static_cast<int32_t>(i)), my = markerY(static_cast<int32_t>(i));
            if (GameMath::pointInRect(mx - kMarkerBox / 2, my - kMarkerBox / 2, kMarkerBox, kMarkerBox, px, py))
                return static_cast<int32_t>(i);
        }
        return -1;
    };
    // With keys the hand is the cursor and is drawn even between markers. On touch it appears only
    // on the marker last pointed at, and not during a drag.
    if (!GameCanvas::isTouch) {
        g.drawImage(imgPointerHand, mapCursorX, mapCursorY, kTopRight);
        if (const int32_t i = markerAt(mapCursorX, mapCursorY); i != -1)
            drawMapName(g, mapNameOf((*ids)[static_cast<size_t>(i)]), markerX(i), markerY(i) - 12, 21);
    } else if (!mapDragging) {
        if (const int32_t i = markerAt(mapViewX, mapViewY); i != -1) {
            g.drawImage(imgPointerHand, markerX(i), markerY(i), kTopRight);
            drawMapName(g, mapNameOf((*ids)[static_cast<size_t>(i)]), markerX(i), markerY(i) - 12, 31);
        }
    }
    // Subtracting the current translation brings it to zero, whatever it was on entry, so the
    // arrows below use plain canvas positions.
    g.translate(-g.getTranslateX(), -g.getTranslateY());

    if (k == -1) return;
    const int32_t kx = markerValue(mapXByRegion, k), ky = markerValue(mapYByRegion, k);
    const auto arrow = [&](int32_t transform, int32_t ax, int32_t ay, int32_t anchor) {
        g.drawRegion(Monster::hpBarImage, 0, 0, 9, 6, transform, ax, ay, anchor);
    };
    const int32_t midY = contentY + contentHeight / 2 - 4, midX = contentX + contentWidth / 2;
    if (contentX + kx < mapOriginX) arrow(GraphicsContext::TRANSFORM_ROT90, contentX + 5, midY, 0);
    if (mapOriginX + contentWidth < contentX + kx)
        arrow(GraphicsContext::TRANSFORM_ROT270, contentX + contentWidth - 5, midY, kTopRight);
    // With the origin at 60 and a view 100 high, a marker at y 40 gets the upper arrow and one at
    // 170 the lower; from 60 to 160 neither is drawn.
    if (ky < mapOriginY) arrow(GraphicsContext::TRANSFORM_FLIP_V, midX, contentY + 5, GraphicsContext::TOP | GraphicsContext::HCENTER);
    if (mapOriginY + contentHeight < ky)
        arrow(GraphicsContext::TRANSFORM_NONE, midX, contentY + contentHeight - 5,
              GraphicsContext::BOTTOM | GraphicsContext::HCENTER);
}
