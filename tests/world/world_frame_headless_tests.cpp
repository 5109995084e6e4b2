// One low-graphics world frame painted by the real host into the offscreen SDL renderer, its
// pixels read back: the simple backdrop's fill and band, a tile at its camera-mapped place, the
// HUD, and a front rain drop and the ship.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "device/ByteWriter.h"
#include "device/SysUtil.h"
#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "host/Main.h"
#include "net/NetMessage.h"
#include "support/HostFixture.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WeatherEffects.h"
#include "world/WorldScreen.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"

namespace {

// Colours are 0xRRGGBB. No picture written here contains kFill or kBelowBand, so the host itself
// must paint them, while kBand and kTile reach the screen through the pictures of writePictures.
constexpr int32_t kFill = 0x235653, kBelowBand = 0x4D9677, kBand = 0xC04020, kTile = 0x2060E0, kTileSet = 7;
constexpr int32_t kBandW = 40, kBandH = 20;

// The casts keep the low byte of each shift, so 0xC04020 becomes 0xC0, 0x40, 0x20, with alpha 255
// for an opaque pixel.
engine::Rgba8 rgba(int32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

// Shared by the HUD and weather fixtures below, which call this SetUp first and then add their own
// pictures to the same map and camera.
class WorldFrameHeadlessTest : public tsupport::FrameHostTest {
protected:
    // The order matters: the pictures must be on disk and the map fields set before the two load
    // calls at the end, which turn them into images.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FrameHostTest::SetUp());
        writePictures();

        // These fields are static and outlive a test, so the backdrop state is put back to
        // "nothing loaded"; -1 matches none of the types set below.
        GameCanvas::backdropReady = false;
        GameCanvas::lowBandImage = nullptr;
        GameCanvas::currentBackdropType = -1;
        TileMap::loadedBackdropType = TileMap::loadedBackdropVariant = -1;
        TileMap::mapId = 5;
        TileMap::plainBackground = false;
        TileMap::backdropType = 2;
        TileMap::backdropVariant = 0;

        // A 40 x 20 map, empty but for one tile of the strip's second picture.
        showEmptyLowWorld();
        TileMap::tileSetId = kTileSet;
        // Differs from kTileSet, so loadTileImagesIfChanged sees a change and loads the strip even
        // if an earlier test had loaded a set.
        TileMap::loadedTileSetId = -1;
        // Tiles lie row by row, 40 to a row, so row 9, column 12 is index 9 * 40 + 12 = 372.
        TileMap::tiles[static_cast<size_t>(kRow * 40 + kColumn)] = 2;
        TileMap::waterLineY = 0;
        TileMap::effects.removeAllElements();
        hero = Char::getMyChar();
        world = WorldScreen::getInstance();
        world->dimWorld = false;
        WorldScreen::runningTextShown = false;
        WorldScreen::screenShake = 0;

        // Loading comes last because it depends on the files, the type and the tile set id
        // prepared above; the first test asserts that both loads succeeded.
        GameCanvas::loadBackdrop(TileMap::backdropType);
        TileMap::loadTileImagesIfChanged();
    }

    // The band's columns alternate two colours 4 pixels wide, so its phase shows.
    void writePictures() {
        // Pictures are kept per zoom: z picks the directory, and the sizes below are multiplied by
        // z so that one unscaled pixel covers z by z picture pixels.
        const std::string root = h.resourceRoot(), x = "res/x" + std::to_string(z);
        const int bw = kBandW * z, bh = kBandH * z;
        // Dividing by z first gives unscaled columns. At zoom 2, picture columns 0 to 7 are kBand,
        // 8 to 15 black, and so on through the 80 columns.
        tsupport::writePng(root, x + "/bg/b63", bw, bh, tsupport::makePixels(bw, bh, [&](int px, int) {
                               return rgba(px / z / 4 % 2 == 0 ? kBand : 0x000000);
                           }));
        // A strip of two 24-pixel tiles: the first grey, the second kTile.
        const int s = 24 * z;
        // The strip is stacked vertically, so the row alone decides the tile: rows below s belong
        // to the first, the rest to the second.
        const auto tileStrip = tsupport::makePixels(s, 2 * s, [&](int, int py) {
            return rgba(py < s ? 0x808080 : kTile);
        });
        tsupport::writePng(root, x + "/t/" + std::to_string(kTileSet), s, 2 * s, tileStrip);
        // zoom 1 reads single pictures
        const auto one = tsupport::makePixels(24, 24, [](int, int) { return rgba(0x808080); });
        const auto two = tsupport::makePixels(24, 24, [](int, int) { return rgba(kTile); });
        // The number in the file name is the tile value, so t_02 has the colour that the map's
        // single tile, value 2, must show at zoom 1.
        tsupport::writePng(root, x + "/t/" + std::to_string(kTileSet) + "/t_01", 24, 24, one);
        tsupport::writePng(root, x + "/t/" + std::to_string(kTileSet) + "/t_02", 24, 24, two);
    }

    // Position and target are set to the same point so that updateCamera has no distance left to
    // travel. The limits are the map size less the view, so a camera beyond them would not stay
    // where it is put; the first test asserts that its cameras do.
    void placeCamera(int32_t camX, int32_t camY) {
        WorldScreen::camX = WorldScreen::camTargetX = camX;
        WorldScreen::camY = WorldScreen::camTargetY = camY;
        WorldScreen::camMaxX = TileMap::pixelWidth - GameCanvas::width;
        WorldScreen::camMaxY = TileMap::pixelHeight - GameCanvas::height;
        WorldScreen::subScreenActive = false;
        WorldScreen::updateCamera();
    }


    // In world pixels the tile's top left corner is at (12 * 24, 9 * 24) = (288, 216).
    static constexpr int32_t kColumn = 12, kRow = 9;
    std::shared_ptr<Char> hero;
    std::shared_ptr<WorldScreen> world;
};

TEST_F(WorldFrameHeadlessTest, FillBandAndATileAtItsCameraPlace) {
    // Without these checks a failed load would show up later as wrong colours, which are harder to
    // trace back to a missing picture.
    ASSERT_TRUE(GameCanvas::backdropLoaded);
    ASSERT_FALSE(GameCanvas::backdropReady);
    ASSERT_TRUE(GameCanvas::lowBandImage);
    ASSERT_FALSE(TileMap::tileImages.empty());
    const int32_t W = GameCanvas::width, H = GameCanvas::height;

    // The second camera is not a multiple of the tile size or of the stripe width, so a rounding
    // error in either mapping would shift the sampled pixels.
    const struct {
        int32_t camX, camY;
    } cameras[] = {{24, 0}, {53, 40}};
    for (const auto& cam : cameras) {
        SCOPED_TRACE(testing::Message() << "camera " << cam.camX << "," << cam.camY);
        placeCamera(cam.camX, cam.camY);
        ASSERT_EQ(WorldScreen::camX, cam.camX);
        ASSERT_EQ(WorldScreen::camY, cam.camY);
        h.fixedStep();
        placeCamera(cam.camX, cam.camY);   // the step's own camera work put back
        h.frame();
        const engine::FrameImage f = h.readFrame();
        // The frame read back is z times larger than the view each way; the sample points below
        // are given in unscaled pixels.
        ASSERT_EQ(f.width, W * z);
        ASSERT_EQ(f.height, H * z);

        // The band follows an eighth of the camera's vertical move: for camY 40 it sits 5 pixels
        // lower than for camY 0.
        const int32_t bandY = (cam.camY >> 3) + H / 2 - 50;
        // Sideways the band follows a quarter of the camera and repeats every 40 pixels. For camX
        // 53, 53 >> 2 is 13, so the first copy starts at x = -13.
        const int32_t x0 = -((cam.camX >> 2) % kBandW);
        // above the band: the fill
        EXPECT_TRUE(near(at(f, 5, bandY - 10), kFill)) << std::hex << at(f, 5, bandY - 10);
        // the band, its stripes shifted by x0
        for (int32_t x : {0, 3, 4, 9, 17, 100}) {
            // The column within the band picture, held in 0 to 39 by the double remainder even if
            // x - x0 were negative. For camX 24, x0 is -6, so x = 100 gives 106 % 40 = 26; 26 / 4
            // = 6 is even, hence kBand.
            const int32_t u = ((x - x0) % kBandW + kBandW) % kBandW;
            const int32_t want = u / 4 % 2 == 0 ? kBand : 0x000000;
            EXPECT_TRUE(near(at(f, x, bandY + kBandH / 2), want)) << "x " << x << " " << std::hex << at(f, x, bandY + kBandH / 2);
        }
        // below the band: the second fill
        EXPECT_TRUE(near(at(f, 5, bandY + kBandH + 3), kBelowBand)) << std::hex << at(f, 5, bandY + kBandH + 3);

        // the tile's corners inside, its neighbours outside
        const int32_t tx = kColumn * 24 - cam.camX, ty = kRow * 24 - cam.camY;
        // A tile covers offsets 0 to 23, so these are its outermost pixels; a tile one pixel off
        // in any direction misses at least one of them.
        for (auto [dx, dy] : {std::pair{0, 0}, {23, 0}, {0, 23}, {23, 23}})
            EXPECT_TRUE(near(at(f, tx + dx, ty + dy), kTile)) << dx << "," << dy << " " << std::hex << at(f, tx + dx, ty + dy);
        // Offsets -1 and 24 are the first pixels outside on each side, which catches a tile drawn
        // too large.
        for (auto [dx, dy] : {std::pair{-1, 10}, {24, 10}, {10, -1}, {10, 24}})
            EXPECT_FALSE(near(at(f, tx + dx, ty + dy), kTile)) << dx << "," << dy;
    }
}

// The HUD over the same frame, its images drawn in code as flat colours.
class HudFrameHeadlessTest : public WorldFrameHeadlessTest {
protected:
    // Each HUD part has its own flat colour, so a single sampled pixel tells which image was drawn
    // on top there.
    static constexpr int32_t kPanel = 0x303030, kHp = 0xE02020, kLost = 0xF0F020, kMp = 0x2040F0,
                             kChat = 0x20C0C0;
    // Writes a one-colour picture at the current zoom and loads it through the game's own loader,
    // whose path leaves out the res and zoom directories. The size arguments are unscaled.
    std::shared_ptr<Image> flat(const std::string& name, int32_t w, int32_t hgt, int32_t rgb) {
        const std::string rel = "res/x" + std::to_string(z) + "/hud/" + name;
        tsupport::writePng(h.resourceRoot(), rel, w * z, hgt * z,
                           tsupport::makePixels(w * z, hgt * z, [&](int, int) { return rgba(rgb); }));
        return GameCanvas::loadImage("/hud/" + name + ".png");
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WorldFrameHeadlessTest::SetUp());
        WorldScreen::imgHudPanel = flat("panel", 160, 40, kPanel);
        WorldScreen::imgHpBar = flat("hp", 66, 10, kHp);
        WorldScreen::imgHpLost = flat("lost", 66, 10, kLost);
        WorldScreen::imgMpBar = WorldScreen::imgMpLost = flat("mp", 59, 6, kMp);
        WorldScreen::imgPcChatButton = WorldScreen::imgPcChatButtonPressed = flat("chat", 34, 34, kChat);
        ASSERT_TRUE(WorldScreen::imgHpBar && WorldScreen::imgPcChatButton);
        WorldScreen::initHudMetrics();
        WorldScreen::hudState = 1;
        WorldScreen::runningTexts.removeAllElements();
        WorldScreen::serverChatOn = true;
        Main::isPC = true;
        GameCanvas::isTouch = GameCanvas::isWide240 = true;
        // Live health is 50 of 100 while the bar still shows 80, so the frame must hold both a
        // live part and a lost part.
        hero->maxHp = 100;
        hero->hp = 50;
        world->shownHp = 80;
        // Mana is full and equal to its shown value, so that bar has no lost part.
        hero->maxMp = hero->mp = 10;
        world->shownMp = 10;
        hero->task = std::make_shared<TaskInfo>();
        hero->task->taskId = 0;
        placeCamera(24, 0);
    }
    // The fixed step may move the camera and let the shown health catch up with the real one, so
    // both are put back before painting. The last bean lies 20 seconds in the past so that the
    // bean button, where it is drawn, is full.
    engine::FrameImage paintOnce() {
        h.fixedStep();
        placeCamera(24, 0);   // the step's own camera and bar work put back
        world->shownHp = 80;
        world->lastBeanTime = SysUtil::currentTimeMillis() - 20000;
        h.frame();
        return h.readFrame();
    }
};

