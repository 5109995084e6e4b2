// Popup boxes: the general frame painter at odd sizes (tiled and drawn), the floating boxes'
// geometry near the map's edges, their reveal by task, their press countdown and their paint.
#include <climits>

#include "dialog_fixture.h"
#include "ui/ChatPopup.h"
#include "ui/HintArrow.h"
#include "ui/PopupBox.h"
#include "world/TileMap.h"

namespace dialogtest {
namespace {

// PopupBox, HintArrow and TileMap keep these settings in static members, which outlive a test, so
// SetUp assigns them afresh before each one.
class PopupTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        sizeCanvas(240, 320);
        TileMap::tilesWide = 100;
        // The lambda reads the fixture's world at the moment it is called, so a test can change a
        // field of world and see the effect at the box's next update without installing a new
        // view.
        PopupBox::worldView = [this] { return world; };
        HintArrow::setVisible(true);
        // Ten by eighty pixels give eight tiles of 10 x 10, told apart by source rows 0 to 70. The
        // two strips are separate images so that the texture shows which one was used.
        PopupBox::stripImage = image(10, 80);
        PopupBox::stripImageHighlighted = image(10, 80);
        PopupBox::cornerImage = image(7, 6);
    }
    // Tiles of the strip as (source y, x, y), the fill as (-1, x, y) with its size kept aside.
    using Tile = std::tuple<int32_t, int32_t, int32_t>;
    // The result keeps the order of the draws, so comparing it with an expected list also fixes
    // what is painted over what.
    std::vector<Tile> tiles(const std::shared_ptr<Image>& strip) const {
        std::vector<Tile> out;
        for (const Draw& d : draws()) {
            if (d.texture == strip->texture->id()) out.emplace_back(d.sourceY, d.x, d.y);
            if (fillColour(d)) out.emplace_back(-1, d.x, d.y);
        }
        return out;
    }
    PopupBox::WorldView world;
};

// The right corners start at 35 - 10 = 25 and the lower ones at 47 - 10 = 37. Edge tiles are not
// cut: the 15 pixels across take two tiles, the second reaching 5 pixels into the right corner,
// and the 27 pixels down take three, the last reaching 3 pixels into the lower corner. The fill is
// exactly the inside, 15 x 27.
TEST_F(PopupTest, TiledFrameOf35By47OverlapsItsCornersWithWholeEdgeTiles) {
    const int32_t x = 100, y = 40;
    painter.clearRecords();
    PopupBox::paintFrame(*Main::g, x, y, 35, 47, 0, true);
    const std::vector<Tile> expected = {
        {0, x, y},        {20, x + 25, y},      {50, x, y + 37},      {70, x + 25, y + 37},   // corners
        {10, x + 10, y},  {10, x + 20, y},                                                    // top
        {30, x, y + 10},  {30, x, y + 20},      {30, x, y + 30},                              // left
        {60, x + 10, y + 37}, {60, x + 20, y + 37},                                           // bottom
        {40, x + 25, y + 10}, {40, x + 25, y + 20}, {40, x + 25, y + 30},                     // right
        {-1, x + 10, y + 10},                                                                 // fill
    };
    EXPECT_EQ(tiles(PopupBox::stripImage), expected);
    const std::vector<Draw> f = fills();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(std::make_pair(f[0].w, f[0].h), std::make_pair(15, 27));
    EXPECT_TRUE(isColour(f[0], 0xFFE5C7));
}

// The edge counts are for a single side, so the test doubles them. fill is false once either size
// is 20 or less, because two corners already use up that length.
struct FrameRow {
    int32_t w, h;
    int32_t edgesAcross, edgesDown;
    bool fill;
};

