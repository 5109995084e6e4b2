// Character painting on the recording painter: where each part lands for a frame and a facing,
// special heads, the layer conditions of a paint, the skill pass, shadows, mounts, auras, red
// eyes, the name label and the hit-point bar.
#include <algorithm>
#include <string>

#include "char_paint_fixture.h"
#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/CachedImage.h"
#include "gfx/FrameStrip.h"
#include "gfx/GuiScale.h"
#include "gfx/ImageCache.h"
#include "host/Main.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/IntTriple.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/effects/EffectCursor.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/IntRecord13.h"
#include "world/objects/monsters/BigMonster.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world/objects/monsters/MonsterVariantC.h"

namespace objtest {
namespace {

TEST_F(CharPaintTest, EachPartLandsByTheFrameTableForEitherFacing) {
    // left edge of head, leg and body facing right at feet (100, 200); facing any other way the
    // image is mirrored and its right edge sits as far left of x as the left edge sits right
    struct Row {
        int32_t frame;
        int32_t headId, headLeft, headTop, legId, legLeft, legTop, bodyId, bodyLeft, bodyTop;
    };
    // The part ids show that head, leg and body take their image index from separate columns.
    // Frame 23 keeps head 100 and leg 207 of frame 7 but goes to body 300, and only frame 25 moves
    // the head to 102.
    const Row rows[] = {
        {0, 100, 89, 167, 201, 93, 192, 301, 90, 187},
        {7, 100, 93, 165, 207, 96, 185, 307, 88, 178},
        {23, 100, 94, 165, 207, 96, 185, 300, 94, 178},
        {25, 102, 93, 165, 213, 96, 185, 316, 88, 178},
    };
    for (const Row& r : rows) {
        for (int32_t dir : {1, -1, 0}) {
            SCOPED_TRACE("frame " + std::to_string(r.frame) + " dir " + std::to_string(dir));
            painter.clearRecords();
            c->paintBody(g, 100, 200, dir, r.frame, true);
            const std::vector<Drawn> d = draws();
            // Fatal on purpose, since the loop below reads d[0] to d[2]. Comparing by position
            // also fixes the paint order as head, leg, body, so swapping two parts fails even when
            // each one lands correctly.
            ASSERT_EQ(d.size(), 3u);
            const int32_t ids[3] = {r.headId, r.legId, r.bodyId};
            const int32_t lefts[3] = {r.headLeft, r.legLeft, r.bodyLeft};
            const int32_t tops[3] = {r.headTop, r.legTop, r.bodyTop};
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(d[i].id, ids[i]);
                EXPECT_EQ(d[i].top, tops[i]);
                // Only dir 1 counts as facing right. The dir 0 pass expects the same mirrored
                // picture as -1, so a check for a negative dir instead of "not 1" would fail here.
                EXPECT_EQ(d[i].mirrored, dir != 1);
                if (dir == 1) {
                    EXPECT_EQ(d[i].left, lefts[i]);
                } else {
                    // 200 is twice the feet x of 100. The head of frame 0 starts at 89, which is
                    // 11 left of the feet, so its mirrored right edge is 200 - 89 = 111, which is
                    // 11 right of them.
                    EXPECT_EQ(d[i].right, 200 - lefts[i]);
                }
            }
        }
    }
}

TEST_F(CharPaintTest, ALeftFacingHeadOfDx2EndsElevenPastTheFeet) {
    c->paintBody(g, 100, 200, -1, 0, true);
    const Drawn* head = find(kHeadImage);
    ASSERT_NE(head, nullptr);
    // The same case as frame 0 above, held as a plain number. A slip in the 200 - left formula of
    // the table test would not hide an error here.
    EXPECT_EQ(head->right, 111);
}

// The head shown is chosen by specialHeadTicks / 4 modulo the length of the row that starts with
// the current head. Ticks 0 to 3 give 542, 4 to 7 give 543, and tick 8 wraps back to 542.
TEST_F(CharPaintTest, ASpecialHeadCyclesEveryFourTicksAndANewTableReplacesIt) {
    part(542, PartFrameList::kHead, 400, 0, 0);
    part(543, PartFrameList::kHead, 410, 0, 0);
    c->head = 542;
    std::vector<int32_t> heads;
    for (int32_t t = 0; t < 12; ++t) {
        c->specialHeadTicks = t;
        painter.clearRecords();
        c->paintBody(g, 100, 200, 1, 0, true);
        // The head is the first part painted, so entry 0 is its image. at() throws if nothing was
        // drawn, which fails the test instead of reading past the end.
        heads.push_back(drawnIds().at(0));
    }
    EXPECT_EQ(heads, (std::vector<int32_t>{400, 400, 400, 400, 410, 410, 410, 410, 400, 400, 400, 400}));

    c->head = kHeadPart;   // no row: itself whatever the counter
    // A counter of 5 would pick the second entry of a row (5 / 4 = 1), so an ordinary head that
    // was looked up by mistake would show as a different image.
    c->specialHeadTicks = 5;
    painter.clearRecords();
    c->paintBody(g, 100, 200, 1, 0, true);
    EXPECT_EQ(drawnIds().at(0), kHeadImage);

    // The counter is still 5, which gave 410 under the earlier table. With 542 no longer in any
    // row the head must be drawn as itself, 400, so the table has to be read at paint time and not
    // remembered.
    Char::specialHeads = {{7, 8}};
    c->head = 542;
    painter.clearRecords();
    c->paintBody(g, 100, 200, 1, 0, true);
    EXPECT_EQ(drawnIds().at(0), 400);
}

TEST_F(CharPaintTest, PartsOutsideTheTablesAreSkippedAndTheOthersDrawn) {
    // Cutting the list to one entry leaves the leg part present but without the index that frame 0
    // asks for. Both the part id and the index inside the part need a bounds check.
    WorldScreen::partFrameLists[kLegPart]->frames.resize(1);   // too short for frame 0's leg row
    for (int32_t headId : {-1, 9999}) {
        c->head = headId;
        painter.clearRecords();
        c->paintBody(g, 100, 200, 1, 0, true);
        // A bad head and a short leg list each drop only their own part. The body, 301, is still
        // drawn, so a failed lookup must skip one part and not leave the paint.
        EXPECT_EQ(drawnIds(), std::vector<int32_t>{301});
    }
    c->head = kHeadPart;
    // A list of the right length can still hold a null entry, which is a third way for a head to
    // be unavailable beside a negative id and an id past the end.
    WorldScreen::partFrameLists[kHeadPart]->frames[0] = nullptr;
    painter.clearRecords();
    c->paintBody(g, 100, 200, 1, 40, true);   // a frame outside the table draws nothing
    EXPECT_TRUE(drawnIds().empty());
    // The first row holds the current head with nothing to cycle to, and the second has no first
    // entry to compare with. No expectation follows the paint below: it passes by returning, also
    // with the null head frame set above.
    Char::specialHeads = {{kHeadPart}, {}};
    c->paintBody(g, 100, 200, 1, 0, true);   // a one-entry row, an empty row: no division by zero
}

// Painting the body also writes height as a side effect, so code that places things by height
// depends on a paint having happened. The parts give 34 + 1 + 10 = 45, while transform 1 gives 60
// for the same parts.
TEST_F(CharPaintTest, HeightFollowsTheHeadTemplate) {
    c->paintBody(g, 100, 200, 1, 0, true);
    EXPECT_EQ(c->height, 34 + 1 + 10);
    c->transform = 1;
    c->paintBody(g, 100, 200, 1, 0, true);
    EXPECT_EQ(c->height, 60);
}

TEST_F(CharPaintTest, UsesPartImageAndLookupPart) {
    EXPECT_TRUE(c->usesPartImage(kHeadImage + 2));
    EXPECT_TRUE(c->usesPartImage(kLegImage + 13));
    EXPECT_TRUE(c->usesPartImage(kBodyImage + 16));
    // One past an index the frame table uses. The image belongs to no frame of the character, so
    // it must not count as used.
    EXPECT_FALSE(c->usesPartImage(kHeadImage + 3));
    // Without a matching key the answer is -1, which callers can tell from an icon id.
    EXPECT_EQ(c->lookupPart(), -1);
    // The two lists are parallel: the head is found at index 1 of the keys, so the icon is entry 1
    // of the ids, 71.
    Char::headIconKeys = {5, kHeadPart};
    Char::headIconIds = {70, 71};
    EXPECT_EQ(c->lookupPart(), 71);
    Char::headIconKeys = {kHeadPart};
    // The key is now found at index 0 but there is no id at that index. The lookup must check the
    // length of the second list too, and falls back to -1.
    Char::headIconIds = {};
    EXPECT_EQ(c->lookupPart(), -1);
    // The key list is static and outlives the character, so it is emptied by hand. The id list is
    // already empty at this point.
    Char::headIconKeys.clear();
}

TEST_F(CharPaintTest, PartIconAndHeadAt) {
    c->paintPartIcon(g, 50, 60, 0);
    const Drawn* icon = find(kHeadImage);
    ASSERT_NE(icon, nullptr);
    // 36 in all. The first two terms are the ones that put the head of frame 0 at 100 - 13 + 2 =
    // 89 in the table test, and the icon goes 3 further left.
    EXPECT_EQ(icon->left, 50 - 13 + 2 - 3);
    EXPECT_EQ(icon->bottom, 63);
    painter.clearRecords();
    c->paintHeadAt(g, 50, 60, true);
    icon = find(kHeadImage);
    ASSERT_NE(icon, nullptr);
    // When mirrored, the given x is the right edge itself, without the offsets of the body paint.
    // The top lies 5 above the given y.
    EXPECT_EQ(icon->right, 50);
    EXPECT_EQ(icon->top, 55);
    EXPECT_TRUE(icon->mirrored);
}

TEST_F(CharPaintTest, OnePixelOutOfViewDrawsNothingTheBoundDraws) {
    struct Row {
        int32_t x, y;
        bool drawn;
    };
    // The bounds are inclusive on both sides: x from 0 to 240 and y from 0 to 350 are painted, and
    // one pixel further in any of the four directions is not.
    for (const Row& r : {Row{240, 200, true}, Row{241, 200, false}, Row{0, 200, true}, Row{-1, 200, false},
                         Row{100, 350, true}, Row{100, 351, false}, Row{100, 0, true}, Row{100, -1, false}}) {
        SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.y));
        c->x = r.x;
        c->y = r.y;
        // A name, a flag and a flag icon are set so that there is more than the body to draw.
        // Skipping only the body outside the view would still leave records behind.
        c->name = "Abc";
        c->cflag = 1;
        c->cflagIcon = 50;
        icon(50, 4, 4);
        EXPECT_EQ(!paintIds().empty(), r.drawn);
        // Counts records of whatever kind, labels included, whereas the line above looks only at
        // image ids. Both must be empty for a character out of view.
        EXPECT_EQ(!painter.records.empty(), r.drawn);
    }
}

