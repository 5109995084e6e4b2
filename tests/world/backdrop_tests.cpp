// The map backdrop: loading by type and variant, the layer layout, the paint programmes, the
// sun's lightning and the simple backdrop of low graphics.
#include "backdrop_fixture.h"

#include <algorithm>

#include "gfx/DrawConstants.h"
#include "screens/LoginScreen.h"

namespace backdroptest {
namespace {

std::vector<int32_t> widths() { return GameCanvas::backdropLayerWidths; }

// Each picture has its own width, so the width a layer ends up with names the file it came from.
struct NameRow {
    const char* what;
    int32_t type, variant;
    std::vector<std::pair<const char*, int32_t>> files;   // picture name, logical width
    bool loaded;
    std::vector<int32_t> widths;   // per layer: which file each layer got
};

// In the third row "b71-1" is absent, so layer 2 gets width 30 from "b70", the first layer's name
// without the suffix. Variant 100 gives "b100" to the first two layers, then "b82-1" and "b93". A
// failed load leaves zero widths, two for these two-layer types. The rows share one resource root,
// so pictures of earlier rows are still there when a later row loads; a new row must not reuse
// their names by accident.
TEST_F(BackdropTest, LayerPicturesByVariantWithTheFirstLayerAsFallback) {
    const NameRow rows[] = {
        {"plain names", 3, 0, {{"b30", 10}, {"b31", 11}, {"b32", 12}}, true, {10, 11, 12}},
        {"variant suffix", 3, 4, {{"b30-4", 20}, {"b31-4", 21}, {"b32-4", 22}}, true, {20, 21, 22}},
        {"missing layer takes b70", 7, 1, {{"b70", 30}, {"b70-1", 40}, {"b72-1", 42}, {"b73-1", 43}}, true,
         {40, 30, 42, 43}},
        {"variant 100", 0, 100, {{"b100", 50}, {"b82-1", 51}, {"b93", 52}}, true, {50, 50, 51, 52}},
        {"variant 100 on two layers fails", 10, 100, {{"b100", 50}}, false, {0, 0}},
        {"no fallback fails", 15, 0, {}, false, {0, 0}},
    };
    for (const NameRow& r : rows) {
        SCOPED_TRACE(r.what);
        for (const auto& [name, w] : r.files) picture(name, w, 8);
        load(r.type, r.variant);
        EXPECT_EQ(GameCanvas::backdropLoaded, r.loaded);
        EXPECT_EQ(GameCanvas::currentBackdropType, r.type);
        EXPECT_EQ(widths(), r.widths);
    }
}

// Layers 2 to 4 have no picture of their own and take "b70". Their heights come from it, but their
// colours stay 0 although its rows are 0x404040 and 0x202020.
TEST_F(BackdropTest, AFallbackLayerKeepsNoColours) {
    picture("b70", 30, 8, 0x404040, 0x202020);
    picture("b70-1", 40, 8, 0x102030, 0x405060);
    load(7, 1);
    ASSERT_TRUE(GameCanvas::backdropLoaded);
    EXPECT_EQ(GameCanvas::backdropColors, (std::vector<int32_t>{0x102030, 0, 0, 0}));
    EXPECT_EQ(GameCanvas::backdropBottomColors, (std::vector<int32_t>{0x405060, 0, 0, 0}));
    EXPECT_EQ(GameCanvas::backdropLayerHeights, (std::vector<int32_t>{8, 8, 8, 8}));
}

// The first load leaves backdropReady set and the failed one does not clear it, so readiness alone
// does not mean there are pictures to paint. The black fill has to be the first draw.
TEST_F(BackdropTest, AFailedLoadGivesTheBlackFillBeforeThePaint) {
    layers(3, 0, {{100, 20}, {100, 20}, {100, 20}});
    load(3);
    ASSERT_TRUE(GameCanvas::backdropReady);
    load(15);   // no pictures at all
    EXPECT_FALSE(GameCanvas::backdropLoaded);
    EXPECT_TRUE(GameCanvas::backdropReady);
    paint();
    const std::vector<Draw> d = draws();
    ASSERT_FALSE(d.empty());
    EXPECT_TRUE(isFullScreen(d[0]));
    EXPECT_EQ(d[0].colour, 0x000000);
}

TEST_F(BackdropTest, TheSameTypeAndVariantKeepThePicturesButRerollRainAndResetTheLines) {
    layers(1, 0, {{100, 20}, {100, 20}, {100, 20}, {100, 20}});
    layers(1, 3, {{60, 20}, {60, 20}, {60, 20}, {60, 20}});
    load(1);
    ASSERT_TRUE(GameCanvas::backdropLoaded);
    const std::shared_ptr<Image> first = GameCanvas::backdropLayerImages.at(0);
    // Drops what the first load added, so the rain counted below comes from the loop alone.
    WeatherEffects::reset();
    // At one chance in two, 40 calls that all rain or all stay dry are practically impossible, so
    // the strict bounds below hold.
    const int32_t calls = 40;
    for (int32_t i = 0; i < calls; ++i) {
        // Spoiled again on each pass, to show that a repeated load sets both lines and not just
        // the first one.
        TileMap::waterLineY = 77;
        WeatherEffects::fogBandY = 0;
        load(1);
        EXPECT_EQ(TileMap::waterLineY, 0);
        EXPECT_EQ(WeatherEffects::fogBandY, 480 - 160);
    }
    EXPECT_EQ(GameCanvas::backdropLayerImages.at(0), first);
    // one chance in two per call
    const std::vector<int32_t> added = weatherAdded();
    const auto rains = std::count(added.begin(), added.end(), 0);
    EXPECT_GT(rains, 0);
    EXPECT_LT(rains, calls);

    load(1, 3);
    // The variant alone is enough to load anew. Holding `first` keeps the old image alive, so its
    // address cannot be given to the new one.
    EXPECT_NE(GameCanvas::backdropLayerImages.at(0), first);
    EXPECT_EQ(widths(), (std::vector<int32_t>{60, 60, 60, 60}));
}

TEST_F(BackdropTest, TypesWithoutRainNeverAddIt) {
    layers(3, 0, {{100, 20}, {100, 20}, {100, 20}});
    for (int32_t i = 0; i < 20; ++i) load(3);
    // The whole list is checked, so type 3 may add no weather of any kind.
    EXPECT_TRUE(weatherAdded().empty());
}

TEST_F(BackdropTest, TheDotsOfType9DriftBetweenItsLayersInScreenPixels) {
    layers(9, 0, {{100, 20}, {100, 20}, {100, 20}, {100, 20}, {100, 20}});
    load(9);
    ASSERT_TRUE(GameCanvas::backdropReady);
    std::shared_ptr<WeatherEffects> dots;
    for (const auto& e : WeatherEffects::list)
        if (e && e->kind == WeatherEffects::DOTS) dots = e;
    ASSERT_TRUE(dots);
    // Both dot images are the same object, so one texture id finds the dots whichever image they
    // use.
    WeatherEffects::dotImage1 = WeatherEffects::dotImage2 = image(4, 4);
    // Keeps the number of dots and puts them all on one point. A 4 x 4 image centred on (50, 30)
    // starts at (48, 28).
    dots->xs.assign(dots->xs.size(), 50);
    dots->ys.assign(dots->ys.size(), 30);
    // A camera far from 0 would move the dots if they were placed in the world.
    WorldScreen::camX = 300;
    paint();
    const std::vector<Draw> all = draws();
    const uint64_t dot = WeatherEffects::dotImage1->texture->id();
    auto isLayer = [](const Draw& d) {
        for (const auto& img : GameCanvas::backdropLayerImages)
            if (img && img->texture->id() == d.texture) return true;
        return false;
    };
    // Starting at the size means "no dot found"; the ASSERT_LT below then stops the test before
    // the ranges are searched.
    size_t first = all.size(), last = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].texture != dot) continue;
        first = std::min(first, i);
        last = i;
        EXPECT_EQ(all[i].x, 48);   // centred on the screen point, whatever the camera
        EXPECT_EQ(all[i].y, 28);
    }
    ASSERT_LT(first, all.size());
    // A layer must be painted before the first dot and another draw of a layer after the last,
    // which puts the dots between them.
    EXPECT_TRUE(std::any_of(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(first), isLayer));
    EXPECT_TRUE(std::any_of(all.begin() + static_cast<std::ptrdiff_t>(last), all.end(), isLayer));
    // These are statics, so the test's image must not stay behind for later tests.
    WeatherEffects::dotImage1 = WeatherEffects::dotImage2 = nullptr;
}

