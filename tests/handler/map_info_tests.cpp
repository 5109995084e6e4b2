// The map loader: -24 with its body, background images, map effects, the tile numbers of -28's
// sub-command 10, and the scenery (-31), tile-type (-82) and monster-limit (-84) tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "gfx/Image.h"
#include "handler/map_fixture.h"
#include "world/WeatherEffects.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/SeedPlantNpc.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world/objects/monsters/MonsterVariantB.h"
#include "world/objects/monsters/MonsterVariantC.h"

namespace {

using maptest::BgEntry;
using maptest::Bytes;
using maptest::Payload;
using maptest::ItemEntry;
using maptest::MapInfo;
using maptest::MonsterEntry;
using maptest::NpcEntry;

class MapInfoTest : public maptest::MapHandlerTest {
protected:
    // Replaces the hero's whole task, so nothing of an earlier table case carries over.
    void giveTask(int id, int step) {
        hero->task = std::make_shared<TaskInfo>();
        hero->task->taskId = static_cast<int16_t>(id);
        hero->task->stepIndex = step;
    }
    std::vector<int> npcTemplates() const {
        std::vector<int> out;
        for (const auto& n : WorldScreen::npcList) out.push_back(n->template_ == Npc::templates[8] ? 8 : -1);
        return out;
    }
    // Counts the noted requests with this command since the list was last cleared, so a test that
    // loops has to clear main->sent between its cases.
    int sentCount(int command) const {
        const std::vector<int> c = sentCommands();
        return static_cast<int>(std::count(c.begin(), c.end(), command));
    }
};

// The plain successful load, as a baseline for the cases that stop early. The width of 50 comes
// from the packaged file, not from the message. The two items need different ids, because a
// repeated id is dropped. The camera is compared with its target and not with 40 and 30, so the
// check holds even if entering the map moves the target.
TEST_F(MapInfoTest, LoadsTheMapAndEntersIt) {
    WorldScreen::camTargetX = 40;
    WorldScreen::camTargetY = 30;
    MapInfo info;
    info.waypoints = 2;
    info.monsters = {{}, {}};
    info.npcs = {{}};
    info.items = {{1, 5}, {2, 5}};
    mapInfo(info);

    EXPECT_EQ(TileMap::mapId, 5);
    EXPECT_EQ(TileMap::mapName, "Harbour");
    EXPECT_EQ(TileMap::zoneId, 3);
    EXPECT_EQ(TileMap::tilesWide, 50);
    EXPECT_EQ(TileMap::backdropType, 4);
    EXPECT_EQ(TileMap::backdropVariant, 2);
    EXPECT_TRUE(TileMap::plainBackground);
    EXPECT_EQ(hero->x, 300);
    EXPECT_EQ(hero->y, 120);
    EXPECT_EQ(hero->status, 4);
    EXPECT_EQ(TileMap::waypoints.size(), 2);
    EXPECT_EQ(WorldScreen::monsterList.size(), 2);
    EXPECT_EQ(WorldScreen::npcList.size(), 1);
    EXPECT_EQ(WorldScreen::itemList.size(), 2);
    EXPECT_FALSE(GameCanvas::isMapLoading);
    EXPECT_FALSE(Char::loadingMap);
    EXPECT_EQ(GameCanvas::currentScreen, world);
    EXPECT_EQ(WorldScreen::camX, WorldScreen::camTargetX);
    EXPECT_EQ(WorldScreen::camY, WorldScreen::camTargetY);
}

// -7 is no real direction, so finding it afterwards shows that the facing was left alone. 0 to 100
// faces 1 and 101 is already outside. 0 also lies in the range of the right-edge rule, yet it
// gives 1, so the left edge wins where the two overlap.
TEST_F(MapInfoTest, HeroFacing) {
    struct Case {
        int x;
        int dir;
    };
    // The map is 50 tiles wide: the right-edge rule looks at -50..50.
    for (const Case c : {Case{0, 1}, Case{100, 1}, Case{101, -7}, Case{-10, -1}, Case{-51, -7}}) {
        hero->dir = -7;
        MapInfo info;
        info.heroX = c.x;
        mapInfo(info);
        EXPECT_EQ(hero->dir, c.dir) << "x " << c.x;
    }
}

// All four start at 100, 100 with template 1, the walking one, and must not end up on one spot: x
// becomes 110, 109, 108 and 107. mobId is the monster's place in the message, counted from 0.
TEST_F(MapInfoTest, WalkingMonstersSpreadOut) {
    MapInfo info;
    info.monsters.assign(4, MonsterEntry{1, false, 100, 100});
    mapInfo(info);
    ASSERT_EQ(WorldScreen::monsterList.size(), 4);
    const int dirs[] = {-1, 1, 1, -1};
    for (int i = 0; i < 4; ++i) {
        const auto m = WorldScreen::monsterList.elementAt(i);
        EXPECT_EQ(m->dir, dirs[i]) << i;
        EXPECT_EQ(m->x, 110 - i) << i;
        EXPECT_EQ(m->mobId, i);
    }
}

// The boss flag outranks the template: 72 and 3 both become a MonsterVariantB with it. Without it
// 72 has a class of its own and 3 stays an ordinary monster. A size of 1 after each load also
// shows that the previous map's monsters were removed.
TEST_F(MapInfoTest, MonsterVariants) {
    struct Case {
        MonsterEntry entry;
        std::function<bool(const std::shared_ptr<Monster>&)> isExpected;
    };
    const std::vector<Case> cases{
        {{72, true}, [](const auto& m) { return std::dynamic_pointer_cast<MonsterVariantB>(m) != nullptr; }},
        {{72, false}, [](const auto& m) { return std::dynamic_pointer_cast<MonsterVariantC>(m) != nullptr; }},
        {{3, true}, [](const auto& m) { return std::dynamic_pointer_cast<MonsterVariantB>(m) != nullptr; }},
        {{3, false}, [](const auto& m) { return !m->isSpecialKind(); }},
    };
    for (const Case& c : cases) {
        MapInfo info;
        info.monsters = {c.entry};
        mapInfo(info);
        ASSERT_EQ(WorldScreen::monsterList.size(), 1);
        EXPECT_TRUE(c.isExpected(WorldScreen::monsterList.elementAt(0))) << c.entry.templateId << c.entry.boss;
    }
}

// The grade byte (not the level byte) picks the body of a template 70 boss: 2 is its second form.
TEST_F(MapInfoTest, BossBodyFollowsTheGrade) {
    struct Case {
        int grade, level;
        bool second;
    };
    // The first two cases swap the same numbers, so a loader that took the wrong byte would fail
    // both. A grade of 1 still gives the first form.
    for (const Case c : {Case{2, 0, true}, Case{0, 2, false}, Case{2, 9, true}, Case{1, 2, false}}) {
        MapInfo info;
        // The boss flag stays false here: template 70 alone is enough to get an EffectMonster.
        MonsterEntry entry{70};
        entry.grade = c.grade;
        entry.level = c.level;
        info.monsters = {entry};
        mapInfo(info);
        ASSERT_EQ(WorldScreen::monsterList.size(), 1);
        const auto boss = std::dynamic_pointer_cast<EffectMonster>(WorldScreen::monsterList.elementAt(0));
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->secondForm, c.second) << c.grade << " " << c.level;
        // The form also moves the drawn position: 20 above y for the second form and 60 for the
        // first.
        EXPECT_EQ(boss->getY(), boss->y - (c.second ? 20 : 60));
    }
}

