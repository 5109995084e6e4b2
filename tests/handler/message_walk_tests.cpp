// Every command code, and every sub-command of the families that pick their handler by the
// first payload byte, with payloads of hostile shapes, through the one listener of a client in
// the world: no failure may leave the listener (the sanitizers stop the program on any memory
// fault or undefined behaviour), and the world goes on ticking afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "device/RandomGen.h"
#include "net/SessionReader.h"
#include "net/StreamKey.h"
#include "handler/hero_load_fixture.h"
#include "handler/map_fixture.h"

namespace {

using herotest::Bytes;
using herotest::Payload;
using maptest::MapInfo;

struct Shape {
    const char* name;
    Bytes bytes;
    bool main = false;   // also walked under every first byte
};

Bytes repeated(std::initializer_list<int> unit, size_t length) {
    Bytes out;
    while (out.size() < length)
        for (int v : unit) out.push_back(static_cast<int8_t>(v));
    out.resize(length);
    return out;
}

Bytes counting(size_t length) {
    Bytes out;
    for (size_t i = 0; i < length; ++i) out.push_back(static_cast<int8_t>(i));
    return out;
}

// The payload shapes that find faults: nothing, a few bytes, every field -1, every field a
// different small number, counts of 0x7FFF, negative shorts, a text whose length runs past the
// end, small counts over a short tail, and a few fixed-seed noise payloads.
std::vector<Shape> shapes() {
    std::vector<Shape> out{
        {"empty", {}, true},
        {"one byte", {1}},
        {"three bytes", {2, 0, 1}},
        {"all 0xFF", repeated({-1}, 96), true},
        {"counting", counting(96), true},
        {"long counting", counting(700)},
        {"count 0x7FFF", repeated({0x7F, -1}, 96), true},
        {"negative short", repeated({-128, 0}, 96)},
        {"negative short, odd", repeated({0, -128}, 96)},
        {"long text length", Bytes{0, -1, -1, 65, 66, 67}},
        {"small counts", repeated({1}, 96), true},
        {"twos", repeated({2}, 40)},
    };
    RandomGen rng(55);
    for (int n = 0; n < 4; ++n) {
        Bytes noise;
        for (int i = 0; i < 64; ++i) noise.push_back(static_cast<int8_t>(rng.next(256)));
        out.push_back({"noise", noise});
    }
    return out;
}

Bytes withFirst(int8_t first, const Bytes& rest) {
    Bytes b{first};
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

class MessageWalkTest : public maptest::MapHandlerTest {
protected:
    // The road's end state: the hero loaded, tile types, and a map with monsters, an NPC, an item,
    // a waypoint and a background item entered; another player beside the hero.
    void enterWorld() {
        restartWorld();
        herotest::LoadAll load;
        dispatch(-30, withFirst(0, load.bytes()));
        dispatch(-82, Payload().byte(1).byte(1).intv(TileMap::T_TOP).byte(1).byte(1).bytes());
        MapInfo info;
        info.waypoints = 1;
        info.monsters = {{0}, {1, true, 200, 100}, {2}};
        info.npcs = {{1}, {2, 80, 60}};
        info.items = {{1, 5}, {2, -2}};
        info.bgItems = {{0, 3, 4}};
        mapInfo(info);
        for (int32_t id : {0, 1, 2, 5}) {
            auto c = std::make_shared<Char>();
            c->charId = id;
            c->x = 100 + id;
            c->y = 100;
            WorldScreen::charList.addElement(c);
        }
        ASSERT_EQ(GameCanvas::currentScreen, world);
        ASSERT_EQ(hero->charId, 4242);
        ASSERT_EQ(WorldScreen::monsterList.size(), 3);
        ASSERT_EQ(WorldScreen::npcList.size(), 2);
        ASSERT_EQ(WorldScreen::itemList.size(), 2);
    }

    void restartWorld() {
        TearDown();
        SetUp();
        main->sent.clear();
    }

    // Sends every shape under code (after first, when given) from a fresh world, then ticks it.
    void walk(int8_t code, const std::vector<int8_t>& first = {}) {
        enterWorld();
        if (HasFatalFailure()) return;
        for (const Shape& s : walkShapes_) {
            SCOPED_TRACE(std::string(s.name) + " under " + std::to_string(code));
            const Bytes payload = first.empty() ? s.bytes : withFirst(first[0], s.bytes);
            EXPECT_NO_THROW(dispatch(code, payload));
        }
        EXPECT_NO_THROW(world->update()) << code;
    }

    const std::vector<Shape> walkShapes_ = shapes();
};

// Thirty-two blocks of eight codes, so the walk runs as several short tests.
class MessageWalkBlock : public MessageWalkTest, public ::testing::WithParamInterface<int> {
protected:
    std::vector<int8_t> codes() const {
        std::vector<int8_t> out;
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<int8_t>(-128 + GetParam() * 8 + i));
        return out;
    }
};

TEST_P(MessageWalkBlock, EveryCodeTakesEveryShape) {
    for (int8_t code : codes()) walk(code);
}

// Whatever the handler picks by its first byte: every first byte over a few shapes.
TEST_P(MessageWalkBlock, EveryFirstByteTakesTheMainShapes) {
    for (int8_t code : codes()) {
        enterWorld();
        if (HasFatalFailure()) return;
        for (int sub = -128; sub <= 127; ++sub)
            for (const Shape& s : walkShapes_) {
                if (!s.main) continue;
                SCOPED_TRACE(std::string(s.name) + " under " + std::to_string(code) + "/" + std::to_string(sub));
                EXPECT_NO_THROW(dispatch(code, withFirst(static_cast<int8_t>(sub), s.bytes)));
            }
        EXPECT_NO_THROW(world->update()) << int(code);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, MessageWalkBlock, ::testing::Range(0, 32));

// The families' sub-commands (-28, -29, -30), each from a fresh world with every shape.
class FamilyWalk : public MessageWalkTest, public ::testing::WithParamInterface<int> {};

TEST_P(FamilyWalk, EverySubCommandTakesEveryShape) {
    for (int sub = -128; sub <= 127; ++sub) walk(static_cast<int8_t>(GetParam()), {static_cast<int8_t>(sub)});
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyWalk, ::testing::Values(-28, -29, -30));

// The messages of the fuzz corpus's seeds (each a real message of its handler family), read
// the way the main session reads them; seeds of key exchanges are left to the fuzz replay.
std::vector<std::pair<int8_t, Bytes>> corpusMessages() {
    std::vector<std::pair<int8_t, Bytes>> out;
    for (const auto& entry : std::filesystem::directory_iterator(TESSERA_SOURCE_DIR "/tests/fuzz/corpus")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        StreamKey key;
        SessionReader::BufferSource source(bytes.data(), bytes.size());
        SessionReader reader(key, true, source);
        while (auto message = reader.readMessage()) {
            if (message->command == SessionReader::kKeyExchange) break;
            Bytes payload;
            while (message->reader().available() > 0) payload.push_back(message->reader().readByte());
            out.emplace_back(message->command, std::move(payload));
        }
    }
    return out;
}

// Each seed's message cut at every length and with each byte in turn made -1, 0x7F and -128:
// the faults past a valid beginning that the plain shapes never reach.
TEST_F(MessageWalkTest, EverySeedMessageCutShortOrWithOneByteChanged) {
    const std::vector<std::pair<int8_t, Bytes>> messages = corpusMessages();
    ASSERT_GT(messages.size(), 150u);
    for (const auto& [code, payload] : messages) {
        enterWorld();
        if (HasFatalFailure()) return;
        SCOPED_TRACE("seed message " + std::to_string(code) + " of " + std::to_string(payload.size()) + " bytes");
        for (size_t n = 0; n < payload.size(); ++n) {
            EXPECT_NO_THROW(dispatch(code, Bytes(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n))));
            for (int8_t v : {int8_t{-1}, int8_t{0x7F}, int8_t{-128}}) {
                Bytes changed = payload;
                changed[n] = v;
                EXPECT_NO_THROW(dispatch(code, changed));
            }
        }
        EXPECT_NO_THROW(world->update()) << int(code);
    }
}

}  // namespace
