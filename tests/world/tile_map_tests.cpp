// The tile map: reading the grid, applying the server's tile types, the queries by tile and by
// pixel, the map tests, scenery templates and the start-up images.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UserNotice.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "support/Harness.h"
#include "world/TileMap.h"
#include "world/objects/effects/EffectData.h"

namespace {

namespace fs = std::filesystem;

// TileMap keeps its state in statics, so whatever one test leaves behind would reach the next. The
// fixture empties that state before each test and points the resource root at a temporary
// directory owned by the test.
class TileMapTest : public ::testing::Test {
protected:
    // The old root must be read before it is replaced, because TearDown puts back whatever is
    // saved here.
    void SetUp() override {
        savedRoot_ = engine::Resources::root();
        engine::Resources::setRoot(dir_.path());
        TileMap::tilesWide = TileMap::tilesHigh = 0;
        TileMap::pixelWidth = TileMap::pixelHeight = 0;
        TileMap::tiles.clear();
        TileMap::tileTypes.clear();
        TileMap::tileTypeFlags.clear();
        TileMap::tileTypeTiles.clear();
        TileMap::mapId = 0;
        TileMap::plainBackground = false;
        TileMap::effects.removeAllElements();
        TileMap::effectTemplates.removeAllElements();
    }
    // gtest runs TearDown before the fixture's members are destroyed, so the root is switched back
    // while dir_ still exists.
    void TearDown() override { engine::Resources::setRoot(savedRoot_); }

