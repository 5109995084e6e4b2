/*
 * Prepares a small, known world for handler tests, with helpers that add players and monsters,
 * write player records and read back what the handlers left behind. Tests send a message built
 * with writeRecord() or by hand, then compare flyTexts() and effects() with plain value structs.
 * The lists and templates are static, so SetUp and TearDown both clear them, and restart() runs
 * the pair again between the cases of a table.
 */
#pragma once
// The hero fixture plus empty world lists of the current map, a small monster list, the timed
// effect templates 0 (plain), 1 (type 11) and 2 (type 12), the fly texts cleared, and every
// effect object the handlers make noted.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero_fixture.h"
#include "support/TableEffects.h"
#include "world/TileMap.h"
#include "world/objects/TimedTextRecord.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/TimedEffectRecord.h"
#include "world/objects/monsters/Monster.h"

namespace herotest {

// Compared member by member, so an expected list can be checked against flyTexts() with a single
// ==.
struct FlyText {
    std::string text;
    int32_t x, y, colour;
    bool operator==(const FlyText&) const = default;
};

// A table effect: its number, point and plays, and what it follows (none for a point).
struct Effect {
    // follows is compared by address only: two effects are equal when they hang on the very same
    // object, not on one that looks alike.
    int32_t id, x, y;
    int32_t plays = 1;
    const void* follows = nullptr;
    bool operator==(const Effect&) const = default;
};

// writeRecord() sends one of these as a byte, two ints and a short, in the order of the members.
struct EffectEntry {
    int8_t templateId;
    int32_t value, milliseconds;
    int16_t param;
};

// A player record as the server sends it.
struct RecordFields {
    int8_t level = 7;
    int8_t invisible = 0;
    int8_t pkType = 1;
    int8_t charClass = 1;
    int8_t race = 0;
    int16_t head = 30;
    std::string name = "Ann";
    int32_t hp = 500, maxHp = 900;
    int16_t body = 40, leg = 41;
    // Held as an int but sent as a single byte, so 200 uses the upper half of the byte's range.
    int32_t bag = 200;
    int16_t x = 120, y = 140;
    int16_t hpRegen = 3, mpRegen = 4;
    // Written as it stands and not derived from effects: a test that fills the vector must set the
    // count too, and may make the two disagree.
    int8_t effectCount = 0;
    std::vector<EffectEntry> effects;
};

// Appends to p and returns it, so a record can follow fields already written and more can be
// chained after it.
inline Payload& writeRecord(Payload& p, const RecordFields& f) {
    p.byte(f.level).byte(f.invisible).byte(f.pkType).byte(f.charClass).byte(f.race).shortv(f.head).utf(f.name);
    p.intv(f.hp).intv(f.maxHp).shortv(f.body).shortv(f.leg).byte(f.bag).byte(9);
    p.shortv(f.x).shortv(f.y).shortv(f.hpRegen).shortv(f.mpRegen).byte(f.effectCount);
    for (const EffectEntry& e : f.effects) p.byte(e.templateId).intv(e.value).intv(e.milliseconds).shortv(e.param);
    return p;
}

class MapHandlerTest : public HeroHandlerTest {
protected:
    void SetUp() override {
        HeroHandlerTest::SetUp();
        // An age of -1 marks a free slot, the same test flyTexts() uses to skip it.
        WorldScreen::flyTextAge.fill(-1);
        WorldScreen::monsterList.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        TimedEffectRecord::templates.clear();
        // The position in the table is the template id, so the order matters: ids 0, 1 and 2 get
        // kinds 0, 11 and 12.
        for (int8_t kind : {0, 11, 12}) {
            auto t = std::make_shared<TimedTextRecord>();
            t->kind = kind;
            TimedEffectRecord::templates.push_back(t);
        }
        TileMap::pixelHeight = 1000;
        Char::inputLocked = false;
        Char::keepFocusOnScreen = false;
        Char::inputLocked = false;
        tsupport::fillEffectDefs();
        EffectObject::effects.removeAllElements();
        // The hero takes id 1, so players added beside it need another id to be told apart.
        hero->charId = 1;
        hero->x = 200;
        hero->y = 300;
        hero->height = 40;
    }

    // charList and itemList are emptied here and not in this class's SetUp, so restart() depends
    // on this half to drop players and items.
    void TearDown() override {
        EffectObject::effects.removeAllElements();
        WorldScreen::effectDefs.clear();
        TimedEffectRecord::templates.clear();
        WorldScreen::monsterList.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        WorldScreen::charList.removeAllElements();
        WorldScreen::itemList.removeAllElements();
        TileMap::pixelHeight = 0;
        Char::inputLocked = false;
        Char::keepFocusOnScreen = false;
        HeroHandlerTest::TearDown();
    }

    // A fresh world for the next case of a table, with no requests noted.
    void restart() {
        // Both calls are virtual, so a derived fixture's overrides run as well. The requests are
        // cleared last, which also drops those noted during SetUp.
        TearDown();
        SetUp();
        main->sent.clear();
    }

    static std::shared_ptr<Char> addPlayer(int32_t charId, int32_t x = 100, int32_t y = 100) {
        auto c = std::make_shared<Char>();
        c->charId = charId;
        c->x = x;
        c->y = y;
        WorldScreen::charList.addElement(c);
        return c;
    }

    // The monster's index is its place in monsterList, so the order of the calls decides which one
    // a message reaches.
    static std::shared_ptr<Monster> addMonster(int32_t x = 50, int32_t y = 80) {
        auto m = std::make_shared<Monster>();
        m->x = x;
        m->y = y;
        m->h = 30;
        m->status = Monster::STATUS_STAND;
        WorldScreen::monsterList.addElement(m);
        return m;
    }

    // Lists the used slots in slot order, which need not be the order in which the texts were
    // made.
    static std::vector<FlyText> flyTexts() {
        std::vector<FlyText> out;
        for (size_t i = 0; i < WorldScreen::flyTexts.size(); ++i)
            if (WorldScreen::flyTextAge[i] != -1)
                out.push_back({WorldScreen::flyTexts[i], WorldScreen::flyTextX[i], WorldScreen::flyTextY[i],
                               WorldScreen::flyTextColor[i]});
        return out;
    }

    // The table effects in EffectObject::effects, in list order.
    static std::vector<Effect> effects() {
        std::vector<Effect> out;
        for (const tsupport::TableEffect& e : tsupport::tableEffects()) {
            // A monster takes precedence over a character; with neither set the pointer stays
            // null, which means a fixed point.
            const void* follows = e.onMonster ? static_cast<const void*>(e.onMonster) : e.onChar;
            out.push_back({e.number, e.x, e.y, e.plays, follows});
        }
        return out;
    }
};

}  // namespace herotest
