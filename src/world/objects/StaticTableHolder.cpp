/*
 * Files skill levels in one static map under their own skillId; a null level is ignored, having no
 * id to file under.
 */
#include "world/objects/StaticTableHolder.h"

#include "world/objects/IconRecord.h"

HashMap<int16_t, std::shared_ptr<IconRecord>> StaticTableHolder::skills;

void StaticTableHolder::add(const std::shared_ptr<IconRecord>& skill) {
    if (skill) skills.put(skill->skillId, skill);
}

std::shared_ptr<IconRecord> StaticTableHolder::getSkillTemplate(int16_t skillId) { return skills.get(skillId); }