// 90 is past the 80 templates of the fixture. The monster before it stays in the list, the one
// after it is never added, and both loading flags remain set because the map was not entered.
TEST_F(MapInfoTest, MonsterTemplateOutsideTheTableEndsTheLoad) {
    MapInfo info;
    info.monsters = {{3}, {90}, {3}};
    mapInfo(info);
    EXPECT_EQ(WorldScreen::monsterList.size(), 1);
    EXPECT_TRUE(GameCanvas::isMapLoading);
    EXPECT_TRUE(Char::loadingMap);
}

TEST_F(MapInfoTest, TaskGatedNpcs) {
    struct Case {
        int taskId, step, templateId;
        bool created;
    };
    // Task and step are compared together, with the task first. Template 8 appears at task 7 step
    // 2 but not at step 1, and template 9 stays away at task 6 step 5, since a high step does not
    // make up for an earlier task. Template 16 arrives with task 6. Template 6 is absent even at
    // task 9 step 9, while 3 is there at task 0.
    for (const Case c : {Case{7, 1, 8, false}, Case{7, 2, 8, true}, Case{6, 5, 9, false}, Case{8, 0, 7, true},
                         Case{5, 0, 16, false}, Case{6, 0, 16, true}, Case{9, 9, 6, false}, Case{0, 0, 3, true}}) {
        giveTask(c.taskId, c.step);
        MapInfo info;
        info.npcs = {NpcEntry{c.templateId}};
        mapInfo(info);
        EXPECT_EQ(WorldScreen::npcList.size(), c.created ? 1 : 0)
            << "task " << c.taskId << " step " << c.step << " template " << c.templateId;
    }
}

