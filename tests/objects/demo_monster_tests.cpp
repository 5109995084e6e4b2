// The demo's monster sets load as packaged monster data and draw their body, mirrored when
// facing left.
#include <gtest/gtest.h>

#include "monster_fixture.h"
#include "support/DemoMonsters.h"

namespace montest {
namespace {

class DemoMonsterTest : public MonsterTest {
protected:
    GraphicsContext g_;
};

TEST_F(DemoMonsterTest, PackagedSetLoadsAndDrawsItsBody) {
    const auto demo = tsupport::demoMonsters();
    ASSERT_EQ(demo.size(), 2u);
    Monster::templates.clear();
    for (const auto& d : demo) {
        tsupport::writeDemoMonster(resources.path(), d);
        auto t = std::make_shared<EffectDataRecord>();
        t->moveType = d.moveType;
        Monster::templates.push_back(t);
    }
    spawn(0, 100, 100, Monster::STATUS_MOVE);   // the first monster loads the set
    auto m = spawn(0, 100, 100, Monster::STATUS_MOVE);
    EXPECT_EQ(m->w, 16);
    EXPECT_EQ(m->h, 16);
    ASSERT_TRUE(m->isVisible());
    for (const int32_t dir : {1, -1}) {
        SCOPED_TRACE(dir);
        painter.clearRecords();
        m->dir = dir;
        m->frame = 3;
        m->paint(g_);
        const auto t = painter.of(engine::PaintRecord::Kind::Texture);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].flipX(), dir != 1);
    }
    EXPECT_TRUE(requests(11).empty());   // nothing asked of the server
}

}  // namespace
}  // namespace montest