TEST_F(CharPaintTest, FrozenPausedBlinkingOrInvisibleDrawNothing) {
    for (int i = 0; i < 4; ++i) {
        // Each pass sets one flag and clears the other three, so each condition has to stop the
        // paint without help from another.
        c->frozen = i == 0;
        c->paused = i == 1;
        c->blinkPending = i == 2;
        c->invisible = i == 3;
        EXPECT_TRUE(paintIds().empty()) << i;
    }
}

// The look-ahead only on canvases narrower than 240; a paused (dragged) character is still followed.
TEST_F(CharPaintTest, TheFollowedCharacterSetsTheCameraTarget) {
    // The target is x minus half the view, moved a sixth of the view towards the facing on a
    // narrow canvas. For x 100 that is 100 - 120 + 40 = 20 facing right and -60 facing left.
    WorldScreen::halfViewWidth = 120;
    WorldScreen::twoThirdsViewHeight = 213;
    WorldScreen::sixthViewWidth = 40;
    c->cameraFollows = true;
    const int32_t x = c->x;
    struct Case {
        int32_t width;
        int32_t dir;
        bool paused;
        int32_t camTargetX;
    };
    const Case cases[] = {
        {239, 1, false, x - 120 + 40}, {239, -1, false, x - 120 - 40}, {240, 1, false, x - 120},
        {240, -1, false, x - 120},     {239, 1, true, x - 120 + 40},   {240, -1, true, x - 120},
    };
    for (const Case& r : cases) {
        // Packs the case into one number for the failure message: 2391 is width 239 with dir 1,
        // 2389 is width 239 with dir -1, and 102391 is the first of these while paused.
        SCOPED_TRACE(r.width * 10 + r.dir + (r.paused ? 100000 : 0));
        GameCanvas::isWide240 = r.width > 239;   // as the canvas sets it from its width
        c->dir = r.dir;
        c->paused = r.paused;
        // 9999 is no result of the table, so a paint that leaves the target alone fails. The
        // paused rows thus need the camera step to come before the exit that stops a paused
        // character from being drawn.
        WorldScreen::camTargetX = WorldScreen::camTargetY = 9999;
        c->paint(g);
        EXPECT_EQ(WorldScreen::camTargetX, r.camTargetX);
        EXPECT_EQ(WorldScreen::camTargetY, c->y - 213);
    }
    c->paused = false;
    c->cameraFollows = false;
    // The same marker is used the other way round: a character that is not followed must leave it
    // standing.
    WorldScreen::camTargetX = 9999;
    c->paint(g);
    EXPECT_EQ(WorldScreen::camTargetX, 9999);
}

