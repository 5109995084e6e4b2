// The manager that follows the hero: where a first entry starts, the smooth approach, the
// targets near the screen's edges and for chat lines, the facing, the holds, the chat list.
#include "bubble_fixture.h"
#include "ui/BubbleManager.h"
#include "ui/ChatBubble.h"
#include "ui/CountdownNotice.h"
#include "ui/TextPopup.h"

namespace bubbletest {
namespace {

class FollowTest : public BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        installManagers();
        speaker->charId = 9;
    }
    void TearDown() override {
        if (WorldScreen::instance) WorldScreen::instance->countdown = nullptr;
        BubbleTest::TearDown();
    }
    // One update on a tick that sets the targets.
    static void retarget(BubbleManager& m) {
        GameCanvas::gameTick = 3;
        m.update();
    }

};

TEST_F(FollowTest, AFirstEntryStartsAtTheTopBehindTheHero) {
    WorldScreen::camX = 100;
    hero->x = 300;
    for (const int32_t dir : {1, -1}) {
        SCOPED_TRACE(dir);
        guide = std::make_shared<BubbleManager>();
        hero->dir = dir;
        guide->curY = 77;
        guide->showChat("hint", 0);
        EXPECT_EQ(guide->curY, 0);
        EXPECT_EQ(guide->curX, dir == 1 ? 180 : 220);
        guide->curX = 5;
        guide->showChat("second", 0);   // only the first entry places the bubble
        EXPECT_EQ(guide->curX, 5);
    }
}

TEST_F(FollowTest, TheBubbleCoversAQuarterOfTheDistancePerTickAndArrivesExactly) {
    hero->x = 120;
    hero->y = 200;
    guide->showChat("hint", 0);
    ASSERT_EQ(guide->curX, 100);
    retarget(*guide);   // targets are set after this tick's move
    ASSERT_EQ(guide->targetY, 160);
    int32_t last = guide->curY;
    for (int i = 0; i < 60; ++i) {
        guide->update();
        if (i == 0) {
            EXPECT_EQ(guide->curY, 40);
        }
        EXPECT_GE(guide->curY, last);
        EXPECT_LE(guide->curY, 160);
        last = guide->curY;
    }
    EXPECT_EQ(guide->curY, 160);
    EXPECT_EQ(guide->curX, 100);
}

TEST_F(FollowTest, TargetsKeepClearOfTheScreenEdgesAndAboveTheText) {
    struct Row {
        int32_t heroX, heroY, dir;
        int32_t targetX, targetY;
    };
    // 240 wide: half of the wrap width is 50; one line of text keeps the box 34 from the top.
    const Row rows[] = {
        {120, 200, 1, 100, 160},   // behind the hero, 40 above it
        {120, 200, -1, 140, 160},
        {30, 200, 1, 60, 160},     // near the left edge: moved right
        {230, 200, -1, 200, 160},  // near the right edge: moved left
        {120, 10, 1, 100, 34},     // near the top
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.heroX) + "," + std::to_string(r.heroY));
        guide = std::make_shared<BubbleManager>();
        hero->x = r.heroX;
        hero->y = r.heroY;
        hero->dir = r.dir;
        guide->showChat("hint", 0);
        ASSERT_EQ(guide->bubble->lines.size(), 1u);
        retarget(*guide);
        EXPECT_EQ(guide->targetX, r.targetX);
        EXPECT_EQ(guide->targetY, r.targetY);
    }
}

TEST_F(FollowTest, TargetsAreChosenOnEveryThirdTickOnly) {
    hero->x = 120;
    guide->showChat("hint", 0);
    GameCanvas::gameTick = 4;
    guide->update();
    EXPECT_EQ(guide->targetX, 0);
    GameCanvas::gameTick = 6;
    guide->update();
    EXPECT_EQ(guide->targetX, 100);
}

TEST_F(FollowTest, AChatLineGoesToTheTopRightOfTheScreen) {
    struct Row {
        int32_t w, h;
        int32_t rightGap, topGap;   // targetX = w - boxW/2 - rightGap, targetY = boxH + topGap
    };
    const Row rows[] = {
        {1024, 600, 60, 10},   // room beside the reply command
        {240, 320, 20, 45},    // portrait
        {320, 240, 20, 10},    // landscape
        {219, 320, 20, 10},    // narrow
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
        sizeCanvas(r.w, r.h);
        chat = std::make_shared<BubbleManager>();
        WorldScreen::chatBubbles = chat;
        chat->addCharChat("hello there", speaker, false);
        retarget(*chat);
        const ChatBubble& b = *chat->bubble;
        EXPECT_EQ(b.boxW, b.wrapWidth + 32);
        EXPECT_EQ(chat->targetX, r.w - b.boxW / 2 - r.rightGap);
        EXPECT_EQ(chat->targetY, b.boxH + r.topGap);
    }
}

TEST_F(FollowTest, TheBubbleFacesTheHero) {
    hero->x = 50;
    guide->showChat("hint", 0);
    guide->curX = 100;
    guide->update();
    EXPECT_EQ(guide->direction, -1);
    hero->x = 150;
    guide->curX = 100;
    guide->update();
    EXPECT_EQ(guide->direction, 1);
}

TEST_F(FollowTest, TheChatBubbleWaitsDuringTheCountdownAndAHiddenManagerDoesNothing) {
    chat->addCharChat("hello", speaker, false);
    const int32_t steps = chat->bubble->current->steps;
    chat->targetY = 100;
    WorldScreen::getInstance()->countdown = std::make_shared<CountdownNotice>();
    h.advanceClock(500);
    chat->update();
    EXPECT_EQ(chat->curY, 0);
    EXPECT_EQ(chat->bubble->current->steps, steps);

    guide->showChat("hint", 0);
    guide->targetY = 100;
    guide->update();   // the countdown holds the chat bubble only
    EXPECT_NE(guide->curY, 0);

    guide->isVisible = false;
    const int32_t y = guide->curY;
    const int32_t ticks = guide->bubble->tickCount;
    guide->update();
    EXPECT_EQ(guide->curY, y);
    EXPECT_EQ(guide->bubble->tickCount, ticks);
}

// A main panel that notes the chat list being opened and shown.
class OpeningPanel : public GamePanel {
public:
    explicit OpeningPanel(std::vector<std::string>& log) : log(log) {}
    void openType8() override { log.push_back("openType8"); }
    void show() override { log.push_back("show"); }
    std::vector<std::string>& log;
};

TEST_F(FollowTest, ATapOnTheChatBubbleOpensTheChatListTenTicksLater) {
    std::vector<std::string> log;
    GameCanvas::panel = std::make_shared<OpeningPanel>(log);
    chat->addCharChat("hello", speaker, false);
    chat->openDelay = BubbleManager::kOpenDelay;
    for (int i = 0; i < 9; ++i) chat->update();
    EXPECT_TRUE(log.empty());
    chat->update();
    EXPECT_EQ(log, (std::vector<std::string>{"openType8", "show"}));
    for (int i = 0; i < 20; ++i) chat->update();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(FollowTest, TheGuideFigureFlipsItsFrameEveryFiveTicks) {
    guide->showChat("hint", 0);
    std::vector<int32_t> frames;
    for (int i = 0; i < 12; ++i) {
        guide->update();
        frames.push_back(guide->frame);
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace bubbletest