// The line is chosen before the new type takes over. The first load still sees -1 and gives 320,
// load(3) sees 12 and gives 380, and the second load(3) sees 3 and gives 320 again.
TEST_F(BackdropTest, TheFogLineFollowsTheTypeInForceBeforeTheCall) {
    layers(12, 0, {{100, 20}, {100, 20}, {100, 20}});
    layers(3, 0, {{100, 20}, {100, 20}, {100, 20}});
    load(12);
    EXPECT_EQ(WeatherEffects::fogBandY, 480 - 160);   // type 12 was not yet in force
    load(3);
    EXPECT_EQ(WeatherEffects::fogBandY, 480 - 100);
    load(3);
    EXPECT_EQ(WeatherEffects::fogBandY, 480 - 160);
}

TEST_F(BackdropTest, TypeMinusOneKeepsTheBackdropAndABadTypeFailsTheLoad) {
    layers(3, 0, {{100, 20}, {100, 20}, {100, 20}});
    load(3);
    const std::shared_ptr<Image> first = GameCanvas::backdropLayerImages.at(0);
    TileMap::waterLineY = 9;
    // Called directly, because load() would also write -1 into TileMap::backdropType. The call
    // keeps the pictures but still resets the water line.
    GameCanvas::loadBackdrop(-1);
    EXPECT_EQ(GameCanvas::currentBackdropType, 3);
    EXPECT_EQ(GameCanvas::backdropLayerImages.at(0), first);
    EXPECT_TRUE(GameCanvas::backdropLoaded);
    EXPECT_EQ(TileMap::waterLineY, 0);

    // Unlike -1, this marks the load as failed, yet the current and the loaded type both stay at
    // 3.
    GameCanvas::loadBackdrop(-7);
    EXPECT_FALSE(GameCanvas::backdropLoaded);
    EXPECT_EQ(GameCanvas::currentBackdropType, 3);
    EXPECT_EQ(TileMap::loadedBackdropType, 3);
}