    // The map data resource of map id under the current resource root.
    static void writeMap(int32_t id, const std::vector<uint8_t>& bytes) {
        // The path carries no zoom folder, unlike the pictures. The bytes are a width, a height
        // and then one byte per cell, row by row.
        const fs::path file = fs::path(engine::Resources::root()) / "res" / "mymap" / std::to_string(id);
        fs::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the test calls the loader.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    // A table of one tile set: kind k carries flags[k] on the tile numbers numbers[k].
    static void oneTileSet(const std::vector<int32_t>& flags, const std::vector<std::vector<int32_t>>& numbers) {
        // The outer index is the tile set number minus one: applyTileTypes(1) reads this single
        // entry, and 2 already lies past the table.
        TileMap::tileTypeFlags = {flags};
        TileMap::tileTypeTiles = {numbers};
    }
    // A 3 x 2 grid whose cells carry the flag words 10 to 15 in index order.
    static void numberedGrid() {
        TileMap::tilesWide = 3;
        TileMap::tilesHigh = 2;
        // With tile number 1 in all six cells, a table that lists 1 touches the whole grid.
        TileMap::tiles.assign(6, 1);
        TileMap::tileTypes = {10, 11, 12, 13, 14, 15};
    }

private:
    tsupport::TempDir dir_{"tessera-tilemap"};
    std::string savedRoot_;
};

TEST_F(TileMapTest, ReadsTheGridAndAppliesTheTileTypes) {
    // Width 3 and height 2 lead six cells. The 5 has index 2, so it is cell (2, 0), and the 7 has
    // index 5, so it is cell (2, 1).
    writeMap(5, {3, 2, 1, 0, 5, 0, 0, 7});
    TileMap::loadMapData(5);
    EXPECT_EQ(TileMap::tilesWide, 3);
    EXPECT_EQ(TileMap::tilesHigh, 2);
    EXPECT_EQ(TileMap::tiles, (std::vector<int32_t>{1, 0, 5, 0, 0, 7}));
    EXPECT_EQ(TileMap::tileTypes, std::vector<int32_t>(6, 0));

    oneTileSet({0x2, 0x40}, {{5}, {7}});
    TileMap::applyTileTypes(1);
    // The pixel size is the grid size times the 24 pixel tile: 3 x 24 = 72 and 2 x 24 = 48. It is
    // checked only after applyTileTypes, which sets it.
    EXPECT_EQ(TileMap::pixelWidth, 72);
    EXPECT_EQ(TileMap::pixelHeight, 48);
    EXPECT_EQ(TileMap::tileTypeAt(2, 0), 0x2);
    EXPECT_EQ(TileMap::tileTypeAt(2, 1), 0x40);
    EXPECT_EQ(TileMap::tileTypeAt(0, 0), 0);

    // A new map starts from clean flags.
    TileMap::setTileFlags(48, 0, 0x200);
    // Pixel 48 is column 2, so cell (2, 0) holds 0x2 and 0x200 before this load. Flags carried
    // over from the old map would show up in the zero check.
    TileMap::loadMapData(5);
    EXPECT_EQ(TileMap::tileTypes, std::vector<int32_t>(6, 0));
}

TEST_F(TileMapTest, CellsCollectTheFlagsOfEveryKindListingTheirNumber) {
    // Tile 200 is -56 as a signed byte: the table's numbers never match it.
    writeMap(9, {4, 1, 5, 3, 200, 0});
    TileMap::loadMapData(9);
    // The two tile sets differ on purpose: reading the row of set 1 would put 0x1 on the cells. In
    // set 2, tile 5 is listed by two kinds and collects 0x2 | 0x8, tile 3 gets 0x2, and the empty
    // tile 0 can carry a flag too.
    TileMap::tileTypeFlags = {{0x1}, {0x2, 0x8, 0x40, 0x100}};
    TileMap::tileTypeTiles = {{{5, 3, 200}}, {{5, 3}, {5}, {-56}, {0}}};
    TileMap::applyTileTypes(2);
    EXPECT_EQ(TileMap::tileTypes, (std::vector<int32_t>{0x2 | 0x8, 0x2, 0, 0x100}));
}

TEST_F(TileMapTest, MapResourceSizes) {
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
        bool loads;
        std::vector<int32_t> tiles;
    } rows[] = {
        {"exact", {2, 1, 4, 6}, true, {4, 6}},
        {"longer: the extra cells stay 0", {2, 1, 4, 6, 9}, true, {4, 6, 0}},
        {"empty grid", {0, 7}, true, {}},
        {"shorter than width x height", {2, 2, 4, 6, 8}, false, {}},
        {"header only", {3, 3}, false, {}},
        {"no header", {3}, false, {}},
        {"empty", {}, false, {}},
    };
    // The flag and tile arrays take their length from the resource, not from width x height. The
    // longer row has 5 bytes, so 3 cells, but only 2 x 1 of them are filled and its last byte 9 is
    // dropped. Too few bytes for the grid is an error, while a width of 0 needs no cells at all.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A recognisable 1 x 1 map is in place before each row, so a failed load that had already
        // changed a field would be noticed.
        TileMap::tilesWide = 1;
        TileMap::tilesHigh = 1;
        TileMap::tiles = {77};
        TileMap::tileTypes = {0x2};
        writeMap(3, r.bytes);
        if (r.loads) {
            TileMap::loadMapData(3);
            EXPECT_EQ(TileMap::tilesWide, r.bytes[0]);
            EXPECT_EQ(TileMap::tilesHigh, r.bytes[1]);
            EXPECT_EQ(TileMap::tiles, r.tiles);
            EXPECT_EQ(TileMap::tileTypes, std::vector<int32_t>(r.tiles.size(), 0));
        } else {
            // The size has to be checked before the first static is assigned, otherwise the old
            // map would be half replaced when the exception leaves.
            EXPECT_ANY_THROW(TileMap::loadMapData(3));
            // The old map stays whole.
            EXPECT_EQ(TileMap::tilesWide, 1);
            EXPECT_EQ(TileMap::tiles, std::vector<int32_t>{77});
            EXPECT_EQ(TileMap::tileTypes, std::vector<int32_t>{0x2});
        }
    }
    EXPECT_ANY_THROW(TileMap::loadMapData(4));   // no resource at all
}