TEST_F(HudFrameHeadlessTest, BarsChatButtonRunningTextAndNoSkillBarDuringTheFirstTask) {
    const int32_t H = GameCanvas::height;
    const engine::FrameImage f = paintOnce();
    // The 66-pixel health bar starts at x = 83. Half of it is 33 pixels, 83 to 115, in the live
    // colour.
    for (int32_t x : {83, 100, 115}) EXPECT_TRUE(near(at(f, x, 9), kHp)) << x << " " << std::hex << at(f, x, 9);
    // At 80 percent the bar is 52 whole pixels long, so the lost part runs from 116 to 134; at 140
    // the bare panel shows again.
    for (int32_t x : {116, 125, 134}) EXPECT_TRUE(near(at(f, x, 9), kLost)) << x << " " << std::hex << at(f, x, 9);
    EXPECT_TRUE(near(at(f, 140, 9), kPanel)) << std::hex << at(f, 140, 9);
    // 17 is half of the 34-pixel button, so the sample is its centre.
    const int32_t cx = WorldScreen::chatButtonX + 17, cy = WorldScreen::chatButtonY + 17;
    EXPECT_TRUE(near(at(f, cx, cy), kChat)) << std::hex << at(f, cx, cy);
    // task 0: no skill bar, so no bean button (its level fill is full white long after a bean)
    const int32_t bx = WorldScreen::beanButtonX + 12, by = WorldScreen::beanButtonY + 26;
    EXPECT_FALSE(near(at(f, bx, by), 0xFFFFFF)) << std::hex << at(f, bx, by);

    // a running text queued off to the right: its band halves what lies beneath
    const int32_t beneath = at(f, 5, H - 6);
    WorldScreen::setRunningText("news");
    // Starting the text at the right edge keeps its letters away from x = 5, so the sample there
    // sees the band alone.
    WorldScreen::runningTextX = GameCanvas::width;
    const engine::FrameImage g = paintOnce();
    // Halves each channel on its own: the shift takes one bit more than the channel's place, and
    // 0x7F drops bits that slide in from the channel above. 0x4D9677 becomes 0x264B3B.
    const int32_t half = ((beneath >> 17 & 0x7F) << 16) | ((beneath >> 9 & 0x7F) << 8) | (beneath >> 1 & 0x7F);
    EXPECT_TRUE(near(at(g, 5, H - 6), half)) << std::hex << at(g, 5, H - 6) << " vs " << beneath;

    // past the first task the bar shows
    hero->task->taskId = 3;
    // The same point that was not white under task 0 must now be white, which shows that the task
    // id made the difference.
    const engine::FrameImage k = paintOnce();
    EXPECT_TRUE(near(at(k, bx, by), 0xFFFFFF)) << std::hex << at(k, bx, by);
}

