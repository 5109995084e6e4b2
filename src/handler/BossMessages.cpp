// The large scripted opponents the server moves, attacks with and kills itself: the bosses, the
// monsters with server frame tables and the effect characters.
#include <cstdint>
#include <memory>
#include <string>

#include "handler/CountedRead.h"
#include "handler/MapHandlerSupport.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/EffectCharacter.h"
#include "world/objects/monsters/BigMonster.h"
#include "world/objects/monsters/BossSupport.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world/objects/monsters/Monster.h"
#include "world/objects/monsters/MonsterVariantB.h"
#include "world/objects/monsters/MonsterVariantC.h"

namespace {

constexpr int32_t kOffMap = -1000;
// Two ints of four bytes. A count of 3 therefore asks for at least 24 unread bytes.
constexpr int32_t kTargetEntryBytes = 8;   // char id and damage

// The two lists run in parallel: index i in both belongs to the same entry, and both have the same
// length.
struct TargetList {
    boss::Targets targets;
    boss::Damages damages;
};

// A count byte, then per entry the char id (own hero or a character of the map, else an empty
// entry) and its damage. The count comes from the server: negative, or more entries than the
// message holds, ends the command before anything is made.
TargetList readTargets(ByteReader& r) {
    // The count is checked before the lists are sized; a negative one cast to size_t would ask for
    // a huge list.
    const int32_t n = counted::checkedCount(r, r.readByte(), kTargetEntryBytes, "target");
    TargetList list;
    list.targets.resize(static_cast<size_t>(n));
    list.damages.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        // An id that is not found leaves an empty pointer here, but its damage is still read
        // below. That keeps the reader and the two lists in step, so whoever uses the targets must
        // expect empty entries.
        list.targets[static_cast<size_t>(i)] = maphandler::findOwnFirst(r.readInt());
        list.damages[static_cast<size_t>(i)] = r.readInt();
    }
    return list;
}

// Off every map until the server places it again.
template <class Boss>
void hide(Boss& b) {
    // Position, anchor and target all go to -1000, not the position alone. The template fits any
    // boss type with these six fields; it is used for three of them below.
    b.x = b.y = b.xFirst = b.yFirst = b.targetX = b.targetY = kOffMap;
}

// Anchor and target of the effect boss at one point.
void placeAnchor(EffectMonster& b, int32_t x, int32_t y) {
    // The boss's own x and y are left alone; only the anchor and the target move.
    b.xFirst = b.targetX = x;
    b.targetY = b.yFirst = y;
}

// 101
void effectBossAction(NetMessage& message) {
    // The cast gives an empty pointer both when no boss is found and when it is of another type.
    // Either way the command ends with its payload unread.
    std::shared_ptr<EffectMonster> b = std::dynamic_pointer_cast<EffectMonster>(Monster::findEffectMonster());
    if (!b) return;
    ByteReader& r = message.reader();
    const int32_t kind = r.readUnsignedByte();
    switch (kind) {
        case 0:
        case 1:
        case 2:
        case 4: {
            TargetList t = readTargets(r);
            b->doAttack(t.targets, t.damages, kind);
            break;
        }
        case 3:
        case 8: {
            const int32_t x = r.readShort();
            const int32_t y = r.readShort();
            // Kinds 3 and 8 share the same payload and placing. They differ in what follows: 3
            // flies away, 8 stands.
            placeAnchor(*b, x, y);
            if (kind == 3) {
                b->flyAway();
            } else {
                b->status = Monster::STATUS_STAND;
            }
            break;
        }
        case 5:
            b->status = Monster::STATUS_STAND;
            b->secondForm = true;
            break;
        case 6: {
            const int32_t x = r.readShort();
            const int32_t y = r.readShort();
            // Both coordinates are already read at this point, so a short message does not leave
            // the boss half changed. This kind sets x and y, unlike 3 and 8, which set anchor and
            // target.
            b->loadSecondEffectData();
            b->x = x;
            b->y = y;
            break;
        }
        case 7:
            // Kind 7 carries no target list, so the attack gets two empty ones.
            b->doAttack({}, {}, 7);
            break;
        case 9:
            hide(*b);
            break;
        default:
            break;
    }
}

