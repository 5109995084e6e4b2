// The flying effect: its speed and turn limits, homing, the hit and what it clears, the trail's
// life and a paint that survives any template data.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/GameMath.h"
#include "gfx/FrameTable.h"
#include "gfx/GraphicsContext.h"
#include "support/IconDraws.h"
#include "support/SessionStandIns.h"
#include "ui/FlyingEffect.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectCursor.h"
#include "world/objects/monsters/Monster.h"

namespace {

using tsupport::DrawnIcon;

class FlyingEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameMath::init();
        RequestSender::getInstance()->useSessions(session, session);
        GameCanvas::width = 240;
        GameCanvas::gameTick = 0;
        WorldScreen::camX = 0;
        owner = std::make_shared<Char>();
        tmpl = std::make_shared<FrameTable>();
        tmpl->stepsPerTick = 1;
        tmpl->speed = 1024;
        WorldScreen::dartTemplates = {nullptr, tmpl};
        WorldScreen::getInstance()->shockwaveOn = false;
        // far off, so nothing arrives unless a test says so; the owner stands left of everything
        owner->x = -1000000;
        aimAt(100000, 0);
        arm();
    }
    // The owner flies an effect of its attack at a target the server named: the hit attacks it
    // (one cursor, the named target used up) and ends the owner's thrown attack.
    void arm() {
        log.clear();
        const auto record = std::make_shared<WorldRecordA>();
        owner->skillInUse = owner->skillAnim = record;
        owner->flyingEffect = std::make_shared<FlyingEffect>(owner, 1, record, 0, 0);
        owner->targetCursors.clear();
        owner->attackedMonsters = {std::make_shared<Monster>()};
    }
    // What the hits did since arm(): "doAttack" per attack, then "end" when the attack ended.
    std::vector<std::string> outcome() const {
        std::vector<std::string> out = log;
        if (owner->attackedMonsters.empty() && owner->targetCursors.size() == 1) out.insert(out.begin(), "doAttack");
        // a blast's shock wave has started by the time the attack ends
        const std::shared_ptr<WorldScreen> w = WorldScreen::getInstance();
        if (w->shockwaveOn)
            out.push_back("drag " + std::to_string(w->shockwaveX + WorldScreen::camX) + "," +
                          std::to_string(w->shockwaveY + WorldScreen::camY));
        if (!owner->flyingEffect && !owner->skillInUse && !owner->skillAnim) out.push_back("end");
        return out;
    }
    void TearDown() override {
        WorldScreen::dartTemplates.clear();
        RequestSender::getInstance()->useSessions(nullptr, nullptr);
    }

    // The owner's focused monster: its foot point and size.
    void focusMonster(int32_t x, int32_t y, int32_t w, int32_t h) {
        if (!owner->mobFocus) owner->mobFocus = std::make_shared<Monster>();
        owner->mobFocus->x = x;
        owner->mobFocus->y = y;
        owner->mobFocus->w = w;
        owner->mobFocus->h = h;
    }
    // A focused monster whose aim point (10 px short of it, half its height up) is (ax, ay).
    void aimAt(int32_t ax, int32_t ay) { focusMonster(ax + 10, ay + 20, 16, 40); }
    // The owner's focused character (24 x 32 as a map object).
    void focusChar(int32_t x, int32_t y) {
        owner->charFocus = std::make_shared<Char>();
        owner->charFocus->x = x;
        owner->charFocus->y = y;
    }

    FlyingEffect launch(int32_t x = 0, int32_t y = 0) { return FlyingEffect(owner, 1, nullptr, x, y); }

    // Heads the effect a given way, as a launch toward something else would have.
    static void head(FlyingEffect& e, int32_t angle) {
        e.angle = angle;
        e.velocityX = e.speed * GameMath::cosFixed(angle) >> 10;
        e.velocityY = e.speed * GameMath::sinFixed(angle) >> 10;
    }

    static int32_t played() { return SoundManager::getInstance()->playCount; }

    std::shared_ptr<tsupport::RecordingSession> session = std::make_shared<tsupport::RecordingSession>();
    std::shared_ptr<Char> owner;
    std::shared_ptr<FrameTable> tmpl;
    std::vector<std::string> log;
    tsupport::IconDraws icons{700};   // every draw centred on its point
    GraphicsContext g;
};