// Variant 2 lowers the offset to 8 for type 0, while type 2 with the same variant keeps 12, so the
// variant counts together with the type.
TEST_F(BackdropTest, ObjectOffsetByTypeAndVariant) {
    struct Row {
        int32_t type, variant, offset;
    };
    const Row rows[] = {{0, 2, 8}, {0, 1, 12}, {0, 0, 12}, {1, 0, 7}, {8, 0, 8}, {11, 0, 7}, {3, 0, 12}, {2, 2, 12}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.type) + "-" + std::to_string(r.variant));
        // Five pictures are written for each row, enough for the types with the most layers here.
        layers(r.type, r.variant, {{100, 20}, {100, 20}, {100, 20}, {100, 20}, {100, 20}});
        // Cleared so that a 12 left by the row before cannot pass for this row's result.
        GameCanvas::objectOffsetY = 0;
        load(r.type, r.variant);
        EXPECT_TRUE(GameCanvas::backdropLoaded);
        EXPECT_EQ(GameCanvas::objectOffsetY, r.offset);
    }
}

// Channels chosen away from 0 and 0xFF; the probe reads the texture's bytes back exactly.
TEST_F(BackdropTest, LayerColoursAndSkyColourFromThePictures) {
    // Eight different colours, so a swapped layer, or a top row taken for a bottom row, shows up.
    const int32_t tops[] = {0x204060, 0x406080, 0x6080A0, 0x80A0C0};
    const int32_t bottoms[] = {0x102030, 0x304050, 0x506070, 0x708090};
    for (int32_t k = 0; k < 4; ++k) picture("b16" + std::to_string(k), 40, 10, tops[k], bottoms[k]);
    load(16);
    ASSERT_TRUE(GameCanvas::backdropLoaded);
    EXPECT_EQ(GameCanvas::backdropColors, (std::vector<int32_t>(std::begin(tops), std::end(tops))));
    EXPECT_EQ(GameCanvas::backdropBottomColors, (std::vector<int32_t>(std::begin(bottoms), std::end(bottoms))));
    EXPECT_EQ(GameCanvas::skyColor, tops[3]);   // "/bg/b163.png" is layer 4's picture

    struct Row {
        int32_t type;
        int32_t sky;
    };
    picture("b170", 40, 10);
    picture("b50", 40, 10);
    // The expected skies differ from the pictures' grey 0x808080: for these types the sky colour
    // does not come from the picture.
    for (const Row r : {Row{17, 0x3E3E3E}, Row{5, 0x31E8F7}}) {
        SCOPED_TRACE(r.type);
        load(r.type);
        EXPECT_EQ(GameCanvas::skyColor, r.sky);
    }
}