TEST_F(PopupTest, TiledFrameAtAnySizeDrawsCornersWholeEdgesAndAFillOnlyWhenThereIsAnInside) {
    // Tile counts round up: 21 - 20 = 1 pixel needs one tile, 31 - 20 = 11 need two, 100 - 20 = 80
    // need eight. Below 20 the difference is negative and must give no tiles, while the four
    // corners are still drawn.
    const FrameRow rows[] = {
        {20, 20, 0, 0, false}, {21, 20, 1, 0, false}, {30, 31, 1, 2, true}, {100, 25, 8, 1, true},
        {10, 10, 0, 0, false}, {3, 7, 0, 0, false},   {0, 0, 0, 0, false},
    };
    for (const FrameRow& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
        // For a tiled frame this argument picks the strip and its fill colour together; a drawn
        // frame takes the fill colour itself in the same place.
        for (const int32_t style : {0, 1}) {
            painter.clearRecords();
            PopupBox::paintFrame(*Main::g, 5, 5, r.w, r.h, style, true);
            const std::shared_ptr<Image>& used = style == 1 ? PopupBox::stripImageHighlighted : PopupBox::stripImage;
            const std::shared_ptr<Image>& other = style == 1 ? PopupBox::stripImage : PopupBox::stripImageHighlighted;
            EXPECT_TRUE(drawsOf(other).empty());
            int32_t corners = 0, across = 0, down = 0;
            for (const Draw& d : drawsOf(used)) {
                // Source rows 0, 20, 50 and 70 are the corners, 10 and 60 the top and bottom
                // edges, 30 and 40 the left and right edges.
                if (d.sourceY == 0 || d.sourceY == 20 || d.sourceY == 50 || d.sourceY == 70) ++corners;
                if (d.sourceY == 10 || d.sourceY == 60) ++across;
                if (d.sourceY == 30 || d.sourceY == 40) ++down;
            }
            EXPECT_EQ(corners, 4);
            EXPECT_EQ(across, 2 * r.edgesAcross);
            EXPECT_EQ(down, 2 * r.edgesDown);
            const std::vector<Draw> f = fills();
            ASSERT_EQ(f.size(), r.fill ? 1u : 0u);
            if (r.fill) {
                EXPECT_TRUE(isColour(f[0], style == 1 ? 0xB7E8B0 : 0xFFE5C7));
            }
        }
    }
}

TEST_F(PopupTest, DrawnFrameAtAnOddSizeHasItsFillsAndFourCorners) {
    painter.clearRecords();
    PopupBox::paintFrame(*Main::g, 10, 20, 35, 23, 0xFFFFFF, false);
    // Each colour is a cross of two bars that leaves the corner areas to the corner image. The
    // black bars span the full 35 and 23 pixels; the white ones stop a pixel short at both ends,
    // 35 - 2 = 33 and 23 - 2 = 21. White must come second, or the black would cover it.
    const std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>> expected = {
        {0, 16, 20, 22, 23}, {0, 10, 26, 35, 12}, {0xFFFFFF, 16, 21, 23, 21}, {0xFFFFFF, 11, 26, 33, 11}};
    const std::vector<Draw> f = fills();
    ASSERT_EQ(f.size(), expected.size());
    for (size_t i = 0; i < f.size(); ++i) {
        const auto& [rgb, x, y, w, h] = expected[i];
        EXPECT_TRUE(isColour(f[i], rgb)) << i;
        EXPECT_EQ(std::make_tuple(f[i].x, f[i].y, f[i].w, f[i].h), std::make_tuple(x, y, w, h)) << i;
    }
    std::vector<std::pair<int32_t, int32_t>> corners;
    for (const Draw& d : drawsOf(PopupBox::cornerImage)) corners.emplace_back(d.x, d.y);
    // The 7 x 6 image puts the right corners at 10 + 35 - 7 = 38 and the lower ones at 20 + 23 - 6
    // = 37.
    EXPECT_EQ(corners, (std::vector<std::pair<int32_t, int32_t>>{{10, 20}, {38, 20}, {10, 37}, {38, 37}}));

    // Too small for an inside: no negative fills, the corners still come.
    painter.clearRecords();
    // The bars above lose up to 13 pixels of width and 12 of height, more than this 4 x 2 box has.
    PopupBox::paintFrame(*Main::g, 10, 20, 4, 2, 0xFFFFFF, false);
    for (const Draw& d : fills()) EXPECT_TRUE(d.w >= 0 && d.h >= 0);
    EXPECT_EQ(drawsOf(PopupBox::cornerImage).size(), 4u);
}