TEST_F(FlyingEffectTest, LaunchTakesTheTemplateAndAimsAtTheTargetsFoot) {
    focusMonster(0, 300, 16, 40);   // straight down
    tmpl->speed = 2048;
    const FlyingEffect e = launch();
    EXPECT_EQ(e.template_, tmpl);
    EXPECT_TRUE(e.isActive);
    EXPECT_EQ(e.angle, 90);
    EXPECT_EQ(e.speed, 2048);
    EXPECT_EQ(e.velocityX, 0);
    EXPECT_EQ(e.velocityY, 2048);
}

TEST_F(FlyingEffectTest, TemplateIndexOutsideTheTableThrows) {
    for (const int32_t index : {-1, 0 /* an empty entry */, 2, 100000}) {
        EXPECT_THROW(FlyingEffect(owner, index, nullptr, 0, 0), std::out_of_range) << index;
    }
}

TEST_F(FlyingEffectTest, SpeedGrowsByOneStepPerSubStepUpToTheLimit) {
    struct Case {
        int32_t start, stepsPerTick;
        bool noAcceleration;
        std::vector<int32_t> perTick;
    };
    const std::vector<Case> cases = {
        {1024, 3, false, {4096, 7168, 8192, 8192}},   // 8192 after the seventh sub-step
        {8000, 1, false, {9024, 9024}},               // ends at the first value of 8192 or more
        {1024, 1, true, {1024, 1024}},
        {1024, 0, false, {1024}},                     // no sub-steps, no motion
    };
    for (const Case& c : cases) {
        tmpl->speed = c.start;
        tmpl->stepsPerTick = static_cast<int16_t>(c.stepsPerTick);
        FlyingEffect e = launch();
        e.noAcceleration = c.noAcceleration;
        for (size_t t = 0; t < c.perTick.size(); ++t) {
            e.update();
            EXPECT_EQ(e.speed, c.perTick[t]) << c.start << " tick " << t + 1;
        }
        EXPECT_EQ(e.subSteps, c.stepsPerTick * static_cast<int32_t>(c.perTick.size()));
    }
}

TEST_F(FlyingEffectTest, MotionIsTheVelocityPlusThePixelDistanceShifted) {
    aimAt(1000, 0);
    tmpl->speed = 7168;   // one sub-step: 8192, straight right
    FlyingEffect e = launch();
    e.update();
    EXPECT_EQ(e.velocityX, 8192);
    EXPECT_EQ(e.x, (8192 + 1000) >> 10);   // 8: the 1000 pixels still count
    EXPECT_EQ(e.y, 0);
}

TEST_F(FlyingEffectTest, TurnsAtMostFifteenDegreesTheShorterWayRound) {
    struct Case {
        int32_t heading;
        int32_t aimX, aimY;   // far: the 64-pixel rule does not hold the turn
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {180, 5000, 0, 165},   // a difference of -180 turns down
        {0, -5000, 0, 345},    // +180 also turns down
        {300, 0, 5000, 315},   // -210: round through 0
        {270, 0, 5000, 255},
        {350, 5000, 0, 5},     // -350: +15, past the aim
        {70, 0, 5000, 85},     // 20 off: one step
        {80, 0, 5000, 90},     // 10 off: straight onto the aim
        {76, 0, 5000, 90},     // 14 off
        {75, 0, 5000, 90},     // 15 off: one full step lands on it
    };
    for (const Case& c : cases) {
        aimAt(c.aimX, c.aimY);
        FlyingEffect e = launch();
        head(e, c.heading);
        e.update();
        EXPECT_EQ(e.angle, c.expected) << c.heading << " toward " << c.aimX << "," << c.aimY;
    }
}

