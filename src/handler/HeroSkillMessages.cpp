// The hero's skills: the shared adding step and the -30 sub-commands 1, 2, 23, 61 and 62.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "handler/CountedRead.h"
#include "handler/GameMessageHandler.h"
#include "handler/SubCommandFamily.h"
#include "net/NetMessage.h"
#include "ui/BubbleManager.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/chars/Char.h"

namespace {

// A skill id the client does not hold ends the message.
std::shared_ptr<IconRecord> lookupSkill(int16_t id) {
    std::shared_ptr<IconRecord> skill = StaticTableHolder::getSkillTemplate(id);
    // Throwing here lets callers use the record and its template without null tests.
    if (!skill || !skill->template_) throw std::runtime_error("NO SKILL " + std::to_string(id));
    return skill;
}

// Types 1 to 4 qualify. A skill with maxPoint 0 needs no points; any other needs at least one, so
// maxPoint 7 with point 0 is refused and with point 1 accepted.
bool isUsable(const IconRecord& skill) {
    const IconTemplate& t = *skill.template_;
    if (t.type < 1 || t.type > 4) return false;
    return t.maxPoint == 0 || (t.maxPoint >= 1 && skill.point >= 1);
}

// Compares template ids, not record pointers, so records of one skill at different levels match. A
// null record or template never matches.
bool sameSkill(const std::shared_ptr<IconRecord>& a, const std::shared_ptr<IconRecord>& b) {
    return a && b && a->template_ && b->template_ && a->template_->id == b->template_->id;
}

// The first element that is the same skill as s becomes s.
void replaceFirst(Vector<std::shared_ptr<IconRecord>>& list, const std::shared_ptr<IconRecord>& s) {
    // Without a match the list stays as it is; nothing is appended.
    for (int32_t i = 0; i < list.size(); ++i) {
        if (sameSkill(list.elementAt(i), s)) {
            list.setElementAt(s, i);
            return;
        }
    }
}

void replaceFirst(std::array<std::shared_ptr<IconRecord>, 5>& slots, const std::shared_ptr<IconRecord>& s) {
    // Empty slots hold null, which sameSkill rejects, so they stay empty.
    for (auto& slot : slots) {
        if (sameSkill(slot, s)) {
            slot = s;
            return;
        }
    }
}

bool isDeadState(const Char& hero) { return hero.status == Char::STATUS_DEAD || hero.status == Char::STATUS_DYING; }

BubbleManager& infoBubbles() {
    if (!WorldScreen::infoBubbles) throw std::runtime_error("NO INFO BUBBLES");
    return *WorldScreen::infoBubbles;
}

// 1: class and potential; the skills are cleared.
void loadClass(NetMessage& message) {
    Char& hero = *Char::getMyChar();
    const int8_t index = message.reader().readByte();
    hero.charClass = WorldScreen::charClassAt(index);
    hero.potentialPoints = message.reader().readLong();
    hero.skills.removeAllElements();
    hero.usableSkills.removeAllElements();
    // With no current skill, the next addMySkill call makes its skill the current one.
    hero.mySkill = nullptr;
}

// 2: the whole skill list.
void loadSkills(NetMessage& message) {
    Char& hero = *Char::getMyChar();
    const int8_t n = message.reader().readByte();
    // A living hero is refilled to full hp and mp along with the new list; a dead or dying one
    // keeps its values, so this message cannot undo a death.
    if (!isDeadState(hero)) {
        hero.hp = hero.maxHp;
        hero.mp = hero.maxMp;
    }
    // Both lists are emptied first because addMySkill only appends. mySkill is kept, and
    // addMySkill swaps it when the same template arrives again. An unknown id throws out of the
    // loop, leaving the skills added so far unsorted.
    hero.skills.removeAllElements();
    hero.usableSkills.removeAllElements();
    for (int32_t i = 0; i < n; ++i) GameMessageHandler::addMySkill(lookupSkill(message.reader().readShort()));
    WorldScreen::sortSkills();
    // In reset mode the old selection and the left and center commands are dropped, as they
    // belonged to the previous list.
    if (WorldScreen::skillResetMode) {
        WorldScreen::selectedIndex = -1;
        auto world = WorldScreen::getInstance();
        world->left = nullptr;
        world->center = nullptr;
    }
}

// 23: one new skill.
void learnSkill(NetMessage& message) {
    const int16_t id = message.reader().readShort();
    std::shared_ptr<IconRecord> skill = lookupSkill(id);
    GameMessageHandler::addMySkill(skill);
    const uint16_t unsignedId = static_cast<uint16_t>(id);
    // Skills 0, 14 and 28 are added like the others but without the chat line.
    if (unsignedId != 0 && unsignedId != 14 && unsignedId != 28)
        infoBubbles().showChat(UiText::haveLearnt + " " + skill->template_->name, 0);
}

// 61: a named row of template ids.
void skillLayout(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::string key = r.readUTF();
    // The count is checked against the message at one byte per id before the vector is allocated.
    const int32_t n = counted::checkedCount(r, r.readInt(), 1, "skill layout");
    // Stays without a value when n is not positive, so the setters receive "no list" and not an
    // empty vector.
    std::optional<std::vector<int8_t>> ids;
    if (n > 0) {
        ids.emplace(static_cast<size_t>(n));
        for (int8_t& b : *ids) b = r.readByte();
    }
    // The ids are already read at this point, so an unknown key changes nothing and leaves the
    // reader past the row.
    if (key == "KSkill") {
        WorldScreen::setKeySkills(ids);
    } else if (key == "OSkill") {
        WorldScreen::setOnScreenSkills(ids);
    } else if (key == "CSkill") {
        WorldScreen::setCurrentSkill(ids);
    }
}

// 62: one skill at a new level, wherever the hero keeps it.
void updateSkill(NetMessage& message) {
    Char& hero = *Char::getMyChar();
    std::shared_ptr<IconRecord> s = lookupSkill(message.reader().readShort());
    // The lists, slots and mySkill each hold their own pointer to a record. Replacing it in just
    // some of them would leave the old level in use elsewhere. Places that do not hold the skill
    // are left alone.
    replaceFirst(hero.skills, s);
    replaceFirst(hero.usableSkills, s);
    replaceFirst(WorldScreen::screenSkills, s);
    replaceFirst(WorldScreen::keySkills, s);
    if (sameSkill(hero.mySkill, s)) hero.mySkill = s;
    infoBubbles().showChat(UiText::haveJustUpgrade + s->template_->name + UiText::to + std::to_string(s->point), 0);
}

const SubCommandTable::Rows rows{
    {1, &loadClass}, {2, &loadSkills}, {23, &learnSkill}, {61, &skillLayout}, {62, &updateSkill}};

}  // namespace

void GameMessageHandler::addMySkill(const std::shared_ptr<IconRecord>& skill) {
    if (!skill || !skill->template_) throw std::runtime_error("NO SKILL");
    Char& hero = *Char::getMyChar();
    // The first skill added becomes the current one. Later ones take its place only if they share
    // the same template object, which refreshes the record without changing the choice.
    if (!hero.mySkill || (hero.mySkill->template_ == skill->template_)) hero.mySkill = skill;
    hero.skills.addElement(skill);
    if (isUsable(*skill)) {
        // When the skill used last turns up again, it is selected anew through the request sender.
        // Skills that fail isUsable are listed in skills but never reach this step.
        if (hero.lastSkillId == skill->template_->id) RequestSender::getInstance()->selectSkill(hero.lastSkillId);
        hero.usableSkills.addElement(skill);
    }
}
