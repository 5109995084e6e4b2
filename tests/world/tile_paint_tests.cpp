// The tile pictures by client type and zoom, the water pictures, and the tile and water-surface
// passes on the recording painter over a few-tile map made here.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "device/RecordStore.h"
#include "engine/RecordingPainter.h"
#include "engine/Texture.h"
#include "engine/Threads.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "support/Harness.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WeatherEffects.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/MapItem.h"

namespace {

using engine::PaintRecord;

// One image draw as the tests read it: which picture, where, and the source row.
struct Draw {
    std::string image;
    // x and y are the place on the screen. sourceY is the top row taken from the picture, so in a
    // strip of 24 pixel images it tells which one was drawn: 48 is image 2.
    int x, y, sourceY;
    bool operator==(const Draw&) const = default;
};

// gtest finds this operator through the namespace of Draw and uses it to print both lists when a
// comparison fails.
std::ostream& operator<<(std::ostream& os, const Draw& d) {
    return os << "{" << d.image << " " << d.x << "," << d.y << " src " << d.sourceY << "}";
}

class TilePaintTest : public ::testing::Test {
protected:
    // The tests with case tables call this again before each case, so it has to reset every static
    // that a case may change, the waves and the water line included.
    void SetUp() override {
        GraphicsContext::zoomLevel = 1;
        GraphicsContext::setPainter(&painter);
        Main::typeClient = Main::PC_VERSION;
        GameCanvas::gameTick = 0;
        GameCanvas::lowGraphics = false;
        GameCanvas::currentBackdropType = -1;
        Char::loadingMap = false;
        WorldScreen::itemList.removeAllElements();
        // Half the view is 120 pixels, so the view centre used by the parallax tiles is camX +
        // 120.
        WorldScreen::halfViewWidth = 120;
        // Edge columns are painted when the camera is below 24 or above camMaxX. 100 lies between
        // the two, so the default view paints none.
        WorldScreen::camX = 100;
        WorldScreen::camMaxX = 1000;
        WeatherEffects::reset();
        TileMap::tileSetId = 1;
        TileMap::loadedTileSetId = -1;
        TileMap::mapId = 1;
        TileMap::waterLineY = 0;

        // Tile image i of the strip sits at source y i x 24.
        strip = image(24, 24 * 4, "strip");
        // A single picture means a strip holding all tile images below each other.
        // SingleTileImages covers the other form, with one slot per tile number.
        TileMap::tileImages = {strip};
        // The water pictures hold four frames of 24 pixels, the surface pictures below hold two.
        TileMap::imgWaterA = image(24, 96, "waterA");
        TileMap::imgWaterB = image(24, 96, "waterB");
        TileMap::imgSurface = image(24, 48, "surface");
        TileMap::imgSurfaceN = image(24, 48, "surfaceN");
        TileMap::imgSurfaceN2 = image(24, 48, "surfaceN2");
        map(5, 2);
    }
    void TearDown() override {
        // The painter is a member of the fixture and dies with it, so the static pointer to it has
        // to go first.
        GraphicsContext::setPainter(nullptr);
        WeatherEffects::reset();
        TileMap::tileImages.clear();
        TileMap::imgWaterA = TileMap::imgWaterB = TileMap::imgSurface = TileMap::imgSurfaceN =
            TileMap::imgSurfaceN2 = nullptr;
    }