TEST_F(TileMapTest, PixelQueriesAddressRowTimesWidthPlusColumn) {
    // The index is y / 24 x 3 + x / 24 with division towards zero. So x = -1 still lands in column
    // 0, x = -30 in column -1, and (48, 24) gives 1 x 3 + 2 = 5. The column alone is not checked
    // against the width; what counts is whether the final index lies in the grid.
    numberedGrid();
    struct Row {
        int32_t x, y, type;
    } rows[] = {
        {0, 0, 10},     {47, 23, 11},  {48, 24, 15},  {-1, 10, 10},
        {-30, 10, 1000},   // column -1 of row 0: index -1
        {-30, 30, 12},     // column -1 of row 1: the last cell of row 0
        {72, 0, 13},       // column 3 of row 0: the first cell of row 1
        {72, 24, 1000},    // past the last cell
        {0, 48, 1000},     {0, -24, 1000},   {2147483647, 2147483647, 1000}, {-2147483647 - 1, 0, 1000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.x) + ", " + std::to_string(r.y));
        EXPECT_EQ(TileMap::tileTypeAtPixel(r.x, r.y), r.type);
        const bool inside = r.type != 1000;
        // A mask of 0 is satisfied by whatever flags a cell has, so the answer here tells just
        // whether the cell exists.
        EXPECT_EQ(TileMap::tileTypeAt(r.x, r.y, 0), inside);
        if (inside) {
            EXPECT_NO_THROW(TileMap::setTileFlags(r.x, r.y, 0x200));
            EXPECT_EQ(TileMap::tileTypeAtPixel(r.x, r.y), r.type | 0x200);
            // Bit 0x200 goes again and 0x2 is cleared as well: type 10 ends as 8, while 12 has no
            // 0x2 and stays 12.
            EXPECT_NO_THROW(TileMap::clearTileFlags(r.x, r.y, 0x200 | 0x2));
            EXPECT_EQ(TileMap::tileTypeAtPixel(r.x, r.y), r.type & ~0x2);
            // The clear may have removed 0x2 for good, so the grid is restored for the rows that
            // follow.
            TileMap::tileTypes = {10, 11, 12, 13, 14, 15};
        } else {
            // Reading outside the grid answers 1000, but writing there throws and must leave the
            // six cells alone.
            EXPECT_THROW(TileMap::setTileFlags(r.x, r.y, 0x200), std::out_of_range);
            EXPECT_THROW(TileMap::clearTileFlags(r.x, r.y, 0x200), std::out_of_range);
            EXPECT_EQ(TileMap::tileTypes, (std::vector<int32_t>{10, 11, 12, 13, 14, 15}));
        }
    }
    // The query by tile uses the same index rule: 1 x 3 - 1 = 2 holds 12, and 2 x 3 + 0 = 6 is
    // past the end.
    EXPECT_EQ(TileMap::tileTypeAt(-1, 1), 12);
    EXPECT_EQ(TileMap::tileTypeAt(0, 2), 1000);
}

TEST_F(TileMapTest, FlagTestNeedsEveryBit) {
    TileMap::tilesWide = 1;
    TileMap::tilesHigh = 1;
    TileMap::tiles = {1};
    TileMap::tileTypes = {0x2};
    EXPECT_TRUE(TileMap::tileTypeAt(5, 5, 0x2));
    // The cell has 0x2, and 0x2 & 0x6 is 0x2, not 0x6. A test for a non-zero result would wrongly
    // say true.
    EXPECT_FALSE(TileMap::tileTypeAt(5, 5, 0x6));
    EXPECT_FALSE(TileMap::tileTypeAt(5, 5, 0x4));
}

TEST_F(TileMapTest, WithoutAMapEveryCellIsOutside) {
    EXPECT_EQ(TileMap::tileTypeAt(0, 0), 1000);
    EXPECT_EQ(TileMap::tileTypeAtPixel(0, 0), 1000);
    EXPECT_FALSE(TileMap::tileTypeAt(0, 0, 0x2));
    EXPECT_THROW(TileMap::setTileFlags(0, 0, 0x2), std::out_of_range);
    EXPECT_THROW(TileMap::clearTileFlags(0, 0, 0x2), std::out_of_range);
}

