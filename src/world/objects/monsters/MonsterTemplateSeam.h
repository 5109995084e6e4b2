#pragma once
// Stand-in for the monster template's effectData field (EffectDataRecord::effectData): one slot
// per entry of Monster::templates, grown with the table. When the template record carries the
// field, this goes and Monster reads templates[id]->effectData.
#include <cstdint>
#include <memory>
#include <vector>

class EffectDataReader;

struct MonsterTemplateSeam {
    static std::vector<std::shared_ptr<EffectDataReader>> effectData;
};
