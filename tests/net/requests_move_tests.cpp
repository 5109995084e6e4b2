// The movement, combat and skill requests as bytes, the move request's guards and what it
// changes, and the echo stamps.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/SysUtil.h"
#include "device/Vector.h"
#include "requests_hero_fixture.h"
#include "world/objects/monsters/Monster.h"

namespace {

using requeststest::HeroRequestsTest;
using requeststest::RequestRow;
using tsupport::Bytes;
using tsupport::int16;
using tsupport::int32;
using tsupport::operator+;

using MoveRequestsTest = HeroRequestsTest;

std::shared_ptr<Monster> monster(int32_t mobId, bool pet = false) {
    auto m = std::make_shared<Monster>();
    m->mobId = mobId;
    m->isSummoned = pet;
    return m;
}
std::shared_ptr<Char> character(int32_t id) {
    auto c = std::make_shared<Char>();
    c->charId = id;
    return c;
}
template <class T>
Vector<std::shared_ptr<T>> listOf(std::vector<std::shared_ptr<T>> items) {
    Vector<std::shared_ptr<T>> out;
    for (auto& item : items) out.addElement(std::move(item));
    return out;
}
const Vector<std::shared_ptr<Monster>> noMonsters;
const Vector<std::shared_ptr<Char>> noChars;

// The hero at (x, y), last reported at (sentX, sentY).
Char& heroAt(int32_t x, int32_t y, int32_t sentX, int32_t sentY) {
    Char& me = *Char::getMyChar();
    me.x = x;
    me.y = y;
    me.sentX = sentX;
    me.sentY = sentY;
    return me;
}

TEST_F(MoveRequestsTest, EveryRequestAsBytes) {
    const auto moveFrom = [this](int32_t x, int32_t y, int32_t sentX, int32_t sentY) {
        return [=, this](RequestSender& s) {
            freshHero();
            heroAt(x, y, sentX, sentY);
            s.charMove();
        };
    };
    const auto held = [this](auto hold) {
        return [=, this](RequestSender& s) {
            freshHero();
            heroAt(30, 50, 10, 50);
            hold();
            s.charMove();
            freshHero();
        };
    };
    const auto pets = listOf<Monster>({monster(5), monster(300, true)});
    const auto two = listOf<Monster>({monster(5), monster(6)});
    const auto chars = listOf<Char>({character(7), character(258)});
    const auto withGap = listOf<Monster>({monster(5), nullptr});
    const RequestRow rows[] = {
        // the own hero's position
        {"move, only x changed, on ground", moveFrom(30, 50, 10, 50), -7, Bytes{0} + int16(30)},
        {"move, y changed", moveFrom(30, 50, 30, 20), -7, Bytes{0} + int16(30) + int16(50)},
        {"move in the air", moveFrom(30, 20, 0, 20), -7, Bytes{1} + int16(30)},
        {"move below the grid counts as ground", moveFrom(30, 500, 30, 50), -7, Bytes{0} + int16(30) + int16(500)},
        {"move at y 1", moveFrom(30, 1, 30, 20), -7, Bytes{1} + int16(30) + int16(1)},
        {"the position last sent", moveFrom(30, 50, 30, 50), -7, std::nullopt},
        {"y above the map", moveFrom(30, 0, 30, 50), -7, std::nullopt},
        {"moves held", held([] { Char::exitRequested = true; }), -7, std::nullopt},
        {"messages held", held([] { GameMessageHandler::holdMessages = true; }), -7, std::nullopt},
        {"in transport", held([] { Char::inputLocked = true; }), -7, std::nullopt},

        // attacks
        {"kind 0", [&](RequestSender& s) { s.sendAttack(two, chars, 0); }, 0, std::nullopt},
        {"monsters only, with a pet", [&](RequestSender& s) { s.sendAttack(pets, noChars, 1); }, 54,
         Bytes{5, -1} + int32(300)},
        {"monsters only, any kind but 0", [&](RequestSender& s) { s.sendAttack(two, noChars, 2); }, 54, Bytes{5, 6}},
        {"characters only", [&](RequestSender& s) { s.sendAttack(noMonsters, chars, 1); }, -60,
         int32(7) + int32(258)},
        {"both, kind 2", [&](RequestSender& s) { s.sendAttack(two, chars, 2); }, 67,
         Bytes{2, 5, 6} + int32(7) + int32(258)},
        {"both, kind 1: a pet's id as a byte", [&](RequestSender& s) { s.sendAttack(pets, chars, 1); }, -4,
         Bytes{2, 5, 44} + int32(7) + int32(258)},
        {"both, kind 3", [&](RequestSender& s) { s.sendAttack(two, chars, 3); }, 0, std::nullopt},
        {"no targets", [&](RequestSender& s) { s.sendAttack(noMonsters, noChars, 1); }, 0, std::nullopt},
        {"a missing monster", [&](RequestSender& s) { s.sendAttack(withGap, noChars, 1); }, 54, std::nullopt},

        // skills
        {"skill keeps low 16 bits", [](RequestSender& s) { s.selectSkill(70000); }, 34, int16(4464)},
        {"skill step", [](RequestSender& s) { s.requestCommandNeg45(9); }, -45, Bytes{9}},
        {"five slots", [](RequestSender& s) { s.requestCommandNeg113({1, -1, 3, 4, 5}); }, -113, Bytes{1, -1, 3, 4, 5}},
        {"six slots: the first five", [](RequestSender& s) { s.requestCommandNeg113({1, 2, 3, 4, 5, 6}); }, -113,
         Bytes{1, 2, 3, 4, 5}},
        {"four slots", [](RequestSender& s) { s.requestCommandNeg113({1, 2, 3, 4}); }, -113, std::nullopt},
        {"race", [](RequestSender& s) { s.requestCommandNeg41(2); }, -41, Bytes{2}},
        {"-30 16: byte, short", [](RequestSender& s) { s.sendRequestIntInt(3, 500); }, -30, Bytes{16, 3} + int16(500)},
        {"-30 63", [](RequestSender& s) { s.requestCommandNeg30B(70000); }, -30, Bytes{63} + int32(70000)},
        {"-30 64", [](RequestSender& s) { s.requestCommandNeg30(12, -2); }, -30, Bytes{64} + int32(12) + int16(-2)},
        {"other's info", [](RequestSender& s) { s.requestCommandNeg79(-9); }, -79, int32(-9)},
        {"pick up", [](RequestSender& s) { s.requestCommandNeg20(513); }, -20, int16(513)},
        {"revive", [](RequestSender& s) { s.requestCommandNeg16(); }, -16, Bytes{}},
        {"-15", [](RequestSender& s) { s.requestCommandNeg15(); }, -15, Bytes{}},
        {"confirm kind 0: a", [](RequestSender& s) { s.requestCommandNeg57(0, 11, 22, 33); }, -57, Bytes{0} + int32(11)},
        {"confirm kind 1: b, c", [](RequestSender& s) { s.requestCommandNeg57(1, 11, 22, 33); }, -57,
         Bytes{1} + int32(22) + int32(33)},
        {"confirm kind 2: b, c", [](RequestSender& s) { s.requestCommandNeg57(2, -1, 4, 5); }, -57,
         Bytes{2} + int32(4) + int32(5)},
        {"confirm kind 3: kind only", [](RequestSender& s) { s.requestCommandNeg57(3, 11, 22, 33); }, -57, Bytes{3}},
        {"invitation", [](RequestSender& s) { s.requestCommandNeg59(1, 3, -1); }, -59, Bytes{1, 3} + int32(-1)},
        {"zone: second value not sent", [](RequestSender& s) { s.requestCommand21(-1, -1); }, 21, Bytes{-1}},
        {"32", [](RequestSender& s) { s.requestCommand32(300, 2); }, 32, int16(300) + Bytes{2}},
        {"33", [](RequestSender& s) { s.requestCommand33(-300); }, 33, int16(-300)},
        {"-108", [](RequestSender& s) { s.requestCommandNeg108(4); }, -108, Bytes{4}},
        {"-26", [](RequestSender& s) { s.requestCommandNeg26(); }, -26, Bytes{}},
        {"-114", [](RequestSender& s) { s.requestCommandNeg114(); }, -114, Bytes{}},
        {"-23", [](RequestSender& s) { s.requestCommandNeg23(); }, -23, Bytes{}},
        {"-33", [](RequestSender& s) { s.requestCommandNeg33(); }, -33, Bytes{}},
        {"fusion", [](RequestSender& s) { s.requestFusion(5); }, 125, Bytes{5}},
        {"echo A", [](RequestSender& s) { s.requestCommandNeg121(); }, -121, Bytes{}},
        {"echo B", [](RequestSender& s) { s.requestCommandNeg120(); }, -120, Bytes{}},
    };
    expectRows(std::begin(rows), std::end(rows));
}

TEST_F(MoveRequestsTest, AMoveRecordsWhatItSentAndARepeatSendsNothing) {
    Char& me = heroAt(30, 50, 10, 50);
    me.dir = -1;
    me.status = Char::STATUS_RUN;
    WorldScreen::moveMessageCount = 4;
    sender_.charMove();
    sender_.charMove();
    EXPECT_EQ(main_->commands(), std::vector<int>{-7});
    EXPECT_EQ((std::vector<int32_t>{me.sentX, me.sentY, me.lastSentDir, me.lastSentStatus}),
              (std::vector<int32_t>{30, 50, -1, Char::STATUS_RUN}));
    EXPECT_EQ(WorldScreen::moveMessageCount, 5);
}

TEST_F(MoveRequestsTest, AHeldMoveChangesNothing) {
    Char& me = heroAt(30, 50, 10, 20);
    me.lastSentDir = 1;
    me.lastSentStatus = 4;
    me.dir = -1;
    me.airMoveCost = true;
    me.baseMp = 1000;
    me.mp = 50;
    WorldScreen::moveMessageCount = 0;
    GameMessageHandler::holdMessages = true;
    sender_.charMove();
    EXPECT_TRUE(main_->sent.empty());
    EXPECT_EQ((std::vector<int32_t>{me.sentX, me.sentY, me.lastSentDir, me.lastSentStatus, me.mp}),
              (std::vector<int32_t>{10, 20, 1, 4, 50}));
    EXPECT_EQ(WorldScreen::moveMessageCount, 0);
}

TEST_F(MoveRequestsTest, AnAirMoveCostsManaUnlessMounted) {
    struct Row {
        std::string name;
        int32_t y;   // 20: air, 50: ground
        bool costs;
        int32_t baseMp, mp;
        int8_t transform;
        bool mount;
        int32_t mpAfter;
        bool flagged;
    } rows[] = {
        {"never below 0", 20, true, 250, 1, 0, false, 0, true},
        {"a hundredth of the base", 20, true, 250, 10, 0, false, 8, true},
        {"doubled for transform 1", 20, true, 250, 10, 1, false, 6, true},
        {"other transforms pay once", 20, true, 250, 10, 2, false, 8, true},
        {"free with a mount", 20, true, 250, 10, 0, true, 10, true},
        {"free on the ground", 50, true, 250, 10, 0, false, 10, false},
        {"free without the cost flag", 20, false, 250, 10, 0, false, 10, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clear();
        Char& me = freshHero();
        heroAt(30, row.y, 0, row.y);
        me.airMoveCost = row.costs;
        me.baseMp = row.baseMp;
        me.mp = row.mp;
        me.transform = row.transform;
        me.hasMount = row.mount;
        WorldScreen::instance = nullptr;
        WorldScreen::getInstance()->airMoveCounter = 9;
        sender_.charMove();
        EXPECT_EQ(main_->commands(), std::vector<int>{-7});
        EXPECT_EQ(me.mp, row.mpAfter);
        EXPECT_EQ(WorldScreen::getInstance()->airMoveFlag, row.flagged);
        EXPECT_EQ(WorldScreen::getInstance()->airMoveCounter, row.flagged ? 0 : 9);
    }
}

TEST_F(MoveRequestsTest, EchoesStampTheirSendTimeOnlyWhenHandedOver) {
    RequestSender::echoASentAt = 0;
    RequestSender::echoBSentAt = 0;
    main_->refuse = true;
    sender_.requestCommandNeg121();
    sender_.requestCommandNeg120();
    EXPECT_EQ(RequestSender::echoASentAt, 0);
    EXPECT_EQ(RequestSender::echoBSentAt, 0);

    main_->refuse = false;
    const int64_t before = SysUtil::currentTimeMillis();
    sender_.requestCommandNeg121();
    EXPECT_GE(RequestSender::echoASentAt, before);
    EXPECT_EQ(RequestSender::echoBSentAt, 0);
    sender_.requestCommandNeg120();
    EXPECT_GE(RequestSender::echoBSentAt, before);
    EXPECT_LE(RequestSender::echoBSentAt, SysUtil::currentTimeMillis());
}

}  // namespace
