// Other players' attacks and skill phases replayed on the map, a character's hit points after a
// hit, and the cooldowns of the hero's skills.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/SysUtil.h"
#include "handler/CountedRead.h"
#include "handler/MapHandlerSupport.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "ui/SoundManager.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/monsters/Monster.h"

namespace {

using maphandler::findOwnFirst;
using maphandler::monsterAt;

constexpr size_t kMaxListed = 10;   // entries of an open-ended target list
// The bit of a tile's type that airborne tests to tell ground from air.
constexpr int32_t kGroundFlag = 2;
// Colours for the flying text. A miss has its own colour on the hero, so it differs from one on
// somebody else.
constexpr int32_t kMissOnHero = 7, kMissOnOther = 4, kCritical = 3, kPlain = 0;

// A skill number the server names; one outside the table ends the command.
const std::shared_ptr<WorldRecordA>& skillEntry(int32_t number) {
    const auto& table = WorldScreen::skillPaints;
    // The sign is tested before the cast, which would turn a negative number into a very large
    // index.
    if (number < 0 || static_cast<size_t>(number) >= table.size())
        throw std::out_of_range("skill number " + std::to_string(number));
    return table[static_cast<size_t>(number)];
}

// Gives 1 in the air and 0 on the ground, the form useSkill takes. A tile type of 6 contains bit 2
// and gives 0; a type of 4 does not and gives 1.
int32_t airborne(const Char& c) { return (TileMap::tileTypeAtPixel(c.x, c.y) & kGroundFlag) == 0 ? 1 : 0; }

// Starts the skill's animation; whether the character was in the air for it.
bool startSkill(Char& c, int32_t number) {
    // The lookup comes first, so a bad skill number throws before the character is changed.
    const std::shared_ptr<WorldRecordA>& entry = skillEntry(number);
    const int32_t inAir = airborne(c);
    c.useSkill(entry, inAir);
    return inAir == 1;
}

// A target at the same x counts as being on the right.
void face(Char& attacker, int32_t targetX) { attacker.dir = targetX < attacker.x ? -1 : 1; }

// A count that sizes a list of entries of entrySize bytes.
int32_t readCount(ByteReader& r, int32_t entrySize) { return counted::checkedCount(r, r.readByte(), entrySize, "entry"); }

// Up to ten character ids until the message ends; an id cut short is not read.
std::vector<std::shared_ptr<Char>> readOpenCharList(ByteReader& r) {
    // An id takes four bytes, so with 10 bytes left two ids are read and the last two bytes are
    // ignored. Unknown ids stay in the list as null, which is why callers test the first entry.
    std::vector<std::shared_ptr<Char>> out;
    while (out.size() < kMaxListed && r.available() >= 4) out.push_back(findOwnFirst(r.readInt()));
    return out;
}

void missOrDamage(const Char& c, int32_t damage, bool crit, int32_t dyDirection) {
    // Zero damage is shown as a miss, and the critical flag has no effect then. Otherwise 120
    // appears as "-120", starting at the height of the character's head.
    if (damage == 0) {
        WorldScreen::addFlyText(UiText::miss, c.x, c.y - c.height, 0, dyDirection, c.isMe ? kMissOnHero : kMissOnOther);
    } else {
        WorldScreen::addFlyText("-" + std::to_string(damage), c.x, c.y - c.height, 0, dyDirection,
                                crit ? kCritical : kPlain);
    }
}

// 54 PLAYER_ATTACK_NPC
void attackNpc(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<Char> c = WorldScreen::findCharacter(r.readInt());
    if (!c) return;
    // The animation starts before the targets are read, so it plays even when the list turns out
    // empty or its first monster is unknown.
    startSkill(*c, r.readUnsignedByte());
    std::vector<std::shared_ptr<Monster>> targets;
    while (targets.size() < kMaxListed && r.available() > 0) targets.push_back(monsterAt(r.readByte()));
    // The first target decides the facing and the focus. Without it, the character keeps its
    // earlier targets.
    if (targets.empty() || !targets.front()) return;
    face(*c, targets.front()->x);
    // The local list is empty of meaning after the move, so the focus below is taken from the
    // character's own list.
    c->attackedMonsters = std::move(targets);
    // One focus is cleared when the other is set, so the attack is aimed at either a monster or a
    // character.
    c->charFocus = nullptr;
    c->mobFocus = c->attackedMonsters.front();
}

// -4 PLAYER_ATTACK_N_P
void attackBoth(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<Char> c = WorldScreen::findCharacter(r.readInt());
    if (!c) return;
    startSkill(*c, r.readUnsignedByte());
    // Here the monsters have a count, because character ids follow them in the same message; in
    // attackNpc the list simply runs to the end.
    const int32_t n = readCount(r, 1);
    std::vector<std::shared_ptr<Monster>> monsters;
    monsters.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) monsters.push_back(monsterAt(r.readByte()));
    // No first monster: neither list applies.
    if (monsters.empty() || !monsters.front()) return;
    face(*c, monsters.front()->x);
    c->attackedMonsters = std::move(monsters);
    c->charFocus = nullptr;
    c->mobFocus = c->attackedMonsters.front();
    std::vector<std::shared_ptr<Char>> chars = readOpenCharList(r);
    if (chars.empty() || !chars.front()) return;
    // A valid first character takes over the facing and the focus from the monster. The monsters
    // stay in attackedMonsters, so both lists belong to the attack.
    face(*c, chars.front()->x);
    c->attackedChars = std::move(chars);
    c->charFocus = c->attackedChars.front();
    c->mobFocus = nullptr;
}

