/*
 * Chooses a point for the tutorial hand from the hero's task and step, then animates and draws it.
 * Each tick updateTarget resets the defaults and lets one branch overwrite them, and nudge then
 * shifts the chosen point for the animation. Painting reads the same static fields, so update has
 * to run before paint for a fresh position. The flags are independent: visible governs the hand,
 * enabled the edge arrow, and worldCoords whether the camera offset is applied.
 */
#include "ui/HintArrow.h"

#include <cstdlib>
#include <memory>

#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "ui/TranslationGuard.h"
#include "ui/UiText.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/items/MapWaypoint.h"
#include "world/objects/monsters/Monster.h"

int32_t HintArrow::x = 0;
int32_t HintArrow::y = 0;
int32_t HintArrow::kind = 0;
int32_t HintArrow::tick = 0;
bool HintArrow::animating = false;
bool HintArrow::goToMap = false;
bool HintArrow::goToMapShown = false;
bool HintArrow::visible = false;
bool HintArrow::worldCoords = false;
int32_t HintArrow::style = 0;
bool HintArrow::flare = false;
bool HintArrow::enabled = false;

namespace {

bool menuShowing() { return GameCanvas::menu && GameCanvas::menu->showing; }

bool menuSliding() { return GameCanvas::menu && GameCanvas::menu->slideStep != 0; }

// The main panel while it is up, else none.
std::shared_ptr<GamePanel> shownPanel() {
    // The local copy lets callers use the panel even if the canvas drops it meanwhile.
    std::shared_ptr<GamePanel> panel = GameCanvas::panel;
    return panel && panel->isShown ? panel : nullptr;
}

bool worldIsCurrent() {
    const std::shared_ptr<GameScreen> screen = GameCanvas::currentScreen;
    return screen && screen == std::static_pointer_cast<GameScreen>(WorldScreen::instance);
}

}  // namespace

bool HintArrow::isTaskStep(int32_t taskId, int32_t step) {
    // A hero without a task matches no step.
    const std::shared_ptr<TaskInfo> task = Char::getMyChar()->task;
    return task && task->taskId == taskId && task->stepIndex == step;
}

void HintArrow::pointAtTarget() {
    // Hides the hand behind an open panel but still moves the target. With no NPC found, the point
    // keeps its last values.
    if (shownPanel()) visible = false;
    const std::shared_ptr<Npc> npc = WorldScreen::findItemInList();
    if (!npc) return;
    x = npc->x;
    y = npc->y;
    style = 0;
    worldCoords = true;
    kind = 1;
}

// Works over two ticks: a marked monster is aimed at, and when there is none, the first suitable
// one is marked for the next tick. The mark keeps the hand on one monster instead of jumping
// between them.
void HintArrow::show() {
    kind = 1;
    if (shownPanel()) visible = false;
    const Vector<std::shared_ptr<Monster>>& monsters = WorldScreen::monsterList;
    for (const std::shared_ptr<Monster>& m : monsters) {
        if (!m || !m->isHintTarget) continue;
        x = m->x;
        y = m->y + 5;
        worldCoords = true;
        // At status 0 the mark is dropped after this last aim, so the next tick looks for a
        // successor.
        if (m->status == 0) m->isHintTarget = false;
        return;
    }
    // None marked yet: the hand moves to the new mark on the next tick.
    for (const std::shared_ptr<Monster>& m : monsters) {
        // Monsters with status 0 are passed over, otherwise the mark would be removed again as
        // soon as it was used.
        if (m && m->status != 0) {
            m->isHintTarget = true;
            return;
        }
    }
}

void HintArrow::pointAtPopupBox(int32_t n) {
    if (shownPanel()) return;
    const std::shared_ptr<PopupBox> box = PopupBox::boxes.elementAt(n);
    if (!box) return;
    // The middle of the box: x = 100 and w = 40 give 120.
    x = box->x + box->w / 2;
    y = box->y + 30;
    style = 0;
    worldCoords = true;
    kind = 0;
    // The hand follows the box and replaces the true that updateTarget set, so it never points at
    // a hidden or off-screen one.
    visible = box->visible && !box->offScreen;
}

