// The world frame: backdrop, tiles and the world's objects in their layers, then the HUD.
#include <algorithm>
#include <exception>

#include "device/MainPlatform.h"
#include "engine/Log.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "panel/GamePanel.h"
#include "ui/ChatBubble.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "world/TileMap.h"
#include "world/TransportAnimation.h"
#include "world/WeatherEffects.h"
#include "world/WorldScreen.h"
#include "world/WorldScreenParts.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectData.h"
#include "world/objects/effects/EffectObject.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/Monster.h"

// Goes back to zero at the start of each paint call, even one that then returns because world
// painting is off.
int32_t WorldScreen::effectPaintCount = 0;

namespace {

using namespace worldscreen;

// A character whose paint throws is left out of this frame; the others still paint.
template <typename F>
void guarded(Char& c, F&& f) {
    try {
        f(c);
    } catch (const std::exception& e) {
        engine::log::write(std::string("world paint: ") + e.what());
    }
}

// While this holds, paint leaves out the other characters' shadows, bodies and skill passes; the
// hero and the chat bubbles still paint.
bool shopShowing() {
    return GameCanvas::panel && GameCanvas::panel->isShown && GameCanvas::panel->isShop();
}

// The skill pass: one animation step, then the mount's front layer over it.
void paintSkillExtras(GraphicsContext& g, Char& c) {
    if (!c.inSkillAnimation()) return;
    c.paintCharWithSkill(g);
    c.paintMountFront(g);
}

// The bubble sits at the character's height above its y, raised further by lift: y 300, height 32
// and lift 5 give 263. NPCs pass the object offset as lift, characters pass 0.
void paintBubble(GraphicsContext& g, Char& c, int32_t lift) {
    if (c.chatBubble) c.chatBubble->paint(g, c.x, c.y - c.height - lift, c.dir);
}

// pick is a plain function pointer, so the lambdas handed in cannot capture; wanted carries the
// layer to them instead. Effects with imageId -1 are skipped whatever their layer.
void paintMapEffectsWhere(GraphicsContext& g, bool (*pick)(int32_t layer, int32_t wanted), int32_t wanted) {
    forEachLive(TileMap::effects, [&](EffectData& e) {
        if (e.imageId != -1 && pick(e.layer, wanted)) e.paint(g);
    });
}

}  // namespace

