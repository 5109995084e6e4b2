// Images by name: map, record, then the server, the retry rhythm, the sweep, record names
// from server text, and the frame strips made from them.
#include <filesystem>

#include "cache_fixture.h"
#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "gfx/FrameStrip.h"

namespace cachetest {
namespace {

class ImageCacheTest : public CacheTest {
protected:
    int requestsFor(const std::string& name) const {
        int n = 0;
        for (const Sent& s : allSent())
            if (s.command == 66 && s.payload == utf(name)) ++n;
        return n;
    }
};

TEST_F(ImageCacheTest, MissingImageIsAskedAtOnceThenEvery200thLookup) {
    ImageCache::getImage("mount_3", ImageCache::images);
    ASSERT_EQ(main->sent.size(), 1u);   // on the main session, whatever the second one does
    EXPECT_EQ(main->sent[0].command, 66);
    EXPECT_EQ(main->sent[0].payload, utf("mount_3"));

    for (int i = 1; i <= 199; ++i) ImageCache::getImage("mount_3", ImageCache::images);
    EXPECT_EQ(requestsFor("mount_3"), 1);
    ImageCache::getImage("mount_3", ImageCache::images);
    EXPECT_EQ(requestsFor("mount_3"), 2);
    for (int i = 1; i <= 200; ++i) ImageCache::getImage("mount_3", ImageCache::images);
    EXPECT_EQ(requestsFor("mount_3"), 3);
}

TEST_F(ImageCacheTest, SourcesInOrderMapThenRecordThenServer) {
    // In the map: returned as it is, no record read, nothing asked.
    auto inMap = Image::createBlank(4, 4);
    ImageCache::putImage("a", inMap, 2);
    RecordStore::saveData(ImageCache::recordName("a"), Bytes{3} + pngBytes(9, 9));
    EXPECT_EQ(ImageCache::getImage("a", ImageCache::images)->image, inMap);

    // Only stored: the record's size code and image, nothing asked.
    ImageCache::saveData("b", 5, pngBytes(6, 10));
    const auto b = ImageCache::getImage("b", ImageCache::images);
    ASSERT_TRUE(b->image);
    EXPECT_EQ(b->image->width, 6);
    EXPECT_EQ(b->image->height, 10);
    EXPECT_EQ(b->sizeCode, 5);
    EXPECT_TRUE(allSent().empty());

    // Neither: an entry without image, size code 1, and one request.
    const auto c = ImageCache::getImage("c", ImageCache::images);
    EXPECT_FALSE(c->image);
    EXPECT_EQ(c->sizeCode, 1);
    EXPECT_EQ(requestsFor("c"), 1);

    // The server's image arrives: the next lookup has it and asks no more.
    ImageCache::putImage("c", Image::createBlank(2, 2), 1);
    for (int i = 0; i < 400; ++i) EXPECT_TRUE(ImageCache::getImage("c", ImageCache::images)->image);
    EXPECT_EQ(requestsFor("c"), 1);
}

TEST_F(ImageCacheTest, StoredRecordIsSizeCodeByteThenPng) {
    const Bytes png = pngBytes(3, 7);
    ImageCache::saveData("x", -2, png);
    const std::optional<Bytes> raw = RecordStore::loadData("1ImgByName_x");
    ASSERT_TRUE(raw);
    EXPECT_EQ(*raw, Bytes{-2} + png);

    const auto stored = ImageCache::loadStored("x");
    ASSERT_TRUE(stored && stored->image);
    EXPECT_EQ(stored->sizeCode, -2);
    EXPECT_EQ(stored->image->width, 3);
    EXPECT_EQ(stored->image->height, 7);

    // Per zoom level: another zoom's record is not this one's.
    GraphicsContext::zoomLevel = 2;
    EXPECT_FALSE(ImageCache::loadStored("x"));
    // Missing and empty records give none.
    RecordStore::saveData(ImageCache::recordName("empty"), Bytes{});
    EXPECT_FALSE(ImageCache::loadStored("empty"));
    EXPECT_FALSE(ImageCache::loadStored("never"));
}

TEST_F(ImageCacheTest, SweepDropsEntriesUnusedForMoreThanTheMinutes) {
    const int64_t now = GameCanvas::coarseTime / 1000;
    struct Row {
        const char* name;
        int64_t lastUse;
        bool kept;
    } rows[] = {{"now", now, true}, {"600s", now - 600, true}, {"601s", now - 601, false}, {"never", 0, false}};
    for (const Row& r : rows) {
        ImageCache::putImage(r.name, Image::createBlank(1, 1), 1);
        ImageCache::images.get(std::string(r.name))->lastUseSeconds = r.lastUse;
    }
    ImageCache::checkDelHash(ImageCache::images, 10, false);
    for (const Row& r : rows) EXPECT_EQ(ImageCache::images.containsKey(std::string(r.name)), r.kept) << r.name;

    ImageCache::checkDelHash(ImageCache::images, 10, true);
    EXPECT_EQ(ImageCache::images.size(), 0);
}

TEST_F(ImageCacheTest, LookupsFollowTheCanvasClock) {
    ImageCache::putImage("hero", Image::createBlank(1, 1), 1);
    ImageCache::getImage("hero", ImageCache::images);
    GameCanvas::coarseTime += 600'000;
    ImageCache::checkDelHash(ImageCache::images, 10, false);
    ASSERT_TRUE(ImageCache::images.containsKey(std::string("hero")));
    ImageCache::getImage("hero", ImageCache::images);   // used again: ten more minutes
    GameCanvas::coarseTime += 601'000;
    ImageCache::checkDelHash(ImageCache::images, 10, false);
    EXPECT_FALSE(ImageCache::images.containsKey(std::string("hero")));
}

TEST_F(ImageCacheTest, HostileServerNamesStayRecordsInsideTheDataFolder) {
    const std::string names[] = {"../../escape",   "/etc/passwd", "a/../../b", "..", ".", "",
                                 "dir\\file",      std::string("nul\0byte", 8),   "%2e%2e",    "..%2F",
                                 std::string(600, 'n')};
    int i = 0;
    for (const std::string& name : names) ImageCache::saveData(name, static_cast<int8_t>(i++), pngBytes(1, 1));
    const std::filesystem::path data = std::filesystem::canonical(recordsDir());
    for (const std::string& name : names) {
        const std::filesystem::path file = RecordStore::pathOf(ImageCache::recordName(name));
        EXPECT_EQ(std::filesystem::canonical(file).parent_path(), data) << name;
    }
    // One file per name, all directly inside the folder, and each reads back as its own.
    EXPECT_EQ(recordFiles().size(), std::size(names));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().parent_path(), data) << entry.path();
        }
    }
    i = 0;
    for (const std::string& name : names) {
        const auto stored = ImageCache::loadStored(name);
        ASSERT_TRUE(stored) << name;
        EXPECT_EQ(stored->sizeCode, i++) << name;
    }
}

TEST_F(ImageCacheTest, AnimatedImageFramesFromTheSizeCode) {
    struct Row {
        int sizeCode;
        int frameHeight;
        int frameCount;
    } rows[] = {
        {4, 5, 4},
        {40, 1, 20},
        {1, 20, 1},
        {0, 20, 1},    // no frame count from the server: the whole image is one frame
        {-3, 20, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sizeCode);
        ImageCache::putImage("strip", Image::createBlank(8, 20), r.sizeCode);
        const std::shared_ptr<FrameStrip> strip = SysUtil::makeAnimImage("strip");
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->frameWidth, 8);
        EXPECT_EQ(strip->frameHeight, r.frameHeight);
        EXPECT_EQ(strip->frameCount, r.frameCount);
    }
    // A missing image gives none, and is asked for.
    EXPECT_FALSE(SysUtil::makeAnimImage("absent"));
    EXPECT_EQ(requestsFor("absent"), 1);
}

}  // namespace
}  // namespace cachetest
