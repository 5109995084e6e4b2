// Things that happen across maps: -83, the summon event, and -65, a character leaving by teleport.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "device/ByteReader.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "ui/TopNotice.h"
#include "world/TileMap.h"
#include "world/TransportAnimation.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace {

constexpr int32_t kTransportHoldTicks = 500;
constexpr int32_t kVanishHoldTicks = 50;

// Compares the hero's present map and zone with those stored by the last kind 0 summon message;
// both must match, since one map can have several zones.
bool onEventMap(const WorldScreen& world) {
    return TileMap::mapId == world.summonMapId && TileMap::zoneId == world.summonZoneId;
}

// -83
void summonEvent(NetMessage& message) {
    ByteReader& r = message.reader();
    const int8_t kind = r.readByte();
    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    if (kind == 0) {
        // All fields are read before the world is touched, so a payload that ends early changes
        // nothing. The unused string must still be read, because x and y follow it.
        const int16_t mapId = r.readShort();
        const int16_t value = r.readShort();
        const int32_t zoneId = r.readUnsignedByte();
        const int32_t charId = r.readInt();
        r.readUTF();
        const int16_t x = r.readShort();
        const int16_t y = r.readShort();
        const int8_t look = r.readByte();
        world->summonVariant = look == 1;
        world->summonX = x;
        world->capCameraY = y;
        // The order of the tests matters: the summoning player gets the loading state true even
        // though the map and zone may match as well. Others in that zone get false, and players
        // elsewhere only start the effect timer, and only at zoom level 2 or more.
        if (charId == Char::getMyChar()->charId) {
            if (GameCanvas::panel) GameCanvas::panel->onClose();
            world->setLoadingState(true);
        } else if (TileMap::mapId == mapId && TileMap::zoneId == zoneId) {
            world->setLoadingState(false);
        } else if (GraphicsContext::zoomLevel >= 2) {
            world->startEffectTimer();
        }
        // Kept for the later kind 1 message, which uses map and zone through onEventMap to choose
        // between resetting the scroll and clearing the flags.
        world->summonMapId = mapId;
        world->summonValue = value;
        world->summonZoneId = zoneId;
    } else if (kind == 1) {
        if (onEventMap(*world)) {
            world->resetScroll();
        } else {
            world->summonActive = false;
            world->summonVariant = false;
        }
    }
}

// The last argument depends on the kind: kind 1 passes the character's race, while kind 3 passes 3
// itself.
std::shared_ptr<TransportAnimation> departure(const Char& c, bool isOwn, int32_t kind) {
    return std::make_shared<TransportAnimation>(c.x, c.y, c.head, c.dir, 0, isOwn, kind == 1 ? c.race : kind);
}

// -65
void teleport(NetMessage& message) {
    // Comes before the kind is read, so the notice is cleared even by a kind 0 message, which does
    // nothing else.
    TopNotice::clearNotice();
    ByteReader& r = message.reader();
    const int32_t charId = r.readInt();
    const int8_t kind = r.readByte();
    if (kind == 0) return;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (charId == hero->charId) {
        // Only the hero's own departure holds messages; another character's leaves the message
        // flow alone.
        GameMessageHandler::holdMessages = true;
        WorldScreen::handlerHoldTicks = kTransportHoldTicks;
        WorldScreen::getInstance()->center = nullptr;
        if (kind == 1 || kind == 3) {
            TransportAnimation::addAnimation(departure(*hero, true, kind));
        } else if (kind == 2) {
            // Replaces the 500 ticks set above, so a vanishing hero holds for 50 ticks.
            WorldScreen::handlerHoldTicks = kVanishHoldTicks;
            hero->freezeWithEffect();
        }
        return;
    }
    const std::shared_ptr<Char> other = WorldScreen::findCharacter(charId);
    if (kind == 1 || kind == 3) {
        // An unknown character is ignored for kinds 1 and 3, but kind 2 throws below.
        if (!other) return;
        other->leavingByTransport = true;
        const std::shared_ptr<TransportAnimation> craft = departure(*other, false, kind);
        // Set before the animation is added, so the craft is already tied to its character once it
        // is in the list. The hero's own craft gets no id here.
        craft->charId = charId;
        TransportAnimation::addAnimation(craft);
    } else if (kind == 2) {
        if (!other) throw std::runtime_error("teleport: no character " + std::to_string(charId));
        other->freezeWithEffect();
    }
}

const MessageHandlerTable::Rows dispatchRows{{-83, &summonEvent}, {-65, &teleport}};

}  // namespace
