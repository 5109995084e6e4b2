// The own character's values: gold, reserve, power and potential, counters and vitality, its
// death and revival, the hunt between it and another player, and its task list.
#include <cstdint>
#include <memory>
#include <string>

#include "handler/MapHandlerSupport.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "panel/EffectObjectB.h"
#include "ui/BubbleManager.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/TaskEntry.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/CharFollower.h"

namespace {

// Applies server messages about the own character to the shared Char: money moves, experience,
// death and revival, hunts and tasks. A table at the end links each message number to its handler,
// and the handlers keep no state of their own. Money and power changes are stored first and then
// shown as rising text. In the hunt handlers fightPartnerId2 records who fights whom, while the
// focus fields decide what the hero is aiming at. A death message sets flags that the revival
// message clears again.
constexpr int32_t kNoHunt = -9999;
constexpr int32_t kPowerFollowerItem = 5002;
constexpr int32_t kGainEffect = 55;

// to_string already writes the minus, so only gains need a sign: 5 gives "+5", 0 gives "0" and -5
// gives "-5".
std::string signedGain(int64_t amount) { return amount >= 1 ? "+" + std::to_string(amount) : std::to_string(amount); }

// A money change over the hero's head.
void flyMoney(const Char& me, const std::string& text) {
    WorldScreen::addFlyText(text, me.x, me.y - me.height - 10, 0, -2, 1);
}

// -1
void reserveToGold(NetMessage& message) {
    std::shared_ptr<Char> me = Char::getMyChar();
    const int32_t amount = message.readInt();
    // Gold rises by what the reserve loses, so their sum is unchanged: 100 and 50 with an amount
    // of 20 become 120 and 30.
    me->gold += amount;
    me->reserve -= amount;
    flyMoney(*me, "+" + std::to_string(amount));
}

// -2
void reserveAdd(NetMessage& message) {
    std::shared_ptr<Char> me = Char::getMyChar();
    const int32_t amount = message.readInt();
    me->reserve += amount;
    flyMoney(*me, signedGain(amount));
}

// 95
void goldAdd(NetMessage& message) {
    std::shared_ptr<Char> me = Char::getMyChar();
    const int32_t amount = message.readInt();
    me->gold += amount;
    flyMoney(*me, signedGain(amount));
}

// -3
void powerAdd(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Char> me = Char::getMyChar();
    const int32_t kind = r.readByte();
    // Widened to 64 bits before it is added to the totals; on the wire it is a 32-bit value.
    const int64_t amount = r.readInt();
    // Kind 0 raises experience, 1 potential and 2 both. Another kind changes neither total, yet
    // the text below still appears.
    if (kind == 0 || kind == 2) me->exp += amount;
    if (kind == 1 || kind == 2) me->potentialPoints += amount;
    me->updateLevelPercent();
    // Leaves only after the totals and the level percentage are updated, so pkType 3 hides the
    // text and effects but loses no points.
    if (me->pkType == 3) return;
    WorldScreen::addFlyText(amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount), me->x,
                            me->y - me->height, 0, -4, 2);
    const std::shared_ptr<CharFollower>& f = me->follower;
    // Only a real gain with the matching follower shows the effect, once at the follower and once
    // at the hero.
    if (amount >= 1 && f && f->iconId == kPowerFollowerItem) {
        EffectObjectB::createEffect(kGainEffect, f->x, f->y, 1);
        EffectObjectB::createEffect(kGainEffect, me->x, me->y, 1);
    }
}

// -17
void meDie(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Char> me = Char::getMyChar();
    me->deathFlag = true;
    me->pkFlag = r.readByte();
    const int32_t x = r.readShort();
    const int32_t y = r.readShort();
    // The position must be read before this call, and the experience comes after it in the stream.
    me->startDying(x, y);
    me->exp = r.readLong();
    // Has to follow the new exp, from which the percentage is brought up to date.
    me->updateLevelPercent();
    me->counterA = 0;
}

// -16
void meLive(NetMessage&) {
    std::shared_ptr<Char> me = Char::getMyChar();
    // Both coordinates at 0 mean that no position is waiting, and the hero revives where it
    // stands. Otherwise it is moved there first and the pair is reset, so that a later revival
    // does not use it again.
    if (me->dieToX != 0 || me->dieToY != 0) {
        me->x = me->dieToX;
        me->y = me->dieToY;
        me->dieToX = 0;
        me->dieToY = 0;
    }
    me->revive();
    me->lockMove = false;
    me->deathFlag = false;
}

