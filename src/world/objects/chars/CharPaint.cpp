// A character's paint: its layers in order, the body from its parts, the skill pass and the shadow.
#include <exception>
#include <string>

#include "device/NoOpHooks.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "ui/FlyingEffect.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/ShadowClip.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/EffectFrameSet.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/IntTriple.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/CharFollower.h"
#include "world/objects/chars/DirectedEffect.h"
#include "world/objects/effects/EffectCursor.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/effects/IntRecord13.h"
#include "world/objects/effects/PartFrameList.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/BigMonster.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world/objects/monsters/Monster.h"
#include "world/objects/monsters/MonsterVariantC.h"

namespace {

constexpr int32_t kCentre = DrawConstants::VCENTER_HCENTER;

// The frame of a definition at index, none outside its frames.
const IntTriple* defFrame(const std::shared_ptr<EffectDef>& def, int32_t index) {
    // Tested here so that callers can pass a counter that has run past the end; a null entry also
    // comes back as null.
    if (!def || index < 0 || static_cast<size_t>(index) >= def->frames.size()) return nullptr;
    return def->frames[static_cast<size_t>(index)].get();
}

// The skill frames of the animation, none when the skills give no list.
const std::vector<std::shared_ptr<IntRecord13>>* skillFrames(Char& c) {
    return c.getSkillFrames();
}

}  // namespace

bool Char::isInView() const {
    const int32_t cx = WorldScreen::camX, cy = WorldScreen::camY;
    // The 30 extra pixels below keep a character visible whose feet are just under the view: with
    // camY 100 and a height of 200, y may reach 330. The sides have no such margin. A blink begun
    // by startBlink hides the character as well.
    return y >= cy && y <= cy + WorldScreen::viewHeight + 30 && x >= cx && x <= cx + WorldScreen::viewWidth &&
           !blinkPending && !invisible;
}

// True while skillFrame still points at a step. paint leaves the body out during that time, and
// paintCharWithSkill draws it instead.
bool Char::inSkillAnimation() const {
    if (!skillInUse || !skillAnim) return false;
    const auto* frames = skillFrames(const_cast<Char&>(*this));
    return frames && skillFrame >= 0 && static_cast<size_t>(skillFrame) < frames->size();
}

// Draws the layers from back to front, so the order of the calls decides what covers what:
// follower, back of the mount, back aura and effects, name, body, skill effects, front of the
// mount, front aura and effects.
void Char::paint(GraphicsContext& g) {
    if (frozen) return;
    // A paused character (dragged by an effect character) is not drawn, but the view still follows it.
    if (cameraFollows) {
        WorldScreen::camTargetX = x - WorldScreen::halfViewWidth;
        WorldScreen::camTargetY = y - WorldScreen::twoThirdsViewHeight;
        // Shifts the view by a sixth of its width towards the side the character faces, so that
        // more of the map ahead is seen.
        if (!GameCanvas::isWide240) WorldScreen::camTargetX += dir * WorldScreen::sixthViewWidth;
    }
    if (paused || !isInView()) return;
    if (follower) follower->paint(g);
    paintMountBack(g);
    const int32_t map = TileMap::mapId;
    // On these maps a character in the lowest 48 pixels shows no more than its follower and the
    // back of its mount.
    if ((map == 45 || map == 46 || map == 48) && y >= TileMap::pixelHeight - 48) return;
    if (inCutscene) return;
    if (holding && GameCanvas::gameTick % 2 == 0) {
        g.setColor(0xF6F900);
        if (heldChar) g.drawLine(x, y - height / 2, heldChar->x, heldChar->y - heldChar->height / 2);
        if (heldMob) g.drawLine(x, y - height / 2, heldMob->x, heldMob->y - heldMob->h / 2);
    }
    paintAuraBack(g);
    paintEffectsBack(g);
    // A ghost at the place left by a jump. With the 10 ticks set by moveTo, even ticks show frame
    // 25, and odd ticks show frame 7 only while more than 5 are left, so it thins out towards the
    // end.
    if (teleportTicks > 0) {
        if (GameCanvas::gameTick % 2 == 0) paintBody(g, teleportFromX, teleportFromY, dir, 25, true);
        else if (teleportTicks > 5) paintBody(g, teleportFromX, teleportFromY, dir, 7, true);
    }
    // Tested after the ghost, so a character that is already hidden can still leave one behind.
    if (status == STATUS_HIDDEN) return;
    if (!pullPath.empty() && pullPath[0] >= 1) return;
    paintName(g);
    if (!inSkillAnimation()) paintCharWithoutSkill(g);
    if (directedEffect) directedEffect->paint(g);
    if (flyingEffect) flyingEffect->paint(g);
    paintSkillEffects(g);
    paintMountFront(g);
    paintAuraFront(g);
    paintEffectsFront(g);
}

