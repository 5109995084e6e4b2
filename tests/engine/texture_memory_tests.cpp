// The opacity flag, the ceiling on decoded images and the error log of missing and broken art.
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
#include "engine/Texture.h"
#include "support/Harness.h"

namespace {

using engine::Resources;
using engine::Rgba8;
using engine::Texture;

// One texture passes through the steps in order, each starting from the pixels the step before
// left. Steps that do not apply still expect an answer: after an opaque texture, a single write of
// alpha 254 or a resize must drop the flag at once, without waiting for apply().
TEST(TextureOpacityTest, FlagFollowsThePixelsEachTimeTheyAreApplied) {
    Texture t(3, 2);
    struct Step {
        const char* name;
        void (*change)(Texture&);
        bool apply;
        bool opaque;
    } steps[] = {
        {"new and applied: transparent", [](Texture&) {}, true, false},
        {"all opaque, applied", [](Texture& x) { x.setPixels(std::vector<Rgba8>(6, Rgba8{9, 8, 7, 255})); }, true, true},
        {"one pixel 254, not applied yet", [](Texture& x) { x.setPixel(2, 1, {9, 8, 7, 254}); }, false, false},
        {"one pixel 254, applied", [](Texture&) {}, true, false},
        {"opaque again, applied", [](Texture& x) { x.setPixel(2, 1, {9, 8, 7, 255}); }, true, true},
        {"resized", [](Texture& x) { x.resize(2, 2); }, false, false},
        {"resized and filled opaque", [](Texture& x) { x.setPixels(std::vector<Rgba8>(4, Rgba8{1, 1, 1, 255})); }, true, true},
    };
    for (const Step& s : steps) {
        s.change(t);
        if (s.apply) t.apply();
        EXPECT_EQ(t.isOpaque(), s.opaque) << s.name;
    }
}

// A resource root with PNGs, the error log in a file, and a lowered ceiling.
struct TextureMemoryTest : ::testing::Test {
    tsupport::TempDir tmp{"texmem"};
    // A member initializer runs before SetUp(), so this keeps the root that was set before the
    // temporary one replaces it.
    std::string savedRoot = Resources::root();

    void SetUp() override {
        Resources::setRoot(tmp.path());
        ASSERT_TRUE(engine::log::setTarget(tmp.file("err.log")));
    }
    // The log target, the ceiling and the root are process-wide and would carry over into later
    // tests. The log is turned away from its file while tmp still exists, since members are
    // destroyed after this runs.
    void TearDown() override {
        engine::log::setTarget("");
        Texture::setCeiling(engine::kDecodedTextureCeiling);
        Resources::setRoot(savedRoot);
    }
    // Each pixel gets the same alpha, so 255 gives an opaque image and a lower value one that is
    // not.
    void png(const std::string& rel, int w, int h, uint8_t alpha = 255) {
        tsupport::writePng(tmp.path(), rel, w, h,
                           tsupport::makePixels(w, h, [&](int x, int y) {
                               return Rgba8{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 50, alpha};
                           }));
    }
    // Reads the file afresh at each call. A log file that does not exist gives the same empty list
    // as one without lines.
    std::vector<std::string> logLines() {
        std::ifstream in(tmp.file("err.log"));
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    int linesWith(const std::string& part) {
        int n = 0;
        for (const std::string& l : logLines()) n += l.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(TextureMemoryTest, ImagesPastTheCeilingAreRefusedAndLoggedOnce) {
    for (int i = 0; i < 5; ++i) png("res/big" + std::to_string(i), 256, 256);  // 256 KiB each decoded
    // Measured from the bytes already live, so textures held elsewhere do not use up the room. One
    // image takes 256 * 256 * 4 = 262144 bytes; three reach the ceiling exactly and must still
    // load, the fourth would pass it.
    Texture::setCeiling(Texture::liveBytes() + 3 * 256 * 1024);
    std::vector<std::shared_ptr<Texture>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(Resources::loadTexture("res/big" + std::to_string(i)));
        ASSERT_TRUE(held.back()) << i;
        EXPECT_TRUE(held.back()->isOpaque());
    }
    EXPECT_TRUE(logLines().empty()) << "nothing changes under the ceiling";
    for (int round = 0; round < 3; ++round) EXPECT_FALSE(Resources::loadTexture("res/big3"));
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("res/big3.png"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("256x256"), std::string::npos) << lines[0];
    // Bytes from elsewhere (a server's image) are held to the same ceiling.
    std::ifstream in(tmp.file("res/big4.png"), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture loose(0, 0);
    EXPECT_FALSE(loose.loadImage(bytes));
    // Memory given back makes room again; decoding over a texture counts its old pixels as free.
    held.pop_back();
    EXPECT_TRUE(loose.loadImage(bytes));
    // Two held images and this one fill the ceiling again, so the second decode passes only if the
    // 256 KiB it replaces are not counted twice.
    EXPECT_TRUE(loose.loadImage(bytes));
    EXPECT_EQ(loose.width(), 256);
}

TEST_F(TextureMemoryTest, MissingAndBrokenImagesAreLoggedOncePerPath) {
    png("res/ok", 4, 4, 128);
    png("res/broken", 40, 40);
    {
        // Cut the file inside its image data: the header still reads, the rows do not.
        const std::string file = tmp.file("res/broken.png");
        std::ifstream in(file, std::ios::binary);
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        // The stream is a temporary, closed at the end of this statement, so the shortened file is
        // complete before the first load.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << data.substr(0, data.size() / 2);
    }
    for (int frame = 0; frame < 3; ++frame) {
        const auto ok = Resources::loadTexture("res/ok");
        ASSERT_TRUE(ok);
        EXPECT_FALSE(ok->isOpaque());
        EXPECT_FALSE(Resources::loadTexture("res/missing"));
        EXPECT_FALSE(Resources::loadTexture("res/broken"));
        EXPECT_FALSE(Resources::loadFont("FontSys/x1/none"));
    }
    EXPECT_EQ(linesWith("IMAGE MISSING res/missing.png"), 1);
    EXPECT_EQ(linesWith("IMAGE BROKEN res/broken.png"), 1);
    EXPECT_EQ(linesWith("FONT MISSING FontSys/x1/none.ttf"), 1);
    EXPECT_EQ(linesWith("res/ok"), 0);
    // One line for each of the three failing paths, though each was asked for three times; the
    // total also catches lines worded differently from those counted above.
    EXPECT_EQ(logLines().size(), 3u);
}

}  // namespace