TEST_F(FlyingEffectTest, MissileLaunchedAwayComesRoundInFifteenDegreeSteps) {
    aimAt(100000, 0);
    FlyingEffect e = launch();
    head(e, 180);
    for (int32_t k = 1; k <= 12; ++k) {
        e.update();
        ASSERT_EQ(e.angle, 180 - 15 * k) << k;
    }
    e.update();
    EXPECT_EQ(e.angle, 0);
}

TEST_F(FlyingEffectTest, PassedTargetWithinSixtyFourPixelsFliesStraightUntilOutside) {
    aimAt(40, 0);
    FlyingEffect e = launch();
    e.noAcceleration = true;
    head(e, 180);   // one pixel a sub-step away from the aim
    // distances 40 .. 64 hold the heading; 65 is outside the circle
    for (int32_t k = 1; k <= 25; ++k) {
        e.update();
        ASSERT_EQ(e.angle, 180) << k;
        ASSERT_EQ(e.x, -k);
    }
    e.update();
    EXPECT_EQ(e.angle, 165);
    // and it comes round and hits
    e.noAcceleration = false;
    for (int32_t k = 0; k < 1000 && e.isActive; ++k) e.update();
    EXPECT_FALSE(e.isActive);
    EXPECT_EQ(outcome(), (std::vector<std::string>{"doAttack", "end"}));
}

TEST_F(FlyingEffectTest, CloseTargetAheadStillTurns) {
    aimAt(40, 0);
    FlyingEffect e = launch();
    head(e, 60);
    e.update();
    EXPECT_EQ(e.angle, 45);
}

TEST_F(FlyingEffectTest, HomesOntoAMovingTargetAndHitsWithinTwentyPixels) {
    tmpl->stepsPerTick = 2;
    aimAt(300, 200);
    FlyingEffect e = launch(0, 0);
    int32_t ticks = 0;
    for (; ticks < 200 && e.isActive; ++ticks) {
        if (ticks == 5) aimAt(-200, 260);   // the target moves behind the missile
        e.update();
    }
    ASSERT_FALSE(e.isActive) << "no hit in 200 ticks";
    EXPECT_LE(GameMath::abs(e.dx), 19);
    EXPECT_LE(GameMath::abs(e.dy), 19);
    EXPECT_EQ(outcome(), (std::vector<std::string>{"doAttack", "end"}));
    arm();
    e.update();   // spent: nothing more
    EXPECT_TRUE(outcome().empty());
}

TEST_F(FlyingEffectTest, ArrivalSideDependsOnWhereTheOwnerStands) {
    // the aim lies 10 px short of the target on the owner's side: for a target at 25 and a
    // missile at 0 that is 15 (arrived) with the owner left of it, 35 (not yet) right of it
    for (const auto& [ownerX, hits] : std::vector<std::pair<int32_t, bool>>{{-100, true}, {100, false}}) {
        owner->x = ownerX;
        focusMonster(25, 20, 16, 40);
        arm();
        FlyingEffect e = launch();
        e.update();
        EXPECT_EQ(!e.isActive, hits) << ownerX;
    }
}

TEST_F(FlyingEffectTest, WithoutATargetItHitsAtOnce) {
    FlyingEffect e = launch();
    owner->mobFocus = nullptr;
    e.update();
    EXPECT_FALSE(e.isActive);
    EXPECT_EQ(outcome(), (std::vector<std::string>{"doAttack", "end"}));
}

TEST_F(FlyingEffectTest, ArrivalOnACharacterAppliesItsPendingHitPoints) {
    owner->mobFocus = nullptr;
    focusChar(10, 16);   // aim (0, 0): arrived at once
    Char& target = *owner->charFocus;
    for (const bool hero : {false, true}) {
        target.isMe = hero;
        target.hp = 100;
        target.maxHp = 100;
        target.pendingDamage = 30;
        arm();
        FlyingEffect e = launch();
        e.update();
        EXPECT_EQ(target.hp, 70);
        EXPECT_EQ(outcome(), (std::vector<std::string>{"doAttack", "end"}));
    }
    // a target that vanished is no arrival: no hit points
    target.hp = 100;
    FlyingEffect e = launch();
    std::shared_ptr<Char> kept = owner->charFocus;
    owner->charFocus = nullptr;
    e.update();
    EXPECT_EQ(kept->hp, 100);
    WorldScreen::instance = nullptr;
}