// Heights and tops both start with layer 1, so tops[k] is checked against backdropLayerY[k].
struct LayoutRow {
    int32_t type;
    std::vector<int32_t> heights;
    std::vector<int32_t> tops;   // Y_1.. by hand from G = 200
};

TEST_F(BackdropTest, LayerTopsFromTheTwoThirdsLine) {
    // The expected tops were worked out from this value; another canvas height would make them all
    // wrong, so the test stops here.
    ASSERT_EQ(WorldScreen::twoThirdsViewHeight, 200);
    // The heights differ within each row, so a layer placed by another layer's height is noticed.
    // Tops need not run one way: in type 2 they fall from 320 to 90 toward the far layers, in type
    // 14 they rise from 245 to 325.
    const LayoutRow rows[] = {
        {0, {30, 10, 40, 60}, {240, 250, 240, 230}},
        {2, {30, 20, 40, 50, 10}, {320, 240, 160, 100, 90}},
        {14, {30, 20, 40, 50}, {245, 275, 285, 325}},
    };
    for (const LayoutRow& r : rows) {
        SCOPED_TRACE(r.type);
        for (size_t k = 0; k < r.heights.size(); ++k)
            picture("b" + std::to_string(r.type) + std::to_string(k), 50, r.heights[k]);
        load(r.type);
        ASSERT_TRUE(GameCanvas::backdropLoaded);
        for (size_t k = 0; k < r.tops.size(); ++k)
            EXPECT_EQ(GameCanvas::backdropLayerY[k], r.tops[k]) << "layer " << k + 1;
    }
}

