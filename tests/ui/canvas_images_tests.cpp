// Images by name at the zoom level, the record fallback, and the records the canvas checks
// and reads while it is built.
#include "canvas_fixture.h"
#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "gfx/Image.h"
#include "panel/GamePanel.h"
#include "world/WorldScreen.h"

namespace canvastest {
namespace {

struct PathRow {
    int32_t zoom;
    const char* name;
    const char* path;
    const char* record;
};

// Each ".png" is removed wherever it stands, not just at the end, and a name without one passes
// unchanged. The record name keeps only what follows the last slash, so "/a.png/b.png.png" at zoom
// 3 gives the path "res/x3/a/b" and the record "x3b".
TEST_F(CanvasTest, ImagePathsAndFallbackRecordNames) {
    const PathRow rows[] = {
        {2, "/mainImage/wait.png", "res/x2/mainImage/wait", "x2wait"},
        {1, "/gamelogo.png", "res/x1/gamelogo", "x1gamelogo"},
        {2, "/mainImage/wait", "res/x2/mainImage/wait", "x2wait"},
        {3, "/a.png/b.png.png", "res/x3/a/b", "x3b"},
    };
    // The zoom level is shared static state, so it is saved here and put back after the loop. The
    // checks in between are non-fatal, which means the restoring line is reached even when a row
    // fails.
    const int32_t zoom = GraphicsContext::zoomLevel;
    for (const PathRow& r : rows) {
        SCOPED_TRACE(r.name);
        GraphicsContext::zoomLevel = r.zoom;
        EXPECT_EQ(GameCanvas::imagePath(r.name), r.path);
        EXPECT_EQ(GameCanvas::fallbackRecordName(r.name), r.record);
    }
    GraphicsContext::zoomLevel = zoom;
}

TEST_F(CanvasTest, LoadImageFromTheZoomFolderElseNone) {
    // The file is written without an extension, at the path that imagePath builds for this name at
    // zoom 2.
    tsupport::writePng(h.resourceRoot(), "res/x2/mainImage/probe", 6, 4,
                       tsupport::makePixels(6, 4, [](int, int) { return engine::Rgba8{255, 0, 0, 255}; }));
    const std::shared_ptr<Image> img = GameCanvas::loadImage("/mainImage/probe.png");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->texture->width(), 6);
    EXPECT_EQ(img->getWidth(), 3);   // logical pixels at zoom 2
    // A missing file gives a null pointer, not an exception, so callers have to check the result.
    EXPECT_FALSE(GameCanvas::loadImage("/mainImage/missing.png"));
}

// The first call shows that neither a file nor a record exists yet. The source picture is then
// written outside the zoom folder, so the second call can succeed only through the record
// "x2stored".
TEST_F(CanvasTest, LoadImageWithFallbackReadsTheImageRecord) {
    EXPECT_FALSE(GameCanvas::loadImageWithFallback("/mainImage/stored.png"));
    tsupport::writePng(h.resourceRoot(), "png-source", 5, 3,
                       tsupport::makePixels(5, 3, [](int, int) { return engine::Rgba8{0, 0, 255, 255}; }));
    const std::shared_ptr<Image> source = Image::createImage("png-source");
    ASSERT_TRUE(source);
    const std::vector<uint8_t> png = source->texture->encodePng();
    RecordStore::saveData("x2stored", SysUtil::toSignedBytes(png));
    const std::shared_ptr<Image> img = GameCanvas::loadImageWithFallback("/mainImage/stored.png");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->texture->width(), 5);
    EXPECT_EQ(img->texture->height(), 3);
}

TEST_F(CanvasTest, FirstRunWritesTheMarkersAndInitReadsItsRecords) {
    EXPECT_EQ(RecordStore::loadByte("languageVersion"), 2);
    EXPECT_EQ(RecordStore::loadByte("1.0.2"), 1);
    // The sizes are logical pixels, and halfWidth follows from them as 512 / 2.
    EXPECT_EQ(GameCanvas::width, 512);
    EXPECT_EQ(GameCanvas::height, 300);
    EXPECT_EQ(GameCanvas::halfWidth, 256);
    EXPECT_TRUE(GameCanvas::isTouch);
    EXPECT_TRUE(GameCanvas::isWide240 && GameCanvas::isWide320 && !GameCanvas::isNarrow320);
    EXPECT_EQ(GamePanel::panelWidth, 176);
    EXPECT_EQ(GamePanel::graphicsLevel, -1);
    EXPECT_FALSE(GameCanvas::lowGraphics);
    // Server chat is on when no record is stored; a stored "serverchat" of 1 turns it off, so the
    // record has the opposite sense of the flag.
    EXPECT_TRUE(WorldScreen::serverChatOn);
    EXPECT_EQ(WorldScreen::viewRange, 532);
    EXPECT_EQ(GameScreen::commandHeight, 26);
    EXPECT_TRUE(GameCanvas::messageDialog && GameCanvas::inputDialog && GameCanvas::panel &&
                GameCanvas::softKeyBar && GameCanvas::serverListScreen && GameCanvas::serverListSubScreen);
    EXPECT_EQ(GameCanvas::instance.get(), &canvas());
}

