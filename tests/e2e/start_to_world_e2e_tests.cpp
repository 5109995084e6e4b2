// From start-up to a painted world: the real Main at 1024 x 600 (zoom 2) with real sessions
// against the stand-in server on 127.0.0.1, through the logo, the menu, the login and (in the
// second run) character creation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "device/ByteReader.h"
#include "device/RecordStore.h"
#include "device/Settings.h"
#include "engine/Engine.h"
#include "engine/Keys.h"
#include "engine/Texture.h"
#include "host/Main.h"
#include "screens/ServerListScreen.h"
#include "support/FakeGameServer.h"
#include "support/Harness.h"
#include "support/WorldRoad.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "world/MapTableScreen.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/NpcTemplate.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/StaticTableHolder.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"
#include "world/objects/items/MapItem.h"
#include "world_e2e_fixture.h"

namespace {

using tsupport::Bytes;
using tsupport::FakeGameServer;
using namespace tsupport::road;
using tsupport::operator+;

constexpr uint32_t kSky = 0x235653;
constexpr const char* kNewName = "hero1";

using e2esupport::payloadIs;

// Six upper-case hex digits in the probes' own 0xRRGGBB layout, so a failed probe can be compared
// with its constant by eye: r 35, g 86, b 83 gives "235653".
std::string rgbText(engine::Rgba8 p) {
    char out[16];
    std::snprintf(out, sizeof out, "%02X%02X%02X", p.r, p.g, p.b);
    return out;
}

// The parameter picks the route into the world: false loads a stored hero, true goes through
// character creation first. The base class owns the harness, the server and the scratch settings
// file, and writes that file in SetUp.
class StartToWorldEndToEndTest : public e2esupport::WorldEndToEndTest<::testing::TestWithParam<bool>> {
protected:
    StartToWorldEndToEndTest() : WorldEndToEndTest("e2e-settings") {}

