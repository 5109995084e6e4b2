// The item, bag, shop, trade and consignment requests as bytes, and the hero's requests as the
// stand-in server receives them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "device/Vector.h"
#include "engine/Threads.h"
#include "net/Session_ME.h"
#include "requests_hero_fixture.h"
#include "support/FakeGameServer.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/monsters/Monster.h"

namespace {

using requeststest::HeroRequestsTest;
using requeststest::RequestRow;
using tsupport::Bytes;
using tsupport::int16;
using tsupport::int32;
using tsupport::operator+;
using tsupport::utf;

using ItemRequestsTest = HeroRequestsTest;

std::shared_ptr<ItemInstance> inSlot(int32_t slot) {
    auto item = std::make_shared<ItemInstance>();
    item->slotIndex = slot;
    return item;
}
Vector<std::shared_ptr<ItemInstance>> listOf(std::vector<std::shared_ptr<ItemInstance>> items) {
    Vector<std::shared_ptr<ItemInstance>> out;
    for (auto& item : items) out.addElement(std::move(item));
    return out;
}

TEST_F(ItemRequestsTest, EveryRequestAsBytes) {
    const auto none = listOf({});
    const auto two = listOf({inSlot(4), inSlot(9)});
    const auto withGap = listOf({inSlot(4), nullptr});
    const RequestRow rows[] = {
        {"use with index -1: the template too", [](RequestSender& s) { s.useItem(0, 1, -1, 300); }, -43,
         Bytes{0, 1, -1} + int16(300)},
        {"use with index 3", [](RequestSender& s) { s.useItem(0, 1, 3, 300); }, -43, Bytes{0, 1, 3}},
        {"use while dead", [](RequestSender& s) {
             Char::getMyChar()->status = Char::STATUS_DEAD;
             s.useItem(0, 1, 3, 300);
             Char::getMyChar()->status = Char::STATUS_STAND;
         }, -43, std::nullopt},

        {"combine action 0", [&](RequestSender& s) { s.requestCombine(0, two); }, -81, Bytes{0}},
        {"combine action 1, empty list", [&](RequestSender& s) { s.requestCombine(1, none); }, -81, Bytes{1, 0}},
        {"combine action 1", [&](RequestSender& s) { s.requestCombine(1, two); }, -81, Bytes{1, 2, 4, 9}},
        {"combine a missing item", [&](RequestSender& s) { s.requestCombine(1, withGap); }, -81, std::nullopt},

        {"trade 0: player", [](RequestSender& s) { s.tradeAction(0, 77, 3, 9); }, -86, Bytes{0} + int32(77)},
        {"trade 1: player", [](RequestSender& s) { s.tradeAction(1, 77, 3, 9); }, -86, Bytes{1} + int32(77)},
        {"trade 2: kind, amount", [](RequestSender& s) { s.tradeAction(2, -1, 3, 100000); }, -86,
         Bytes{2, 3} + int32(100000)},
        {"trade 3: action only", [](RequestSender& s) { s.tradeAction(3, 77, 3, 9); }, -86, Bytes{3}},
        {"trade 4: kind", [](RequestSender& s) { s.tradeAction(4, -1, 3, -1); }, -86, Bytes{4, 3}},
        {"trade -1: unsigned, action only", [](RequestSender& s) { s.tradeAction(-1, 77, 3, 9); }, -86, Bytes{-1}},

        {"consign 0", [](RequestSender& s) { s.consignAction(0, 300, 2, 5000, 1); }, -100,
         Bytes{0} + int16(300) + Bytes{2} + int32(5000) + Bytes{1}},
        {"consign 1", [](RequestSender& s) { s.consignAction(1, 300, 2, 5000, 1); }, -100, Bytes{1} + int16(300)},
        {"consign 2", [](RequestSender& s) { s.consignAction(2, 300, 2, 5000, 1); }, -100, Bytes{2} + int16(300)},
        {"consign 3", [](RequestSender& s) { s.consignAction(3, 300, 2, 5000, 1); }, -100,
         Bytes{3} + int16(300) + Bytes{2} + int32(5000)},
        {"consign 4: price's low 8 bits", [](RequestSender& s) { s.consignAction(4, 300, 2, 257, 1); }, -100,
         Bytes{4, 2, 1}},
        {"consign 5", [](RequestSender& s) { s.consignAction(5, 300, 2, 5000, 1); }, -100, Bytes{5} + int16(300)},
        {"consign 6: action only", [](RequestSender& s) { s.consignAction(6, 300, 2, 5000, 1); }, -100, Bytes{6}},
        {"consign -1: unsigned, action only", [](RequestSender& s) { s.consignAction(-1, 300, 2, 5000, 1); }, -100,
         Bytes{-1}},

        {"reward, one", [](RequestSender& s) { s.requestCommand6(1, 300, 1); }, 6, Bytes{1} + int16(300)},
        {"reward, count 2", [](RequestSender& s) { s.requestCommand6(1, 300, 2); }, 6,
         Bytes{1} + int16(300) + int16(2)},
        {"shop", [](RequestSender& s) { s.requestCommand7(1, 2, 300); }, 7, Bytes{1, 2} + int16(300)},
        {"-40", [](RequestSender& s) { s.requestCommandNeg40(3, -4); }, -40, Bytes{3, -4}},
        {"18", [](RequestSender& s) { s.requestCommand18(70000); }, 18, int32(70000)},
        {"13 skips empty entries", [](RequestSender& s) { s.requestCommand13({inSlot(4), nullptr, inSlot(9)}); }, 13,
         Bytes{4, 9}},
        {"13 with no items", [](RequestSender& s) { s.requestCommand13({}); }, 13, Bytes{}},
        {"potential points", [](RequestSender& s) { s.requestCommand112(3); }, 112, Bytes{3}},
        {"-107", [](RequestSender& s) { s.requestCommandNeg107(); }, -107, Bytes{}},
        {"world chat cost", [](RequestSender& s) { s.requestCommand29(); }, 29, Bytes{}},
        {"magic tree", [](RequestSender& s) { s.requestMagicTree(2); }, -91, Bytes{2}},
        {"gems", [](RequestSender& s) { s.requestCommandNeg76(1); }, -76, Bytes{1}},
        {"-56", [](RequestSender& s) { s.requestCommandNeg56(9, 2); }, -56, int32(9) + Bytes{2}},
        {"-96: text, kind", [](RequestSender& s) { s.requestCommandNeg96("ab", 3); }, -96, utf("ab") + Bytes{3}},
        {"lock code", [](RequestSender& s) { s.setLockInventory("123456"); }, -104, int32(123456)},
        {"lock code negative", [](RequestSender& s) { s.setLockInventory("-5"); }, -104, int32(-5)},
        {"lock code not a number", [](RequestSender& s) { s.setLockInventory("12a"); }, -104, std::nullopt},
        {"lock code empty", [](RequestSender& s) { s.setLockInventory(""); }, -104, std::nullopt},
        {"lock code past 32 bits", [](RequestSender& s) { s.setLockInventory("4294967296"); }, -104, std::nullopt},
    };
    expectRows(std::begin(rows), std::end(rows));
}

// The real main session against the stand-in server.
TEST(HeroRequestsOverTheWireTest, MoveAttackAndItemUseReachTheServerInOrder) {
    engine::setCurrentThreadName("Main");
    Session_ME::getInstance()->setHandler(GameMessageHandler::getInstance());
    Char::myChar = nullptr;
    Char& me = *Char::getMyChar();
    me.x = 30;
    me.y = 50;
    TileMap::tileTypes.clear();   // no map: every cell counts as ground

    tsupport::FakeGameServer server;
    server.accept().expectKeyRequest().sendKey({0x21, 0x43}).expect(-7).expect(54).expect(-43).waitFor("end");
    server.start();
    Session_ME::getInstance()->connect("127.0.0.1", server.port());

    // Queued before the key: they go out after it, in order.
    const auto sender = RequestSender::getInstance();
    sender->charMove();
    Vector<std::shared_ptr<Monster>> pets;
    auto pet = std::make_shared<Monster>();
    pet->mobId = 300;
    pet->isSummoned = true;
    pets.addElement(pet);
    sender->sendAttack(pets, Vector<std::shared_ptr<Char>>(), 1);
    sender->useItem(0, 1, -1, 513);

    const bool arrived = server.waitSteps(6);
    for (const auto& f : server.failures()) ADD_FAILURE() << f;
    ASSERT_TRUE(arrived);
    std::vector<std::pair<int, Bytes>> frames;
    for (const auto& frame : server.frames())
        if (frame.command != -27) frames.emplace_back(frame.command, frame.payload);
    EXPECT_EQ(frames, (std::vector<std::pair<int, Bytes>>{{-7, Bytes{0} + int16(30) + int16(50)},
                                                          {54, Bytes{-1} + int32(300)},
                                                          {-43, Bytes{0, 1, -1} + int16(513)}}));
    server.release("end");
    EXPECT_TRUE(server.waitDone());
    Session_ME::getInstance()->close();
}

}  // namespace
