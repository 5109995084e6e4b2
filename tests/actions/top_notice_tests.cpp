// The top notice banner: showing, timing out, clearing, and when it paints.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "host/Main.h"
#include "support/Harness.h"
#include "ui/GameCanvas.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"

namespace {

class TopNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<Main>();
        h.start(*host);
        h.fixedStep(Main::kSetUpStep);
        UiText::setLanguage(UiText::langEnglish);
        TopNotice::clearNotice();
    }
    size_t drawsOfPaint() {
        engine::RecordingPainter painter;
        GraphicsContext::setPainter(&painter);
        GraphicsContext g;
        TopNotice::paint(g);
        GraphicsContext::setPainter(nullptr);
        return painter.records.size();
    }
    tsupport::EngineHarness h;
    std::shared_ptr<Main> host;
};

}  // namespace

TEST_F(TopNoticeTest, AbsentTextChangesNothing) {
    TopNotice::setNotice(std::nullopt, std::string("zone"), 5);
    EXPECT_FALSE(TopNotice::isShown);
    EXPECT_EQ(TopNotice::ticksLeft, 0);
    TopNotice::setNotice(std::string("Village"), std::string("zone 2"), 0);
    TopNotice::setNotice(std::nullopt, std::nullopt, 7);
    EXPECT_TRUE(TopNotice::isShown);
    EXPECT_EQ(TopNotice::text, "Village");
    EXPECT_EQ(TopNotice::subText, std::optional<std::string>("zone 2"));
    EXPECT_EQ(TopNotice::ticksLeft, 0);
}

TEST_F(TopNoticeTest, WaitingNoticeHidesItselfAfterAThousandTicks) {
    TopNotice::showNotice();
    EXPECT_TRUE(TopNotice::isShown);
    EXPECT_TRUE(TopNotice::isWaiting);
    EXPECT_EQ(TopNotice::text, "Please wait");
    EXPECT_FALSE(TopNotice::subText);
    for (int i = 0; i < 999; ++i) TopNotice::update();
    EXPECT_TRUE(TopNotice::isShown);
    TopNotice::update();
    EXPECT_FALSE(TopNotice::isShown);
    EXPECT_FALSE(TopNotice::isWaiting);
    EXPECT_EQ(TopNotice::text, "");
}

TEST_F(TopNoticeTest, NoticeWithoutTicksStaysUntilCleared) {
    TopNotice::setNotice(std::string("Map"), std::nullopt, 0);
    for (int i = 0; i < 2000; ++i) TopNotice::update();
    EXPECT_TRUE(TopNotice::isShown);
    TopNotice::clearNotice();
    EXPECT_FALSE(TopNotice::isShown);
    EXPECT_EQ(TopNotice::ticksLeft, 0);
}

TEST_F(TopNoticeTest, NewTextAfterTheWaitingNoticeKeepsTheWaitingStyle) {
    TopNotice::showNotice();
    TopNotice::setNotice(std::string("Loading map"), std::nullopt, 30);
    EXPECT_TRUE(TopNotice::isWaiting);
    EXPECT_EQ(TopNotice::text, "Loading map");
    EXPECT_EQ(TopNotice::ticksLeft, 30);
}

TEST_F(TopNoticeTest, PaintsOnlyWhenShownAndNotHeldBack) {
    EXPECT_EQ(drawsOfPaint(), 0u);
    TopNotice::setNotice(std::string("Village"), std::string("zone 2"), 0);
    EXPECT_GT(drawsOfPaint(), 0u);
    WorldScreen::hideTopNotice = true;
    EXPECT_EQ(drawsOfPaint(), 0u);
    WorldScreen::hideTopNotice = false;
    // A waiting banner with more than 4990 ticks left is not painted yet.
    TopNotice::isWaiting = true;
    TopNotice::ticksLeft = 4991;
    EXPECT_EQ(drawsOfPaint(), 0u);
    TopNotice::ticksLeft = 4990;
    EXPECT_GT(drawsOfPaint(), 0u);
}