void Char::paintCharWithoutSkill(GraphicsContext& g) {
    try {
        if (!hasSpecialEffect) {
            // bobOffset shifts the drawn body only; y itself, which the camera and the name use,
            // stays put.
            paintBody(g, x, y + bobOffset, dir, frame, true);
        } else if (isMe) {
            // Under a special effect the hero sees an icon in place of the body, with the other
            // image for one tick in fifty. Other characters show nothing here.
            SmallImageCache::drawIcon(g, GameCanvas::gameTick % 50 == 48 ? 1196 : 1195, x, y - 18, 0, kCentre);
        }
    } catch (const std::exception& e) {
        NoOpHooks::logDebug(std::string("Loi paint char without skill: ") + e.what());
    }
}

// Draws the character at a given place, direction and frame, which need not be its own: the jump
// ghost passes its old position. The flag icon at the end still uses x and y.
void Char::paintBody(GraphicsContext& g, int32_t px, int32_t py, int32_t pdir, int32_t pframe, bool showBag) {
    loadClassImages();
    if (bag >= 0 && status != STATUS_DEAD && transform == 0) {
        const std::string key = std::to_string(bag);
        if (const std::shared_ptr<EffectFrameSet> set = EffectFrameSet::emblemsById.get(key)) {
            if (set->frames && showBag) paintBag(g, *set->frames, px, py, pdir, true);
        } else {
            // The empty set stored here stops the next paint from asking the server again. Until
            // its frames are filled in, the bag is not drawn.
            EffectFrameSet::emblemsById.put(key, std::make_shared<EffectFrameSet>());
            RequestSender::getInstance()->requestCommandNeg63(static_cast<int8_t>(bag));
        }
    }
    const bool right = pdir == 1;
    const int32_t tr = right ? 0 : GraphicsContext::TRANSFORM_MIRROR;
    const int32_t anchor = right ? 0 : DrawConstants::TOP_RIGHT;
    // Frames index partOffsets, so one outside the table must not reach the lookups below.
    const bool validFrame = pframe >= 0 && pframe < kPartFrames;
    const int32_t drawnHead = specialHeadId(head);
    if (status == STATUS_DEAD) {
        // The flare above a dead character is shown on three ticks out of four.
        if (GameCanvas::gameTick % 4 > 0) g.drawImage(MapItem::getFlareImage(), px, py - height - 11, kCentre);
        const std::shared_ptr<PartFrame> bodyPf =
            validFrame ? partFrame(body, partOffsets[static_cast<size_t>(pframe)][2].index) : nullptr;
        if (bodyPf) {
            const bool lifted = head == 89 || head == 457 || (head >= 460 && head <= 466);
            const int32_t k = lifted ? 15 : 0;
            const int32_t rowDy = partOffsets[static_cast<size_t>(pframe)][2].dy;
            // Icon 834 stands where the body part would be. A part dy of 5 and a row dy of 20 put
            // it at py - 17, and the lifted heads bring it 15 pixels lower, to py - 2.
            SmallImageCache::drawIcon(g, 834, px, py + k + bodyPf->dy - rowDy - 2, tr, DrawConstants::TOP_HCENTER);
        }
        SmallImageCache::drawIcon(g, 79, px, py - height - 8, 0, DrawConstants::BOTTOM_HCENTER);
        // Of the three parts a dead character keeps only the head, painted last so that it lies
        // over the icon.
        paintPart(g, drawnHead, pframe, 0, px, py, pdir);
    } else {
        paintPart(g, drawnHead, pframe, 0, px, py, pdir);
        paintPart(g, leg, pframe, 1, px, py, pdir);
        // The body comes last and covers the edges of the head and the leg.
        paintPart(g, body, pframe, 2, px, py, pdir);
    }
    // the eyes sit on the character's own head, not on a special head's substitute
    if (validFrame) {
        const PartRow& row = partOffsets[static_cast<size_t>(pframe)][0];
        if (const std::shared_ptr<PartFrame>& pf = partFrame(head, row.index))
            paintRedEye(g, px + (right ? 1 : -1) * (row.dx + pf->dx), py + pf->dy - row.dy, tr, anchor);
    }
    updateHeight();
    // Skills 10 and 11 hold the blink back until castDone is set.
    const bool skillAllowsBlink = castDone || !mySkill || !mySkill->template_ ||
                                  (mySkill->template_->id != 10 && mySkill->template_->id != 11);
    // The eyes close for one tick in thirty. Adding charId spreads the moments, so character 7
    // blinks at ticks 23 and 53 while character 8 does at 22 and 52. charging keeps them closed
    // throughout.
    if (status == STATUS_STAND && charId > 0 && !isTransformed && skillAllowsBlink && !meditating && pframe != 23 &&
        !skillInUse && bag < 0 && ((charId + GameCanvas::gameTick) % 30 == 0 || charging)) {
        const std::shared_ptr<Image>& eyes = race == 1 ? imgEyesClosedVelar : imgEyesClosed;
        // The height follows the frame number: frame 0 puts the eyes at py - 21 and frame 1 at py
        // - 22, each one pixel higher for race 1.
        g.drawImage(eyes, right ? px - 2 : px + 2, py - pframe - 22 + (race != 1 ? 1 : 0), anchor);
    }
    if (auraEffect) auraEffect->paint(g);
    paintFlagIcon(g);
}