TEST_F(CharPaintTest, HiddenKeepsMountAndAfterImageButNotBodyOrFront) {
    c->status = Char::STATUS_HIDDEN;
    c->mountRace = 1;
    c->mounted = true;
    c->mountX = 100;
    c->teleportTicks = 3;
    c->teleportFromX = 60;
    c->teleportFromY = 150;
    // The tick has to be even, because with only 3 teleport ticks left the after-image is not
    // drawn on odd ones.
    GameCanvas::gameTick = 2;
    const std::vector<int32_t> ids = paintIds();
    // The exact list also shows what is absent: the character's own frame 0 images and the front
    // image of the mount. The hidden check therefore sits after the back mount and the after-image
    // but before the rest.
    EXPECT_EQ(ids, (std::vector<int32_t>{-20, 102, 213, 316}));   // back mount, after-image frame 25
}

TEST_F(CharPaintTest, TheAfterImageAlternatesOnlyWithMoreThanFiveTicksLeft) {
    struct Row {
        int32_t ticks, tick, body;   // body image of the after-image, 0 none
    };
    // With 3 ticks left the image flickers: frame 25 (body 316) on the even tick, nothing on the
    // odd one. With 8 left it changes pose instead, frame 25 on even and frame 7 (body 307) on
    // odd.
    for (const Row& r : {Row{3, 0, 316}, Row{3, 1, 0}, Row{8, 0, 316}, Row{8, 1, 307}}) {
        c->teleportTicks = r.ticks;
        c->teleportFromX = 60;
        c->teleportFromY = 150;
        GameCanvas::gameTick = r.tick;
        painter.clearRecords();
        c->paint(g);
        // the after-image is the first body drawn; the character's own follows at frame 0
        const std::vector<Drawn> d = draws();
        // The character alone makes three draws, so more than three means the after-image is there
        // too. It is painted first in the order head, leg, body, which puts its body at index 2.
        const bool at60 = !d.empty() && d.size() > 3;
        EXPECT_EQ(at60 ? d[2].id : 0, r.body) << r.ticks << " " << r.tick;
    }
}

TEST_F(CharPaintTest, BlinkingEyesByTickAndNeverWithABag) {
    c->charId = 7;
    struct Row {
        int32_t tick, bag;
        bool blink;
    };
    // Ticks 23 and 53 lie thirty apart and both show closed eyes, while tick 24 already does not,
    // so a blink lasts a single tick here. The last row has the tick of a blink, and only the bag
    // prevents it.
    for (const Row& r : {Row{23, -1, true}, Row{53, -1, true}, Row{24, -1, false}, Row{0, -1, false},
                         Row{23, 5, false}}) {
        GameCanvas::gameTick = r.tick;
        // The bag of the last row stays on the character after the loop. The extra paint below is
        // thus the second one with bag 5, and it must not send a second request.
        c->bag = r.bag;
        paintIds();
        EXPECT_EQ(drew(-1), r.blink) << r.tick << " " << r.bag;
    }
    // the unknown bag was asked for once, and an empty entry waits for the answer
    c->paint(g);
    EXPECT_EQ(requests(-63).size(), 1u);
    EXPECT_TRUE(EffectFrameSet::emblemsById.containsKey(std::string("5")));
}

