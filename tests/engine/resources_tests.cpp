/*
 * Checks how resource paths turn into files below one root folder, and what loading gives for each
 * kind. The root is a global setting, so the fixture points it at a temporary folder, and the
 * tests write small files there before loading them by their resource path. Paths that are
 * refused, absent or unreadable give an empty result, not an exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Font.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "support/Harness.h"

namespace {

using engine::Resources;
namespace fs = std::filesystem;

struct ResourcesTest : ::testing::Test {
    tsupport::TempDir tmp{"resources"};
    // Initialized while the fixture is built, before SetUp changes the root, so it holds the root
    // to restore. Without the restore, later tests would look in a folder that has been deleted.
    std::string savedRoot = Resources::root();

    void SetUp() override { Resources::setRoot(tmp.path()); }
    void TearDown() override { Resources::setRoot(savedRoot); }

    void write(const std::string& rel, const std::vector<uint8_t>& data) {
        const fs::path p = fs::path(tmp.path()) / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                 static_cast<std::streamsize>(data.size()));
    }
    void writeText(const std::string& rel, const std::string& s) { write(rel, {s.begin(), s.end()}); }
};

TEST(ResourcesRootTest, DefaultRootIsTheExecutablesFolder) {
    Resources::setRoot("");
    EXPECT_EQ(fs::path(Resources::root()), fs::read_symlink("/proc/self/exe").parent_path());
}

TEST_F(ResourcesTest, PathsThatWouldLeaveTheRootResolveToNothing) {
    // Any ".." component is refused, even in "a/./../b", which would stay inside the root: paths
    // are not simplified first.
    for (const char* bad : {"", "/etc/passwd", "..", "../x", "res/../../x", "res/..", "a/./../b"})
        EXPECT_EQ(Resources::resolve(bad), "") << bad;
    // Only a whole component of two dots counts, so "a..b" and "..." are ordinary names.
    for (const char* ok : {"res/x2/mainImage/wait", "a..b/c", "res/...", ".hidden"})
        EXPECT_EQ(Resources::resolve(ok), tmp.path() + "/" + ok) << ok;
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // at "res".
    EXPECT_EQ(Resources::resolve(std::string("res\0/../x", 9)), "");
}

TEST_F(ResourcesTest, TexturesAreThePathPlusPng) {
    engine::Texture src(3, 2);
    src.setPixel(0, 1, {255, 0, 0, 255});
    write("res/x2/img.png", src.encodePng());
    writeText("res/x2/broken.png", "not a picture");

    auto tex = Resources::loadTexture("res/x2/img");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 3);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_EQ(tex->getPixel(0, 1), (engine::Rgba8{255, 0, 0, 255}));
    // The extension is always added, so this looks for "img.png.png".
    EXPECT_FALSE(Resources::loadTexture("res/x2/img.png"));
    EXPECT_FALSE(Resources::loadTexture("res/x2/missing"));
    EXPECT_FALSE(Resources::loadTexture("res/x2/broken"));
    // The path leads to an image that exists, but the ".." is refused before any file is looked
    // for.
    EXPECT_FALSE(Resources::loadTexture("res/x2/../x2/img"));
}

TEST_F(ResourcesTest, BytesUseTheExactPath) {
    writeText("res/data/map", "abc");
    fs::create_directories(fs::path(tmp.path()) / "res/folder");
    auto bytes = Resources::loadBytes("res/data/map");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_FALSE(Resources::loadBytes("res/data/map.png"));
    // A folder exists under this path, but only files have bytes to load.
    EXPECT_FALSE(Resources::loadBytes("res/folder"));
    EXPECT_FALSE(Resources::loadBytes("/etc/hostname"));
}

TEST_F(ResourcesTest, FontsAreThePathPlusTtfWithTheirBytes) {
    // This text is no real font, so loading must hand over the bytes without parsing them.
    writeText("FontSys/x2/chelthm.ttf", "font bytes");
    auto font = Resources::loadFont("FontSys/x2/chelthm");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->data(), (std::vector<uint8_t>{'f', 'o', 'n', 't', ' ', 'b', 'y', 't', 'e', 's'}));
    EXPECT_FALSE(Resources::loadFont("FontSys/x2/other"));
}

TEST_F(ResourcesTest, SoundsPreferOggOverWav) {
    writeText("res/sound/a.ogg", "x");
    writeText("res/sound/a.wav", "x");
    writeText("res/sound/b.wav", "x");
    auto a = Resources::loadAudio("res/sound/a");
    auto b = Resources::loadAudio("res/sound/b");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    // Both files exist for this name, so the order of preference decides; the other name falls
    // back to its only file.
    EXPECT_EQ(a->path(), tmp.path() + "/res/sound/a.ogg");
    EXPECT_EQ(b->path(), tmp.path() + "/res/sound/b.wav");
    EXPECT_FALSE(Resources::loadAudio("res/sound/c"));
}

}  // namespace
