// scripts/demo without a window: the built client and stand-in server, an input script that
// taps Play, fights the walker and opens the main panel; the world's shot probed for the frame's
// colours, the hero and the HUD, the server's log for the fight and the client's for missing
// pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "gfx/BitmapFont.h"
#include "support/DemoArt.h"
#include "support/DemoCues.h"
#include "support/DemoTree.h"
#include "support/DemoTreeArt.h"
#include "support/Harness.h"
#include "support/WorldRoad.h"

namespace {

int countNear(const engine::Texture& t, uint32_t rgb) {
    int n = 0;
    for (const engine::Rgba8& p : t.getPixels()) n += tsupport::nearRgb(p, rgb);
    return n;
}

// Pixels of one colour on row y (from the top) from x0 on, as long as they run unbroken.
int runOf(const engine::Texture& t, int x0, int y, uint32_t rgb) {
    int n = 0;
    for (int x = x0; x < t.width() && tsupport::nearRgb(t.getPixel(x, t.height() - 1 - y), rgb); ++x) ++n;
    return n;
}

// Pixels near rgb in the rectangle [x0, x1) x [y0, y1), y from the top.
int countNearIn(const engine::Texture& t, int x0, int y0, int x1, int y1, uint32_t rgb) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += tsupport::nearRgb(t.getPixel(x, t.height() - 1 - y), rgb);
    return n;
}

// The colour most pixels of the rectangle [x0, x1) x [y0, y1) have, y from the top: the ground
// a text there stands on.
uint32_t groundIn(const engine::Texture& t, int x0, int y0, int x1, int y1) {
    std::map<uint32_t, int> counts;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const engine::Rgba8 p = t.getPixel(x, t.height() - 1 - y);
            ++counts[(uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | p.b];
        }
    uint32_t best = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) best = rgb, most = n;
    return best;
}

