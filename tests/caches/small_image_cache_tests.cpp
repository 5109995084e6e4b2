// Small icons: sheet regions, packaged file, record with its length check, then the server;
// ids and sheet indexes outside the tables; frame draws; the sweep and its counters.
#include "cache_fixture.h"
#include "device/ByteWriter.h"
#include "device/RecordStore.h"
#include "world/objects/CharEffectPainter.h"
#include "world/objects/effects/PartFrameList.h"

namespace cachetest {
namespace {

class SmallImageCacheTest : public CacheTest {
protected:
    static std::shared_ptr<CharEffectPainter> slot(int32_t id) { return SmallImageCache::slots.at(id); }

    std::vector<int32_t> iconRequests() const {
        std::vector<int32_t> ids;
        for (const Sent& s : allSent())
            if (s.command == -67 && s.payload.size() == 4)
                ids.push_back((s.payload[0] & 0xFF) << 24 | (s.payload[1] & 0xFF) << 16 | (s.payload[2] & 0xFF) << 8 |
                              (s.payload[3] & 0xFF));
        return ids;
    }

    // The five sheets made in code; sheet i is (i + 1) * 16 pixels wide, 256 high.
    void loadSheets() {
        std::array<std::shared_ptr<Image>, SmallImageCache::kSheetCount> sheets;
        for (int i = 0; i < SmallImageCache::kSheetCount; ++i) sheets[i] = Image::createBlank((i + 1) * 16, 256);
        SmallImageCache::bigImages = sheets;
    }
    uint64_t sheetTexture(int i) const { return (*SmallImageCache::bigImages)[i]->texture->id(); }

    // Record "LM_image": the declared count, then the rows as given.
    static void storeRegions(int16_t count, const std::vector<SmallImageCache::Region>& rows, int extraBytes = 0) {
        ByteWriter w;
        w.writeShort(count);
        for (const auto& r : rows) {
            w.writeByte(r[0]);
            for (int k = 1; k < 5; ++k) w.writeShort(r[k]);
        }
        for (int i = 0; i < extraBytes; ++i) w.writeByte(7);
        RecordStore::saveData("LM_image", w.getData());
    }

    void sweepAt(int32_t tick) {
        GameCanvas::gameTick = tick;
        SmallImageCache::update();
    }
    void drawAt(int32_t tick, int32_t id) {
        GameCanvas::gameTick = tick;
        SmallImageCache::drawIcon(g, id, 0, 0, 0, 0);
    }
};

TEST_F(SmallImageCacheTest, SourcesInOrderPackagedFileRecordThenServer) {
    GraphicsContext::zoomLevel = 2;
    announceIcons(10);
    const Bytes png = pngBytes(6, 6);
    const int8_t check = static_cast<int8_t>(png.size() % 127);
    SmallImageCache::sizeChecks = Bytes(10, check);
    (*SmallImageCache::sizeChecks)[4] = static_cast<int8_t>(check + 1);

    packagedImage("/SmallImage/Small1", 4, 4);
    for (int id : {1, 3, 4}) RecordStore::saveData(SmallImageCache::recordName(id), png);

    for (int id : {1, 3, 4, 5}) SmallImageCache::drawIcon(g, id, 0, 0, 0, 0);
    EXPECT_TRUE(draws().empty());   // a first draw only fills the slot

    EXPECT_EQ(slot(1)->image->width, 4);   // the packaged file before the record
    EXPECT_EQ(slot(3)->image->width, 6);   // the record whose length matches
    EXPECT_EQ(slot(4)->image, SmallImageCache::placeholder);   // the length does not match
    EXPECT_EQ(slot(5)->image, SmallImageCache::placeholder);
    EXPECT_EQ(iconRequests(), (std::vector<int32_t>{4, 5}));

    // Without length checks from the server any stored record is taken.
    SmallImageCache::sizeChecks.reset();
    SmallImageCache::slots[4] = nullptr;
    SmallImageCache::createImage(4);
    EXPECT_EQ(slot(4)->image->width, 6);

    // Drawn again: from the slot, and nothing more is asked.
    painter.clearRecords();
    for (int id : {1, 3, 4, 5}) SmallImageCache::drawIcon(g, id, 0, 0, 0, 0);
    EXPECT_EQ(draws().size(), 4u);
    EXPECT_EQ(iconRequests().size(), 2u);
}

TEST_F(SmallImageCacheTest, AtZoomOneTheRecordIsNeverRead) {
    announceIcons(10);
    RecordStore::saveData(SmallImageCache::recordName(6), pngBytes(6, 6));
    SmallImageCache::createImage(6);
    EXPECT_EQ(slot(6)->image, SmallImageCache::placeholder);
    EXPECT_EQ(iconRequests(), (std::vector<int32_t>{6}));
}

TEST_F(SmallImageCacheTest, IdsOutsideTheTablesAreIgnored) {
    // Before the icon table exists nothing is drawn, filled or asked, with or without sheets.
    for (bool sheets : {false, true}) {
        if (sheets) loadSheets();
        for (int32_t id : {0, 5, -1}) {
            SmallImageCache::drawIcon(g, id, 0, 0, 0, 0);
            SmallImageCache::drawIconFrame(g, id, 1, 0, 0, 8, 8, 0, 0);
        }
    }
    EXPECT_TRUE(SmallImageCache::slots.empty());

    announceIcons(4);
    for (int32_t id : {-1, -70000, 4, 5, 1 << 30}) {
        SmallImageCache::drawIcon(g, id, 0, 0, 0, 0);
        SmallImageCache::drawIconFrame(g, id, 2, 0, 0, 8, 8, 0, 0);
        SmallImageCache::createImage(id);
    }
    EXPECT_TRUE(draws().empty());
    EXPECT_TRUE(allSent().empty());
    for (const auto& s : SmallImageCache::slots) EXPECT_FALSE(s);
}

TEST_F(SmallImageCacheTest, SheetRegionsFromTheRecord) {
    storeRegions(4, {{1, 2, 3, 4, 5},       // on sheet 1
                     {0, 10, 10, 256, 8},   // a value above 255: not on a sheet
                     {5, 0, 0, 8, 8},       // no sheet 5
                     {255, 0, 0, 8, 8}});
    SmallImageCache::reset();
    ASSERT_TRUE(SmallImageCache::regions);
    ASSERT_EQ(SmallImageCache::regions->size(), 4u);
    EXPECT_EQ((*SmallImageCache::regions)[3][0], 255);   // the sheet index is unsigned

    loadSheets();
    announceIcons(8);
    for (int32_t id : {0, 1, 2, 3, 6}) SmallImageCache::drawIcon(g, id, 0, 0, 0, 0);

    const auto d = draws();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].textureId, sheetTexture(1));
    EXPECT_EQ(sourceOf(d[0]), (Source{2, 3, 4, 5}));
    // The region with 256 and the id beyond the table fall through to their slots; a region on
    // a sheet that does not exist draws nothing and asks nothing.
    EXPECT_EQ(iconRequests(), (std::vector<int32_t>{1, 6}));
    EXPECT_FALSE(slot(2));
    EXPECT_FALSE(slot(3));
}