// 19
void counters(NetMessage& message) {
    ByteReader& r = message.reader();
    std::shared_ptr<Char> me = Char::getMyChar();
    // Read as unsigned, so values run from 0 to 65535 and never turn negative.
    me->counterA = r.readUnsignedShort();
    me->counterB = r.readUnsignedShort();
}

void vitality(NetMessage& message) { Char::getMyChar()->vitality = message.reader().readShort(); }
void maxVitality(NetMessage& message) { Char::getMyChar()->maxVitality = message.reader().readShort(); }
void valueE0(NetMessage& message) { Char::getMyChar()->valueE0 = message.readInt(); }

// Leaves charFocus alone: both callers assign it right afterwards, so the hero ends up with one
// kind of target at most.
void clearFocus(Char& me) {
    me.npcFocus = nullptr;
    me.mobFocus = nullptr;
    me.itemFocus = nullptr;
}

// 62
void huntMe(NetMessage& message) {
    std::shared_ptr<Char> c = WorldScreen::findCharacter(message.readInt());
    // An unknown id ends the message before the hero's focus is touched.
    if (!c) return;
    std::shared_ptr<Char> me = Char::getMyChar();
    // The hunter is marked with the hero's id; the hero's own fightPartnerId2 is set by huntStart.
    c->fightPartnerId2 = me->charId;
    clearFocus(*me);
    me->charFocus = c;
    Char::keepFocusOnScreen = true;
    if (WorldScreen::infoBubbles) WorldScreen::infoBubbles->showChat(c->name + UiText::attacks, 0);
}

// 63
void huntStart(NetMessage& message) {
    std::shared_ptr<Char> me = Char::getMyChar();
    me->fightPartnerId2 = message.readInt();
    clearFocus(*me);
    // The partner id is stored even if no such character is found; charFocus then takes whatever
    // the lookup returned.
    me->charFocus = WorldScreen::findCharacter(me->fightPartnerId2);
    Char::keepFocusOnScreen = true;
}

// 64
void huntEnd(NetMessage& message) {
    // The marker replaces the partner id on the other character; if it is not found there is
    // nothing to reset.
    if (std::shared_ptr<Char> c = WorldScreen::findCharacter(message.readInt())) c->fightPartnerId2 = kNoHunt;
}

// 96
void taskAdd(NetMessage& message) {
    ByteReader& r = message.reader();
    // Each field goes into a local first because C++ does not fix the order in which function
    // arguments are evaluated; reads placed inside the make_shared call could take the fields in
    // the wrong order.
    const int32_t id = r.readByte();
    const int32_t count = r.readShort();
    const int16_t maxCount = r.readShort();
    std::string name = r.readUTF();
    std::string detail = r.readUTF();
    const int32_t kindA = r.readByte();
    const int32_t kindB = r.readByte();
    Char::getMyChar()->taskList.addElement(
        std::make_shared<TaskEntry>(id, count, maxCount, std::move(name), std::move(detail), kindA, kindB));
}

// 97
void taskUpdate(NetMessage& message) {
    ByteReader& r = message.reader();
    const int32_t id = r.readByte();
    for (const std::shared_ptr<TaskEntry>& entry : Char::getMyChar()->taskList) {
        // The search ends at the first entry with this id, so a duplicate further on keeps its old
        // progress.
        if (!entry || entry->entryId != id) continue;
        // Read only once the entry is found; for an unknown id the value stays unread in the
        // message.
        entry->progress = r.readShort();
        return;
    }
}

const MessageHandlerTable::Rows rows{{-1, &reserveToGold}, {-2, &reserveAdd},  {95, &goldAdd},
                                     {-3, &powerAdd},      {-17, &meDie},      {-16, &meLive},
                                     {19, &counters},      {-68, &vitality},   {-69, &maxVitality},
                                     {-97, &valueE0},      {62, &huntMe},      {63, &huntStart},
                                     {64, &huntEnd},       {96, &taskAdd},     {97, &taskUpdate}};

}  // namespace