    std::shared_ptr<Image> image(int32_t w, int32_t h, const std::string& name) {
        std::shared_ptr<Image> img = Image::createImage(w, h);
        // The recorded draws carry just a texture id. Tests must make their pictures here, or
        // draws() reports them as "?".
        names[img->texture->id()] = name;
        return img;
    }
    // An empty w x h map with the whole grid in view.
    static void map(int32_t w, int32_t h) {
        TileMap::tilesWide = w;
        TileMap::tilesHigh = h;
        TileMap::tiles.assign(static_cast<size_t>(w * h), 0);
        TileMap::tileTypes.assign(static_cast<size_t>(w * h), 0);
        view(0, w, 0, h);
    }
    // The ranges are half open: view(2, 3, 0, 1) shows the single cell (2, 0).
    static void view(int32_t firstX, int32_t lastX, int32_t firstY, int32_t lastY) {
        WorldScreen::firstTileX = firstX;
        WorldScreen::lastTileX = lastX;
        WorldScreen::firstTileY = firstY;
        WorldScreen::lastTileY = lastY;
    }
    static void cell(int32_t c, int32_t r, int32_t tile, int32_t flags) {
        // This is the map's own index rule, row times width plus column, without a bounds check.
        // The cell must lie inside the grid made by map().
        const size_t i = static_cast<size_t>(r * TileMap::tilesWide + c);
        TileMap::tiles[i] = tile;
        TileMap::tileTypes[i] = flags;
    }

    std::vector<Draw> draws() const {
        std::vector<Draw> out;
        for (const PaintRecord& r : painter.of(PaintRecord::Kind::Texture)) {
            const auto it = names.find(r.textureId);
            const float th = static_cast<float>(r.textureHeight);
            // Texture coordinates count from the bottom, the expected rows from the top. For image
            // 2 of the 96 pixel strip, uv.y and uv.h are both 0.25, giving 96 x 0.5 = 48. Rounding
            // matters because a float result just under 48 would otherwise be cut to 47.
            const int sourceY = static_cast<int>(std::lround(th * (1 - r.uv.y - r.uv.h)));
            out.push_back({it == names.end() ? "?" : it->second, static_cast<int>(r.screen.x),
                           static_cast<int>(r.screen.y), sourceY});
        }
        return out;
    }
    std::vector<Draw> paintTiles() {
        // Records pile up in the painter over several passes, so each pass starts from none and
        // the returned list belongs to it alone.
        painter.clearRecords();
        TileMap::paint(g);
        return draws();
    }
    std::vector<Draw> paintSurface() {
        painter.clearRecords();
        TileMap::paintTopTiles(g);
        return draws();
    }