TEST_F(FlyingEffectTest, HitPlaysInViewOrBlastsAndEndsTheOwnersCast) {
    struct Case {
        int32_t x;        // the effect's x at the hit; the camera is at 100, canvas 240 wide
        bool blast;       // the owner's rising cast is done: the blast
        bool mine;
        int32_t status;
        bool sound;
        std::vector<std::string> log;
        bool castEnded;   // skipPaint cleared, lockMove too outside statuses 5 and 14
        bool unlocked;
    };
    const std::vector<Case> cases = {
        {100, false, false, 0, true, {"doAttack", "end"}, false, false},
        {340, false, false, 0, true, {"doAttack", "end"}, false, false},
        {99, false, false, 0, false, {"doAttack", "end"}, false, false},
        {341, false, false, 0, false, {"doAttack", "end"}, false, false},
        {150, true, true, 0, false, {"doAttack", "drag 150,7", "end"}, true, true},
        {150, true, true, 14, false, {"doAttack", "drag 150,7", "end"}, true, false},
        {150, true, true, 5, false, {"doAttack", "drag 150,7", "end"}, true, false},
        {150, true, false, 0, false, {"doAttack", "drag 150,7", "end"}, false, false},
    };
    WorldScreen::camX = 100;
    for (const Case& c : cases) {
        owner->castDone = c.blast;
        owner->skipPaint = c.blast;
        owner->lockMove = true;
        owner->isMe = c.mine;
        owner->status = c.status;
        arm();
        // the own hero attacks its focus, not the server's targets
        if (c.mine) owner->attackedMonsters.clear();
        WorldScreen::getInstance()->shockwaveOn = false;
        FlyingEffect e = launch(c.x, 7);
        const int32_t before = played();
        e.onHit();
        // the shock wave of a blast plays its own sound
        EXPECT_EQ(played() - before, (c.sound ? 1 : 0) + (c.blast ? 1 : 0)) << c.x;
        EXPECT_EQ(outcome(), c.log) << c.x << " " << c.status;
        EXPECT_FALSE(owner->castDone);
        EXPECT_EQ(owner->skipPaint, c.blast && !c.castEnded) << c.x << " " << c.status;
        EXPECT_EQ(owner->lockMove, !c.unlocked) << c.x << " " << c.status;
        EXPECT_FALSE(e.isActive);
    }
    WorldScreen::instance = nullptr;
}

TEST_F(FlyingEffectTest, TrailPointLivesAsManyTicksAsTheTailHasFrames) {
    tmpl->tailFrames = {300, 301, 302};
    FlyingEffect e = launch(5, 6);
    e.update();
    ASSERT_EQ(e.trail.size(), 1u);
    EXPECT_EQ(e.trail[0].x, 5);   // where the missile was before it moved
    EXPECT_EQ(e.trail[0].y, 6);
    EXPECT_EQ(e.trail[0].age, 1);
    e.update();
    ASSERT_EQ(e.trail.size(), 2u);
    EXPECT_EQ(e.trail[0].x, 5);
    e.update();   // the third tick of the first point ends it
    ASSERT_EQ(e.trail.size(), 2u);
    EXPECT_NE(e.trail[0].x, 5);
    EXPECT_EQ(e.trail[0].age, 2);
    EXPECT_EQ(e.trail[1].age, 1);
}

TEST_F(FlyingEffectTest, WithoutTrailImagesNoTrailAndNoSparks) {
    tmpl->sparkChance = 100;
    tmpl->sparkFramesEven = {500, 501, 502};
    tmpl->sparkFramesOdd = {600, 601, 602};
    FlyingEffect e = launch();
    for (int i = 0; i < 5; ++i) e.update();
    EXPECT_TRUE(e.trail.empty());
    e.paint(g);
    EXPECT_TRUE(icons.drawn().empty());
}

