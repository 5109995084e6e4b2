// Followers, attached and placed effects, skill statuses, instant moves, fusion, speech, timers,
// fight flags and the hero's small values, as the server's messages set them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "map_handler_fixture.h"
#include "net/Session_ME.h"
#include "support/FakeGameServer.h"
#include "panel/EffectObjectB.h"
#include "ui/ChatBubble.h"
#include "ui/TextPopup.h"
#include "world/objects/ByteIntPair.h"
#include "world/objects/chars/CharFollower.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/items/TimedIcon.h"

namespace herotest {
namespace {

// Dispatches hand-built payloads to the message handler and checks the characters, NPCs, monsters,
// effect lists and outgoing requests they change. Payload writes fields in the order the handler
// reads them, and sentOf returns what the client sent back for a command. Most of the touched
// state is static and shared by the tests, so the fixture empties it before and after each one.
// Several tests also cut a payload short, to pin down which fields take effect before the data
// runs out. One fusion test goes through a real session and a local server instead of calling
// dispatch.
constexpr int32_t kHero = 1;
constexpr int32_t kOther = 7;
constexpr int32_t kThird = 8;
// Not added by the fixture, so it stands for a character id the map does not know.
constexpr int32_t kStranger = 99;

// Counts the calls of back on a panel.
class BackPanel : public NotingPanel {
public:
    void goBack() override { ++backs; }
    int backs = 0;
};

// Puts the hero on map 1 with two more players, at x 100 and x 300, and replaces the static lists
// with known contents. SetUp and TearDown can be called again within one test, which the table of
// edge cases relies on to start each case afresh.
class CharStatusTest : public MapHandlerTest {
protected:
    void SetUp() override {
        MapHandlerTest::SetUp();
        GameCanvas::panel = backPanel;
        GameCanvas::panel2 = nullptr;
        EffectTable::effects.removeAllElements();
        Char::timedIcons.removeAllElements();
        WorldScreen::flagTable.removeAllElements();
        Npc::templates.clear();
        // Each template's position in the list equals its id, so the NPC ids 12 and 14 used below
        // both have a template.
        for (int32_t id = 0; id < 30; ++id) {
            auto t = std::make_shared<NpcTemplate>();
            t->id = id;
            Npc::templates.push_back(t);
        }
        TileMap::mapId = 1;
        other = addPlayer(kOther, 100, 100);
        third = addPlayer(kThird, 300, 100);
    }

    void TearDown() override {
        GameCanvas::panel2 = nullptr;
        EffectTable::effects.removeAllElements();
        Char::timedIcons.removeAllElements();
        WorldScreen::flagTable.removeAllElements();
        Npc::templates.clear();
        // Some tests switch to a manual clock; going back to the real one keeps their frozen time
        // out of later tests.
        engine::Clock::useReal();
        MapHandlerTest::TearDown();
    }

    // Adds the NPC to the static list, which is emptied neither here nor in this class's own SetUp
    // and TearDown.
    static std::shared_ptr<Npc> addNpc(int32_t templateId) {
        auto n = std::make_shared<Npc>(0, 0, 150, 150, templateId, 0);
        WorldScreen::npcList.addElement(n);
        return n;
    }