TEST_F(BackdropTest, AllFiveLayersOfTypeTwoTileFromFarToNear) {
    const std::vector<int32_t> heights{30, 20, 40, 50, 10};
    for (int32_t k = 0; k < 5; ++k) picture("b2" + std::to_string(k), 100, heights[k], 0x204060, 0x406080);
    picture("sun0", 20, 20);
    load(2);
    ASSERT_TRUE(GameCanvas::backdropReady);
    // Layer 1 moves by 260 >> 1 = 130, and less one tile of 100 it starts at -30. The others stay
    // under one tile: 260 >> 2 = 65, >> 3 = 32, >> 7 = 2 and >> 8 = 1. The drift of 3 still leaves
    // layer 3 at -32.
    WorldScreen::camX = 260;
    paint();
    // shifts 1, 2, 3, 7, 8 on camX 260; layer 3 drifts by 1 + 2 before it tiles
    const int32_t firstX[] = {-30, -65, -32, -2, -1};
    const int32_t tops[] = {320, 240, 160, 100, 90};
    std::vector<uint64_t> order;
    // Runs of tiles with the same texture count once and fills are skipped, which leaves the order
    // of the pictures. The exact comparison below leaves no room for another picture between the
    // layers.
    for (const Draw& d : draws())
        if (!d.colour && (order.empty() || order.back() != d.texture)) order.push_back(d.texture);
    std::vector<uint64_t> expected;
    // Counts down because the farthest layer has to be painted first, or it would cover the nearer
    // ones.
    for (int32_t k = 5; k >= 1; --k) expected.push_back(GameCanvas::backdropLayerImages.at(k - 1)->texture->id());
    EXPECT_EQ(order, expected);
    for (int32_t k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const std::vector<Draw> tiles = drawsOf(GameCanvas::backdropLayerImages.at(k - 1));
        ASSERT_FALSE(tiles.empty());
        EXPECT_EQ(tiles.front().x, firstX[k - 1]);
        // The last tile must start on the screen and reach its right edge, so the row neither
        // stops short nor runs on. Layer 1 ends with the tile at 470, which covers up to 570.
        EXPECT_LT(tiles.back().x, GameCanvas::width);
        EXPECT_GE(tiles.back().x + 100, GameCanvas::width);
        for (const Draw& t : tiles) EXPECT_EQ(t.y, tops[k - 1]);
    }
    EXPECT_EQ(GameCanvas::backdropDrift[2], 3);
    // the farthest layer's top band covers the sky above it
    const std::vector<Draw> sky = fillsOf(0x204060);
    ASSERT_FALSE(sky.empty());
    EXPECT_EQ(sky.front().y, 0);
    // 90 is the top of layer 5, so the fill ends exactly where that layer begins.
    EXPECT_EQ(sky.front().h, 90);
    EXPECT_EQ(sky.front().w, GameCanvas::width);
}

// One texture pixel at zoom 2 has logical width 0. The load accepts such a picture, but tiling by
// a step of 0 would never cross the screen, so the paint has to leave it out while the other
// layers still appear.
TEST_F(BackdropTest, APictureOfNoLogicalSizeDrawsNothing) {
    ASSERT_EQ(zoom(), 2);
    picture("b30", 100, 20);
    tinyPicture("b31");
    picture("b32", 100, 20);
    load(3);
    ASSERT_TRUE(GameCanvas::backdropLoaded);
    EXPECT_EQ(GameCanvas::backdropLayerWidths.at(1), 0);
    WorldScreen::camX = 77;
    paint();
    EXPECT_TRUE(drawsOf(GameCanvas::backdropLayerImages.at(1)).empty());
    EXPECT_FALSE(drawsOf(GameCanvas::backdropLayerImages.at(0)).empty());

    // With backdropReady off the paint takes the simple backdrop, whose band is tiled as well and
    // needs the same care with a width of 0.
    GameCanvas::backdropReady = false;
    GameCanvas::lowBandImage = GameCanvas::backdropLayerImages.at(1);
    paint();
    EXPECT_TRUE(drawsOf(GameCanvas::lowBandImage).empty());
}

// startTick is the game tick of call 1, and whiteCalls counts calls from 1.
struct FlashRow {
    int32_t startTick;
    std::vector<int32_t> whiteCalls;
};