    engine::RecordingPainter painter;
    GraphicsContext g;
    std::map<uint64_t, std::string> names;
    std::shared_ptr<Image> strip;
    // The waves made so far: colour and height of each.
    static std::vector<std::pair<int32_t, int32_t>> waves() {
        std::vector<std::pair<int32_t, int32_t>> made;
        // Other weather effects and null entries are left out, and the order of creation is kept.
        for (const auto& e : WeatherEffects::list)
            if (e && e->kind == WeatherEffects::WAVES) made.push_back({e->waveColor, e->waveY});
        return made;
    }
};

TEST_F(TilePaintTest, TilePass) {
    // set changes the state after SetUp, and expected lists the draws in painting order, so a
    // right picture at the wrong moment fails as well.
    struct Case {
        const char* name;
        std::function<void()> set;
        std::vector<Draw> expected;
    };
    // The cell under test is (2, 0) unless a case places others; the camera keeps off both edges.
    const Case cases[] = {
        {"plain tile shows image t - 1", [] { cell(2, 0, 3, 0); }, {{"strip", 48, 0, 48}}},
        {"empty tile", [] { cell(2, 0, 0, 0); }, {}},
        {"not drawn", [] { cell(2, 0, 3, TileMap::T_HIDDEN | TileMap::T_WATER_A); }, {}},
        {"water A at tick 5 replaces the tile",
         [] {
             GameCanvas::gameTick = 5;
             // The cell has both water flags and a tile, yet a single draw is expected: water A
             // wins over water B, and tile 3 is not painted. Source row 48 is frame 2.
             cell(2, 0, 3, TileMap::T_WATER_A | TileMap::T_WATER_B);
         },
         {{"waterA", 48, 0, 48}}},
        {"water B at tick 7",
         [] {
             GameCanvas::gameTick = 7;
             // Row 1 puts the picture at y 24, and source row 72 is the last of the four frames.
             cell(2, 1, 3, TileMap::T_WATER_B);
         },
         {{"waterB", 48, 24, 72}}},
        {"dipped tile twice", [] { cell(2, 0, 2, TileMap::T_DIPPED); }, {{"strip", 48, 0, 24}, {"strip", 48, 1, 24}}},
        {"dipped tile on tile set 2 four times",
         [] {
             TileMap::tileSetId = 2;
             // A dipped tile is painted in place and again one pixel lower. Tile set 2 paints that
             // pair a second time.
             cell(2, 0, 2, TileMap::T_DIPPED);
         },
         {{"strip", 48, 0, 24}, {"strip", 48, 1, 24}, {"strip", 48, 0, 24}, {"strip", 48, 1, 24}}},
        {"dipped parallax tile on tile set 2: the pair, then parallax",
         [] {
             TileMap::tileSetId = 2;
             WorldScreen::camX = -72;   // view centre at x 48
             WorldScreen::camMaxX = -100;
             view(2, 3, 0, 1);
             // Tile set 2 would normally repeat the pair, but for a parallax tile the second pair
             // gives way to one parallax draw. Column 2 starts at 2 x 24 = 48, exactly the view
             // centre, so the parallax shift is 0 and the draw stays at 48.
             cell(2, 0, 1, TileMap::T_DIPPED | TileMap::T_PARALLAX);
         },
         {{"strip", 48, 0, 0}, {"strip", 48, 1, 0}, {"strip", 48, 0, 0}}},
        {"tile image past the strip draws nothing", [] { cell(2, 0, 5, 0); }, {}},
        {"tile set 13 in low graphics shows image 0",
         [] {
             TileMap::tileSetId = 13;
             GameCanvas::lowGraphics = true;
             cell(1, 0, 4, 0);
             cell(2, 0, 0, 0);
             // In this mode the tile number no longer picks the image and the dipped flag adds no
             // second draw: tiles 4 and 3 both come out as one image 0. The empty cell (2, 0)
             // still paints nothing.
             cell(3, 1, 3, TileMap::T_DIPPED);
         },
         {{"strip", 24, 0, 0}, {"strip", 72, 24, 0}}},
        {"tile set 13 ends the pass at its first plain cell",
         [] {
             TileMap::tileSetId = 13;
             WorldScreen::camX = 0;   // the edge columns would draw
             cell(1, 0, 4, TileMap::T_WATER_A);
             cell(1, 1, 0, 0);
             // The water at (1, 0) is painted, then a plain cell stops the whole pass. Neither
             // this tile nor the edge columns, which camera 0 would bring in, may appear.
             cell(2, 0, 3, 0);
         },
         {{"waterA", 24, 0, 0}}},
    };
    for (const Case& c : cases) {
        // gtest calls SetUp once per test, not per case. Without this call a tile set or tick
        // chosen by one case would carry over into the next.
        SetUp();
        c.set();
        EXPECT_EQ(paintTiles(), c.expected) << c.name;
    }
}

TEST_F(TilePaintTest, ParallaxTilesCloseInOnTheViewCentre) {
    map(40, 1);
    // A parallax tile keeps 22/24 of its distance from the centre. Column 20 starts at 480: 5 x 22
    // = 110, 110 / 24 = 4, and 475 + 4 = 479. Column 19 starts at 456: -19 x 22 = -418 gives -17
    // and so 458; rounding down would give 457.
    WorldScreen::camX = 355;   // centre 475
    const struct {
        int32_t column;
        int x;
    } cases[] = {
        {20, 479},   // 5 right: 110 / 24 = 4
        {19, 458},   // 19 left: -418 / 24 truncates to -17
    };
    for (const auto& c : cases) {
        cell(c.column, 0, 1, TileMap::T_PARALLAX);
        // The view is narrowed to one column because the cells of earlier passes stay in the map
        // and would be painted too.
        view(c.column, c.column + 1, 0, 1);
        EXPECT_EQ(paintTiles(), (std::vector<Draw>{{"strip", c.x, 0, 0}})) << c.column;
    }
    // Centred on column 20's left edge: in place there, 20 closer 240 either side.
    WorldScreen::camX = 360;
    // Ten columns away is 240 pixels, and 240 x 22 / 24 = 220, so the tiles land at 480 + 220 =
    // 700 and 480 - 220 = 260.
    for (const auto& [column, x] : std::vector<std::pair<int32_t, int>>{{20, 480}, {30, 700}, {10, 260}}) {
        cell(column, 0, 1, TileMap::T_PARALLAX);
        view(column, column + 1, 0, 1);
        EXPECT_EQ(paintTiles(), (std::vector<Draw>{{"strip", x, 0, 0}})) << column;
    }
}

TEST_F(TilePaintTest, EdgeColumnsRepeatTheirNeighbours) {
    map(5, 2);
    for (int32_t c = 0; c < 5; ++c) cell(c, 0, 1, 0);
    // Row 1 is filled in columns 1 and 3 but empty in columns 0 and 4. A draw in row 1 of an edge
    // column can therefore come only from the neighbour's cell.
    cell(1, 1, 2, 0);
    cell(3, 1, 3, 0);
    // With the limit at 48, the cases stand on both sides of each bound: 23 paints the left edge
    // and 24 does not, 49 paints the right edge and 48 does not.
    WorldScreen::camMaxX = 48;
    const struct {
        int32_t camX;
        std::vector<Draw> edges;   // after the inner columns 1 to 3
    } cases[] = {
        {23, {{"strip", 0, 0, 0}, {"strip", 0, 24, 24}}},
        {24, {}},
        {48, {}},
        {49, {{"strip", 96, 0, 0}, {"strip", 96, 24, 48}}},
    };
    // The pass runs down each column before moving right. Cell (2, 1) is empty, which leaves five
    // draws for three columns of two rows.
    const std::vector<Draw> inner = {{"strip", 24, 0, 0},  {"strip", 24, 24, 24}, {"strip", 48, 0, 0},
                                     {"strip", 72, 0, 0},  {"strip", 72, 24, 48}};
    for (const auto& c : cases) {
        WorldScreen::camX = c.camX;
        std::vector<Draw> expected = inner;
        // The edges go to the end because the pass paints them after the inner columns, and the
        // comparison respects order.
        expected.insert(expected.end(), c.edges.begin(), c.edges.end());
        EXPECT_EQ(paintTiles(), expected) << c.camX;
    }
}

TEST_F(TilePaintTest, ColumnsPastTheMapWidthReadTheNextRowAndOutsideReadsNothing) {
    map(3, 2);
    cell(0, 1, 2, 0);   // reached as (3, 0)
    cell(1, 1, 3, 0);   // reached as (4, 0)
    // The view runs past the 3 columns. Column 3 of row 0 has index 3, which is cell (0, 1), but
    // it is painted at its own x, 3 x 24 = 72. Indexes from 6 upwards are outside and paint
    // nothing.
    view(2, 9, 0, 2);
    WorldScreen::camMaxX = 1000;
    // Column 2 is the last column and skipped; column 4 of row 1 lies past the grid.
    EXPECT_EQ(paintTiles(), (std::vector<Draw>{{"strip", 72, 0, 24}, {"strip", 96, 0, 48}}));
}

TEST_F(TilePaintTest, SingleTileImages) {
    // With one slot per tile number, tile t uses slot t - 1 from source row 0. Slots may be null,
    // as they are here except for the first and the last.
    std::vector<std::shared_ptr<Image>> singles(100);
    singles[0] = image(24, 24, "tile0");
    singles[99] = image(24, 24, "tile99");
    TileMap::tileImages = singles;
    // The map is 6 wide so that the four cells under test sit in columns 1 to 4, clear of the edge
    // columns 0 and 5.
    map(6, 1);
    cell(1, 0, 1, TileMap::T_DIPPED);
    cell(2, 0, 100, 0);
    cell(3, 0, 101, 0);   // no slot 100
    cell(4, 0, 50, 0);    // empty slot
    EXPECT_EQ(paintTiles(), (std::vector<Draw>{{"tile0", 24, 0, 0}, {"tile0", 24, 1, 0}, {"tile99", 48, 0, 0}}));

    // Without tile pictures the pass has to cope with cells that still name tiles.
    TileMap::tileImages.clear();
    EXPECT_TRUE(paintTiles().empty());
}

TEST_F(TilePaintTest, MapEffectsAndItemsComeFirstAndNothingWhileLoading) {
    std::vector<std::string> log;
    // The item notes its id instead of painting, so the call is visible without adding a texture
    // draw to the list.
    struct LoggedItem : MapItem {
        LoggedItem(int16_t id, std::vector<std::string>& log) : MapItem(id, int16_t{1}, 0, 0, 0, 0), log(log) {}
        void paintSpecial(GraphicsContext&) override { log.push_back("item " + std::to_string(itemId)); }
        std::vector<std::string>& log;
    };
    WorldScreen::itemList.addElement(std::make_shared<LoggedItem>(int16_t{7}, log));
    // A null entry between two items must be passed over without ending the loop: item 8 after it
    // still gets its call.
    WorldScreen::itemList.addElement(nullptr);
    WorldScreen::itemList.addElement(std::make_shared<LoggedItem>(int16_t{8}, log));
    cell(2, 0, 1, 0);
    EXPECT_EQ(paintTiles().size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"item 7", "item 8"}));

    // The first round is stopped by the loading flag while the map is intact. The second has
    // loading off but no tiles. Both must return before the items are called.
    for (const bool loading : {true, false}) {
        log.clear();
        Char::loadingMap = loading;
        if (!loading) TileMap::tiles.clear();
        EXPECT_TRUE(paintTiles().empty()) << loading;
        EXPECT_TRUE(log.empty()) << loading;
    }
}