    // Made once per fixture object, so its count survives a repeated SetUp; a test that reads the
    // count sets it to zero first.
    std::shared_ptr<BackPanel> backPanel = std::make_shared<BackPanel>();
    std::shared_ptr<Char> other, third;
};

// --- the edge cases the status commands are known by -----------------------------------------

TEST_F(CharStatusTest, EdgeCasesOfTheStatusCommands) {
    // Builds the attach message for effect 21 on the other player; the layer alone varies, which
    // shows whether the second message replaced the first.
    const auto attach = [](int8_t layer) {
        return Payload().byte(0).intv(kOther).shortv(21).byte(layer).byte(3).shortv(2).byte(1).bytes();
    };
    // A case holds its name, a preparation step, the command, the payload and a check. The lambdas
    // capture this, not the players, because the reset between cases creates new ones and the
    // member must be read when the lambda runs.
    const std::vector<MessageCase> cases{
        {"a follower of frame count 0 keeps the default strip and reads no frame list", [] {}, 31,
         Payload().intv(kOther).byte(1).shortv(77).byte(0).byte(3).byte(1).bytes(),
         [this] {
             ASSERT_TRUE(other->follower);
             // The count of 0 in the payload is not kept: -1 marks the default strip. The bytes 3
             // and 1 after it are left unread as a frame list.
             EXPECT_EQ(other->follower->frameCount, -1);
             EXPECT_EQ(other->follower->frames, (std::vector<int32_t>{0, 1, 2, 1}));
         }},
        {"an effect id already attached is replaced, not added twice", [&] { dispatch(-128, attach(1)); }, -128,
         attach(2),
         [this] {
             ASSERT_EQ(other->effects.size(), 1);
             EXPECT_EQ(other->effects.elementAt(0)->layer, 2);
         }},
        {"action 2 clears every status first, then the skill part ends",
         [this] {
             // Sets every status the clear is expected to undo, so a field that is left out shows
             // up as still set.
             other->heldBySkill = 32;
             other->holding = other->hasAura33 = other->skillState40 = other->skillState41 = other->burstOnce = true;
             other->heldChar = third;
             other->heldMob = std::make_shared<Monster>();
         },
         -124, Payload().byte(2).byte(0).intv(kOther).byte(39).intv(kOther).bytes(),
         [this] {
             EXPECT_EQ(other->heldBySkill, 0);
             EXPECT_FALSE(other->holding || other->hasAura33 || other->skillState40 || other->skillState41);
             EXPECT_FALSE(other->heldChar || other->heldMob);
             EXPECT_FALSE(other->burstOnce);
         }},
        {"skill 42 on another player changes nothing", [] {}, -124,
         Payload().byte(1).byte(0).byte(42).intv(kOther).bytes(),
         [this] {
             EXPECT_FALSE(other->actionsLocked);
             EXPECT_FALSE(hero->actionsLocked);
         }},
        {"a listed timed icon restarts instead of adding a second",
         [] {
             // The icon is created at 1,000,000 with 10 seconds, then time moves on by 4,000 ms. A
             // restart must therefore stamp 1,004,000, which tells it apart from the old icon left
             // as it was.
             engine::Clock::useManual(1'000'000);
             Char::timedIcons.addElement(std::make_shared<TimedIcon>(int16_t{300}, 10));
             engine::Clock::advance(4000);
         },
         -106, Payload().shortv(300).shortv(125).bytes(),
         [] {
             ASSERT_EQ(Char::timedIcons.size(), 1);
             const std::shared_ptr<TimedIcon> icon = Char::timedIcons.elementAt(0);
             // 125 seconds are split into minutes and seconds: 125 / 60 = 2, and 125 - 120 = 5.
             EXPECT_EQ(icon->minutes, 2);
             EXPECT_EQ(icon->seconds, 5);
             EXPECT_EQ(icon->lastTick, 1'004'000);
         }},
        {"a flag without a known image asks for it once per message", [] {}, -103,
         Payload().byte(1).intv(kOther).byte(5).bytes(),
         [this] {
             EXPECT_EQ(other->cflag, 5);
             // The request carries sub-command 2 and the flag number. The flag itself is stored at
             // once, without waiting for its image.
             EXPECT_EQ(sentOf(-103), std::vector<Bytes>{(Bytes{2, 5})});
         }},
    };
    runCases(cases, [this] {
        // TearDown has to come first: it clears the static lists and restores the clock before
        // SetUp builds new players.
        TearDown();
        SetUp();
    });
}

// --- 31 FOLLOWER_UPDATE ----------------------------------------------------------------------

TEST_F(CharStatusTest, FollowerAttachesWithTheFramesItCarriesOrTheDefaultStrip) {
    // Sends one attach message per row. A frame block counts in full or not at all: a negative
    // count, a list that overruns the data or a block without its last field all leave the default
    // strip and width 0, yet the follower is still attached with its icon.
    struct Case {
        const char* what;
        Bytes payload;
        int32_t frameCount;
        std::vector<int32_t> frames;
        int32_t frameW;
    };
    const std::vector<int32_t> strip{0, 1, 2, 1};
    const Payload head = Payload().intv(kOther).byte(1).shortv(77);
    // The second 3 is the length of the frame list 0, 2, 1; the two 16-bit values after it are the
    // frame size, and the first of them becomes frameW.
    const Payload full = Payload().intv(kOther).byte(1).shortv(77).byte(3).byte(3).byte(0).byte(2).byte(1)
                             .shortv(20).shortv(24);
    const std::vector<Case> cases{
        {"frames given", full.bytes(), 3, {0, 2, 1}, 20},
        {"no frame block", head.bytes(), -1, strip, 0},
        {"negative frame count", Payload().intv(kOther).byte(1).shortv(77).byte(-2).bytes(), -1, strip, 0},
        {"negative frame list", Payload().intv(kOther).byte(1).shortv(77).byte(3).byte(-1).bytes(), -1, strip, 0},
        {"list longer than the payload", Payload().intv(kOther).byte(1).shortv(77).byte(3).byte(100).byte(1).bytes(),
         -1, strip, 0},
        {"ends before the frame size", full.cut(full.bytes().size() - 2), -1, strip, 0},
    };
    for (const Case& c : cases) {
        // Without this, a message that attached nothing would pass on the follower of the row
        // before.
        other->follower = nullptr;
        dispatch(31, c.payload);
        ASSERT_TRUE(other->follower) << c.what;
        EXPECT_EQ(other->follower->iconId, 77) << c.what;
        EXPECT_EQ(other->follower->frameCount, c.frameCount) << c.what;
        EXPECT_EQ(other->follower->frames, c.frames) << c.what;
        EXPECT_EQ(other->follower->frameW, c.frameW) << c.what;
    }
}

TEST_F(CharStatusTest, FollowerDetachPlaysItsVanishAndForgetsIt) {
    hero->follower = std::make_shared<CharFollower>();
    // The position is given to the follower, not the hero, because the vanish effect must appear
    // where the follower was.
    hero->follower->x = 40;
    hero->follower->y = 50;
    dispatch(31, Payload().intv(kHero).byte(0).bytes());
    EXPECT_FALSE(hero->follower);
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0].id, 60);
    EXPECT_EQ(effects()[0].x, 40);

