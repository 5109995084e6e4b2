/*
 * Moves the craft that bring characters into the map or carry them away. The constructor finds the
 * landing height; updateAll then steps each craft in the shared list through descent, a wait on
 * the ground, ascent and departure, where it takes itself off the list. The flags descending and
 * leaving select the phase, and one tick counter serves both the wait and the ascent. The rider is
 * either the player's own character, held through the global input lock, or another character
 * looked up by id.
 */
#include "world/TransportAnimation.h"

#include <cstdlib>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "handler/GameMessageHandler.h"
#include "panel/EffectObjectB.h"
#include "ui/BubbleManager.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/effects/PartFrameList.h"

Vector<std::shared_ptr<TransportAnimation>> TransportAnimation::list;
std::array<std::shared_ptr<Image>, 5> TransportAnimation::craftImages;
std::shared_ptr<Image> TransportAnimation::holeImage;

namespace {

constexpr int32_t kTrailEffect = 1, kImpactEffect = 92, kDustTemplate = 19;

// The pictures are shared by all craft, so only the first craft that needs one loads it.
void loadOnce(std::shared_ptr<Image>& slot, const std::string& name) {
    if (!slot) slot = GameCanvas::loadImage(name);
}

bool inViewX(int32_t x) { return x > WorldScreen::camX && x < WorldScreen::camX + GameCanvas::width; }

void setBubblesShown(bool shown) {
    if (WorldScreen::infoBubbles) WorldScreen::infoBubbles->isVisible = shown;
}

}  // namespace

TransportAnimation::TransportAnimation(int32_t x, int32_t y, int32_t headPart, int32_t dir, int32_t arriving,
                                       bool isOwn, int32_t kind)
    : x(x), headPart(headPart), arriving(arriving), isOwn(isOwn), groundY(y), dir(dir), kind(kind) {
    // Searches down from the parameter y in half-tile steps, at most 1200 pixels. Starting at 100,
    // a hit at 244 is pulled up to the tile's top edge, 240. Without a hit groundY stays at the
    // start plus 1200. The parameter hides the member y, which is not set here.
    for (int32_t i = 0; i < 100; ++i) {
        groundY += 12;
        if (TileMap::tileTypeAt(x, groundY, TileMap::T_TOP)) {
            groundY -= groundY % 24;
            break;
        }
    }
    if (kind >= 3) {
        groundY += 4;
        loadOnce(craftImages[3], "/mainImage/myTexture2dmaybay4a.png");
        loadOnce(craftImages[4], "/mainImage/myTexture2dmaybay4b.png");
        loadOnce(holeImage, "/mainImage/hole.png");
    } else if (kind >= 0) {
        // Kinds 0 to 2 use the slot of their own number, while file names count from 1. A negative
        // kind loads no picture, and paint then draws none.
        loadOnce(craftImages[static_cast<size_t>(kind)],
                 "/mainImage/myTexture2dmaybay" + std::to_string(kind + 1) + ".png");
    }
    if (inViewX(x) && groundY > 100 && !SoundManager::isMusicPlaying()) {
        soundOn = true;
        if (const std::shared_ptr<SoundManager> sound = SoundManager::getInstance()) sound->playTransportSound();
    }
}

void TransportAnimation::updateAll() {
    // a copy: a craft that has left drops out of the list during its own step
    const std::vector<std::shared_ptr<TransportAnimation>> crafts(list.begin(), list.end());
    // The copied pointers share ownership, so a craft that removes itself from the list stays
    // alive until its step has finished.
    for (const std::shared_ptr<TransportAnimation>& t : crafts) {
        if (!t) continue;
        try {
            // Caught per craft, so that one failing step does not keep the others from moving.
            t->update();
        } catch (const std::exception& e) {
            engine::log::write(std::string("transport: ") + e.what());
        }
    }
}

// Looked up anew on each call, because another character may leave the map meanwhile; the result
// can then be null. The player's own craft does not depend on charId.
std::shared_ptr<Char> TransportAnimation::rider() const {
    return isOwn ? Char::getMyChar() : WorldScreen::findCharacter(charId);
}

bool TransportAnimation::riderLocked() const {
    if (isOwn) return Char::inputLocked;
    const std::shared_ptr<Char> c = rider();
    return c && c->inTransport;
}

void TransportAnimation::setRiderLocked(bool locked) const {
    if (isOwn) {
        Char::inputLocked = locked;
    } else if (const std::shared_ptr<Char> c = rider()) {
        c->inTransport = locked;
    }
}