// A player's attack on the hero pauses a running auto-fight, once, with a request to the server.
void pauseAutoFight() {
    // The paused flag also covers one message that names the hero twice: the second call returns
    // here and no second request goes out.
    if (!WorldScreen::autoPlayOn || !WorldScreen::autoFightAllowed || WorldScreen::autoFightPaused) return;
    RequestSender::getInstance()->requestCommand21(-1, -1);
    WorldScreen::autoFightPaused = true;
}

// -60 PLAYER_ATTACK_PLAYER
void attackPlayer(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int32_t attackerId = r.readInt();
    // Holds the id that the damage block at the end applies to. It stays empty when another
    // player's target list has no entries.
    std::optional<int32_t> lastTargetId;
    if (attackerId == hero->charId) {
        // The hero's own attack was started here already.
        r.readByte();
        r.readByte();
        // Two bytes are skipped and one id is read, which brings the reader to the damage block
        // without replaying the attack.
        lastTargetId = r.readInt();
    } else {
        const std::shared_ptr<Char> c = WorldScreen::findCharacter(attackerId);
        if (!c) return;
        // An attacker still on its way is put at the end of its move first, because the ground
        // test in startSkill and the facing both use its position.
        if (c->moveTarget) {
            c->setLastPosition(c->x, c->y, 10);
            c->x = c->moveTarget->x;
            c->y = c->moveTarget->y;
        }
        startSkill(*c, r.readUnsignedByte());
        const int32_t n = readCount(r, 4);
        std::vector<std::shared_ptr<Char>> targets;
        targets.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            // Overwritten on each pass, so the last id remains.
            lastTargetId = r.readInt();
            std::shared_ptr<Char> t = findOwnFirst(*lastTargetId);
            if (t == hero) pauseAutoFight();
            targets.push_back(std::move(t));
        }
        // An empty list still goes on to the damage block, while a list whose first character is
        // unknown ends the command.
        if (!targets.empty()) {
            if (!targets.front()) return;
            face(*c, targets.front()->x);
            c->attackedChars = std::move(targets);
            c->mobFocus = nullptr;
            c->charFocus = c->attackedChars.front();
        }
    }
    // Only a 1 here announces a damage block; with another value nothing more is read.
    if (r.readByte() != 1) return;
    const int32_t skillType = r.readByte();
    // The damage goes to the last character listed, not to the one in focus: with ids 7 and 9, the
    // attacker faces 7 and the damage is stored on 9.
    const std::shared_ptr<Char> hit = lastTargetId ? findOwnFirst(*lastTargetId) : nullptr;
    if (!hit) return;
    const int32_t damage = r.readInt();
    const bool dies = r.readBoolean();
    const bool crit = r.readBoolean();
    // The outcome is stored on the victim before setHp may run, so that the details are in place
    // for either way of showing the hit.
    hit->pendingDeath = dies;
    // A deadly blow to the hero locks the input as soon as the message arrives, even if the damage
    // is shown later.
    if (dies && hit == hero) Char::inputLocked = true;
    hit->pendingShowText = false;
    hit->pendingCrit = crit;
    hit->pendingDamage = damage;
    // Other skill types show the damage when the attacker's animation hits.
    if (skillType == 0) hit->setHp(damage, 0, crit, false);
}

// 56 PLAYER_HP_HIT
void hpHit(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<Char> c = findOwnFirst(r.readInt());
    if (!c) return;
    // The message gives the new hit points outright. The damage that follows only drives the hurt
    // reaction and the text and is not subtracted.
    c->hp = r.readInt();
    const int32_t damage = r.readInt();
    if (damage != 0) c->startHurt();
    const bool crit = r.readBoolean();
    const int32_t hitEffect = r.readByte();
    // -1 stands for no effect.
    if (hitEffect != -1) EffectTable::addEffect(std::make_shared<EffectTemplate>(hitEffect, c->x, c->y, 3, 1, -1));
    // Characters of this type get the new hit points, the reaction and the effect, but no flying
    // text.
    if (c->pkType == 4) return;
    missOrDamage(*c, damage, crit, -3);
}

// Both ends count: 42 and 48 stun, 41 and 49 do not.
bool stunsWith(int32_t skillNumber) { return skillNumber >= 42 && skillNumber <= 48; }