// An ordinary NPC is put 3 lower than the message says, so 60 becomes 63, while template 4, the
// tree, keeps its 80. The tree is also held in world->seedPlant, and loading it sends exactly one
// -34 request.
TEST_F(MapInfoTest, NpcsAreLoweredAndTheTreeAsksForItsState) {
    MapInfo info;
    info.npcs = {NpcEntry{3, 50, 60}, NpcEntry{4, 70, 80}};
    mapInfo(info);
    ASSERT_EQ(WorldScreen::npcList.size(), 2);
    EXPECT_EQ(WorldScreen::npcList.elementAt(0)->y, 63);
    EXPECT_EQ(WorldScreen::npcList.elementAt(1)->y, 80);
    EXPECT_EQ(world->seedPlant, WorldScreen::npcList.elementAt(1));
    EXPECT_EQ(sentCount(-34), 1);
}

TEST_F(MapInfoTest, AReplacedMapsTreeIsFreed) {
    MapInfo info;
    info.npcs = {NpcEntry{4, 70, 80}};
    mapInfo(info);
    // A weak pointer owns nothing, so it expires only when the second load has let go of every
    // owner, the NPC list and the world screen's own reference included.
    const std::weak_ptr<SeedPlantNpc> tree = world->seedPlant;
    ASSERT_FALSE(tree.expired());
    mapInfo(MapInfo{});
    EXPECT_TRUE(tree.expired());
}

// Three rules meet in one list. The short after the first item must be consumed or item 9 would be
// misread; the second item 4 is read in full but not added; and the radius of 77 proves that the
// item kept is the first one.
TEST_F(MapInfoTest, ItemsKeepTheFirstOfAnIdAndReadTheOwnersExtra) {
    MapInfo info;
    // -2's extra short sits between the first and the next item.
    info.items = {{4, -2}, {4, 5}, {9, 5}};
    // The type has to be set before the load, since the radius is checked on the item that load
    // creates. SetUp registers a new template 3, so the change does not reach other tests.
    ItemTemplateTable::get(3)->type = MapItem::kAuraType;   // the extra is the aura's radius
    mapInfo(info);
    ASSERT_EQ(WorldScreen::itemList.size(), 2);
    EXPECT_EQ(WorldScreen::itemList.elementAt(0)->itemId, 4);
    EXPECT_EQ(WorldScreen::itemList.elementAt(1)->itemId, 9);
    EXPECT_FALSE(GameCanvas::isMapLoading);
    EXPECT_EQ(WorldScreen::itemList.elementAt(0)->auraRadius, 77);
}

TEST_F(MapInfoTest, ABodyEndingEarlyLeavesTheMapUnentered) {
    WorldScreen::camTargetX = 40;
    MapInfo info;
    info.monsters = {{}};
    const Bytes whole = info.bytes();
    // With no effects the message ends in a two-byte effect count, bgType, arrival and the flag,
    // five bytes in all. Cutting four leaves half of the count, so reading fails after the monster
    // has been added but before the map is entered.
    dispatch(-24, Bytes(whole.begin(), whole.end() - 4));
    EXPECT_EQ(WorldScreen::monsterList.size(), 1);
    EXPECT_TRUE(GameCanvas::isMapLoading);
    EXPECT_TRUE(Char::loadingMap);
    EXPECT_NE(GameCanvas::currentScreen, world);
    // The camera target was 40, so a camera still at 0 shows that the jump to the target belongs
    // to entering the map.
    EXPECT_EQ(WorldScreen::camX, 0);
}

// Map 51 keeps both its background items and its effects under low graphics, and map 52 keeps
// neither. Map 52 must still finish loading, so leaving these parts out may not upset the reading
// of the rest.
TEST_F(MapInfoTest, LowGraphicsKeepsBackgroundItemsOnlyOnTheListedMaps) {
    GameCanvas::lowGraphics = true;
    sceneryTemplate(0, 17);
    for (const int mapId : {51, 52}) {
        // Emptied for each map, so that a count of 1 left by map 51 cannot be mistaken for a
        // result of map 52.
        TileMap::effects.removeAllElements();
        EffectTable::effects.removeAllElements();
        MapInfo info;
        info.mapId = mapId;
        info.bgItems = {{0, 1, 2}};
        info.effects = {{"eff", "12.1.100.200"}};
        mapInfo(info);
        EXPECT_EQ(TileMap::effects.size(), mapId == 51 ? 1 : 0) << mapId;
        EXPECT_EQ(EffectTable::effects.size(), mapId == 51 ? 1 : 0) << mapId;
        EXPECT_FALSE(GameCanvas::isMapLoading) << mapId;
    }
}