// The order of calls is the layering, back to front, so moving a call changes what covers what.
// The backdrop and the dimming come before the camera translate and use screen coordinates; the
// world passes after it use map coordinates.
void WorldScreen::paint(GraphicsContext& g) {
    effectPaintCount = 0;
    if (!worldPaintOn) return;
    // A true result means the flash stands in for the whole frame, so neither the world nor the
    // HUD paints.
    if (paintFlashFrame(g)) return;
    GameCanvas::paintBackdrop(g);
    if ((dimWorld || runningTextShown) && TileMap::backdropType != 3) paintDimBackground(g);

    // The shake lasts one painted frame per count and cycles through four offsets: a count of 6
    // uses entries 2, 1, 0, 3, 2, 1 and then stops. Both tables need at least four entries.
    if (screenShake >= 1) {
        const size_t i = static_cast<size_t>(screenShake % 4);
        g.translate(tableA[i] - camX, tableB[i] - camY);
        --screenShake;
    } else {
        g.translate(-camX, -camY);
    }
    // Adds to the camera translate: 3 pixels right on every third tick, 3 left on the two ticks
    // between.
    if (shockwaveOn) g.translate(GameCanvas::gameTick % 3 == 0 ? 3 : -3, 0);

    WeatherEffects::paintBackLayer(g);
    EffectTable::paintEffects(g, 1);
    TileMap::paint(g);
    TileMap::paintTopTiles(g);

    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (TileMap::mapId == 128) {
        forEachLive(charList, [&](Char& c) {
            if (c.paused) c.paintPartIcon(g, c.x, c.y, 0);
        });
        if (hero->paused) hero->paintPartIcon(g, hero->x, hero->y, 0);
    }
    paintMapEffects(g, 2);

    // The menu position is in screen coordinates, so adding camX and camY cancels the camera
    // translate. A shake or shockwave still moves the button with the world.
    if (GameCanvas::isTouch && hero->cmdMenu) {
        const bool pressed = GameScreen::pressedSoftKey == 20;
        g.drawImage(pressed ? imgChatButtonPressed : imgChatButton, camX + hero->cmdMenu->x, camY + hero->cmdMenu->y,
                    DrawConstants::VCENTER_HCENTER);
    }

    WeatherEffects::paintMiddleLayer(g);
    forEachLive(TransportAnimation::list, [&](TransportAnimation& t) { t.paintHole(g); });
    // An NPC with hp below 1 casts no shadow but is still painted by the next pass.
    forEachLive(npcList, [&](Npc& n) {
        if (n.hp >= 1) guarded(n, [&](Char& ch) { ch.paintShadow(g); });
    });
    forEachLive(npcList, [&](Npc& n) { n.paint(g); });

    // Everything up to the matching negative translate is shifted by this offset. An early return
    // between the two would leave the markers, effects and bubbles after them displaced.
    const int32_t offsetY = GameCanvas::objectOffsetY;
    g.translate(0, offsetY);
    const bool othersHidden = shopShowing();
    if (!othersHidden) forEachLive(charList, [&](Char& c) {
        guarded(c, [&](Char& ch) {
            if (ch.trackShadow) ch.paintShadow(g);
        });
    });
    // The hero paints after the list, so it lies over the other characters, and its shadow does
    // not depend on trackShadow.
    guarded(*hero, [&](Char& ch) { ch.paintShadow(g); });
    EffectTable::paintEffects(g, 2);
    forEachLive(monsterList, [&](Monster& m) { m.paint(g); });
    forEachLive(TransportAnimation::list, [&](TransportAnimation& t) { t.paint(g); });
    if (!othersHidden) forEachLive(charList, [&](Char& c) { guarded(c, [&](Char& ch) { ch.paint(g); }); });
    guarded(*hero, [&](Char& ch) { ch.paint(g); });
    // The skill passes wait until the bodies are down, so no character's body covers a skill
    // animation.
    guarded(*hero, [&](Char& ch) { paintSkillExtras(g, ch); });
    if (!othersHidden) forEachLive(charList, [&](Char& c) { guarded(c, [&](Char& ch) { paintSkillExtras(g, ch); }); });
    forEachLive(itemList, [&](MapItem& item) { item.paint(g); });
    g.translate(0, -offsetY);

    paintMarkers(g);
    paintEffectObjects(g);
    paintMapEffects(g, 3);
    forEachLive(npcList, [&](Npc& n) { n.paintNpc(g); });
    EffectTable::paintEffects(g, 3);

    // Bubbles get their own pass after the objects, so a character standing in front does not hide
    // what another one says.
    forEachLive(npcList, [&](Npc& n) { guarded(n, [&](Char& ch) { paintBubble(g, ch, offsetY); }); });
    forEachLive(charList, [&](Char& c) { guarded(c, [&](Char& ch) { paintBubble(g, ch, 0); }); });
    guarded(*hero, [&](Char& ch) { paintBubble(g, ch, 0); });

    WeatherEffects::paintFrontLayer(g);
    // Picks up each layer from 4 upwards; the lower ones it needs were painted by number earlier,
    // and the second argument is ignored here.
    paintMapEffectsWhere(g, [](int32_t layer, int32_t) { return layer >= 4; }, 4);
    PopupBox::paintAll(g);
    paintEventBar(g);
    WeatherEffects::paintStrip(g);
    const bool kind0Weather = WeatherEffects::hasKind(WeatherEffects::RAIN);
    if (GraphicsContext::zoomLevel >= 2 && !MainPlatform::isIpod && !MainPlatform::isIphone4 && !kind0Weather && !dimWorld)
        paintForeground(g);

    resetClipTall(g);
    paintHud(g);
}