TEST_F(HudFrameHeadlessTest, TheBeanButtonShowsTheBeansTheBagMessageCounted) {
    constexpr int16_t kBean = 22, kRing = 23;
    // A copy, put back at the end, because the table is static and the two templates added here
    // would otherwise reach later tests.
    const auto savedTemplates = ItemTemplateTable::templates;
    ItemTemplateTable::add(std::make_shared<ItemTemplate>(kBean, 6, 0, "bean", "", 0, 0, 0, 0, false));
    ItemTemplateTable::add(std::make_shared<ItemTemplate>(kRing, 32, 0, "ring", "", 0, 0, 0, 0, false));
    // Task 0 hides the skill bar and the bean button with it, so there would be no number to find.
    hero->task->taskId = 3;
    // ITEM_BAG, the whole bag: two stacks of beans, an empty slot and a ring.
    ByteWriter w;
    w.writeByte(0);
    w.writeByte(4);
    for (const auto& [id, quantity] : {std::pair<int16_t, int32_t>{kBean, 5}, {-1, 0}, {kBean, 7}, {kRing, 3}}) {
        w.writeShort(id);
        // An id of -1 marks an empty slot and ends it: quantity, texts and the last byte follow
        // only for a real item.
        if (id < 0) continue;
        w.writeInt(quantity);
        w.writeUTF("a");
        w.writeUTF("b");
        w.writeByte(0);
    }
    GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(int8_t{-36}, w.getData()));
    // The empty slot keeps its place, so the bag has four entries although three hold items.
    ASSERT_EQ(hero->bagItems.size(), 4u);

    engine::RecordingPainter painter{GameCanvas::width * z, GameCanvas::height * z};
    // The painter is a local object, so the pointer must be cleared again before it goes out of
    // scope.
    GraphicsContext::setPainter(&painter);
    paintOnce();
    GraphicsContext::setPainter(nullptr);
    // The number is centred on x0 + 20 with its top at y0 + 15 (a label's box is centred on its anchor).
    std::vector<std::string> numbers;
    for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Label)) {
        // Recorded boxes are in scaled pixels; dividing by z brings them to the unscaled
        // coordinates of the button.
        const float cx = (r.screen.x + r.screen.w / 2) / static_cast<float>(z), top = r.screen.y / static_cast<float>(z);
        if (std::abs(cx - (WorldScreen::beanButtonX + 20)) <= 2 && std::abs(top - (WorldScreen::beanButtonY + 15)) <= 3)
            numbers.push_back(r.text);
    }
    // 5 + 7 beans make 12; the 3 rings are left out. Comparing the whole list also fails if a
    // second label lies at that place.
    EXPECT_EQ(numbers, std::vector<std::string>{"12"});
    hero->bagItems.clear();
    WorldScreen::beanCount = 0;
    ItemTemplateTable::templates = savedTemplates;
}

