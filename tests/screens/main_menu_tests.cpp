/*
 * Exercises the main menu in three layers, from bare static state up to a whole client. The first
 * fixture sets canvas size and server table by hand and records requests and opened addresses, so
 * layout, keys, download command and server choice are checked through the screen's own methods.
 * The second starts a host and reads the drawn records back. The last runs the started client
 * against a scripted server that releases the download parts one at a time. Much of the menu's
 * state is static, so each fixture calls resetMenuState() before its tests act.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/ByteWriter.h"
#include "device/Settings.h"
#include "device/SysUtil.h"
#include "device/TextUtil.h"
#include "engine/RecordingPainter.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "host/Main.h"
#include "net/Session_ME.h"
#include "screens_fixture.h"
#include "support/FakeGameServer.h"
#include "support/SessionStandIns.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/Dialog.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace screenstest {
namespace {

// Puts the static download and connection fields back to a start without game data. They outlive
// any single screen, so a value left by one test would change the next. connectionState -1 is the
// unknown state in which the marker blinks.
void resetMenuState() {
    ServerListScreen::dataReady = false;
    ServerListScreen::downloadDone = false;
    ServerListScreen::downloading = false;
    ServerListScreen::holdResourceMessages = false;
    ServerListScreen::downloadPercent = 0;
    ServerListScreen::downloadReceived = 0;
    ServerListScreen::downloadTotal = 0;
    ServerListScreen::downloadCommand = nullptr;
    ServerListScreen::selectedButton = 0;
    ServerListScreen::connectionState = -1;
    ServerListScreen::dialogCloseCountdown = 0;
    GameCanvas::currentDialog = nullptr;
}

// The menu on a canvas of a size set here, without a started engine.
class MainMenuTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // A fixed size lets the tests state positions as numbers: centre 200, middle 150.
        setCanvas(400, 300);
        GameCanvas::isTouch = true;
        Main::isPC = false;
        GraphicsContext::zoomLevel = 1;
        SysUtil::distributor = 0;
        resetMenuState();
        // The four lists are parallel: index i is one server in all of them, so they must keep the
        // same length.
        ServerListScreen::serverNames = {"One"};
        ServerListScreen::serverHosts = {"h1"};
        ServerListScreen::serverPorts = {20001};
        ServerListScreen::serverLanguages = {1};
        // One recorder takes both session places, so sentOf() sees a request whichever session it
        // goes through.
        RequestSender::getInstance()->useSessions(sent, sent);
        opened.clear();
        // The lambda captures this fixture, so TearDown() has to remove it before the object is
        // gone.
        GameApp::urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }
    void TearDown() override {
        GameApp::urlOpener = nullptr;
        GameCanvas::serverListScreen = nullptr;
        GameCanvas::loginScreen = nullptr;
        Settings::resetDefaults();
        ScreensTest::TearDown();
    }
    // The halves are separate fields and have to be set along with the size; an odd size rounds
    // down.
    static void setCanvas(int32_t w, int32_t h) {
        GameCanvas::width = w;
        GameCanvas::height = h;
        GameCanvas::halfWidth = w / 2;
        GameCanvas::halfHeight = h / 2;
    }
    static std::vector<int32_t> actions(const ServerListScreen& s) {
        std::vector<int32_t> ids;
        for (const auto& c : s.menuButtons) ids.push_back(c->actionId);
        return ids;
    }
    std::vector<tsupport::Sent> sentOf(int command) const {
        std::vector<tsupport::Sent> out;
        for (const auto& m : sent->sent)
            if (m.command == command) out.push_back(m);
        return out;
    }

    std::shared_ptr<tsupport::RecordingSession> sent = std::make_shared<tsupport::RecordingSession>();
    std::vector<std::string> opened;
};

TEST_F(MainMenuTest, RowsFollowTheAccountStateAndThePlatform) {
    struct Case {
        // No value means no record at all, while an empty string is a record without a name; both
        // must count as no account.
        std::optional<std::string> account;
        const char* guest;   // the guest name record, or none
        bool desktop;
        int32_t zoom;
        std::vector<int32_t> actions;
        std::string first;
    };
    // Action 10100 is there when an account or a guest name is non-empty, and the account decides
    // the first caption when both exist. Action 8 is missing only in the cases of a desktop at
    // zoom 2.
    const std::vector<Case> cases{
        {std::nullopt, nullptr, false, 1, {3, 7, 17, 8}, UiText::newGame},
        {std::string(), nullptr, false, 1, {3, 7, 17, 8}, UiText::newGame},
        {std::string(), "", false, 1, {3, 7, 17, 8}, UiText::newGame},
        {std::nullopt, "", false, 1, {3, 7, 17, 8}, UiText::newGame},
        {std::nullopt, "guest7", false, 1, {3, 10100, 7, 17, 8}, UiText::continue_},
        {std::string("tester"), nullptr, false, 1, {3, 10100, 7, 17, 8}, "Play acc: tester"},
        {std::string("tester"), "guest7", false, 1, {3, 10100, 7, 17, 8}, "Play acc: tester"},
        {std::string("tester"), nullptr, true, 2, {3, 10100, 7, 17}, "Play acc: tester"},
        {std::nullopt, nullptr, true, 1, {3, 7, 17, 8}, UiText::newGame},
        {std::nullopt, nullptr, true, 2, {3, 7, 17}, UiText::newGame},
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        // Both records go first, or a case without a name would see the one saved by the case
        // before.
        RecordStore::deleteRecord("acc");
        RecordStore::deleteRecord("userAo0");
        if (c.account) RecordStore::saveString("acc", *c.account);
        if (c.guest) RecordStore::saveString("userAo0", c.guest);
        Main::isPC = c.desktop;
        GraphicsContext::zoomLevel = c.zoom;
        // The rows are built in the constructor, so records, platform and zoom have to be set by
        // now.
        ServerListScreen s;
        EXPECT_EQ(actions(s), c.actions) << k;
        ASSERT_FALSE(s.menuButtons.empty());
        EXPECT_EQ(s.menuButtons[0]->caption, c.first) << k;
        const int32_t n = static_cast<int32_t>(c.actions.size());
        for (int32_t i = 0; i < n; ++i) {
            const auto& b = s.menuButtons[static_cast<size_t>(i)];
            EXPECT_EQ(b->w, 160) << k;
            EXPECT_EQ(b->x, (400 - 160) / 2) << k;
            // With five rows the first is at 150 - 75 + 28 = 103 and the last at 223; with three
            // the first is at 133.
            EXPECT_EQ(b->y, 150 - 15 * n + 28 + 30 * i) << k << " row " << i;
            if (b->actionId == 17) {
                EXPECT_EQ(b->caption, "Server: One") << k;
            }
        }
    }
    // four buttons start 32 above the middle
    RecordStore::deleteRecord("acc");
    RecordStore::deleteRecord("userAo0");
    Main::isPC = false;
    GraphicsContext::zoomLevel = 1;
    EXPECT_EQ(ServerListScreen().menuButtons[0]->y, 150 - 32);
}

TEST_F(MainMenuTest, APlayCaptionOf24UnitsOrMoreIsCutTo23AndDots) {
    UiText::setLanguage(UiText::langVietnamese);
    const std::string prefix = UiText::playAcc + ": ";
    // The limits below rest on this 9: a name of 14 letters makes 23 units, one of 15 makes 24.
    ASSERT_EQ(TextUtil::utf16Length(prefix), 9);
    // The letter is one UTF-16 unit but two bytes in UTF-8, so a count of bytes would cut too
    // early.
    auto name = [](int32_t n) {
        std::string s;
        for (int32_t i = 0; i < n; ++i) s += "ă";
        return s;
    };
    struct Case {
        int32_t nameLength;
        std::string caption;
    };
    const std::vector<Case> cases{
        {14, prefix + name(14)},            // 23 units: whole
        {15, prefix + name(14) + "..."},    // 24 units: cut
        {30, prefix + name(14) + "..."},
        {1, prefix + name(1)},
    };
    for (const Case& c : cases) {
        RecordStore::saveString("acc", name(c.nameLength));
        ServerListScreen s;
        EXPECT_EQ(s.menuButtons[0]->caption, c.caption) << c.nameLength;
    }
}

TEST_F(MainMenuTest, KeysWrapBetweenTheLastAndTheFirstButton) {
    GameCanvas::isTouch = false;
    // The account adds the row with action 10100, giving five buttons with indices 0 to 4.
    RecordStore::saveString("acc", "tester");
    auto s = std::make_shared<ServerListScreen>();
    ASSERT_EQ(s->menuButtons.size(), 5u);
    ServerListScreen::dataReady = true;
    struct Case {
        int32_t key, expected;
    };
    // up from the first, down from the last, then ordinary steps
    const std::vector<Case> steps{{2, 4}, {8, 0}, {8, 1}, {2, 0}};
    for (const Case& c : steps) {
        GameCanvas::keysPressed[static_cast<size_t>(c.key)] = true;
        s->updateKey();
        // updateKey() has to clear the key, or the next update would move the selection again.
        EXPECT_FALSE(GameCanvas::keysPressed[static_cast<size_t>(c.key)]) << c.key;
        EXPECT_EQ(ServerListScreen::selectedButton, c.expected) << c.key;
        ASSERT_TRUE(s->center);
        // The centre command has no text of its own; it carries the action of the selected button,
        // so firing it acts on that button.
        EXPECT_TRUE(s->center->caption.empty());
        EXPECT_EQ(s->center->actionId, s->menuButtons[static_cast<size_t>(c.expected)]->actionId);
        s->update();
        EXPECT_TRUE(s->menuButtons[static_cast<size_t>(c.expected)]->isFocused);
    }
    // without the game data the keys move nothing
    ServerListScreen::dataReady = false;
    GameCanvas::keysPressed[8] = true;
    s->updateKey();
    EXPECT_EQ(ServerListScreen::selectedButton, 0);
}

TEST_F(MainMenuTest, DownloadTurnsIntoCancelAndAsksForTheFilesOnce) {
    struct Case {
        bool touch;
        int32_t height;
    };
    // Touch, keys, and a canvas too low for the usual place of the button.
    for (const Case& c : std::vector<Case>{{true, 300}, {false, 300}, {true, 100}}) {
        setCanvas(400, c.height);
        GameCanvas::isTouch = c.touch;
        sent->sent.clear();
        resetMenuState();
        auto s = std::make_shared<ServerListScreen>();
        s->resetLogin();
        auto d = ServerListScreen::downloadCommand;
        ASSERT_TRUE(d);
        EXPECT_EQ(d->caption, UiText::download);
        EXPECT_EQ(d->actionId, 2);
        EXPECT_TRUE(d->isFocused);
        EXPECT_EQ(d->x, 200 - d->w / 2);
        // At height 300 the button is at min(195, 274) = 195; at 100 the bound from the lower edge
        // wins with min(95, 74) = 74.
        EXPECT_EQ(d->y, std::min(c.height / 2 + 45, c.height - 26)) << c.height;
        if (!c.touch) {
            EXPECT_EQ(s->center, d);
        }

        s->perform(ServerListScreen::kActionDownload, {});
        d = ServerListScreen::downloadCommand;
        ASSERT_TRUE(d);
        EXPECT_EQ(d->caption, UiText::cancel);
        EXPECT_EQ(d->actionId, 4);
        // Touch puts it 65 below the middle, 215 at height 300; with keys it ends one unit above
        // the lower edge.
        EXPECT_EQ(d->y, c.touch ? c.height / 2 + 65 : c.height - d->h - 1);
        EXPECT_EQ(d->isFocused, !c.touch);
        EXPECT_FALSE(s->right);
        ASSERT_TRUE(s->center);
        EXPECT_EQ(s->center->actionId, 4);
        EXPECT_TRUE(ServerListScreen::downloading);
        // A second request during the download must send nothing, so one message is found in
        // total.
        s->perform(ServerListScreen::kActionDownload, {});
        const auto requests = sentOf(-74);
        ASSERT_EQ(requests.size(), 1u) << c.touch;
        EXPECT_EQ(requests[0].payload, (std::vector<int8_t>{1}));

        // the last part takes the cancel button away
        ServerListScreen::downloadPercent = 100;
        s->update();
        EXPECT_FALSE(ServerListScreen::downloadCommand);

        // cancelling shows the prompt again and holds the server's resource messages
        s->perform(ServerListScreen::kActionCancel, {});
        EXPECT_FALSE(ServerListScreen::downloading);
        EXPECT_TRUE(ServerListScreen::holdResourceMessages);
        EXPECT_EQ(ServerListScreen::downloadPercent, 0);
        ASSERT_TRUE(ServerListScreen::downloadCommand);
        EXPECT_EQ(ServerListScreen::downloadCommand->caption, UiText::download);
        EXPECT_EQ(s->center->actionId, 2);
        EXPECT_EQ(GameCanvas::currentScreen, s);
    }
}

TEST_F(MainMenuTest, TheHotlineOpensTheHomePageOnlyForClientType4AndNotDuringAFirstDownload) {
    Settings::homePage = "https://home.example/";
    struct Case {
        int32_t distributor;
        bool downloading, dataReady, opens;
    };
    // For client type 4 the page stays closed only while downloading without game data; with data,
    // or without a download, it opens. The other types are given the state that would open it for
    // type 4.
    const std::vector<Case> cases{
        {4, false, true, true}, {4, true, true, true}, {4, true, false, false}, {4, false, false, true},
        {1, false, true, false}, {0, false, true, false}, {3, false, true, false},
    };
    for (const Case& c : cases) {
        opened.clear();
        SysUtil::distributor = c.distributor;
        ServerListScreen::downloading = c.downloading;
        ServerListScreen::dataReady = c.dataReady;
        auto s = std::make_shared<ServerListScreen>();
        s->perform(ServerListScreen::kActionHotline, {});
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{"https://home.example/"} : std::vector<std::string>{})
            << c.distributor << c.downloading << c.dataReady;
        EXPECT_FALSE(GameCanvas::currentScreen == s);
    }
    // a home page that is no web address stays closed
    Settings::homePage = "file:///etc/passwd";
    SysUtil::distributor = 4;
    opened.clear();
    std::make_shared<ServerListScreen>()->perform(ServerListScreen::kActionHotline, {});
    EXPECT_TRUE(opened.empty());
}

TEST_F(MainMenuTest, AServerMenuEntryOutsideTheTableThrowsAndKeepsTheChoice) {
    ServerListScreen::serverNames = {"One", "Two"};
    ServerListScreen::serverHosts = {"h1", "h2"};
    ServerListScreen::serverPorts = {20001, 20002};
    ServerListScreen::serverLanguages = {1, 1};
    // perform() takes the chosen entry from this shared menu, not from its arguments.
    GameCanvas::menu = std::make_shared<CommandMenu>();
    auto s = std::make_shared<ServerListScreen>();
    // -1 and 2 lie directly outside the two entries. The selection is still 0 afterwards, so a bad
    // index must be refused before it is stored.
    for (const int32_t bad : {-1, 2, 127}) {
        GameCanvas::menu->selected = bad;
        EXPECT_THROW(s->perform(ServerListScreen::kActionServerEntry, {}), std::out_of_range) << bad;
        EXPECT_EQ(ServerListScreen::selectedServer, 0);
    }
    EXPECT_TRUE(main->dialed.empty());
    GameCanvas::menu->selected = 1;
    s->perform(ServerListScreen::kActionServerEntry, {});
    EXPECT_EQ(ServerListScreen::selectedServer, 1);
    EXPECT_EQ(main->dialed, (std::vector<std::pair<std::string, int32_t>>{{"h2", 20002}}));
    GameCanvas::menu = nullptr;
}

// On a started host (canvas, fonts, dialogs), painting into a recorder.
class MainMenuPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setCurrentThreadName("Main");
        host = std::make_shared<Main>();
        h.start(*host);
        h.fixedStep(Main::kSetUpStep);
        ASSERT_TRUE(GameCanvas::instance);
        resetMenuState();
        ServerListScreen::serverNames = {"One"};
        ServerListScreen::serverHosts = {"h1"};
        ServerListScreen::serverPorts = {20001};
        ServerListScreen::serverLanguages = {1};
        ServerListScreen::selectedServer = 0;
        // isOf() knows an image only by its texture size, so the sizes must differ: 7x21 for the
        // marker, 15x13 for the empty bar pieces, 15x12 for the filled ones. Pieces of one set
        // look alike to it.
        WorldScreen::imgStat = Image::createImage(7, 21);
        for (auto* img : {&WorldScreen::imgLine00, &WorldScreen::imgLine01, &WorldScreen::imgLine02})
            *img = Image::createImage(15, 13);
        for (auto* img : {&WorldScreen::imgLine20, &WorldScreen::imgLine21, &WorldScreen::imgLine22})
            *img = Image::createImage(15, 12);
        // Built after the server table, as the row captions are made in the constructor.
        menu = std::make_shared<ServerListScreen>();
        GraphicsContext::setPainter(&painter);
    }
    void TearDown() override {
        GraphicsContext::setPainter(nullptr);
        GameCanvas::useSessions(nullptr, nullptr);
    }
    std::vector<engine::PaintRecord> paint() {
        painter.clearRecords();
        menu->paint(*Main::g);
        return painter.records;
    }
    static bool isOf(const engine::PaintRecord& r, const std::shared_ptr<Image>& img) {
        return r.kind == engine::PaintRecord::Kind::Texture && r.textureWidth == img->width &&
               r.textureHeight == img->height;
    }

    tsupport::EngineHarness h;
    std::shared_ptr<Main> host;
    engine::RecordingPainter painter;
    std::shared_ptr<ServerListScreen> menu;
};

TEST_F(MainMenuPaintTest, TheUnknownConnectionMarkerBlinks9TicksOutOf20) {
    ServerListScreen::dataReady = true;
    const float z = static_cast<float>(GraphicsContext::zoomLevel);
    std::shared_ptr<Command> serverRow;
    // Found by action, since its position depends on whether an account is stored.
    for (const auto& c : menu->menuButtons)
        if (c->actionId == ServerListScreen::kActionServerGrid) serverRow = c;
    ASSERT_TRUE(serverRow);
    // The marker stands 10 left of the centred caption: at width 400 with a caption of 100 it is
    // at 140.
    const float x = static_cast<float>((GameCanvas::width - BitmapFont::boldBrown->getWidth(serverRow->caption)) / 2 - 10);
    struct Case {
        int32_t state, visibleTicks, dy;
    };
    for (const Case& c : std::vector<Case>{{-1, 9, 10}, {2, 20, 9}, {0, 20, 9}}) {
        ServerListScreen::connectionState = c.state;
        int32_t visible = 0;
        for (int32_t t = 0; t < 20; ++t) {
            // 100 to 119 covers one whole period of 20; the blinking marker shows at remainders 11
            // to 19, which is nine ticks.
            GameCanvas::gameTick = 100 + t;
            for (const auto& r : paint()) {
                if (!isOf(r, WorldScreen::imgStat)) continue;
                ++visible;
                EXPECT_FLOAT_EQ(r.screen.x, x * z);
                EXPECT_FLOAT_EQ(r.screen.y, static_cast<float>(serverRow->y + c.dy) * z);
                if (c.state == -1) {
                    EXPECT_GE((100 + t) % 20, 11);
                }
            }
        }
        EXPECT_EQ(visible, c.visibleTicks) << c.state;
    }
}

TEST_F(MainMenuPaintTest, TheBarFillIsClippedToThePercentAndNeverLeavesTheBar) {
    const float z = static_cast<float>(GraphicsContext::zoomLevel);
    menu->resetLogin();
    ServerListScreen::downloading = true;
    struct Case {
        int32_t percent, fill;
    };
    // The bar is 100 units wide, so percent and fill width are the same number from 0 to 100. 250
    // is drawn as 100 and -5 as 0, while the label still shows the raw number, such as 250%.
    for (const Case& c : std::vector<Case>{{0, 0}, {40, 40}, {100, 100}, {250, 100}, {-5, 0}}) {
        ServerListScreen::downloadPercent = c.percent;
        int32_t full = 0, empty = 0;   // a draw the clip hides entirely is not recorded
        bool text = false;
        for (const auto& r : paint()) {
            if (r.kind == engine::PaintRecord::Kind::Label &&
                r.text == UiText::downloading + std::to_string(c.percent) + "%")
                text = true;
            if (isOf(r, WorldScreen::imgLine00)) ++empty;
            if (!isOf(r, WorldScreen::imgLine20)) continue;
            ++full;
            const float left = static_cast<float>(GameCanvas::halfWidth - 50) * z;
            // the recorder keeps a clip only where it cuts the draw
            if (!r.hasClip) {
                // An unclipped piece must already lie inside the filled part, so its own edges are
                // checked instead of the clip.
                EXPECT_GE(r.screen.x, left);
                EXPECT_LE(r.screen.x + r.screen.w, left + static_cast<float>(c.fill) * z) << c.percent;
                continue;
            }
            EXPECT_FLOAT_EQ(r.clip.x, left) << c.percent;
            EXPECT_FLOAT_EQ(r.clip.w, static_cast<float>(c.fill) * z) << c.percent;
        }
        EXPECT_TRUE(text) << c.percent;
        EXPECT_GT(empty, 0);
        EXPECT_EQ(full > 0, c.fill > 0) << c.percent;
    }
    // before the download starts: the request text instead of the bar
    ServerListScreen::downloading = false;
    bool prompt = false;
    for (const auto& r : paint()) {
        EXPECT_FALSE(isOf(r, WorldScreen::imgLine20));
        prompt = prompt || (r.kind == engine::PaintRecord::Kind::Label && r.text == UiText::downloadDataToPlay);
    }
    EXPECT_TRUE(prompt);
}

TEST_F(MainMenuPaintTest, TheGuestPathWaitsWhileConnectingAndLeavesFailureToTheConnectEvent) {
    auto connecting = std::make_shared<NotingSession>();
    GameCanvas::serverListScreen = menu;
    struct Case {
        bool underWay;
    };
    for (const Case& c : std::vector<Case>{{true}, {false}}) {
        // Both cases run on one started host, so wait flag, dialog, login screen and names are
        // reset for each.
        Char::loadingMap = false;
        GameCanvas::endDialog();
        GameCanvas::loginScreen = nullptr;
        RecordStore::deleteRecord("acc");
        RecordStore::deleteRecord("userAo0");
        // The cast gives both branches of the conditional a common type. The first session leaves
        // the client waiting with loadingMap set, the second ends in a dialog with no wait.
        std::shared_ptr<GameCanvas::SessionPort> session =
            c.underWay ? std::static_pointer_cast<GameCanvas::SessionPort>(std::make_shared<NotingSession>())
                       : std::make_shared<tsupport::NeverCanvasSession>();
        GameCanvas::useSessions(session, std::make_shared<NotingSession>());
        menu->perform(ServerListScreen::kActionPlay, {});
        ASSERT_TRUE(GameCanvas::loginScreen);
        EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::loginScreen);
        EXPECT_EQ(LoginScreen::serverName, "One");
        EXPECT_EQ(Char::loadingMap, c.underWay);
        EXPECT_EQ(GameCanvas::currentDialog != nullptr, !c.underWay);
        if (!c.underWay) continue;
        // the connect fails later: the canvas's event ends the wait
        GameCanvas::instance->handleConnectFail(true);
        EXPECT_FALSE(Char::loadingMap);
    }
}

// The started client against the stand-in server, from the logo screen to the menu.
class MainMenuLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setCurrentThreadName("Main");
        RecordStore::saveByte("languageVersion", 2);
        RecordStore::saveByte(GameApp::version, 1);
        resetMenuState();
    }
    void TearDown() override {
        // Closed here because the session is a single shared object and would stay connected into
        // the next test.
        Session_ME::getInstance()->close();
        Settings::resetDefaults();
    }
    void useServerText(const std::string& text) {
        const std::string path = settingsDir.file("menu-settings.toml");
        // The temporary stream is closed at the end of this statement, so load() reads a complete
        // file. The text goes in unescaped and so must hold no quotes or backslashes.
        std::ofstream(path) << "server_info = \"" << text << "\"\n";
        Settings::load(path);
    }
    // The client moves only when the harness steps, so each poll runs one frame before asking;
    // false means the wait ran out.
    bool stepUntil(const std::function<bool()>& pred) {
        return tsupport::FakeGameServer::waitUntil([&] {
            h.step(1);
            return pred();
        }, 10000);
    }
    // Commands are laid out in unscaled units while the harness takes screen pixels, hence the
    // zoom factor. The step between press and release lets the client see them as separate events.
    void tap(const std::shared_ptr<Command>& c) {
        const int z = GraphicsContext::zoomLevel;
        const int x = (c->x + c->w / 2) * z, y = (c->y + c->h / 2) * z;
        h.press(x, y);
        h.step(1);
        h.release(x, y);
        h.step(1);
    }

    tsupport::EngineHarness h;
    tsupport::TempDir settingsDir{"tessera-menu-settings"};
    std::shared_ptr<Main> host = std::make_shared<Main>();
};

tsupport::FakeGameServer::Bytes bytesOf(const std::function<void(ByteWriter&)>& write) {
    ByteWriter w;
    write(w);
    return w.getData();
}

// Reads the payload to its end, so surplus bytes fail the comparison as well as wrong ones.
bool payloadIs(ByteReader& r, const std::vector<int8_t>& expected) {
    std::vector<int8_t> got;
    while (r.available() > 0) got.push_back(r.readByte());
    return got == expected;
}

TEST_F(MainMenuLoopbackTest, WithoutAStoredVersionThePromptDownloadsThreePartsAndShowsTheMenu) {
    tsupport::FakeGameServer server;
    const std::vector<int8_t> file{1, 2, 3, 4, 5};
    // These calls only queue steps; the script runs after start().
    server.accept().expectKeyRequest().sendKey({0x11, 0x22});
    server.expect(-29, {}, "client info");
    server.send(-74, bytesOf([](ByteWriter& w) {
        w.writeByte(0);
        w.writeInt(5);
    }));
    server.expect(-74, [](ByteReader& r) { return payloadIs(r, {1}); }, "-74 [1]");
    // The short is the number of parts, 3, which the client shows as downloadTotal.
    server.send(-74, bytesOf([](ByteWriter& w) {
        w.writeByte(1);
        w.writeShort(3);
    }));
    server.expect(-74, [](ByteReader& r) { return payloadIs(r, {2}); }, "-74 [2]");
    for (int part = 0; part < 3; ++part) {
        // Each part waits for its release, so the percentage can be checked between parts.
        server.waitFor("part" + std::to_string(part));
        server.send(-74, bytesOf([&](ByteWriter& w) {
            w.writeByte(2);
            w.writeUTF("a/b/c.png");
            w.writeInt(static_cast<int32_t>(file.size()));
            for (int8_t b : file) w.writeByte(b);
        }));
    }
    server.waitFor("last");
    // The closing message carries 7 and the opening one 5; the stored version must become "7".
    server.send(-74, bytesOf([](ByteWriter& w) {
        w.writeByte(3);
        w.writeInt(7);
    }));
    server.expect(-74, [](ByteReader& r) { return payloadIs(r, {3}); }, "-74 [3]");
    server.waitFor("end");
    server.start();
    ASSERT_LT(server.port(), 32768);
    // The port is known by now, and the settings must be loaded before the client starts and reads
    // them.
    useServerText("Stand-in:127.0.0.1:" + std::to_string(server.port()) + ":1,1,0");

    h.start(*host);
    // Gives the first script failure and the frames received so far, since a timed-out wait says
    // nothing about how far the exchange got.
    auto failures = [&] {
        std::string f = server.failures().empty() ? std::string() : server.failures()[0];
        for (const auto& fr : server.frames()) {
            f += " [" + std::to_string(fr.command) + ":";
            for (int8_t b : fr.payload) f += " " + std::to_string(b);
            f += "]";
        }
        return f;
    };
    // A reference, so it follows the static pointer as start-up fills it; a copy would keep the
    // value of this moment.
    const auto& menu = GameCanvas::serverListScreen;
    ASSERT_TRUE(stepUntil([&] {
        return menu && GameCanvas::currentScreen == menu && ServerListScreen::downloadCommand &&
               !ServerListScreen::dataReady;
    })) << failures();
    EXPECT_FALSE(RecordStore::loadString("ResVersion").has_value());
    ASSERT_EQ(GraphicsContext::zoomLevel, 2);
    EXPECT_EQ(ServerListScreen::downloadCommand->actionId, ServerListScreen::kActionDownload);

    tap(ServerListScreen::downloadCommand);
    ASSERT_TRUE(stepUntil([&] { return ServerListScreen::downloadTotal == 3; })) << failures();
    EXPECT_TRUE(ServerListScreen::downloading);
    // Whole-number division by three parts: 100 / 3 = 33, 200 / 3 = 66, 300 / 3 = 100.
    const int32_t percents[] = {33, 66, 100};
    for (int part = 0; part < 3; ++part) {
        server.release("part" + std::to_string(part));
        ASSERT_TRUE(stepUntil([&] { return ServerListScreen::downloadPercent == percents[part]; }))
            << part << " " << failures();
    }
    // Of the path a/b/c.png only the last piece is kept, with x2 in front at zoom 2.
    EXPECT_EQ(RecordStore::loadData("x2c.png"), std::optional<std::vector<int8_t>>(file));
    // the last part takes the cancel button away on the next tick
    h.step(1);
    EXPECT_FALSE(ServerListScreen::downloadCommand);

    server.release("last");
    ASSERT_TRUE(stepUntil([&] {
        return RecordStore::loadString("ResVersion") == std::optional<std::string>("7") && ServerListScreen::dataReady;
    }))
        << failures();
    // 17 counts the script up to the receipt of [3]: 3 for accept and keys, 5 up to the request
    // for parts, 6 for three waits and sends, then wait, send and receipt.
    ASSERT_TRUE(server.waitSteps(17)) << failures();
    EXPECT_TRUE(ServerListScreen::downloadDone);
    EXPECT_EQ(GameCanvas::currentScreen, menu);
    EXPECT_FALSE(menu->menuButtons.empty());
    server.release("end");
    EXPECT_TRUE(server.waitDone());
    EXPECT_TRUE(server.failures().empty()) << failures();
}

}  // namespace
}  // namespace screenstest