    // Empties the recorded effects so that the next check counts only what the second message
    // adds.
    EffectObject::effects.removeAllElements();
    dispatch(31, Payload().intv(kHero).byte(2).bytes());   // none to detach
    EXPECT_FALSE(hero->follower);
    EXPECT_TRUE(effects().empty());

    // An attach for an unknown id must not fall back to the hero or to another player.
    dispatch(31, Payload().intv(kStranger).byte(1).shortv(5).bytes());
    EXPECT_FALSE(other->follower);
    EXPECT_FALSE(hero->follower);
}

// --- -128 CHAR_EFFECT and 113 EFFECT_AT_POSITION --------------------------------------------------

TEST_F(CharStatusTest, AttachedEffectsAreAddedReplacedAndRemoved) {
    // Sends an attach for any character; id and layer are the parts that the checks tell effects
    // apart by.
    auto add = [](int32_t charId, int16_t id, int8_t layer) {
        dispatch(-128, Payload().byte(0).intv(charId).shortv(id).byte(layer).byte(3).shortv(2).byte(1).bytes());
    };
    add(kOther, 21, 1);
    add(kOther, 22, 1);
    add(kOther, 21, 2);   // the same id again replaces it, at the end
    ASSERT_EQ(other->effects.size(), 2);
    EXPECT_EQ(other->effects.elementAt(0)->id, 22);
    EXPECT_EQ(other->effects.elementAt(1)->id, 21);
    EXPECT_EQ(other->effects.elementAt(1)->layer, 2);
    // The effect refers to its character through a weak pointer, so the list a character owns does
    // not in turn keep that character alive.
    EXPECT_EQ(other->effects.elementAt(1)->owner.lock(), other);

    add(kStranger, 23, 1);   // read through, nobody to take it
    EXPECT_EQ(other->effects.size(), 2);
    EXPECT_EQ(hero->effects.size(), 0);

    dispatch(-128, Payload().byte(1).intv(kOther).shortv(22).bytes());
    ASSERT_EQ(other->effects.size(), 1);
    EXPECT_EQ(other->effects.elementAt(0)->id, 21);
    dispatch(-128, Payload().byte(1).intv(kOther).shortv(50).bytes());   // unknown id
    EXPECT_EQ(other->effects.size(), 1);

    // Gives the hero an effect first, to show that action 2 empties the list of the named
    // character and no other.
    add(kHero, 30, 1);
    dispatch(-128, Payload().byte(2).intv(kOther).bytes());
    EXPECT_EQ(other->effects.size(), 0);
    EXPECT_EQ(hero->effects.size(), 1);
}

TEST_F(CharStatusTest, EffectAtAPlaceReadsItsIdUnsigned) {
    // The id 200 does not fit a signed byte, which would read it as -56. Fields arrive as loops,
    // layer, id, x, y and period, and the two coordinates are signed, as -30 shows.
    dispatch(113, Payload().byte(4).byte(2).byte(200).shortv(-30).shortv(640).shortv(3).bytes());
    ASSERT_EQ(EffectTable::effects.size(), 1);
    const std::shared_ptr<EffectTemplate> e = EffectTable::effects.elementAt(0);
    EXPECT_EQ(e->id, 200);
    EXPECT_EQ(e->x, -30);
    EXPECT_EQ(e->y, 640);
    EXPECT_EQ(e->layer, 2);
    EXPECT_EQ(e->loops, 4);
    EXPECT_EQ(e->period, 3);

    const Payload p = Payload().byte(4).byte(2).byte(200).shortv(1).shortv(2).shortv(3);
    // Eight of nine bytes remain, which splits the final 16-bit value. No effect is added, so the
    // list still holds the one from the first message.
    dispatch(113, p.cut(p.bytes().size() - 1));
    EXPECT_EQ(EffectTable::effects.size(), 1);
}

