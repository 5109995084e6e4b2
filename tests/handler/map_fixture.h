/*
 * Builds a -24 map message and the world it is loaded into, so that a test can fill in a MapInfo,
 * pass it to mapInfo() and look at the static tables afterwards. MapInfo::bytes() joins a header,
 * the body() payload and a closing flag byte; the order of the writes is the message format, so
 * moving one shifts every later field. The message carries only the map's id, while its size and
 * tiles come from the files that writeMap() puts under the temporary root. The world's state is
 * static and outlives a test, so SetUp resets it and TearDown puts the resource root back.
 */
#pragma once
// The hero fixture with a map to enter: packaged 50 x 20 tile maps 5, 51 and 52 under a temporary resource
// root, one tile set of tile types, monster templates 0..79 (template 1 walks) and NPC
// templates 0..19, and a builder for -24's payload in its reading order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/GameMath.h"
#include "device/RandomGen.h"
#include "engine/Resources.h"
#include "gfx/GraphicsContext.h"
#include "handler/hero_fixture.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "world/MapTableScreen.h"
#include "world/TileMap.h"
#include "world/TransportAnimation.h"
#include "world/WorldScreen.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectData.h"
#include "world/objects/effects/EffectDataRecord.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/items/MapWaypoint.h"
#include "world/objects/monsters/Monster.h"

namespace maptest {

using herotest::Bytes;
using herotest::Payload;

// grade and level travel as separate bytes on either side of an int, so a test can give them
// different values and tell which one the loader used.
struct MonsterEntry {
    int templateId = 0;
    bool boss = false;
    int x = 100, y = 100;
    int grade = 1, level = 4;
};
struct NpcEntry {
    int templateId = 1;
    int x = 50, y = 60;
};
// itemId is the item's own id on the map, while body() gives each item template 3. An ownerId of
// -2 lengthens the entry by one short.
struct ItemEntry {
    int itemId = 1;
    int ownerId = 5;
};
// x and y count tiles, not pixels: 2, 3 is placed at 48, 72 with tiles of 24.
struct BgEntry {
    int id = 0, x = 1, y = 2;
};

// -24's payload; every part in reading order.
struct MapInfo {
    int mapId = 5;
    int zoneId = 3;
    std::string name = "Harbour";
    int heroX = 300, heroY = 120;
    // A bare count, unlike the lists below: body() writes this many identical gates.
    int waypoints = 0;
    std::vector<MonsterEntry> monsters;
    std::vector<NpcEntry> npcs;
    std::vector<ItemEntry> items;
    std::vector<BgEntry> bgItems;
    std::vector<std::pair<std::string, std::string>> effects;
    int bgType = 2;
    int arrival = 0;
    int flag = 1;

    // Stops short of the flag, which bytes() appends. Background items and effects are counted
    // with a short, the other parts with a single byte.
    Payload body() const {
        Payload p;
        p.shortv(heroX).shortv(heroY).byte(waypoints);
        for (int i = 0; i < waypoints; ++i) p.shortv(0).shortv(0).shortv(24).shortv(24).byte(1).byte(0).utf("Gate");
        p.byte(static_cast<int>(monsters.size()));
        for (const MonsterEntry& m : monsters) {
            p.byte(0).byte(0).byte(0).byte(0).byte(0).byte(m.templateId).byte(m.grade).intv(90).byte(m.level).intv(100);
            p.shortv(m.x).shortv(m.y).byte(2).byte(0).byte(m.boss ? 1 : 0);
        }
        // One zero byte stands between the monsters and the NPCs; without it the NPC count would
        // be taken from the wrong place.
        p.byte(0);
        p.byte(static_cast<int>(npcs.size()));
        for (const NpcEntry& n : npcs) p.byte(1).shortv(n.x).shortv(n.y).byte(n.templateId).shortv(7);
        p.byte(static_cast<int>(items.size()));
        for (const ItemEntry& it : items) {
            p.shortv(it.itemId).shortv(3).shortv(10).shortv(20).intv(it.ownerId);
            // Only owner -2 has this short. A reader that missed it would start the next item two
            // bytes too soon.
            if (it.ownerId == -2) p.shortv(77);
        }
        p.shortv(static_cast<int>(bgItems.size()));
        for (const BgEntry& b : bgItems) p.shortv(b.id).shortv(b.x).shortv(b.y);
        p.shortv(static_cast<int>(effects.size()));
        for (const auto& [k, v] : effects) p.utf(k).utf(v);
        p.byte(bgType).byte(arrival);
        return p;
    }

