// Entering a map: the last step of the map loader resets the world screen and the hero for the
// new map, prepares its tiles and backdrop, makes the world screen current and plays the arrival.
#include <cstdint>
#include <memory>
#include <string>

#include "device/GameMath.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/GameCanvas.h"
#include "ui/HintArrow.h"
#include "ui/SoundManager.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/MapTableScreen.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/TransportAnimation.h"
#include "world/WorldScreen.h"
#include "world/objects/TimedTextRecord.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/TimedEffectRecord.h"

namespace {

// The effect template kind that locks the hero's input on arrival.
constexpr int32_t kStunKind = 10;

// Puts away what belonged to the map being left: bubbles, panel, map table and sounds.
void resetWorldScreen(WorldScreen& world) {
    world.moveCounter = 0;
    WorldScreen::viewFlag = false;
    MapTableScreen::instance = nullptr;
    if (WorldScreen::infoBubbles) WorldScreen::infoBubbles->isVisible = false;
    if (WorldScreen::chatBubbles) WorldScreen::chatBubbles->isVisible = false;
    WorldScreen::handlerHoldTicks = 0;
    if (GameCanvas::panel) GameCanvas::panel->isShown = false;
    SoundManager::getInstance()->stopAllSounds();
}

// Drops the movement target, the four focus pointers and the running skill, so the hero does not
// go on acting on objects of the previous map.
void resetHero(Char& hero) {
    hero.vx = 0;
    hero.status = 4;
    hero.moveTarget = nullptr;
    hero.mobFocus = nullptr;
    hero.charFocus = nullptr;
    hero.npcFocus = nullptr;
    hero.itemFocus = nullptr;
    hero.skillInUse = nullptr;
    hero.skillAnim = nullptr;
    hero.paused = false;
}

void applyStun(const Char& hero) {
    // Cleared first, so a lock from the previous map ends unless a stun is still among the hero's
    // effects.
    Char::inputLocked = false;
    for (const std::shared_ptr<TimedEffectRecord>& effect : hero.timedEffects) {
        if (effect && effect->template_ && effect->template_->kind == kStunKind) {
            Char::inputLocked = true;
            return;
        }
    }
}

}  // namespace

// The byte t is the arrival kind sent at the end of the map body; it selects the layout arguments
// and the arrival animation.
void GameMessageHandler::loadGameScreen(int32_t t) {
    const std::shared_ptr<Char> heroPtr = Char::getMyChar();
    Char& hero = *heroPtr;
    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();

    resetWorldScreen(*world);
    if (!WorldScreen::isShown && !MapTableScreen::returnFlag) WorldScreen::resetAndInitIcons();
    // Kind 1 passes the hero's x and other kinds -1; the last argument is -1 for kind 0 and 0
    // otherwise.
    WorldScreen::initLayout(false, t == 1 ? hero.x : -1, t == 0 ? -1 : 0);
    TileMap::loadTileImagesIfChanged();
    TileMap::applyTileTypes(TileMap::tileSetId);
    resetHero(hero);
    GameCanvas::clearPointerState();
    // On a map 600 pixels high this holds from y 500 down. The hero is moved sideways by a random
    // distance and the new position is reported to the server.
    if (hero.y >= TileMap::pixelHeight - 100) {
        hero.risingFromBottom = true;
        hero.x += GameMath::abs(GameMath::random(0, 80));
        RequestSender::getInstance()->charMove();
    }
    WorldScreen::initHudMetrics();
    GameCanvas::loadBackdrop(TileMap::backdropType);
    // Must come before the transport animation below, because it clears the input lock that the
    // animation sets.
    applyStun(hero);
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
    // The displayed values start at the real ones.
    world->shownHp = hero.hp;
    world->shownMp = hero.mp;
    Char::exitRequested = false;
    world->switchToMe();

    // Only a hero within the top 10 pixels arrives by transport. Kind 1 takes the transport from
    // the hero's race; other kinds pass their own number.
    if (t != 0 && t != 2 && hero.y <= 10) {
        TransportAnimation::addAnimation(std::make_shared<TransportAnimation>(hero.x, hero.y, hero.head, hero.dir, 1,
                                                                              true, t == 1 ? hero.race : t));
        Char::inputLocked = true;
    }
    if (t == 2) hero.showEffect107();
    // The summon is shown again only in its own map and zone, while the timer depends on the zoom
    // level alone.
    if (world->summonActive) {
        if (TileMap::mapId == world->summonMapId && TileMap::zoneId == world->summonZoneId)
            world->showSummonAt(world->summonX, world->capCameraY);
        if (GraphicsContext::zoomLevel > 1) world->startEffectTimer();
    }
    // Closing the dialog also clears the top notice, so it goes first: the map's name must stay.
    GameCanvas::endDialog();
    TopNotice::clearNotice();
    TopNotice::setNotice(TileMap::mapName, UiText::zone + " " + std::to_string(TileMap::zoneId), 30);
    // Lowers the flag that mapInfo and requestMapTemplate raise.
    GameCanvas::isMapLoading = false;
    HintArrow::show();
    HintArrow::pointAtTarget();
}