// --- 123 SET_POSITION --------------------------------------------------------------------------------

TEST_F(CharStatusTest, InstantMovePlaysItsEffectAndIsCarriedOutLater) {
    // One row per move: type 0 plays effect 60, while types 1 and 2 play 173. The panels are sent
    // back only when the hero is the one who moves.
    struct Case {
        int32_t charId;
        int8_t type;
        int32_t effect;
        int backs;
    };
    GameCanvas::panel2 = std::make_shared<BackPanel>();
    // A plain pointer is enough here, since GameCanvas::panel2 keeps the panel alive until
    // TearDown clears it.
    auto* second = static_cast<BackPanel*>(GameCanvas::panel2.get());
    for (const Case& c : {Case{kOther, 0, 60, 0}, Case{kOther, 1, 173, 0}, Case{kHero, 2, 173, 1}}) {
        EffectObject::effects.removeAllElements();
        backPanel->backs = second->backs = 0;
        dispatch(123, Payload().intv(c.charId).shortv(-5).shortv(700).byte(c.type).bytes());
        const std::shared_ptr<Char> ch = c.charId == kHero ? hero : other;
        // The message stores the target and type and marks the move as pending; these fields are
        // what the later step works from.
        EXPECT_TRUE(ch->blinkPending) << c.charId;
        EXPECT_EQ(ch->blinkX, -5);
        EXPECT_EQ(ch->blinkY, 700);
        EXPECT_EQ(ch->blinkKind, c.type);
        EXPECT_EQ(tsupport::tableEffectNumbers(), std::vector<int32_t>{c.effect}) << int(c.type);
        EXPECT_EQ(backPanel->backs, c.backs);
        EXPECT_EQ(second->backs, c.backs);
    }
}

TEST_F(CharStatusTest, InstantMoveOnMap113DropsTheHerosTargetAndFightMode) {
    // The fixture starts on map 1; the hero's target and fight mode are dropped for a move on map
    // 113.
    TileMap::mapId = 113;
    hero->charFocus = other;
    hero->pkType = 3;
    dispatch(123, Payload().intv(kHero).shortv(10).shortv(20).byte(0).bytes());
    EXPECT_FALSE(hero->charFocus);
    EXPECT_EQ(hero->pkType, 0);

    dispatch(123, Payload().intv(kStranger).shortv(10).shortv(20).byte(0).bytes());
    EXPECT_FALSE(other->blinkPending);
}

// --- 124 NPC_SAY ----------------------------------------------------------------------------------------

TEST_F(CharStatusTest, NpcSaysTheTextInItsOwnBubble) {
    const std::shared_ptr<Npc> n = addNpc(12);
    dispatch(124, Payload().shortv(12).utf("Welcome").bytes());
    ASSERT_TRUE(n->chatBubble);
    ASSERT_GT(n->chatBubble->queue.size(), 0);
    EXPECT_EQ(n->chatBubble->queue.lastElement()->text, "Welcome");

    // No NPC with template 13 was added, so the text has to vanish instead of landing in the
    // bubble of number 12.
    dispatch(124, Payload().shortv(13).utf("Nobody").bytes());
    EXPECT_EQ(n->chatBubble->queue.lastElement()->text, "Welcome");
}

// --- 125 FUSION --------------------------------------------------------------------------------------------

TEST_F(CharStatusTest, HerosFusionOfType4SendsItsRequest) {
    // Type 4 on the hero does everything at once: it hides him, locks his input, sets the aura,
    // places effect 34 just below his position and answers the server with the same type.
    dispatch(125, Payload().byte(4).intv(kHero).bytes());
    EXPECT_EQ(sentOf(125), std::vector<Bytes>{Bytes{4}});
    EXPECT_TRUE(hero->invisible);
    EXPECT_TRUE(hero->hasAura114);
    EXPECT_TRUE(Char::inputLocked);
    ASSERT_EQ(EffectTable::effects.size(), 1);
    EXPECT_EQ(EffectTable::effects.elementAt(0)->id, 34);
    EXPECT_EQ(EffectTable::effects.elementAt(0)->y, hero->y + 12);
}

