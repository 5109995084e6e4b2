#pragma once
// The world's table effects as tests see them: a definition table in which every number up to a
// count answers, and the EffectObjectB members of EffectObject::effects read back in list order.
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "panel/EffectObjectB.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/IntTriple.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/EffectObject.h"
#include "world/objects/monsters/Monster.h"

namespace tsupport {

// Definition n (entry n - 1) has id n and `frames` frames of icon n.
inline std::shared_ptr<EffectDef> effectDef(int32_t id, int32_t frames, int32_t dx = 0, int32_t dy = 0) {
    auto d = std::make_shared<EffectDef>();
    d->id = id;
    for (int32_t i = 0; i < frames; ++i) {
        auto f = std::make_shared<IntTriple>();
        f->dx = dx;
        f->dy = dy;
        f->imageId = id;
        d->frames.push_back(f);
    }
    return d;
}

inline void fillEffectDefs(int32_t count = 200, int32_t frames = 1) {
    WorldScreen::effectDefs.clear();
    for (int32_t n = 1; n <= count; ++n) WorldScreen::effectDefs.push_back(effectDef(n, frames));
}

struct TableEffect {
    int32_t number = 0;   // the definition's id
    int32_t x = 0, y = 0;
    int32_t plays = 0;
    bool followsChar = false;             // made on a character
    const Char* onChar = nullptr;         // the followed character, while it lives
    const Monster* onMonster = nullptr;   // the followed monster, while it lives
    int32_t transform = 0;

    bool operator==(const TableEffect&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TableEffect& e) {
    return os << "{" << e.number << " at " << e.x << "," << e.y << " plays " << e.plays << " char " << e.onChar
              << " monster " << e.onMonster << " transform " << e.transform << "}";
}

inline TableEffect readBack(const EffectObjectB& e) {
    TableEffect t;
    t.number = e.def ? e.def->id : 0;
    t.x = e.x;
    t.y = e.y;
    t.plays = e.plays;
    t.followsChar = e.followsChar;
    if (const auto c = e.targetChar.lock()) t.onChar = c.get();
    if (const auto m = e.targetMonster.lock()) t.onMonster = m.get();
    t.transform = e.transform;
    return t;
}

inline std::vector<std::shared_ptr<EffectObjectB>> tableEffectObjects() {
    std::vector<std::shared_ptr<EffectObjectB>> out;
    for (int32_t i = 0; i < EffectObject::effects.size(); ++i)
        if (auto e = std::dynamic_pointer_cast<EffectObjectB>(EffectObject::effects.elementAt(i))) out.push_back(e);
    return out;
}

inline std::vector<TableEffect> tableEffects() {
    std::vector<TableEffect> out;
    for (const auto& e : tableEffectObjects()) out.push_back(readBack(*e));
    return out;
}

// Takes the table effects out of EffectObject::effects, leaving its other members.
inline void clearTableEffects() {
    for (const auto& e : tableEffectObjects()) EffectObject::effects.removeElement(e);
}

// The numbers alone, in list order.
inline std::vector<int32_t> tableEffectNumbers() {
    std::vector<int32_t> out;
    for (const TableEffect& e : tableEffects()) out.push_back(e.number);
    return out;
}

}  // namespace tsupport
