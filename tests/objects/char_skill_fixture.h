/*
 * Builds the state the skill tests run on: animation, effect-definition and projectile tables kept
 * as statics of WorldScreen and EffectTable, and a hero with known position, hit points and KI.
 * SetUp lets the status fixture prepare its part first and then empties those tables; TearDown
 * empties them again before handing back, because statics outlive a single test. The builders fill
 * the same tables that the skill code looks ids up in, so a test must register an animation or
 * effect before using the skill that needs it. The remaining helpers turn the results (sent
 * commands, table effects, marker slots) into plain values to compare.
 */
#pragma once
// Skill animations, effect definitions, darts and a skill of the own hero made in code, on top of
// the status fixture's map, hero, other character, sessions and clock.
#include <memory>
#include <vector>

#include "char_status_fixture.h"
#include "device/GameMath.h"
#include "device/RandomGen.h"
#include "gfx/EffectParams.h"
#include "gfx/FrameTable.h"
#include "ui/FlyingEffect.h"
#include "world/objects/IntTriple.h"
#include "world/objects/ScreenRect.h"
#include "world/objects/chars/DirectedEffect.h"
#include "world/objects/effects/EffectCursor.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/MapItem.h"

namespace charskilltest {

using charstatustest::Bytes;
using charstatustest::kStartMs;

class CharSkillFixture : public charstatustest::CharStatusFixture {
protected:
    void SetUp() override {
        CharStatusFixture::SetUp();
        WorldScreen::skillPaints.clear();
        WorldScreen::effectDefs.clear();
        WorldScreen::arrowTemplates.clear();
        // One dart template means index 0 is the only one that exists. The thrown-effect test
        // relies on this: 100 gives a dart, 101 gives none.
        WorldScreen::dartTemplates = {std::make_shared<FrameTable>()};
        EffectTable::effects.removeAllElements();
        clearMarkers();
        // A fixed seed repeats the same random sequence on each run, so the tests of chance cannot
        // pass once and fail the next time.
        GameMath::rng = RandomGen(5);
        hero->x = 100;
        hero->y = 100;
        hero->hp = hero->maxHp = 1000;
        hero->mp = hero->maxMp = 100;
    }
    void TearDown() override {
        WorldScreen::skillPaints.clear();
        WorldScreen::effectDefs.clear();
        WorldScreen::arrowTemplates.clear();
        WorldScreen::dartTemplates.clear();
        EffectTable::effects.removeAllElements();
        CharStatusFixture::TearDown();
    }

    // Animation id with n plain frames, at its id in the table.
    std::shared_ptr<WorldRecordA> anim(int32_t id, int32_t n = 1, int32_t hitEffectId = 0) {
        auto a = std::make_shared<WorldRecordA>();
        a->id = id;
        a->hitEffectId = hitEffectId;
        for (int32_t i = 0; i < n; ++i) a->framesA.push_back(std::make_shared<IntRecord13>());
        // Ids index this table directly, so id 40 needs 41 slots. The slots skipped over stay
        // null, which the skill code treats as a missing animation, and a table that is already
        // larger is not shrunk.
        if (WorldScreen::skillPaints.size() <= static_cast<size_t>(id)) WorldScreen::skillPaints.resize(id + 1);
        WorldScreen::skillPaints[static_cast<size_t>(id)] = a;
        return a;
    }
    // Effect definition number id with n frames.
    static std::shared_ptr<EffectDef> effectDef(int32_t id, int32_t n) {
        auto d = std::make_shared<EffectDef>();
        d->id = id;
        for (int32_t i = 0; i < n; ++i) d->frames.push_back(std::make_shared<IntTriple>());
        // Effect numbers start at 1 and are stored one slot lower: id 3 needs a size of 3 and
        // lands in slot 2. An id of 0 would index before the start of the table.
        if (WorldScreen::effectDefs.size() < static_cast<size_t>(id)) WorldScreen::effectDefs.resize(id);
        WorldScreen::effectDefs[static_cast<size_t>(id - 1)] = d;
        return d;
    }
    // The hero's current skill.
    std::shared_ptr<IconRecord> skill(int8_t templateId, int32_t type = 1, int32_t manaUseType = 0,
                                      int32_t manaUse = 0, int32_t coolDown = 0) {
        auto t = std::make_shared<IconTemplate>();
        t->id = templateId;
        t->type = type;
        t->manaUseType = manaUseType;
        auto r = std::make_shared<IconRecord>();
        r->template_ = t;
        r->manaUse = manaUse;
        r->coolDown = coolDown;
        // The hero gets a fresh record each time, so the last-use time and blocked flag of an
        // earlier skill do not carry over.
        hero->mySkill = r;
        return r;
    }
    static std::shared_ptr<Monster> monsterAt(int32_t x, int32_t y, int32_t status = Monster::STATUS_STAND) {
        auto m = std::make_shared<Monster>();
        m->x = x;
        m->y = y;
        m->status = status;
        // This id is the payload byte that the attack tests expect in command 54.
        m->mobId = 7;
        m->h = 40;
        return m;
    }
    static std::shared_ptr<Char> charAt(int32_t x, int32_t y, int32_t id = 1) {
        auto c = std::make_shared<Char>();
        c->x = x;
        c->y = y;
        c->charId = id;
        return c;
    }
    static std::shared_ptr<MapItem> itemAt(int32_t x, int32_t y, int8_t type = 0) {
        auto i = std::make_shared<MapItem>(int16_t{1}, int16_t{-1}, x, y, x, y);
        i->x = x;
        i->y = y;
        i->template_ = std::make_shared<ItemTemplate>(int16_t{1}, type, int8_t{-1}, "", "", int8_t{0}, 0, int16_t{0},
                                                      int16_t{0}, false);
        return i;
    }
    // The payloads of one command the main session received.
    std::vector<Bytes> sent(int command) const {
        std::vector<Bytes> out;
        for (const tsupport::Sent& s : main->sent) {
            if (s.command == command) out.push_back(s.payload);
        }
        return out;
    }
    int effectsWithId(int32_t id) const {
        int n = 0;
        for (const auto& e : EffectTable::effects) n += e && e->id == id ? 1 : 0;
        return n;
    }

    struct Created {
        int32_t id, x, y, type;   // type: its plays
    };
    struct Marker {
        int32_t x, y, dir;
        bool operator==(const Marker&) const = default;
    };
    // The table effects made at a point, in list order.
    static std::vector<Created> created() {
        std::vector<Created> out;
        for (const tsupport::TableEffect& e : tsupport::tableEffects())
            if (!e.followsChar && !e.onMonster) out.push_back({e.number, e.x, e.y, e.plays});
        return out;
    }
    // The world screen's marker slots in use, slot 0 first.
    static std::vector<Marker> markers() {
        std::vector<Marker> out;
        // An age of -1 marks a free slot. The result is packed, so a position in it equals the
        // slot number only while no free slot comes before it.
        for (size_t i = 0; i < WorldScreen::markerAge.size(); ++i)
            if (WorldScreen::markerAge[i] != -1)
                out.push_back({WorldScreen::markerX[i], WorldScreen::markerY[i], WorldScreen::markerDx[i]});
        return out;
    }
    static void clearMarkers() {
        WorldScreen::initMarkerArrays();
        // Freeing each slot by hand after the arrays are set up makes markers() start out empty,
        // whatever ages the set-up left.
        for (int32_t& age : WorldScreen::markerAge) age = -1;
    }
};

}  // namespace charskilltest