class FlyingPaintTest : public FlyingEffectTest {
protected:
    void SetUp() override {
        FlyingEffectTest::SetUp();
        tmpl->headFrames = {{100, 101, 102}, {110, 111, 112}};
        tmpl->headOverlayFrames = {{200, 201, 202}};
        tmpl->tailFrames = {300, 301, 302};
        tmpl->tailUnderFrames = {400, 401, 402};
        tmpl->sparkFramesEven = {500, 501, 502};
        tmpl->sparkFramesOdd = {600, 601, 602};
        tmpl->sparkChance = 100;
    }
    FlyingEffect withTrail(std::vector<int32_t> ages) {
        FlyingEffect e = launch(50, 60);
        for (size_t i = 0; i < ages.size(); ++i) {
            GridPoint p(static_cast<int32_t>(i) + 1, static_cast<int32_t>(i) + 1);
            p.age = ages[i];
            e.trail.push_back(p);
        }
        return e;
    }
};

TEST_F(FlyingPaintTest, LayersInOrderWithTheHeadRowOfTheTick) {
    FlyingEffect e = withTrail({0, 1, 2});
    GameCanvas::gameTick = 2;   // row 0, even sparks
    e.paint(g);
    EXPECT_EQ(icons.drawn(), (std::vector<DrawnIcon>{
                         {401, 2, 2, 0}, {402, 3, 3, 0},                  // newer half under the head
                         {100, 50, 60, 0},                                // head, heading 0
                         {300, 1, 1, 0}, {301, 2, 2, 0}, {302, 3, 3, 0},  // trail
                         {200, 50, 60, 0},                                // head overlay
                         {500, 1, 1, 0}, {501, 2, 2, 0}, {502, 3, 3, 0},  // sparks
                     }));

    // row 1 has no overlay row: that layer alone is skipped; odd ticks take the odd sparks
    icons.clear();
    GameCanvas::gameTick = 1;
    e.paint(g);
    EXPECT_EQ(icons.drawn(), (std::vector<DrawnIcon>{{401, 2, 2, 0}, {402, 3, 3, 0}, {110, 50, 60, 0},
                                                     {300, 1, 1, 0}, {301, 2, 2, 0}, {302, 3, 3, 0},
                                                     {600, 1, 1, 0}, {601, 2, 2, 0}, {602, 3, 3, 0}}));
}

TEST_F(FlyingPaintTest, HeadingPicksTheSectorsFrameAndTransform) {
    FlyingEffect e = withTrail({});
    head(e, 45);   // 315 with y up: sector 14, frame 2, transform 5
    e.paint(g);
    EXPECT_EQ(icons.drawn(), (std::vector<DrawnIcon>{{102, 50, 60, 5}, {202, 50, 60, 5}}));
}

TEST_F(FlyingPaintTest, DataOutsideTheTablesSkipsThoseDraws) {
    // ages past every list, a head row too short for the frame, lists shorter than the trail
    tmpl->headFrames = {{100, 101}};
    tmpl->headOverlayFrames = {};
    tmpl->tailUnderFrames = {400};
    tmpl->sparkFramesEven = {500, 501};
    FlyingEffect e = withTrail({0, 1, 7, -1});
    head(e, 45);   // frame 2
    e.paint(g);
    EXPECT_EQ(icons.drawn(),
              (std::vector<DrawnIcon>{{300, 1, 1, 0}, {301, 2, 2, 0}, {500, 1, 1, 0}, {501, 2, 2, 0}}));

    // an empty template draws nothing at all, and never divides by its row count
    icons.clear();
    *tmpl = FrameTable();
    tmpl->sparkChance = 100;
    e.paint(g);
    EXPECT_TRUE(icons.drawn().empty());
}

TEST_F(FlyingPaintTest, SparkChanceZeroNeverSparksAndASpentEffectPaintsNothing) {
    tmpl->sparkChance = 0;
    FlyingEffect e = withTrail({0});
    e.paint(g);
    EXPECT_EQ(icons.drawn().size(), 4u);   // under, head, trail, overlay: a lone point is the newer half
    icons.clear();
    e.isActive = false;
    e.paint(g);
    EXPECT_TRUE(icons.drawn().empty());
}

}  // namespace
