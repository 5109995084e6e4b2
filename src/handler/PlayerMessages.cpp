// Other player characters of the current map: -5, -6, -7, 18, -8, 84, 20, 58, -90, -61, -64
// and the NPCs' visibility, -73.
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "device/SysUtil.h"
#include "handler/GameMessageHandler.h"
#include "handler/MapHandlerSupport.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "panel/EffectObjectB.h"
#include "world/TransportAnimation.h"
#include "world/WorldScreen.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/EffectCharacter.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/monsters/Monster.h"

namespace {

using maphandler::findOwnFirst;

// playerAdd compares the clan id with this value to build an EffectCharacter in place of a plain
// Char, so the choice has to be made before the object exists.
constexpr int32_t kEffectCharacterClan = -100;
constexpr int32_t kMarkedClan = -2;
constexpr int32_t kPlayerEffect = 60;

// Turns the mount id into flags. -1 means no mount and touches nothing but hasMount. An id that
// fits none of the ranges and lies below Char::mountIdBase still sets hasMount, with no kind or
// part chosen.
void applyMount(Char& c, int16_t mountId) {
    if (mountId == -1) {
        c.hasMount = false;
        return;
    }
    c.hasMount = true;
    // The first two ranges drive the same flag in opposite directions: 347 clears mountKindA and
    // 350 sets it. The fixed ids are tested before mountIdBase, so they win even if that base were
    // lower.
    if (mountId >= 346 && mountId <= 348) {
        c.mountKindA = false;
    } else if (mountId >= 349 && mountId <= 351) {
        c.mountKindA = true;
    } else if (mountId == 396) {
        c.mountKindB = true;
    } else if (mountId == 532) {
        c.mountKindC = true;
    } else if (mountId >= Char::mountIdBase) {
        c.mountPartId = mountId;
    }
}

// -5
void playerAdd(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t charId = r.readInt();
    const int32_t clanId = r.readInt();
    // The id picks the class here, yet both kinds are held as Char, so the record reading and the
    // list below treat them alike.
    std::shared_ptr<Char> c =
        clanId == kEffectCharacterClan ? std::make_shared<EffectCharacter>() : std::make_shared<Char>();
    c->charId = charId;
    c->clanId = clanId;
    if (clanId == kMarkedClan) c->specialAura = true;
    // Placement, pet, transformation and mount apply only after the whole record was read. On
    // failure they are skipped and the character never enters the list.
    if (GameMessageHandler::readPlayerRecord(*c, message)) {
        const int32_t flyIn = r.readByte();
        if (flyIn == 2) {
            // An arrival byte of 2 shows an effect in place of a craft, whatever the height of the
            // character.
            c->showEffect107();
        } else if (flyIn != 0 && c->y <= 10) {
            // Arrival byte 1 takes the craft from the race, and other values name it directly: 1
            // with race 2 gives vehicle 2, while 3 gives vehicle 3. A character with y above 10
            // gets no craft.
            const int32_t vehicle = flyIn == 1 ? c->race : flyIn;
            auto craft = std::make_shared<TransportAnimation>(c->x, c->y, c->head, c->dir, 1, false, vehicle);
            craft->charId = charId;
            TransportAnimation::addAnimation(craft);
            c->inTransport = true;
        }
        // A pet may be in the monster list before its owner arrives, held at a placeholder
        // position. Its mobId equals the owner's character id, which is how the two are joined
        // here. The pet is then moved to 40 pixels above the owner's y, and the search stops at
        // the first match.
        for (const std::shared_ptr<Monster>& m : WorldScreen::monsterList) {
            if (m && m->isSummoned && m->mobId == charId) {
                c->pet = m;
                m->x = c->x;
                m->y = c->y - 40;
                break;
            }
        }
        // A character already listed under this id stays, and the new object is not added, so the
        // list gains no duplicate.
        if (!WorldScreen::findCharacter(charId)) WorldScreen::charList.addElement(c);
        c->transform = r.readByte();
        applyMount(*c, r.readShort());
    }
    c->cflag = r.readByte();
    c->hasAura114 = r.readByte() == 1;
    // The flag is also passed on by character id, since it belongs to more than the object built
    // here.
    WorldScreen::setCharFlag(charId, c->cflag);
}

// -6
void playerRemove(NetMessage& message) {
    const int32_t charId = message.readInt();
    for (int32_t i = 0; i < WorldScreen::charList.size(); ++i) {
        const std::shared_ptr<Char> c = WorldScreen::charList.elementAt(i);
        // Empty slots in the list are passed over like characters with other ids.
        if (!c || c->charId != charId) continue;
        // The parting effect is left out for characters with a special effect and for those
        // leaving by transport.
        if (!c->hasSpecialEffect && !c->leavingByTransport) EffectObjectB::createEffect(kPlayerEffect, c->x, c->y, 1);
        // A character leaving by transport stays in the list after this message. For others, the
        // return below ends the loop right after the removal, so the shifted indexes are never
        // used.
        if (!c->leavingByTransport) WorldScreen::charList.removeElementAt(i);
        return;
    }
}

// -7
void playerMove(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t charId = r.readInt();
    if (const std::shared_ptr<Char> c = WorldScreen::findCharacter(charId)) {
        const int32_t x = r.readShort();
        const int32_t y = r.readShort();
        c->moveTo(x, y, 0);
        // The arrival time of the last move is stamped here, as playerPositions does for its
        // entries.
        c->lastMoveTime = SysUtil::currentTimeMillis();
    }
}

// 18
void playerPositions(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t n = r.readByte();
    for (int32_t i = 0; i < n; ++i) {
        // All four fields are read before the lookup. Skipping an unknown character any earlier
        // would leave the reader in the middle of an entry and garble the ones after it.
        const int32_t charId = r.readInt();
        const int32_t x = r.readShort();
        const int32_t y = r.readShort();
        const int32_t hp = r.readInt();
        std::shared_ptr<Char> c = WorldScreen::findCharacter(charId);
        if (!c) continue;
        // Positions are set at once, without the moveTo that playerMove uses.
        c->x = x;
        c->y = y;
        c->hp = hp;
        c->hpCopy = hp;
        c->lastMoveTime = SysUtil::currentTimeMillis();
    }
}

// -8
void playerDie(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Char> c = WorldScreen::findCharacter(r.readInt());
    if (!c) return;
    c->pkFlag = r.readByte();
    const int32_t x = r.readShort();
    const int32_t y = r.readShort();
    // The position read is handed over as the place of death; x and y of the character are not
    // written here.
    c->setDieTarget(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// 84
void playerLive(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Char> c = findOwnFirst(r.readInt());
    if (!c) return;
    // The message carries only the position, so hit points and mana are refilled from the maxima
    // already held.
    c->hp = c->maxHp;
    c->mp = c->maxMp;
    c->x = r.readShort();
    c->y = r.readShort();
    // Comes last, so that the character revives with full values and at the new position.
    c->revive();
}

// Builds the three-number path used by both pulls: a leading 0, then x and y. A target of 300, 240
// becomes {0, 300, 240}.
std::vector<int16_t> pullPathTo(int32_t x, int32_t y) {
    return {0, static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

// 20
void mobTeleportChar(NetMessage& message) {
    ByteReader& r = message.reader();
    // The monster is required here, not optional, because its position is the end of the path.
    Monster& m = maphandler::requireMonster(r.readByte());
    const int32_t charId = r.readInt();
    std::shared_ptr<Char> c = findOwnFirst(charId);
    if (!c) throw std::out_of_range("no character " + std::to_string(charId));
    c->pullPath = pullPathTo(m.x, m.y);
}

// 58
void playerTeleport(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t firstId = r.readInt();
    const int32_t x = r.readShort();
    const int32_t y = r.readShort();
    const int32_t secondId = r.readInt();
    std::shared_ptr<Char> first = findOwnFirst(firstId);
    if (!first) throw std::out_of_range("no character " + std::to_string(firstId));
    // The first character is drawn along a path to the point, while the second is put on it
    // directly.
    first->pullPath = pullPathTo(x, y);
    std::shared_ptr<Char> second = findOwnFirst(secondId);
    if (!second) throw std::out_of_range("no character " + std::to_string(secondId));
    second->x = x;
    second->y = y;
}

// -90
void playerTransform(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t kind = r.readByte();
    const int32_t charId = r.readInt();
    // Kind -1 ends a transformation, and nothing after the id is read in that case.
    if (kind == -1) {
        if (std::shared_ptr<Char> c = findOwnFirst(charId)) {
            c->isTransformed = false;
            c->transform = 0;
        }
        return;
    }
    const int32_t head = r.readShort();
    const int32_t body = r.readShort();
    const int32_t leg = r.readShort();
    const int8_t monkeyKind = r.readByte();
    std::shared_ptr<Char> me = Char::getMyChar();
    if (charId == me->charId) {
        me->isTransformed = true;
        me->transform = monkeyKind;
        // A nonzero form frees the hero from meditation and from the movement lock; form 0 leaves
        // both as they were.
        if (monkeyKind != 0) {
            me->meditating = false;
            me->lockMove = false;
        }
    } else if (std::shared_ptr<Char> c = WorldScreen::findCharacter(charId)) {
        c->isTransformed = true;
        c->transform = monkeyKind;
    }
    // Pairs a value from the message with the Char field it belongs to, so that one loop can apply
    // the same rule to all three parts.
    struct Part {
        int32_t value;
        int32_t Char::*field;
    };
    if (const std::shared_ptr<Char> c = findOwnFirst(charId)) {
        // -1 keeps the part already worn: head 192, body -1, leg -1 changes the head alone.
        for (const Part& part : {Part{head, &Char::head}, Part{body, &Char::body}, Part{leg, &Char::leg}})
            if (part.value != -1) (*c).*part.field = part.value;
    }
}

// -61
void playerClan(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t charId = r.readInt();
    std::shared_ptr<Char> me = Char::getMyChar();
    if (charId == me->charId) {
        // The hero's id is kept in its clan object, so without one there is nowhere to put it and
        // the value stays unread. Other characters hold the id themselves.
        if (me->clan) me->clan->clanId = r.readInt();
        return;
    }
    std::shared_ptr<Char> c = WorldScreen::findCharacter(charId);
    if (!c) return;
    c->clanId = r.readInt();
    if (c->clanId == kMarkedClan) c->specialAura = true;
}

// -64
void playerBagPart(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t charId = r.readInt();
    // Read unsigned, so a byte above 127 stays positive: 0xC8 gives 200, not -56.
    const int32_t bag = r.readUnsignedByte();
    if (std::shared_ptr<Char> c = findOwnFirst(charId)) c->bag = bag;
}

// -73
void npcVisible(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t templateId = r.readByte();
    for (const std::shared_ptr<Npc>& npc : WorldScreen::npcList) {
        // An NPC without a template cannot be matched and is passed over.
        if (!npc || !npc->template_ || npc->template_->id != templateId) continue;
        // The visibility byte is read once, on the first match, and the return keeps a second NPC
        // with the same template from reading past it.
        npc->setShown(r.readByte() != 0);
        return;
    }
}

// Ties each command number to the function that knows its layout; a handler under a wrong number
// would read the fields of another message.
const MessageHandlerTable::Rows rows{{-5, &playerAdd},         {-6, &playerRemove},    {-7, &playerMove},
                                     {18, &playerPositions},   {-8, &playerDie},       {84, &playerLive},
                                     {20, &mobTeleportChar},   {58, &playerTeleport},  {-90, &playerTransform},
                                     {-61, &playerClan},       {-64, &playerBagPart},  {-73, &npcVisible}};

}  // namespace