TEST_F(TilePaintTest, SurfacePass) {
    struct Case {
        const char* name;
        std::function<void()> set;
        std::vector<Draw> expected;
        int32_t waterLineY;
        std::vector<std::pair<int32_t, int32_t>> waves;
    };
    // On the wave-free maps each water cell gets three draws, 11, 9 and 0 pixels below the usual
    // place. That place is half a tile above the cell: row 1 gives 24 - 12 = 12, row 2 gives 48 -
    // 12 = 36.
    const std::vector<Draw> waveFree = {{"surface", 0, 23, 0},  {"surface", 0, 21, 0},  {"surface", 0, 12, 0},
                                        {"surface", 48, 47, 0}, {"surface", 48, 45, 0}, {"surface", 48, 36, 0}};
    // Two water cells: (0, 1) in the edge column, visited first, and (2, 2).
    const Case cases[] = {
        {"tick 5 shows frame 1 and starts white waves", [] { GameCanvas::gameTick = 5; },
         {{"surface", 0, 12, 24}, {"surface", 48, 36, 24}}, 12, {{0xFFFFFF, 27}}},
        {"backdrop 2", [] { GameCanvas::currentBackdropType = 2; }, {{"surface", 0, 12, 0}, {"surface", 48, 36, 0}},
         12, {{0xA5E1F7, 27}}},
        {"backdrop 4", [] { GameCanvas::currentBackdropType = 4; }, {{"surface", 0, 12, 0}, {"surface", 48, 36, 0}},
         12, {{0x7BC56E, 27}}},
        {"backdrop 7 on tile set 5",
         [] {
             GameCanvas::currentBackdropType = 7;
             TileMap::tileSetId = 5;
         },
         {{"surfaceN", 0, 12, 0}, {"surfaceN", 48, 36, 0}}, 12, {{0x56DEC5, 27}}},
        {"tile set 8 with a water line already found",
         [] {
             // A water line other than 0 counts as found. The pass keeps 300, although its first
             // water cell lies at 12, and starts no waves.
             TileMap::tileSetId = 8;
             TileMap::waterLineY = 300;
         },
         {{"surfaceN2", 0, 12, 0}, {"surfaceN2", 48, 36, 0}}, 300, {}},
        {"wave-free map 138",
         [] {
             // The backdrop would colour the waves on another map. Here the map number decides,
             // and neither waves nor a water line appear.
             TileMap::mapId = 138;
             GameCanvas::currentBackdropType = 2;
         },
         waveFree, 0, {}},
        {"wave-free map 54", [] { TileMap::mapId = 54; }, waveFree, 0, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        map(5, 3);
        // The hidden flag and the tile number do not matter to the surface pass, and unlike the
        // tile pass it does not skip column 0. This cell is met first, so it fixes the water line
        // at 12 and the waves at 12 + 15 = 27; the cell at 36 changes neither.
        cell(0, 1, 3, TileMap::T_WATER | TileMap::T_HIDDEN);
        cell(2, 2, 0, TileMap::T_WATER);
        // The case is applied last, so its water line of 300 is not overwritten by the reset in
        // SetUp.
        c.set();
        EXPECT_EQ(paintSurface(), c.expected) << c.name;
        EXPECT_EQ(TileMap::waterLineY, c.waterLineY) << c.name;
        EXPECT_EQ(waves(), c.waves) << c.name;
    }
}

TEST_F(TilePaintTest, TheWaterLineResetBringsTheWavesBack) {
    map(5, 3);
    cell(2, 2, 0, TileMap::T_WATER);
    paintSurface();
    paintSurface();
    EXPECT_EQ(waves().size(), 1u);   // one water line, one set of waves
    // The reset forgets the water line but keeps the waves already made, which is why the next
    // pass brings the count to two.
    WeatherEffects::resetWaterLine();
    paintSurface();
    EXPECT_EQ(waves().size(), 2u);
}

TEST_F(TilePaintTest, LowGraphicsPaintsNoSurface) {
    cell(2, 1, 0, TileMap::T_WATER);
    GameCanvas::lowGraphics = true;
    EXPECT_TRUE(paintSurface().empty());
    // At normal graphics this cell would give a water line of 12. It stays 0, so the pass leaves
    // before it looks for water, and the line can still be found later.
    EXPECT_EQ(TileMap::waterLineY, 0);
    EXPECT_TRUE(waves().empty());
}

TEST_F(TilePaintTest, NoSurfaceOffTheGrid) {
    // A 2 x 2 map under a view 6 columns wide: column 3 of row 0 reaches into row 1, and the
    // cells past the grid's end answer 1000, which must not count as water.
    map(2, 2);
    view(0, 6, 0, 2);
    // Index 3 is reached twice: as (1, 1), painted at x 24 and y 24 - 12, and as column 3 of row
    // 0, painted at x 72 and y 0 - 12. Column 1 comes first, so the water line is 12 and not -12.
    cell(1, 1, 0, TileMap::T_WATER);
    EXPECT_EQ(paintSurface(), (std::vector<Draw>{{"surface", 24, 12, 0}, {"surface", 72, -12, 0}}));
    EXPECT_EQ(TileMap::waterLineY, 12);

    TileMap::tiles.clear();
    TileMap::tileTypes.clear();
    TileMap::waterLineY = 0;
    // The sizes still say 2 x 2 while the arrays are empty, so every lookup falls outside.
    EXPECT_TRUE(paintSurface().empty());
    EXPECT_EQ(TileMap::waterLineY, 0);
}

// Tile pictures written as PNGs under a resource root; each picture's width names it.
class TileImageLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setCurrentThreadName("Main");   // records are written directly on the main thread
        Main::typeClient = Main::PC_VERSION;
        GraphicsContext::zoomLevel = 1;
        TileMap::tileSetId = 7;
        // -1 stands for no set loaded, so that the first loadTileImagesIfChanged has a difference
        // to act on.
        TileMap::loadedTileSetId = -1;
        TileMap::tileImages.clear();
        TileMap::imgWaterA = TileMap::imgWaterB = TileMap::imgSurface = TileMap::imgSurfaceN =
            TileMap::imgSurfaceN2 = nullptr;
    }
    // The same reset drops the static pictures and puts client type and zoom back for the tests
    // that follow.
    void TearDown() override { SetUp(); }

    // The path starts with a slash and follows "res" directly. The picture is one pixel high, and
    // its width is the mark by which widths() recognises it.
    void png(const std::string& path, int w) {
        tsupport::writePng(h.resourceRoot(), "res" + path, w, 1, std::vector<engine::Rgba8>(w, {9, 9, 9, 255}));
    }
    // Widths of the loaded slots (0 for an empty slot).
    static std::vector<int32_t> widths() {
        std::vector<int32_t> out;
        for (const auto& img : TileMap::tileImages) out.push_back(img ? img->width : 0);
        return out;
    }

    tsupport::EngineHarness h{tsupport::HarnessOptions{.fonts = false}};
};