void TransportAnimation::followCraft() const {
    WorldScreen::camTargetX = x - WorldScreen::halfViewWidth;
    WorldScreen::camTargetY = y - WorldScreen::twoThirdsViewHeight;
}

void TransportAnimation::update() {
    const int32_t tick = GameCanvas::gameTick;
    // -80 is where leaveMap parks a big craft while its hole is still shown; without that test the
    // parked craft would keep leaving a trail.
    if (isBig() && moving && y != -80 && tick % 3 == 0) {
        // ticks stays 0 until land starts counting, so the descent trail ends at touchdown.
        if (descending && ticks == 0) {
            EffectObjectB::createEffect(kTrailEffect, x, y, 1, 0);
        } else if (leaving) {
            EffectObjectB::createEffect(kTrailEffect, x, y + 16, 1, 1);
        }
    }
    if (descending) {
        descend();
    } else {
        rise();
    }
    if (moving && !isBig() && std::abs(groundY - y) < 50 && tick % 5 == 0)
        EffectTable::addEffect(std::make_shared<EffectTemplate>(kDustTemplate, x, groundY + 20, 2, 1, -1));
}

void TransportAnimation::descend() {
    moving = true;
    riderShown = arriving == 1;
    if (!isBig()) {
        const int32_t d = groundY - y;
        // Covers an eighth of the remaining distance per tick, so the craft slows as it nears the
        // ground: 80 pixels away it moves 10, then 8 from 70. Below 8 the shift would give 0,
        // hence the fixed step of 1.
        int32_t step = d >> 3;
        if (d < 8) {
            step = 1;
            moving = false;
        }
        y += step;
    } else {
        // A big craft speeds up instead, by 1 every second tick, and is set exactly on the ground
        // when the next step would pass it.
        if (GameCanvas::gameTick % 2 == 0) ++fallSpeed;
        if (groundY - y < fallSpeed) {
            y = groundY;
            moving = false;
        } else {
            y += fallSpeed;
        }
    }
    // The rider is carried along only while locked; land lifts the lock, which ends this.
    if (arriving == 1 && riderLocked()) {
        if (isOwn) {
            const std::shared_ptr<Char> hero = Char::getMyChar();
            hero->x = x;
            hero->y = y - 30;
            hero->status = 4;
            followCraft();
            setBubblesShown(false);
        } else if (const std::shared_ptr<Char> c = rider()) {
            c->x = x;
            c->y = y - 30;
            c->status = 4;
        }
    }
    // a craft whose ground search found nothing lands where the search ended
    const bool onGround = std::abs(y - groundY) <= 49 && TileMap::tileTypeAt(x, y, TileMap::T_TOP);
    if (onGround || y >= groundY) land();
}

// Called on every tick of the wait, since descending stays true until the wait is over. Anything
// meant to happen once therefore needs its own guard.
void TransportAnimation::land() {
    landed = true;
    int32_t wait = kSmallWait;
    if (!isBig()) {
        // Takes back the one pixel that descend adds on each waiting tick: 240 becomes 241 there
        // and 240 again here.
        y -= ((y % 24) + 24) % 24;
    } else {
        y = groundY;
        if (!impactDone) {
            impactDone = true;
            EffectObjectB::createEffect(kImpactEffect, x + 4, groundY + 14, 1, 0);
            WorldScreen::screenShake = 10;
        }
        wait = kBigWait;
    }
    // Compared before the increment, so a wait of 3 ends on the fourth call, when ticks is 3.
    const bool done = ticks >= wait;
    ++ticks;
    if (done) {
        // rise counts its standing time from zero with the same counter.
        ticks = 0;
        moving = false;
        leaving = true;
        descending = false;
    }
    if (arriving == 1) {
        // descend sets riderShown again on every tick for an arriving craft, so it has to be
        // cleared on each waiting tick too.
        setRiderLocked(false);
        riderShown = false;
    }
}

void TransportAnimation::releaseRider() {
    setRiderLocked(false);
    if (const std::shared_ptr<Char> c = rider()) {
        // Status 14 is left alone; any other becomes 3.
        if (c->status != 14) c->status = 3;
        c->vy = -3;
    }
    riderShown = false;
}