TEST_F(MapInfoTest, BackgroundItemsFromTheirTemplates) {
    sceneryTemplate(0, 17);
    sceneryTemplate(1, 18);
    TileMap::effectTemplates.elementAt(0)->x = 5;
    TileMap::effectTemplates.elementAt(0)->layer = 3;
    MapInfo info;
    // Tile positions become pixels: 2 * 24 = 48 and 3 * 24 = 72. The template's own offset of 5 is
    // kept apart in dx. Id 7 has no template and is skipped without ending the load, so the third
    // entry is still placed.
    info.bgItems = {{0, 2, 3}, {7, 1, 1}, {1, 4, 4}};
    mapInfo(info);
    ASSERT_EQ(TileMap::effects.size(), 2);
    const auto first = TileMap::effects.elementAt(0);
    EXPECT_EQ(first->imageId, 17);
    EXPECT_EQ(first->x, 48);
    EXPECT_EQ(first->y, 72);
    EXPECT_EQ(first->dx, 5);
    EXPECT_EQ(first->layer, 3);
    // The packaged image is missing: the 1 x 1 placeholder is never tinted.
    EXPECT_FALSE(EffectData::images.containsKey(std::string("17blend3")));
    EXPECT_TRUE(EffectData::isNameInList("17"));
    EXPECT_TRUE(EffectData::isNameInList("18"));
}

// An image goes together with its tinted copies, whose keys start with the same number, and with
// its entry in loadedImageIds. 17 has no packaged file here, but its key is still present because
// a placeholder is stored under it.
TEST_F(MapInfoTest, ImagesNotUsedOnTheNewMapAreDropped) {
    sceneryTemplate(0, 17);
    EffectData::images.put("30", Image::createFromRgb({0}, 1, 1, false));
    EffectData::images.put("30blend1", Image::createFromRgb({0}, 1, 1, false));
    EffectData::loadedImageIds.addElement("30");
    MapInfo info;
    info.bgItems = {{0, 1, 1}};
    mapInfo(info);
    EXPECT_FALSE(EffectData::images.containsKey(std::string("30")));
    EXPECT_FALSE(EffectData::images.containsKey(std::string("30blend1")));
    EXPECT_TRUE(EffectData::images.containsKey(std::string("17")));
    EXPECT_FALSE(EffectData::loadedImageIds.contains("30"));
}

