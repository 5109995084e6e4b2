// The full-screen effects of the world frame: the white flash, the dimmed world and the summon,
// the shock wave, the map-120 event and the characters' self-flash. One paint is one step.
#include <exception>
#include <memory>

#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "engine/Log.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/ChatPopup.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"

namespace {

// Covers the whole canvas and nothing less, so whatever must stay visible during a flash has to be
// painted after this call.
void fillWhite(GraphicsContext& g) {
    g.setColor(0xFFFFFF);
    g.fillRect(0, 0, GameCanvas::width, GameCanvas::height);
}

// Counts one frame of a character's own flash (its fusion, while it is invisible); the hundredth ends it.
void stepSelfFlash(GraphicsContext& g, Char& c) {
    // The count rises once per paint while the white follows the game tick, so frames that show no
    // white still bring the end nearer.
    ++c.invisibleTicks;
    if (GameCanvas::gameTick % 3 == 0) fillWhite(g);
    if (c.invisibleTicks >= 100) c.endInvisible();
}

}  // namespace

void WorldScreen::startDim() {
    dimWorld = true;
    // Low graphics and a backdrop still loading leave no layer colour: dim towards black.
    const int32_t c = GameCanvas::backdropColors.empty() ? 0 : GameCanvas::backdropColors.back();
    // The colour is worked out once per call; a later change of backdrop shows only after the next
    // startDim.
    dimColor = GraphicsContext::blendColor(0.4f, 0, c);
}

void WorldScreen::startEffectTimer() {
    summonActive = true;
    startDim();
}

void WorldScreen::showSummonAt(int32_t x, int32_t y) {
    startDim();
    // The chosen effect id depends on summonVariant, and endSummon reads the same flag to know
    // which effect to remove, so the flag must not change in between.
    EffectTable::addEffect(std::make_shared<EffectTemplate>(summonVariant ? 25 : 17, x, y - 77, 2, -1, 1));
}

void WorldScreen::endSummon() {
    dimWorld = false;
    EffectTable::removeEffect(17);
    // Clearing the variant here makes the next summon fall back to effect 17.
    if (summonVariant) {
        summonVariant = false;
        EffectTable::removeEffect(25);
    }
}

// Raises flags only. The flash itself runs in paintFlashFrame, which reads summonAfterFlash when
// the flash ends and then shows the summon.
void WorldScreen::setLoadingState(bool withEffect) {
    summonAfterFlash = true;
    capCamera = true;
    summonFlashOn = true;
    if (withEffect) {
        const std::shared_ptr<Char> hero = Char::getMyChar();
        EffectTable::addEffect(std::make_shared<EffectTemplate>(20, hero->x, hero->y - 77, 2, 8, 1));
    }
}

void WorldScreen::resetScroll() {
    summonAfterFlash = false;
    capCamera = false;
    // The flash is started here too, but with summonAfterFlash cleared it finishes in endSummon
    // instead of showSummonAt.
    summonFlashOn = true;
}

// Returns true when the frame was painted white. Ticks 1 to 29 are white on every fourth game
// tick, 30 to 50 on every third, and from 51 on every frame.
bool WorldScreen::paintFlashFrame(GraphicsContext& g) {
    // An open chat popup pauses a summon flash without losing its count; flashOn keeps counting
    // regardless.
    const bool counts = flashOn || (summonFlashOn && !ChatPopup::current);
    if (!counts) return false;
    ++flashTicks;
    bool white = false;
    if (flashTicks >= 51) white = true;
    else if (flashTicks >= 30) white = GameCanvas::gameTick % 3 == 0;
    else if (flashTicks >= 0) white = GameCanvas::gameTick % 4 == 0;
    if (!white) return false;
    fillWhite(g);
    if (flashTicks < 51) return true;
    // Only a summon flash resets the counter. With flashOn alone it stays above 50, so the screen
    // remains white for as long as that flag is set.
    if (summonFlashOn) {
        flashTicks = 0;
        summonFlashOn = false;
        if (summonAfterFlash) showSummonAt(summonX, capCameraY);
        else endSummon();
    }
    // The hero stays visible over the white.
    paintStatusPanel(g);
    const std::shared_ptr<Char> hero = Char::getMyChar();
    g.translate(-camX, -camY);
    g.translate(0, GameCanvas::objectOffsetY);
    try {
        hero->paint(g);
    } catch (const std::exception& e) {
        engine::log::write(std::string("flash frame: ") + e.what());
    }
    // Takes back whatever translation is in force, even after a failed hero paint, because the
    // slots and skill bar below use screen coordinates.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    SysUtil::paintQuickSlots(g);
    resetClipTall(g);
    paintSkillBar(g);
    return true;
}