TEST_F(CharPaintTest, ClosedEyesSitByRaceAndFacing) {
    c->charId = 7;
    GameCanvas::gameTick = 23;
    struct Row {
        int32_t race, dir, key, edge, top;   // edge: left facing right, right facing left
    };
    // The eyes start 2 left of x when facing right and end 2 right of it when facing left. Race 1
    // has its own image, one pixel higher than that of the other two races.
    for (const Row& r : {Row{0, 1, -1, 98, 179}, Row{1, 1, -2, 98, 178}, Row{2, -1, -1, 102, 179}}) {
        c->race = r.race;
        c->dir = r.dir;
        paintIds();
        const Drawn* eyes = find(r.key);
        ASSERT_NE(eyes, nullptr) << r.race;
        EXPECT_EQ(r.dir == 1 ? eyes->left : eyes->right, r.edge);
        EXPECT_EQ(eyes->top, r.top);
        // Only the position follows the facing. The image itself is not flipped, unlike the parts
        // of the body.
        EXPECT_FALSE(eyes->mirrored);
    }
}

TEST_F(CharPaintTest, ABagSitsBehindTheBodyByStatus) {
    auto set = std::make_shared<EffectFrameSet>();
    set->frames = std::vector<int16_t>{60, 61};
    // The table is keyed by the bag id written as a string. With an entry that holds frames the
    // emblem can be drawn without asking for it.
    EffectFrameSet::emblemsById.put(std::string("5"), set);
    icon(60, 6, 6);
    icon(61, 6, 6);
    c->bag = 5;
    struct Row {
        int32_t status, frame, tick, hurt, id, cx, cy;   // centre of the emblem facing right
    };
    // Measured from the feet at (100, 200), the centres are (-8, -17) for status 1, (-5, -20) for
    // status 3, (0, -23) for status 10 at frame 8 and (-5, -18) when hurt. The rows at tick 6 show
    // emblem 60 and those at tick 0 show 61.
    for (const Row& r : {Row{1, 0, 6, 0, 60, 92, 183}, Row{3, 0, 0, 0, 61, 95, 180}, Row{10, 8, 6, 0, 60, 100, 177},
                         Row{4, 0, 0, 1, 61, 95, 182}}) {
        c->status = r.status;
        c->frame = r.frame;
        c->hurtTicks = static_cast<int8_t>(r.hurt);
        GameCanvas::gameTick = r.tick;
        paintIds();
        const Drawn* e = find(r.id);
        ASSERT_NE(e, nullptr) << r.status;
        EXPECT_EQ((e->left + e->right) / 2, r.cx) << r.status;
        EXPECT_EQ((e->top + e->bottom) / 2, r.cy) << r.status;
    }
}

TEST_F(CharPaintTest, TargetCursorsStandOnTheirTargetsByMonsterKind) {
    auto def = std::make_shared<EffectDef>();
    auto t = std::make_shared<IntTriple>();
    t->imageId = 60;
    def->frames.push_back(t);
    icon(60, 6, 6);
    struct Row {
        std::shared_ptr<Monster> mob;
        int32_t bottom;
    };
    // With the target's y at 150, a plain monster has the cursor end on y itself. The other kinds
    // raise it by 60, 50 and 40, in row order, so the offset depends on the runtime type behind
    // the Monster pointer.
    const Row rows[] = {{std::make_shared<Monster>(), 150}, {std::make_shared<EffectMonster>(), 90},
                        {std::make_shared<MonsterVariantC>(), 100}, {std::make_shared<BigMonster>(), 110}};
    for (const Row& r : rows) {
        r.mob->x = 40;
        r.mob->y = 150;
        auto cursor = std::make_shared<EffectCursor>();
        cursor->def = def;
        cursor->monster = r.mob;
        auto stale = std::make_shared<EffectCursor>();   // a frame outside its definition: skipped
        stale->def = def;
        stale->frame = 3;
        // A null entry and an entry whose frame 3 lies past its one-frame definition come before
        // the good one. Skipping must go on to the next entry, or the last cursor would be lost.
        c->targetCursors = {nullptr, stale, cursor};
        painter.clearRecords();
        c->paintSkillEffects(g);
        ASSERT_EQ(draws().size(), 1u);
        EXPECT_EQ(draws()[0].bottom, r.bottom);
        EXPECT_EQ((draws()[0].left + draws()[0].right) / 2, 40);
    }
}

TEST_F(CharPaintTest, TheFlagIconBobsOverTheHead) {
    icon(50, 4, 4);
    c->cflagIcon = 50;
    c->height = 40;
    struct Row {
        int8_t flag;
        int32_t dir, tick, left, top;   // left -1: not drawn
        bool mirrored;
    };
    // The top is y - height - 30: 200 - 40 - 30 = 130, and tick 14 puts it one pixel lower than
    // tick 13. Flag values of 0 and below draw nothing. Facing right, the icon is mirrored and
    // starts 10 left of x; facing left, it starts at x.
    for (const Row& r : {Row{0, 1, 0, -1, 0, false}, Row{-1, 1, 0, -1, 0, false}, Row{2, 1, 5, 90, 130, true},
                         Row{2, -1, 5, 100, 130, false}, Row{2, 1, 14, 90, 131, true}, Row{2, 1, 13, 90, 130, true}}) {
        c->cflag = r.flag;
        c->dir = r.dir;
        GameCanvas::gameTick = r.tick;
        painter.clearRecords();
        c->paintFlagIcon(g);
        const Drawn* d = find(50);
        if (r.left < 0) {
            // The flag is an int8_t, which a stream would print as a character, so it is converted
            // to show its number.
            EXPECT_EQ(d, nullptr) << int(r.flag);
            continue;
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->left, r.left);
        EXPECT_EQ(d->top, r.top) << r.tick;
        EXPECT_EQ(d->mirrored, r.mirrored);
    }
}