// Nine and ten characters lie on either side of the change from a base width of 60 to one of 100.
// The text wraps at 10 less than the base.
TEST_F(PopupTest, BaseWidthAndWrapFollowTheTextLength) {
    const std::string nine = "Exit Lang";   // 9 characters
    const std::string ten = "Exit Langs";   // 10
    PopupBox a(nine, 500, 300), b(ten, 500, 300);
    EXPECT_EQ(a.baseWidth, 60);
    EXPECT_EQ(a.lines, BitmapFont::boldBrown->splitToWidth(nine, 50));
    EXPECT_EQ(b.baseWidth, 100);
    EXPECT_EQ(b.lines, BitmapFont::boldBrown->splitToWidth(ten, 90));
    // Vietnamese letters count once each.
    PopupBox c("Làng Lá", 500, 300);
    EXPECT_EQ(c.baseWidth, 60);

    ASSERT_EQ(a.lines.size(), 1u);
    // The box starts half its base plus one, 31, left of the anchor, and 12 for its one line plus
    // 18 above it. The width is 60 + 2 = 62 raised to the next ten.
    EXPECT_EQ(std::make_tuple(a.x, a.y, a.w, a.h), std::make_tuple(500 - 31, 300 - 12 - 18, 70, 30));

    // On a canvas of 128 the same short text takes the whole canvas width as its base; 128 + 2 =
    // 130 is a multiple of ten already.
    sizeCanvas(128, 160);
    PopupBox narrow(nine, 500, 300);
    EXPECT_EQ(narrow.baseWidth, 128);
    EXPECT_EQ(narrow.w, 130);
}

// x0 is the anchor given to the constructor, x the left edge expected after the box has been moved
// clear.
struct EdgeRow {
    int32_t x0;
    int32_t x;
};

// Steps are two pixels, so the start decides whether a box ends on an odd or even x. Anchor -1
// starts at -32 and climbs to 32. Anchor 2375 starts at 2344, whose right edge 2414 is not below
// 2370; 2298 + 70 = 2368 is the first that is. Anchor 2390 starts at 2359, loses 41 and steps from
// 2318 to 2298.
TEST_F(PopupTest, BoxesKeepClearOfTheMapEdges) {
    // A one-line 9-character box: B = 60, w = 70; the map is 2400 pixels wide.
    const EdgeRow rows[] = {
        {24, 24 - 31 + 35 + 30},   // at the left edge: moved right by w/2 + 30
        {25, 32},                   // -6 stepped up by 2 to the first x of 31 or more
        {-1, 32},                   // outside the left band: only the stepping
        {0, 34},
        {1000, 1000 - 31},
        {2375, 2298},               // 2344 is not clear of 2370: stepped back
        {2390, 2298},               // right band: w/2 + 6 to the left, then the stepping
    };
    for (const EdgeRow& r : rows) {
        SCOPED_TRACE(r.x0);
        PopupBox b("Exit Lang", r.x0, 300);
        EXPECT_EQ(b.x, r.x);
    }
}

