/*
 * Follows a server text through its whole path: it is parsed into the static table, sets the UI
 * language, is saved as a record and ends in a dial that the noting session keeps. The failure
 * tests check that a bad text leaves all of that alone, and that a bad record or a failed save
 * still leads to a server. The grid tests then build a list of any length through the same parser
 * and check the layout, keys, blinking and choice of the sub-screen on top of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/ByteWriter.h"
#include "device/RecordStore.h"
#include "engine/Log.h"
#include "screens/ServerListSubScreen.h"
#include "screens_fixture.h"
#include "ui/Command.h"
#include "ui/WebTextRequest.h"
#include "world/WorldScreen.h"

namespace screenstest {
namespace {

using Bytes = std::vector<int8_t>;

class ServerListTest : public ScreensTest {};

TEST_F(ServerListTest, ServerTextsFillTheTable) {
    struct Case {
        std::string text;
        std::vector<std::string> names;
        std::vector<int16_t> ports;
        std::array<int32_t, 3> counts;
        int8_t uiLanguage;
        int8_t defaultServer;
    };
    // A text is a row of name:host:port:language entries, then the UI language and the default
    // server. In the first case the entries' languages are 0, 0 and 1, which gives the counts {2,
    // 1, 0}, and the closing 0,-1 gives language 0 and default -1. Spaces round the numbers and at
    // the ends of the text are accepted.
    const Case cases[] = {
        {"Alpha:h1:14445:0,Beta:h2:14446:0 ,Gamma:h3:14447:1,0,-1",
         {"Alpha", "Beta", "Gamma"}, {14445, 14446, 14447}, {2, 1, 0}, 0, -1},
        {"  Solo:h:20001:2,2,0  ", {"Solo"}, {20001}, {0, 0, 1}, 2, 0},
        {"A:h: 20002 : 1 , 1 , 0", {"A"}, {20002}, {0, 1, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        ServerListScreen::parseServerText(c.text);
        EXPECT_EQ(ServerListScreen::serverNames, c.names) << c.text;
        EXPECT_EQ(ServerListScreen::serverPorts, c.ports) << c.text;
        EXPECT_EQ(ServerListScreen::languageServerCounts, c.counts) << c.text;
        EXPECT_EQ(UiText::language, c.uiLanguage) << c.text;
        EXPECT_EQ(ServerListScreen::defaultServer, c.defaultServer) << c.text;
        // Each parse leaves a fresh pair of flags, both false. The assertion has to come first
        // because the next line dereferences the optional.
        ASSERT_TRUE(ServerListScreen::fallbackTried.has_value());
        EXPECT_FALSE((*ServerListScreen::fallbackTried)[0] || (*ServerListScreen::fallbackTried)[1]);
        EXPECT_TRUE(RecordStore::loadData(ServerListScreen::kListRecord).has_value());
    }
    // Each parse replaces the table instead of adding to it, so only the last case's host is left.
    EXPECT_EQ(ServerListScreen::serverHosts, std::vector<std::string>{"h"});
}

TEST_F(ServerListTest, AMalformedTextChangesNothing) {
    // The good list uses language 1 for both its entry and the UI, while most of the bad texts
    // name 0, so a partly applied text would show in the counts or the language.
    ServerListScreen::parseServerText("Old:h0:20000:1,1,0");
    const std::optional<Bytes> record = RecordStore::loadData(ServerListScreen::kListRecord);
    // Many of these start with a sound entry A, so a parser that filled the table entry by entry
    // would leave A behind before it met the fault.
    const std::vector<std::string> bad = {
        "A:h1:20001:0,B:h2:20002,0,0",     // an entry of three parts
        "A:h1:20001:0,B:h2:x:0,0,0",       // a port that is no number
        "A:h1:20001:0,B:h2:40000:0,0,0",   // beyond 16 bits
        "A:h1:20001:0,B:h2:20002:3,0,0",   // no such language
        "A:h1:20001:-1,0,0",
        "A:h1:20001:0,0",                  // no default field
        "A:h1:20001:0,zero,0",
        "",
        // a name or host longer than the stored list's string form
        "A:h1:20001:0,B:" + std::string(ByteWriter::kMaxUtfBytes + 1, 'h') + ":20002:0,0,0",
        "A:h1:20001:0," + std::string(ByteWriter::kMaxUtfBytes + 1, 'n') + ":h2:20002:0,0,0",
    };
    for (const std::string& text : bad) {
        // The whole text has to be checked before the first write: the throw must leave the table,
        // the language and the saved record as they were.
        EXPECT_THROW(ServerListScreen::parseServerText(text), std::invalid_argument) << text;
        EXPECT_EQ(ServerListScreen::serverNames, std::vector<std::string>{"Old"}) << text;
        EXPECT_EQ(ServerListScreen::languageServerCounts, (std::array<int32_t, 3>{0, 1, 0})) << text;
        EXPECT_EQ(UiText::language, 1) << text;
        EXPECT_EQ(RecordStore::loadData(ServerListScreen::kListRecord), record) << text;
    }
    // the text callback drops the error
    EXPECT_NO_THROW(ServerListScreen::onServerText(std::string("broken")));
    EXPECT_EQ(ServerListScreen::serverNames, std::vector<std::string>{"Old"});
    // the longest string form still fits
    EXPECT_NO_THROW(ServerListScreen::readServerText(std::string(ByteWriter::kMaxUtfBytes, 'n') + ":" +
                                                     std::string(ByteWriter::kMaxUtfBytes, 'h') + ":1:0,0,0"));
}

// The stored list only spares the next start a parse: a list that cannot be saved still picks
// and dials its server, and the failed save is logged once.
TEST_F(ServerListTest, AListThatCannotBeSavedStillDialsItsServer) {
    engine::log::setTarget(dirs.file("error.log"));
    engine::log::setEnabled(true);
    const std::string path = RecordStore::pathOf(ServerListScreen::kListRecord);
    struct Case {
        const char* name;
        // The handle is untyped so that one signature serves both faults; shared_ptr still runs
        // the right destructor. The folder case returns null, since its fault lies on the disk
        // until it is removed.
        std::function<std::shared_ptr<void>()> fault;   // in force while the result lives
    };
    const Case cases[] = {
        {"the record is a folder", [&] {
             std::filesystem::create_directories(path);
             return std::shared_ptr<void>();
         }},
        {"a full disk", [] { return std::make_shared<tsupport::FullDisk>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The noting session stays connected after a dial, so both fields go back to their start
        // for the next case.
        main->dialed.clear();
        main->connected = false;
        {
            // The inner block ends the fault before the checks below, which therefore read the
            // record under normal conditions.
            const std::shared_ptr<void> fault = c.fault();
            ServerListScreen::parseServerText("Here:127.0.0.1:20001:1,1,0");
        }
        EXPECT_EQ(main->dialed, (std::vector<std::pair<std::string, int32_t>>{{"127.0.0.1", 20001}}));
        EXPECT_EQ(LoginScreen::serverName, "Here");
        EXPECT_FALSE(RecordStore::loadData(ServerListScreen::kListRecord).has_value());
        // Without this the folder would still be in the way in the second case, and the save would
        // fail for the first case's reason.
        std::filesystem::remove_all(path);
    }
    engine::log::setTarget("");
    std::ifstream in(dirs.file("error.log"));
    int lines = 0;
    // rfind with position 0 looks for the text at the start of the line only, so this counts lines
    // that begin with it.
    for (std::string line; std::getline(in, line);) lines += line.rfind("CANNOT SAVE THE SERVER LIST", 0) == 0 ? 1 : 0;
    // Both cases fail to save, yet together they leave one line: the message is not repeated for
    // the second failure.
    EXPECT_EQ(lines, 1);
}

TEST_F(ServerListTest, TheListRecordHoldsTheTableAsBytes) {
    ServerListScreen::parseServerText("Ab:h1:20001:0,Cd:host2:20002:2,1,-1");
    // the UI language saved is the one in force, which the text set
    ByteWriter w;
    // The layout is the UI language, the number of servers, then name, host, port and language for
    // each, and the default server last. Changing this order would make lists already stored
    // unreadable.
    w.writeByte(1);
    w.writeByte(2);
    w.writeUTF("Ab");
    w.writeUTF("h1");
    w.writeShort(20001);
    w.writeByte(0);
    w.writeUTF("Cd");
    w.writeUTF("host2");
    w.writeShort(20002);
    w.writeByte(2);
    w.writeByte(-1);
    EXPECT_EQ(RecordStore::loadData(ServerListScreen::kListRecord), std::optional<Bytes>(w.getData()));

    const ServerListScreen::Table t = ServerListScreen::readListRecord(w.getData());
    EXPECT_EQ(t.names, (std::vector<std::string>{"Ab", "Cd"}));
    EXPECT_EQ(t.hosts, (std::vector<std::string>{"h1", "host2"}));
    EXPECT_EQ(t.ports, (std::vector<int16_t>{20001, 20002}));
    EXPECT_EQ(t.languages, (std::vector<int8_t>{0, 2}));
    // The counts are not stored but worked out from the language bytes: 0 and 2 give one server
    // each in the first and last place.
    EXPECT_EQ(t.counts, (std::array<int32_t, 3>{1, 0, 1}));
    EXPECT_EQ(t.uiLanguage, 1);
    EXPECT_EQ(t.defaultServer, -1);

    // loading it again gives the same table, language and connection
    ServerListScreen::serverNames.clear();
    UiText::setLanguage(0);
    ServerListScreen::loadServerList();
    EXPECT_EQ(ServerListScreen::serverNames, t.names);
    EXPECT_EQ(ServerListScreen::defaultServer, -1);
}

TEST_F(ServerListTest, BrokenListRecordsAreRefused) {
    // Language 1, two servers and the two-byte length 2 before "Ab"; the record then ends where
    // the first host should begin.
    Bytes cut = {1, 2, 0, 2, 'A', 'b'};
    // A server count of -1 must be refused, not taken for an empty list.
    Bytes negative = {1, -1, -1};
    // This one is complete, with 0x4E21 = 20001 as its port; only the language 5 is outside 0 to
    // 2.
    Bytes badLanguage = {0, 1, 0, 1, 'A', 0, 1, 'h', 0x4E, 0x21, 5, 0};
    for (const Bytes& b : {cut, negative, badLanguage})
        EXPECT_THROW(ServerListScreen::readListRecord(b), std::exception);
}

// A stored list that cannot be read falls back to the settings' list, on this start and the
// next; a damaged one is logged once.
TEST_F(ServerListTest, AnUnreadableListRecordFallsBackToTheSettingsList) {
    engine::log::setTarget(dirs.file("error.log"));
    engine::log::setEnabled(true);
    const std::string path = RecordStore::pathOf(ServerListScreen::kListRecord);
    struct Case {
        const char* name;
        std::function<void()> make;
        bool logged;
    };
    // By the record's layout, {5, 9, 9, 9} would be language 5 and nine servers in four bytes. The
    // first two cases are files that can be read but make no sense, and only those are logged.
    const Case cases[] = {
        {"garbage", [] { RecordStore::saveData(ServerListScreen::kListRecord, {5, 9, 9, 9}); }, true},
        {"cut short", [] { RecordStore::saveData(ServerListScreen::kListRecord, {1, 2, 0, 2, 'A', 'b'}); }, true},
        {"a folder", [&] { std::filesystem::create_directories(path); }, false},
        {"a link to a folder", [&] { std::filesystem::create_directory_symlink(dirs.file("data"), path); }, false},
        {"beyond the record size", [&] {
             // The unnamed stream closes at the end of its statement, so the file exists and is
             // shut before it is resized. Resizing reaches one byte over the limit without writing
             // them all out.
             std::ofstream(path, std::ios::binary) << "x";
             std::filesystem::resize_file(path, RecordStore::kMaxRecordBytes + 1);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(path);
        // Emptied for each case, so the count below covers this case's two starts alone.
        std::ofstream(dirs.file("error.log"), std::ios::trunc).close();
        c.make();
        // The second start shows what the first left behind: a damaged record has been replaced by
        // a good one, while a folder is still there and forces the fallback again.
        for (int start = 0; start < 2; ++start) {
            ServerListScreen::serverNames.clear();
            ServerListScreen::serverText = "A:h:20001:0,0,0";
            ServerListScreen::loadServerList();
            EXPECT_EQ(ServerListScreen::serverNames, std::vector<std::string>{"A"}) << start;
            EXPECT_EQ(GameApp::serverHost, "h") << start;
            EXPECT_EQ(GameApp::serverPort, 20001) << start;
        }
        std::ifstream in(dirs.file("error.log"));
        int lines = 0;
        for (std::string line; std::getline(in, line);) lines += line.rfind("SERVER LIST", 0) == 0 ? 1 : 0;
        // a damaged file is replaced by the fallback and logged once; a folder or link is no file
        EXPECT_EQ(lines, c.logged ? 1 : 0);
        // For the link, remove_all takes away the link itself and leaves the data folder it points
        // to.
        std::filesystem::remove_all(path);
    }
    engine::log::setTarget("");
}

TEST_F(ServerListTest, WithoutARecordTheBuiltInTextIsParsedSavedAndRestored) {
    ServerListScreen::serverText = "Here:127.0.0.1:20001:1,1,0";
    ServerListScreen::loadServerList();
    EXPECT_EQ(main->dialed, (std::vector<std::pair<std::string, int32_t>>{{"127.0.0.1", 20001}}));
    EXPECT_EQ(LoginScreen::serverName, "Here");
    // The text's last field names server 0 as the default, and that index is what gets stored as
    // the selection.
    EXPECT_EQ(RecordStore::loadByte(ServerListScreen::kSelectRecord), 0);
    EXPECT_TRUE(RecordStore::loadData(ServerListScreen::kListRecord).has_value());
}

TEST_F(ServerListTest, ReloadHandsTheStoredTextToTheCallback) {
    // The last field makes the second server the default, which is why h2 is the one dialed.
    ServerListScreen::serverText = "One:h1:20001:0,Two:h2:20002:1,0,1";
    ServerListScreen::reloadServerText();
    EXPECT_TRUE(GameCanvas::serverListScreen);
    EXPECT_EQ(ServerListScreen::serverNames, (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(main->dialed.back(), (std::pair<std::string, int32_t>{"h2", 20002}));
}

TEST_F(ServerListTest, SelectServerSwitchesAddressLanguageAndNameAndReconnects) {
    ServerListScreen::parseServerText("Vn:h1:20001:0,En:h2:20002:1,0,0");
    // Parsing has already dialed the default server h1. Clearing that note leaves only the dial
    // made by the switch, while the session stays connected and so has something to close.
    main->dialed.clear();
    GameCanvas::serverListScreen = std::make_shared<ServerListScreen>();
    // selectServer takes no argument; it reads its index from this static, which has to be set
    // first.
    ServerListScreen::selectedServer = 1;
    ServerListScreen::selectServer();
    EXPECT_EQ(main->closes, 1);
    EXPECT_EQ(main->dialed, (std::vector<std::pair<std::string, int32_t>>{{"h2", 20002}}));
    EXPECT_EQ(UiText::language, 1);
    EXPECT_EQ(LoginScreen::serverName, "En");
    EXPECT_EQ(ServerListScreen::dialogCloseCountdown, 30);
    // the server row names the new server
    bool named = false;
    for (const auto& c : GameCanvas::serverListScreen->menuButtons)
        named = named || c->caption == UiText::server + ": En";
    EXPECT_TRUE(named);
    // svselect is the canvas's to write, once connected
    EXPECT_EQ(RecordStore::loadByte(ServerListScreen::kSelectRecord), 0);

    // One below the first index and one past the last of the two servers.
    for (int32_t index : {-1, 2}) {
        ServerListScreen::selectedServer = index;
        EXPECT_THROW(ServerListScreen::selectServer(), std::out_of_range) << index;
    }
}

// --- the grid -----------------------------------------------------------------------------

class ServerGridTest : public ServerListTest {
protected:
    // For two servers the text becomes "S0:h:20001:0,S1:h:20002:0,0,0", so a button's index can be
    // told from its port. The table and the canvas size must be in place before the grid is shown,
    // and the half sizes are separate fields that have to be set along with the full ones.
    void layout(int32_t servers, int32_t width) {
        std::string text;
        for (int32_t i = 0; i < servers; ++i) text += "S" + std::to_string(i) + ":h:" + std::to_string(20001 + i) + ":0,";
        ServerListScreen::parseServerText(text + "0,0");
        GameCanvas::width = width;
        GameCanvas::height = 320;
        GameCanvas::halfWidth = width / 2;
        GameCanvas::halfHeight = 160;
        GameCanvas::isTouch = false;
        GameCanvas::serverListScreen = std::make_shared<ServerListScreen>();
        grid = std::make_shared<ServerListSubScreen>();
        grid->switchToMe();
    }
    // Runs a single key pass with the key down; the pass itself is expected to clear the flag.
    void press(int32_t key) {
        GameCanvas::keysPressed[static_cast<size_t>(key)] = true;
        grid->updateKey();
    }
    std::shared_ptr<ServerListSubScreen> grid;
};

TEST_F(ServerGridTest, ColumnsRowsAndPlaces) {
    layout(5, 240);
    EXPECT_EQ(grid->columns, 2);
    EXPECT_EQ(grid->rows, 3);
    ASSERT_EQ(grid->buttons.size(), 5u);
    EXPECT_EQ(grid->buttons[4]->actionId, 104);
    EXPECT_EQ(grid->buttons[4]->caption, "S4");
    // The grid is centred on the canvas: two columns of 81 start at 120 - 81 = 39, and rows lie h
    // + 5 apart. Button 4 falls in column 4 % 2 = 0 and row 4 / 2 = 2.
    const int32_t h = GameScreen::commandHeight;
    // column 0, row 2
    EXPECT_EQ(grid->buttons[4]->x, 120 - 2 * 81 / 2);
    EXPECT_EQ(grid->buttons[4]->y, 160 + 2 * (h + 5) - 3 * (h + 5) / 2);
    EXPECT_EQ(grid->center, grid->selectCommand);

    // At this width three columns fit, so button 3 opens the second row, at x = 160 - 243 / 2 = 39
    // with the division cut to 121.
    layout(4, 320);
    EXPECT_EQ(grid->columns, 3);
    EXPECT_EQ(grid->rows, 2);
    EXPECT_EQ(grid->buttons[3]->x, 160 - 3 * 81 / 2);
    EXPECT_EQ(grid->buttons[3]->y, 160 + (h + 5) - 2 * (h + 5) / 2);
}

TEST_F(ServerGridTest, KeysMoveWithinTheGrid) {
    layout(5, 240);
    struct Case {
        int32_t from, key, to;
    };
    // Keys 2, 4, 6 and 8 move up, left, right and down over the rows 0 1, 2 3 and 4. A move off an
    // edge stays put, but down from 3, where 5 would be next, lands on the last server, 4.
    const Case cases[] = {
        {1, 6, 1}, {0, 6, 1}, {4, 8, 4}, {3, 8, 4}, {2, 2, 0}, {0, 2, 0}, {1, 4, 0}, {0, 4, 0}, {1, 8, 3},
    };
    for (const Case& c : cases) {
        grid->selected = c.from;
        press(c.key);
        EXPECT_EQ(grid->selected, c.to) << c.from << " key " << c.key;
        EXPECT_FALSE(GameCanvas::keysPressed[static_cast<size_t>(c.key)]);
    }
}

TEST_F(ServerGridTest, TheSelectedButtonBlinksAndFireChoosesIt) {
    layout(5, 240);
    grid->selected = 3;
    // The blink has a period of ten ticks, lit for the first four: 0 and 3 are lit, 4 and 9 dark.
    for (int32_t t : {0, 3, 4, 9}) {
        GameCanvas::gameTick = t;
        grid->update();
        for (size_t i = 0; i < grid->buttons.size(); ++i)
            EXPECT_EQ(grid->buttons[i]->isFocused, i == 3 && t % 10 < 4) << t << " " << i;
    }
    main->dialed.clear();
    // Fire picks server 3, whose port is 20001 + 3 = 20004, and goes back to the list screen.
    press(5);
    EXPECT_EQ(ServerListScreen::selectedServer, 3);
    EXPECT_EQ(main->dialed, (std::vector<std::pair<std::string, int32_t>>{{"h", 20004}}));
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<GameScreen>(GameCanvas::serverListScreen));
}

TEST_F(ServerGridTest, TheBackdropPans) {
    layout(2, 240);
    // 820 is three widths and 100 more. The first update only wraps it to 100, and the next one
    // moves it on by one.
    WorldScreen::camX = 3 * 240 + 100;
    grid->update();
    EXPECT_EQ(WorldScreen::camX, 100);
    grid->update();
    EXPECT_EQ(WorldScreen::camX, 101);
}

}  // namespace
}  // namespace screenstest