TEST_F(CharPaintTest, GrabLinesOnEvenTicksAndTheBottomOfSomeMaps) {
    auto held = std::make_shared<Char>();
    held->x = 150;
    held->y = 220;
    held->height = 30;
    c->holding = true;
    c->heldChar = held;
    const auto lines = [&] {
        painter.clearRecords();
        c->paint(g);
        // Counts the texture records that draws() does not return, which leaves the lines between
        // holder and held. The subtraction keeps the body images out of the count.
        return painter.of(engine::PaintRecord::Kind::Texture).size() - draws().size();
    };
    GameCanvas::gameTick = 2;
    EXPECT_GT(lines(), 0u);
    GameCanvas::gameTick = 3;
    EXPECT_EQ(lines(), 0u);
    // near the bottom of map 46 nothing after the mount's back layer
    TileMap::mapId = 46;
    // The feet are at 200. A map 240 high leaves 40 pixels below them and nothing is painted,
    // while 49 pixels at height 249 are enough, so the limit lies between the two.
    TileMap::pixelHeight = 240;
    EXPECT_TRUE(paintIds().empty());
    TileMap::pixelHeight = 249;
    EXPECT_FALSE(paintIds().empty());
    // Set while the height still allows painting, so the empty result comes from the cutscene flag
    // alone.
    c->inCutscene = true;
    EXPECT_TRUE(paintIds().empty());
}

// Adds a skill of two steps, with body frames 7 and 25, and a cast effect of two frames. Steps and
// effect frames run out on the same paint, which lets the tests check the end of both at once.
class CharSkillPaintTest : public CharPaintTest {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up returns only from that function. The macro makes this
        // one return as well, so the lines below do not use a character that was never made.
        ASSERT_NO_FATAL_FAILURE(CharPaintTest::SetUp());
        for (int32_t body : {7, 25}) {
            auto step = std::make_shared<IntRecord13>();
            step->bodyFrame = body;
            step->effect1X = 10;
            step->effect1Y = -5;
            steps.push_back(step);
        }
        c->skillInUse = c->skillAnim = std::make_shared<WorldRecordA>();
        c->skillAnim->framesA = steps;
        auto def = std::make_shared<EffectDef>();
        for (int32_t id : {60, 61}) {
            auto t = std::make_shared<IntTriple>();
            t->dx = 3;
            t->dy = 4;
            t->imageId = id;
            def->frames.push_back(t);
            icon(id, 6, 6);
        }
        c->castEffect1 = def;
    }
    std::vector<std::shared_ptr<IntRecord13>> steps;
};

TEST_F(CharSkillPaintTest, TheBodyComesOnlyFromTheSkillPassOneFramePerPaint) {
    // While the animation runs, the plain paint leaves the body out. Otherwise the body would be
    // painted twice, once here and once by the skill pass.
    EXPECT_TRUE(paintIds().empty());
    const std::vector<int32_t> bodies = {307, 316};
    const std::vector<int32_t> effects = {60, 61};
    for (size_t i = 0; i < 2; ++i) {
        painter.clearRecords();
        c->paintCharWithSkill(g);
        EXPECT_TRUE(drew(bodies[i]));
        const Drawn* e = find(effects[i]);
        ASSERT_NE(e, nullptr);
        // The feet, the offset of the step and the offset of the effect frame add up: 100 + 10 + 3
        // = 113 across and 200 - 5 + 4 = 199 down.
        EXPECT_EQ((e->left + e->right) / 2, 100 + 10 + 3);
        EXPECT_EQ((e->top + e->bottom) / 2, 200 - 5 + 4);
        // The skill pass advances the animation itself, by one step for each call. Calling it
        // twice for one displayed frame would run the skill at double speed.
        EXPECT_EQ(c->skillFrame, static_cast<int32_t>(i) + 1);
    }
    // the slot ended with its last frame; the animation with its last step
    EXPECT_EQ(c->castEffect1, nullptr);
    // The offset and the frame counter are reset together with the definition, so the next effect
    // put in the slot starts at frame 0 and not where this one ended.
    EXPECT_EQ(c->castEffect1X, 0);
    EXPECT_EQ(c->castEffect1Frame, 0);
    EXPECT_FALSE(c->inSkillAnimation());
    painter.clearRecords();
    // With the animation over, the skill pass draws nothing at all, so calling it after the plain
    // paint does not double the body.
    c->paintCharWithSkill(g);
    EXPECT_TRUE(drawnIds().empty());
    EXPECT_FALSE(paintIds().empty());   // the plain paint draws the body again
}

TEST_F(CharSkillPaintTest, ADefinitionWithoutFramesEndsItsSlot) {
    c->castEffect1->frames.clear();
    c->castEffect2 = std::make_shared<EffectDef>();
    // Slot 2 starts with a counter already past its empty list, slot 1 has its frames removed.
    // Both must end through a length check made before the frame is read.
    c->castEffect2Frame = 9;
    c->paintCharWithSkill(g);
    EXPECT_EQ(c->castEffect1, nullptr);
    EXPECT_EQ(c->castEffect2, nullptr);
}

// Builds ten by ten cells of walkable ground, so a test changes one cell to make a ledge or a
// wall. The shadow image is 200 wide and centred on x 50, which makes a clip visible as a moved
// edge.
class CharShadowTest : public CharPaintTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CharPaintTest::SetUp());
        TileMap::tilesWide = 10;
        TileMap::tilesHigh = 10;
        TileMap::tileTypes.assign(100, TileMap::T_TOP);
        TileMap::tiles.assign(100, 1);
        TileMap::imgShadow = named(-40, 200, 4);   // wide: the clip crops it
        c->shadowX = 50;
        c->shadowY = 47;   // ground row 2; the tile columns around are 1 and 2
    }
    static void setCell(int32_t col, int32_t row, int32_t type) {
        // Cells are stored row by row, ten to a row: column 1 of row 2 is index 21.
        TileMap::tileTypes[static_cast<size_t>(row * 10 + col)] = type;
    }
    // The left and right edge of the shadow as drawn, cropped by the clip.
    std::string shadowClip() {
        painter.clearRecords();
        c->paintShadow(g);
        const Drawn* d = find(-40);
        if (!d) return "not drawn";
        return std::to_string(d->left) + "," + std::to_string(d->right);
    }
};

