// The world screen's key and pointer update, tick by tick on the manual clock.
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Texture.h"
#include "handler/GameMessageHandler.h"
#include "host/Main.h"
#include "support/WireBytes.h"
#include "ui/BubbleManager.h"
#include "ui/ChatBubble.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/UiText.h"
#include "world/objects/CaptchaPanel.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/ScreenRect.h"
#include "world_fixture.h"

namespace {

// Well above zero, because several timestamps are set to 0 for "not yet": a first press must not
// seem close to time 0.
constexpr int64_t kStart = 1'000'000;

// Tests set keys or pointer fields directly, then call tick or a single update method. Across the
// tests hero->status is 1 at rest, 2 running, 3 in a jump, 4 falling and 10 hovering.
class WorldInputTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WorldTest::SetUp());
        engine::Clock::useManual(kStart);
        Main::isPC = false;
        GameCanvas::keysPressed.fill(false);
        GameCanvas::keysHeld.fill(false);
        GameCanvas::lastChar = 0;
        GameCanvas::clearPointerState();
        GameCanvas::currentScreen = world;
        GameCanvas::isWide240 = true;
        WorldScreen::popupLines.clear();
        WorldScreen::popupListOpen = false;
        WorldScreen::isAnalog = false;
        WorldScreen::chatOpen = false;
        if (ChatInput::instance) ChatInput::instance->isShown = false;
        Char::inputLocked = false;
        TileMap::pixelWidth = 2400;
        TileMap::pixelHeight = 1200;
        // The position equals the last reported one, so no move message is due unless a test makes
        // them differ.
        hero->x = hero->sentX = 300;
        hero->y = hero->sentY = 300;
        hero->status = 1;
        hero->dir = 1;
        hero->speed = 4;
    }
    // The hold flag and the clock are global, so they are put back before the base fixture is torn
    // down; a held handler or a frozen clock would affect later tests.
    void TearDown() override {
        GameMessageHandler::holdMessages = false;
        engine::Clock::useReal();
        WorldTest::TearDown();
    }
    // One input update. The game tick is advanced by hand because no host loop runs here; the
    // clock stays still until a test advances it.
    void tick() {
        world->updateKey();
        GameCanvas::gameTick += 1;
    }
    // A press and release at one point, as the canvas reports them.
    static void tapAt(int32_t x, int32_t y) {
        // The press point equals the current point, so the release reads as a tap and not as the
        // end of a drag.
        GameCanvas::pointerX = GameCanvas::pressX = x;
        GameCanvas::pointerY = GameCanvas::pressY = y;
        GameCanvas::pointerClick = true;
        GameCanvas::pointerUp = true;
    }
    // Counts only move reports, so other messages sent in the same tick do not disturb the checks.
    int moveMessages() const {
        int n = 0;
        for (const auto& m : session->sent) n += m.first == -7 ? 1 : 0;   // charMove
        return n;
    }
};

TEST_F(WorldInputTest, LeftAgainstFacingTurnsForOneTickThenRuns) {
    // The hero faces right, so the first tick with left held just turns him; the second sets
    // status 2 and vx to minus his speed of 4.
    GameCanvas::keysHeld[4] = true;
    tick();
    EXPECT_EQ(hero->dir, -1);
    EXPECT_EQ(hero->status, 1);
    EXPECT_EQ(hero->vx, 0);
    tick();
    EXPECT_EQ(hero->status, 2);
    EXPECT_EQ(hero->vx, -4);
}

// While the message handler holds (a teleport), the screen reads no key and sends no move.
TEST_F(WorldInputTest, HeldMessagesStopKeysAndMoves) {
    // Already facing left, so the first tick after the hold runs at once and spends no tick on
    // turning.
    hero->dir = -1;
    hero->sentX = 290;   // moved since the last report
    GameCanvas::keysHeld[4] = true;
    GameMessageHandler::holdMessages = true;
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(hero->status, 1);
    EXPECT_EQ(hero->vx, 0);
    EXPECT_EQ(moveMessages(), 0);
    // The held key must not be used up during the hold, or the tick after it would have nothing to
    // act on.
    EXPECT_TRUE(GameCanvas::keysHeld[4]);

    GameMessageHandler::holdMessages = false;
    tick();
    EXPECT_EQ(hero->status, 2);
    EXPECT_EQ(hero->vx, -4);
    EXPECT_EQ(moveMessages(), 1);
}

