// Two drawings besides the panel itself: the picture inside the description popup with its
// better/worse marker, and the combine scene that stands in for the panel while it plays.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "ui/ChatBubble.h"
#include "ui/ChatPopup.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectObject.h"
#include "world/objects/effects/PartFrameList.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/MapItem.h"

namespace {

constexpr int32_t kCentred = GraphicsContext::HCENTER | GraphicsContext::VCENTER;
// Items whose template has this type get no better/worse marker, whatever their status code.
constexpr int32_t kNoMarkerType = 5;
// The costume's head, body and legs stand in the body frame's rows head, leg, body.
constexpr int32_t kFrameRowOf[3] = {0, 2, 1};

}  // namespace

// Paints the popup first and then one picture over it, chosen in the order parts, character, icon.
// The picture and the marker share the anchor bx, by, so a change to the anchor moves both.
void GamePanel::paintDetailPreview(GraphicsContext& g) {
    // A local copy of the pointer keeps the popup alive for the whole method, even if the field is
    // replaced meanwhile.
    const std::shared_ptr<ChatPopup> popup = detailPopup;
    if (!popup || popup->lines.empty()) return;
    popup->paint(g);
    // Default anchor for an icon. The cases below move it where a figure or an emblem is shown: on
    // the clan tab, a popup at 10, 20 puts a member's anchor at 31, 60.
    int32_t bx = popup->x + 13, by = popup->y + 11;
    if (type == 15) {
        bx = popup->x + 18;
        by = popup->y + 37;
    } else if (type == 0 && currentTab == 3) {
        if (clanViewList) {
            bx = popup->x + 8;
            by = popup->y + 11;
        } else if (detailParts || detailChar) {
            bx = popup->x + 21;
            by = popup->y + 40;
        }
    }
    if (detailParts) {
        for (size_t k = 0; k < 3; ++k) {
            // Offsets come from frame 0. The part ids run head, body, legs, while the offset rows
            // run head, leg, body, so part 1 reads row 2 and part 2 reads row 1.
            const Char::PartRow& row = Char::partOffsets[0][static_cast<size_t>(kFrameRowOf[k])];
            // A part id or a frame the templates do not hold draws nothing.
            const std::shared_ptr<PartFrame>& frame = Char::partFrame((*detailParts)[k], row.index);
            if (!frame) continue;
            // The row's dy counts upwards and is subtracted, while the part's own dy is added: by
            // 60 with a part dy of 3 and a row dy of 10 draws at 53.
            SmallImageCache::drawIcon(g, frame->imageId, bx + row.dx + frame->dx, by + frame->dy - row.dy, 0, 0);
        }
    } else if (const std::shared_ptr<Char> c = detailChar) {
        c->paintBody(g, bx + 5, by + 25, 1, 0, true);
    } else if (detailIconId != -1) {
        // -1 stands for "no icon"; 0 is still drawn as an id.
        SmallImageCache::drawIcon(g, detailIconId, bx, by, 0, kCentred);
    }

    const std::shared_ptr<ItemInstance> item = detailItem;
    if (!item || !item->template_ || item->template_->type == kNoMarkerType) return;
    // From 1 upwards the item gets a green arrow with the number; below -1 it gets a red one with
    // the number made positive, so -4 reads "4". Both 0 and -1 draw nothing.
    const int32_t s = item->statusCode;
    if (s >= 1) {
        g.drawImage(imgArrowUp, bx - 7, by + 13, kCentred);
        BitmapFont::boldGreen->drawString(g, std::to_string(s), bx + 1, by + 8, BitmapFont::LEFT);
    } else if (s < -1) {
        g.drawImage(imgArrowDown, bx - 7, by + 13, kCentred);
        BitmapFont::boldRed->drawString(g, std::to_string(std::abs(s)), bx + 1, by + 8, BitmapFont::LEFT);
    }
}

// Draws in layers: the dimmed background, the world part, then the item icons on top. A state of
// -1 means no scene is playing and leaves the screen untouched.
void GamePanel::paintCombineScene(GraphicsContext& g) {
    if (combineEffectState == -1) return;
    WorldScreen::paintDimBackground(g);
    paintCombineWorld(g);

    const auto icon = [&g](int32_t id, int32_t ix, int32_t iy) {
        SmallImageCache::drawIcon(g, id, ix, iy, 0, kCentred);
    };
    const int32_t cx = combineCenterX, cy = combineCenterY;
    // Slots and coordinates are separate lists, so the shortest one bounds the loops: 7 slots with
    // 5 coordinates give 5 icons.
    const size_t points = std::min({combineSlots.size(), combineIconX.size(), combineIconY.size()});
    const auto eachPoint = [&](int32_t id) {
        for (size_t i = 0; i < points; ++i) icon(id, combineIconX[i], combineIconY[i]);
    };
    // While combineOrbiting is set the source icons are shown, and afterwards modes 1 to 3 show
    // the result in the centre. Mode 0 differs: icon A stays in the centre throughout and icon B
    // joins it at the points. An unknown mode paints the world part alone.
    switch (combineMode) {
        case 0:
            icon(combineIconA, cx, cy);
            if (combineOrbiting) eachPoint(combineIconB);
            break;
        case 1:
            if (!combineOrbiting) {
                // This mode has a different icon for each of its two points, so with fewer than
                // two nothing is drawn rather than half a pair.
                icon(combineResultIcon, cx, cy);
            } else if (points >= 2) {
                icon(combineIconA, combineIconX[0], combineIconY[0]);
                icon(combineIconB, combineIconX[1], combineIconY[1]);
            }
            break;
        case 2:
            if (combineOrbiting) {
                eachPoint(combineIconA);
            } else {
                icon(combineResultIcon, cx, cy);
            }
            break;
        case 3: icon(combineOrbiting ? combineIconA : combineResultIcon, cx, cy); break;
        default: break;
    }
}

void GamePanel::paintCombineWorld(GraphicsContext& g) {
    // After this shift, NPCs and flares can be painted at their map coordinates. The method does
    // not shift back itself.
    g.translate(-WorldScreen::camX, -WorldScreen::camY);
    if (combineMode <= 2) {
        for (int32_t i = 0; i < WorldScreen::npcList.size(); ++i) {
            const std::shared_ptr<Npc> npc = WorldScreen::npcList.elementAt(i);
            // The loop goes on after a match, so every NPC with this template id is painted.
            if (!npc || npc->templateId() != combineNpcId) continue;
            npc->paint(g);
            if (npc->chatBubble) npc->chatBubble->paint(g, npc->x, npc->y - npc->height, npc->dir);
        }
    }
    GameCanvas::resetClip(g);
    // Drawn on one tick in four, which makes the flares flicker. Three copies 5 pixels apart widen
    // the flame under the centre.
    if (GameCanvas::gameTick % 4 == 0) {
        const std::shared_ptr<Image>& flare = MapItem::getFlareImage();
        constexpr int32_t kBottomCentre = GraphicsContext::HCENTER | GraphicsContext::BOTTOM;
        g.drawImage(flare, combineCenterX - 5, combineCenterY + 15, kBottomCentre);
        g.drawImage(flare, combineCenterX + 5, combineCenterY + 15, kBottomCentre);
        g.drawImage(flare, combineCenterX, combineCenterY + 15, kBottomCentre);
    }
    // Painted last, so world effects lie over the NPC and the flares.
    EffectObject::paintWorldEffects(g, 0, 0);
}