// The contrast ratio of two colours by their relative luminance, 1 to 21; text reads well from
// about 4.5.
double contrast(uint32_t a, uint32_t b) {
    const auto luminance = [](uint32_t rgb) {
        const auto linear = [](uint32_t c) {
            const double v = c / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear((rgb >> 16) & 0xFF) + 0.7152 * linear((rgb >> 8) & 0xFF) + 0.0722 * linear(rgb & 0xFF);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool loadShot(const std::string& path, engine::Texture& into) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return into.loadImage(png) && into.width() == 1024 && into.height() == 600;
}

size_t countOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(DemoScriptTest, HeadlessRunFightsInThePaintedWorld) {
    tsupport::TempDir dir("demo-run");
    const std::string shot = dir.file("panel.png");
    // The verbose form prints the server's log, which holds every frame and answer.
    const std::string command = std::string("TESSERA_DEMO_VERBOSE=1 TESSERA_DEMO_BIN='") + TESSERA_BUILD_DIR +
                                "' '" + TESSERA_SOURCE_DIR + "/scripts/demo' --headless --steps 660 --screenshot '" +
                                shot + "' > '" + dir.file("out.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream log(dir.file("out.txt"));
    const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << output;

    engine::Texture frame(0, 0);
    ASSERT_TRUE(loadShot(dir.file("panel-world.png"), frame)) << output;
    // The demo art's colours: the simple backdrop's fill above and below the band, the band,
    // and the ground tile.
    const struct {
        const char* what;
        uint32_t rgb;
    } colours[] = {{"sky", 0x235653}, {"band", tsupport::road::kBandRgb}, {"below the band", 0x4D9677},
                   {"ground", tsupport::road::kGroundRgb}};
    for (const auto& c : colours) EXPECT_GT(countNear(frame, c.rgb), 1000) << c.what << "\n" << output;
    // The flyer, placed near the hero by the map info. The walker may be gone or back by the last
    // frame: its return is timed by the server's clock. On a busy machine the server's answers
    // come in fewer steps, and a spare press after the walker fell may fell the flyer (its drop
    // then lies by the hero).
    const bool flyerFelled = output.find("answer -12 [19] 01 ") != std::string::npos;
    if (!flyerFelled) {
        EXPECT_GT(countNear(frame, 0xC8A03C), 100) << "the flyer\n" << output;
    }

    // Every picture on the road is there.
    EXPECT_EQ(output.find("IMAGE MISSING"), std::string::npos) << output;
    EXPECT_EQ(output.find("IMAGE BROKEN"), std::string::npos) << output;

    // The hero, drawn from its part sheet: head, shirt and trousers.
    namespace art = tsupport::demoart;
    const struct {
        const char* what;
        uint32_t rgb;
    } parts[] = {{"head", art::kHeadRgb}, {"shirt", art::kBodyRgb}, {"trousers", art::kLegRgb}};
    // (the shirt covers much of the trousers in some frames)
    for (const auto& p : parts) EXPECT_GT(countNear(frame, p.rgb), 60) << p.what << "\n" << output;

    // The second player, in its own clothes, walking nearby and talking.
    EXPECT_GT(countNear(frame, art::kOtherBodyRgb), 60) << "the second player's shirt\n" << output;
    EXPECT_NE(output.find("answer -5 [50] 00 00 07 D2"), std::string::npos) << output;
    EXPECT_NE(output.find("answer 44 [26] 00 00 07 D2 00 14 4E 69 63 65"), std::string::npos) << "Fern's line\n" << output;

    // With the walker's return a notice goes to the message box and the elder speaks from off
    // the map: its white popup, two pages, so a next-page button.
    EXPECT_NE(output.find("answer -25 [32] 00 1E 57 65 6C 63 6F 6D 65"), std::string::npos) << output;
    EXPECT_NE(output.find("answer 38 ["), std::string::npos) << output;
    EXPECT_GT(countNear(frame, 0xFFFFFF), 4000) << "the elder's popup\n" << output;
    // and a visitor comes down by craft, high up still at the run's end.
    EXPECT_NE(output.find("answer -5 [50] 00 00 07 D3"), std::string::npos) << output;
    EXPECT_GT(countNear(frame, art::kCraftRgb), 300) << "the visitor's craft\n" << output;
    // Leaves fall over the map (the fog band is see-through: its picture is on the log's count).
    EXPECT_GT(countNear(frame, art::kLeafRgb), 30) << "the falling leaves\n" << output;
    // A headless run has no trip: it would come by the server's clock, whenever that is.
    EXPECT_EQ(output.find("answer -105 ["), std::string::npos) << output;
    // The pearl the walker dropped has flown to the hero (unless the hero, fighting on by itself,
    // felled the walker again after its return, and the second pearl lies there).
    if (!flyerFelled && output.find("answer -12 [19] 00 00 00 00 1E 00 01 00 02 ") == std::string::npos) {
        EXPECT_EQ(countNear(frame, art::kPearlRgb), 0) << output;
    }

    // The pea tree beside the hero's start: it asked for its state as the map loaded and shows
    // the 3 peas of the answer (a pea is 32 logical pixels, 128 at zoom 2). The see-through fog
    // band drifts over the lower spots, and the visitor's craft and falling leaves may pass in front,
    // so only a pea's worth is sure to show; a run slower than the tree's 20 seconds may have grown more.
    EXPECT_NE(output.find("frame -34 [1] 02"), std::string::npos) << output;
    EXPECT_NE(output.find("answer -34 [40] 00 02 58"), std::string::npos) << output;
    EXPECT_GT(countNear(frame, art::kTreeCrownRgb), 1000) << "the tree\n" << output;
    const int peaPixels = countNear(frame, art::kPeaRgb);
    EXPECT_GE(peaPixels, 128) << output;
    EXPECT_LE(peaPixels, tsupport::DemoTree::kMaxPeas * 128) << output;

    // The hero's hit-point bar, 66 logical pixels at full, from (83, 5) at zoom 2: filled to what
    // the blows back (the walker's, and the flyer's when it was hit) left of the hit points sent
    // (the last blow may not have landed when the shot was taken).
    const int blowsBack = static_cast<int>(countOf(output, "answer -11 [9] 00 00 00 00 14 00 00 00 00\n") +
                                           countOf(output, "answer -11 [9] 01 00 00 00 14 00 00 00 00\n"));
    EXPECT_GE(blowsBack, 3) << output;
    const int bar = runOf(frame, 166, 20, art::kHpRgb);
    bool matches = false;
    for (int j = 1; j <= blowsBack; ++j) {
        const int hp = tsupport::kDemoHeroHp - 20 * j;
        matches = matches || bar == 2 * (66 * hp / tsupport::kDemoHeroHp);
    }
    EXPECT_TRUE(matches) << "a bar of " << bar << " pixels after " << blowsBack << " blows\n" << output;
    // The KI bar is full: 59 logical pixels from (83, 20).
    EXPECT_EQ(runOf(frame, 166, 46, art::kKiRgb), 2 * 59) << output;
    // The name of the one in focus, in the HUD's dark green, reads on the panel under it (the
    // panel's left part, logical (2, 2) to (80, 40)).
    const uint32_t hudText = static_cast<uint32_t>(BitmapFont::colorTable[6]);
    EXPECT_GE(contrast(groundIn(frame, 4, 4, 160, 80), hudText), 4.5) << output;

    // The hero attacked the walker (monster 0) until the server took its last 30 hit points
    // (120 at the start) and sent its death; three seconds later it came back.
    const struct {
        const char* what;
        const char* line;
    } fight[] = {
        {"an attack on the walker", "frame 54 [1] 00\n"},
        {"the first hit", "answer -9 [11] 00 00 00 00 5A 00 00 00 1E 00 FF\n"},
        {"the third hit", "answer -9 [11] 00 00 00 00 1E 00 00 00 1E 00 FF\n"},
        {"the death, with a drop: item 1 of template 2", "answer -12 [19] 00 00 00 00 1E 00 01 00 01 00 02 "},
        {"the hero picks item 1 up", "frame -20 [2] 00 01\n"},
        {"and gets it", "answer -20 [6] 00 01 00 00 00 01\n"},
        {"the return", "answer -13 [7] 00 00 00 00 00 00 78\n"},
        {"the hero's points: 200 hit points, 120 KI", "answer -42 [54] 00 00 00 C8 00 00 00 78"},
        {"the hero's gold", "answer -30 [21] 04 00 01 E8 48 "},
        {"the task: id 3 at its first step", "answer 40 [171] 00 03 00 "},
    };
    for (const auto& f : fight) EXPECT_NE(output.find(f.line), std::string::npos) << f.what << "\n" << output;

    // F1 slid the main panel in at the left, 176 wide at zoom 2: the frame's paper, the header's
    // band, the money bar, and the selected tab's mark on the first tab (the task) of four at
    // the end, on the second (the bag) in between.
    engine::Texture bag(0, 0), panel(0, 0);
    ASSERT_TRUE(loadShot(dir.file("panel-bag.png"), bag)) << output;
    ASSERT_TRUE(loadShot(shot, panel)) << output;
    constexpr int kRight = 2 * 176;
    constexpr int kTabTop = 2 * 52, kTabBottom = 2 * 77, kTab0 = 20, kTab1 = 98, kTabEnd = 174;
    EXPECT_GT(countNearIn(panel, 0, 160, kRight, 560, 0xDAC9B4), 50000) << "the frame's paper" << "\n" << output;
    EXPECT_GT(countNearIn(panel, 0, 0, kRight, 100, 0x987B55), 10000) << "the header's band" << "\n" << output;
    EXPECT_GT(countNearIn(panel, 0, 570, kRight, 600, 0xB49F84), 3000) << "the money bar" << "\n" << output;
    EXPECT_GT(countNearIn(panel, kTab0, kTabTop, kTab1, kTabBottom, 0xB7E8B0), 50) << "the task tab selected" << "\n" << output;
    EXPECT_EQ(countNearIn(panel, kTab1, kTabTop, kTabEnd, kTabBottom, 0xB7E8B0), 0) << "the bag tab not selected" << "\n" << output;
    EXPECT_GT(countNearIn(bag, kTab1, kTabTop, kTabEnd, kTabBottom, 0xB7E8B0), 50) << "the bag tab selected" << "\n" << output;
    EXPECT_EQ(countNearIn(bag, kTab0, kTabTop, kTab1, kTabBottom, 0xB7E8B0), 0) << "the task tab not selected" << "\n" << output;
    // The tabs' labels, grey and the selected one green, read on the tabs' paper.
    const uint32_t selectedLabel = static_cast<uint32_t>(BitmapFont::colorTable[12]);
    const uint32_t otherLabel = static_cast<uint32_t>(BitmapFont::colorTable[14]);
    for (int tab = 0; tab < 4; ++tab) {
        const int x0 = kTab0 + tab * (kTab1 - kTab0);
        for (const auto& [shot, selected] : {std::pair{&panel, 0}, std::pair{&bag, 1}})
            EXPECT_GE(contrast(groundIn(*shot, x0, kTabTop, x0 + kTab1 - kTab0 - 2, kTabBottom),
                               tab == selected ? selectedLabel : otherLabel),
                      4.5)
                << "tab " << tab << (selected == 0 ? " of the task tab's shot" : " of the bag tab's shot") << "\n"
                << output;
    }
    // The task tab: the current step of three in blue, the map button below.
    EXPECT_GT(countNearIn(panel, 0, 160, kRight, 500, 0x0080FF), 30) << "the current step" << "\n" << output;
    // The bag tab: two worn rows, then the two bag rows on the lighter paper, their option line in
    // blue; below them no step.
    constexpr int kBagRows = 2 * (80 + 2 * 24), kBagEnd = 2 * (80 + 4 * 24);
    EXPECT_GT(countNearIn(bag, 2 * 40, kBagRows, kRight, kBagEnd, 0xEFECE7), 10000) << "the bag rows" << "\n" << output;
    EXPECT_GT(countNearIn(bag, 2 * 40, kBagRows, kRight, kBagEnd, 0x0080FF), 30) << "the upgraded shirt's options" << "\n" << output;
    EXPECT_EQ(countNearIn(bag, 0, kBagEnd, kRight, 500, 0x0080FF), 0) << "no step on the bag tab" << "\n" << output;
    // The skills tab: the special row's own paper, the sixth row of 30.
    engine::Texture skills(0, 0);
    ASSERT_TRUE(loadShot(dir.file("panel-skills.png"), skills)) << output;
    EXPECT_GT(countNearIn(skills, 2 * 40, 2 * (80 + 5 * 30), kRight, 2 * (80 + 6 * 30) - 2, 0xFFD084), 10000)
        << "the skills tab's special row" << "\n" << output;
    EXPECT_GT(countNearIn(panel, 0, 480, kRight, 570, 0x506070), 1500) << "the map button" << "\n" << output;
}

// The longer run chooses "Sử dụng" on the pearls (bag item 1): the server reads the use request.
TEST(DemoScriptTest, LongerRunUsesABagItem) {
    tsupport::TempDir dir("demo-use");
    const std::string command = std::string("TESSERA_DEMO_VERBOSE=1 TESSERA_DEMO_BIN='") + TESSERA_BUILD_DIR +
                                "' '" + TESSERA_SOURCE_DIR + "/scripts/demo' --headless --steps 820 > '" +
                                dir.file("out.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream log(dir.file("out.txt"));
    const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(countOf(output, "frame -43 [3] 00 01 01\n"), 1u) << output;
}

// The longest run goes on past the use: the next task (12) gives the main panel its clan tab,
// where a hero of no clan finds the find and create buttons, and the functions tab's settings
// list shows the game speed, 2 on a desktop, then 1 once typed.
TEST(DemoScriptTest, LongestRunShowsTheClanTabAndSetsTheGameSpeed) {
    tsupport::TempDir dir("demo-clan");
    const std::string shot = dir.file("end.png");
    const std::string command = std::string("TESSERA_DEMO_VERBOSE=1 TESSERA_DEMO_BIN='") + TESSERA_BUILD_DIR +
                                "' '" + TESSERA_SOURCE_DIR + "/scripts/demo' --headless --steps 940 --screenshot '" +
                                shot + "' > '" + dir.file("out.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream log(dir.file("out.txt"));
    const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << output;

    // The use request, answered by the next task; the clan tab asks for the clan list.
    const size_t use = output.find("frame -43 [3] 00 01 01\n");
    ASSERT_NE(use, std::string::npos) << output;
    EXPECT_NE(output.find("answer 40 [118] 00 0C 00 ", use), std::string::npos) << "task 12\n" << output;
    EXPECT_NE(output.find("frame -47 [2] 00 00\n", use), std::string::npos) << "the clan search\n" << output;

    // Five tabs of 34 logical pixels from x 3, the clan tab (the fourth) selected; in the first
    // row the two buttons, 33 wide side by side in the middle, on the frame's paper.
    engine::Texture clan(0, 0);
    ASSERT_TRUE(loadShot(dir.file("end-clan.png"), clan)) << output;
    constexpr int kTabTop = 2 * 52, kTabBottom = 2 * 77, kClanTab = 2 * (3 + 3 * 34), kFunctionsTab = 2 * (3 + 4 * 34);
    constexpr uint32_t kTabMark = 0xB7E8B0, kButton = 0xEFECE7, kPaper = 0xDAC9B4;
    EXPECT_GT(countNearIn(clan, kClanTab, kTabTop, kFunctionsTab, kTabBottom, kTabMark), 50) << output;
    EXPECT_EQ(countNearIn(clan, 0, kTabTop, kClanTab, kTabBottom, kTabMark), 0) << output;
    EXPECT_EQ(countNearIn(clan, kFunctionsTab, kTabTop, 2 * 176, kTabBottom, kTabMark), 0) << output;
    constexpr int kRowTop = 2 * 80, kRowBottom = 2 * 103;
    EXPECT_GT(countNearIn(clan, 2 * 54, kRowTop, 2 * 87, kRowBottom, kButton), 2000) << "the find button\n" << output;
    EXPECT_GT(countNearIn(clan, 2 * 88, kRowTop, 2 * 121, kRowBottom, kButton), 2000) << "the create button\n" << output;
    for (const int x0 : {2 * 4, 2 * 124}) {
        EXPECT_EQ(countNearIn(clan, x0, kRowTop, x0 + 2 * 48, kRowBottom, kButton), 0) << x0 << "\n" << output;
        EXPECT_GT(countNearIn(clan, x0, kRowTop, x0 + 2 * 48, kRowBottom, kPaper), 3000) << x0 << "\n" << output;
    }

    // The settings list: the game-speed row selected above the other two. Its text changes with
    // the speed typed (the digit; nothing else in the row).
    engine::Texture before(0, 0), after(0, 0);
    ASSERT_TRUE(loadShot(dir.file("end-settings.png"), before)) << output;
    ASSERT_TRUE(loadShot(dir.file("end-speed.png"), after)) << output;
    constexpr uint32_t kSelected = 0xF9FF4A, kRow = 0xE7DFD2;
    constexpr int kRowEnd = 2 * 176 - 8;
    for (const engine::Texture* t : {&before, &after})
        EXPECT_GT(countNearIn(*t, 8, kRowTop, kRowEnd, kRowBottom, kSelected), 10000) << output;
    EXPECT_GT(countNearIn(before, 8, kRowBottom + 2, kRowEnd, kRowBottom + 2 * 48, kRow), 15000) << output;
    int changed = 0;
    for (int y = kRowTop; y < kRowBottom; ++y)
        for (int x = 8; x < kRowEnd; ++x) {
            const engine::Rgba8 a = before.getPixel(x, 599 - y), b = after.getPixel(x, 599 - y);
            changed += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_GT(changed, 20) << "the speed shown\n" << output;
}

}  // namespace