void WorldScreen::paintDimBackground(GraphicsContext& g) {
    if (!GameCanvas::lowGraphics) g.drawDimOverlay(imgDim, 0, 0, GameCanvas::width, GameCanvas::height);
}

void WorldScreen::paintMarkers(GraphicsContext& g) {
    // addMarker sets the arrays up on first use, so they may still be empty here. The shortest one
    // bounds the loop, which keeps every index below valid.
    const size_t slots = std::min({markerAge.size(), markerFrame.size(), markerX.size(), markerY.size(),
                                   markerDx.size(), static_cast<size_t>(kMarkerSlots)});
    for (size_t i = 0; i < slots; ++i) {
        // An age of -1 marks a free slot.
        if (markerAge[i] == -1) continue;
        const int32_t frame = markerFrame[i];
        if (frame < 0 || static_cast<size_t>(frame) >= markerImages.size()) continue;
        const std::shared_ptr<Image>& img = markerImages[static_cast<size_t>(frame)];
        if (!img) continue;
        if (markerDx[i] == 1) {
            g.drawImage(img, markerX[i], markerY[i], DrawConstants::VCENTER_HCENTER);
        } else {
            g.drawRegion(img, 0, 0, img->getWidth(), img->getHeight(), 2, markerX[i], markerY[i],
                         DrawConstants::VCENTER_HCENTER);
        }
    }
}

void WorldScreen::paintEffectObjects(GraphicsContext& g) {
    EffectObject::paintWorldLists(g);
}

// Paints the effects of exactly this layer. On map 48, layer 3 also brings a row of the first
// backdrop image, unless low graphics is on.
void WorldScreen::paintMapEffects(GraphicsContext& g, int32_t layer) {
    paintMapEffectsWhere(g, [](int32_t l, int32_t wanted) { return l == wanted; }, layer);
    if (layer != 3 || TileMap::mapId != 48 || GameCanvas::lowGraphics) return;
    if (GameCanvas::backdropLayerWidths.empty() || GameCanvas::backdropLayerHeights.empty() ||
        GameCanvas::backdropLayerImages.empty())
        return;
    const int32_t w = GameCanvas::backdropLayerWidths[0];
    if (w <= 0) return;
    const int32_t y = TileMap::pixelHeight - GameCanvas::backdropLayerHeights[0] - 70;
    // The extra copy covers what the division drops: a map 1000 wide with a 300 wide image needs
    // 1000 / 300 + 1 = 4 copies, reaching 1200. The width check above keeps the divisor positive.
    const int32_t copies = TileMap::pixelWidth / w + 1;
    for (int32_t k = 0; k < copies; ++k)
        g.drawImage(GameCanvas::backdropLayerImages[0], k * w, y, DrawConstants::TOP_LEFT);
}

void WorldScreen::paintForeground(GraphicsContext& g) {
    const std::shared_ptr<Image>& img = TileMap::topImage;
    if (TileMap::tileSetId == 28 || !img) return;
    const int32_t w = img->getWidth();
    const int32_t h = img->getHeight();
    // At least one copy is tried, even when the map is narrower than an image and its 50 pixel
    // gap.
    const int32_t n = std::max(1, TileMap::pixelWidth / (w + 50));
    for (int32_t k = 1; k <= n; ++k) {
        // The camera translate has already taken off camX, and this takes off half of it again, so
        // the foreground slides one and a half times as fast as the map. With w 200, camX 300 and
        // k 2, x is 250 - 150 + 100 = 200.
        const int32_t x = (w + 50) * (k - 1) - camX / 2 + 100;
        // Skips copies wholly outside the view; h - 20 is the image's lower edge, as it is drawn
        // from y -20.
        if (x + w >= camX && x <= camX + GameCanvas::width && h - 20 >= camY && GameCanvas::height + camY >= -20)
            g.drawImage(img, x, -20, DrawConstants::TOP_LEFT);
    }
}
