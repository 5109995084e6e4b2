// The demo's part table and image regions as the readers take them, and its part sheet: every
// frame of a part is a picture of its own, so each pose of the hero (and of the second player)
// looks different.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "device/RecordStore.h"
#include "device/record_fixture.h"
#include "engine/Texture.h"
#include "handler/TemplateReaders.h"
#include "support/DemoArt.h"
#include "support/Harness.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/effects/PartFrameList.h"

namespace {

namespace art = tsupport::demoart;

// The readers under test fill static members of WorldScreen and SmallImageCache, which outlive a
// test. TearDown therefore empties them, so that a later test in the same process doesn't find the
// demo's parts and regions, and then lets the base fixture do its own cleaning.
class DemoHeroPartsTest : public RecordFixture {
protected:
    void TearDown() override {
        WorldScreen::partFrameLists.clear();
        SmallImageCache::regions.reset();
        RecordFixture::TearDown();
    }
};

TEST_F(DemoHeroPartsTest, EveryPartFrameIsAPictureOfItsOwnOnTheSheet) {
    // Both records have to be stored before readPartData() and reset() run, since those take their
    // data from the record store and leave the results in the statics checked below.
    RecordStore::saveData(TemplateReaders::kPartRecord, art::partTable());
    RecordStore::saveData("LM_image", art::imageRegions());
    TemplateReaders::readPartData();
    SmallImageCache::reset();
    ASSERT_TRUE(SmallImageCache::regions);
    const std::vector<SmallImageCache::Region>& regions = *SmallImageCache::regions;

    tsupport::TempDir dir("demo-art");
    art::writeDemoArt(dir.path());
    std::ifstream in(dir.file("res/x2/img/Big0.png"), std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size given here doesn't matter: the texture takes its size from the loaded picture, and
    // the bounds checks below rely on that.
    engine::Texture sheet(0, 0);
    ASSERT_TRUE(sheet.loadImage(png));
    // A region's pixels at zoom 2, top row first.
    const auto pixels = [&](const SmallImageCache::Region& r) {
        std::vector<uint32_t> out;
        // A region holds sheet, x, y, width and height in unscaled units, so both edges are
        // doubled. With x = 3 and width = 4 the loop covers columns 6 to 13 of the sheet.
        for (int y = 2 * r[2]; y < 2 * (r[2] + r[4]); ++y)
            for (int x = 2 * r[1]; x < 2 * (r[1] + r[3]); ++x) {
                // getPixel() counts rows from the bottom while regions count from the top, so the
                // row is mirrored: y = 0 reads row height - 1. Without this the pixels would come
                // from another part of the sheet.
                const engine::Rgba8 p = sheet.getPixel(x, sheet.height() - 1 - y);
                // Red goes in the top byte and alpha in the lowest. The colour checks below unpack
                // with the same shifts, so the two must change together.
                out.push_back(uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a);
            }
        return out;
    };

    const struct {
        int16_t id;
        int32_t type;
        uint32_t rgb;
    } parts[] = {{art::kHeadPart, PartFrameList::kHead, art::kHeadRgb},
                 {art::kBodyPart, PartFrameList::kBody, art::kBodyRgb},
                 {art::kLegPart, PartFrameList::kLeg, art::kLegRgb},
                 {art::kOtherBodyPart, PartFrameList::kBody, art::kOtherBodyRgb},
                 {art::kOtherLegPart, PartFrameList::kLeg, art::kOtherLegRgb},
                 {art::kVisitorBodyPart, PartFrameList::kBody, art::kVisitorBodyRgb},
                 {art::kVisitorLegPart, PartFrameList::kLeg, art::kVisitorLegRgb}};
    // Part ids serve as indexes into this list, so its size has to match the table above. A part
    // added to the demo needs a row here too.
    ASSERT_EQ(WorldScreen::partFrameLists.size(), std::size(parts));
    for (const auto& part : parts) {
        SCOPED_TRACE(part.id);
        const auto& list = WorldScreen::partFrameLists.at(static_cast<size_t>(part.id));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->type, part.type);
        // The set starts empty for every part, so frames must differ within their own part, while
        // two parts may share a picture.
        std::set<std::vector<uint32_t>> seen;
        for (const auto& frame : list->frames) {
            ASSERT_TRUE(frame);
            // A negative id would turn into a huge index after the cast, so the sign is checked
            // before the upper limit.
            ASSERT_GE(frame->imageId, 0);
            ASSERT_LT(static_cast<size_t>(frame->imageId), regions.size());
            const SmallImageCache::Region& r = regions[static_cast<size_t>(frame->imageId)];
            EXPECT_EQ(r[0], 0);   // sheet 0
            // These two limits are asserted before pixels() runs, which would otherwise read past
            // the right or bottom edge of the sheet.
            ASSERT_LE(2 * (r[1] + r[3]), sheet.width());
            ASSERT_LE(2 * (r[2] + r[4]), sheet.height());
            const std::vector<uint32_t> p = pixels(r);
            EXPECT_TRUE(seen.insert(p).second) << "image " << frame->imageId << " looks like an earlier frame";
            // mostly the part's own colour
            size_t own = 0;
            // The pixel's own alpha is left out and 255 is passed instead, so a pixel is counted
            // by its colour alone. A match adds 1.
            for (uint32_t v : p) own += tsupport::nearRgb({uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), 255}, part.rgb);
            EXPECT_GT(own, p.size() / 2) << "image " << frame->imageId;
        }
    }
    // The dropped pearl's icon and the elder's face follow the frames, pictures of their own colours.
    ASSERT_EQ(regions.size(), static_cast<size_t>(art::kNpcFaceIcon) + 1);
    const struct {
        int16_t icon;
        uint32_t rgb;
    } icons[] = {{art::kPearlIcon, art::kPearlRgb}, {art::kNpcFaceIcon, art::kNpcFaceRgb}};
    for (const auto& icon : icons) {
        size_t own = 0;
        for (uint32_t v : pixels(regions[static_cast<size_t>(icon.icon)]))
            own += tsupport::nearRgb({uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), 255}, icon.rgb);
        // An icon may have a lot of background, so a fixed count is asked for rather than half the
        // region. At zoom 2, 100 pixels are 25 unscaled ones.
        EXPECT_GT(own, 100u) << "icon " << icon.icon;
    }
}

}  // namespace