    // The scripted "create" check captures copies of these pointers. It therefore sees what the
    // test body writes into wantedCreate long after the script was built, and the bytes live as
    // long as the check does.
    std::shared_ptr<Bytes> wantedCreate = std::make_shared<Bytes>(), gotCreate = std::make_shared<Bytes>();
};

TEST_P(StartToWorldEndToEndTest, FromTheLogoThroughTheMenuToAPaintedWorld) {
    const bool creation = GetParam();
    ASSERT_LT(server.port(), 32768);
    Settings::load(settingsFile);

    // 1. The logo's tick 30 connects: key, then the client's information.
    server.accept().expectKeyRequest().sendKey(kKey).skip(kUnscripted);
    // The two ints are the canvas size, 1024 x 600 over zoom 2, which is 512 x 300. payloadIs
    // drains the frame before comparing, so a surplus byte at the end fails as well as a wrong
    // one.
    server.expect(-29,
                  payloadIs(b(2) + b(4) + b(2) + b(0) + i32(512) + i32(300) + b(1) + b(1) +
                            tsupport::utf("Pc platform xxx|1.0.2")),
                  "client information");
    // 2. The data version; the menu's Play logs in with the stored account.
    server.send(-74, dataVersion());
    // Login shares command -29 with the client information above; the leading byte, 0 here and 2
    // there, tells the two apart.
    server.expect(-29, payloadIs(b(0) + tsupport::utf("tester") + tsupport::utf("Secret1") + tsupport::utf("1.0.2") + b(0)),
                  "login");
    // 3. Every template part is new.
    server.send(-28, templateVersions())
        .expect(-87, payloadIs({}), "update data")
        .expect(-28, payloadIs(b(6)), "map templates")
        .expect(-28, payloadIs(b(7)), "skill templates")
        .expect(-28, payloadIs(b(8)), "item templates");
    // 4. The parts, item kind 2 last; ready, then the hero list.
    server.send(-87, updateData()).send(-28, mapTemplates()).send(-28, skillTemplates()).send(-28, itemTemplates());
    server.expect(-28, payloadIs(b(13)), "ready").expect(-38, payloadIs({}), "hero list");
    if (creation) {
        // With no hero to load, an empty message 2 answers the hero list, and the creation screen
        // awaited further down is the client's reaction to it.
        server.send(2, {});
        // The race and head the screen holds when Create is pressed; set before "typed" is released.
        server.waitFor("typed").expect(-28, [wanted = wantedCreate, got = gotCreate](ByteReader& r) {
            while (r.available() > 0) got->push_back(r.readByte());
            // The payload was drained into gotCreate before this comparison, so on a mismatch the
            // test body can still print both byte strings instead of just naming a failed step.
            return *got == *wanted;
        }, "create");
    }
    // 5. The hero; 6. tile types and map info.
    server.send(-30, heroLoad()).expect(-41, payloadIs(b(0)), "hero loaded");
    server.send(-82, tileTypes()).send(-24, mapInfo()).expect(-39, payloadIs({}), "map loaded");
    // The whole script is laid down before the server starts. The one value not known yet, the
    // create payload, arrives later through the shared bytes.
    server.start();

    auto host = std::make_shared<Main>();
    h.start(*host);
    // stepUntil advances the game by one step before each look at the condition, so the client
    // makes progress only while the test is waiting or stepping.
    ASSERT_TRUE(stepUntil([&] { return server.stepsDone() >= 5; })) << "no client information";
    EXPECT_TRUE(RecordStore::loadData("LMlink2").has_value());
    EXPECT_EQ(RecordStore::loadByte("svselect"), 0);

    // The menu can be current while its data is still on the way, so Play has to wait for both
    // conditions. The long message is built only when the assertion fails, and it guards against a
    // null screen and an empty failure list.
    ASSERT_TRUE(stepUntil([] { return current<ServerListScreen>() && ServerListScreen::dataReady; }))
        << "the menu never came with its data ready; screen "
        << (GameCanvas::currentScreen ? typeid(*GameCanvas::currentScreen).name() : "none") << " dataReady "
        << ServerListScreen::dataReady << " res " << RecordStore::loadString("ResVersion").value_or("(none)") << " acc " << RecordStore::loadString("acc").value_or("(none)") << " steps " << server.stepsDone() << " "
        << (server.failures().empty() ? "" : server.failures()[0]);
    tapPlay();

    if (creation) {
        ASSERT_TRUE(stepUntil([] { return current<MapTableScreen>(); })) << "no creation screen";
        // Typed through the input pump, which has no upper case (shift + h is still h).
        for (const char c : std::string(kNewName)) {
            // Press and release get a step each, so the input pump meets every character as a key
            // press of its own.
            h.key(c, true);
            h.step();
            h.key(c, false);
            h.step();
        }
        // The centre command is performed directly below, without a tap, so its presence and its
        // action id are checked first.
        ASSERT_TRUE(GameCanvas::currentScreen->center);
        EXPECT_EQ(GameCanvas::currentScreen->center->actionId, 8000);
        ASSERT_TRUE(MapTableScreen::nameField);
        EXPECT_EQ(MapTableScreen::nameField->text, kNewName);
        const int race = MapTableScreen::race, hair = MapTableScreen::hairStyle;
        // Both values index headIds in the next statement, so anything outside 0..2 must stop the
        // test here. Race 1 with hair style 2, for example, makes the payload 2, the name, 1 and
        // headIds[1][2].
        ASSERT_TRUE(race >= 0 && race <= 2 && hair >= 0 && hair <= 2) << race << ", " << hair;
        *wantedCreate = b(2) + tsupport::utf(kNewName) + b(race) +
                        b(MapTableScreen::headIds[static_cast<size_t>(race)][static_cast<size_t>(hair)]);
        GameCanvas::currentScreen->center->perform();
        // The server's create step reads wantedCreate once this gate opens, so the bytes must be
        // complete by now. Releasing earlier could compare the frame with an empty or half-built
        // payload.
        server.release("typed");
    }

    // Waiting for a failure as well ends the loop at once when the script breaks, instead of
    // running into the 20 second limit. waitDone(0) only asks; the stepping is done by stepUntil.
    ASSERT_TRUE(stepUntil([&] { return server.waitDone(0) || !server.failures().empty(); }));
    if (creation) {
        EXPECT_EQ(*gotCreate, *wantedCreate);
    }
    for (const std::string& failure : server.failures()) ADD_FAILURE() << failure;
    // The script ends with the client's "map loaded", which says nothing about the current screen,
    // so the game is stepped on until the world has taken over.
    ASSERT_TRUE(stepUntil([] { return current<WorldScreen>(); })) << "the world screen never came";

    // 7. The world is current and the login's records are kept.
    EXPECT_FALSE(Char::loadingMap);
    EXPECT_EQ(RecordStore::loadString("pass").value_or(""), "Secret1");
    EXPECT_EQ(RecordStore::loadByte("check"), 1);
    EXPECT_EQ(RecordStore::loadString("userAo0").value_or(""), "");
    // The hero's one skill is the road's attack, current and usable, with its paint.
    const std::shared_ptr<Char> hero = Char::getMyChar();
    ASSERT_TRUE(hero->mySkill && hero->mySkill->template_);
    EXPECT_EQ(hero->mySkill->template_->id, kAttackTemplate);
    EXPECT_EQ(hero->mySkill->template_->type, 1);
    EXPECT_EQ(hero->mySkill->rangeX, kAttackRangeX);
    EXPECT_EQ(hero->usableSkills.size(), 1);
    // The size is asserted, not just expected, because the next lines index element 0.
    ASSERT_EQ(WorldScreen::skillPaints.size(), 1u);
    ASSERT_TRUE(WorldScreen::skillPaints[0]);
    EXPECT_EQ(WorldScreen::skillPaints[0]->framesA.size(), static_cast<size_t>(kAttackFrames));

    h.step(3);
    // Each run writes its own picture, so the second does not overwrite the first.
    const std::string shot = std::string(creation ? "e2e_world_created" : "e2e_world") + ".png";
    ASSERT_TRUE(h.engine().saveScreenshot(shot));
    std::ifstream in(shot, std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture frame(0, 0);
    ASSERT_TRUE(frame.loadImage(png));
    ASSERT_EQ(frame.width(), 1024);
    ASSERT_EQ(frame.height(), 600);
    // Screen pixels, top-left origin; the canvas is half the size at zoom 2.
    auto at = [&](int cx, int cy) { return frame.getPixel(cx * 2, frame.height() - 1 - cy * 2); };
    // The band moves by an eighth of the camera's height. On the 300-high canvas camY 0 puts its
    // top at 0 + 150 - 50 = 100, and camY 80 puts it at 110.
    const int bandTop = (WorldScreen::camY >> 3) + GameCanvas::height / 2 - 50;
    const int bandCanvasH = kBandH / 2;
    const int col = 15, row = 12;   // a ground cell right of the hero
    // The centre of the cell in world pixels, less the camera. If tileSize were 24, column 15
    // would give 360 + 12 = 372 before camX is taken off.
    const int tileX = col * TileMap::tileSize + TileMap::tileSize / 2 - WorldScreen::camX;
    const int tileY = row * TileMap::tileSize + TileMap::tileSize / 2 - WorldScreen::camY;
    // The first three probes share one column near the right edge and differ only in y. They keep
    // a few pixels away from the band's edges, so a rounding step there cannot change the colour
    // they read.
    const struct {
        const char* what;
        int x, y;
        uint32_t rgb;
    } probes[] = {
        {"sky above the band", GameCanvas::width - 40, bandTop - 8, kSky},
        {"the band", GameCanvas::width - 40, bandTop + bandCanvasH / 2, kBandRgb},
        {"below the band", GameCanvas::width - 40, bandTop + bandCanvasH + 4, 0x4D9677},
        {"a ground tile's centre", tileX, tileY, kGroundRgb},
    };
    // EXPECT lets the loop go on after a miss, so one run reports all the probes that are off.
    for (const auto& p : probes)
        EXPECT_TRUE(tsupport::nearRgb(at(p.x, p.y), p.rgb)) << p.what << " at " << p.x << ", " << p.y << " is " << rgbText(at(p.x, p.y));
}

// The base fixture is parameterised, but the test on this class uses TEST_F and has no parameter,
// so nothing it calls may use GetParam().
class WorldFightEndToEndTest : public StartToWorldEndToEndTest {
protected:
    static std::shared_ptr<IconRecord> attackSkill(int8_t id) {
        auto t = std::make_shared<IconTemplate>();
        t->id = id;
        t->type = 1;
        auto k = std::make_shared<IconRecord>();
        k->template_ = t;
        k->point = 1;
        k->rangeX = k->rangeY = 60;
        return k;
    }
    // Canvas pixels of a world point, at zoom 2.
    void doubleTap(int worldX, int worldY) {
        // A world x of 400 with camX at 250 is canvas x 150 and window pixel 300. Both offsets are
        // read at the time of the call, so a moved camera is taken into account.
        const int x = (worldX - WorldScreen::camX) * 2, y = (worldY - WorldScreen::camY) * 2;
        tap(x, y);
        tap(x, y);
        h.step(2);
    }
};

// The script halts at the "world" gate while the test puts skills, items and an NPC straight into
// the game's state. After the release, each input below has one expected frame, in the same order.
TEST_F(WorldFightEndToEndTest, HotkeysBeanAndDoubleTapsReachTheServerInOrder) {
    constexpr int8_t kFirst = 1, kSecond = 2;
    // The pick-up frame must carry kItemId, the item's id on the map, and not its template id
    // kLoose. The ids all differ, so a mix-up shows in the payload.
    constexpr int16_t kBean = 5, kLoose = 3, kItemId = 40, kGuide = 12;
    ASSERT_LT(server.port(), 32768);
    Settings::load(settingsFile);
    tsupport::road::addLenientRoad(server);
    // The new item and NPC ask for their pictures (-63) when painted.
    server.skip({-7, -67, 66, -63})
        .waitFor("world")
        .send(-30, b(61) + tsupport::utf("KSkill") + i32(0))
        .expect(-113, payloadIs(b(kFirst) + b(kSecond) + b(-1) + b(-1) + b(-1)), "key slots")
        .expect(34, payloadIs(s16(kFirst)), "select skill")
        .expect(-20, payloadIs(s16(kItemId)), "pick up")
        .expect(-43, payloadIs(b(0) + b(1) + b(-1) + s16(kBean)), "bean")
        .expect(33, payloadIs(s16(kGuide)), "talk");
    server.start();

    auto host = std::make_shared<Main>();
    h.start(*host);
    ASSERT_TRUE(stepUntil([] { return current<ServerListScreen>() && ServerListScreen::dataReady; }));
    tapPlay();
    ASSERT_TRUE(stepUntil([] { return current<WorldScreen>() && !Char::loadingMap; })) << "the world screen never came";
    h.step(3);

    // What the hero's own messages would have brought: a task past the tutorial, two attack
    // skills, a bean in the bag; an item on the left and an NPC on the right, both within reach.
    const std::shared_ptr<Char> hero = Char::getMyChar();
    hero->task = std::make_shared<TaskInfo>();
    hero->task->taskId = 2;
    // The skill brought by the road has to go first. The expected key slots are 1, 2 and three
    // times -1, with no room for another skill.
    hero->skills.removeAllElements();
    hero->skills.addElement(attackSkill(kFirst));
    hero->skills.addElement(attackSkill(kSecond));
    // Templates are registered before the bean is built, because its template_ is fetched from
    // this table.
    ItemTemplateTable::add(std::make_shared<ItemTemplate>(kBean, 6, 0, "Bean", "", 1, 0, 0, -1, true));
    ItemTemplateTable::add(std::make_shared<ItemTemplate>(kLoose, 12, 0, "Stone", "", 1, 0, 0, -1, false));
    auto bean = std::make_shared<ItemInstance>();
    bean->template_ = ItemTemplateTable::get(kBean);
    bean->quantity = 1;
    hero->bagItems.assign(1, bean);
    WorldScreen::itemList.addElement(std::make_shared<MapItem>(int32_t{-1}, kItemId, kLoose, hero->x - 30, hero->y, int16_t{0}));
    // The table is indexed by template id, so it needs kGuide + 1 = 13 entries for index 12 to
    // exist. The other twelve stay null.
    Npc::templates.assign(kGuide + 1, nullptr);
    Npc::templates[kGuide] = std::make_shared<NpcTemplate>();
    Npc::templates[kGuide]->id = kGuide;
    Npc::templates[kGuide]->name = "Guide";
    WorldScreen::npcList.addElement(std::make_shared<Npc>(0, Char::STATUS_STAND, hero->x + 40, hero->y, kGuide, -1));
    // The client answers the message behind this gate with its key slots, so the two skills must
    // be in place before it is released.
    server.release("world");

    // The number counts script steps from the start, those of the lenient road included. A step
    // added anywhere before the key slots moves it.
    ASSERT_TRUE(stepUntil([&] { return server.stepsDone() >= 27 || !server.failures().empty(); })) << "no key slots";
    // Key 1 stands for the first slot and so for skill kFirst. The double tap on the left picks up
    // the stone, the space bar uses the bean and the double tap on the right talks to the guide.
    h.key('1', true);
    h.step();
    h.key('1', false);
    h.step(2);
    doubleTap(hero->x - 30, hero->y - 10);
    h.key(' ', true);
    h.step();
    h.key(' ', false);
    h.step(2);
    doubleTap(hero->x + 40, hero->y - 10);

    // EXPECT rather than ASSERT, so the server's own failures are still listed after a timeout.
    EXPECT_TRUE(stepUntil([&] { return server.waitDone(0) || !server.failures().empty(); }));
    for (const std::string& failure : server.failures()) ADD_FAILURE() << failure;
}

// This multiplies the TEST_P body only; the fight test runs once, outside the suite.
INSTANTIATE_TEST_SUITE_P(Runs, StartToWorldEndToEndTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "through_creation" : "with_a_hero"; });

}  // namespace
