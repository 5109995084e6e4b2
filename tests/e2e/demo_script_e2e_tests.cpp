// scripts/demo without a window: the built client and stand-in server, an input script that
// taps Play, and the screenshot probed for the world frame's colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "support/Harness.h"

namespace {

int countNear(const engine::Texture& t, uint32_t rgb) {
    int n = 0;
    auto close = [](int a, int b) { return a - b <= 2 && b - a <= 2; };
    for (const engine::Rgba8& p : t.getPixels())
        n += close(p.r, static_cast<int>(rgb >> 16 & 0xFF)) && close(p.g, static_cast<int>(rgb >> 8 & 0xFF)) &&
             close(p.b, static_cast<int>(rgb & 0xFF));
    return n;
}

TEST(DemoScriptTest, HeadlessRunEndsOnThePaintedWorld) {
    tsupport::TempDir dir("demo-run");
    const std::string shot = dir.file("world.png");
    const std::string command = std::string("TESSERA_DEMO_BIN='") + TESSERA_BUILD_DIR + "' '" + TESSERA_SOURCE_DIR +
                                "/scripts/demo' --headless --steps 600 --screenshot '" + shot + "' > '" +
                                dir.file("out.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream log(dir.file("out.txt"));
    const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << output;

    std::ifstream in(shot, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture frame(0, 0);
    ASSERT_TRUE(frame.loadImage(png)) << output;
    EXPECT_EQ(frame.width(), 1024);
    EXPECT_EQ(frame.height(), 600);
    // The demo art's colours: the simple backdrop's fill above and below the band, the band,
    // and the ground tile.
    const struct {
        const char* what;
        uint32_t rgb;
    } colours[] = {{"sky", 0x235653}, {"band", 0x3E7FA0}, {"below the band", 0x4D9677}, {"ground", 0x8A5A2B}};
    for (const auto& c : colours) EXPECT_GT(countNear(frame, c.rgb), 1000) << c.what << "\n" << output;
    // The two demo monsters' bodies, placed near the hero by the map info.
    const struct {
        const char* what;
        uint32_t rgb;
    } monsters[] = {{"the walker", 0x46AA3C}, {"the flyer", 0xC8A03C}};
    for (const auto& m : monsters) EXPECT_GT(countNear(frame, m.rgb), 100) << m.what << "\n" << output;
}

}  // namespace
