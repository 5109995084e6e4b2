// Painting a monster on the recording painter: when it is drawn, its mark, its hit-point bar and
// the ledge clip of its shadow.
#include <gtest/gtest.h>

#include <cmath>

#include "monster_fixture.h"
#include "world/ShadowClip.h"

namespace montest {
namespace {

using engine::PaintRecord;

class MonsterPaintTest : public MonsterTest {
protected:
    std::vector<PaintRecord> textures() const { return painter.of(PaintRecord::Kind::Texture); }
    GraphicsContext g;
};

TEST_F(MonsterPaintTest, DrawnInsideTheViewAndUpTo30PixelsBelowIt) {
    struct Case {
        int32_t x, y;
        bool drawn;
        std::vector<Icon> marks;   // as seen: the world clip trims or hides a mark at the view's edge
    };
    const std::vector<Icon> none;
    const Case cases[] = {
        {240, 100, true, {{12, 239, 86, 0}}},   // the mark's left half only
        {241, 100, false, none},
        {0, 100, true, {{12, 0, 86, 0}}},       // its right half only
        {-1, 100, false, none},
        {100, 270, true, none},                  // 14 up is still below the world's clip
        {100, 271, false, none},
        {100, 0, true, none},                    // 14 up is above it
        {100, -1, false, none},
        {100, 100, true, {{12, 100, 86, 0}}},
    };
    addTemplate(0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        iconDraws.clear();
        auto m = spawn(0, c.x, c.y, Monster::STATUS_MOVE);
        m->setMark(12);
        m->paint(g);
        EXPECT_EQ(m->isVisible(), c.drawn);
        EXPECT_EQ(icons(), c.marks);
    }
}

TEST_F(MonsterPaintTest, MarkIsDrawn14PixelsUpAndBlinkingSkipsEveryThirdFrame) {
    addTemplate(0, 1);
    auto m = spawn(0, 100, 100, Monster::STATUS_MOVE);
    m->setMark(12);
    GameCanvas::objectOffsetY = 5;
    m->paint(g);
    EXPECT_EQ(icons(), (std::vector<Icon>{{12, 100, 100 - 14 + 5, 0}}));   // the objects' offset moves it down
    m->status = Monster::STATUS_DYING;
    m->p3 = 3;
    int32_t drawn = 0;
    for (int32_t tick = 0; tick < 9; ++tick) {
        iconDraws.clear();
        GameCanvas::gameTick = tick;
        m->paint(g);
        drawn += static_cast<int32_t>(icons().size());
    }
    EXPECT_EQ(drawn, 6);
}

TEST_F(MonsterPaintTest, WithoutAnImageOnlyTheShadowIsDrawn) {
    TileMap::imgShadow = Image::createBlank(8, 4);
    addTemplate(0, 1, 2, 40, 20, 30, false);
    auto m = spawn(0, 100, 100, Monster::STATUS_MOVE);
    m->setMark(12);
    m->paint(g);
    EXPECT_TRUE(icons().empty());
    ASSERT_EQ(textures().size(), 1u);
    EXPECT_EQ(textures()[0].screen.x, 100 - 4);
    // a gone monster draws nothing at all
    painter.clearRecords();
    m->status = Monster::STATUS_GONE;
    m->paint(g);
    EXPECT_TRUE(textures().empty());
}

TEST_F(MonsterPaintTest, HitPointBarRowOfTheFocusedMonster) {
    struct Case {
        int32_t hp, maxHp, row;   // -1: no bar
    };
    const Case cases[] = {{0, 100, 9}, {19, 100, 9}, {20, 100, 8}, {50, 100, 5}, {99, 100, 1},
                          {100, 100, 0}, {120, 100, 0}, {50, 0, -1}, {2000000000, 2000000000, 0}};
    Monster::hpBarImage = Image::createBlank(9, 60);
    addTemplate(0, 1, 2, 40, 20, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp);
        painter.clearRecords();
        auto m = spawn(0, 100, 100, Monster::STATUS_MOVE);
        m->hp = c.hp;
        m->maxHp = c.maxHp;
        hero->mobFocus = m;
        m->paint(g);
        const auto t = textures();
        ASSERT_EQ(t.size(), c.row < 0 ? 0u : 1u);
        if (c.row < 0) continue;
        EXPECT_EQ(std::lround(60 * (1 - t[0].uv.y - t[0].uv.h)), c.row * 6);
        EXPECT_EQ(t[0].screen.x, 100 - 4);
        EXPECT_EQ(t[0].screen.y, 100 - 30 - 10 - 3);
    }
    // not focused, or dying: no bar
    auto m = spawn(0, 100, 100, Monster::STATUS_DYING);
    painter.clearRecords();
    m->paint(g);
    hero->mobFocus = m;
    m->paint(g);
    EXPECT_TRUE(textures().empty());
}

TEST_F(MonsterPaintTest, ShadowLedgeClip) {
    // wide enough to show the clip: the painted part of the shadow is what the clip lets through
    TileMap::imgShadow = Image::createBlank(200, 4);
    struct Case {
        const char* name;
        int32_t left, right;   // flag words of the tiles left and right below the shadow
        float x, w;            // the painted part
    };
    // the shadow at (60, 47) spans x -40..160; the tiles below are columns 2 and 3 of row 2
    const Case cases[] = {
        {"wall to the right", 1, 4 | 1, 48, 24}, {"empty to the left", 0, 1, 48, 100},
        {"empty to the right", 1, 0, 48, 24},    {"wall to the left", 8 | 1, 1, 48, 24},
        {"whole ground: the world view", 1, 1, 0, 160},
    };
    addTemplate(0, 1, 2, 40, 20, 30, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileMap::tileTypes.assign(kCols * kRows, 0);
        flag(2, 2, c.left);
        flag(3, 2, c.right);
        auto m = spawn(0, 60, 47, Monster::STATUS_MOVE);
        ShadowClip::resetToWorldView(g);
        painter.clearRecords();
        m->paintShadow(g);
        const auto t = textures();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].screen.x, c.x);
        EXPECT_EQ(t[0].screen.w, c.w);
    }
}

}  // namespace
}  // namespace montest