// 102 kinds 10..29: one of the monsters with server frame tables, by its index.
void variantBAction(ByteReader& r, int32_t kind) {
    // The index byte comes first for every kind from 10 to 29. Kinds 22 and 24 to 29 match no
    // branch below and do nothing more.
    std::shared_ptr<MonsterVariantB> m = std::dynamic_pointer_cast<MonsterVariantB>(Monster::findVariantB(r.readByte()));
    if (!m) return;
    if (kind == 10) {
        const int32_t x = r.readShort();
        const int32_t y = r.readShort();
        m->moveTo(x, y);
    } else if (kind <= 20) {
        // Kind 10 is taken above, so this branch serves 11 to 20.
        TargetList t = readTargets(r);
        const int32_t direction = r.readByte();
        // Attack numbers run from 1 to 10: kind 13 becomes attack 3. The direction byte follows
        // the target list and can only be read after it.
        m->setAttack(t.targets, t.damages, kind - 10, direction);
    } else if (kind == 21) {
        // The target is in place before setDead runs.
        m->targetX = r.readShort();
        m->targetY = r.readShort();
        m->setDead();
    } else if (kind == 23) {
        m->setIdle();
    }
}

// 102
void bossAction(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t kind = r.readUnsignedByte();
    // The kind is unsigned, so the first test covers exactly 0, 1 and 2.
    if (kind <= 2 || kind == 6) {
        std::shared_ptr<MonsterVariantC> b = std::dynamic_pointer_cast<MonsterVariantC>(Monster::findVariantC());
        if (!b) return;
        if (kind == 6) {
            hide(*b);
        } else {
            TargetList t = readTargets(r);
            b->doAttack(t.targets, t.damages, kind);
        }
    } else if (kind <= 5 || kind == 7) {
        // With 0 to 2 and 6 taken above, this branch is reached by 3, 4, 5 and 7. Kind 5 brings a
        // single short, 7 nothing more, and 3 and 4 a target list.
        std::shared_ptr<BigMonster> b = std::dynamic_pointer_cast<BigMonster>(Monster::findBigMonster());
        if (!b) return;
        if (kind == 5) {
            b->setStateFive(r.readShort());
        } else if (kind == 7) {
            hide(*b);
        } else {
            TargetList t = readTargets(r);
            b->doAttack(t.targets, t.damages, kind);
        }
    } else if (kind >= 10 && kind <= 29) {
        // Kinds 8, 9 and those above 29 are ignored.
        variantBAction(r, kind);
    }
}

// 51
void effectCharAttack(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t charId = r.readInt();
    const int32_t action = r.readByte();
    const int32_t x = r.readShort();
    const int32_t y = r.readShort();
    TargetList t = readTargets(r);
    // The whole payload is read before the lookup, so a bad target count fails the message even
    // when the character is unknown.
    std::shared_ptr<EffectCharacter> c = std::dynamic_pointer_cast<EffectCharacter>(WorldScreen::findCharacter(charId));
    if (!c) return;
    // The lists are moved, not copied; t must not be used after this call.
    c->setAction(action, x, y, std::move(t.targets), std::move(t.damages));
}

// 52
void effectCharControl(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t sub = r.readByte();
    if (sub == 1) {
        std::shared_ptr<Char> c = maphandler::findOwnFirst(r.readInt());
        if (!c) return;
        // The pause comes with a new position, while sub 0 lifts it and leaves the character where
        // it stands.
        c->paused = true;
        c->x = r.readShort();
        c->y = r.readShort();
    } else if (sub == 0) {
        if (std::shared_ptr<Char> c = maphandler::findOwnFirst(r.readInt())) c->paused = false;
    } else if (sub == 2) {
        const int32_t charId = r.readInt();
        const int32_t targetId = r.readInt();
        std::shared_ptr<EffectCharacter> c =
            std::dynamic_pointer_cast<EffectCharacter>(WorldScreen::findCharacter(charId));
        // The target goes on as a bare id; it is not looked up here.
        if (c) c->attachEffect(targetId);
    } else if (sub == 3) {
        // This sub-command names no character; it sets a mode of the whole world view.
        WorldScreen::hudMaskMode = r.readByte();
    }
}

// The four commands this group answers. The helpers above, variantBAction among them, are reached
// through these functions and have no row of their own.
const MessageHandlerTable::Rows rows{{101, &effectBossAction},
                                     {102, &bossAction},
                                     {51, &effectCharAttack},
                                     {52, &effectCharControl}};

}  // namespace