// Runs the same exchange through a real connection: the server sends the fusion message after the
// key exchange, the game's own handler treats it, and the reply has to reach the server. This also
// covers the framing that sentOf does not show.
TEST_F(CharStatusTest, HerosFusionRequestGoesOutOnTheWire) {
    const std::shared_ptr<Session_ME> session = Session_ME::getInstance();
    session->setHandler(GameMessageHandler::getInstance());
    // Points the shared sender at the real session in place of the fixture's main one; it has to
    // be switched back at the end, because the sender outlives this test.
    RequestSender::getInstance()->useSessions(session, aux);
    tsupport::FakeGameServer server;
    server.accept()
        .expectKeyRequest()
        .sendKey({0x21, 0x43, 0x65})
        .send(125, Payload().byte(4).intv(kHero).bytes())
        .skip({-66})   // effect data the fusion's effect may ask for
        .expect(125, [](ByteReader& r) { return r.available() == 1 && r.readByte() == 4; }, "fusion type 4");
    server.start();
    session->connect("127.0.0.1", server.port());
    EXPECT_TRUE(tsupport::FakeGameServer::waitUntil([&] {
        // The session handles its received messages inside update, so the wait must keep calling
        // it or the reply would not be sent.
        session->update();
        return server.waitDone(1);
    }));
    // The server's own failures are reported before the ASSERT below, which would end the test and
    // hide them.
    for (const auto& failure : server.failures()) ADD_FAILURE() << failure;
    std::vector<tsupport::FakeGameServer::ClientFrame> fusion;
    for (const auto& frame : server.frames())
        if (frame.command == 125) fusion.push_back(frame);
    ASSERT_EQ(fusion.size(), 1u);
    EXPECT_EQ(fusion[0].payload, (Bytes{4}));
    // One byte of command, two of length and one of payload make 4.
    EXPECT_EQ(fusion[0].wire.size(), 4u);   // command, 16-bit length, the type
    session->close();
    RequestSender::getInstance()->useSessions(main, aux);
}

TEST_F(CharStatusTest, HerosFusionRequestOnlyForTypes4And5) {
    for (const int8_t type : {int8_t{4}, int8_t{5}, int8_t{6}}) {
        // Hidden by the round before, so it is reset to prove that each type hides the hero,
        // including 6, which sends no request.
        hero->invisible = false;
        dispatch(125, Payload().byte(type).intv(kHero).bytes());
        EXPECT_TRUE(hero->invisible) << int(type);
    }
    EXPECT_EQ(sentOf(125), (std::vector<Bytes>{Bytes{4}, Bytes{5}}));
}

TEST_F(CharStatusTest, FusionOfOthersAndOtherTypesSendsNothing) {
    struct Case {
        int32_t charId;
        int8_t type;
        bool aura;
        std::vector<int32_t> worldEffects;
    };
    // The order of the rows matters: the first two leave the other player's aura on, so the type 1
    // row proves that the message switches it off, not just that it does not switch it on.
    for (const Case& c : {Case{kOther, 4, true, {34}}, Case{kOther, 6, true, {38}}, Case{kOther, 1, false, {}},
                          Case{kHero, 1, false, {}}}) {
        EffectTable::effects.removeAllElements();
        const std::shared_ptr<Char> ch = c.charId == kHero ? hero : other;
        ch->invisible = false;
        dispatch(125, Payload().byte(c.type).intv(c.charId).bytes());
        EXPECT_TRUE(ch->invisible);
        EXPECT_EQ(ch->hasAura114, c.aura);
        std::vector<int32_t> ids;
        for (const auto& e : EffectTable::effects) ids.push_back(e->id);
        EXPECT_EQ(ids, c.worldEffects) << int(c.type);
    }
    // Covers all the rows together: neither another player's fusion nor the hero's type 1 produces
    // a request.
    EXPECT_TRUE(sentOf(125).empty());
    dispatch(125, Payload().byte(4).intv(kStranger).bytes());
    EXPECT_TRUE(sentOf(125).empty());
}

// --- -124 SKILL_STATUS --------------------------------------------------------------------------------------

TEST_F(CharStatusTest, SkillStatusesStartAndEndOnCharacters) {
    struct Case {
        const char* what;
        int8_t action;
        int32_t skill;
        int32_t charId;
        // A pointer to member lets one loop set and check a different flag for each row.
        bool Char::*flag;
        // The value before is usually the opposite of the one expected, so the message has to
        // change it. Rows with equal values expect no change: skill 42 of another player is
        // ignored, as is an unknown skill.
        bool before, after;
    };
    const std::vector<Case> cases{
        {"33 on", 1, 33, kOther, &Char::hasAura33, false, true},
        {"33 off", 0, 33, kOther, &Char::hasAura33, true, false},
        {"39 on", 1, 39, kOther, &Char::burstOnce, false, true},
        {"39 off", 0, 39, kOther, &Char::burstOnce, true, false},
        {"40 on", 1, 40, kHero, &Char::skillState40, false, true},
        {"40 off", 0, 40, kHero, &Char::skillState40, true, false},
        {"41 on", 1, 41, kOther, &Char::skillState41, false, true},
        {"41 off", 0, 41, kOther, &Char::skillState41, true, false},
        {"42 on the hero", 1, 42, kHero, &Char::actionsLocked, false, true},
        {"42 off the hero", 0, 42, kHero, &Char::actionsLocked, true, false},
        {"42 off another player", 0, 42, kOther, &Char::actionsLocked, true, true},
        {"unknown skill", 1, 77, kOther, &Char::hasAura33, false, false},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<Char> ch = c.charId == kHero ? hero : other;
        (*ch).*c.flag = c.before;
        dispatch(-124, Payload().byte(c.action).byte(0).byte(c.skill).intv(c.charId).bytes());
        EXPECT_EQ((*ch).*c.flag, c.after) << c.what;
    }
    other->hasAura33 = false;
    dispatch(-124, Payload().byte(1).byte(0).byte(33).intv(kStranger).bytes());
    EXPECT_FALSE(other->hasAura33);
}

