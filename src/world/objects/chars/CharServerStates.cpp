// The states other players' skills and the server put on a character, its special form, the
// parts worn, the attached effects and the small lookups of the panel and the world screen.
#include <algorithm>

#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/monsters/Monster.h"

// Keeps the states that skills and the server put on a character: holds, invisibility, freezing,
// worn parts and attached effects. The methods mostly set fields, and some also add a world effect
// at the character's position. Several come in pairs that must be called in order, such as
// saveParts before restoreSavedParts and startInvisible before endInvisible. The key and value
// arrays here are matched by position.
std::vector<int16_t> Char::partValueKeys;
std::vector<int16_t> Char::partValues;

namespace {

// By race 0, 1, 2.
constexpr int32_t kRaceLeg[3] = {58, 60, 58};
// Indexed directly by race, so knownRace has to pass first.
constexpr int32_t kRaceBody[3] = {57, 59, 57};

bool knownRace(int32_t race) { return race >= 0 && race <= 2; }

void addWorldEffect(int32_t id, int32_t x, int32_t y, int32_t layer, int32_t loops, int32_t period) {
    EffectTable::addEffect(std::make_shared<EffectTemplate>(id, x, y, layer, loops, period));
}

}  // namespace

// Writes the holder's side only; the other character's heldBySkill is not touched here. The holder
// turns towards its target, and equal x counts as facing left.
void Char::grabChar(const std::shared_ptr<Char>& other) {
    if (!other) return;
    heldChar = other;
    dir = x < other->x ? 1 : -1;
    holding = true;
}

void Char::grabMonster(const std::shared_ptr<Monster>& m) {
    if (!m) return;
    heldMob = m;
    dir = x < m->x ? 1 : -1;
    holding = true;
}

// Ends one side of a hold per call. A holder lets go but keeps its own heldBySkill; a character
// that holds nobody has heldBySkill cleared. One that is both holding and held needs two calls.
void Char::cancelAction() {
    if (holding) {
        holding = false;
    } else {
        heldBySkill = 0;
    }
    heldChar = nullptr;
    heldMob = nullptr;
}

// Clears both sides of a hold at once, unlike cancelAction, but leaves frozen and invisible alone.
void Char::clearSkillStates() {
    heldBySkill = 0;
    holding = false;
    hasAura33 = false;
    skillState41 = false;
    skillState40 = false;
    auraEffect = nullptr;
    heldChar = nullptr;
    heldMob = nullptr;
}

void Char::clearAura33() {
    auraEffect = nullptr;
    hasAura33 = false;
}

void Char::startInvisible(int8_t kind) {
    invisibleTicks = 0;
    if (kind == 4 || kind == 5) {
        // Only the own hero asks the server; for other characters the same kinds just show the
        // effect.
        if (isMe) RequestSender::getInstance()->requestFusion(kind);
        addWorldEffect(34, x, y + 12, 2, 1, -1);
    } else if (kind == 6) {
        addWorldEffect(38, x, y + 12, 2, 1, -1);
    }
    if (isMe) {
        if (GameCanvas::panel) GameCanvas::panel->onClose();
        inputLocked = true;
    }
    invisible = true;
    // Every kind except 1 brings the aura.
    hasAura114 = kind != 1;
}

void Char::endInvisible() {
    invisible = false;
    inputLocked = false;
    invisibleTicks = 0;
}

void Char::freezeWithEffect() {
    frozen = true;
    addWorldEffect(107, x, y + 25, 3, 15, 1);
}

// Besides showing the effect, this ends the freeze that freezeWithEffect began, with 10 loops
// instead of 15.
void Char::showEffect107() {
    frozen = false;
    addWorldEffect(107, x, y + 25, 3, 10, 1);
}

// -1 means keep the part worn now, so a caller can change a single part.
void Char::setParts(int32_t head_, int32_t body_, int32_t leg_, int32_t bag_) {
    if (head_ != -1) head = head_;
    if (body_ != -1) body = body_;
    if (leg_ != -1) leg = leg_;
    if (bag_ != -1) bag = bag_;
}

// Race 1 gets leg 60 and body 59; race 0 also has headDefault set to 0. An unknown race changes
// nothing.
void Char::applyRaceDefaults() {
    if (!knownRace(race)) return;
    if (race == 0) headDefault = 0;
    leg = kRaceLeg[race];
    body = kRaceBody[race];
}

void Char::applyRaceDefault1() {
    if (knownRace(race)) leg = kRaceLeg[race];
}

void Char::applyRaceDefault2() {
    if (knownRace(race)) body = kRaceBody[race];
}

void Char::clearForRace0() {
    if (race == 0) headDefault = 0;
}

// Overwrites the earlier save, so a second call while changed parts are worn would lose the
// original ones.
void Char::saveParts() {
    savedHead = head;
    savedBody = body;
    savedLeg = leg;
    savedBag = bag;
}

void Char::restoreSavedParts() {
    auto restore = [](int32_t& part, int32_t& saved) {
        // -1 marks an empty save. Each value is used up when restored, which makes a repeated call
        // do nothing.
        if (saved == -1) return;
        part = saved;
        saved = -1;
    };
    restore(head, savedHead);
    restore(body, savedBody);
    restore(leg, savedLeg);
    restore(bag, savedBag);
}

int32_t Char::lookupPartValue(int32_t key) {
    // the server sends both arrays; a shorter one bounds the lookup
    const size_t n = std::min(partValueKeys.size(), partValues.size());
    for (size_t i = 0; i < n; ++i) {
        if (partValueKeys[i] == key) return partValues[i];
    }
    return -1;
}

std::shared_ptr<EffectTemplate> Char::findEffect(int32_t id) const {
    for (const std::shared_ptr<EffectTemplate>& e : effects) {
        if (e && e->id == id) return e;
    }
    return nullptr;
}

// Keeps one effect per id: an older one with the same id is removed and the new one goes to the
// end.
void Char::addEffect(const std::shared_ptr<EffectTemplate>& e) {
    if (!e) return;
    if (const std::shared_ptr<EffectTemplate> old = findEffect(e->id)) effects.removeElement(old);
    effects.addElement(e);
}

// A kind of -1 removes everything and ignores id; for other kinds only id decides.
void Char::removeEffect(int32_t kind, int32_t id) {
    if (kind == -1) {
        effects.removeAllElements();
        return;
    }
    if (const std::shared_ptr<EffectTemplate> e = findEffect(id)) effects.removeElement(e);
}

void Char::setTimedText(const std::string& text, int16_t a, int16_t b, int16_t seconds) {
    timedTextA = a;
    timedText = text;
    countdown = seconds;
    timedTextB = b;
}

std::shared_ptr<IconRecord> Char::findIconRecord(const IconTemplate& t) const {
    for (const std::shared_ptr<IconRecord>& r : skills) {
        if (r && r->template_ && r->template_->id == t.id) return r;
    }
    return nullptr;
}

// Created on first use and then shared, so a change made by one caller is seen by the others.
std::shared_ptr<Char> Char::getStaticChar() {
    if (!staticChar) {
        staticChar = std::make_shared<Char>();
        staticChar->isMe = false;
    }
    return staticChar;
}
