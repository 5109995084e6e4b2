// The monsters of the current map, addressed by their index in the monster list: hit points,
// hits, attacks, death and drops, respawn, aura, state flags, marks and pets' attacks.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "device/GameMath.h"
#include "handler/MapHandlerSupport.h"
#include "panel/EffectObjectB.h"
#include "world/objects/items/MapItem.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/monsters/Monster.h"

namespace {

using maphandler::monsterAt;

constexpr int32_t kCriticalColour = 3;
constexpr int32_t kHitColour = 5;
constexpr int32_t kMissColour = 4;
constexpr int32_t kMonsterEffect = 60;
constexpr int32_t kThawEffect = 77;
constexpr int32_t kFocusReach = 23;

void flyOver(const Monster& m, const std::string& text, int32_t colour) {
    WorldScreen::addFlyText(text, m.x, m.y - m.h, 0, -2, colour);
}

void toSpawnPoint(Monster& m) {
    m.x = m.xFirst;
    m.y = m.yFirst;
}

// One drop falling from the monster to (x, y); close to the hero it takes the character focus.
std::shared_ptr<MapItem> dropItem(const Monster& m, ByteReader& r) {
    // Reads four shorts in wire order and only builds the item. Listing it is left to placeDrop,
    // so that mobDie can set the owner in between.
    const int32_t itemId = r.readShort();
    const int32_t templateId = r.readShort();
    const int32_t x = r.readShort();
    const int32_t y = r.readShort();
    return std::make_shared<MapItem>(static_cast<int16_t>(itemId), static_cast<int16_t>(templateId), m.x, m.y, x, y);
}

void placeDrop(const Monster& m, const std::shared_ptr<MapItem>& item) {
    WorldScreen::itemList.addElement(item);
    std::shared_ptr<Char> me = Char::getMyChar();
    const int32_t landX = item->targetX;
    // Height is measured from the monster, sideways distance from the landing point, and 23 itself
    // still counts. With the hero at (100, 200) and the monster at y 210, a drop landing at x 123
    // clears the focus and one at 124 does not.
    if (std::abs(m.y - me->y) <= kFocusReach && std::abs(landX - me->x) <= kFocusReach) me->charFocus = nullptr;
}

// -9
void mobHp(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Monster> m = monsterAt(r.readUnsignedByte());
    if (!m) return;
    // The message carries the hit points left, not a change, so they are stored before any early
    // return.
    m->hp = r.readInt();
    const int32_t damage = r.readInt();
    // Damage of exactly 1 updates the hit points without text or effect; the fields after it are
    // not read.
    if (damage == 1) return;
    const bool critical = r.readBoolean();
    const int32_t effectId = r.readByte();
    // An effect id of -1 means no effect.
    if (effectId != -1) EffectTable::addEffect(std::make_shared<EffectTemplate>(effectId, m->x, m->y, 3, 1, -1));
    if (critical) {
        flyOver(*m, "-" + std::to_string(damage), kCriticalColour);
    } else if (damage != 0) {
        flyOver(*m, "-" + std::to_string(damage), kHitColour);
    } else {
        // The move comes before the text, so "miss" appears over the spawn point and not where the
        // monster stood.
        toSpawnPoint(*m);
        flyOver(*m, UiText::miss, kMissColour);
    }
}

// 45
void mobMiss(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Monster> m = monsterAt(r.readUnsignedByte());
    if (!m) return;
    // Unlike a zero in mobHp, this miss leaves the monster where it stands.
    m->hp = r.readInt();
    flyOver(*m, UiText::miss, kMissColour);
}

// -12
void mobDie(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Monster> m = monsterAt(r.readUnsignedByte());
    // A monster already gone ignores the message, so a repeat adds no second set of drops.
    if (!m || m->status == Monster::STATUS_GONE) return;
    m->startLive();
    const int32_t damage = r.readInt();
    const bool critical = r.readBoolean();
    flyOver(*m, "-" + std::to_string(damage), critical ? kCriticalColour : kHitColour);
    const int32_t n = r.readByte();
    for (int32_t i = 0; i < n; ++i) {
        std::shared_ptr<MapItem> item = dropItem(*m, r);
        // Each drop's owner id follows directly after its four shorts, so it must be read before
        // the next dropItem call. A count of zero or less reads no drops.
        item->ownerId = r.readInt();
        placeDrop(*m, item);
    }
}

// 74
void mobRemoveDrop(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Monster> m = monsterAt(r.readUnsignedByte());
    if (!m || m->status == Monster::STATUS_GONE) return;
    // Until the status changes again, as in mobLive, further death or removal messages for this
    // monster return early.
    m->status = Monster::STATUS_GONE;
    EffectObjectB::createEffect(kMonsterEffect, m->x, m->y, 1);
    // Exactly one drop here, with neither a count before it nor an owner id after it.
    placeDrop(*m, dropItem(*m, r));
}

// -13
void mobLive(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t index = r.readUnsignedByte();
    // Turns away an index past the end before requireMonster is asked: with 5 monsters, index 5
    // returns here.
    if (index > WorldScreen::monsterList.size() - 1) return;
    Monster& m = maphandler::requireMonster(index);
    m.kind = r.readByte();
    m.levelBoss = r.readByte();
    // The aura type is drawn locally and not sent. For a levelBoss of 0 the old value stays.
    if (m.levelBoss != 0) m.auraType = GameMath::random(0, 3);
    m.isKilled = false;
    // Ends STATUS_GONE, so mobDie and mobRemoveDrop act on this monster again.
    m.status = Monster::STATUS_MOVE;
    // Must come before createEffect, which uses the monster's position.
    toSpawnPoint(m);
    m.hp = r.readInt();
    // The monster comes back at full health, so the value sent is also its new maximum.
    m.maxHp = m.hp;
    EffectObjectB::createEffect(kMonsterEffect, m.x, m.y, 1);
}

// -11
void mobAttackMe(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Monster> m = monsterAt(r.readUnsignedByte());
    if (!m) return;
    std::shared_ptr<Char> me = Char::getMyChar();
    me->pendingDeath = false;
    Char::inputLocked = false;
    const int32_t damage = r.readInt();
    const int32_t mpDamage = r.readInt();
    // With a hit pending, the loss is applied to the hero at once. Otherwise it is stored on the
    // monster, which is then given the hero as its target; the values are set first so that they
    // are in place when the attack is set up.
    if (m->hitPending) {
        me->setHp(damage, mpDamage, false, true);
    } else {
        m->damage = damage;
        m->mpDamage = mpDamage;
        m->setAttackTargetChar(me);
    }
}

// -10
void mobAttackPlayer(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Monster> m = monsterAt(r.readUnsignedByte());
    if (!m) return;
    std::shared_ptr<Char> c = WorldScreen::findCharacter(r.readInt());
    if (!c) return;
    const int32_t hpAfter = r.readInt();
    // The message gives the hit points left, so the damage is the difference: 100 before and 70
    // after make 30. It has to be worked out while c->hp still holds the old value.
    m->damage = c->hp - hpAfter;
    c->hpAfterHit = hpAfter;
    c->mp = r.readInt();
    if (m->hitPending) {
        // The new mp was already stored above as an absolute value, so the mp loss passed here is
        // 0.
        c->setHp(m->damage, 0, false, true);
    } else {
        m->setAttackTargetChar(c);
    }
}

// -75
void mobAura(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Monster> m = monsterAt(r.readUnsignedByte());
    if (!m) return;
    m->levelBoss = r.readByte();
    if (m->levelBoss >= 1) m->auraType = GameMath::random(0, 3);
}

// 81, 82, 85, 86, 87: the index, then the flag's new value.
template <bool Monster::*flag>
void mobFlag(NetMessage& message) {
    // The flag is a template argument, so each flag gets a plain function of its own whose address
    // fits the handler table.
    ByteReader& r = message.reader();
    std::shared_ptr<Monster> m = monsterAt(r.readUnsignedByte());
    const bool value = r.readBoolean();
    if (m) (*m).*flag = value;
}

// Separate from mobFlag because switching this flag off also shows an effect, 9 above the
// monster's y. The effect follows the value sent, whether or not the monster was frozen before.
void mobFreeze(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Monster> m = monsterAt(r.readUnsignedByte());
    const bool value = r.readBoolean();
    if (!m) return;
    m->frozen = value;
    if (!value) EffectObjectB::createEffect(kThawEffect, m->x, m->y - 9, 1);
}

// -112
void mobMark(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t kind = r.readByte();
    // Kind 0 is followed by the index alone, kind 1 by the index and a mark. Other kinds are
    // ignored.
    if (kind == 0) {
        if (std::shared_ptr<Monster> m = WorldScreen::getNpc(r.readByte())) m->clearMark();
    } else if (kind == 1) {
        std::shared_ptr<Monster> m = WorldScreen::getNpc(r.readByte());
        const int16_t mark = r.readShort();
        if (m) m->setMark(mark);
    }
}

// 83
void petAttackMob(NetMessage& message) {
    ByteReader& r = message.reader();
    // The character id comes first and the monster index second. An unknown character ends the
    // handler before the index is read.
    std::shared_ptr<Char> c = maphandler::findOwnFirst(r.readInt());
    if (!c) return;
    std::shared_ptr<Monster> m = monsterAt(r.readUnsignedByte());
    if (m && c->pet) c->pet->setAttackTargetMonster(m);
}

// Constructing this object at start-up is what registers the handlers, so they can stay in the
// unnamed namespace. A new handler takes effect only once it has a row here.
const MessageHandlerTable::Rows rows{{-9, &mobHp},
                                     {45, &mobMiss},
                                     {-12, &mobDie},
                                     {74, &mobRemoveDrop},
                                     {-13, &mobLive},
                                     {-11, &mobAttackMe},
                                     {-10, &mobAttackPlayer},
                                     {-75, &mobAura},
                                     {81, &mobFlag<&Monster::stateFlag1>},
                                     {82, &mobFlag<&Monster::rooted>},
                                     {85, &mobFlag<&Monster::stateFlag3>},
                                     {86, &mobFreeze},
                                     {87, &mobFlag<&Monster::bound>},
                                     {-112, &mobMark},
                                     {83, &petAttackMob}};

}  // namespace
