// What the server changes on characters, NPCs and free effects of the map: followers, attached
// and placed effects, skill statuses, instant moves, fusion, speech, timers, fight flags and a
// few values of the own hero.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "device/SysUtil.h"
#include "handler/ItemPanelMessages.h"
#include "handler/MapHandlerSupport.h"
#include "handler/CountedRead.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "panel/EffectObjectB.h"
#include "world/WorldScreen.h"
#include "world/objects/ByteIntPair.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/CharFollower.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/items/TimedIcon.h"
#include "world/objects/monsters/Monster.h"

namespace {

// The same number is compared with the skill id of a message and stored on the held character or
// monster as the mark of who holds it down.
constexpr int32_t kHoldSkill = 32;
// Effect shown at an instant move of type 0; a move of another type uses the constant below.
constexpr int32_t kMoveEffect = 60;
constexpr int32_t kMoveEffectKind1 = 173;

using counted::checkedCount;

// 31 FOLLOWER_UPDATE
void followerUpdate(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t charId = r.readInt();
    const int8_t kind = r.readByte();
    const std::shared_ptr<Char> owner = maphandler::findOwnFirst(charId);
    if (!owner) return;
    // Every kind but 1 removes the follower. Removing one that is not there is harmless and ends
    // just the same.
    if (kind != 1) {
        if (owner->follower) {
            // vanish needs the object, so it runs before the pointer is cleared.
            owner->follower->vanish();
            owner->follower = nullptr;
        }
        return;
    }
    auto follower = std::make_shared<CharFollower>();
    follower->iconId = r.readShort();
    // The follower is attached before the frame block is read. That order lets it stay with its
    // owner when the block is missing or fails.
    owner->follower = follower;
    // The frame block may be left out. A message that ends inside it, or a negative frame list,
    // ends here and the follower keeps its default strip.
    if (r.available() == 0) return;
    // This is the number of frames, not the length of the list that follows. The list has its own
    // count: 4 frames may be played as the six entries 0, 1, 2, 3, 2, 1.
    const int32_t frameCount = r.readByte();
    if (frameCount <= 0) return;
    std::vector<int32_t> frames(static_cast<size_t>(checkedCount(r, r.readByte(), 1, "follower frame")));
    for (int32_t& f : frames) f = r.readByte();
    const int32_t width = r.readShort();
    const int32_t height = r.readShort();
    // The frames are handed over only when the list and both sizes have been read, so a block cut
    // short does not set half of them.
    follower->setFrames(frameCount, frames, width, height);
}

// -128 CHAR_EFFECT
void charEffect(NetMessage& message) {
    ByteReader& r = message.reader();
    const int8_t kind = r.readByte();
    // The character may be missing. The cases still read their own fields and then leave the
    // effect out.
    const std::shared_ptr<Char> c = maphandler::findOwnFirst(r.readInt());
    switch (kind) {
        case 0: {
            const int32_t effectId = r.readShort();
            const int32_t layer = r.readByte();
            const int32_t loops = r.readByte();
            const int32_t frameDelay = r.readShort();
            const int32_t mode = r.readByte();
            if (c) c->addEffect(std::make_shared<EffectTemplate>(effectId, c, layer, loops, frameDelay, mode));
            break;
        }
        case 1: {
            const int32_t effectId = r.readShort();
            // Kind 1 names one effect by its id, with 0 as the first argument; kind 2 passes -1
            // and has no id in its payload.
            if (c) c->removeEffect(0, effectId);
            break;
        }
        case 2:
            if (c) c->removeEffect(-1, 0);
            break;
        default:
            break;
    }
}

// 113 EFFECT_AT_POSITION
void effectAtPosition(NetMessage& message) {
    ByteReader& r = message.reader();
    // The payload's order, loops, layer, id, differs from the order the constructor takes. The id
    // is one unsigned byte here, 0 to 255, while -128 sends it as a short.
    const int32_t loops = r.readByte();
    const int32_t layer = r.readByte();
    const int32_t effectId = r.readUnsignedByte();
    const int32_t x = r.readShort();
    const int32_t y = r.readShort();
    const int32_t frameDelay = r.readShort();
    EffectTable::addEffect(std::make_shared<EffectTemplate>(effectId, x, y, layer, loops, frameDelay));
}

// 123 SET_POSITION
void setPosition(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<Char> c = maphandler::findOwnFirst(r.readInt());
    if (!c) return;
    const int16_t x = r.readShort();
    const int16_t y = r.readShort();
    const int8_t type = r.readByte();
    // The effect is made while the character still has its old position; startBlink gets the new
    // one afterwards. Any type other than 0 picks effect 173, and the type itself is passed on as
    // well.
    EffectObjectB::createEffect(type != 0 ? kMoveEffectKind1 : kMoveEffect, *c, 1);
    c->startBlink(x, y, type);
}

// 124 NPC_SAY
void npcSay(NetMessage& message) {
    ByteReader& r = message.reader();
    // Despite its name the lookup yields an NPC, found by its template id.
    const std::shared_ptr<Npc> npc = WorldScreen::findItemByTemplate(r.readShort());
    if (!npc) return;
    npc->showChat(r.readUTF());
}

// 125 FUSION
void fusion(NetMessage& message) {
    ByteReader& r = message.reader();
    const int8_t type = r.readByte();
    // The id is read as part of the condition, after the type byte. An unknown character makes the
    // command a no-op.
    if (const std::shared_ptr<Char> c = maphandler::findOwnFirst(r.readInt())) c->startInvisible(type);
}

// -123 CHAR_BAR_PERCENT: another player only.
void charBarPercent(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<Char> c = WorldScreen::findCharacter(r.readInt());
    if (!c) return;
    // The byte is stored as it comes, without scaling or a range check.
    c->hpBarWidth = r.readByte();
}

// -122 NPC_TIMER
void npcTimer(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<Npc> npc = WorldScreen::findItemByTemplate(r.readShort());
    if (!npc) return;
    // An icon id is a short, hence two bytes for each entry: a count of 3 needs six bytes left.
    const int32_t n = checkedCount(r, r.readByte(), 2, "NPC icon");
    // The list is replaced as a whole, so icons of an earlier message do not remain. It has its
    // full length before the loop fills it.
    npc->icons = std::vector<int32_t>(static_cast<size_t>(n));
    for (int32_t& icon : *npc->icons) icon = r.readShort();
    // Any index is kept; the NPC's paint shows no icon for one outside the list.
    const int32_t iconIndex = r.readByte();
    // The index was read in a statement of its own because C++ does not fix the order in which
    // call arguments are evaluated. Two reads inside this call could swap the index and the int.
    npc->setTimedState(iconIndex, r.readInt());
}

// -119 MY_SERVER_VALUE
void myServerValue(NetMessage& message) { Char::getMyChar()->serverValue = message.readInt(); }

// -115 MY_TIMED_NOTICE
void myTimedNotice(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::string text = r.readUTF();
    const int16_t a = r.readShort();
    const int16_t b = r.readShort();
    const int16_t seconds = r.readShort();
    const std::shared_ptr<Char> me = Char::getMyChar();
    // All four fields are read by now, so a short message leaves the running text and its clock
    // untouched.
    me->setTimedText(text, a, b, seconds);
    // The first second is counted from now.
    me->countdownStepMs = me->countdownCheckMs = SysUtil::currentTimeMillis();
}

// -106 TIMED_ICON
void timedIcon(NetMessage& message) {
    ByteReader& r = message.reader();
    const int16_t iconId = r.readShort();
    const int16_t seconds = r.readShort();
    // There is one icon for each id. A known one gets new seconds and keeps its place in the list;
    // only an unknown id adds an entry.
    if (const std::shared_ptr<TimedIcon> icon = TimedIcon::findCharIcon(iconId)) {
        icon->setSeconds(seconds);
        return;
    }
    Char::timedIcons.addElement(std::make_shared<TimedIcon>(iconId, seconds));
}

// -103 CHAR_FLAG
void charFlag(NetMessage& message) {
    ByteReader& r = message.reader();
    switch (r.readByte()) {
        case 0:
            // The whole message is passed on, but its reader already stands behind the sub-command
            // byte.
            itempanel::readFlagItemList(message);
            break;
        case 1: {
            const int32_t charId = r.readInt();
            const int8_t flag = r.readByte();
            // The character may be off the map; the world is told of the flag in either case.
            if (const std::shared_ptr<Char> c = maphandler::findOwnFirst(charId)) c->cflag = flag;
            WorldScreen::setCharFlag(charId, flag);
            break;
        }
        case 2: {
            const int8_t flag = r.readByte();
            const int16_t image = r.readShort();
            // This kind tells which image belongs to a flag. The flag itself reaches a character
            // through kind 1.
            WorldScreen::flagTable.addElement(std::make_shared<ByteIntPair>(flag, image));
            // Characters that already wear the flag get the image now. If someone was given flag 3
            // earlier, a message with flag 3 and image 500 sets their icon to 500. Empty entries
            // in the list are skipped.
            for (const std::shared_ptr<Char>& c : WorldScreen::charList) {
                if (c && c->cflag == flag) c->cflagIcon = image;
            }
            const std::shared_ptr<Char> me = Char::getMyChar();
            // The hero is matched separately, so the result does not depend on the hero being in
            // the list.
            if (me->cflag == flag) me->cflagIcon = image;
            break;
        }
        default:
            break;
    }
}

// -124 on a character: the skill part after the optional clearing.
void characterStatus(ByteReader& r, int32_t action) {
    // The reader must stand on the skill byte. For action 2 the caller has already read the id of
    // the character to clear, and a second id follows the skill here.
    const int32_t skillId = r.readUnsignedByte();
    const int32_t charId = r.readInt();
    const std::shared_ptr<Char> me = Char::getMyChar();
    // Only action 1 starts a status. Any other value ends it, so action 2 first clears the states
    // and then also ends the named skill.
    const bool start = action == 1;
    if (skillId == kHoldSkill && start) {
        // The holder's id is sent only when a hold starts. Reading it for another skill or for an
        // end would run past the fields of that message.
        const int32_t holderId = r.readInt();
        const std::shared_ptr<Char> held = maphandler::findOwnFirst(charId);
        if (!held) return;
        // The hero is held only by another player; another player by anyone, the hero included.
        const std::shared_ptr<Char> holder =
            held == me ? WorldScreen::findCharacter(holderId) : maphandler::findOwnFirst(holderId);
        // Without a holder on the map nothing is held.
        if (!holder) return;
        // Both sides are known to exist here, so the mark on the held character is not set without
        // a holder that grabs it.
        held->heldBySkill = kHoldSkill;
        holder->grabChar(held);
        return;
    }
    const std::shared_ptr<Char> c = maphandler::findOwnFirst(charId);
    if (!c) return;
    switch (skillId) {
        case kHoldSkill:
            // The end of a hold names only the held character, and the release is done on that
            // side.
            c->cancelAction();
            break;
        case 33:
            if (start) {
                // For skills 33, 39, 40 and 41 a start just sets the flag, while an end goes
                // through the character's own clearing method. Keep that split when adding a
                // skill.
                c->hasAura33 = true;
            } else {
                c->clearAura33();
            }
            break;
        case 39:
            if (start) {
                c->burstOnce = true;
            } else {
                c->clearBurstOnce();
            }
            break;
        case 40:
            if (start) {
                c->skillState40 = true;
            } else {
                c->clearSkillState40();
            }
            break;
        case 41:
            if (start) {
                c->skillState41 = true;
            } else {
                c->clearSkillState41();
            }
            break;
        case 42:
            // This lock concerns the own hero alone; for another player the message is read and
            // dropped.
            if (c == me) c->actionsLocked = start;
            break;
        default:
            break;
    }
}

// -124 on a monster.
void monsterStatus(ByteReader& r, int32_t action) {
    const int32_t skillId = r.readUnsignedByte();
    // Monsters are named by a one-byte index, not by an int id as characters are.
    const std::shared_ptr<Monster> m = maphandler::monsterAt(r.readByte());
    if (!m) return;
    const bool start = action == 1;
    switch (skillId) {
        case kHoldSkill: {
            if (!start) {
                // Ending needs no holder, and none is read.
                m->holdEffectId = 0;
                break;
            }
            const std::shared_ptr<Char> holder = maphandler::findOwnFirst(r.readInt());
            // Without a holder on the map the monster is not marked either. Leaving the switch
            // here skips both the mark and the grab.
            if (!holder) break;
            m->holdEffectId = kHoldSkill;
            holder->grabMonster(m);
            break;
        }
        case 40:
            // Start and end are one assignment here: action 1 gives true, any other action false.
            m->effect40 = start;
            break;
        case 41:
            m->effect41 = start;
            break;
        default:
            break;
    }
}

// -124 SKILL_STATUS
void skillStatus(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t action = r.readByte();
    const int32_t targetKind = r.readByte();
    if (targetKind == 0) {
        // Action 2 carries the character id twice. After the action and target bytes come four
        // bytes of id for the clearing, then the skill byte and the id again for characterStatus,
        // eleven bytes in all. The first id must be read even if nobody matches, or the skill
        // would be taken from the wrong place.
        if (action == 2) {
            if (const std::shared_ptr<Char> c = maphandler::findOwnFirst(r.readInt())) c->clearSkillStates();
        }
        characterStatus(r, action);
    } else if (targetKind == 1) {
        // Monsters have no clearing step, so action 2 acts like a plain end of the named skill.
        monsterStatus(r, action);
    }
}

// The helpers characterStatus and monsterStatus have no row; both are reached through -124, which
// picks one by the target kind.
const MessageHandlerTable::Rows rows{{31, &followerUpdate},   {-128, &charEffect},    {113, &effectAtPosition},
                                     {123, &setPosition},     {124, &npcSay},         {125, &fusion},
                                     {-124, &skillStatus},    {-123, &charBarPercent}, {-122, &npcTimer},
                                     {-119, &myServerValue},  {-115, &myTimedNotice}, {-106, &timedIcon},
                                     {-103, &charFlag}};

}  // namespace