// Starting at 200, call 1 begins the flash and the even calls up to 10 are white. Starting at 199,
// the multiple falls on call 2, so everything comes one call later, 3 to 11. From 201 the twelve
// calls end at tick 212 and meet no multiple of 200.
TEST_F(BackdropTest, LightningWhitensEveryOtherCallOfTenFromAMultipleOf200) {
    const FlashRow rows[] = {
        {200, {2, 4, 6, 8, 10}},
        {199, {3, 5, 7, 9, 11}},
        {201, {}},
    };
    for (const FlashRow& r : rows) {
        SCOPED_TRACE(r.startTick);
        // Set anew for each row, so a flash begun in the row before does not run on into this one.
        GameCanvas::lightningOn = true;
        GameCanvas::flashActive = false;
        GameCanvas::flashFrame = 0;
        std::vector<int32_t> white;
        // Twelve calls go past the end of the flash in the first two rows, so one that did not
        // stop would add a call to the list.
        for (int32_t call = 1; call <= 12; ++call) {
            GameCanvas::gameTick = r.startTick + call - 1;
            painter.clearRecords();
            GraphicsContext g;
            GameCanvas::paintSun(g);
            // A call that filled the screen white twice would be listed twice and fail the
            // comparison.
            for (const Draw& d : fillsOf(0xFFFFFF))
                if (isFullScreen(d)) white.push_back(call);
        }
        EXPECT_EQ(white, r.whiteCalls);
    }
}

// An empty `flat` means that the layers are expected.
struct ScreenRow {
    int32_t map;
    bool worldCurrent;
    std::optional<int32_t> flat;   // one flat fill, or the layers
};

// Map 138 gives grey and 115 and 137 give black while the world screen is current. With no current
// screen 138 and 115 paint their layers, as map 5 does even in the world, so both the map and the
// screen decide.
TEST_F(BackdropTest, FlatMapsOnlyWhileTheWorldScreenIsCurrent) {
    layers(3, 0, {{100, 20}, {100, 20}, {100, 20}});
    load(3);
    const ScreenRow rows[] = {
        {138, true, 0x676767}, {115, true, 0x000000}, {137, true, 0x000000},
        {138, false, std::nullopt}, {115, false, std::nullopt}, {5, true, std::nullopt},
    };
    for (const ScreenRow& r : rows) {
        SCOPED_TRACE(std::to_string(r.map) + (r.worldCurrent ? " world" : " other"));
        TileMap::mapId = r.map;
        GameCanvas::currentScreen = r.worldCurrent ? std::static_pointer_cast<GameScreen>(WorldScreen::getInstance())
                                                   : nullptr;
        paint();
        const std::vector<Draw> d = draws();
        if (r.flat) {
            // Exactly one draw: the flat fill replaces the backdrop and is not just laid under it.
            ASSERT_EQ(d.size(), 1u);
            EXPECT_TRUE(isFullScreen(d[0]));
            EXPECT_TRUE(d[0].colour && tsupport::nearRgb(*d[0].colour, *r.flat));
        } else {
            EXPECT_FALSE(drawsOf(GameCanvas::backdropLayerImages.at(0)).empty());
        }
    }
}

TEST_F(BackdropTest, TypeEightOmitsTheNearestLayerOnSomeMapsUnlessOnTheLoginScreen) {
    layers(8, 0, {{100, 20}, {100, 20}, {100, 20}, {100, 20}});
    load(8);
    ASSERT_TRUE(GameCanvas::backdropReady);
    // Needed before the rows: were loginScreen null, a row without a current screen would have the
    // two equal and could pass for the login screen.
    if (!GameCanvas::loginScreen) GameCanvas::loginScreen = std::make_shared<LoginScreen>();
    struct Row {
        int32_t map;
        bool login;
        bool nearest;
    };
    // 91 and 97 lie just outside 92 and 96 and keep the nearest layer. Map 51 appears twice, to
    // show that the login screen overrides the map.
    const Row rows[] = {{51, false, false}, {52, false, false}, {92, false, false}, {96, false, false},
                        {97, false, true},  {91, false, true},  {51, true, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.map) + (r.login ? " login" : ""));
        TileMap::mapId = r.map;
        GameCanvas::currentScreen = r.login ? std::static_pointer_cast<GameScreen>(GameCanvas::loginScreen) : nullptr;
        paint();
        EXPECT_EQ(drawsOf(GameCanvas::backdropLayerImages.at(0)).empty(), !r.nearest);
        // Layer 2 is painted in each row, so an empty layer 1 is a choice and not a paint that
        // failed.
        EXPECT_FALSE(drawsOf(GameCanvas::backdropLayerImages.at(1)).empty());
    }
}

