/*
 * Checks three small helpers: a strip that cuts an image into frames of equal height, a reader of
 * big-endian bytes from an array or an asset, and the hand-over of a web text to a command. The
 * strip cases paint through the fixture's context and then look at the recorded draws, so the
 * records must hold one draw when a source rectangle is worked out. The reader cases consume bytes
 * strictly in order, which makes the order of the calls part of each expectation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/Resources.h"
#include "gfx/FrameStrip.h"
#include "gfx/ResourceBytesLoader.h"
#include "gfx_fixture.h"
#include "support/Harness.h"
#include "ui/Command.h"
#include "ui/WebTextRequest.h"

namespace gfxtest {
namespace {

class Strips : public RecordingTest {
protected:
    // Source top in texels of the one draw, from its normalised rectangle.
    float drawnSourceTop(int texH) {
        // The normalised rectangle counts from the bottom of the texture, hence the subtraction.
        // Frame 2 of 16 texels in a 64 high texture has y 0.25 and height 0.25, so its top is 64 -
        // 0.5 * 64 = 32.
        const auto d = onlyDraw();
        return texH - (d.uv.y + d.uv.h) * texH;
    }
};

TEST_F(Strips, FrameCountAndFrameChoice) {
    // Frames are counted in logical height and never fall below one for an existing image: 128
    // texels at zoom 2 are 64 logical, so 4 frames, and frame 3 starts at 3 * 16 * 2 = 96 texels.
    struct Case {
        const char* name;
        int32_t zoom, texH, frameH;
        int32_t frames;
        int32_t paint;      // frame asked for
        float sourceTop;    // texels
    } cases[] = {
        {"64 high, frames of 16", 1, 64, 16, 4, 2, 32},
        {"an index past the end paints the last frame", 1, 64, 16, 4, 9, 48},
        {"a negative index paints the first frame", 1, 64, 16, 4, -3, 0},
        {"logical height counts", 2, 128, 16, 4, 3, 96},
        {"shorter than two frames is one frame", 1, 20, 16, 1, 1, 0},
        {"shorter than one frame is one frame", 1, 10, 16, 1, 0, 0},
        {"a negative height is one frame", 1, 64, -16, 1, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec.clearRecords();
        GraphicsContext::zoomLevel = c.zoom;
        FrameStrip s(codedImage(8 * c.zoom, c.texH), 8, c.frameH);
        EXPECT_EQ(s.frameCount, c.frames);
        EXPECT_EQ(s.frameWidth, 8);
        EXPECT_EQ(s.frameHeight, c.frameH);
        s.paintFrame(c.paint, 10, 10, 0, 0, g);
        EXPECT_FLOAT_EQ(drawnSourceTop(c.texH), c.sourceTop);
    }
}

TEST_F(Strips, ZeroFrameHeightAndMissingImage) {
    // A frame height of 0 must not be used as a divisor; the strip counts as one frame.
    FrameStrip zero(codedImage(8, 64), 8, 0);
    EXPECT_EQ(zero.frameCount, 1);
    zero.paintFrame(3, 0, 0, 0, 0, g);  // a region of height 0: nothing to see
    for (const auto& d : draws()) EXPECT_EQ(d.screen.h, 0);

    // Without an image the given 8 and 16 are dropped too, and painting draws nothing.
    FrameStrip none(nullptr, 8, 16);
    EXPECT_EQ(none.frameCount, 0);
    EXPECT_EQ(none.frameWidth, 0);
    EXPECT_EQ(none.frameHeight, 0);
    rec.clearRecords();
    none.paintFrame(0, 0, 0, 0, 0, g);
    EXPECT_TRUE(draws().empty());
}

TEST_F(Strips, PaintsWithTransformAndAnchor) {
    FrameStrip s(codedImage(8, 64), 8, 16);
    g.translate(1, 2);
    s.paintFrame(1, 20, 30, 2, GraphicsContext::RIGHT, g);
    const auto d = onlyDraw();
    // The translation moves 20, 30 to 21, 32. The negative width mirrors the frame, which covers x
    // 13 to 21 and so still ends at the right anchor.
    EXPECT_EQ(d.screen, (engine::Rect{21, 32, -8, 16}));
}

std::vector<int8_t> sample() {
    // Three single bytes, the short 0x8001 (negative when signed), then a string as a two-byte
    // length of 3 and its letters: 10 bytes in all.
    return {static_cast<int8_t>(0xFF), 0x01, 0x02, static_cast<int8_t>(0x80), 0x01, 0x00, 0x03, 'a', 'b', 'c'};
}

TEST(ResourceBytes, ReadsBigEndianFromAnArray) {
    ResourceBytesLoader r(sample());
    EXPECT_EQ(r.available(), 10);
    EXPECT_EQ(r.read(), 255);
    EXPECT_EQ(r.readUnsignedByte(), 1);
    EXPECT_EQ(r.readSignedByte(), 2);
    EXPECT_EQ(r.readShort(), static_cast<int16_t>(0x8001));
    EXPECT_EQ(r.readString(), "abc");
    EXPECT_EQ(r.available(), 0);
    EXPECT_THROW(r.read(), std::out_of_range);

    ResourceBytesLoader ff(std::vector<int8_t>(3, static_cast<int8_t>(0xFF)));
    EXPECT_EQ(ff.read(), 255);
    EXPECT_EQ(ff.readUnsignedByte(), 255);
    EXPECT_EQ(ff.readSignedByte(), -1);
    ff.close();
    EXPECT_THROW(ff.readSignedByte(), std::exception);
}

TEST(ResourceBytes, LoadsAByteAssetAtTheExactPath) {
    tsupport::TempDir dir("gfx-bytes");
    engine::Resources::setRoot(dir.path());
    std::filesystem::create_directories(dir.path() + "/res/mymap");
    {
        // The inner block closes the stream, so the bytes are on disk before the loader opens the
        // path.
        std::ofstream f(dir.path() + "/res/mymap/mapTable", std::ios::binary);
        const auto s = sample();
        f.write(reinterpret_cast<const char*>(s.data()), static_cast<std::streamsize>(s.size()));
    }
    auto r = ResourceBytesLoader::create("res/mymap/mapTable");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->available(), 10);
    EXPECT_EQ(r->readSignedByte(), -1);

    // create answers null for an absent asset and for a path that leaves the root, while the
    // constructor throws.
    EXPECT_EQ(ResourceBytesLoader::create("res/mymap/missing"), nullptr);
    EXPECT_EQ(ResourceBytesLoader::create("../outside"), nullptr);
    EXPECT_THROW(ResourceBytesLoader("res/mymap/missing"), std::runtime_error);
}

TEST(WebText, DeliversATextToItsCommandOnly) {
    int calls = 0;
    std::string got;
    auto command = std::make_shared<Command>();
    command->onText = [&](const std::string& t) { ++calls; got = t; };
    // Either half being absent makes the delivery a no-op, so the counter is still 0 before the
    // complete one.
    WebTextRequest::deliver(std::nullopt, command);
    WebTextRequest::deliver(std::string("text"), nullptr);
    EXPECT_EQ(calls, 0);
    WebTextRequest::deliver(std::string("hello"), command);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, "hello");
}

}  // namespace
}  // namespace gfxtest
