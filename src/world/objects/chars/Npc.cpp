/*
 * Ticks and draws the map's non-player characters. update runs the plot countdown, picks a task
 * indicator while none is set, and then hands over to Char::update. paint chooses a body painter
 * by template id and draws the indicator last, because some branches first set the overheadY that
 * places it. paintNpc draws the name in a separate pass and repeats the height sums of the body
 * painters, so an offset changed in one must be changed in the other. The plot event also advances
 * from painting, not from update.
 */
#include "world/objects/chars/Npc.h"

#include <stdexcept>

#include "device/FormatUtil.h"
#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "ui/ChatPopup.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/IntTriple.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/effects/PartFrameList.h"
#include "world/objects/monsters/Monster.h"

std::vector<std::shared_ptr<NpcTemplate>> Npc::templates;
bool Npc::harvestEvent = false;
int32_t Npc::harvestTicks = 0;

namespace {
constexpr int32_t kBottomCentre = GraphicsContext::HCENTER | GraphicsContext::BOTTOM;
constexpr int32_t kCentre = GraphicsContext::HCENTER | GraphicsContext::VCENTER;
constexpr int32_t kTopLeft = GraphicsContext::LEFT | GraphicsContext::TOP;
constexpr int32_t kTopRight = GraphicsContext::RIGHT | GraphicsContext::TOP;

int32_t plainLineHeight() { return BitmapFont::regular ? BitmapFont::regular->getHeight() : 0; }

void placeEffect(int32_t id, int32_t x, int32_t y) {
    EffectTable::addEffect(std::make_shared<EffectTemplate>(id, x, y, 2, 1, -1));
}

std::shared_ptr<EffectDef> effectDef(int32_t n) {
    const auto& defs = WorldScreen::effectDefs;
    if (n < 0 || static_cast<size_t>(n) >= defs.size()) return nullptr;
    return defs[static_cast<size_t>(n)];
}

void drawText(GraphicsContext& g, const std::shared_ptr<BitmapFont>& font, const std::shared_ptr<BitmapFont>& shadow,
              const std::string& text, int32_t x, int32_t y) {
    if (!font) return;
    if (shadow) font->drawString(g, text, x, y, BitmapFont::CENTER, shadow);
    else font->drawString(g, text, x, y, BitmapFont::CENTER);
}
}  // namespace

Npc::Npc(int32_t index, int32_t status, int32_t x, int32_t y, int32_t templateId, int32_t avatarIcon) {
    trackShadow = true;
    this->avatarIcon = avatarIcon;
    this->x = shadowX = x;
    this->y = shadowY = y;
    this->status = status;
    if (index != -1) {
        // the id comes from the server's map list
        if (templateId < 0 || static_cast<size_t>(templateId) >= templates.size()) {
            throw std::out_of_range("Npc: template id outside the table");
        }
        template_ = templates[static_cast<size_t>(templateId)];
        // The result is written back into the shared template, so the name changes for each NPC
        // that uses it.
        if (template_) template_->name = GameMath::identityText(template_->name);
    }
    // This tests the argument rather than template_, so a speaker built with index -1 gets the
    // height too.
    if (templateId == 23 || templateId == 42) height = 45;
    // For this template the status argument doubles as the first icon index, and the shadow stays
    // at the spawn point because update skips updateShadow.
    if (templateId == 51) {
        iconIndex = status;
        trackShadow = false;
    }
}

// Stamping the time here gives the first second its full length: a counter of 5 set now drops to 4
// on the first update at least 1000 ms later. Only template 51 counts down.
void Npc::setTimedState(int32_t icon, int32_t seconds) {
    iconIndex = icon;
    counter = seconds;
    counterLastMillis = SysUtil::currentTimeMillis();
}

void Npc::resetAllNpcs() {
    for (const std::shared_ptr<Npc>& n : WorldScreen::npcList) {
        if (!n) continue;
        // A null definition is what makes update call chooseIndicator again; the frame of -1 keeps
        // paintIndicator quiet until then.
        n->overlayEffectB = nullptr;
        n->overlayEffectBFrame = -1;
    }
}