TEST_F(BackdropTest, ADimmedWorldFillsTheSkyInPlaceOfTheFarthestLayer) {
    layers(4, 0, {{100, 20}, {100, 20}, {100, 20}, {100, 20}});
    picture("sun2", 20, 20);
    load(4);
    ASSERT_TRUE(GameCanvas::sunImage);
    // getInstance() comes first because the next line uses `instance` directly, which may be null
    // until then. SetUp clears dimWorld for the next test.
    WorldScreen::getInstance()->dimWorld = true;
    WorldScreen::instance->dimColor = 0x336699;
    paint();
    const std::vector<Draw> d = draws();
    ASSERT_FALSE(d.empty());
    EXPECT_TRUE(isFullScreen(d[0]));
    EXPECT_TRUE(d[0].colour && tsupport::nearRgb(*d[0].colour, 0x336699));
    // Index 3 is layer 4, the farthest of this type; the dim colour stands in its place, while
    // layer 3 in front of it is still painted.
    EXPECT_TRUE(drawsOf(GameCanvas::backdropLayerImages.at(3)).empty());
    EXPECT_EQ(drawsOf(GameCanvas::sunImage).size(), 1u);   // type 4 keeps its sun in the dim
    EXPECT_FALSE(drawsOf(GameCanvas::backdropLayerImages.at(2)).empty());
}

TEST_F(BackdropTest, LowGraphicsPaintsTheFillAndTheBandWhateverTheType) {
    // Has to be set before the load, which then takes the band picture "b63" and leaves the type's
    // own layers unread, although they exist.
    GameCanvas::lowGraphics = true;
    picture("b63", 100, 20);
    layers(2, 0, {{100, 20}, {100, 20}, {100, 20}, {100, 20}, {100, 20}});
    load(2);
    EXPECT_FALSE(GameCanvas::backdropReady);
    ASSERT_TRUE(GameCanvas::lowBandImage);
    EXPECT_TRUE(GameCanvas::backdropLayerImages.empty());
    WorldScreen::camX = 40;
    WorldScreen::camY = 16;
    paint();
    const std::vector<Draw> d = draws();
    ASSERT_FALSE(d.empty());
    EXPECT_TRUE(isFullScreen(d[0]));
    EXPECT_TRUE(d[0].colour && tsupport::nearRgb(*d[0].colour, 0x235653));
    const std::vector<Draw> band = drawsOf(GameCanvas::lowBandImage);
    // camX 40 moves the band by a quarter, to -10. Tiles at -10, 90, 190, 290, 390 and 490 make
    // six, since 590 is past the edge.
    ASSERT_EQ(band.size(), 6u);   // from -10 every 100 across 512
    EXPECT_EQ(band.front().x, -10);
    EXPECT_EQ(band.front().y, 2 + 150 - 50);
    const std::vector<Draw> ground = fillsOf(0x4D9677);
    ASSERT_EQ(ground.size(), 1u);
    // The band starts at 102 and is 20 high, so the ground fill begins at 122, right under it with
    // no gap.
    EXPECT_EQ(ground[0].y, 2 + 150 + 20 - 50);
    EXPECT_EQ(ground[0].w, GameCanvas::width);
}

TEST_F(BackdropTest, NothingWhileAMapLoadsButTheBlackOfAFailedLoad) {
    Char::loadingMap = true;
    GameCanvas::backdropLoaded = false;
    paint();
    const std::vector<Draw> d = draws();
    // Put back before the ASSERT, which returns on failure and would leave the flag set for tests
    // that follow.
    Char::loadingMap = false;
    // One draw in all: the black fill is painted even while a map loads, and nothing follows it.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].colour, 0x000000);
}

}  // namespace
}  // namespace backdroptest