TEST_F(WorldInputTest, JumpKeysByDevice) {
    struct Case {
        bool pc;
        int32_t key;
        int32_t status, vx, dir;
    };
    // On a touch device keys 1 and 3 jump to the left and right, setting vx and dir together; on
    // PC the same keys leave the hero standing as he was.
    const Case cases[] = {
        {false, 1, 3, -4, -1},
        {false, 3, 3, 4, 1},
        {true, 1, 1, 0, 1},
        {true, 3, 1, 0, 1},
    };
    for (const Case& c : cases) {
        // The trace number is the key, plus 100 on PC: 103 means key 3 on PC.
        SCOPED_TRACE(c.key + (c.pc ? 100 : 0));
        Main::isPC = c.pc;
        hero->status = 1;
        hero->vx = 0;
        hero->dir = 1;
        GameCanvas::keysHeld.fill(false);
        GameCanvas::keysHeld[static_cast<size_t>(c.key)] = true;
        tick();
        EXPECT_EQ(hero->status, c.status);
        EXPECT_EQ(hero->vx, c.vx);
        EXPECT_EQ(hero->dir, c.dir);
    }
}

TEST_F(WorldInputTest, FallTurnsToHoverAfterFiveSteps) {
    hero->status = 4;
    // Six is past the five steps a fall may last, so this very tick must switch to hover and clear
    // both the counter and the fall speed.
    hero->jumpCount = 6;
    hero->vy = 7;
    tick();
    EXPECT_EQ(hero->status, 10);
    EXPECT_EQ(hero->jumpCount, 0);
    EXPECT_EQ(hero->vy, 0);
}

TEST_F(WorldInputTest, NewJumpFromFallReportsOnlyFarMoves) {
    struct Case {
        int32_t dx, dy;
        bool reports;
    };
    // The limits are exclusive: 96 across and 24 down are not reported, 97 is. The -25 shows that
    // the distance counts whichever way the hero moved.
    const Case cases[] = {{96, 0, false}, {97, 0, true}, {0, 24, false}, {0, -25, true}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx * 1000 + c.dy);
        session->sent.clear();
        hero->status = 4;
        hero->canFly = true;
        hero->mp = 10;
        hero->jumpCount = 0;
        // Offsets start from the last reported position, which a reporting case may itself have
        // changed.
        hero->x = hero->sentX + c.dx;
        hero->y = hero->sentY + c.dy;
        GameCanvas::keysHeld.fill(false);
        GameCanvas::keysHeld[2] = true;
        tick();
        EXPECT_EQ(hero->status, 3);
        EXPECT_EQ(hero->vy, -10);
        EXPECT_EQ(moveMessages() > 0, c.reports);
        hero->x = hero->sentX;
        hero->y = hero->sentY;
    }
}

TEST_F(WorldInputTest, TwoFirePressesCloseTogetherStartRepeatsAndAThirdStops) {
    auto skill = std::make_shared<IconRecord>();
    skill->template_ = std::make_shared<IconTemplate>();
    hero->mySkill = skill;
    hero->mobFocus = std::make_shared<Monster>();
    // The pair time is under 800 ms: 799 starts the repeats and exactly 800 does not.
    for (const int64_t gap : {int64_t{799}, int64_t{800}}) {
        SCOPED_TRACE(gap);
        world->attackRepeat = 0;
        world->lastFireTime = 0;
        GameCanvas::keysPressed[5] = true;
        tick();
        engine::Clock::advance(gap);
        GameCanvas::keysPressed[5] = true;
        tick();
        EXPECT_EQ(world->attackRepeat > 0, gap == 799);
        // Puts a long pause after the pair so that the next gap starts with a press that belongs
        // to no earlier one.
        engine::Clock::advance(5000);
    }
    world->attackRepeat = 0;
    // Pretends a press has just happened, so the single press below completes a pair; the one
    // after it, while repeats run, must stop them.
    world->lastFireTime = engine::Clock::millis();
    GameCanvas::keysPressed[5] = true;
    tick();
    ASSERT_GT(world->attackRepeat, 0);
    GameCanvas::keysPressed[5] = true;
    tick();
    EXPECT_EQ(world->attackRepeat, 0);
}