// Picks the effect shown over the NPC. At stage 9 or 10 the hero's class selects a head master:
// class id 3 reads headMasters[2], so template 10 matches. That match excludes the second branch,
// so a head master with a task that is not at its last step gets no indicator, even if the player
// table names it.
void Npc::chooseIndicator() {
    const std::shared_ptr<Char> me = Char::getMyChar();
    const int32_t id = templateId();
    int32_t n = -1;
    const int32_t classId = me->charClass ? me->charClass->id : 0;
    const bool headMaster = (me->stage == 9 || me->stage == 10) && classId >= 1 &&
                            classId <= static_cast<int32_t>(headMasters.size()) &&
                            headMasters[static_cast<size_t>(classId - 1)] == id;
    if (headMaster) {
        // The stepIndex >= 0 test matters for an empty step list: an index of -1 plus one wraps to
        // 0 and would equal its size.
        if (!me->task) n = 57;
        else if (static_cast<size_t>(me->task->stepIndex) + 1 == me->task->stepTexts.size() &&
                 me->task->stepIndex >= 0)
            n = 62;
    } else if (me->task && WorldScreen::getPlayerTableValueB() == id) {
        n = 98;
    }
    // Leaving overlayEffectB null makes update try again on the next tick, so a task received
    // later is still noticed.
    if (n < 0) return;
    const std::shared_ptr<EffectDef> def = effectDef(n);
    if (!def) return;
    overlayEffectB = def;
    overlayEffectBFrame = 0;
}

void Npc::update() {
    const int32_t id = templateId();
    if (id == 51) {
        const int64_t now = SysUtil::currentTimeMillis();
        // At most one second comes off per update: after a gap of 3500 ms the counter still drops
        // by one, and timing restarts from now.
        if (now - counterLastMillis > 999) {
            if (counter > 0) --counter;
            counterLastMillis = now;
        }
    }
    if (trackShadow) updateShadow();
    // Once chosen, an indicator stays until resetAllNpcs clears it, even if the task has changed.
    if (!overlayEffectB && template_) chooseIndicator();
    Char::update();
    // On this map the NPC turns to face the hero, and even template ids flip between frames 0 and
    // 1 on each update.
    if (TileMap::mapId == 51) {
        const std::shared_ptr<Char> me = Char::getMyChar();
        dir = x > me->x ? -1 : 1;
        if (template_ && id % 2 == 0) frame = frame == 1 ? 0 : 1;
    }
}

bool Npc::hiddenFromPaint() const { return Char::worldHidden || !isInView() || status == STATUS_HIDDEN; }

void Npc::setShown(bool shown) {
    if (!shown) {
        // Hiding twice must not store the hidden status as the one to return to, or the NPC could
        // never be shown again.
        if (status != STATUS_HIDDEN) shownStatus = status;
        status = STATUS_HIDDEN;
    } else if (status == STATUS_HIDDEN) {
        status = shownStatus;
    }
}

bool Npc::focused() const { return Char::getMyChar()->npcFocus.get() == this; }

void Npc::paintArrow(GraphicsContext& g, int32_t ax, int32_t ay) {
    if (!focused() || ChatPopup::current || !Monster::hpBarImage) return;
    g.drawRegion(Monster::hpBarImage, 0, 0, 9, 6, GraphicsContext::TRANSFORM_NONE, ax, ay, kBottomCentre);
}

// iconIndex selects an entry of icons, and that entry is in turn an index into the image slots.
// Each level can be absent while loading, and the labels then sit lower by the missing height.
int32_t Npc::plotIconHeight() const {
    if (!icons || iconIndex < 0 || static_cast<size_t>(iconIndex) >= icons->size()) return 0;
    const int32_t icon = (*icons)[static_cast<size_t>(iconIndex)];
    const auto& slots = SmallImageCache::slots;
    if (icon < 0 || static_cast<size_t>(icon) >= slots.size() || !slots[static_cast<size_t>(icon)]) return 0;
    const std::shared_ptr<Image>& img = slots[static_cast<size_t>(icon)]->image;
    return img ? GraphicsContext::getImageHeight(img) : 0;
}

// Runs once per painted frame of the plot, so the event stands still while the NPC is out of view.
// The tests on harvestTicks use equality and rely on steps of one.
void Npc::harvestStep() {
    ++harvestTicks;
    if (GameCanvas::gameTick % 3 == 0) placeEffect(19, x + GameMath::random(-50, 50), y);
    if (GameCanvas::gameTick % 15 == 0) placeEffect(18, x + GameMath::random(-5, 5), y + GameMath::random(-90, 0));
    if (harvestTicks == 100) WorldScreen::getInstance()->startShockwave(x, y);
    if (harvestTicks == 110) {
        harvestEvent = false;
        harvestTicks = 0;   // a later event runs its frames again
        // From the next frame paint and paintNpc take their branch for id 4, which draws neither
        // body nor name. The template is shared, so this holds for each NPC using it.
        template_->id = 4;
    }
}

void Npc::paintPlot(GraphicsContext& g) {
    if (!icons) return;
    if (templateId() == 50 && harvestEvent) harvestStep();
    const int32_t a = plotIconHeight();
    if (iconIndex >= 0 && static_cast<size_t>(iconIndex) < icons->size()) {
        SmallImageCache::drawIcon(g, (*icons)[static_cast<size_t>(iconIndex)], x + GameMath::random(-1, 1), y, 0,
                                  kBottomCentre);
    }
    // Focus lifts the countdown by 8 pixels to leave room for the arrow.
    int32_t e = -12;
    if (focused()) {
        e = -20;
        paintArrow(g, x, y - a - height + 7);
    }
    drawText(g, BitmapFont::boldWhite, BitmapFont::boldBrown, FormatUtil::numberToText(counter), x,
             y + e - a - height - plainLineHeight());
}