void TransportAnimation::rise() {
    ++ticks;
    if (ticks > kStandTicks) {
        moving = true;
        // The 24 added to the height keeps the first step above zero: 3 pixels on the ground, 13
        // at a height of 80. The step grows to 30 and stays there, and since 247 >> 3 is also 30,
        // the switch is smooth.
        const int32_t s = groundY - y + 24;
        y -= s < 248 ? s >> 3 : 30;
    } else if (arriving == 0) {
        // Must come before the boarding below. Once ticks passes kFreeTicks, the lock and
        // riderShown cleared here are set again in the same tick; in the other order the rider
        // would stay free and hidden.
        releaseRider();
        if (ticks > kFreeTicks) {
            if (isOwn) {
                Char::inputLocked = true;
            } else if (const std::shared_ptr<Char> c = rider()) {
                c->x = x;
                c->y = y;
                c->inTransport = true;
            }
            riderShown = true;
        }
    }
    if (isOwn) {
        if (arriving == 0) {
            followCraft();
        } else {
            // Undoes the hiding of the bubbles in descend.
            setBubblesShown(true);
        }
    }
    if (y < -79) leaveMap();
}

void TransportAnimation::leaveMap() {
    // what the craft's leaving does to the world happens once, on its first tick above the map
    if (holeTicks == 0 && arriving == 0) {
        if (isOwn) {
            GameMessageHandler::holdMessages = false;
            Char::exitRequested = true;
        } else {
            for (int32_t i = 0; i < WorldScreen::charList.size(); ++i) {
                const std::shared_ptr<Char>& c = WorldScreen::charList.elementAt(i);
                if (c && c->charId == charId) {
                    // c refers into charList, so it must not be used after the removal; the break
                    // sees to that and also avoids the shifted indices.
                    WorldScreen::charList.removeElementAt(i);
                    break;
                }
            }
        }
    }
    if (isBig()) {
        y = -80;   // the hole stays a while after the craft has gone
        // Counting up here also closes the holeTicks == 0 guard above, so the departure is handled
        // once although a parked big craft comes back every tick.
        if (holeTicks++ < kHoleTicks) return;
    }
    for (int32_t i = 0; i < list.size(); ++i) {
        if (list.elementAt(i).get() == this) {
            list.removeElementAt(i);
            return;
        }
    }
}

void TransportAnimation::paint(GraphicsContext& g) const {
    if (Char::loadingMap || x < WorldScreen::camX || x > WorldScreen::camX + GameCanvas::width) return;
    const bool right = dir == 1;
    if (!isBig() && riderShown && kind >= 0) {
        // the rider's head in the window: offsets by craft
        static constexpr int32_t kHeadA[3] = {15, 7, 18}, kHeadB[3] = {40, 55, 52};
        const std::shared_ptr<PartFrame>& pf = Char::partFrame(headPart, Char::partOffsets[0][0].index);
        if (pf) {
            const size_t k = static_cast<size_t>(kind);
            SmallImageCache::drawIcon(g, pf->imageId, right ? x + kHeadA[k] : x - kHeadA[k], y - kHeadB[k],
                                      right ? 0 : GraphicsContext::TRANSFORM_MIRROR, DrawConstants::TOP_HCENTER);
        }
    }
    // The craft's picture is mirrored when it faces right, the rider's head when it faces left.
    const int32_t transform = right ? GraphicsContext::TRANSFORM_MIRROR : 0;
    auto draw = [&g, transform](const std::shared_ptr<Image>& img, int32_t px, int32_t py) {
        if (img)
            g.drawRegion(img, 0, 0, img->getWidth(), img->getHeight(), transform, px, py,
                         DrawConstants::BOTTOM_HCENTER);
    };
    // A big craft shows picture 3 in the air, for the first 11 counted ticks after landing and
    // again from tick 20 of the ascent count; in between it shows picture 4, shifted 11 pixels
    // sideways and 2 down.
    if (!isBig()) {
        if (kind >= 0) draw(craftImages[static_cast<size_t>(kind)], x, y);
    } else if ((descending && ticks < 11) || (leaving && ticks > 19)) {
        draw(craftImages[3], x, y);
    } else {
        draw(craftImages[4], right ? x - 11 : x + 11, y + 2);
    }
}

// landed is not cleared on take-off, so the hole is painted until the craft leaves the list.
void TransportAnimation::paintHole(GraphicsContext& g) const {
    if (isBig() && landed && holeImage) g.drawImage(holeImage, x, groundY + 20, DrawConstants::BOTTOM_HCENTER);
}