TEST_F(CharStatusTest, ClearingAnUnknownCharacterStillReadsTheSkillPart) {
    third->hasAura33 = true;
    // Action 2 puts the id to clear ahead of the skill part. Even when nobody has that id, its
    // four bytes must be consumed, or skill 33 and the third player's id would be read from the
    // wrong place.
    dispatch(-124, Payload().byte(2).byte(0).intv(kStranger).byte(33).intv(kThird).bytes());
    EXPECT_FALSE(third->hasAura33);
}

// For skill 32 the held character's id comes first and the holder's second. Both must be found and
// must differ; otherwise neither side is marked, so no half-made hold is left behind.
TEST_F(CharStatusTest, HoldMarksTheHeldOneAndTurnsTheHolder) {
    struct Case {
        const char* what;
        int32_t heldId, holderId;
        bool held;
    };
    const std::vector<Case> cases{
        {"another player holds the hero", kHero, kOther, true},
        {"the hero holds another player", kThird, kHero, true},
        {"two other players", kThird, kOther, true},
        {"the holder is not on the map", kThird, kStranger, false},
        {"the hero cannot hold itself", kHero, kHero, false},
        {"the held one is not on the map", kStranger, kOther, false},
    };
    for (const Case& c : cases) {
        for (const auto& ch : {hero, other, third}) {
            ch->heldBySkill = 0;
            ch->holding = false;
            ch->heldChar = nullptr;
            // 0 is neither of the two directions, so a holder that was not turned cannot pass by
            // accident.
            ch->dir = 0;
        }
        dispatch(-124, Payload().byte(1).byte(0).byte(32).intv(c.heldId).intv(c.holderId).bytes());
        const std::shared_ptr<Char> held = c.heldId == kHero ? hero : third;
        // For the row with an unknown holder this picks the other player, who must then stay
        // unmarked.
        const std::shared_ptr<Char> holder = c.holderId == kHero ? hero : other;
        EXPECT_EQ(held->heldBySkill, c.held ? 32 : 0) << c.what;
        EXPECT_EQ(holder->holding, c.held) << c.what;
        if (!c.held) continue;
        EXPECT_EQ(holder->heldChar, held) << c.what;
        // The holder faces the one it holds: the other player at x 100 holding the third at x 300
        // gets 1, and -1 if the held one were to the left.
        EXPECT_EQ(holder->dir, holder->x < held->x ? 1 : -1) << c.what;
    }
}

TEST_F(CharStatusTest, EndOfHoldLetsGoOrFrees) {
    // The other player is made holder and held at once, to show that one end message undoes just
    // the holding; being held remains until another message ends it.
    other->holding = true;
    other->heldBySkill = 32;
    other->heldChar = third;
    third->heldBySkill = 32;
    dispatch(-124, Payload().byte(0).byte(0).byte(32).intv(kOther).bytes());
    EXPECT_FALSE(other->holding);
    EXPECT_EQ(other->heldBySkill, 32);   // the holder lets go
    EXPECT_FALSE(other->heldChar);
    dispatch(-124, Payload().byte(0).byte(0).byte(32).intv(kThird).bytes());
    EXPECT_EQ(third->heldBySkill, 0);   // the held one is freed
}