TEST_F(WorldInputTest, SkillReadinessByManaAndPoints) {
    struct Case {
        int32_t manaType, manaUse, maxMp, mp, maxPoint, point;
        bool ready;
    };
    // Mana type 0 compares mp with manaUse directly, type 1 takes manaUse as a percentage of
    // maxMp: 50 percent of 2,000,000,000 needs 1,000,000,000. The product 50 * 2,000,000,000 does
    // not fit in 32 bits. A skill that has a maxPoint also needs at least one point, even if it
    // costs no mana.
    const Case cases[] = {
        {0, 10, 0, 10, 0, 0, true},
        {0, 10, 0, 9, 0, 0, false},
        {1, 50, 2'000'000'000, 999'999'999, 0, 0, false},   // 64-bit percentage
        {1, 50, 2'000'000'000, 1'000'000'000, 0, 0, true},
        {0, 0, 0, 0, 5, 0, false},
        {0, 0, 0, 0, 5, 1, true},
    };
    for (const Case& c : cases) {
        auto skill = std::make_shared<IconRecord>();
        skill->template_ = std::make_shared<IconTemplate>();
        skill->template_->manaUseType = c.manaType;
        skill->template_->maxPoint = c.maxPoint;
        skill->manaUse = c.manaUse;
        skill->point = c.point;
        hero->mySkill = skill;
        hero->maxMp = c.maxMp;
        hero->mp = c.mp;
        EXPECT_EQ(world->isCurrentSkillReady(), c.ready) << c.mp;
    }
    hero->mySkill = nullptr;
    EXPECT_FALSE(world->isCurrentSkillReady());
}

TEST_F(WorldInputTest, SingleTapWalksAfterThePairTimeAndDoubleTapDoesNot) {
    tapAt(150, 100);
    tick();
    // A lone tap has to wait, since a second one could still turn it into a double tap; 301 ms
    // later the wait is over and the hero walks.
    EXPECT_FALSE(hero->moveTarget);
    engine::Clock::advance(301);
    tick();
    ASSERT_TRUE(hero->moveTarget);
    // The tap is in screen pixels and the target in world pixels, so the camera offset is added.
    EXPECT_EQ(hero->moveTarget->x, WorldScreen::camX + 150);

    hero->moveTarget = nullptr;
    // Long enough that the next tap cannot pair with the one before.
    engine::Clock::advance(1000);
    tapAt(150, 100);
    tick();
    engine::Clock::advance(100);
    tapAt(150, 100);
    tick();
    // Without a target the double tap walks at once, and no single tap follows.
    EXPECT_TRUE(hero->moveTarget);
    EXPECT_EQ(world->firstTapTime, 0);
    hero->moveTarget = nullptr;
    engine::Clock::advance(1000);
    tick();
    EXPECT_FALSE(hero->moveTarget);
}

TEST_F(WorldInputTest, DragOfSixteenPixelsPansAndNeverWalks) {
    WorldScreen::camX = 500;
    WorldScreen::camMaxX = 2000;
    WorldScreen::camY = 100;
    WorldScreen::camMaxY = 800;
    GameCanvas::pointerX = GameCanvas::pressX = 100;
    GameCanvas::pointerY = GameCanvas::pressY = 100;
    GameCanvas::pointerDown = true;
    // The first tick with the pointer down fixes the drag's starting point; the move that follows
    // is measured from there.
    tick();
    GameCanvas::pointerX = 116;
    tick();
    // The map follows the finger, so the camera goes the other way: 500 - 16 = 484.
    EXPECT_EQ(WorldScreen::camX, 484);
    EXPECT_FALSE(hero->cameraFollows);
    GameCanvas::pointerUp = true;
    tick();
    // Past the pair time, so a tap wrongly remembered from this drag would have started a walk by
    // now.
    engine::Clock::advance(1000);
    tick();
    EXPECT_FALSE(hero->moveTarget);
    EXPECT_FALSE(world->dragActive);
}

TEST_F(WorldInputTest, DragPastTheLeftEdgeSlowsAndStopsAt24) {
    WorldScreen::camX = 40;
    WorldScreen::camMaxX = 2000;
    WorldScreen::camY = 0;
    WorldScreen::camMaxY = 800;
    GameCanvas::pointerX = GameCanvas::pressX = 50;
    GameCanvas::pointerY = GameCanvas::pressY = 100;
    GameCanvas::pointerDown = true;
    tick();
    int32_t x = 50;
    // Twenty pulls of 10 pixels ask for 200, though the camera can go just 16, from 40 to 24. The
    // check within the loop catches a step that overshoots and then comes back.
    for (int i = 0; i < 20; ++i) {
        x += 10;
        GameCanvas::pointerX = x;
        tick();
        EXPECT_GE(WorldScreen::camX, 24);
    }
    EXPECT_EQ(WorldScreen::camX, 24);
    // Below the bottom clamps at once.
    GameCanvas::pointerY = 100 - 900;
    tick();
    EXPECT_EQ(WorldScreen::camY, 800);
}

TEST_F(WorldInputTest, EdgePointsWalkStraightToTheEdge) {
    struct Case {
        int32_t x, targetX;
    };
    // Points less than 48 pixels from either side are drawn to that side: 47 goes to 0 and 2353 to
    // 2400, while 48, tried after the loop, stays 48. The height is left as given.
    const Case cases[] = {{1, 0}, {47, 0}, {2400 - 47, 2400}, {2399, 2400}};
    for (const Case& c : cases) {
        hero->moveTarget = nullptr;
        world->moveToPoint(c.x, 123);
        ASSERT_TRUE(hero->moveTarget) << c.x;
        EXPECT_EQ(hero->moveTarget->x, c.targetX);
        EXPECT_EQ(hero->moveTarget->y, 123);
    }
    hero->moveTarget = nullptr;
    world->moveToPoint(48, 123);
    ASSERT_TRUE(hero->moveTarget);
    EXPECT_EQ(hero->moveTarget->x, 48);
}

TEST_F(WorldInputTest, TypedRFOpensChat) {
    // 114 is the character code of 'r'. The chat opens on it and sets lastChar back to 0, so the
    // same key press is not read again on the next tick.
    GameCanvas::lastChar = 114;
    tick();
    ASSERT_TRUE(ChatInput::instance);
    EXPECT_TRUE(ChatInput::instance->isShown);
    EXPECT_EQ(GameCanvas::lastChar, 0);
}

TEST_F(WorldInputTest, PopupLinesSelectAPlayerName) {
    hero->name = "hero";
    struct Case {
        const char* line;
        const char* name;
    };
    // The name is what follows the '@' up to the next space. The hero's own name, a marker with
    // nothing behind it and lines too short to hold one all give an empty name.
    const Case cases[] = {
        {"xx@bob says hi", "bob"}, {"xx@hero here", ""}, {"@", ""}, {"xx@", ""}, {"a", ""}, {"xx no marker", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WorldScreen::popupLines = {"first", c.line};
        WorldScreen::popupListOpen = true;
        WorldScreen::popupSelected = 0;
        // A leftover name that must be replaced even when the line has none, or a command could
        // address the player chosen before.
        world->selectedName = "stale";
        GameCanvas::keysPressed[8] = true;
        world->updatePopupListKeys();
        EXPECT_EQ(WorldScreen::popupSelected, 1);
        EXPECT_EQ(world->selectedName, c.name);
        // The centre command exists exactly when a name was found, since without one it would have
        // nobody to act on.
        EXPECT_EQ(world->center != nullptr, *c.name != 0);
    }
    WorldScreen::popupLines = {"first", "see http://x.y/z now"};
    WorldScreen::popupSelected = 0;
    GameCanvas::keysPressed[8] = true;
    world->updatePopupListKeys();
    // A link runs to the end of the line, spaces included, unlike a name, which stops at the first
    // space.
    EXPECT_EQ(world->selectedLink, "http://x.y/z now");
    ASSERT_TRUE(world->center);
    EXPECT_EQ(world->center->actionId, 12000);
}

TEST_F(WorldInputTest, CaptchaRowRightEdgeSendsNothing) {
    world->heldMonster = std::make_shared<Monster>();
    world->captchaLetters = "ABCDE";
    WorldScreen::captchaCellSize = 20;
    WorldScreen::captchaInput = "-----";
    // A covered HUD could also explain a tap that does nothing, so this is ruled out before the
    // edge is tested.
    ASSERT_FALSE(world->isHudCovered());
    // Five cells of 20 pixels make a row 100 wide, centred on the screen.
    const int32_t left = (GameCanvas::width - 100) / 2;
    // Offsets 0 to 99 belong to the row, so 100 is the first pixel outside, where dividing by 20
    // would give index 5, past the last letter. Offset 99 gives 99 / 20 = 4, the E.
    tapAt(left + 100, GameCanvas::height - 30);
    world->updateCaptchaPointer();
    EXPECT_TRUE(session->sent.empty());
    EXPECT_EQ(WorldScreen::captchaInput, "-----");
    tapAt(left + 99, GameCanvas::height - 30);
    world->updateCaptchaPointer();
    // A letter enters on the right and pushes the others left, so the input stays five characters
    // long.
    EXPECT_EQ(WorldScreen::captchaInput, "----E");
    EXPECT_EQ(session->sent.size(), 1u);
}

TEST_F(WorldInputTest, TheServersCaptchaKeysAreTheRowTappedAndTheFocusKeyComesBack) {
    world->cmdFocus = std::make_shared<Command>("", 11001);
    world->right = world->cmdFocus;
    WorldScreen::captchaCellSize = 20;
    const std::vector<uint8_t> png = engine::Texture::create(3, 2)->encodePng();
    // Builds the body in wire order: a 0 byte that opens the captcha, the picture's length in two
    // bytes, the PNG itself, then the key letters as a string.
    tsupport::Bytes show = tsupport::int16(static_cast<int32_t>(png.size()));
    show.insert(show.begin(), 0);
    for (uint8_t b : png) show.push_back(static_cast<int8_t>(b));
    const tsupport::Bytes keys = tsupport::utf("QWXYZ");
    show.insert(show.end(), keys.begin(), keys.end());
    GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(-85, show));
    // While the captcha is up the right command is taken away; cmdFocus still holds it, so it can
    // come back.
    EXPECT_EQ(world->right, nullptr);
    const int32_t left = (GameCanvas::width - 100) / 2;
    // 25 / 20 = 1 picks W, the second letter of the server's string, which shows that the row uses
    // the sent keys.
    tapAt(left + 25, GameCanvas::height - 30);   // the second key
    world->updateCaptchaPointer();
    EXPECT_EQ(WorldScreen::captchaInput, "----W");
    EXPECT_EQ(session->sent.size(), 1u);
    // A body of the single byte 2 closes the captcha and must restore the same command object.
    GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(-85, tsupport::Bytes{2}));
    EXPECT_EQ(world->right, world->cmdFocus);
    // The panel and the picture are static and would stay behind for the next test.
    CaptchaPanel::reset();
    WorldScreen::captchaPicture = nullptr;
}