class BackgroundImageTest : public MapInfoTest {
protected:
    // The base SetUp runs first because it empties the template table, which would otherwise lose
    // image 17's template.
    void SetUp() override {
        MapInfoTest::SetUp();
        sceneryTemplate(0, 17);
        // A 2 x 2 picture; its bytes also serve as the stored record.
        tsupport::writePng(made_.path(), "17", 2, 2, std::vector<engine::Rgba8>(4, engine::Rgba8{1, 2, 3, 255}));
        std::ifstream in(made_.file("17.png"), std::ios::binary);
        png = Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Packaged images sit under the zoom level's folder.
    std::string packagedFile() const {
        // The zoom is read at the time of the call, so a test has to set zoomLevel before it
        // packages an image.
        return resourceRoot() + "/res/x" + std::to_string(GraphicsContext::zoomLevel) + "/mapBackGround/17.png";
    }
    void packageImage() const {
        std::filesystem::create_directories(std::filesystem::path(packagedFile()).parent_path());
        // copy_file refuses to overwrite, so a file from an earlier case must be removed first.
        std::filesystem::copy_file(made_.file("17.png"), packagedFile());
    }
    void load() {
        MapInfo info;
        info.bgItems = {{0, 1, 1}};
        mapInfo(info);
    }
    // The images table holds key 17 for a placeholder too, so it cannot tell the two apart. The
    // single -32 request, sent when no source gave a picture, can. It counts from the last
    // clearing of main->sent.
    bool placeholderShown() const { return sentCount(-32) == 1; }
    Bytes png;

private:
    // Kept apart from the resource root, so the picture counts as packaged only after
    // packageImage() has copied it.
    tsupport::TempDir made_{"tessera-png"};
};

// At zoom 1 only the packaged file counts. At zoom 2 the stored record comes first, then the
// packaged file, and the placeholder is the last resort. An empty version table accepts the record
// without a check, and a record that cannot be decoded falls through to the packaged file.
TEST_F(BackgroundImageTest, SourcesByZoomRecordAndVersion) {
    struct Case {
        const char* what;
        int zoom;
        bool packaged;
        bool record;
        std::vector<int8_t> versions;
        bool placeholder;
    };
    // A record's version is its length modulo 127. That keeps it within 0..126, so matching + 1
    // still fits an int8_t. The tables below need 18 entries because the image id, 17, is the
    // index.
    const int8_t matching = static_cast<int8_t>(png.size() % 127);
    const std::vector<Case> cases{
        {"zoom 1 packaged", 1, true, true, {}, false},
        {"zoom 1 missing, record ignored", 1, false, true, {}, true},
        {"zoom 2 record, no versions", 2, false, true, {}, false},
        {"zoom 2 record, version matches", 2, false, true, std::vector<int8_t>(18, matching), false},
        {"zoom 2 record, version differs", 2, false, true, std::vector<int8_t>(18, matching + 1), true},
        {"zoom 2 damaged record, packaged", 2, true, true, {}, false},
        {"zoom 2 no record, packaged", 2, true, false, {}, false},
        {"zoom 2 no record, missing", 2, false, false, {}, true},
    };
    for (const Case& c : cases) {
        // The zoom has not changed yet, so this path belongs to the previous case and removes the
        // file that case packaged. Removing a file that is not there does no harm.
        std::filesystem::remove(packagedFile());
        // Records are stored per zoom, with the zoom as the key's prefix, and outlast a case, so
        // both keys are deleted.
        RecordStore::deleteRecord("1bgItem17");
        RecordStore::deleteRecord("2bgItem17");
        EffectData::images = {};
        EffectData::loadedImageIds.removeAllElements();
        main->sent.clear();
        GraphicsContext::zoomLevel = c.zoom;
        if (c.packaged) packageImage();
        // The case's description doubles as a switch: the word "damaged" stores three bytes that
        // are no picture.
        const bool damaged = std::string(c.what).find("damaged") != std::string::npos;
        if (c.record) RecordStore::saveData(std::to_string(c.zoom) + "bgItem17", damaged ? Bytes{1, 2, 3} : png);
        EffectData::imageVersions = c.versions;
        load();
        EXPECT_TRUE(EffectData::images.containsKey(std::string("17"))) << c.what;
        EXPECT_EQ(placeholderShown(), c.placeholder) << c.what;
        EXPECT_TRUE(EffectData::loadedImageIds.contains("17")) << c.what;
        EXPECT_FALSE(GameCanvas::isMapLoading) << c.what;
    }
}

TEST_F(BackgroundImageTest, AnImageIdPastTheVersionTableEndsTheLoad) {
    // The table is consulted for a stored record at a zoom above 1, so both are needed to get
    // there. Index 17 is past its three entries, and unlike an empty table this stops the load.
    GraphicsContext::zoomLevel = 2;
    RecordStore::saveData("2bgItem17", png);
    EffectData::imageVersions = {1, 2, 3};
    load();
    EXPECT_TRUE(GameCanvas::isMapLoading);
}

TEST_F(MapInfoTest, MapEffects) {
    struct Case {
        std::string key, value;
        int graphicsLevel;
        bool placed;
        int loops, period, mode, first, last;
    };
    // The pieces are id, layer, x and y, then loops with period, then mode, then the first and
    // last frame of the loop. Loops count only together with a period, so a lone fifth piece of 3
    // leaves -1 and 1 in place. Level 1 already drops "eff", and an unknown key is ignored without
    // an error.
    const std::vector<Case> cases{
        {"eff", "12.1.100.200", 0, true, -1, 1, 1, -1, -1},
        {"eff", "12.1.100.200.3", 0, true, -1, 1, 1, -1, -1},
        {"eff", "12.1.100.200.3.5", 0, true, 3, 5, 1, -1, -1},
        {"eff", "12.1.100.200.3.5.2", 0, true, 3, 5, 2, -1, -1},
        {"eff", "12.1.100.200.3.5.2.4.9", 0, true, 3, 5, 2, 4, 9},
        {"eff", "12.1.100.200", 1, false, 0, 0, 0, 0, 0},
        {"other", "12.1.100.200", 0, false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EffectTable::effects.removeAllElements();
        GamePanel::graphicsLevel = c.graphicsLevel;
        GameMessageHandler::addMapEffect(c.key, c.value);
        ASSERT_EQ(EffectTable::effects.size(), c.placed ? 1 : 0) << c.value;
        if (!c.placed) continue;
        const auto e = EffectTable::effects.elementAt(0);
        EXPECT_EQ(e->id, 12);
        EXPECT_EQ(e->layer, 1);
        EXPECT_EQ(e->x, 100);
        EXPECT_EQ(e->y, 200);
        EXPECT_EQ(e->loops, c.loops) << c.value;
        EXPECT_EQ(e->period, c.period) << c.value;
        EXPECT_EQ(e->mode, c.mode) << c.value;
        EXPECT_EQ(e->loopStart, c.first) << c.value;
        EXPECT_EQ(e->loopEnd, c.last) << c.value;
    }
}

// Each number as a whole decimal: signs and leading blanks as std::stol takes them, anything
// else in a piece (or an empty piece, or a number past 32 bits) refuses the effect.
TEST_F(MapInfoTest, MapEffectNumbers) {
    // At level 0 "eff" is not filtered out, so whether it is placed depends on the value alone.
    GamePanel::graphicsLevel = 0;
    const std::vector<std::pair<std::string, bool>> cases{
        {"12.1.100.200", true},  {"+12.1.-100. 200", true}, {"12.1.100", false},      {"12..100.200", false},
        {"12.1.100.200.", false}, {".12.1.100.200", false}, {"12.1.100.2x", false},    {"12.1.100.200 ", false},
        {"12.1.2147483648.5", false}, {"12.1.-2147483648.5", true}, {"12.1.99999999999.5", false}, {"", false},
    };
    for (const auto& [value, placed] : cases) {
        EffectTable::effects.removeAllElements();
        if (placed) {
            GameMessageHandler::addMapEffect("eff", value);
            ASSERT_EQ(EffectTable::effects.size(), 1) << value;
            EXPECT_EQ(EffectTable::effects.elementAt(0)->id, 12) << value;
        } else {
            EXPECT_ANY_THROW(GameMessageHandler::addMapEffect("eff", value)) << value;
            // A refused value leaves nothing behind: all pieces are converted before the effect is
            // added.
            EXPECT_EQ(EffectTable::effects.size(), 0) << value;
        }
    }
}

// "beff" is more lenient than "eff": it is still accepted at level 1 and dropped only at level 2.
TEST_F(MapInfoTest, WeatherEffectsByGraphicsLevel) {
    for (const int level : {1, 2}) {
        WeatherEffects::reset();
        GamePanel::graphicsLevel = level;
        GameMessageHandler::addMapEffect("beff", "4");
        ASSERT_EQ(WeatherEffects::list.size(), level <= 1 ? 1 : 0) << level;
        if (level <= 1) { EXPECT_EQ(WeatherEffects::list.elementAt(0)->kind, WeatherEffects::STARS); }
    }
    // The fixture's SetUp does not reset the weather, so the test clears it for those that follow.
    WeatherEffects::reset();
}

// Snow and a fog count of 3 stand for what the previous map left. Loading must clear both before
// it adds its own effects, otherwise the new leaves would mix with the old snow.
TEST_F(MapInfoTest, ANewMapReplacesTheWeather) {
    GamePanel::graphicsLevel = 0;
    WeatherEffects::reset();
    WeatherEffects::addEffect(WeatherEffects::SNOW);
    WeatherEffects::fogCloudCount = 3;
    MapInfo info;
    info.effects = {{"beff", "1"}, {"beff", "99"}};
    mapInfo(info);
    EXPECT_FALSE(WeatherEffects::hasKind(WeatherEffects::SNOW));
    EXPECT_TRUE(WeatherEffects::hasKind(WeatherEffects::LEAVES_A));
    EXPECT_EQ(WeatherEffects::fogCloudCount, 0);
    // an unknown kind is kept, inert
    EXPECT_TRUE(WeatherEffects::hasKind(99));
    WeatherEffects::reset();
}

// Called directly, addMapEffect() throws on such values; through the message the load just stops.
// The valid second effect is never reached, so the table stays empty and the map is not entered.
TEST_F(MapInfoTest, BadEffectValuesEndTheLoad) {
    for (const std::string value : {"12.1.100", "12.x.100.200", "", "12..100.200"}) {
        MapInfo info;
        info.effects = {{"eff", value}, {"eff", "3.1.1.1"}};
        mapInfo(info);
        EXPECT_EQ(EffectTable::effects.size(), 0) << value;
        EXPECT_TRUE(GameCanvas::isMapLoading) << value;
        // A stopped load leaves this set, so it is lowered by hand to make the next value prove
        // itself.
        GameCanvas::isMapLoading = false;
    }
    MapInfo info;
    info.effects = {{"beff", "rain"}};
    mapInfo(info);
    EXPECT_TRUE(GameCanvas::isMapLoading);
}

// Effect 40 is entered in both the id list and the cache, as if an earlier map had used it. After
// a load that uses only 12, both places must have dropped 40 and gained 12.
TEST_F(MapInfoTest, EffectDataOfEffectsNoLongerUsedIsDropped) {
    EffectTemplate::loadedIds.addElement("40");
    auto old = std::make_shared<EffectDataReader>();
    old->id = 40;
    EffectTemplate::dataCache.addElement(old);
    MapInfo info;
    info.effects = {{"eff", "12.1.100.200"}};
    mapInfo(info);
    EXPECT_EQ(EffectTemplate::findData(40), nullptr);
    EXPECT_NE(EffectTemplate::findData(12), nullptr);
    EXPECT_FALSE(EffectTemplate::loadedIds.contains("40"));
    EXPECT_TRUE(EffectTemplate::loadedIds.contains("12"));
}

// Effect data hangs on the shared template, not on the monster, so clearing the monster list would
// not free it. The second load has to release template 3 itself and strike its id, kept as text,
// from the loaded list.
TEST_F(MapInfoTest, MonsterDataOfTemplatesNoLongerUsedIsReleased) {
    MapInfo info;
    info.monsters = {{3}};
    mapInfo(info);
    ASSERT_TRUE(Monster::templates[3]->effectData);
    info.monsters = {{5}};
    mapInfo(info);
    EXPECT_FALSE(Monster::templates[3]->effectData);
    EXPECT_TRUE(Monster::templates[5]->effectData);
    EXPECT_FALSE(Monster::loadedTemplateIds.contains("3"));
}

// The message has no monsters, so the single entry is the pet itself, the same object and not a
// copy. It is put at the hero's x and 40 above the hero: 120 - 40 = 80.
TEST_F(MapInfoTest, TheHerosPetJoinsTheMonsters) {
    hero->pet = std::make_shared<Monster>(44, false, false, false, false, false, 3, 0, 10, 0, 10, 0, 0, 2, 0);
    mapInfo(MapInfo{});
    ASSERT_EQ(WorldScreen::monsterList.size(), 1);
    EXPECT_EQ(WorldScreen::monsterList.elementAt(0), hero->pet);
    EXPECT_EQ(hero->pet->x, 300);
    EXPECT_EQ(hero->pet->y, 80);
}

TEST_F(MapInfoTest, TileNumbersOfTheMapMessage) {
    struct Case {
        Bytes payload;
        std::vector<int32_t> tiles;
    };
    // Tile numbers are read as unsigned bytes, so -128 becomes 128 and -1 becomes 255. A message
    // that ends early yields an empty table, not the two tiles it did contain.
    const std::vector<Case> cases{
        {{2, 2, 0, 127, -128, -1}, {0, 127, 128, 255}},
        {{0, 5}, {}},
        {{2, -2, 1, 2, 3, 4}, {}},   // a negative size: nothing is made
        {{2, 2, 1, 2}, {}},          // ends early
    };
    for (const Case& c : cases) {
        // A leftover 9 would show that a failed message had kept the old map's tiles.
        TileMap::tiles = {9};
        // The sub-command byte, 10, goes ahead of each payload.
        Bytes b{10};
        b.insert(b.end(), c.payload.begin(), c.payload.end());
        dispatch(-28, b);
        EXPECT_EQ(TileMap::tiles, c.tiles);
        EXPECT_EQ(TileMap::tileTypes, std::vector<int32_t>(c.tiles.size(), 0));
        EXPECT_TRUE(GameCanvas::isMapLoading);
        EXPECT_TRUE(Char::loadingMap);
    }
}

TEST_F(MapInfoTest, SceneryList) {
    Payload p;
    p.shortv(2);
    // After the offsets comes a count of 2 and then pairs, one value for each list: 1, 2 and -3, 4
    // give valuesA 1, -3 and valuesB 2, 4. The id is not in the message; it is the entry's
    // position.
    p.shortv(17).byte(3).shortv(-4).shortv(6).byte(2).byte(1).byte(2).byte(-3).byte(4);
    // The pair count of -1 breaks off the list, so this second entry is not added while the first
    // one stays.
    p.shortv(18).byte(1).shortv(0).shortv(0).byte(-1);
    dispatch(-31, p.bytes());
    ASSERT_EQ(TileMap::effectTemplates.size(), 1);
    const auto s = TileMap::effectTemplates.elementAt(0);
    EXPECT_EQ(s->id, 0);
    EXPECT_EQ(s->imageId, 17);
    EXPECT_EQ(s->layer, 3);
    EXPECT_EQ(s->x, -4);
    EXPECT_EQ(s->y, 6);
    EXPECT_EQ(s->valuesA, (std::vector<int32_t>{1, -3}));
    EXPECT_EQ(s->valuesB, (std::vector<int32_t>{2, 4}));

    // A negative count still empties the table: the old templates go before the new ones are read.
    dispatch(-31, Payload().shortv(-3).bytes());
    EXPECT_EQ(TileMap::effectTemplates.size(), 0);
}

TEST_F(MapInfoTest, SceneryUnderLowGraphicsOnlyOnMap51) {
    GameCanvas::lowGraphics = true;
    const Bytes one = Payload().shortv(1).shortv(17).byte(0).shortv(0).shortv(0).byte(0).bytes();
    for (const int mapId : {51, 52}) {
        // An old template with image 9 tells the outcomes apart: 17 means the list was replaced,
        // as on map 51, and 9 means the message was ignored, as on map 52.
        sceneryTemplate(9, 9);
        TileMap::mapId = mapId;
        dispatch(-31, one);
        ASSERT_EQ(TileMap::effectTemplates.size(), 1) << mapId;
        EXPECT_EQ(TileMap::effectTemplates.elementAt(0)->imageId, mapId == 51 ? 17 : 9) << mapId;
        TileMap::effectTemplates.removeAllElements();
    }
}

// Each set is an entry count, and each entry is an int flag, a tile count and the tiles as signed
// bytes, so -6 stays -6. Apart from a negative set count, which changes nothing, a broken message
// keeps what was read up to that point.
TEST_F(MapInfoTest, TileTypeTables) {
    struct Case {
        const char* what;
        Bytes payload;
        std::vector<std::vector<int32_t>> flags;
        std::vector<std::vector<std::vector<int32_t>>> tiles;
    };
    const Payload twoSets = Payload().byte(2).byte(1).intv(2).byte(2).byte(5).byte(-6).byte(0);
    const std::vector<Case> cases{
        {"two sets", twoSets.bytes(), {{2}, {}}, {{{5, -6}}, {}}},
        {"negative set count keeps the old tables", {-1}, {{7}}, {{{7}}}},
        {"negative entry count", Payload().byte(2).byte(1).intv(4).byte(0).byte(-1).bytes(), {{4}, {}}, {{{}}, {}}},
        {"negative tile count", Payload().byte(1).byte(2).intv(4).byte(-1).bytes(), {{4}}, {{{}}}},
        {"ends early", twoSets.cut(8), {{2}, {}}, {{{5}}, {}}},
    };
    for (const Case& c : cases) {
        TileMap::tileTypeFlags = {{7}};
        TileMap::tileTypeTiles = {{{7}}};
        dispatch(-82, c.payload);
        EXPECT_EQ(TileMap::tileTypeFlags, c.flags) << c.what;
        EXPECT_EQ(TileMap::tileTypeTiles, c.tiles) << c.what;
    }
}

// The leading byte is an index into monsterList. With one monster in the list, 200 and 255 point
// at nothing and must be ignored, leaving the 500 from the first message.
TEST_F(MapInfoTest, MonsterMaximumHitPoints) {
    WorldScreen::monsterList.addElement(std::make_shared<Monster>());
    dispatch(-84, Payload().byte(0).intv(500).bytes());
    EXPECT_EQ(WorldScreen::monsterList.elementAt(0)->maxHp, 500);
    dispatch(-84, Payload().byte(200).intv(700).bytes());
    dispatch(-84, Payload().byte(255).intv(700).bytes());
    EXPECT_EQ(WorldScreen::monsterList.elementAt(0)->maxHp, 500);
}

}  // namespace

TEST_F(MapInfoTest, SceneryMirrorsOddItemsOnceThreeOfItsTemplateAreOnTheMap) {
    sceneryTemplate(0, 17);
    sceneryTemplate(1, 18);
    const auto transforms = [] {
        std::vector<int32_t> t;
        for (const std::shared_ptr<EffectData>& e : TileMap::effects) t.push_back(e->transform);
        return t;
    };
    MapInfo busy;
    // template 7 does not exist: it is skipped but still takes its place in the odd/even count
    for (const int id : {0, 0, 0, 0, 1, 0, 7, 1, 0, 0}) busy.bgItems.push_back({id, 1, 1});
    mapInfo(busy);
    EXPECT_EQ(transforms(), (std::vector<int32_t>{0, 0, 0, 2, 0, 2, 0, 0, 2}));
    // the next map starts its count afresh
    MapInfo next;
    // Place 1 is odd, so if the counts of the busy map were carried over, the second item would
    // come out as 2.
    next.bgItems = {{0, 1, 1}, {0, 1, 1}};
    mapInfo(next);
    EXPECT_EQ(transforms(), (std::vector<int32_t>{0, 0}));
}