TEST_F(CharStatusTest, SkillStatusesOnMonsters) {
    const std::shared_ptr<Monster> m = addMonster(500, 80);
    // With target kind 1 the byte after the skill is the monster's index, here 0, the one just
    // added. Starting skill 32 also needs the holder's id, while ending it and the skills 40 and
    // 41 do not.
    dispatch(-124, Payload().byte(1).byte(1).byte(32).byte(0).intv(kHero).bytes());
    EXPECT_EQ(m->holdEffectId, 32);
    EXPECT_TRUE(hero->holding);
    EXPECT_EQ(hero->heldMob, m);
    EXPECT_EQ(hero->dir, 1);
    dispatch(-124, Payload().byte(0).byte(1).byte(32).byte(0).bytes());
    EXPECT_EQ(m->holdEffectId, 0);

    dispatch(-124, Payload().byte(1).byte(1).byte(32).byte(0).intv(kStranger).bytes());
    EXPECT_EQ(m->holdEffectId, 0);   // no holder, nothing held

    dispatch(-124, Payload().byte(1).byte(1).byte(40).byte(0).bytes());
    dispatch(-124, Payload().byte(1).byte(1).byte(41).byte(0).bytes());
    EXPECT_TRUE(m->effect40);
    EXPECT_TRUE(m->effect41);
    dispatch(-124, Payload().byte(2).byte(1).byte(40).byte(0).bytes());
    EXPECT_FALSE(m->effect40);

    // Index 1 lies past the single monster and -1 before it; neither may touch memory outside the
    // list or end the effect on monster 0.
    for (int8_t index : {int8_t{1}, int8_t{-1}}) {
        dispatch(-124, Payload().byte(0).byte(1).byte(41).byte(index).bytes());
        EXPECT_TRUE(m->effect41);
    }
    // Effect 40 was switched off above, so a kind 2 message wrongly handled as a monster's would
    // switch it on again.
    dispatch(-124, Payload().byte(1).byte(2).byte(40).byte(0).bytes());   // another target kind
    EXPECT_FALSE(m->effect40);
}

// --- -123, -119, -115, -106 ---------------------------------------------------------------------------------

TEST_F(CharStatusTest, BarPercentIsForOtherPlayersOnly) {
    dispatch(-123, Payload().intv(kOther).byte(45).bytes());
    EXPECT_EQ(other->hpBarWidth, 45);
    // A value different from the 45 in the message, so an update of the hero would be seen.
    hero->hpBarWidth = 100;
    dispatch(-123, Payload().intv(kHero).byte(45).bytes());
    EXPECT_EQ(hero->hpBarWidth, 100);
}

TEST_F(CharStatusTest, HerosServerValueAndTimedNotice) {
    dispatch(-119, Payload().intv(-123456).bytes());
    EXPECT_EQ(hero->serverValue, -123456);

    engine::Clock::useManual(5'000'000);
    // Set to zero so that the stamp checked below must come from this message; both stamps take
    // the clock's current time, and the last 16-bit value becomes the countdown.
    hero->countdownStepMs = 0;
    dispatch(-115, Payload().utf("Event").shortv(3).shortv(-4).shortv(90).bytes());
    EXPECT_EQ(hero->timedText, "Event");
    EXPECT_EQ(hero->timedTextA, 3);
    EXPECT_EQ(hero->timedTextB, -4);
    EXPECT_EQ(hero->countdown, 90);
    EXPECT_EQ(hero->countdownStepMs, 5'000'000);
    EXPECT_EQ(hero->countdownCheckMs, 5'000'000);
}

TEST_F(CharStatusTest, TimedIconOfANewIdIsAppended) {
    engine::Clock::useManual(1'000'000);
    dispatch(-106, Payload().shortv(300).shortv(125).bytes());
    // A different id does not restart the first icon; it goes to the end of the list.
    dispatch(-106, Payload().shortv(301).shortv(10).bytes());
    ASSERT_EQ(Char::timedIcons.size(), 2);
    const std::shared_ptr<TimedIcon> icon = Char::timedIcons.elementAt(0);
    EXPECT_EQ(icon->iconId, 300);
    EXPECT_EQ(icon->minutes, 2);
    EXPECT_EQ(icon->seconds, 5);
    EXPECT_EQ(icon->lastTick, 1'000'000);
    EXPECT_EQ(Char::timedIcons.elementAt(1)->iconId, 301);
}

// --- -122 NPC_TIMER ---------------------------------------------------------------------------------------------