// The stun lists of a skill's beginning; applied only for the stunning skills.
void readStuns(ByteReader& r, int32_t skillNumber) {
    // Decides only whether entries take effect. They are read either way, because the second list
    // starts where the first one ends.
    const bool apply = stunsWith(skillNumber);
    // Taken once, so everyone stunned by the same skill shares one start time.
    const int64_t now = SysUtil::currentTimeMillis();
    const int32_t monsters = r.readByte();
    for (int32_t i = 0; i < monsters; ++i) {
        const int32_t index = r.readByte();
        const int32_t seconds = r.readByte();
        if (!apply) continue;
        if (const std::shared_ptr<Monster> m = monsterAt(index)) {
            m->skillStun = true;
            m->secondsLeft = seconds;
            m->startTime = m->lastTime = now;
        }
    }
    const int32_t chars = r.readByte();
    for (int32_t i = 0; i < chars; ++i) {
        const int32_t charId = r.readInt();
        const int32_t seconds = r.readByte();
        if (!apply) continue;
        const std::shared_ptr<Char> c = findOwnFirst(charId);
        // A character in either of these two casting states is not stunned.
        if (!c || c->castHold || c->castRise) continue;
        c->skillStun = true;
        c->skillStunSeconds = seconds;
        c->stateStartMs = c->stateCheckMs = now;
        if (c->isMe) {
            // The hero's stun is also noted on the world screen and stops its movement, which
            // other characters do not need.
            WorldScreen::skillStun = true;
            c->lockMove = true;
        } else {
            c->holdMs = seconds;
        }
    }
}

// -45 PLAYER_SKILL_USE
void skillUse(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t type = r.readByte();
    const int32_t userId = r.readInt();
    const int32_t skillNumber = r.readShort();
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const bool isHero = userId == hero->charId;
    // Null when another player is not on the map, so the cases below test it or leave early.
    const std::shared_ptr<Char> user = isHero ? hero : WorldScreen::findCharacter(userId);
    const int64_t now = SysUtil::currentTimeMillis();
    switch (type) {
        case 0:
            if (!isHero) {
                if (!user) return;
                // Only a skill begun in the air sets hoverTicks; one begun on the ground leaves
                // the old value.
                if (startSkill(*user, skillNumber)) user->hoverTicks = 20;
            }
            // Runs for the hero as well, whose animation is not started here but whose targets
            // still have to be stunned.
            readStuns(r, skillNumber);
            break;
        case 1:
            if (!isHero && user) user->charging = true;
            break;
        case 3:
            // The hero's sound and character hooks do nothing.
            if (user) user->charging = false;
            break;
        case 4:
            if (isHero) {
                // The hero's hold is one second shorter than the value sent: 3000 becomes 2000.
                // Other characters get the full value below.
                hero->holdMs = r.readShort() - 1000;
                hero->stateStartMs = now;
            } else if (user) {
                // Only races 0 and 1 enter a skill mode, and the race itself is the mode number;
                // the remaining fields are set for every race.
                if (user->race == 0 || user->race == 1) user->enterSkillMode(user->race);
                user->lastSkillId = skillNumber;
                user->skillPhaseFlag = true;
                user->holdMs = r.readShort();
                user->stateStartMs = now;
            }
            break;
        case 5:
            if (user) user->clearState();
            break;
        case 6:
            if (!user) return;
            // skillEntry throws for a number outside the table, so the animation is never given a
            // missing entry.
            user->setSkillAnimation(skillEntry(skillNumber), 0);
            if (!isHero) SoundManager::getInstance()->playSound23();
            break;
        case 7:
            if (isHero) {
                // Unlike type 4, the hero's time is taken without a deduction.
                hero->holdMs = r.readShort();
                hero->stateStartMs = now;
            } else if (user) {
                user->enterSkillMode(1);
                user->holdMs = r.readShort();
                user->stateStartMs = now;
                SoundManager::getInstance()->playSound23();
            }
            break;
        case 8:
            // The same animation as type 6, but without the sound and not for the hero.
            if (!isHero && user) user->setSkillAnimation(skillEntry(skillNumber), 0);
            break;
        default:
            break;
    }
}

// -94 SKILL_COOLDOWN
void skillCooldown(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // The message has no count: pairs of a two-byte skill id and a four-byte time follow one
    // another until it ends.
    while (r.available() > 0) {
        const int16_t skillId = r.readShort();
        const int32_t remaining = r.readInt();
        const int64_t now = SysUtil::currentTimeMillis();
        for (int32_t i = 0; i < hero->skills.size(); ++i) {
            const std::shared_ptr<IconRecord> s = hero->skills.elementAt(i);
            // A remaining time that reaches or exceeds the full cooldown leaves the skill as it
            // is. Otherwise the last use is dated back: with a cooldown of 10000 and 4000
            // remaining, it becomes 6000 ms ago, so the skill is ready in 4000 ms.
            if (!s || s->skillId != skillId || remaining >= s->coolDown) continue;
            // Ready again after the remaining milliseconds.
            s->lastUseTime = now - (static_cast<int64_t>(s->coolDown) - remaining);
        }
    }
}

// Each number must stand beside the handler written for its layout, since the handlers read their
// fields by position alone.
const MessageHandlerTable::Rows rows{{54, &attackNpc},      {-4, &attackBoth},    {-60, &attackPlayer},
                                     {56, &hpHit},          {-45, &skillUse},     {-94, &skillCooldown}};

}  // namespace