TEST_F(TileImageLoadTest, PathsByClientTypeAndZoom) {
    std::vector<int32_t> hundred(100, 0);
    // Slots count from 0 and file names from 1, so file 37 is expected in slot 36; slots that are
    // not named stay 0, meaning empty.
    auto singles = [&](std::initializer_list<std::pair<int, int32_t>> slots) {
        std::vector<int32_t> v = hundred;
        for (const auto& [k, w] : slots) v[static_cast<size_t>(k)] = w;
        return v;
    };
    // Several cases add files that must be ignored, such as the unpadded t_1 or a strip beside
    // single images. For the desktop at zoom 2 and 3, file $1 decides: without it the strip is
    // taken even though $2 exists, and with neither the old picture and the record remain.
    const struct {
        const char* name;
        int32_t typeClient, zoom;
        std::vector<std::pair<std::string, int>> files;
        std::vector<int32_t> expected;
        bool recordDeleted;
    } cases[] = {
        {"desktop zoom 1: t_01 to t_100",
         Main::PC_VERSION, 1,
         {{"/x1/t/7/t_01", 1}, {"/x1/t/7/t_09", 9}, {"/x1/t/7/t_10", 10}, {"/x1/t/7/t_100", 100},
          {"/x1/t/7/t_1", 50}, {"/x1/t/7", 60}},
         singles({{0, 1}, {8, 9}, {9, 10}, {99, 100}}), false},
        {"phone type 6 zoom 1 as the desktop", Main::WINDOWSPHONE, 1, {{"/x1/t/7/t_02", 2}}, singles({{1, 2}}), false},
        {"type 3 zoom 1: one strip", Main::IP_JB, 1, {{"/x1/t/7", 60}, {"/x1/t/7/t_01", 1}}, {60}, false},
        {"type 5 zoom 1, strip missing", Main::IP_APPSTORE, 1, {{"/x1/t/7/t_01", 1}}, {0}, false},
        {"type 5 zoom 2: 1 to 100", Main::IP_APPSTORE, 2, {{"/x2/t/7/1", 1}, {"/x2/t/7/100", 100}, {"/x2/t/7", 60}},
         singles({{0, 1}, {99, 100}}), false},
        {"desktop zoom 2: $1 to $100, the record goes", Main::PC_VERSION, 2,
         {{"/x2/t/7$1", 1}, {"/x2/t/7$37", 37}, {"/x2/t/7$100", 100}, {"/x2/t/7", 60}},
         singles({{0, 1}, {36, 37}, {99, 100}}), true},
        {"desktop zoom 3 without $1: the strip", Main::PC_VERSION, 3, {{"/x3/t/7$2", 2}, {"/x3/t/7", 60}}, {60}, false},
        {"desktop zoom 2 with nothing: as it was", Main::PC_VERSION, 2, {}, {77}, false},
    };
    for (const auto& c : cases) {
        SetUp();
        // Files of an earlier case would otherwise be found by a later one that expects them to be
        // missing.
        std::filesystem::remove_all(std::filesystem::path(h.resourceRoot()) / "res");
        for (const auto& [path, w] : c.files) png(path, w);
        Main::typeClient = c.typeClient;
        GraphicsContext::zoomLevel = c.zoom;
        // The old picture, 77 wide, separates a load that changed nothing from one that produced
        // empty slots.
        TileMap::tileImages = {Image::createImage(77, 1)};
        const std::string record = "x" + std::to_string(c.zoom) + "t7";
        RecordStore::saveByte(record, 1);
        TileMap::loadTileImages();
        EXPECT_EQ(widths(), c.expected) << c.name;
        // loadByte answers -1 for a record that is gone. It was written as 1 just before, so -1
        // means the loader deleted it.
        EXPECT_EQ(RecordStore::loadByte(record) == -1, c.recordDeleted) << c.name;
    }
}

