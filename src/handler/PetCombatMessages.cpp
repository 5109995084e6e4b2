// Pets (monsters whose id is their owner's char id) coming, fighting, dying and leaving, and the
// hits between monsters and characters that the server settles.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "handler/MapHandlerSupport.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "ui/SoundManager.h"
#include "ui/UiText.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/monsters/Monster.h"

namespace {

using maphandler::findOwnFirst;

constexpr int32_t kHitColour = 5;
constexpr int32_t kMissColour = 4;
constexpr int32_t kArrivalEffect = 18;
constexpr int32_t kPetShowTicks = 30;
constexpr int32_t kPetBeside = 40;
constexpr int32_t kUnplaced = -100;

void flyOver(const Monster& m, const std::string& text, int32_t colour) {
    WorldScreen::addFlyText(text, m.x, m.y - m.h, 0, -2, colour);
}

// The monster's new hit points and what the blow showed: the damage, or a miss back home.
void showHit(Monster& m, int32_t hp, int32_t damage) {
    m.hp = hp;
    if (damage != 0) {
        flyOver(m, "-" + std::to_string(damage), kHitColour);
    } else {
        m.x = m.xFirst;
        m.y = m.yFirst;
        flyOver(m, UiText::miss, kMissColour);
    }
}

// The attacker's blow on a character: at once when its last attack still owes its hit, else
// kept for the attack it starts now.
void strike(Monster& attacker, const std::shared_ptr<Char>& target, int32_t damage, int32_t hpAfter) {
    target->hpAfterHit = hpAfter;
    if (attacker.hitPending) {
        target->setHp(damage, 0, false, true);
    } else {
        attacker.damage = damage;
        attacker.setAttackTargetChar(target);
    }
}

// Type 0. The template comes from the server: one outside the table ends the command before
// the sound.
void petComes(ByteReader& r) {
    const int32_t ownerId = r.readInt();
    const int32_t templateId = r.readShort();
    const int32_t hp = r.readInt();
    if (!Monster::templateAt(templateId)) throw std::out_of_range("no monster template " + std::to_string(templateId));
    SoundManager::getInstance()->playSoundF();
    auto make = [&](int32_t x, int32_t y) {
        auto pet = std::make_shared<Monster>(ownerId, false, false, false, false, false, templateId, 0, hp, 0, hp,
                                             static_cast<int16_t>(x), static_cast<int16_t>(y), Monster::STATUS_LANDED,
                                             0);
        pet->isSummoned = true;
        return pet;
    };
    std::shared_ptr<Char> me = Char::getMyChar();
    if (ownerId == me->charId) {
        std::shared_ptr<Monster> pet = make(me->dir == 1 ? me->x + kPetBeside : me->x - kPetBeside, me->y);
        me->pet = pet;
        EffectTable::addEffect(std::make_shared<EffectTemplate>(kArrivalEffect, pet->x, pet->y, 2, 10, -1));
        me->petDelay = kPetShowTicks;
        WorldScreen::monsterList.addElement(pet);
    } else if (std::shared_ptr<Char> owner = WorldScreen::findCharacter(ownerId)) {
        std::shared_ptr<Monster> pet = make(owner->x, owner->y);
        owner->pet = pet;
        WorldScreen::monsterList.addElement(pet);
    } else if (!WorldScreen::getNpcById(ownerId)) {
        WorldScreen::monsterList.addElement(make(kUnplaced, kUnplaced));
    }
}

// Type 1
void petTargets(ByteReader& r) {
    std::shared_ptr<Char> owner = findOwnFirst(r.readInt());
    const int32_t monsterId = r.readByte();
    if (!owner) return;
    std::shared_ptr<Monster> m = WorldScreen::getNpcById(monsterId);
    if (m && owner->pet) owner->pet->setAttackTargetMonster(m);
}

// Type 2. The own hero's id names its pet as the attacker; a hero without a pet is an attacker
// not on the map.
void hitOnChar(ByteReader& r) {
    const int32_t attackerId = r.readInt();
    const int32_t targetId = r.readInt();
    const int32_t damage = r.readInt();
    const int32_t hpAfter = r.readInt();
    std::shared_ptr<Char> me = Char::getMyChar();
    std::shared_ptr<Monster> attacker;
    std::shared_ptr<Char> target;
    if (attackerId == me->charId) {
        attacker = me->pet;
        target = WorldScreen::findCharacter(targetId);
    } else {
        attacker = WorldScreen::getNpcById(attackerId);
        target = findOwnFirst(targetId);
    }
    if (!attacker || !target) return;
    strike(*attacker, target, damage, hpAfter);
}

// Type 3
void petHitsMonster(ByteReader& r) {
    const int32_t ownerId = r.readInt();
    const int32_t monsterId = r.readInt();
    const int32_t hp = r.readInt();
    const int32_t damage = r.readInt();
    std::shared_ptr<Char> owner = findOwnFirst(ownerId);
    if (!owner) return;
    std::shared_ptr<Monster> m = WorldScreen::getNpcById(monsterId);
    if (!m) return;
    if (owner->pet) owner->pet->setAttackTargetMonster(m);
    showHit(*m, hp, damage);
}

// Type 5. The skill number indexes the skill paints: one outside them ends the command.
void skillHitsMonster(ByteReader& r) {
    const int32_t charId = r.readInt();
    const int32_t skillNumber = r.readByte();
    const int32_t monsterId = r.readInt();
    const int32_t damage = r.readInt();
    const int32_t hp = r.readInt();
    std::shared_ptr<Char> c = findOwnFirst(charId);
    if (!c) return;
    if (skillNumber < 0 || static_cast<size_t>(skillNumber) >= WorldScreen::skillPaints.size()) {
        throw std::out_of_range("skill number " + std::to_string(skillNumber) + " outside the skill paints");
    }
    const bool onGround = (TileMap::tileTypeAtPixel(c->x, c->y) & TileMap::T_TOP) != 0;
    c->useSkill(WorldScreen::skillPaints[static_cast<size_t>(skillNumber)], onGround ? 0 : 1);
    std::shared_ptr<Monster> m = WorldScreen::getNpcById(monsterId);
    if (!m) return;
    c->mobFocus = m;
    c->dir = m->x < c->x ? -1 : 1;
    showHit(*m, hp, damage);
}

// Type 6
void petDies(ByteReader& r) {
    std::shared_ptr<Char> owner = findOwnFirst(r.readInt());
    if (owner && owner->pet) owner->pet->startLive();
}

// Type 7: also pets left in the list by earlier arrivals go.
void petRemoved(ByteReader& r) {
    const int32_t ownerId = r.readInt();
    if (std::shared_ptr<Char> owner = findOwnFirst(ownerId)) owner->pet = nullptr;
    for (int32_t i = WorldScreen::monsterList.size() - 1; i >= 0; --i) {
        const std::shared_ptr<Monster> m = WorldScreen::monsterList.elementAt(i);
        if (m && m->mobId == ownerId) WorldScreen::monsterList.removeElementAt(i);
    }
}

// -95
void monsterCombat(NetMessage& message) {
    ByteReader& r = message.reader();
    switch (r.readByte()) {
        case 0:
            petComes(r);
            break;
        case 1:
            petTargets(r);
            break;
        case 2:
            hitOnChar(r);
            break;
        case 3:
            petHitsMonster(r);
            break;
        case 5:
            skillHitsMonster(r);
            break;
        case 6:
            petDies(r);
            break;
        case 7:
            petRemoved(r);
            break;
        default:
            break;
    }
}

const MessageHandlerTable::Rows rows{{-95, &monsterCombat}};

}  // namespace