void Npc::paintParts(GraphicsContext& g) {
    const size_t f = static_cast<size_t>(frame);
    if (frame < 0 || f >= partOffsets.size()) return;
    // The order must match the rows of partOffsets: head, leg, body.
    const int32_t parts[3] = {template_->headPart, template_->legPart, template_->bodyPart};
    for (size_t r = 0; r < 3; ++r) {
        const PartRow& row = partOffsets[f][r];
        const std::shared_ptr<PartFrame>& pf = Char::partFrame(parts[r], row.index);
        if (!pf) continue;
        // Facing the other way mirrors the offsets around x and anchors the right edge. With x =
        // 100 and offsets adding up to 8, the left edge is at 108, or the right edge at 92.
        if (dir == 1) {
            SmallImageCache::drawIcon(g, pf->imageId, x + row.dx + pf->dx, y + pf->dy - row.dy, 0, kTopLeft);
        } else {
            SmallImageCache::drawIcon(g, pf->imageId, x - row.dx - pf->dx, y + pf->dy - row.dy,
                                      GraphicsContext::TRANSFORM_MIRROR, kTopRight);
        }
    }
    if (TileMap::mapId != 51) paintArrow(g, x, y - height - 7 - (templateId() == 47 ? 32 : 0));
    overheadY = 65;
}

void Npc::paintIndicator(GraphicsContext& g) {
    if (overlayEffectBFrame < 0 || !overlayEffectB || pkType != 0) return;
    const auto& frames = overlayEffectB->frames;
    if (frames.empty()) return;
    if (static_cast<size_t>(overlayEffectBFrame) < frames.size()) {
        if (const std::shared_ptr<IntTriple>& t = frames[static_cast<size_t>(overlayEffectBFrame)]) {
            SmallImageCache::drawIcon(g, t->imageId, x + t->dx, y + t->dy - overheadY, 0, kCentre);
        }
    }
    // The index advances on even ticks only and wraps at the end: with four frames, 3 steps to 4
    // and becomes 0. A null frame draws nothing but still takes its turn.
    if (GameCanvas::gameTick % 2 == 0) {
        ++overlayEffectBFrame;
        if (static_cast<size_t>(overlayEffectBFrame) >= frames.size()) overlayEffectBFrame = 0;
    }
}

void Npc::paint(GraphicsContext& g) {
    if (hiddenFromPaint()) return;
    // With a non-zero pkType the NPC is drawn as an ordinary character, without template body or
    // indicator.
    if (pkType != 0) {
        Char::paint(g);
        return;
    }
    if (!template_) return;
    const int32_t id = template_->id;
    if (id != 4 && id != 50 && id != 51 && TileMap::imgShadow) g.drawImage(TileMap::imgShadow, x, y, kCentre);
    switch (id) {
        case 3:
            SmallImageCache::drawIcon(g, 265, x, y, 0, kBottomCentre);
            paintArrow(g, x, y - height + 4);
            overheadY = 60;
            break;
        case 4:
            break;
        case 6:
            SmallImageCache::drawIcon(g, 545, x, y + 5, 0, kBottomCentre);
            paintArrow(g, x, y - height - 9);
            drawText(g, BitmapFont::boldWhite, nullptr, std::to_string(TileMap::zoneId), x,
                     y - height - plainLineHeight() + 19);
            break;
        case 50:
        case 51:
            paintPlot(g);
            break;
        default:
            paintParts(g);
            break;
    }
    paintIndicator(g);
}

void Npc::paintNpc(GraphicsContext& g) {
    if (hiddenFromPaint() || !template_) return;
    const int32_t id = template_->id;
    const int32_t h = plainLineHeight();
    const bool f = focused();
    int32_t ny = 0;
    switch (id) {
        case 3:
            ny = y - height - h - (f ? 5 : 3);
            overheadY = 60;
            break;
        case 4:
            return;
        case 6:
            ny = y - height - h - (f ? 16 : 8);
            break;
        case 50:
        case 51:
            if (!icons) return;
            ny = y - plotIconHeight() - height - h + (f ? 0 : 8);
            break;
        default:
            // Set before the map check, so the indicator keeps its height on the maps where the
            // name is left out.
            overheadY = 65;
            if (TileMap::mapId == 51 || TileMap::mapId == 113) return;
            ny = y - height - h - (f ? 15 : 8) - (id == 47 ? 32 : 0);
            break;
    }
    drawText(g, BitmapFont::regularYellow, BitmapFont::regularGrey, template_->name, x, ny);
}