TEST_F(TileImageLoadTest, FallbackRecordsStandInForMissingFiles) {
    GraphicsContext::zoomLevel = 2;
    // The record must hold a real PNG, since the loader decodes it like a file; the width of 5
    // shows that this picture was used.
    const std::vector<uint8_t> bytes = engine::Texture::create(5, 1)->encodePng();
    // The record name is built from the zoom and the set without the folders: x2 and 7$1, where
    // the file would be /x2/t/7$1.
    RecordStore::saveData("x27$1", RecordStore::Bytes(bytes.begin(), bytes.end()));
    TileMap::loadTileImages();
    ASSERT_EQ(TileMap::tileImages.size(), 100u);
    ASSERT_TRUE(TileMap::tileImages[0]);
    EXPECT_EQ(TileMap::tileImages[0]->width, 5);
}

TEST_F(TileImageLoadTest, OnlyAChangedTileSetLoads) {
    png("/x1/t/7/t_01", 3);
    TileMap::loadTileImagesIfChanged();
    EXPECT_EQ(TileMap::loadedTileSetId, 7);
    ASSERT_EQ(widths().size(), 100u);
    EXPECT_EQ(widths()[0], 3);

    const std::shared_ptr<Image> kept = TileMap::tileImages[0];
    // The file now holds a picture 4 wide, so a second load would be noticed. The same pointer
    // below proves that the unchanged set number skipped it.
    png("/x1/t/7/t_01", 4);
    TileMap::loadTileImagesIfChanged();
    EXPECT_EQ(TileMap::tileImages[0], kept);

    TileMap::tileSetId = 8;
    png("/x1/t/8/t_01", 8);
    TileMap::loadTileImagesIfChanged();
    EXPECT_EQ(TileMap::loadedTileSetId, 8);
    EXPECT_EQ(widths()[0], 8);
}