TEST_F(TileMapTest, TileFloorKeepsTheSignOfTheRemainder) {
    // The remainder is subtracted with its sign, which rounds towards zero: -30 % 24 is -6 and -30
    // + 6 = -24, where a true floor would give -48.
    for (auto [v, floor] : {std::pair{50, 48}, {48, 48}, {0, 0}, {23, 0}, {-5, 0}, {-30, -24}, {-48, -48}}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(TileMap::tileFloor(v), floor);
    }
}

TEST_F(TileMapTest, MissingTileTypesLogAndLeaveTheGame) {
    struct Row {
        const char* what;
        bool table;
        int32_t tileSet;
    } rows[] = {
        {"no table", false, 1},
        {"tile set past the table", true, 2},
        {"tile set 0", true, 0},
        {"negative tile set", true, -3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A new engine for each row makes sure that the quit request seen below comes from this
        // row.
        tsupport::EngineHarness h(tsupport::HarnessOptions{.fonts = false});
        tsupport::TempDir logDir("tessera-log");
        ASSERT_TRUE(engine::log::setTarget(logDir.file("error.log")));
        engine::log::setEnabled(true);
        std::ostringstream told;
        engine::notice::reset();
        engine::notice::setStream(&told);
        Main::typeClient = Main::PC_VERSION;
        numberedGrid();
        TileMap::tileTypeFlags.clear();
        TileMap::tileTypeTiles.clear();
        if (r.table) oneTileSet({0x2}, {{1}});

        TileMap::applyTileTypes(r.tileSet);
        engine::log::setTarget("");
        // The notice holds the address of told, a local of this loop pass, so it is taken away
        // before told is destroyed.
        engine::notice::setStream(nullptr);

        // Leaving is a request to the engine: applyTileTypes returns normally, and the checks can
        // go on.
        EXPECT_TRUE(h.engine().quitRequested());
        // the log is off by default: standard error says why the game left, in one line
        EXPECT_EQ(told.str(), "tessera: cannot load the map: the game server sent no tile types for the map's tile set " +
                                  std::to_string(r.tileSet) + "\n");
        std::ifstream in(logDir.file("error.log"));
        const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_NE(log.find("Error Load Map"), std::string::npos) << log;
        // The pixel size is set even when the table row is missing; the cells' flags stay as they
        // were.
        EXPECT_EQ(TileMap::pixelWidth, 72);
        EXPECT_EQ(TileMap::tileTypes, (std::vector<int32_t>{10, 11, 12, 13, 14, 15}));
    }
}

TEST_F(TileMapTest, TableRowOfTheTileSetLeavesTheGameRunning) {
    tsupport::EngineHarness h(tsupport::HarnessOptions{.fonts = false});
    numberedGrid();
    oneTileSet({0x2}, {{1}});
    TileMap::applyTileTypes(1);
    EXPECT_FALSE(h.engine().quitRequested());
    // The kind's flags are added to what a cell already has: 12 | 2 is 14 and 13 | 2 is 15, while
    // 10, 11, 14 and 15 have the bit already.
    EXPECT_EQ(TileMap::tileTypes, (std::vector<int32_t>{10 | 2, 11 | 2, 12 | 2, 13 | 2, 14 | 2, 15 | 2}));
}

TEST_F(TileMapTest, MapTests) {
    struct Row {
        int32_t mapId;
        bool plain, listed, groupA, groupB, groupC, waves, mirror;
    } rows[] = {
        {21, false, true, false, false, false, true, false},
        {39, false, true, false, true, false, true, false},
        {41, false, true, false, true, false, true, false},
        {45, false, false, true, false, false, true, true},
        {48, false, false, true, false, false, true, true},
        {55, false, false, false, false, true, false, false},
        {138, false, false, false, false, false, false, false},
        {53, false, false, false, false, false, true, false},
        {53, true, false, false, false, false, true, true},
        {130, false, false, false, false, false, true, true},
    };
    // Map 53 stands in the table twice, since the plain background alone turns its mirror answer
    // from false to true; map 130 mirrors without it.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.mapId) + (r.plain ? " plain" : ""));
        TileMap::mapId = r.mapId;
        TileMap::plainBackground = r.plain;
        EXPECT_EQ(TileMap::isCurrentMapInList(), r.listed);
        EXPECT_EQ(TileMap::isMapGroupA(), r.groupA);
        EXPECT_EQ(TileMap::isMapGroupB(), r.groupB);
        EXPECT_EQ(TileMap::isMapGroupC(), r.groupC);
        EXPECT_EQ(TileMap::hasWaterWaves(), r.waves);
        EXPECT_EQ(TileMap::isSceneryMirrorMap(), r.mirror);
    }
}