// The weather over the same frame: a front rain drop and the ship, their pictures drawn in code.
class WeatherFrameHeadlessTest : public WorldFrameHeadlessTest {
protected:
    static constexpr int32_t kDrop = 0xE01010, kShip = 0x10E010;
    // Unlike flat, this just writes the file; loading is left to the weather effects when they are
    // constructed.
    void picture(const std::string& name, int32_t w, int32_t hgt, int32_t rgb) {
        tsupport::writePng(h.resourceRoot(), "res/x" + std::to_string(z) + "/bg/" + name, w * z, hgt * z,
                           tsupport::makePixels(w * z, hgt * z, [&](int, int) { return rgba(rgb); }));
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WorldFrameHeadlessTest::SetUp());
        picture("mua1", 3, 10, kDrop);
        picture("ship", 40, 20, kShip);
        WeatherEffects::reset();
        // Cleared so that the effects built in the test have to load the pictures just written,
        // not keep images from before.
        WeatherEffects::rainFrontImage = WeatherEffects::shipImage = nullptr;
    }
    // The effect list and its images are static, so they are dropped here, before the base fixture
    // is torn down.
    void TearDown() override {
        WeatherEffects::reset();
        WeatherEffects::rainFrontImage = WeatherEffects::shipImage = WeatherEffects::rainBackImage =
            WeatherEffects::rainSplashImage = WeatherEffects::exhaustImage = nullptr;
        WorldFrameHeadlessTest::TearDown();
    }
};