TEST_F(SmallImageCacheTest, SheetRegionXGoesUpTo255) {
    storeRegions(2, {{0, 255, 0, 8, 8}, {0, 256, 0, 8, 8}});
    SmallImageCache::reset();
    std::array<std::shared_ptr<Image>, SmallImageCache::kSheetCount> sheets;
    for (auto& sheet : sheets) sheet = Image::createBlank(512, 256);   // wide enough for both
    SmallImageCache::bigImages = sheets;
    announceIcons(2);
    for (int32_t id : {0, 1}) SmallImageCache::drawIcon(g, id, 0, 0, 0, 0);

    const auto d = draws();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(sourceOf(d[0]), (Source{255, 0, 8, 8}));
    EXPECT_EQ(iconRequests(), (std::vector<int32_t>{1}));   // x 256: not on a sheet
}

TEST_F(SmallImageCacheTest, DamagedRegionRecordKeepsTheRowsItHolds) {
    struct Case {
        const char* name;
        int16_t count;
        int rows;
        int extraBytes;
        int expected;   // -1: no table
    } cases[] = {
        {"whole", 2, 2, 0, 2},
        {"count beyond the bytes", 30000, 2, 5, 2},
        {"empty table", 0, 0, 0, 0},
        {"negative count", -3, 2, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallImageCache::regions.reset();
        storeRegions(c.count, std::vector<SmallImageCache::Region>(c.rows, {2, 1, 1, 1, 1}), c.extraBytes);
        SmallImageCache::reset();
        if (c.expected < 0) {
            EXPECT_FALSE(SmallImageCache::regions);
        } else {
            ASSERT_TRUE(SmallImageCache::regions);
            EXPECT_EQ(SmallImageCache::regions->size(), static_cast<size_t>(c.expected));
        }
    }
    SmallImageCache::regions.reset();
    RecordStore::deleteRecord("LM_image");
    SmallImageCache::reset();
    EXPECT_FALSE(SmallImageCache::regions);
}

TEST_F(SmallImageCacheTest, WithoutRegionsTheWorldScreenDrawsNoIcons) {
    loadSheets();
    announceIcons(4);
    GameCanvas::currentScreen = WorldScreen::getInstance();
    SmallImageCache::drawIcon(g, 1, 0, 0, 0, 0);
    EXPECT_FALSE(slot(1));
    EXPECT_TRUE(allSent().empty());

    GameCanvas::currentScreen = std::make_shared<GameScreen>();
    SmallImageCache::drawIcon(g, 1, 0, 0, 0, 0);
    EXPECT_TRUE(slot(1));
}

TEST_F(SmallImageCacheTest, FramesStepDownByTheFrameWidth) {
    announceIcons(4);
    auto strip = Image::createBlank(16, 80);
    SmallImageCache::slots[1] = std::make_shared<CharEffectPainter>(strip, 1);

    // From the slot, with and without the sheets: frame 2 of 16 x 20 is (0, 32, 16, 20).
    SmallImageCache::drawIconFrame(g, 1, 2, 0, 0, 16, 20, 0, 0);
    loadSheets();
    SmallImageCache::drawIconFrame(g, 1, 2, 0, 0, 16, 20, 0, 0);

    // From a sheet, the strip starts at the icon's place; sheet 4 never serves frames.
    SmallImageCache::regions = std::vector<SmallImageCache::Region>{{2, 10, 20, 16, 16}, {4, 0, 0, 16, 16}};
    SmallImageCache::drawIconFrame(g, 0, 2, 0, 0, 16, 20, 0, 0);
    SmallImageCache::drawIconFrame(g, 1, 2, 0, 0, 16, 20, 0, 0);

    const auto d = draws();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(sourceOf(d[0]), (Source{0, 32, 16, 20}));
    EXPECT_EQ(sourceOf(d[1]), (Source{0, 32, 16, 20}));
    EXPECT_EQ(d[2].textureId, sheetTexture(2));
    EXPECT_EQ(sourceOf(d[2]), (Source{10, 52, 16, 20}));
    EXPECT_EQ(d[3].textureId, strip->texture->id());
}

TEST_F(SmallImageCacheTest, PlaceholderAtZoomOneIsNotDrawnAsAFrame) {
    CharEffectPainter entry(SmallImageCache::placeholder, 3);
    GameCanvas::gameTick = 1000;
    entry.paintFrame(g, 0, 0, 0, 0, 8, 8, 0);
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(entry.useMark, 0);
    entry.paint(g, 0, 0, 0, 0);
    EXPECT_EQ(draws().size(), 1u);
    EXPECT_EQ(entry.useMark, 1);
    EXPECT_EQ(entry.ageMark, 1);
}

TEST_F(SmallImageCacheTest, SweepDropsIconsNotDrawnAfterTheLastVisit) {
    loadSheets();
    SmallImageCache::regions = std::vector<SmallImageCache::Region>{};
    announceIcons(8);
    // the hero's head template shows icon 4
    auto headPart = std::make_shared<PartFrameList>(PartFrameList::kHead);
    headPart->frames[0] = std::make_shared<PartFrame>();
    headPart->frames[0]->imageId = 4;
    WorldScreen::partFrameLists = {nullptr, headPart};
    Char::getMyChar()->head = 1;
    Char::getMyChar()->leg = Char::getMyChar()->body = -1;

    // 1: drawn in every frame after a visit. 2: created, never drawn again. 3: drawn only
    // between visits. 4: never drawn, but the hero wears it.
    for (int id : {1, 2, 3, 4}) drawAt(1, id);
    for (int visit = 1; visit <= 4; ++visit) {
        sweepAt(visit * 1000);
        drawAt(visit * 1000, 1);
        drawAt(visit * 1000 + 500, 3);
        drawAt(visit * 1000 + 500, 1);
        if (visit == 1) {
            EXPECT_TRUE(slot(2)) << "a new entry survives its first visit";
            EXPECT_TRUE(slot(3));
        }
        if (visit == 2) {
            EXPECT_FALSE(slot(2)) << "dropped at the second visit";
            // 3 was dropped too, and its draw after the visit made it anew.
            ASSERT_TRUE(slot(3));
            EXPECT_EQ(slot(3)->ageMark, 0);
        }
        EXPECT_TRUE(slot(1)) << visit;
        EXPECT_TRUE(slot(4)) << visit;
    }
    // Ticks between the visits leave the entries alone.
    const int32_t age = slot(1)->ageMark;
    for (int32_t tick : {4001, 4999, 999}) sweepAt(tick);
    EXPECT_EQ(slot(1)->ageMark, age);
}

TEST_F(SmallImageCacheTest, LowGraphicsEmptiesTheTableAbove200Entries) {
    struct Case {
        int entries;
        bool lowGraphics;
        bool emptied;
    } cases[] = {{201, true, true}, {200, true, false}, {201, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        announceIcons(300);
        GameCanvas::lowGraphics = c.lowGraphics;
        for (int i = 0; i < c.entries; ++i)
            SmallImageCache::slots[i] = std::make_shared<CharEffectPainter>(SmallImageCache::placeholder, i);
        sweepAt(1000);
        int left = 0;
        for (const auto& s : SmallImageCache::slots) left += s ? 1 : 0;
        EXPECT_EQ(SmallImageCache::slots.size(), 300u);
        EXPECT_EQ(left, c.emptied ? 0 : c.entries);
    }
}

}  // namespace
}  // namespace cachetest
