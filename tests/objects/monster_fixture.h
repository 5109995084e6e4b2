#pragma once
// Monsters on a small flag grid: templates made in code, the hero and the camera placed by hand,
// the icons the monster and its darts draw and the sounds they play recorded, and the table effects they
// start read back from the effect list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gfx/FrameTable.h"
#include "gfx/Image.h"
#include "objects_fixture.h"
#include "support/IconDraws.h"
#include "support/TableEffects.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffect.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectObject.h"
#include "world/objects/effects/EffectTable.h"

namespace montest {

// An effect started at a point or on a character: id and where.
struct Started {
    int32_t id, x, y;
    bool operator==(const Started&) const = default;
};

using Icon = tsupport::DrawnIcon;

class MonsterTest : public objtest::ObjectsTest {
protected:
    static constexpr int32_t kCols = 10, kRows = 10;

    void SetUp() override {
        ObjectsTest::SetUp();
        GameCanvas::gameTick = 0;
        GameCanvas::lowGraphics = false;
        GameCanvas::objectOffsetY = 0;
        GameCanvas::width = 240;
        TileMap::tileSize = 24;
        TileMap::tilesWide = kCols;
        TileMap::tilesHigh = kRows;
        TileMap::tileTypes.assign(kCols * kRows, 0);
        TileMap::mapId = 5;
        TileMap::imgShadow = nullptr;
        WorldScreen::camX = WorldScreen::camY = 0;
        WorldScreen::viewWidth = WorldScreen::viewHeight = 240;
        WorldScreen::charList.removeAllElements();
        WorldScreen::dartTemplates.clear();
        EffectObject::effects.removeAllElements();
        EffectTable::effects.removeAllElements();
        Monster::hpBarImage = nullptr;
        Char::myChar = std::make_shared<Char>();
        hero = Char::myChar;
        hero->isMe = true;
        hero->x = 2000;
        hero->y = 2000;
        hero->hp = hero->maxHp = 100;
        hero->mp = hero->maxMp = 100;
        sound()->playCount = 0;
        tsupport::fillEffectDefs();
    }

    void TearDown() override {
        WorldScreen::effectDefs.clear();
        EffectObject::effects.removeAllElements();
        EffectTable::effects.removeAllElements();
        WorldScreen::dartTemplates.clear();
        TileMap::tileTypes.clear();
        ObjectsTest::TearDown();
    }

    static std::shared_ptr<SoundManager> sound() { return SoundManager::getInstance(); }

    // Template id with data (w x h body, an image unless told otherwise).
    static std::shared_ptr<EffectDataRecord> addTemplate(int32_t id, int8_t moveType, int8_t speed = 2,
                                                        int8_t range = 40, int32_t w = 20, int32_t h = 30,
                                                        bool image = true) {
        if (Monster::templates.size() <= static_cast<size_t>(id)) Monster::templates.resize(id + 1);
        auto t = std::make_shared<EffectDataRecord>();
        t->moveType = moveType;
        t->speed = speed;
        t->range = range;
        t->hp = 77;
        t->effectData = std::make_shared<EffectDataReader>();
        t->effectData->width = w;
        t->effectData->height = h;
        if (image) t->effectData->image = Image::createBlank(8, 8);
        Monster::templates[static_cast<size_t>(id)] = t;
        return t;
    }

    // A monster of the template at (x, y), its home point there.
    static std::shared_ptr<Monster> spawn(int32_t templateId, int32_t x, int32_t y, int32_t status,
                                          int32_t mobId = 0) {
        auto m = std::make_shared<Monster>(mobId, false, false, false, false, false, templateId, 0, 100, 0, 100,
                                           static_cast<int16_t>(x), static_cast<int16_t>(y),
                                           static_cast<int8_t>(status), 0);
        WorldScreen::monsterList.addElement(m);
        return m;
    }

    static void flag(int32_t col, int32_t row, int32_t flags) {
        TileMap::tileTypes[static_cast<size_t>(row * kCols + col)] |= flags;
    }

    // A floor of standable tiles along a row.
    static void floorAt(int32_t row) {
        for (int32_t c = 0; c < kCols; ++c) flag(c, row, TileMap::T_TOP);
    }

    // n updates, one tick apart.
    static void run(Monster& m, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            m.update();
            GameCanvas::gameTick += 1;
        }
    }

    // A dart template of kind `kind` with the given motion.
    static std::shared_ptr<FrameTable> addDart(int32_t kind, int16_t stepsPerTick = 1, int32_t speed = 1024) {
        if (WorldScreen::dartTemplates.size() <= static_cast<size_t>(kind))
            WorldScreen::dartTemplates.resize(kind + 1);
        auto t = std::make_shared<FrameTable>();
        t->stepsPerTick = stepsPerTick;
        t->speed = speed;
        WorldScreen::dartTemplates[static_cast<size_t>(kind)] = t;
        return t;
    }

    static std::vector<std::shared_ptr<CharEffect>> darts() {
        std::vector<std::shared_ptr<CharEffect>> out;
        for (int32_t i = 0; i < EffectObject::effects.size(); ++i) {
            if (auto d = std::dynamic_pointer_cast<CharEffect>(EffectObject::effects.elementAt(i))) out.push_back(d);
        }
        return out;
    }

    // Table effects started at a point, and on a character (where it stood), in list order.
    static std::vector<Started> pointEffects() {
        std::vector<Started> out;
        for (const tsupport::TableEffect& e : tsupport::tableEffects())
            if (!e.onChar && !e.onMonster) out.push_back({e.number, e.x, e.y});
        return out;
    }
    static std::vector<Started> charEffects() {
        std::vector<Started> out;
        for (const tsupport::TableEffect& e : tsupport::tableEffects())
            if (e.onChar) out.push_back({e.number, e.x, e.y});
        return out;
    }

    std::shared_ptr<Char> hero;
    // The small icons drawn since the last clear, for real, into the recording painter.
    std::vector<Icon> icons() const { return iconDraws.drawn(); }
    tsupport::IconDraws iconDraws{700, &painter};
};

}  // namespace montest
