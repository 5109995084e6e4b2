// The camera's ease toward its target, its clamps, the visible tiles and the tile map's
// active window around the hero.
#include "world_fixture.h"

namespace worldtest {
namespace {

using WorldCameraTest = WorldTest;

// One row of the ease table: a start, a target and a carried fraction, then the values wanted
// after a single updateCamera call.
struct CameraStep {
    const char* name;
    int32_t tilesWide;
    int32_t camX, targetX, fracX;
    int32_t camY, targetY;
    int32_t wantX, wantFracX, wantSpeedX, wantY;
};

TEST_F(WorldCameraTest, OneStepCoversAQuarterOfTheDistanceInSixteenthsAndThenClamps) {
    // The rows follow from speed = 4 x distance, added to the carried sixteenths; the sum shifted
    // right by 4 moves the camera and the low 4 bits stay. From 100 to 99 the sum is -4, which
    // shifts to -1 and leaves 12. From 30 to 0 it is -120, so the camera goes 8 left to 22, is
    // clamped to 24 and still carries 8. With 5 tiles the right limit is -144, and it wins over
    // the left limit of 24.
    const CameraStep steps[] = {
        {"a quarter of 100", 100, 100, 200, 0, 50, 50, 125, 0, 400, 50},
        {"one pixel back floors through the shift", 100, 100, 99, 0, 50, 50, 99, 12, -4, 50},
        {"the carried sixteenths make a pixel", 100, 100, 101, 12, 50, 50, 101, 0, 4, 50},
        {"left of 24 becomes 24", 100, 30, 0, 0, 50, 50, 24, 8, -120, 50},
        {"a map narrower than the view ends at camMaxX", 5, 30, 0, 0, 0, 0, 24 * 4 - 240, 8, -120, 0},
        {"above the map top becomes 0", 100, 100, 100, 0, 10, -100, 100, 0, 0, 0},
        {"below camMaxY becomes camMaxY", 100, 100, 100, 0, 880, 2000, 100, 0, 0, 24 * 49 - 320},
        {"at the target nothing eases", 100, 300, 300, 7, 40, 40, 300, 7, 0, 40},
    };
    for (const CameraStep& s : steps) {
        SCOPED_TRACE(s.name);
        TileMap::tilesWide = s.tilesWide;
        WorldScreen::initLayout(-1, -1);
        // The camera is set after initLayout, so the step starts from the row's values whatever
        // the layout leaves there.
        WorldScreen::camX = s.camX;
        WorldScreen::camTargetX = s.targetX;
        WorldScreen::camFracX = s.fracX;
        WorldScreen::camY = s.camY;
        WorldScreen::camTargetY = s.targetY;
        WorldScreen::camSpeedX = 0;
        WorldScreen::updateCamera();
        EXPECT_EQ(WorldScreen::camX, s.wantX);
        EXPECT_EQ(WorldScreen::camFracX, s.wantFracX);
        EXPECT_EQ(WorldScreen::camSpeedX, s.wantSpeedX);
        EXPECT_EQ(WorldScreen::camY, s.wantY);
    }
}

TEST_F(WorldCameraTest, VisibleTilesFollowTheCameraAndStopAtTheLastRow) {
    // Camera and target are equal, so the ease adds nothing and the tiles follow from 480 and 856
    // exactly.
    WorldScreen::camX = WorldScreen::camTargetX = 480;
    WorldScreen::camY = WorldScreen::camTargetY = 24 * 49 - 320;
    WorldScreen::updateCamera();
    EXPECT_EQ(WorldScreen::firstTileX, 19);
    EXPECT_EQ(WorldScreen::lastTileX, 19 + 12);
    EXPECT_EQ(WorldScreen::firstTileY, 35);
    EXPECT_EQ(WorldScreen::lastTileY, 49);
}

TEST_F(WorldCameraTest, TheActiveWindowIsHeldInsideTheMapAtItsFarEdges) {
    // Unclamped, the window would start at (2376 - 480) / 24 = 79 and end at 127, past the map's
    // 100 columns, so it is pushed back to 52.
    hero->x = 24 * 99;
    hero->y = 24 * 49;
    WorldScreen::initLayout(-1, -1);
    ASSERT_EQ(TileMap::activeSpanX, 48);
    ASSERT_EQ(TileMap::activeSpanY, 50);   // 14 rows x 4, cut to the map's 50
    WorldScreen::updateCamera();
    EXPECT_EQ(TileMap::activeFirstX, 100 - 48);
    EXPECT_EQ(TileMap::activeLastX, 100);
    EXPECT_EQ(TileMap::activeFirstY, 0);
    EXPECT_EQ(TileMap::activeLastY, 50);

    hero->x = 24 * 30;
    hero->y = 0;
    WorldScreen::updateCamera();
    // Away from the edges the window starts 480 pixels left of the hero: column 10, ending at 58.
    EXPECT_EQ(TileMap::activeFirstX, (24 * 30 - 480) / 24);
    EXPECT_EQ(TileMap::activeLastX, (24 * 30 - 480) / 24 + 48);
    EXPECT_EQ(TileMap::activeFirstY, 0);
}

TEST_F(WorldCameraTest, AScreenOverTheWorldHoldsTheCameraStill) {
    WorldScreen::camX = 100;
    WorldScreen::camTargetX = 500;
    WorldScreen::subScreenActive = true;
    // Without the sub-screen this step would ease a quarter of the 400 pixels, to 200.
    WorldScreen::updateCamera();
    EXPECT_EQ(WorldScreen::camX, 100);
}

}  // namespace
}  // namespace worldtest
