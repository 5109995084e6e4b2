// The head icon of a part id: the standing head frame's small icon, with or without the frame's
// offsets, and nothing for a part or frame the templates do not hold.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "support/IconDraws.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/PartFrameList.h"

namespace {

class HeadIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = WorldScreen::partFrameLists;
        // Part 0: a head whose standing frame is icon 500 with offsets (-3, 4); part 1: a head with
        // no frames filled; part 2 missing.
        auto head = std::make_shared<PartFrameList>(PartFrameList::kHead);
        for (size_t i = 0; i < head->frames.size(); ++i) {
            auto f = std::make_shared<PartFrame>();
            f->imageId = static_cast<int16_t>(500 + i);
            f->dx = -3;
            f->dy = 4;
            head->frames[i] = f;
        }
        WorldScreen::partFrameLists = {head, std::make_shared<PartFrameList>(PartFrameList::kHead), nullptr};
    }
    void TearDown() override {
        WorldScreen::partFrameLists = saved;
    }

    GraphicsContext g;
    tsupport::IconDraws icons{600};
    std::vector<std::shared_ptr<PartFrameList>> saved;
};

TEST_F(HeadIconTest, DrawsTheStandingHeadFrameWithTheAskedOffsets) {
    const int32_t standing = 500 + Char::partOffsets[0][0].index;
    struct Case {
        int32_t offsets, x, y;
    } cases[] = {
        {GamePanel::kHeadOffsetXY, 7, 24}, {GamePanel::kHeadOffsetX, 7, 20}, {0, 10, 20},
    };
    for (const Case& c : cases) {
        icons.clear();
        EXPECT_TRUE(GamePanel::paintHeadIcon(g, 0, 10, 20, 36, c.offsets));
        // anchored bottom-left: the 2 x 2 icon's centre lies one right of and one above the point
        EXPECT_EQ(icons.drawn(), (std::vector<tsupport::DrawnIcon>{{standing, c.x + 1, c.y - 1, 0}}))
            << "offsets " << c.offsets;
    }
    ASSERT_TRUE(GamePanel::headIconFrame(0));
    EXPECT_EQ(GamePanel::headIconFrame(0)->imageId, standing);
}

TEST_F(HeadIconTest, AnUnknownPartOrAnEmptyFrameDrawsNothing) {
    for (const int32_t part : {-1, 1, 2, 3, 40000}) {
        EXPECT_FALSE(GamePanel::paintHeadIcon(g, part, 10, 20, 0)) << part;
        EXPECT_FALSE(GamePanel::headIconFrame(part)) << part;
    }
    EXPECT_TRUE(icons.drawn().empty());
}

}  // namespace