TEST_F(WorldInputTest, ChatFromMeGoesPrivateOrPublic) {
    hero->charId = 7;
    WorldScreen::chatBubbles = std::make_shared<BubbleManager>();
    struct Case {
        int32_t speaker;
        const char* text;
        bool toPlayer;
        int command;   // 0: nothing sent
    };
    // The hero is 7. A private message goes to the last speaker as -72, but not when that was the
    // hero himself; public chat is sent as 44, and an empty text sends nothing.
    const Case cases[] = {{9, "hi", true, -72}, {7, "hi", true, 0}, {9, "hi", false, 44}, {9, "", false, 0}};
    for (const Case& c : cases) {
        session->sent.clear();
        WorldScreen::chatBubbles->lastSpeakerId = c.speaker;
        // The title passed in decides the route: one that is not exactly chatPlayer counts as
        // public chat, so adding an "x" is enough.
        world->onChatFromMe(c.text, c.toPlayer ? UiText::chatPlayer : UiText::chatPlayer + "x");
        if (c.command == 0) {
            EXPECT_TRUE(session->sent.empty());
        } else {
            ASSERT_EQ(session->sent.size(), 1u);
            EXPECT_EQ(session->sent[0].first, c.command);
        }
    }
}

TEST_F(WorldInputTest, HudTapsOnAvatarAndChatButton) {
    tapAt(10, 10);
    world->updateHudPointer();
    EXPECT_EQ(world->avatarTapTicks, 5);
    EXPECT_TRUE(world->avatarTapFlash);
    // The tap is used up once handled, so the same release cannot trigger something else as well.
    EXPECT_FALSE(GameCanvas::pointerUp);

    // Offset 34 still counts as a hit here, whereas the captcha row leaves out its right edge.
    tapAt(WorldScreen::chatButtonX + 34, WorldScreen::chatButtonY + 34);   // edges count
    world->updateHudPointer();
    ASSERT_TRUE(ChatInput::instance);
    EXPECT_TRUE(ChatInput::instance->isShown);
}

TEST_F(WorldInputTest, ReleaseLetsGoOfTheJoystickKeys) {
    GameCanvas::keysHeld[4] = true;
    GameCanvas::keysHeld[2] = true;
    // The release happens away from the buttons tapped above, so what is tested is the letting go
    // itself: both direction keys are freed and the release is used up.
    GameCanvas::pointerX = GameCanvas::pointerY = 200;
    GameCanvas::pointerUp = true;
    world->updateHudPointer();
    EXPECT_FALSE(GameCanvas::keysHeld[4]);
    EXPECT_FALSE(GameCanvas::keysHeld[2]);
    EXPECT_FALSE(GameCanvas::pointerUp);
}

}  // namespace