TEST_F(TileMapTest, SceneryTemplatesAndMirroring) {
    auto scenery = [](int32_t id) {
        auto e = std::make_shared<EffectData>();
        e->id = id;
        return e;
    };
    const auto first = scenery(3);
    TileMap::effectTemplates.addElement(scenery(7));
    TileMap::effectTemplates.addElement(first);
    TileMap::effectTemplates.addElement(scenery(3));
    // Two templates share id 3. The search goes in the order of adding and returns the first,
    // which the pointer comparison can tell from the later one.
    EXPECT_EQ(TileMap::findEffectTemplate(3), first);
    EXPECT_EQ(TileMap::findEffectTemplate(9), nullptr);

    struct Row {
        int32_t templateId, placed, mapId;
        bool mirror;
    } rows[] = {
        {12, 3, 1, true},    {12, 2, 1, false},  {12, 0, 1, false},  {156, 3, 1, false}, {345, 5, 1, false},
        {12, 3, 54, false},  {12, 3, 59, false}, {12, 3, 103, false}, {12, 3, 53, true},  {12, 3, 60, true},
    };
    // Three placed effects of the template are enough and two are not. Templates 156 and 345 are
    // refused whatever their count here, and so are maps 54, 59 and 103.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.templateId) + " x" + std::to_string(r.placed) + " on " + std::to_string(r.mapId));
        TileMap::effects.removeAllElements();
        // An effect with another id must not count: with two of template 12 the list holds three
        // entries, and the answer is still false.
        TileMap::effects.addElement(scenery(99));
        for (int32_t i = 0; i < r.placed; ++i) TileMap::effects.addElement(scenery(r.templateId));
        TileMap::mapId = r.mapId;
        EXPECT_EQ(TileMap::mayMirrorEffect(r.templateId), r.mirror);
    }
}

TEST_F(TileMapTest, StartUpImages) {
    tsupport::EngineHarness h(tsupport::HarnessOptions{.fonts = false});
    GraphicsContext::zoomLevel = 2;
    // Six pixels fill both a 3 x 2 and a 2 x 3 picture, so the sizes checked below tell the two
    // files apart.
    const std::vector<engine::Rgba8> px(6, engine::Rgba8{1, 2, 3, 255});
    tsupport::writePng(h.resourceRoot(), "res/x2/mainImage/myTexture2dbong", 3, 2, px);
    tsupport::writePng(h.resourceRoot(), "res/x2/bg/light", 2, 3, px);
    TileMap::loadImages();
    ASSERT_TRUE(TileMap::imgShadow);
    ASSERT_TRUE(TileMap::topImage);
    EXPECT_EQ(TileMap::imgShadow->width, 3);
    EXPECT_EQ(TileMap::topImage->height, 3);

    // Missing pictures draw nothing.
    fs::remove_all(fs::path(h.resourceRoot()) / "res");
    // Both pointers are still set from the first load. The second one has to clear them rather
    // than keep the old pictures.
    TileMap::loadImages();
    EXPECT_FALSE(TileMap::imgShadow);
    EXPECT_FALSE(TileMap::topImage);
}

}  // namespace