void WorldScreen::startShockwave(int32_t x, int32_t y) {
    // A wave in progress is not restarted, and that includes its closing countdown.
    if (shockwaveOn) return;
    if (const std::shared_ptr<SoundManager> sound = SoundManager::getInstance()) sound->playSoundP();
    shockwaveSpeed = 0;
    shockwaveRadius = 0;
    shockwaveOn = true;
    // Map coordinates become screen coordinates once, at the start, so the centre does not follow
    // later camera moves.
    shockwaveX = x - camX;
    shockwaveY = y - camY;
}

void WorldScreen::paintShockwave(GraphicsContext& g) {
    if (!shockwaveOn) return;
    // The speed grows by 5 per paint, so the radius runs 5, 15, 30, 50 and so on. On a map 480
    // pixels wide it reaches 525 on the fourteenth paint.
    shockwaveSpeed += 5;
    if (shockwaveRadius >= 0) shockwaveRadius += shockwaveSpeed;
    if (shockwaveRadius >= 0) {
        if (shockwaveX - shockwaveRadius <= 0 && shockwaveRadius >= TileMap::pixelWidth) shockwaveRadius = -1;
        else if (shockwaveRadius < 1) shockwaveRadius = -1;
        else fillWhite(g);
    }
    // A negative radius is a countdown without white: it goes from -1 to -20 before the wave is
    // cleared and may start again.
    if (shockwaveRadius < 0) {
        --shockwaveRadius;
        if (shockwaveRadius <= -20) {
            shockwaveSpeed = 0;
            shockwaveRadius = 0;
            shockwaveOn = false;
        }
    }
}

void WorldScreen::paintEventBar(GraphicsContext& g) {
    if (TileMap::mapId != 120) return;
    const int32_t c = TileMap::pixelWidth / 2;
    if (eventBarPercent != 100 && imgHpLost) {
        const int32_t w = imgHpLost->getWidth();
        const int32_t x = c - w / 2;
        g.drawImage(imgHpLost, x, 220, 0);
        // A negative percent clips to nothing rather than to a negative width.
        const int64_t fill = static_cast<int64_t>(w) * eventBarPercent / 100;
        g.setClip(x, 220, static_cast<int32_t>(fill < 0 ? 0 : fill), 10);
        g.drawImage(imgHpBar, x, 220, 0);
        // The clip must be widened again, or everything painted later would be cut to the bar.
        g.setClip(0, 0, GameCanvas::width, GameCanvas::height);
    }
    if (!eventOn) return;
    ++eventTicks;
    if (GameCanvas::gameTick % 3 == 0)
        EffectTable::addEffect(std::make_shared<EffectTemplate>(19, GameMath::random(c - 50, c + 50), 340, 2, 1, -1));
    if (GameCanvas::gameTick % 15 == 0)
        EffectTable::addEffect(std::make_shared<EffectTemplate>(18, GameMath::random(c - 5, c + 5),
                                                                GameMath::random(300, 320), 2, 1, -1));
    // The wave starts ten paints before the event ends and then runs on by itself through
    // paintShockwave.
    if (eventTicks == 100) startShockwave(c, 300);
    if (eventTicks == 110) {
        eventOn = false;
        eventTicks = 0;
    }
}

void WorldScreen::paintSelfFlashes(GraphicsContext& g) {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (hero->invisible) stepSelfFlash(g, *hero);
    for (int32_t i = 0; i < charList.size(); ++i) {
        const std::shared_ptr<Char> c = charList.elementAt(i);
        if (!c) continue;
        try {
            // Other characters advance only while on screen, so their hundred frames stretch when
            // they leave the view; the hero advances regardless. A failure here skips one
            // character, not the rest.
            if (c->invisible && Char::isOnScreen(*c)) stepSelfFlash(g, *c);
        } catch (const std::exception& e) {
            engine::log::write(std::string("self flash: ") + e.what());
        }
    }
}