// d is the height above the feet and e the distance behind the back, both chosen by the pose. A
// status without a case leaves both at 0, which places the bag at the feet.
void Char::paintBag(GraphicsContext& g, const std::vector<int16_t>& frames, int32_t px, int32_t py, int32_t pdir,
                    bool blink) {
    if (frames.empty()) return;
    int32_t d = 0, e = 0;
    switch (status) {
    case STATUS_STAND: d = statusTick % 15 < 5 ? 17 : 18; e = 8; break;
    case STATUS_RUN: d = frame < 4 ? 17 : 18; e = 7; break;
    case STATUS_JUMP: d = 20; e = 5; break;
    case STATUS_FALL: d = frame == 8 ? 16 : 20; e = 5; break;
    case STATUS_WAIT: d = 17; e = 8; break;
    case STATUS_FLY: d = frame == 8 ? 23 : 22; e = frame == 8 ? 0 : 5; break;
    default: break;
    }
    // Being hurt overrides the pose, and a running skill overrides both because it is tested last.
    if (hurtTicks >= 1) {
        d = 18;
        e = 5;
    }
    if (inSkillAnimation()) {
        d = 17;
        e = -1;
    }
    // The second image shows for the first six ticks of every ten. A set of one image stays on the
    // first.
    const bool second = blink && frames.size() > 1 && GameCanvas::gameTick % 10 <= 5;
    const int32_t image = frames[second ? 1 : 0];
    const bool right = pdir == 1;
    // e is taken off when facing right and added when facing left, so the bag stays behind; the
    // skill's -1 moves it one pixel to the front.
    SmallImageCache::drawIcon(g, image, right ? px - e : px + e, py - d,
                              right ? 0 : GraphicsContext::TRANSFORM_MIRROR, kCentre);
}

// Draws one step of the skill and moves on to the next, so the animation runs at the rate of the
// calls and one tick should paint it once. Past the last step it returns at once.
void Char::paintCharWithSkill(GraphicsContext& g) {
    const auto* frames = skillFrames(*this);
    if (!skillInUse || !skillAnim || !frames || skillFrame < 0 || static_cast<size_t>(skillFrame) >= frames->size())
        return;
    stillTicks = 0;
    const std::shared_ptr<IntRecord13> step = (*frames)[static_cast<size_t>(skillFrame)];
    // The step's body frame is written to the character itself, because paintCharWithoutSkill
    // draws from that field. A null step keeps the previous frame.
    if (step) frame = step->bodyFrame;
    paintCharWithoutSkill(g);
    // Holds references, so the loop below changes the character's own effect fields and the three
    // effects share one piece of code.
    struct Slot {
        std::shared_ptr<EffectDef>& def;
        int32_t &counter, &ox, &oy;
        int32_t stepX, stepY;
    };
    Slot slots[3] = {
        {castEffect1, castEffect1Frame, castEffect1X, castEffect1Y, step ? step->effect1X : 0, step ? step->effect1Y : 0},
        {castEffect2, castEffect2Frame, castEffect2X, castEffect2Y, step ? step->effect2X : 0, step ? step->effect2Y : 0},
        {castEffect3, castEffect3Frame, castEffect3X, castEffect3Y, step ? step->effect3X : 0, step ? step->effect3Y : 0},
    };
    for (Slot& s : slots) {
        if (!s.def) continue;
        // An offset of 0 counts as not yet set. The first nonzero value from a step is kept until
        // the effect ends, even when later steps give another.
        if (s.ox == 0) s.ox = s.stepX;
        if (s.oy == 0) s.oy = s.stepY;
        if (const IntTriple* t = defFrame(s.def, s.counter)) {
            // Facing left mirrors both offsets as well as the image: with x 100, an offset of 10
            // and a dx of 3, the icon is at 113 facing right and at 87 facing left.
            if (dir == 1) SmallImageCache::drawIcon(g, t->imageId, x + s.ox + t->dx, y + s.oy + t->dy, 0, kCentre);
            else
                SmallImageCache::drawIcon(g, t->imageId, x - s.ox - t->dx, y + s.oy + t->dy,
                                          GraphicsContext::TRANSFORM_MIRROR, kCentre);
        }
        // a definition without frames, or a counter past them, ends the slot
        if (++s.counter >= static_cast<int32_t>(s.def->frames.size()) || s.counter < 0) {
            s.def = nullptr;
            // The offsets go back to 0 so that the next effect in this slot takes its own from its
            // first steps.
            s.counter = s.ox = s.oy = 0;
        }
    }
    ++skillFrame;
}