TEST_F(CharShadowTest, TheFourLedgeClips) {
    struct Row {
        const char* name;
        int32_t col, type;
        const char* clip;
    };
    // the shadow spans -50 .. 150 unclipped
    for (const Row& r : {Row{"wall right", 2, TileMap::T_TOP | TileMap::T_LEFT, "48,72"},
                         Row{"drop left", 1, 0, "48,148"}, Row{"drop right", 2, 0, "48,72"},
                         Row{"wall left", 1, TileMap::T_TOP | TileMap::T_RIGHT, "48,72"},
                         Row{"whole ground", 1, TileMap::T_TOP, "-50,150"}}) {
        // The ground is made whole again for each row, since the cell changed by the row before
        // would otherwise add a second ledge.
        TileMap::tileTypes.assign(100, TileMap::T_TOP);
        setCell(r.col, 2, r.type);
        // The paint leaves a clip on the graphics context. Without the reset the next row would be
        // cropped by the view as well and could not show a left edge of -50.
        g.clipOn = false;
        EXPECT_EQ(shadowClip(), r.clip) << r.name;
    }
    // the clip is the world view again afterwards
    EXPECT_TRUE(g.clipOn);
    // The last row did not crop the shadow, yet the clip is set to the view, so code that paints
    // afterwards can count on it in that case too.
    EXPECT_EQ(g.clipWidth, WorldScreen::viewWidth);
}

TEST_F(CharShadowTest, NoClipOnTheOpenMapsAndNoShadowForSomeCharacters) {
    // The cell that cuts the shadow to "48,148" on another map. On map 115 it has to have no
    // effect.
    setCell(1, 2, 0);
    TileMap::mapId = 115;
    g.clipOn = false;
    EXPECT_EQ(shadowClip(), "-50,150");
    TileMap::mapId = 1;
    for (int i = 0; i < 5; ++i) {
        // Each pass makes one condition true and puts the other four back. The checks do not
        // depend on each other, and two of them go by a single head or leg id.
        c->paused = i == 0;
        c->head = i == 1 ? 377 : kHeadPart;
        c->leg = i == 2 ? 471 : kLegPart;
        c->inCutscene = i == 3;
        c->risingFromBottom = i == 4;
        EXPECT_EQ(shadowClip(), "not drawn") << i;
    }
}

TEST_F(CharPaintTest, AMountAtTheViewEdgeIsNotDrawn) {
    c->mountRace = 1;
    c->mounted = true;
    for (int32_t mx : {0, 240, 1, 239}) {
        // The mount's bounds are exclusive: 1 and 239 are drawn, 0 and 240 are not. This differs
        // from the character itself, which is still painted at x 0 and 240.
        c->mountX = mx;
        painter.clearRecords();
        c->paintMountBack(g);
        EXPECT_EQ(drew(-20), mx != 0 && mx != 240) << mx;
    }
}

TEST_F(CharPaintTest, NamedMountSetsAndTheHerosRidingFlags) {
    ImageCache::images = {};
    ImageCache::images.put(std::string("mount_5_0"), std::make_shared<CachedImage>(named(-50, 20, 40), 2));
    ImageCache::images.put(std::string("mount_5_1"), std::make_shared<CachedImage>(named(-51, 20, 40), 2));
    for (const std::shared_ptr<Char>& who : {hero, c}) {
        // Part 30005 leads to the image set whose keys carry the number 5. The entry ending in 0
        // is painted behind the rider and the one ending in 1 in front.
        who->mountPartId = 30005;
        who->mountX = 100;
        painter.clearRecords();
        who->paintMountBack(g);
        who->paintMountFront(g);
        // Part id and position are enough for another character. For the hero they are not, so his
        // mount has to be switched on by something these lines do not set.
        const std::vector<int32_t> expected = who->isMe ? std::vector<int32_t>{} : std::vector<int32_t>{-50, -51};
        EXPECT_EQ(drawnIds(), expected);
    }
}

TEST_F(CharPaintTest, TheWingedMountCarriesTheRaceFrontOnlyForOthers) {
    for (const std::shared_ptr<Char>& who : {hero, c}) {
        who->mountKindB = true;
        who->mountRace = 1;
        who->mounted = true;
        who->mountX = 100;
        painter.clearRecords();
        who->paintMountFront(g);
        // Both get the image of the winged mount, -30. Another character also gets the front of
        // the race mount, -21, painted after it and so on top of it.
        const std::vector<int32_t> expected = who->isMe ? std::vector<int32_t>{-30} : std::vector<int32_t>{-30, -21};
        EXPECT_EQ(drawnIds(), expected);
    }
}

TEST_F(CharPaintTest, TheMonsterMountWithoutTemplate50IsSkippedThenLoadedOnce) {
    c->mountKindC = true;
    c->mountX = 100;
    c->paintMountFront(g);   // no template table: nothing to attach to
    EXPECT_TRUE(requests(11).empty());
    // 51 entries are the fewest that contain index 50, the template the mount uses.
    loadTemplates(51);
    c->paintMountFront(g);
    c->paintMountFront(g);
    // The first paint with a table sends the request and notes the id as loaded, and the second
    // finds it noted. Without the note a request would go out on each paint.
    EXPECT_EQ(requests(11).size(), 1u);
    EXPECT_NE(templateData(50), nullptr);
    EXPECT_TRUE(Monster::loadedTemplateIds.contains(std::string("50")));
    EXPECT_EQ(c->mountFrameIndex, 3);
}

