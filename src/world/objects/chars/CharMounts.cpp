// Mount layers, standing auras and the red eyes of head 934.
#include <string>

#include "device/SysUtil.h"
#include "gfx/DrawConstants.h"
#include "gfx/ErrorLog.h"
#include "gfx/FrameStrip.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/monsters/Monster.h"

namespace {

constexpr int32_t kBottomCentre = DrawConstants::BOTTOM_HCENTER;
constexpr int32_t kMountMonster = 50;

bool panelShown() { return GameCanvas::panel && GameCanvas::panel->isShown; }

bool standing(const Char& c) { return c.status == Char::STATUS_STAND || c.status == Char::STATUS_WAIT; }

// Frame `frame` of a small image holding four frames stacked top to bottom; an image not in the
// cache yet is requested and not drawn.
void paintStripFrame(GraphicsContext& g, int32_t id, int32_t frame, int32_t x, int32_t y) {
    // The id is checked against the slot table before it is used as an index, and both the slot
    // and its image may still be null.
    const auto& slots = SmallImageCache::slots;
    if (id < 0 || static_cast<size_t>(id) >= slots.size() || !slots[static_cast<size_t>(id)] ||
        !slots[static_cast<size_t>(id)]->image) {
        SmallImageCache::createImage(id);
        return;
    }
    const std::shared_ptr<Image>& img = slots[static_cast<size_t>(id)]->image;
    const int32_t w = img->getWidth(), h = img->getHeight();
    // An image under 4 pixels high has no whole frame to cut out.
    if (h / 4 <= 0) return;
    g.drawRegion(img, 0, frame * h / 4, w, h / 4, 0, x, y, kBottomCentre);
}

// Advances the aura frame on even ticks and draws the sequence's current image.
void paintSequence(Char& c, GraphicsContext& g, const std::array<std::shared_ptr<Image>, 7>& images) {
    // The frame belongs to the character and moves on when painted, so painting the same aura
    // twice in one even tick would run it at double speed. Seven images at two ticks each make a
    // 14-tick cycle.
    if (GameCanvas::gameTick % 2 == 0 && ++c.auraFrame >= 7) c.auraFrame = 0;
    // Guards the array index on odd ticks too, when the line above does not touch the frame.
    if (c.auraFrame < 0 || c.auraFrame >= 7) c.auraFrame = 0;
    g.drawImage(images[static_cast<size_t>(c.auraFrame)], c.x, c.y + 9, kBottomCentre);
}

// The wing cycle's entry, none when the index is outside it.
bool wingFrame(const Char& c, int32_t& w) {
    if (c.wingIndex < 0 || static_cast<size_t>(c.wingIndex) >= c.wingCycle.size()) return false;
    w = c.wingCycle[static_cast<size_t>(c.wingIndex)];
    return true;
}

// Cuts one frame out of a vertical strip. The wing cycle's entry times size is the top of the
// frame, so entry 2 of a race strip starts at row 80 and is 50 wide and 40 high. A missing image
// or an index outside the cycle draws nothing.
void paintMountRegion(Char& c, GraphicsContext& g, const std::shared_ptr<Image>& img, int32_t size, int32_t frameW,
                      int32_t frameH) {
    int32_t w = 0;
    if (!img || !wingFrame(c, w)) return;
    g.drawRegion(img, 0, w * size, frameW, frameH, c.mountSide, c.mountX + c.mountOffsetX,
                 c.mountY + c.mountBodyOffsetY + c.bobOffset, 0);
}

void paintRaceFrame(Char& c, GraphicsContext& g, const std::shared_ptr<Image>& img) {
    paintMountRegion(c, g, img, 40, 50, 40);
}

void paintLargeFrame(Char& c, GraphicsContext& g, const std::shared_ptr<Image>& img) {
    paintMountRegion(c, g, img, 60, 60, 60);
}

// Picks the image by mountRace, layer and mountKindA. Race 0 has only a front image, race 2 only a
// back one and race 1 has both. The empty pointer is static because the result is returned by
// reference.
const std::shared_ptr<Image>& raceMountImage(const Char& c, bool front) {
    static const std::shared_ptr<Image> none;
    switch (c.mountRace) {
    case 0: return front ? (c.mountKindA ? Char::imgMount11 : Char::imgMount10) : none;
    case 1:
        if (front) return c.mountKindA ? Char::imgMount23 : Char::imgMount21;
        return c.mountKindA ? Char::imgMount22 : Char::imgMount20;
    case 2: return front ? none : (c.mountKindA ? Char::imgMount31 : Char::imgMount30);
    default: return none;
    }
}

// The checks both layers begin with; true when the layer goes on.
bool mountLayerShown(const Char& c) {
    // Only the horizontal position is tested, with both edges excluded. The hero's own mount must
    // also have landed, be arriving or be ridden; for other characters the race images are held
    // back later by the mounted test.
    if (!(WorldScreen::camX < c.mountX && c.mountX < WorldScreen::camX + GameCanvas::width)) return false;
    return !c.isMe || c.mountLanded || c.mountArriving || c.mounted;
}

// A named image set: true when the mount is one (drawn or not).
bool paintNamedSet(Char& c, GraphicsContext& g, const char* suffix) {
    // Ids from mountIdBase up name their images by the distance from it: base + 5 with suffix "_0"
    // asks for the prefix followed by "5_0".
    if (c.mountPartId < Char::mountIdBase) return false;
    const std::string name = c.mountImagePrefix + std::to_string(c.mountPartId - Char::mountIdBase) + suffix;
    const std::shared_ptr<FrameStrip> strip = SysUtil::makeAnimImage(name);
    // Each frame lasts two values of mountTicks. A strip that is absent or empty is skipped, yet
    // the result stays true so that the callers do not fall back to the race images.
    if (strip && strip->frameCount > 0)
        strip->paintFrame((c.mountTicks / 2) % strip->frameCount, c.mountX, c.mountY + c.bobOffset, c.mountSide,
                          DrawConstants::VCENTER_HCENTER, g);
    return true;
}

}  // namespace

