// The soft-key bar: the three slots, the pressed button, which commands paint themselves,
// and the framed boxes at their corners.
#include "dialog_fixture.h"
#include "ui/SoftKeyBar.h"
#include "world/WorldScreen.h"

namespace dialogtest {
namespace {

// The tests recognise buttons by texture, so the normal, pressed and command-frame images are
// separate objects even where their sizes agree.
class BarTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        sizeCanvas(240, 320);
        WorldScreen::imgButtonL = image(70, 26);
        WorldScreen::imgButtonLFocus = image(70, 26);
        Command::frameLeft = image(10, 24);
        Command::frameMid = image(10, 24);
        Command::frameRight = image(10, 24);
    }
    // (kind, x, y) of each button drawn: 'n' normal, 'p' pressed, 'f' a command's own frame.
    std::vector<std::tuple<char, int32_t, int32_t>> buttons() const {
        std::vector<std::tuple<char, int32_t, int32_t>> out;
        for (const Draw& d : draws()) {
            if (d.texture == WorldScreen::imgButtonL->texture->id()) out.emplace_back('n', d.x, d.y);
            if (d.texture == WorldScreen::imgButtonLFocus->texture->id()) out.emplace_back('p', d.x, d.y);
            if (d.texture == Command::frameLeft->texture->id()) out.emplace_back('f', d.x, d.y);
        }
        return out;
    }
    // Clearing first means that buttons() and labels() report this one paint and nothing from an
    // earlier call.
    void paint(const std::shared_ptr<Command>& l, const std::shared_ptr<Command>& c,
               const std::shared_ptr<Command>& r) {
        painter.clearRecords();
        SoftKeyBar().paintCommands(*Main::g, l, c, r);
    }
};

// The slots are a pixel in from either side of the 240 wide canvas: 1 on the left and 240 - 71 =
// 169 on the right, where a 70 wide button ends at 239. The centre one starts at 120 - 35 = 85.
TEST_F(BarTest, SoftKeysSitInTheirSlotsAndThePressedOneShowsPressed) {
    const int32_t top = 320 - GameScreen::commandHeight - 1;
    // -1 means that no key is pressed; 0, 1 and 2 are the left, centre and right slots.
    GameScreen::pressedSoftKey = -1;
    paint(command("Menu", 1), command("Select", 2), command("Exit", 3));
    using B = std::vector<std::tuple<char, int32_t, int32_t>>;
    EXPECT_EQ(buttons(), (B{{'n', 1, top}, {'n', 120 - 35, top}, {'n', 240 - 71, top}}));
    if (GraphicsContext::zoomLevel > 1) {
        EXPECT_EQ(labels(), (std::vector<std::string>{"Menu", "Select", "Exit"}));
    }

    const char* names[] = {"left", "centre", "right"};
    for (int32_t pressed = 0; pressed < 3; ++pressed) {
        SCOPED_TRACE(names[pressed]);
        GameScreen::pressedSoftKey = pressed;
        paint(command("Menu", 1), command("Select", 2), command("Exit", 3));
        const B got = buttons();
        ASSERT_EQ(got.size(), 3u);
        for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(std::get<0>(got[i]), i == pressed ? 'p' : 'n');
    }
    // pressedSoftKey is static, so it is put back for the tests that follow.
    GameScreen::pressedSoftKey = -1;
}

// A null command and an empty caption both leave the slot bare, and an image on the command does
// not change that.
TEST_F(BarTest, MissingOrEmptyCaptionsPaintNothing) {
    auto withImage = command("", 2);
    withImage->image = image(20, 20);
    paint(nullptr, withImage, command("", 3));
    EXPECT_TRUE(painter.records.empty());
}

// A command with a position of its own is drawn there with its own frame instead of the slot's
// button. The left slot accepts x from 0, the other two only from 1, and all three need y above 0,
// so y = 0 and y = -3 fall back to the slot.
TEST_F(BarTest, OnlyTheLeftSlotLetsACommandAtXZeroPaintItself) {
    const int32_t top = 320 - GameScreen::commandHeight - 1;
    auto at = [&](const std::string& caption, int32_t x, int32_t y) {
        auto c = command(caption, 1);
        c->x = x;
        c->y = y;
        return c;
    };
    using B = std::vector<std::tuple<char, int32_t, int32_t>>;
    paint(at("A", 0, 40), at("B", 0, 40), at("C", 0, 40));
    EXPECT_EQ(buttons(), (B{{'f', 0, 40}, {'n', 120 - 35, top}, {'n', 240 - 71, top}}));
    // From x = 1 (with y of at least 1) every slot lets it paint itself; y = 0 never does.
    paint(at("A", 5, 40), at("B", 1, 50), at("C", 150, 60));
    EXPECT_EQ(buttons(), (B{{'f', 5, 40}, {'f', 1, 50}, {'f', 150, 60}}));
    paint(at("A", 5, 0), nullptr, at("C", 150, -3));
    EXPECT_EQ(buttons(), (B{{'n', 1, top}, {'n', 240 - 71, top}}));
}

