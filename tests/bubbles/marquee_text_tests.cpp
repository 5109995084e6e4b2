// The marquee line: a wide text's rest, run out, return and rests as one table of calls; a
// fitting text that never moves; restarts on a new text or font width; two callers in a frame.
#include <string>
#include <vector>

#include "bubble_fixture.h"
#include "ui/CountdownNotice.h"
#include "ui/MarqueeText.h"

namespace bubbletest {
namespace {

class MarqueeTest : public BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        font = BitmapFont::regular;
        ASSERT_TRUE(font);
        MarqueeText::lastText.clear();
        MarqueeText::textWidth = 0;
        MarqueeText::reset();
    }
    // A text as near 200 wide as the font allows, and wider than the 100 box.
    std::string wideText() const {
        std::string best, text;
        while (font->getWidth(text) < 200) {
            text += "m";
            best = text;
        }
        for (const char* tail : {"", "i", "l", "ii", "il"}) {
            std::string t = text.substr(0, text.size() - 1) + tail;
            if (font->getWidth(t) == 200) return t;
        }
        return best;
    }
    int32_t call(const std::string& text, int32_t width) {
        painter.clearRecords();
        MarqueeText::paint(*Main::g, text, 10, 20, width, 12, font);
        return MarqueeText::offset;
    }
    std::shared_ptr<BitmapFont> font;
};

TEST_F(MarqueeTest, AWideTextRestsRunsOutComesBackAndRestsTwice) {
    const std::string text = wideText();
    const int32_t w = font->getWidth(text);
    ASSERT_GT(w, 100);
    // offsets after each call
    std::vector<int32_t> expected(50, 0);                          // rests at the left edge
    for (int32_t o = 1; o < w; ++o) expected.push_back(o);         // runs out a pixel a call
    for (const int32_t o : {-70, -55, -33, 0}) expected.push_back(o);   // back from the right
    expected.insert(expected.end(), 50 + 50, 0);                   // rests after the return, then before the run
    expected.push_back(1);
    std::vector<int32_t> seen;
    for (size_t i = 0; i < expected.size(); ++i) seen.push_back(call(text, 100));
    EXPECT_EQ(seen, expected);

    // the text is drawn left-aligned at x - offset, clipped to the box
    call(text, 100);
    const std::vector<engine::PaintRecord> labels = painter.of(engine::PaintRecord::Kind::Label);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_TRUE(labels[0].hasClip);
    const float z = static_cast<float>(GraphicsContext::zoomLevel);
    EXPECT_FLOAT_EQ(labels[0].clip.w, 100 * z);
}

TEST_F(MarqueeTest, AnExactFitStandsCentredForGood) {
    const std::string text = "fits exactly";
    const int32_t w = font->getWidth(text);
    for (int32_t i = 0; i < 300; ++i) ASSERT_EQ(call(text, w), 0) << i;
    EXPECT_EQ(MarqueeText::counter, 0);
    const std::vector<engine::PaintRecord> labels = painter.of(engine::PaintRecord::Kind::Label);
    ASSERT_EQ(labels.size(), 1u);
    painter.clearRecords();
    font->drawString(*Main::g, text, 10 + w / 2, 20, BitmapFont::CENTER);
    const std::vector<engine::PaintRecord> centred = painter.of(engine::PaintRecord::Kind::Label);
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_FLOAT_EQ(labels[0].screen.x, centred[0].screen.x);
}

TEST_F(MarqueeTest, ANewTextOrFontWidthRestartsTheRest) {
    const std::string text = wideText();
    for (int32_t i = 0; i < 60; ++i) call(text, 100);
    ASSERT_EQ(MarqueeText::offset, 10);
    struct Row {
        const char* name;
        std::string text;
        bool otherWidth;
    };
    // the fonts here all measure alike, so another font's width is what was stored last
    const Row rows[] = {{"another text", text + "m", false}, {"the same text measured another width", text, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        for (int32_t i = 0; i < 60; ++i) call(text, 100);
        if (r.otherWidth) MarqueeText::textWidth += 3;
        EXPECT_EQ(call(r.text, 100), 0);
        EXPECT_EQ(MarqueeText::counter, 1);
        for (int32_t i = 0; i < 49; ++i) EXPECT_EQ(call(r.text, 100), 0);
        EXPECT_EQ(call(r.text, 100), 1);
    }
}

TEST_F(MarqueeTest, TwoCallersInOneFrameKeepEachOtherStill) {
    const std::string a = wideText(), b = a + "i";
    for (int32_t i = 0; i < 200; ++i) {
        ASSERT_EQ(call(a, 100), 0);
        ASSERT_EQ(call(b, 100), 0);
    }
}

TEST_F(MarqueeTest, ANoticeShownAnewStartsAtRest) {
    MarqueeText::offset = 40;
    MarqueeText::counter = 70;
    MarqueeText::returning = true;
    CountdownNotice notice;
    notice.show("a notice", nullptr, nullptr);
    EXPECT_EQ(MarqueeText::offset, 0);
    EXPECT_EQ(MarqueeText::counter, 0);
    EXPECT_FALSE(MarqueeText::returning);
}

}  // namespace
}  // namespace bubbletest