TEST_F(CharStatusTest, NpcTimerKeepsTheIconsAndTheIndexItIsGiven) {
    engine::Clock::useManual(2'000'000);
    const std::shared_ptr<Npc> n = addNpc(14);
    struct Case {
        const char* what;
        Bytes payload;
        // No value means the icons were not stored at all, while an empty vector means a count of
        // 0 was read and stored.
        std::optional<std::vector<int32_t>> icons;
        int32_t iconIndex, counter;
    };
    const Payload full = Payload().shortv(14).byte(3).shortv(700).shortv(-1).shortv(702).byte(2).intv(600);
    const std::vector<Case> cases{
        {"in range", full.bytes(), std::vector<int32_t>{700, -1, 702}, 2, 600},
        {"index outside the icons is stored", Payload().shortv(14).byte(1).shortv(9).byte(5).intv(3).bytes(),
         std::vector<int32_t>{9}, 5, 3},
        {"no icons", Payload().shortv(14).byte(0).byte(-1).intv(4).bytes(), std::vector<int32_t>{}, -1, 4},
        {"negative count ends it", Payload().shortv(14).byte(-3).shortv(1).byte(0).intv(9).bytes(), std::nullopt, 0,
         0},
        {"count beyond the payload", Payload().shortv(14).byte(40).shortv(1).byte(0).intv(9).bytes(), std::nullopt,
         0, 0},
        {"one field short", full.cut(full.bytes().size() - 4), std::vector<int32_t>{700, -1, 702}, 0, 0},
        {"another NPC", Payload().shortv(15).byte(1).shortv(9).byte(0).intv(3).bytes(), std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        // All rows share one NPC, so its fields go back to their starting values before each
        // message.
        n->icons.reset();
        n->iconIndex = 0;
        n->counter = 0;
        dispatch(-122, c.payload);
        EXPECT_EQ(n->icons, c.icons) << c.what;
        EXPECT_EQ(n->iconIndex, c.iconIndex) << c.what;
        EXPECT_EQ(n->counter, c.counter) << c.what;
        // In this table the rows with a counter other than 0 are the ones whose message was read
        // to its end, and those must carry the time stamp.
        if (c.counter) {
            EXPECT_EQ(n->counterLastMillis, 2'000'000) << c.what;
        }
    }
}

// --- -103 CHAR_FLAG sub-commands 1 and 2 -----------------------------------------------------------------------

TEST_F(CharStatusTest, FlagOfAListedImageTakesIt) {
    // Lists an image for flag 3, so flag 5 still has to be requested while flag 3 takes icon 4003
    // without a second request.
    WorldScreen::flagTable.addElement(std::make_shared<ByteIntPair>(int8_t{3}, 4003));
    dispatch(-103, Payload().byte(1).intv(kOther).byte(5).bytes());   // listed, but not this flag
    EXPECT_EQ(sentOf(-103), std::vector<Bytes>{(Bytes{2, 5})});
    EXPECT_EQ(other->cflag, 5);
    dispatch(-103, Payload().byte(1).intv(kHero).byte(3).bytes());
    EXPECT_EQ(sentOf(-103).size(), 1u);
    EXPECT_EQ(hero->cflag, 3);
    EXPECT_EQ(hero->cflagIcon, 4003);
}

// Sub-command 2 is the answer to an image request: it adds the pair to the table and updates the
// characters already wearing that flag, the hero included, while those with another flag keep
// their icon.
TEST_F(CharStatusTest, FlagImageGoesToEveryCharacterOfThatFlag) {
    other->cflag = 6;
    third->cflag = 2;
    hero->cflag = 6;
    dispatch(-103, Payload().byte(2).byte(6).shortv(6006).bytes());
    ASSERT_EQ(WorldScreen::flagTable.size(), 1);
    EXPECT_EQ(WorldScreen::flagTable.elementAt(0)->flag, 6);
    EXPECT_EQ(WorldScreen::flagTable.elementAt(0)->imageId, 6006);
    EXPECT_EQ(other->cflagIcon, 6006);
    EXPECT_EQ(hero->cflagIcon, 6006);
    EXPECT_EQ(third->cflagIcon, 0);

    // Carries flag 2, the one the third player wears, so treating it as an image message would
    // change that icon to 1.
    dispatch(-103, Payload().byte(3).byte(2).shortv(1).bytes());   // another sub-command
    EXPECT_EQ(WorldScreen::flagTable.size(), 1);
    EXPECT_EQ(third->cflagIcon, 0);
}

// --- payloads one field short ---------------------------------------------------------------------------------

TEST_F(CharStatusTest, APayloadOneFieldShortKeepsWhatWasRead) {
    dispatch(-124, Payload().byte(2).byte(0).intv(kOther).byte(32).bytes());   // cleared, the skill part is short
    // Here the data ends right after the id, without even a skill number, and the status must
    // still be cleared.
    other->hasAura33 = true;
    dispatch(-124, Payload().byte(2).byte(0).intv(kOther).bytes());
    EXPECT_FALSE(other->hasAura33);

    // The flag number is gone, so neither a flag is stored nor an image requested for one.
    dispatch(-103, Payload().byte(1).intv(kOther).bytes());
    EXPECT_EQ(other->cflag, 0);
    EXPECT_TRUE(sentOf(-103).empty());

    dispatch(-128, Payload().byte(0).intv(kOther).shortv(21).byte(1).byte(3).shortv(2).bytes());
    EXPECT_EQ(other->effects.size(), 0);

    dispatch(-115, Payload().utf("Event").shortv(3).shortv(-4).bytes());
    EXPECT_EQ(hero->countdown, 0);
}

}  // namespace
}  // namespace herotest