// Records stored before the host starts, as a previous run would have left them.
class StoredRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::setCurrentThreadName("Main"); }
    // Kept apart from SetUp so that a test can store its records first. By the time this returns
    // the canvas has been built and has read them, and records saved later take effect only with
    // another GameCanvas::create().
    void start() {
        host = std::make_shared<Main>();
        h.start(*host);
        h.fixedStep(Main::kSetUpStep);
    }
    tsupport::EngineHarness h;
    // Null until start() has run, which a test can use to tell its first start from later ones.
    std::shared_ptr<Main> host;
};

struct StoredRow {
    const char* name;
    // A negative value stands for a record that is not there.
    int32_t languageVersion, versionMark, lastZoom;
    bool cleared;
};

// The store is cleared when a marker is old or missing and the last zoom level also differs from
// the current 2. Version 1 with zoom 2 keeps the account, while version 1 with zoom 1 loses it. No
// row pairs current markers with a changed zoom.
TEST_F(StoredRecordsTest, MarkersClearTheStoreOnlyWhenTheZoomLevelChanged) {
    // Rows run in turn; after the first start only the canvas is built again.
    const StoredRow rows[] = {
        {"current markers", 2, 1, 2, false},
        {"old language version, same zoom", 1, 1, 2, false},
        {"old language version, zoom changed", 1, 1, 1, true},
        {"missing version mark, zoom changed", 2, -1, 1, true},
    };
    for (const StoredRow& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.languageVersion >= 0) RecordStore::saveByte("languageVersion", r.languageVersion);
        // The missing mark needs an explicit delete, since building the canvas for the row before
        // has written it as 1.
        if (r.versionMark >= 0) RecordStore::saveByte("1.0.2", r.versionMark);
        else RecordStore::deleteRecord("1.0.2");
        RecordStore::saveByte("lastZoomlevel", r.lastZoom);
        // A record that has nothing to do with the markers, used to see whether the store was
        // cleared. It is saved again for each row because the row before may have removed it.
        RecordStore::saveString("acc", "player");
        if (!host) start(); else GameCanvas::create();
        EXPECT_EQ(RecordStore::loadString("acc").has_value(), !r.cleared);
        // The markers are current afterwards whether or not the store was cleared, so the next
        // start does not repeat the clearing.
        EXPECT_EQ(RecordStore::loadByte("languageVersion"), 2);
        EXPECT_EQ(RecordStore::loadByte("1.0.2"), 1);
    }
}

TEST_F(StoredRecordsTest, ClientTypeLowGraphicsAndServerChatRecords) {
    // A previous run at this zoom level: nothing is cleared.
    RecordStore::saveByte("languageVersion", 2);
    RecordStore::saveByte("1.0.2", 1);
    RecordStore::saveByte("lastZoomlevel", 2);
    RecordStore::saveByte("clienttype", 9);
    RecordStore::saveByte("lowGraphic", 1);
    RecordStore::saveByte("serverchat", 1);
    start();
    EXPECT_EQ(RecordStore::loadByte("clienttype"), SysUtil::distributor);   // 8 or more is overwritten
    EXPECT_TRUE(GameCanvas::lowGraphics);
    EXPECT_EQ(GamePanel::graphicsLevel, 1);
    EXPECT_FALSE(WorldScreen::serverChatOn);

    // Below 8 the value goes the other way: the canvas takes 5 from the record into
    // SysUtil::distributor, where the 9 above was replaced by the distributor's own value.
    RecordStore::saveByte("clienttype", 5);
    GameCanvas::create();
    EXPECT_EQ(SysUtil::distributor, 5);
}

}  // namespace
}  // namespace canvastest