TEST_F(WeatherFrameHeadlessTest, AFrontDropAndTheShipShowInTheirColours) {
    ASSERT_EQ(z, 2);
    auto rain = std::make_shared<WeatherEffects>(WeatherEffects::RAIN);
    auto ship = std::make_shared<WeatherEffects>(WeatherEffects::SHIP);
    ASSERT_TRUE(WeatherEffects::rainFrontImage && WeatherEffects::shipImage);
    WeatherEffects::list.addElement(rain);
    WeatherEffects::list.addElement(ship);
    placeCamera(24, 40);
    // one front drop and the ship, in world pixels
    rain->xs = {84};
    rain->ys = {100};
    rain->dropLayer = {2};
    rain->landed = {false};
    rain->frames = {1};
    ship->shipX = 164;
    ship->shipY = 140;
    ship->shipFlying = false;
    ship->shipInterval = 7919;
    // No fixed step runs before this frame, so the drop and the ship are painted exactly where
    // they were put.
    h.frame();
    const engine::FrameImage f = h.readFrame();
    // the drop's top left at (84 - 24, 100 - 40); the ship centred at (140, 100)
    EXPECT_TRUE(near(at(f, 61, 64), kDrop)) << std::hex << at(f, 61, 64);
    // The drop is 3 pixels wide from x = 60, so it ends at 62 and 64 lies outside it.
    EXPECT_FALSE(near(at(f, 64, 64), kDrop));
    EXPECT_TRUE(near(at(f, 140, 100), kShip)) << std::hex << at(f, 140, 100);
    // The 40 x 20 ship centred at (140, 100) covers x 120 to 159 and y 90 to 109: (121, 91) is
    // just inside its corner and 118 just outside its left edge.
    EXPECT_TRUE(near(at(f, 121, 91), kShip));
    EXPECT_FALSE(near(at(f, 118, 100), kShip));
}

}  // namespace