// Taking two pixels at a time from INT32_MAX would need about a billion rounds, so the distance
// has to be computed, with the same result as stepping.
TEST_F(PopupTest, FarAwayServerPositionsStepInOneGo) {
    const int64_t limit = 100 * 24 - 30;
    for (const int32_t x0 : {INT32_MAX / 2, INT32_MAX}) {
        SCOPED_TRACE(x0);
        PopupBox b("Exit Lang", x0, 300);
        EXPECT_LT(static_cast<int64_t>(b.x) + b.w, limit);
        // One step further right would already touch the limit, so the box was not moved back more
        // than needed. The sums are 64-bit so that a wrong, huge x cannot overflow the check.
        EXPECT_GE(static_cast<int64_t>(b.x) + b.w + 2, limit);
    }
    for (const int32_t x0 : {INT32_MIN / 2, INT32_MIN}) {
        SCOPED_TRACE(x0);
        PopupBox b("Exit Lang", x0, INT32_MIN);
        // Either value is right, depending on whether the start was odd or even.
        EXPECT_TRUE(b.x == 31 || b.x == 32) << b.x;
        EXPECT_GE(b.y, -PopupBox::kCoordLimit);
    }
}

// Here the width comes from the measured text, not from its character count, and the given lines
// are kept as they are, without wrapping.
TEST_F(PopupTest, SetTextTakesTheWidestLine) {
    PopupBox b("", 0, 0);
    const std::vector<std::string> lines = {"Seed", "Ripe in 5 minutes"};
    b.setText(lines, 1000, 400);
    const int32_t widest = BitmapFont::boldBrown->getWidth("Ripe in 5 minutes");
    EXPECT_EQ(b.baseWidth, widest + 20);
    EXPECT_EQ(b.lines, lines);
    EXPECT_EQ(b.y, 400 - 24 - 18);
    EXPECT_EQ(b.h, 40);   // 37 raised to 40
    EXPECT_EQ(b.w % 10, 0);
    EXPECT_GE(b.w, widest + 22);
}

