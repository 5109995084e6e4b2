// The hero's two rows of skill slots (key slots, screen slots) and the current skill: filled from
// the server's lists, edited through a five-choice menu, and every change of a row sent back.
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/WorldScreenParts.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/chars/Char.h"

namespace {

using namespace worldscreen;

using SkillRow = std::array<std::shared_ptr<IconRecord>, WorldScreen::kSkillSlots>;

// The first learnt skill of that template id, or none.
std::shared_ptr<IconRecord> learntSkill(const Char& hero, int32_t templateId) {
    // Empty records and records without a template are passed over, so the id comparison never
    // touches a null pointer.
    for (const std::shared_ptr<IconRecord>& r : hero.skills) {
        if (r && r->template_ && r->template_->id == templateId) return r;
    }
    return nullptr;
}

// Position in the list is the slot number. With ids 3 and 9 and only 3 learnt, slot 0 is filled
// and slot 1 stays empty; surplus ids are ignored.
void fillRow(SkillRow& row, const std::vector<int8_t>& ids) {
    row = {};
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const size_t n = std::min(ids.size(), row.size());
    for (size_t i = 0; i < n; ++i) row[i] = learntSkill(*hero, ids[i]);
}

// Slots beyond the end of the skill list keep their contents, so the row has to be cleared
// beforehand, as both setters do.
void loadDefaults(SkillRow& row) {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    for (int32_t a = 0; a < WorldScreen::kSkillSlots && a < hero->skills.size(); ++a) {
        row[static_cast<size_t>(a)] = hero->skills.elementAt(a);
    }
}

void sendRow(const SkillRow& row) {
    std::vector<int8_t> ids;
    // Every slot is sent, empty ones included, because the receiver can only tell slots apart by
    // position. Template ids must fit in a signed byte.
    for (const std::shared_ptr<IconRecord>& r : row) ids.push_back(static_cast<int8_t>(templateIdOf(r)));
    if (const std::shared_ptr<RequestSender> sender = RequestSender::getInstance()) sender->requestCommandNeg113(ids);
}

void openSlotMenu(const IconTemplate& t, int32_t actionId, const std::function<std::string(int32_t)>& caption) {
    const std::shared_ptr<IconRecord> skill = Char::getMyChar()->findIconRecord(t);
    Vector<std::shared_ptr<Command>> commands;
    for (int32_t i = 0; i < WorldScreen::kSkillSlots; ++i) {
        // This pair is what assignSkillSlot unpacks: the skill first, then the slot index as text.
        // Changing either type here makes the casts there fail and the choice do nothing.
        const std::vector<std::any> pair{skill, std::to_string(i)};
        commands.addElement(std::make_shared<Command>(caption(i), actionId, std::any(pair)));
    }
    if (GameCanvas::menu) GameCanvas::menu->startMenu(commands, 0);
}

}  // namespace

// No list and an empty list differ: no list loads the defaults and sends them back, an empty list
// just leaves the row blank and sends nothing.
void WorldScreen::setKeySkills(const std::optional<std::vector<int8_t>>& ids) {
    keySkills = {};
    if (!ids) {
        loadDefaultKeySkills();
        return;
    }
    fillRow(keySkills, *ids);
}

void WorldScreen::setOnScreenSkills(const std::optional<std::vector<int8_t>>& ids) {
    screenSkills = {};
    if (!ids) {
        loadDefaultScreenSkills();
        return;
    }
    fillRow(screenSkills, *ids);
}

// Only the first id counts. An id the hero has not learnt leaves the current skill alone, while a
// missing or empty list picks the first learnt skill. The resulting skill is reported in each
// case.
void WorldScreen::setCurrentSkill(const std::optional<std::vector<int8_t>>& ids) {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (ids && !ids->empty()) {
        if (std::shared_ptr<IconRecord> match = learntSkill(*hero, (*ids)[0])) hero->mySkill = std::move(match);
    } else if (hero->skills.size() > 0) {
        hero->mySkill = hero->skills.elementAt(0);
    }
    if (hero->mySkill && hero->mySkill->template_) {
        if (const std::shared_ptr<RequestSender> sender = RequestSender::getInstance())
            sender->selectSkill(hero->mySkill->template_->id);
    }
}

void WorldScreen::loadDefaultKeySkills() {
    loadDefaults(keySkills);
    sendKeySkills();
}

void WorldScreen::loadDefaultScreenSkills() {
    loadDefaults(screenSkills);
    sendScreenSkills();
}

void WorldScreen::sendKeySkills() { sendRow(keySkills); }
void WorldScreen::sendScreenSkills() { sendRow(screenSkills); }

void WorldScreen::doSetKeySkill(const IconTemplate& t) {
    openSlotMenu(t, 11121, [](int32_t i) {
        const TextList& labels = UiText::addKey1List;
        // A label list shorter than the row gives a blank caption rather than a read past its end;
        // the choice itself still works.
        return static_cast<size_t>(i) < labels.size() ? labels[static_cast<size_t>(i)] : std::string();
    });
}

void WorldScreen::doSetOnScreenSkill(const IconTemplate& t) {
    // Captions count from 1 while the index carried by the command counts from 0.
    openSlotMenu(t, 11120, [](int32_t i) { return UiText::intoPlace + std::to_string(i + 1); });
}

// Exchange sort in place, ascending by template id. Ids 5, 2, 1 become 2, 5, 1, then 1, 5, 2, then
// 1, 2, 5.
void WorldScreen::sortSkills() {
    Vector<std::shared_ptr<IconRecord>>& skills = Char::getMyChar()->skills;
    for (int32_t a = 0; a + 1 < skills.size(); ++a) {
        for (int32_t b = a + 1; b < skills.size(); ++b) {
            // Both elements are read again on each pass because a swap may just have changed
            // position a.
            const std::shared_ptr<IconRecord> atA = skills.elementAt(a);
            const std::shared_ptr<IconRecord> atB = skills.elementAt(b);
            if (templateIdOf(atB) < templateIdOf(atA)) {
                skills.setElementAt(atB, a);
                skills.setElementAt(atA, b);
            }
        }
    }
}

void WorldScreen::assignSkillSlot(SkillRow& row, const std::any& param) {
    // The pointer form of any_cast yields null on a wrong type instead of throwing, so a malformed
    // parameter ends in a quiet return.
    const auto* pair = std::any_cast<std::vector<std::any>>(&param);
    if (!pair || pair->size() < 2) return;
    const auto* skill = std::any_cast<std::shared_ptr<IconRecord>>(&(*pair)[0]);
    const auto* slotText = std::any_cast<std::string>(&(*pair)[1]);
    if (!skill || !*skill || !slotText) return;
    int32_t slot = -1;
    try {
        size_t used = 0;
        slot = std::stoi(*slotText, &used);
        // stoi stops at the first non-digit, so "3x" would pass as 3 without this check. Text with
        // no number, or one too large, throws and is rejected below.
        if (used != slotText->size()) slot = -1;
    } catch (const std::exception&) {
        slot = -1;
    }
    if (slot < 0 || slot >= kSkillSlots) return;
    // The skill leaves its old slot first, so it occupies at most one slot of a row.
    for (std::shared_ptr<IconRecord>& r : row) {
        if (r == *skill) r = nullptr;
    }
    row[static_cast<size_t>(slot)] = *skill;
    // The row is recognised by its address, so callers must pass the member itself; a copy would
    // be taken for the screen row.
    if (&row == &keySkills) {
        sendKeySkills();
    } else {
        sendScreenSkills();
    }
}