bool HintArrow::pointAtMapItem() {
    if (shownPanel()) visible = false;
    const int32_t owner = Char::getMyChar()->charId;
    for (const std::shared_ptr<MapItem>& item : WorldScreen::itemList) {
        // Items of other owners are skipped even when the template fits; the first match in the
        // list wins.
        if (item && item->ownerId == owner && item->template_ && item->template_->id == kMapItemTemplate) {
            kind = 1;
            x = item->x;
            y = item->y + 5;
            worldCoords = true;
            return true;
        }
    }
    return false;
}

void HintArrow::updateTarget() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const std::shared_ptr<TaskInfo> task = hero->task;
    // Without a task, or on a screen other than the world, both the hand and the edge arrow are
    // turned off.
    if (!task || !worldIsCurrent()) {
        enabled = false;
        visible = false;
        return;
    }
    // Defaults for a target in screen coordinates; branches that aim into the world set
    // worldCoords themselves.
    style = 0;
    visible = true;
    worldCoords = false;
    enabled = true;
    kind = 0;
    const int32_t id = task->taskId;
    const int32_t step = task->stepIndex;
    // Task 0 is exempt because its step 4 points at the open menu itself.
    if (id > 0 && menuShowing()) visible = false;

    // In the first three tasks an open speech popup or a hero in status 14 takes precedence over
    // the step's target. On a 240 by 320 canvas the hand goes to (120, 305).
    if (id >= 0 && id <= 2 && (ChatPopup::current || hero->status == kDeadStatus)) {
        // Where the speech popup's command sits.
        x = GameCanvas::width / 2;
        y = GameCanvas::height - 15;
        return;
    }
    switch (id) {
        case 0: targetTaskZero(step); break;
        case 1: targetTaskOne(step); break;
        case 2:
            if (step == 0) {
                targetTaskTwoFirstStep();
            } else if (step == 1) {
                enabled = false;
                visible = false;
            }
            break;
        default: {
            // Only the edge arrow guides here: enabled stays true while the hand is hidden. The
            // first box with y of at most 24 is taken; if there is none, the guide is switched off
            // below.
            if (id == 9 && step == 2) {
                for (const std::shared_ptr<PopupBox>& box : PopupBox::boxes) {
                    if (!box || box->y > 24) continue;
                    x = box->x + box->w / 2;
                    y = box->y + 30;
                    worldCoords = true;
                    enabled = true;
                    visible = false;
                    return;
                }
            }
            enabled = false;
            visible = false;
            break;
        }
    }
}

void HintArrow::targetTaskZero(int32_t step) {
    switch (step) {
        case 0:
            if (const std::shared_ptr<MapWaypoint> exit = TileMap::waypoints.elementAt(0)) {
                // The point lies 100 left of the exit's left edge and 40 below its top. With no
                // waypoint the target is left as it was.
                x = exit->minX - 100;
                y = exit->minY + 40;
                worldCoords = true;
            }
            break;
        case 1: pointAtPopupBox(0); break;
        case 2:
        case 5: pointAtTarget(); break;
        // Leads from the NPC to the panel: on tab 1 towards the tab strip, on tab 0 to the top of
        // the content, and with the detail popup open to a spot in the content while the menu's
        // slideStep is not 0.
        case 3: {
            const std::shared_ptr<GamePanel> panel = shownPanel();
            if (!panel) {
                pointAtTarget();
            } else if (panel->currentTab == 1) {
                x = panel->tabStartX + 10;
                y = 65;
            } else if (panel->currentTab == 0) {
                if (!panel->detailPopup) {
                    x = panel->contentX + panel->contentWidth / 2;
                    y = panel->contentY + 20;
                } else if (menuSliding()) {
                    x = panel->contentX + 25;
                    y = panel->contentY + 60;
                }
            }
            break;
        }
        // Undoes what is open, front to back: first the panel's close button, then the menu at the
        // bottom, and with neither up the NPC.
        case 4: {
            if (const std::shared_ptr<GamePanel> panel = shownPanel()) {
                if (panel->closeCommand) {
                    x = panel->closeCommand->x + 5;
                    y = panel->closeCommand->y + 5;
                }
            } else if (menuShowing()) {
                x = GameCanvas::width / 2;
                y = GameCanvas::height - 20;
            } else {
                pointAtTarget();
            }
            break;
        }
        default: break;
    }
}