// The second fill lies one pixel inside the first, 30 - 2 = 28 by 40 - 2 = 38, and leaves a border
// of the first colour. In the other order the border colour would cover everything.
TEST_F(BarTest, FlatFrameIsTwoFills) {
    painter.clearRecords();
    SoftKeyBar::paintFrame(10, 20, 30, 40, *Main::g);
    const std::vector<Draw> f = fills();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_TRUE(isColour(f[0], 0x664400));
    EXPECT_EQ(std::make_tuple(f[0].x, f[0].y, f[0].w, f[0].h), std::make_tuple(10, 20, 30, 40));
    EXPECT_TRUE(isColour(f[1], 0xDAC9B4));
    EXPECT_EQ(std::make_tuple(f[1].x, f[1].y, f[1].w, f[1].h), std::make_tuple(11, 21, 28, 38));
}

struct SizeRow {
    int32_t w, h;
};

TEST_F(BarTest, RoundedBoxAndDialogFramePutTheirCornersAtAnySize) {
    GameCanvas::frameImages[2] = image(16, 16);
    // The widths run 10, 12, 14 and so on to 20, so a corner placed with another image's width
    // lands in the wrong spot and fails.
    for (int32_t i = 0; i < 6; ++i) SoftKeyBar::cornerImages[static_cast<size_t>(i)] = image(10 + 2 * i, 8);
    // The last two sizes are smaller than the corner images. The right corners then start left of
    // the left ones, as at width 0 with 30 + 1 - 16 = 15, and the same formulas must still hold.
    const SizeRow rows[] = {{100, 69}, {37, 21}, {5, 3}, {0, 0}};
    for (const SizeRow& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
        const int32_t x = 30, y = 50;
        painter.clearRecords();
        SoftKeyBar::paintBox(x, y, r.w, r.h, *Main::g);
        const std::vector<Draw> c = drawsOf(GameCanvas::frameImages[2]);
        ASSERT_EQ(c.size(), 4u);
        EXPECT_EQ(std::make_pair(c[0].x, c[0].y), std::make_pair(x, y));
        // The right and lower corners reach one pixel past the given size: at width 100 the image
        // starts at 115 and its last column is 130, which is x + w.
        EXPECT_EQ(std::make_pair(c[1].x, c[1].y), std::make_pair(x + r.w + 1 - 16, y));
        EXPECT_EQ(std::make_pair(c[2].x, c[2].y), std::make_pair(x, y + r.h + 1 - 16));
        EXPECT_EQ(std::make_pair(c[3].x, c[3].y), std::make_pair(x + r.w + 1 - 16, y + r.h + 1 - 16));

        painter.clearRecords();
        SoftKeyBar::paintDialogFrame(x, y, r.w, r.h, *Main::g);
        const int32_t d = y + r.h;
        const std::pair<int32_t, int32_t> expected[] = {
            {x - 3, y - 2},                 // goc1, top-left
            {x + r.w + 3 - 14, y - 2},      // goc3, top-right
            {x - 3, d + 3 - 8},             // goc2, bottom-left
            {x + r.w + 4 - 16, d + 2 - 8},  // goc4, bottom-right
            {x + r.w / 2 - 9, y},           // goc5, top centre
            {x + r.w / 2 - 10, d + 1 - 8},  // goc6, bottom centre
        };
        // The expected list goes by position and the images by number, so the second and third
        // entries are swapped: the top-right corner is image index 2, the bottom-left one index 1.
        const size_t order[] = {0, 2, 1, 3, 4, 5};
        for (size_t k = 0; k < 6; ++k) {
            const std::vector<Draw> one = drawsOf(SoftKeyBar::cornerImages[order[k]]);
            ASSERT_EQ(one.size(), 1u) << k;
            EXPECT_EQ(std::make_pair(one[0].x, one[0].y), expected[k]) << k;
        }
        // The insets of the fills exceed a 5 x 3 or 0 x 0 frame, so the sizes have to be held at
        // zero or above.
        for (const Draw& f : fills()) EXPECT_TRUE(f.w >= 0 && f.h >= 0);
    }
}

TEST_F(BarTest, DialogFrameFillsFollowTheLayout) {
    painter.clearRecords();
    SoftKeyBar::paintDialogFrame(35, 100, 170, 80, *Main::g);
    // b = 67: the left fill from x + 18, the right one from x + b + 49, the wide one inside.
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> cream;
    // Fills of other colours are passed over, so only the cream ones and their order are fixed
    // here. The two narrow fills run from 103 to 179 and stick out above and below the wide one,
    // which runs from 106 to 175. Between them, from 88 to 151, is the gap where the top and
    // bottom centre pieces sit.
    for (const Draw& f : fills())
        if (isColour(f, 0xF0E6C3)) cream.emplace_back(f.x, f.y, f.w, f.h);
    const std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> expected = {
        {53, 103, 35, 76}, {151, 103, 44, 76}, {36, 106, 169, 69}};
    EXPECT_EQ(cream, expected);
}

}  // namespace
}  // namespace dialogtest
