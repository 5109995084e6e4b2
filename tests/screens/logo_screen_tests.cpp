/*
 * Checks which server the start-up restores and dials, and what the start-up screen does in its
 * updates and paints. The first group fills the static server table from text, calls
 * restoreServer() and reads the selection, the record written back and the dialled address. The
 * second group counts updates around tick 30, where sound, table and connection are set up. The
 * last group paints on a started host into a recorder. Table, record, language and tick are
 * static, so a test sets what it depends on before it acts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "screens_fixture.h"

namespace screenstest {
namespace {

class RestoreServerTest : public ScreensTest {
protected:
    // Vietnamese 0..1, English 2..4, Indonesian 5.
    void sixServers(int32_t defaultServer) {
        // The last field is the default index: sixServers(3) ends in "2,1,3". With -1 there is no
        // fixed default and the choice is drawn from the rows of the UI language.
        ServerListScreen::parseServerText("V0:v0:20000:0,V1:v1:20001:0,E2:e2:20002:1,E3:e3:20003:1,E4:e4:20004:1,"
                                          "I5:i5:20005:2,1," + std::to_string(defaultServer));
        // the parse restores too: start again from no choice, in English
        RecordStore::deleteRecord(ServerListScreen::kSelectRecord);
        UiText::setLanguage(1);
        // The parse may have dialled already, and restoreServer() dials nothing while connected,
        // so both are reset to make later entries in dialed come from the call under test.
        main->dialed.clear();
        main->connected = false;
    }
};

TEST_F(RestoreServerTest, WithoutARecordARandomServerOfTheLanguageOrTheDefault) {
    std::set<int32_t> seen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        sixServers(-1);
        // Seeded after sixServers(), because the restore inside the parse could otherwise use up
        // draws from the same generator.
        GameMath::rng = RandomGen(seed);
        LogoScreen::restoreServer();
        const int32_t index = ServerListScreen::selectedServer;
        EXPECT_GE(index, 2);
        EXPECT_LT(index, 5);
        EXPECT_EQ(RecordStore::loadByte(ServerListScreen::kSelectRecord), index);
        seen.insert(index);
    }
    // The range checks would also pass for a pick fixed at 2; two different values over the forty
    // seeds show a real draw.
    EXPECT_GT(seen.size(), 1u);

    sixServers(3);
    UiText::setLanguage(2);
    LogoScreen::restoreServer();
    EXPECT_EQ(ServerListScreen::selectedServer, 3);
    EXPECT_EQ(RecordStore::loadByte(ServerListScreen::kSelectRecord), 3);
}

TEST_F(RestoreServerTest, AStoredIndexIsKeptInsideTheTableAndReplacedOutside) {
    struct Case {
        int32_t stored, defaultServer, chosen;
    };
    const Case cases[] = {
        {5, 1, 5},    // the last index
        {0, 1, 0},
        {9, 1, 1},    // past the end: the default, rewritten
        {6, 4, 4},
        {-1, 1, 1},   // a negative byte counts as past the end
        {-128, 0, 0},
        {-5, 9, 0},   // a default outside the table too: the first server
    };
    for (const Case& c : cases) {
        // The table is rebuilt for each case, as restoreServer() writes the record and switches
        // the language. The stored byte has to follow, since sixServers() deletes the record.
        sixServers(c.defaultServer);
        RecordStore::saveByte(ServerListScreen::kSelectRecord, c.stored);
        LogoScreen::restoreServer();
        EXPECT_EQ(ServerListScreen::selectedServer, c.chosen) << c.stored;
        EXPECT_EQ(RecordStore::loadByte(ServerListScreen::kSelectRecord), c.chosen) << c.stored;
    }
    // past the end with a random default: a server of the UI language
    sixServers(-1);
    RecordStore::saveByte(ServerListScreen::kSelectRecord, -3);
    LogoScreen::restoreServer();
    EXPECT_GE(ServerListScreen::selectedServer, 2);
    EXPECT_LT(ServerListScreen::selectedServer, 5);
}

TEST_F(RestoreServerTest, TheChosenServerGivesAddressLanguageNameAndConnection) {
    sixServers(0);
    UiText::setLanguage(1);
    RecordStore::saveByte(ServerListScreen::kSelectRecord, 5);
    LogoScreen::restoreServer();
    EXPECT_EQ(GameApp::serverHost, "i5");
    EXPECT_EQ(GameApp::serverPort, 20005);
    EXPECT_EQ(UiText::language, 2);   // the server's own language, not the list's
    EXPECT_EQ(LoginScreen::serverName, "I5");
    EXPECT_EQ(main->dialed, (std::vector<std::pair<std::string, int32_t>>{{"i5", 20005}}));

    main->dialed.clear();
    LogoScreen::restoreServer();   // connected already
    EXPECT_TRUE(main->dialed.empty());
}

TEST_F(RestoreServerTest, AnEmptyTableThrows) {
    EXPECT_THROW(LogoScreen::restoreServer(), std::out_of_range);
    EXPECT_TRUE(main->dialed.empty());
}

TEST_F(RestoreServerTest, ALanguageWithoutServersPicksInsideTheTable) {
    // Both rows are language 0 while the UI is set to 2, and there is no fixed default, so no row
    // qualifies; the choice still has to be a valid index, here 0.
    ServerListScreen::parseServerText("V0:v0:20000:0,V1:v1:20001:0,2,-1");
    RecordStore::deleteRecord(ServerListScreen::kSelectRecord);
    UiText::setLanguage(2);
    LogoScreen::restoreServer();
    EXPECT_EQ(ServerListScreen::selectedServer, 0);
}

// --- the logo's ticks ----------------------------------------------------------------------

TEST_F(ScreensTest, TheStartUpStepRunsInTheThirtyFirstUpdateOnly) {
    // The text is only assigned, not parsed, so names appearing later show that the start step
    // parsed it.
    ServerListScreen::serverText = "Here:127.0.0.1:20001:1,1,0";
    RecordStore::saveByte(LogoScreen::kSoundRecord, 0);
    GameCanvas::isSoundOn = true;
    auto logo = std::make_shared<LogoScreen>();
    // tick is static and outlives a LogoScreen, so a count left by another test would move the
    // step.
    LogoScreen::resetTicks();
    for (int32_t i = 0; i < 30; ++i) logo->update();
    EXPECT_FALSE(logo->startDone);
    EXPECT_TRUE(main->dialed.empty());
    EXPECT_TRUE(ServerListScreen::serverNames.empty());
    logo->update();
    EXPECT_TRUE(logo->startDone);
    EXPECT_FALSE(GameCanvas::isSoundOn);
    EXPECT_EQ(ServerListScreen::serverNames, std::vector<std::string>{"Here"});
    EXPECT_EQ(main->dialed.size(), 1u);
    // With the connection marked as gone, a second run of the step would dial again and raise the
    // count.
    main->connected = false;
    for (int32_t i = 0; i < 20; ++i) logo->update();
    EXPECT_EQ(main->dialed.size(), 1u);
    EXPECT_EQ(LogoScreen::tick, 51);
}

TEST_F(ScreensTest, AMissingSoundRecordKeepsTheCanvasSetting) {
    ServerListScreen::serverText = "Here:127.0.0.1:20001:1,1,0";
    // Both settings are tried because a fixed fallback for the missing record would agree with one
    // of them.
    for (const bool on : {true, false}) {
        GameCanvas::isSoundOn = on;
        auto logo = std::make_shared<LogoScreen>();
        LogoScreen::tick = 30;
        logo->update();
        EXPECT_EQ(GameCanvas::isSoundOn, on);
    }
}

// On a started host, so the canvas and fonts exist.
class LogoPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<Main>();
        h.start(*host);
        h.fixedStep(Main::kSetUpStep);
        ASSERT_TRUE(GameCanvas::instance);
        GraphicsContext::setPainter(&painter);
    }
    void TearDown() override {
        // The context is given a plain pointer to a fixture member, so it is cleared before that
        // member is destroyed.
        GraphicsContext::setPainter(nullptr);
        ServerListScreen::clearDataCommand = nullptr;
    }
    // Image and tick are static, so a fresh LogoScreen paints with them. The records are returned
    // by copy and survive the next clear.
    std::vector<engine::PaintRecord> paintAt(int32_t tick, bool withLogo) {
        LogoScreen::logoImage = withLogo ? Image::createImage(8, 8) : nullptr;
        LogoScreen::tick = tick;
        painter.clearRecords();
        LogoScreen().paint(*Main::g);
        return painter.records;
    }
    tsupport::EngineHarness h;
    std::shared_ptr<Main> host;
    engine::RecordingPainter painter;
};

TEST_F(LogoPaintTest, LogoOnWhiteThenWaitOnBlack) {
    using Kind = engine::PaintRecord::Kind;
    // fills are drawn as a tinted texture: the first draw is the whole-screen fill
    const float z = static_cast<float>(GraphicsContext::zoomLevel);
    // Learns the texture id of a colour by filling one small square, so fills can be compared
    // without knowing how ids are given out.
    auto fillId = [&](int32_t rgb) {
        painter.clearRecords();
        Main::g->setColor(rgb);
        Main::g->fillRect(0, 0, 1, 1);
        return painter.records.at(0).textureId;
    };
    const uint64_t white = fillId(0xFFFFFF), black = fillId(0x000000);
    auto firstFill = [&](const std::vector<engine::PaintRecord>& rs) -> uint64_t {
        if (rs.empty() || rs[0].screen.w != GameCanvas::width * z) return 0;
        return rs[0].textureId;
    };
    auto textures = [](const std::vector<engine::PaintRecord>& rs) {
        int n = 0;
        for (const auto& r : rs) n += r.kind == Kind::Texture;
        return n;
    };
    for (int32_t tick : {0, 29}) {
        const auto rs = paintAt(tick, true);
        EXPECT_EQ(firstFill(rs), white) << tick;
        ASSERT_EQ(textures(rs), 2) << tick;
        // the logo centred
        EXPECT_EQ(rs[1].screen.x + rs[1].screen.w / 2, GameCanvas::halfWidth * z) << tick;
        EXPECT_TRUE(paintAt(tick, false).empty()) << tick;
    }
    for (const bool withLogo : {true, false}) {
        const auto rs = paintAt(30, withLogo);
        EXPECT_EQ(firstFill(rs), black) << withLogo;
    }
    bool clearData = false;
    ServerListScreen::checkPending();
    // The right edge may lie one unit past width - 2, all scaled: at width 200 and zoom 2 the
    // limit is 198 * 2 + 2 = 398.
    for (const auto& r : paintAt(40, false))
        if (r.kind == Kind::Label && r.text == UiText::clearData) clearData = r.screen.x + r.screen.w <= (GameCanvas::width - 2) * z + z;
    EXPECT_TRUE(clearData);
}

}  // namespace
}  // namespace screenstest