TEST_F(CharPaintTest, AurasByLevel) {
    for (int32_t id : {7599, 7676, 7677, 7678}) icon(id, 8, 32);
    struct Row {
        int32_t level;
        std::vector<int32_t> ids;   // back, then front
    };
    for (const Row& r : {Row{16, {}}, Row{20, {7676, 7599}}, Row{23, {7677}}, Row{26, {7678}}}) {
        c->level = r.level;
        // A start time of 0 lies far in the past, so the waiting time after a move cannot hide the
        // aura in these rows.
        c->auraStartTime = 0;
        painter.clearRecords();
        c->paintAuraBack(g);
        c->paintAuraFront(g);
        EXPECT_EQ(drawnIds(), r.ids) << r.level;
    }
}

TEST_F(CharPaintTest, TheAuraWaitsMoreThan1500MsAfterEveryMove) {
    icon(7599, 8, 32);
    c->level = 20;
    c->status = Char::STATUS_RUN;
    c->paintAuraFront(g);
    EXPECT_TRUE(c->auraPuffPending && c->auraEffectPending);
    const int64_t start = c->auraStartTime;
    // The start is set 1500 ms ahead of the moment of the paint. The clock is read again here, a
    // little later, so the bound allows 100 ms for the time in between.
    EXPECT_GE(start, SysUtil::currentTimeMillis() + 1400);
    c->status = Char::STATUS_STAND;
    painter.clearRecords();
    c->paintAuraFront(g);
    EXPECT_TRUE(drawnIds().empty());
    // Moves the start into the past instead of sleeping through the wait, which keeps the test
    // quick and independent of the clock.
    c->auraStartTime = SysUtil::currentTimeMillis() - 1;
    EffectTable::effects.removeAllElements();
    c->paintAuraFront(g);
    c->paintAuraFront(g);
    // Two paints give two aura images but only one entry in the effect table. The flag set while
    // running must be cleared when the dust is made.
    EXPECT_EQ(drawnIds(), (std::vector<int32_t>{7599, 7599}));
    EXPECT_EQ(EffectTable::effects.size(), 1);   // the landing dust, once per standing period
    c->status = Char::STATUS_RUN;
    // Running again sets a new start time, so the standing paint that follows must wait once more
    // although the aura was showing just before.
    c->paintAuraFront(g);
    c->status = Char::STATUS_STAND;
    painter.clearRecords();
    c->paintAuraFront(g);
    EXPECT_TRUE(drawnIds().empty());
}

TEST_F(CharPaintTest, RedEyesForHead934) {
    c->head = 934;
    c->bobTable = {-1, 1};
    c->bobIndex = 1;
    c->paintRedEye(g, 80, 170, 0, 0);   // makes the strip; nothing yet
    ASSERT_NE(Char::redEyeStrip, nullptr);
    // The strip made by the first call is replaced by a known image of two frames, 14 by 10 each.
    // The paint must use the strip that is already there and not make another.
    Char::redEyeStrip = std::make_shared<FrameStrip>(named(-60, 14, 20), 14, 10);
    painter.clearRecords();
    c->paintRedEye(g, 80, 170, 2, 24);
    const Drawn* e = find(-60);
    ASSERT_NE(e, nullptr);
    // The eye ends 8 left of the given x (80 - 8) and starts 15 below the given y (170 + 15).
    EXPECT_EQ(e->right, 72);
    EXPECT_EQ(e->top, 185);
    c->bobIndex = 0;   // -1: no frame
    painter.clearRecords();
    c->paintRedEye(g, 80, 170, 0, 0);
    c->bobIndex = 7;   // outside the table
    c->paintRedEye(g, 80, 170, 0, 0);
    // Covers both calls above. A table value of -1 and an index past the two entries must each
    // stop before a frame is taken from the strip.
    EXPECT_TRUE(drawnIds().empty());
}

TEST_F(CharPaintTest, HpBarRows) {
    Monster::hpBarImage = named(-70, 9, 60);
    struct Row {
        int32_t hp, maxHp, row;   // -1: no bar
    };
    // The row is 10 minus the full tenths of health, held within 0 and 9: 55 of 100 gives 10 - 5 =
    // 5, and 5 of 100 would give 10 and stays at 9. A maximum of 0 or less draws no bar, which
    // avoids the division. Two billion times 100 does not fit in 32 bits, so the percentage needs
    // a wider type.
    for (const Row& r : {Row{55, 100, 5}, Row{100, 100, 0}, Row{95, 100, 1}, Row{19, 100, 9}, Row{5, 100, 9},
                         Row{10, 0, -1}, Row{10, -3, -1}, Row{2000000000, 2000000000, 0}, Row{300, 100, 0}}) {
        c->hp = r.hp;
        c->maxHp = r.maxHp;
        painter.clearRecords();
        c->paintHpBar(g, 50, 50);
        const std::vector<engine::PaintRecord> recs = painter.of(engine::PaintRecord::Kind::Texture);
        if (r.row < 0) {
            EXPECT_TRUE(recs.empty()) << r.hp << "/" << r.maxHp;
            continue;
        }
        ASSERT_EQ(recs.size(), 1u);
        // the source's top in normalised coordinates from the bottom: rows are 6 of 60 pixels
        EXPECT_NEAR(1.0f - (recs[0].uv.y + recs[0].uv.h), r.row * 0.1f, 0.01f) << r.hp << "/" << r.maxHp;
    }
}