    Bytes bytes() const {
        Payload head;
        head.byte(mapId).byte(0).byte(1).byte(4).byte(0).utf(name).byte(zoneId);
        Bytes b = head.bytes();
        const Bytes rest = body().byte(flag).bytes();
        b.insert(b.end(), rest.begin(), rest.end());
        return b;
    }
};

class MapHandlerTest : public herotest::HeroHandlerTest {
protected:
    // The base fixture is set up first, and the root it leaves is saved before being replaced. The
    // maps must be on disk before a test dispatches -24.
    void SetUp() override {
        HeroHandlerTest::SetUp();
        savedRoot_ = engine::Resources::root();
        engine::Resources::setRoot(res_.path());
        writeMap(5, 50, 20);
        writeMap(51, 50, 20);
        writeMap(52, 50, 20);
        // The nesting is tile set, type entry, tile numbers: set 0 has one entry, T_TOP, and that
        // entry lists tile 1, the number writeMap() fills the maps with.
        TileMap::tileTypeFlags = {{TileMap::T_TOP}};
        TileMap::tileTypeTiles = {{{1}}};
        TileMap::effectTemplates.removeAllElements();
        TileMap::effects.removeAllElements();
        TileMap::waypoints.removeAllElements();
        Monster::templates.clear();
        // A template's index equals its id. The table ends at 79, which is what makes 90 an id
        // outside it.
        for (int i = 0; i < 80; ++i) {
            auto t = std::make_shared<EffectDataRecord>();
            t->id = static_cast<int8_t>(i);
            t->moveType = i == 1 ? 1 : 0;
            Monster::templates.push_back(t);
        }
        Monster::loadedTemplateIds.removeAllElements();
        Monster::mapTemplateIds.removeAllElements();
        Npc::templates.clear();
        for (int i = 0; i < 20; ++i) Npc::templates.push_back(std::make_shared<NpcTemplate>());
        WorldScreen::monsterList.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        WorldScreen::itemList.removeAllElements();
        TileMap::waypoints.removeAllElements();
        ItemTemplateTable::templates.clear();
        // Template 3 is the one body() writes for each item, so it has to be registered before
        // items are loaded.
        ItemTemplateTable::add(std::make_shared<ItemTemplate>(3, 0, 0, "Stone", "", 0, 0, 0, -1, false));
        EffectData::images = {};
        EffectData::usedImageIds.removeAllElements();
        EffectData::loadedImageIds.removeAllElements();
        EffectData::imageVersions.clear();
        EffectTable::effects.removeAllElements();
        EffectTemplate::usedIds.removeAllElements();
        EffectTemplate::loadedIds.removeAllElements();
        EffectTemplate::dataCache.removeAllElements();
        TransportAnimation::list.removeAllElements();
        GraphicsContext::zoomLevel = 1;
        GameCanvas::lowGraphics = false;
        GamePanel::graphicsLevel = 0;
        GameCanvas::isMapLoading = false;
        Char::loadingMap = false;
        Char::inputLocked = false;
        Char::exitRequested = false;
        GameMessageHandler::holdMessages = false;
        WorldScreen::handlerHoldTicks = 0;
        WorldScreen::camX = WorldScreen::camY = 0;
        WorldScreen::camTargetX = WorldScreen::camTargetY = 0;
        MapTableScreen::returnFlag = false;
        // A fixed seed makes the draws from this generator the same in each test.
        GameMath::rng = RandomGen(7);
    }

    // The saved root goes back while res_ still exists, since members are destroyed only after
    // TearDown has run.
    void TearDown() override {
        engine::Resources::setRoot(savedRoot_);
        TransportAnimation::list.removeAllElements();
        WorldScreen::monsterList.removeAllElements();
        WorldScreen::npcList.removeAllElements();
        Monster::templates.clear();
        Npc::templates.clear();
        EffectData::images = {};
        GameCanvas::currentScreen = nullptr;
        HeroHandlerTest::TearDown();
    }

    // A packaged tile file: width, height, then every tile 1 (which carries T_TOP).
    void writeMap(int id, int wide, int high) const {
        namespace fs = std::filesystem;
        const fs::path file = fs::path(res_.path()) / "res" / "mymap" / std::to_string(id);
        fs::create_directories(file.parent_path());
        // Width and height take one byte each, so a 50 x 20 map is 2 + 1000 = 1002 bytes long.
        std::vector<char> bytes{static_cast<char>(wide), static_cast<char>(high)};
        bytes.resize(2 + static_cast<size_t>(wide * high), 1);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader can open it.
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // A scenery template (as -31 leaves it) for background item id.
    static void sceneryTemplate(int id, int imageId) {
        // Tests that load background items add id 0 first and then 1, so a template's id and its
        // position in the table agree.
        auto t = std::make_shared<EffectData>();
        t->id = id;
        t->imageId = static_cast<int16_t>(imageId);
        TileMap::effectTemplates.addElement(t);
    }

    static void mapInfo(const MapInfo& info) { dispatch(-24, info.bytes()); }

    const std::string& resourceRoot() const { return res_.path(); }

private:
    tsupport::TempDir res_{"tessera-map"};
    std::string savedRoot_;
};

}  // namespace maptest