// The part of the mount behind the rider; Char::paint calls it before the body and paintMountFront
// after it. The kinds are tried in order: named set, monster mount, winged mount, race mount.
void Char::paintMountBack(GraphicsContext& g) {
    if (!mountLayerShown(*this)) return;
    if (paintNamedSet(*this, g, "_0")) return;
    loadClassImages();
    // The monster mount is a single picture and is drawn whole by paintMountFront.
    if (mountKindC) return;
    if (mountKindB) {
        paintLargeFrame(*this, g, imgWingedMountWings);
        return;
    }
    if (isMe || mounted) paintRaceFrame(*this, g, raceMountImage(*this, false));
}

void Char::paintMountFront(GraphicsContext& g) {
    if (!mountLayerShown(*this)) return;
    if (paintNamedSet(*this, g, "_1")) return;
    loadClassImages();
    if (mountKindC) {
        // The table is stepped once per paint and starts over at its end. The reset to 0 also
        // covers a negative index before the read below.
        if (++mountFrameIndex >= static_cast<int32_t>(mountFrameTable.size()) || mountFrameIndex < 0)
            mountFrameIndex = 0;
        mountFrame = mountFrameTable[static_cast<size_t>(mountFrameIndex)];
        const auto& templates = Monster::templates;
        const std::shared_ptr<EffectDataRecord> t =
            templates.size() > kMountMonster ? templates[kMountMonster] : nullptr;
        // Without effect data this paint only starts the loading and shows no mount; a later paint
        // finds the data and draws.
        if (t && t->effectData) {
            const bool right = dir == 1;
            t->effectData->paint(g, mountFrame, right ? mountX - 16 + 8 : mountX + 8, mountY + 35, right ? 0 : 1, 0);
        } else {
            loadMountMonsterImage();
        }
        return;
    }
    if (mountKindB) {
        paintLargeFrame(*this, g, imgWingedMount);
        // For the hero the winged picture is the whole front layer. Another character that is
        // mounted goes on and gets the race image over it.
        if (isMe || !mounted) return;
    }
    if (isMe || mounted) paintRaceFrame(*this, g, raceMountImage(*this, true));
}

