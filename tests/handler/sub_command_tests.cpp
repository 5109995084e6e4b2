/*
 * Checks the tables that map command and sub-command numbers to handler functions, and the
 * handling of the server list message. A plain function stands in for a table row and notes the
 * reader's position in a shared list, which shows both that the row ran and how many bytes were
 * read before it. Table rows and canvas sessions are static, so the tests put back the ones they
 * replace.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "handler/MessageHandlerTable.h"
#include "handler/SubCommandFamily.h"
#include "hero_fixture.h"
#include "screens/ServerListScreen.h"
#include "support/SessionStandIns.h"
#include "ui/GameCanvas.h"

namespace herotest {
namespace {

// What a stand-in row saw: the reader's position when it ran.
std::vector<int32_t> positions;
// A row is a plain function pointer with no room for captured state, so the result has to travel
// through the list above.
void notePosition(NetMessage& m) { positions.push_back(m.reader().position()); }

class SubCommandTest : public HeroHandlerTest {};

TEST_F(SubCommandTest, EveryLoginRoadCodeAndSubCommandHasItsRow) {
    // The codes are kept as int so that a failure prints a number; streamed as int8_t they would
    // print as characters.
    for (int code : {1, 2, 6, 46, 47, 50, 90, -21, -22, -79, -88, -92, -41, -42, -76, -30, -29})
        EXPECT_NE(MessageHandlerTable::find(static_cast<int8_t>(code)), nullptr) << code;
    for (int sub : {0, 1, 2, 4, 5, 6, 19, 20, 21, 23, 61, 62}) EXPECT_NE(SubCommandTable::find(sub), nullptr) << sub;
    EXPECT_NE(LoginPhaseTable::find(2), nullptr);
}

TEST_F(SubCommandTest, ASubCommandRunsItsRowAfterTheSubByteAndOthersReadNothing) {
    positions.clear();
    const auto saved = SubCommandTable::replace(3, &notePosition);
    struct Case {
        int8_t sub;
        bool handled;
    };
    // Row 3 must start at position 1, just past the sub byte. The numbers without a row must leave
    // the list empty.
    for (const Case c : {Case{3, true}, Case{40, false}, Case{-1, false}, Case{64, false}, Case{127, false}}) {
        positions.clear();
        hero->gold = 5;
        subCommand(c.sub, Payload().intv(1).bytes());
        EXPECT_EQ(positions, c.handled ? std::vector<int32_t>{1} : std::vector<int32_t>{}) << int(c.sub);
        EXPECT_EQ(hero->gold, 5) << int(c.sub);
    }
    SubCommandTable::replace(3, saved);
    EXPECT_NO_THROW(dispatch(-30, {}));   // not even a sub-command byte
}

TEST_F(SubCommandTest, TheServerListIsKeptAndParsedEvenWithoutTheTrailingByte) {
    // Connected stand-ins: the restore after the parse never dials out.
    GameCanvas::useSessions(std::make_shared<tsupport::IdleCanvasSession>(),
                            std::make_shared<tsupport::IdleCanvasSession>());
    const std::string text = "a:1.2.3.4:20001:0,0,0";
    struct Case {
        Bytes payload;
        bool stored;
        bool parsed;
    };
    const Case cases[] = {
        {Payload().byte(2).utf(text).byte(0).bytes(), true, true},
        {Payload().byte(2).utf(text).bytes(), true, true},
        {Payload().byte(2).utf("a:1.2.3.4:20001:0").byte(0).bytes(), true, false},
        {Payload().byte(0).utf(text).byte(0).bytes(), false, false},
        {Payload().byte(2).bytes(), false, false},
    };
    for (const Case& c : cases) {
        // "old" and "kept" show separately whether the text and the parsed hosts were replaced.
        // The third case replaces the text alone, since its entry lacks the closing ",0,0".
        ServerListScreen::serverText = "old";
        ServerListScreen::serverHosts = {"kept"};
        dispatch(-29, c.payload);
        EXPECT_EQ(ServerListScreen::serverText != "old", c.stored);
        EXPECT_EQ(ServerListScreen::serverHosts, std::vector<std::string>{c.parsed ? "1.2.3.4" : "kept"});
    }
    GameCanvas::useSessions(nullptr, nullptr);
}

TEST_F(SubCommandTest, AFamilyRefusesRowsOutsideItsBoundsAndTwiceForOneValue) {
    using Family = SubCommandFamily<-100, 0, 3>;
    Family::add(1, &notePosition);
    EXPECT_THROW(Family::add(1, &notePosition), std::logic_error);
    EXPECT_THROW(Family::add(4, &notePosition), std::logic_error);
    EXPECT_THROW(Family::add(-1, &notePosition), std::logic_error);
    EXPECT_THROW(Family::add(2, nullptr), std::logic_error);
    EXPECT_EQ(Family::find(1), &notePosition);
    EXPECT_EQ(Family::find(2), nullptr);
    EXPECT_EQ(Family::find(200), nullptr);
}

}  // namespace
}  // namespace herotest