void HintArrow::targetTaskOne(int32_t step) {
    // The map decides which half of the trip is shown. In step 0 a listed map points at box 0 and
    // any other at a monster; in step 1 a listed map points at the NPC and any other at box 1.
    const bool listed = TileMap::isCurrentMapInList();
    if (step == 0) {
        if (listed) {
            pointAtPopupBox(0);
        } else {
            show();
        }
    } else if (step == 1) {
        if (listed) {
            pointAtTarget();
        } else {
            pointAtPopupBox(1);
        }
    }
}

void HintArrow::targetTaskTwoFirstStep() {
    // A latch: once the hero has been on an unlisted map during this step, nothing in this class's
    // methods sets it back, and the travel branches apply from then on.
    if (!TileMap::isCurrentMapInList()) goToMap = true;
    if (const std::shared_ptr<GamePanel> panel = shownPanel()) {
        if (goToMap) {
            // After the travel hint has been given with the panel closed, a reopened panel gets no
            // hand, so the player can use it undisturbed.
            if (goToMapShown) {
                visible = false;
            } else if (panel->closeCommand) {
                x = panel->closeCommand->x + 5;
                y = panel->closeCommand->y + 5;
            }
        } else if (panel->currentTab != 0) {
            x = panel->tabStartX + 10;
            y = 65;
        } else {
            x = panel->contentX + panel->contentWidth / 2;
            // Near the lower edge of the content: contentY 80 and contentHeight 200 give 265, or
            // 270 on canvases under 301 high.
            y = panel->contentY + panel->contentHeight - 15 + (GameCanvas::height < 301 ? 5 : 0);
        }
    } else if (goToMap) {
        // Travel comes first, through box 0. On the right map the hero's own item is preferred,
        // and a monster is the target only while no such item lies there.
        if (WorldScreen::getPlayerTableValueA() != TileMap::mapId) {
            pointAtPopupBox(0);
        } else if (!pointAtMapItem()) {
            show();
        }
        goToMapShown = true;
    } else if (const std::shared_ptr<WorldScreen> world = WorldScreen::instance; world && world->cmdMenu) {
        x = world->cmdMenu->x;
        y = world->cmdMenu->y + 13;
        style = 1;
    }
    // Out of energy: the bean button comes first.
    if (Char::getMyChar()->mp == 0) {
        x = WorldScreen::beanButtonX + 5;
        y = WorldScreen::beanButtonY + 13;
        worldCoords = false;
    }
}

void HintArrow::update() {
    // The target must come first: the nudge shifts the point just chosen, and in reverse order the
    // new target would wipe out the shift before painting.
    updateTarget();
    nudge();
}

void HintArrow::nudge() {
    // Style 1 reverses the horizontal steps, so the mirrored hand makes the mirrored movement.
    const int32_t a = style == 0 ? 4 : -4;
    const int32_t h = style == 0 ? 2 : -2;
    if (!animating) {
        flare = false;
        // The 50th call of the pause starts the animation with tick 0 and falls through, so it
        // also plays tick 1.
        if (++tick >= kPauseTicks) {
            animating = true;
            tick = 0;
        }
    }
    if (!animating) return;
    ++tick;
    const auto end = [] {
        animating = false;
        tick = 0;
    };
    // Out on tick 1, back and finished on tick 3. The check for 5 and above ends an animation
    // begun as a double tap whose kind changed to 0 on the way.
    if (kind == 0) {
        if (tick == 1) {
            x += a;
            y -= 4;
            flare = true;
        } else if (tick == 3) {
            x -= a;
            y += 4;
            flare = false;
            end();
        } else if (tick >= 5) {
            end();
        }
        return;
    }
    // The steps cancel out: for style 0, x moves by +4, -2, +2, -2 and -2, and y by -4, +2, -2, +2
    // and +2, both summing to 0. The flare lights twice, at ticks 1 and 6, once per tap.
    switch (tick) {
        case 1:
            // Added on tick 1 only, so the text appears once per animation.
            WorldScreen::addFlyText(UiText::doubleTap, x, y + 10, 0, 20, 7);
            x += a;
            y -= 4;
            flare = true;
            break;
        case 4:
        case 8:
            x -= h;
            y += 2;
            flare = false;
            break;
        case 6:
            x += h;
            y -= 2;
            flare = true;
            break;
        case 10:
            x -= h;
            y += 2;
            end();
            break;
        default:
            if (tick > 10) end();
            break;
    }
}