// The bar over a clan mate comes from the image the class set-up loads, on a map where no
// monster was ever made.
TEST_F(CharPaintTest, TheClanMatesBarShowsOnAMapWithoutMonsters) {
    tsupport::writePng(resources.path(), "res/x1/mainImage/myTexture2dmobHP", 9, 60,
                       tsupport::makePixels(9, 60, [](int, int) { return tsupport::rgb(0x20C040); }));
    // Cleared first, so the image asserted below can only have come from loadImages().
    Monster::hpBarImage = nullptr;
    Monster::loadImages();
    ASSERT_TRUE(Monster::hpBarImage);
    ASSERT_EQ(WorldScreen::monsterList.size(), 0);
    // The bar is tied to a shared clan, so the hero and the character both get clan id 9.
    hero->clan = std::make_shared<InfoRecord>();
    hero->clan->clanId = 9;
    c->clanId = 9;
    c->showName = true;
    c->hp = c->maxHp = 100;
    painter.clearRecords();
    c->paintName(g);
    const uint64_t bar = Monster::hpBarImage->texture->id();
    const std::vector<engine::PaintRecord> recs = painter.of(engine::PaintRecord::Kind::Texture);
    // Looks for the texture of the bar among all records, since the name may add others, and wants
    // it exactly once.
    EXPECT_EQ(std::count_if(recs.begin(), recs.end(), [&](const engine::PaintRecord& r) { return r.textureId == bar; }), 1);
    Monster::hpBarImage = nullptr;
}

// Gives each font its own style colour and keeps a map from colour to word. A drawn label can then
// be read back as text such as "red Abc" without comparing font objects.
class CharNameTest : public CharPaintTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CharPaintTest::SetUp());
        // system-font stand-ins, told apart by their style colour
        const std::pair<std::shared_ptr<BitmapFont>*, const char*> fonts[] = {
            {&BitmapFont::regularBlue1, "blue"},   {&BitmapFont::regularRed, "red"},
            {&BitmapFont::regularYellow, "yellow"}, {&BitmapFont::regularGreen, "green"},
            {&BitmapFont::regularWhite, "white"},   {&BitmapFont::regularGrey, "grey"}};
        int8_t style = 1;
        const std::string root = engine::Resources::root();
        engine::Resources::setRoot(TESSERA_FONT_ROOT);   // the build's free faces
        for (const auto& [font, name] : fonts) {
            *font = std::make_shared<BitmapFont>(style);
            names[GraphicsContext::colorToRgb(BitmapFont::styleColor(style))] = name;
            ++style;
        }
        // The root is switched only while the fonts are built and put back at once, because images
        // are looked up under the same root.
        engine::Resources::setRoot(root);
        BitmapFont::boldWhite = BitmapFont::regular = nullptr;
        Main::typeClient = 0;
        GuiScale::screenWidth = 240;
        c->name = "Abc";
    }
    // "font text" per label drawn.
    std::vector<std::string> labels() {
        painter.clearRecords();
        c->paintName(g);
        std::vector<std::string> out;
        // A colour that belongs to none of the six fonts yields an empty word through operator[],
        // so such a label fails the comparison instead of passing unnoticed.
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Label))
            out.push_back(names[GraphicsContext::colorToRgb(r.color)] + " " + r.text);
        return out;
    }
    std::map<int32_t, std::string> names;
};

TEST_F(CharNameTest, MarksComeOffOnceAndMakeTheNameBlue) {
    c->name = "$#Abc";
    EXPECT_EQ(labels(), std::vector<std::string>{"blue Abc"});
    // The paint changes the stored name and moves the marks into two flags. Later paints find a
    // plain name, so the colour has to come from the flags from then on.
    EXPECT_EQ(c->name, "Abc");
    EXPECT_TRUE(c->nameMarkDollar && c->nameMarkHash);
}

TEST_F(CharNameTest, ColoursAndCrowding) {
    hero->clan = std::make_shared<InfoRecord>();
    hero->clan->clanId = 9;
    struct Row {
        int32_t clan;
        int8_t pk;
        bool showName, focus;
        std::vector<std::string> labels;
    };
    // Without showName only pk type 4 brings out the name. The character shares the hero's clan in
    // the rows with 9, which adds a grey shadow painted first and turns white into green, while pk
    // type 3 keeps red. The row with the hero as focus draws no label even for a clan mate.
    for (const Row& r : {Row{1, 0, false, false, {}}, Row{1, 4, false, false, {"yellow Abc"}},
                         Row{1, 0, true, false, {"white Abc"}}, Row{1, 5, true, false, {"red Abc"}},
                         Row{9, 3, true, false, {"grey Abc", "red Abc"}}, Row{9, 0, true, true, {}},
                         Row{9, 0, true, false, {"grey Abc", "green Abc"}}}) {
        c->clanId = r.clan;
        c->pkType = r.pk;
        c->showName = r.showName;
        c->charFocus = r.focus ? hero : nullptr;
        EXPECT_EQ(labels(), r.labels) << r.clan << " " << int(r.pk);
    }
}

// The grey shadow follows the client type the login stored, not the build's own client type.
TEST_F(CharNameTest, ShadowByTheStoredClientType) {
    const int32_t saved = SysUtil::distributor;
    c->showName = true;
    struct Row {
        int32_t stored, build;
        std::vector<std::string> labels;
    };
    // The first two rows set the stored and the build's type against each other, so reading the
    // wrong one of them fails in both directions.
    for (const Row& r : {Row{1, 0, {"grey Abc", "white Abc"}}, Row{0, 1, {"white Abc"}}, Row{1, 1, {"grey Abc", "white Abc"}}}) {
        SysUtil::distributor = r.stored;
        Main::typeClient = r.build;
        EXPECT_EQ(labels(), r.labels) << r.stored << " " << r.build;
    }
    // Both values are static and would carry over into other tests. The checks above are
    // non-fatal, so a mismatch there still reaches these lines.
    SysUtil::distributor = saved;
    Main::typeClient = 0;
}

TEST_F(CharNameTest, NoNameForTheHeroOrASpecialEffect) {
    hero->name = "Me";
    painter.clearRecords();
    // labels() paints the other character, so the hero is painted directly here.
    hero->paintName(g);
    EXPECT_TRUE(painter.of(engine::PaintRecord::Kind::Label).empty());
    c->hasSpecialEffect = true;
    EXPECT_TRUE(labels().empty());
}

}  // namespace
}  // namespace objtest
