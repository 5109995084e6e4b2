// Bubble painting: server mark-up that is not well formed is drawn as text, line codes carry
// over, the tail follows the direction, a chat line's time bar shrinks with its steps, and the
// managers keep off the screens and overlays they must not cover.
#include <string>
#include <vector>

#include "bubble_fixture.h"
#include "screens/ButtonPanelScreen.h"
#include "ui/GameScreen.h"
#include "ui/BubbleManager.h"
#include "ui/ChatBubble.h"
#include "ui/ChatPopup.h"
#include "ui/CountdownNotice.h"
#include "ui/TextPopup.h"

namespace bubbletest {
namespace {

class PaintTest : public BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        ASSERT_GE(GraphicsContext::zoomLevel, 2) << "labels carry the texts above zoom 1";
        ASSERT_TRUE(BitmapFont::regular && BitmapFont::regularRed && BitmapFont::regularWhite);
        installManagers();
        ChatBubble::tailImage = image(9, 8);
        ChatBubble::tailLoaded = true;
        speaker->name = "Kael";
    }
    void TearDown() override {
        if (WorldScreen::instance) WorldScreen::instance->countdown = nullptr;
        ChatPopup::notice = nullptr;
        BubbleTest::TearDown();
    }
    std::vector<engine::PaintRecord> labelRecords() const { return painter.of(engine::PaintRecord::Kind::Label); }

};

TEST_F(PaintTest, MarkupThatIsNotWellFormedIsDrawnAsTextOnEveryPaint) {
    guide->showChat("|\n|x|plain\n||||\n|2147483648|big\n|3|red\nafter\n|-5|neg", 0);
    ASSERT_EQ(guide->bubble->lines.size(), 7u);
    for (int frame = 0; frame < 3; ++frame) {
        painter.clearRecords();
        EXPECT_NO_THROW(guide->paint(*Main::g));
        EXPECT_EQ(labels(), (std::vector<std::string>{"|", "plain", "||||", "big", "red", "after", "neg"}));
    }
    const std::vector<engine::PaintRecord> r = labelRecords();
    ASSERT_EQ(r.size(), 7u);
    // A line code holds for the lines after it; a field that is no number changes nothing.
    EXPECT_EQ(r[4].color, r[5].color);
    EXPECT_NE(r[1].color, r[4].color);
    EXPECT_EQ(r[1].color, r[0].color);
    EXPECT_EQ(r[6].color, r[0].color);
}

TEST_F(PaintTest, APlainBubbleHasItsTailOnTheSideItFaces) {
    guide->showChat("hint", 0);
    for (const int32_t direction : {1, -1}) {
        SCOPED_TRACE(direction);
        painter.clearRecords();
        guide->bubble->paint(*Main::g, 100, 100, direction);
        const std::vector<Draw> tail = drawsOf(ChatBubble::tailImage);
        ASSERT_EQ(tail.size(), 1u);
        EXPECT_NEAR(tail[0].centreX, direction == 1 ? 82 : 117, 1);
        EXPECT_EQ(tail[0].y, 89);
        EXPECT_EQ(tail[0].flipX, direction != 1);
        EXPECT_FALSE(fillsOf(0xFFFFFF).empty());
    }
    EXPECT_EQ(Main::g->translateX, 0);   // the origin is put back
}

TEST_F(PaintTest, AChatLinesTimeBarShrinksWithItsStepsAndShowsTheSpeaker) {
    chat->addCharChat("hello there", speaker, false);
    const ChatBubble& b = *chat->bubble;
    const int32_t a = 10;   // above zoom 1
    const int32_t barW = b.boxW + 25;
    painter.clearRecords();
    chat->bubble->paint(*Main::g, 100, 100, 1);
    std::vector<Draw> full = fillsOf(0x00AAEE);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].w, barW);
    EXPECT_EQ(full[0].x, 100 + b.boxX - 23);
    EXPECT_EQ(full[0].y, 100 + b.boxY + b.boxH + a / 2);
    EXPECT_EQ(fillsOf(0x442211).size(), 1u);
    const std::vector<std::string> texts = labels();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Kael"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "hello there"), texts.end());
    EXPECT_TRUE(drawsOf(ChatBubble::tailImage).empty());

    chat->bubble->current->steps = chat->bubble->current->totalSteps / 2;
    painter.clearRecords();
    chat->bubble->paint(*Main::g, 100, 100, 1);
    full = fillsOf(0x00AAEE);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].w, barW / 2);
}

TEST_F(PaintTest, AMarkerEntryDrawsNoBubble) {
    guide->showChat("hint", 0);
    guide->showChat("", ChatBubble::TYPE_MARKER);
    painter.clearRecords();
    guide->paint(*Main::g);
    EXPECT_TRUE(labels().empty());
    EXPECT_TRUE(fillsOf(0xFFFFFF).empty());
    EXPECT_TRUE(drawsOf(ChatBubble::tailImage).empty());
}

TEST_F(PaintTest, ManagersPaintOnlyOnTheirScreensAndNotUnderTheirOverlays) {
    guide->showChat("hint", 0);
    chat->addCharChat("hello", speaker, false);
    const auto painted = [this](BubbleManager& m) {
        painter.clearRecords();
        m.paint(*Main::g);
        return !labels().empty();
    };
    EXPECT_TRUE(painted(*guide));
    EXPECT_TRUE(painted(*chat));

    GameCanvas::panel->isShown = true;   // the open panel hides the chat bubble only
    EXPECT_TRUE(painted(*guide));
    EXPECT_FALSE(painted(*chat));
    GameCanvas::panel->isShown = false;

    WorldScreen::getInstance()->countdown = std::make_shared<CountdownNotice>();
    EXPECT_TRUE(painted(*guide));
    EXPECT_FALSE(painted(*chat));
    WorldScreen::getInstance()->countdown = nullptr;

    ChatPopup::notice = std::make_shared<ChatPopup>();
    EXPECT_FALSE(painted(*guide));
    ChatPopup::notice = nullptr;

    guide->isVisible = false;
    EXPECT_FALSE(painted(*guide));
    guide->isVisible = true;

    GameCanvas::currentScreen = ButtonPanelScreen::getInstance();
    EXPECT_TRUE(painted(*guide));
    GameCanvas::currentScreen = std::make_shared<GameScreen>();
    EXPECT_FALSE(painted(*guide));
}

}  // namespace
}  // namespace bubbletest