void HintArrow::paint(GraphicsContext& g) {
    if (ChatPopup::notice || Char::inputLocked) return;
    // Drawn before the visible test, because the arrow may show while the hand is hidden.
    paintEdgeArrow(g);
    if (menuSliding() || !visible || ChatPopup::noticeScroll || !worldIsCurrent()) return;
    // Waits until the panel has stopped sliding, as its targets are computed for the resting
    // position.
    if (const std::shared_ptr<GamePanel> panel = shownPanel(); panel && panel->slideX != 0) return;

    const TranslationGuard restore(g);
    // World targets are shifted by the camera; panel, menu and button targets are already in
    // screen coordinates.
    if (worldCoords) g.translate(-WorldScreen::camX, -WorldScreen::camY);
    const std::shared_ptr<Image> hand = GamePanel::imgPointerHand;
    // The hand's left edge sits 15 left of the point, or when mirrored its right edge 15 right of
    // it.
    if (style == 0) {
        g.drawImage(hand, x - 15, y, GraphicsContext::TOP | GraphicsContext::LEFT);
    } else {
        g.drawRegion(hand, 0, 0, 14, 16, GraphicsContext::TRANSFORM_MIRROR, x + 15, y,
                     GraphicsContext::TOP | GraphicsContext::RIGHT);
    }
    if (flare) g.drawImage(MapItem::getFlareImage(), x, y, GraphicsContext::HCENTER | GraphicsContext::VCENTER);
}

void HintArrow::paintEdgeArrow(GraphicsContext& g) {
    if (!enabled) return;
    // Widened to 64 bits so that adding the view size to the camera position cannot overflow.
    const int64_t cx = WorldScreen::camX, cy = WorldScreen::camY;
    const int64_t vw = WorldScreen::viewWidth, vh = WorldScreen::viewHeight;
    // A target inside the view needs no arrow; one exactly on the border counts as outside.
    if (cx < x && x < cx + vw && cy < y && y < cy + vh) return;
    // Blinks: five ticks on, five off.
    if (GameCanvas::gameTick % 10 < 5) return;
    if (ChatPopup::current || ChatPopup::notice || shownPanel() || !worldCoords) return;

    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int64_t dx = static_cast<int64_t>(x) - hero->x;
    const int64_t dy = static_cast<int64_t>(y) - hero->y;
    const int32_t w = WorldScreen::viewWidth, h = WorldScreen::viewHeight;
    int32_t px, py, transform;
    // The larger distance from the hero picks the edge: dx = 300 and dy = -120 give the right
    // edge. Equal distances go to the left or right side.
    if (std::llabs(dx) < std::llabs(dy)) {
        px = w / 2;
        py = dy < 0 ? 10 : h - 10;
        // The untransformed image serves targets to the right; the rotations turn it up, down or
        // left.
        transform = dy < 0 ? GraphicsContext::TRANSFORM_ROT270 : GraphicsContext::TRANSFORM_ROT90;
    } else {
        px = dx > 0 ? w - 10 : 10;
        py = h / 2 + 10;
        transform = dx > 0 ? GraphicsContext::TRANSFORM_NONE : GraphicsContext::TRANSFORM_ROT180;
    }
    WorldScreen::resetClipTall(g);
    g.drawRegion(WorldScreen::imgNpcArrow, 0, 0, 13, 16, transform, px, py,
                 GraphicsContext::HCENTER | GraphicsContext::VCENTER);
}
