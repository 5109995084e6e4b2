/*
 * Decides whether a map exit applies to the player, gives it a caption box and carries out the
 * caption's command. create runs the check first, and only a waypoint that passes is captioned and
 * listed. The command leads back to perform, which either sets the hero walking or asks the server
 * for the map change. Going through from too far away becomes a walk plus a pending command that
 * enters perform again.
 */
#include "world/objects/items/MapWaypoint.h"

#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "ui/TopNotice.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/chars/Char.h"

std::shared_ptr<MapWaypoint> MapWaypoint::create(int16_t minX, int16_t minY, int16_t maxX, int16_t maxY,
                                                 bool isEnter, bool isHomeOnly, const std::string& name) {
    // The waypoint must already be owned by a shared_ptr here, because createCaption calls
    // shared_from_this.
    auto waypoint = std::make_shared<MapWaypoint>(Key{}, minX, minY, maxX, maxY, isEnter, isHomeOnly);
    if (waypoint->exists()) waypoint->createCaption(name);
    return waypoint;
}

MapWaypoint::MapWaypoint(Key, int16_t minX, int16_t minY, int16_t maxX, int16_t maxY, bool isEnter,
                         bool isHomeOnly)
    : minX(minX), minY(minY), maxX(maxX), maxY(maxY), isEnter(isEnter), isHomeOnly(isHomeOnly) {}

bool MapWaypoint::exists() const {
    const int32_t map = TileMap::mapId;
    // The unsigned cast lets negative values pass: a minX of -1 reads as 65535 and is not below
    // 25, so only 0 to 24 are rejected.
    if ((map == 21 || map == 22 || map == 23) && static_cast<uint16_t>(minX) < 25) return false;
    if (isHomeOnly) {
        const int32_t race = Char::getMyChar()->race;
        if ((map == 0 && race != 0) || (map == 7 && race != 1) || (map == 14 && race != 2)) return false;
    }
    if (TileMap::isMapGroupA() && minY > 150) return false;
    return true;
}

// The map group is tested before the door flags, so on those maps even a door gets the walking
// action.
void MapWaypoint::createCaption(const std::string& name) {
    const int32_t centreX = minX + (maxX - minX) / 2;
    int32_t px, py, action;
    if (TileMap::isMapGroupA() || TileMap::mapId == 47) {
        px = centreX;
        py = minX < 101 ? maxY - 48 : maxY - 24;
        action = kWalkTo;
    } else if (isEnter || isHomeOnly) {
        if (TileMap::isMapGroupB()) {
            px = minX;
            py = minY - 16;
        } else {
            px = centreX;
            // A waypoint touching the top edge would put its caption at -16, off the map, so it is
            // placed at 32 instead.
            py = minY == 0 ? 32 : minY - 16;
        }
        action = kGoThrough;
    } else {
        px = minX;
        py = minY - 24;
        action = kWalkTo;
    }
    const std::shared_ptr<MapWaypoint> self = shared_from_this();
    auto box = std::make_shared<PopupBox>(name, px, py);
    // The command keeps a strong reference to the waypoint, both as listener and as parameter.
    box->command = std::make_shared<Command>("", self, action, std::any(self));
    box->followsTask = true;
    box->visible = false;
    PopupBox::add(box);
    popup = box;
    TileMap::waypoints.addElement(self);
}

void MapWaypoint::perform(int32_t actionId, const std::any& /*param*/) {
    if (actionId == kWalkTo) {
        // A waypoint taller than 24 pixels is approached at mid-height, a lower one at its bottom:
        // 100 to 200 gives 150, 100 to 120 gives 120.
        walkTo(minY + 24 < maxY ? (minY + maxY) / 2 : maxY);
    } else if (actionId == kGoThrough) {
        goThrough();
    }
}

void MapWaypoint::walkTo(int32_t targetY) {
    WorldScreen::fighting = false;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int32_t centreX = (minX + maxX) / 2;
    hero->moveTarget = std::make_shared<ScreenRect>(centreX, targetY);
    // Faces right when the hero is at or left of the centre, left when it is to the right.
    hero->dir = hero->x - centreX < 1 ? 1 : -1;
    RequestSender::getInstance()->charMove();
}

// Tries three cases in order: in a waypoint, near one, or neither. The first two send the hero's
// position before the request and set exitRequested; only the near case also locks input and
// clears the keys.
void MapWaypoint::goThrough() {
    WorldScreen::fighting = false;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    RequestSender& sender = *RequestSender::getInstance();
    if (hero->findWaypoint()) {
        sender.charMove();
        TopNotice::showNotice();
        sender.requestCommandNeg33();
        Char::exitRequested = true;
        return;
    }
    if (hero->findNearWaypoint()) {
        sender.charMove();
        sender.requestCommandNeg23();
        Char::exitRequested = true;
        Char::inputLocked = true;
        GameCanvas::clearKeyHold();
        GameCanvas::clearKeyPressed();
        TopNotice::showNotice();
        return;
    }
    walkTo(maxY);
    // Set after walkTo has given the hero its target. Performing this command runs goThrough
    // again, which repeats the position tests.
    hero->pendingCommand = std::make_shared<Command>("", shared_from_this(), kGoThrough, std::any());
}