void Char::loadMountMonsterImage() {
    const auto& templates = Monster::templates;
    // without template 50 there is nothing to attach the data to
    const std::shared_ptr<EffectDataRecord> t = templates.size() > kMountMonster ? templates[kMountMonster] : nullptr;
    // Data already attached, even if still being fetched, ends the call, so the files are read or
    // the request is sent once and not at each paint.
    if (!t || t->effectData) return;
    t->effectData = std::make_shared<EffectDataReader>();
    const std::string path = "/Mob/" + std::to_string(kMountMonster);
    // The data comes from the local resources when they are there and is otherwise asked of the
    // server. The id is recorded as loaded in both cases.
    if (ErrorLog::loadResource(path + "/data")) {
        t->effectData->loadResource(path + "/data");
        t->effectData->image = GameCanvas::loadImage(path + "/img.png");
    } else {
        RequestSender::getInstance()->requestCommand11(kMountMonster);
    }
    Monster::loadedTemplateIds.addElement(std::to_string(kMountMonster));
}

// The aura returns 1.5 seconds after the character comes to rest. Every paint in another status
// pushes auraStartTime ahead and arms the puff again, and paintAuraBack waits for the same time.
void Char::paintAuraFront(GraphicsContext& g) {
    const int64_t now = SysUtil::currentTimeMillis();
    if (!standing(*this)) {
        auraPuffPending = auraEffectPending = true;
        auraStartTime = now + 1500;
        return;
    }
    if (panelShown() || now <= auraStartTime) return;
    // The special aura replaces the level auras whatever the level, and skips the puff.
    if (specialAura) {
        paintSequence(*this, g, GameCanvas::violetEffectImages);
        return;
    }
    if (level < 14) return;
    // Plays once per stop, because both flags are cleared here and set again only by moving. With
    // low graphics it is left out and the aura still shows.
    if (!GameCanvas::lowGraphics && auraPuffPending && auraEffectPending) {
        auraPuffPending = auraEffectPending = false;
        puffBothSides();
        spawnStepEffect(1);
    }
    // Levels 16 to 18 match no branch and have no aura. From 22 up only the back layer is drawn.
    if (level == 14) paintSequence(*this, g, GameCanvas::blueEffectImages);
    else if (level == 15) paintSequence(*this, g, GameCanvas::violetEffectImages);
    else if (level >= 19 && level <= 21) paintStripFrame(g, 7599, (GameCanvas::gameTick / 4) % 4, x, y + 2);
}

void Char::paintAuraBack(GraphicsContext& g) {
    if (!standing(*this) || panelShown() || SysUtil::currentTimeMillis() <= auraStartTime || specialAura) return;
    if (level < 19) return;
    // Levels 19 to 21 take 7676, 22 to 24 take 7677 and 25 upwards 7678. The strip's four frames
    // last four ticks each.
    const int32_t id = level <= 21 ? 7676 : level <= 24 ? 7677 : 7678;
    paintStripFrame(g, id, (GameCanvas::gameTick / 4) % 4, x, y + 2);
}

void Char::paintRedEye(GraphicsContext& g, int32_t px, int32_t py, int32_t tr, int32_t anchor) {
    if (head != 934 || !standing(*this)) return;
    // The call that loads the strip draws nothing, and the loading is tried again at each call for
    // as long as the image is missing.
    if (!redEyeStrip || !redEyeStrip->image) {
        redEyeStrip = std::make_shared<FrameStrip>(GameCanvas::loadImage("/redeye.png"), 14, 10);
        return;
    }
    if (bobIndex < 0 || static_cast<size_t>(bobIndex) >= bobTable.size()) return;
    const int32_t f = bobTable[static_cast<size_t>(bobIndex)];
    // An entry of -1 marks a step of the bob cycle in which the eyes do not glow.
    if (f == -1) return;
    redEyeStrip->paintFrame(f, tr == GraphicsContext::TRANSFORM_MIRROR ? px - 8 : px + 8, py + 15, tr, anchor, g);
}