TEST_F(TileImageLoadTest, WaterPicturesLoadOnceEach) {
    const std::shared_ptr<Image> held = Image::createImage(11, 1);
    // A slot that is already filled must keep its picture although a file for it exists, so the
    // test compares pointers and not widths.
    TileMap::imgWaterA = held;
    png("/x1/tWater/wtf", 1);
    png("/x1/tWater/twtf", 2);
    png("/x1/tWater/wts", 3);
    png("/x1/tWater/wtsN2", 5);
    TileMap::loadWaterImages();
    EXPECT_EQ(TileMap::imgWaterA, held);
    ASSERT_TRUE(TileMap::imgWaterB && TileMap::imgSurface && TileMap::imgSurfaceN2);
    EXPECT_EQ(TileMap::imgWaterB->width, 2);
    EXPECT_EQ(TileMap::imgSurface->width, 3);
    // wtsN has not been written yet, so its slot stays empty without stopping the pictures around
    // it.
    EXPECT_FALSE(TileMap::imgSurfaceN);
    EXPECT_EQ(TileMap::imgSurfaceN2->width, 5);

    png("/x1/tWater/wtsN", 4);
    // An empty slot is tried again on each call, so a file that turns up later is still picked up.
    TileMap::loadWaterImages();
    ASSERT_TRUE(TileMap::imgSurfaceN);
    EXPECT_EQ(TileMap::imgSurfaceN->width, 4);
    EXPECT_EQ(TileMap::imgSurface->width, 3);
}

}  // namespace