TEST_F(PopupTest, TappedBoxShowsPressedForTenTicksThenPerformsOnce) {
    auto box = std::make_shared<PopupBox>("Exit Lang", 1000, 300);
    box->command = command("go", 4);
    PopupBox::add(box);
    // Setting the timer by hand stands for the tap. The command runs on the update that takes it
    // from 1 to 0, and a timer at rest must not run it again.
    box->pressTimer = PopupBox::kPressTicks;
    for (int32_t t = 1; t <= 9; ++t) PopupBox::updateAll();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(box->pressTimer, 1);
    PopupBox::updateAll();
    EXPECT_EQ(log, (Log{"perform 4"}));
    for (int32_t t = 0; t < 20; ++t) PopupBox::updateAll();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(PopupTest, HiddenExitBoxShowsAfterFiftyTicksWithoutATaskAndHoldsTheHintArrowMeanwhile) {
    PopupBox b("Exit Lang", 1000, 300);
    b.followsTask = true;
    b.visible = false;
    // This makes 49 updates; the one after the loop is the fiftieth and reveals the box.
    for (int32_t t = 1; t < 50; ++t) {
        b.update();
        EXPECT_FALSE(HintArrow::visible) << t;
        HintArrow::setVisible(true);   // each waiting tick hides it again
    }
    EXPECT_FALSE(b.visible);
    b.update();
    EXPECT_TRUE(b.visible);
    EXPECT_TRUE(HintArrow::visible);
    HintArrow::setVisible(false);
    b.update();   // a shown box leaves it alone
    EXPECT_FALSE(HintArrow::visible);

    // With another task the box counts the same but leaves the hint arrow alone.
    world.hasTask = true;
    world.taskId = 3;
    HintArrow::setVisible(true);
    PopupBox c("Exit Lang", 1000, 300);
    c.followsTask = true;
    c.visible = false;
    for (int32_t t = 1; t < 50; ++t) c.update();
    EXPECT_FALSE(c.visible);
    EXPECT_TRUE(HintArrow::visible);
    HintArrow::setVisible(false);
    c.update();
    EXPECT_TRUE(c.visible);
    EXPECT_FALSE(HintArrow::visible);
}

// The rows share one box and depend on their order: step 1 brings it back so that the next row can
// show it being hidden. Step 7 follows a visible state, so that row shows that 7 does not hide the
// box, not that it would reveal a hidden one.
TEST_F(PopupTest, FirstTaskShowsExitBoxesOnlyInStepOne) {
    world.hasTask = true;
    world.taskId = 0;
    PopupBox b("Exit Lang", 1000, 300);
    b.followsTask = true;
    const std::pair<int32_t, bool> steps[] = {{1, true}, {0, false}, {1, true}, {2, false}, {6, false},
                                              {1, true}, {5, false}, {9, false}, {1, true}, {7, true}};
    for (const auto& [step, visible] : steps) {
        SCOPED_TRACE(step);
        world.taskStep = step;
        b.update();
        EXPECT_EQ(b.visible, visible);
    }
    // A box that is not a map exit ignores the task.
    PopupBox plain("Seeds", 1000, 300);
    world.taskStep = 0;
    plain.update();
    EXPECT_TRUE(plain.visible);
}

// In task 0 the camera decides: 240 + 728 = 968 is left of the box at 969, so it is out of view.
// In task 2 the hero's distance from the centre decides: 1104 and 904 are exactly 100 away and
// still count as near, 1105 does not.
TEST_F(PopupTest, OffScreenByCameraInTheFirstTaskElseByTheHerosX) {
    PopupBox b("Exit Lang", 1000, 300);   // x 969, w 70, y 270, h 30: centre x 1004
    world.cameraY = 100;
    world.hasTask = true;
    world.taskId = 0;
    world.cameraX = 800;
    b.update();
    EXPECT_FALSE(b.offScreen);
    world.cameraX = 969 - 241;   // 240 + camera x < box x
    b.update();
    EXPECT_TRUE(b.offScreen);

    world.taskId = 2;
    world.heroX = 1104;
    b.update();
    EXPECT_FALSE(b.offScreen);
    world.heroX = 1105;
    b.update();
    EXPECT_TRUE(b.offScreen);
    world.heroX = 904;
    b.update();
    EXPECT_FALSE(b.offScreen);
    // The hero stays at 904, which was near enough a moment ago, so the height alone puts the box
    // off screen.
    world.cameraY = 301;   // the box's bottom (300) is above the view
    b.update();
    EXPECT_TRUE(b.offScreen);
}

TEST_F(PopupTest, PaintFillsHalfDarkOrWhiteWhenPressedAndSkipsHiddenBoxes) {
    world.heroX = 1000;
    world.backdropOffset = -20;
    PopupBox b("Exit Lang", 1000, 300);
    // The update refreshes offScreen before painting; the hero at 1000 is only 4 pixels from the
    // box's centre.
    b.update();
    painter.clearRecords();
    b.paint(*Main::g);
    std::vector<Draw> f = fills();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_TRUE(isColour(f[0], 0x000000));
    // The backdrop offset is subtracted from y: 270 - (-20) = 290.
    EXPECT_EQ(std::make_tuple(f[0].x, f[0].y, f[0].w, f[0].h), std::make_tuple(969, 290, 70, 30));
    if (GraphicsContext::zoomLevel > 1) {
        EXPECT_EQ(labels(), (std::vector<std::string>{"Exit Lang"}));
    }

    b.pressTimer = 3;
    painter.clearRecords();
    b.paint(*Main::g);
    f = fills();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_TRUE(isColour(f[0], 0xFFFFFF));

    b.visible = false;
    painter.clearRecords();
    b.paint(*Main::g);
    EXPECT_TRUE(painter.records.empty());

    b.visible = true;
    ChatPopup::current = std::make_shared<ChatPopup>();
    // The records are still empty from the hidden box, so they need no clearing. While a chat
    // popup is current, even a visible box paints nothing.
    b.paint(*Main::g);
    EXPECT_TRUE(painter.records.empty());
    // The pointer is static; left set, it would keep the box below from painting for the wrong
    // reason.
    ChatPopup::current = nullptr;

    PopupBox empty("", 1000, 300);
    empty.update();
    empty.paint(*Main::g);
    EXPECT_TRUE(painter.records.empty());
}

}  // namespace
}  // namespace dialogtest