// Paints the cursors on their targets, then the two overlays on this character. Nothing is
// advanced here; frames past their end are left out.
void Char::paintSkillEffects(GraphicsContext& g) {
    for (const std::shared_ptr<EffectCursor>& cursor : targetCursors) {
        if (!cursor || !defFrame(cursor->def, cursor->frame)) continue;
        const int32_t image = cursor->getFrameImageId();
        // A cursor with a monster is drawn on it, and its char_ is used only when there is no
        // monster.
        if (const std::shared_ptr<Monster>& m = cursor->monster) {
            int32_t lift = 0;
            // Raises the icon above the target's y for three monster types; the first type that
            // matches decides, and others stay at 0.
            if (dynamic_cast<EffectMonster*>(m.get())) lift = 60;
            else if (dynamic_cast<MonsterVariantC*>(m.get())) lift = 50;
            else if (dynamic_cast<BigMonster*>(m.get())) lift = 40;
            SmallImageCache::drawIcon(g, image, m->x, m->y - lift, 0, DrawConstants::BOTTOM_HCENTER);
        } else if (const std::shared_ptr<Char>& c = cursor->char_) {
            SmallImageCache::drawIcon(g, image, c->x, c->y, 0, DrawConstants::BOTTOM_HCENTER);
        }
    }
    // A negative frame means the overlay is off. Unlike the cast effects, both overlays ignore the
    // direction and are not mirrored.
    if (overlayEffectAFrame >= 0)
        if (const IntTriple* t = defFrame(overlayEffectA, overlayEffectAFrame))
            SmallImageCache::drawIcon(g, t->imageId, x + t->dx, y + t->dy, 0, kCentre);
    if (overlayEffectBFrame >= 0)
        if (const IntTriple* t = defFrame(overlayEffectB, overlayEffectBFrame))
            SmallImageCache::drawIcon(g, t->imageId, x + t->dx, y + t->dy, 0, kCentre);
}

namespace {

// Shared by the two passes of paint: layer 0 goes behind the body and layer 1 in front.
void paintEffectsOfLayer(Char& c, GraphicsContext& g, int32_t layer) {
    const bool standing = c.status == Char::STATUS_STAND || c.status == Char::STATUS_WAIT;
    for (int32_t i = 0; i < c.effects.size(); ++i) {
        const std::shared_ptr<EffectTemplate> e = c.effects.elementAt(i);
        // Effects whose alwaysShown is 0 disappear while the character moves and return when it
        // stands or waits.
        if (e && e->layer == layer && (e->alwaysShown != 0 || standing)) e->paint(g);
    }
}

}  // namespace

void Char::paintEffectsBack(GraphicsContext& g) { paintEffectsOfLayer(*this, g, 0); }

void Char::paintEffectsFront(GraphicsContext& g) { paintEffectsOfLayer(*this, g, 1); }

void Char::paintFlagIcon(GraphicsContext& g) {
    // Both 0 and -1 stand for no flag.
    if (cflag == 0 || cflag == -1) return;
    const int32_t t = GameCanvas::gameTick;
    // The icon is still for 11 ticks of every 20 and then shakes by one pixel: ticks 12 and 13
    // give 0, ticks 14 and 15 give 1.
    const int32_t b = t % 20 < 11 ? 0 : (t % 4) / 2;
    if (dir == 1) SmallImageCache::drawIcon(g, cflagIcon, x - 10, y + b - height - 30, GraphicsContext::TRANSFORM_MIRROR, 0);
    else SmallImageCache::drawIcon(g, cflagIcon, x, y + b - height - 30, 0, 0);
}

// Drawn at shadowX and shadowY, not at the feet, so it can stay on the ground while the character
// is in the air.
void Char::paintShadow(GraphicsContext& g) {
    if (paused || head == 377 || leg == 471 || inCutscene || risingFromBottom) return;
    const int32_t map = TileMap::mapId;
    // On maps 114 to 120, 127 and 128 the shadow is painted without being cut at a ledge.
    if (!((map >= 114 && map <= 120) || map == 127 || map == 128)) ShadowClip::clipAtLedge(g, shadowX, shadowY);
    g.drawImage(TileMap::imgShadow, shadowX, shadowY, kCentre);
    // Puts the clip back, as whatever is painted next would otherwise be cut to the shadow's area.
    ShadowClip::resetToWorldView(g);
}
