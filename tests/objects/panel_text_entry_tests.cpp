// The clan board: replacing by id, history appended, filled bean requests dropped, the limit
// of 20, and the message age.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "record_fixture.h"
#include "world/objects/PanelTextEntry.h"

namespace {

// These tests drive the static message list of PanelTextEntry through add() and update() and read
// the outcome back from the list. message() builds an entry and boardIds() reduces the list to its
// ids, so a single expectation checks both content and order. board() fills the list with
// addElement instead of add(), which keeps the dropping and limit rules away from the starting
// state. The list outlives a test, so the fixture empties it before and after each one. The age
// test also needs the manual clock of the base fixture.
std::shared_ptr<PanelTextEntry> message(int32_t id, int32_t received = 0, int32_t requested = 0) {
    auto m = std::make_shared<PanelTextEntry>();
    m->id = id;
    m->received = received;
    m->requested = requested;
    // The type follows from requested: (2, 5, 5) is a bean request with 5 of 5 received, while the
    // defaults make a chat message. That chat message also has received equal to requested, 0 of
    // 0, yet must not be dropped as filled.
    m->type = requested ? PanelTextEntry::kBeanRequest : PanelTextEntry::kChat;
    return m;
}

std::vector<int32_t> boardIds() {
    std::vector<int32_t> ids;
    for (const auto& m : PanelTextEntry::messages) ids.push_back(m->id);
    return ids;
}

class PanelTextEntryTest : public records::ClockedTest {
protected:
    void SetUp() override {
        ClockedTest::SetUp();
        PanelTextEntry::messages.removeAllElements();
    }
    void TearDown() override {
        PanelTextEntry::messages.removeAllElements();
        ClockedTest::TearDown();
    }
    // Messages with these ids, front first.
    static void board(const std::vector<int32_t>& ids) {
        for (int32_t id : ids) PanelTextEntry::messages.addElement(message(id));
    }
};

TEST_F(PanelTextEntryTest, InsertionByPositionAndId) {
    const struct {
        const char* what;
        std::vector<int32_t> before;
        int32_t id, position;
        bool moveToTop;
        std::vector<int32_t> after;
    } cases[] = {
        {"a new message goes to the front", {1, 2}, 3, 0, false, {3, 1, 2}},
        {"position -1 appends older history", {1, 2}, 3, -1, false, {1, 2, 3}},
        {"a repeated id keeps its place", {1, 2, 3}, 2, 0, false, {1, 2, 3}},
        {"a repeated id moves to the top", {1, 2, 3}, 3, 0, true, {3, 1, 2}},
        {"a repeated id with position -1 still replaces", {1, 2, 3}, 1, -1, false, {1, 2, 3}},
        {"into an empty board", {}, 9, -1, false, {9}},
    };
    for (const auto& c : cases) {
        PanelTextEntry::messages.removeAllElements();
        board(c.before);
        // For a repeated id the list of ids reads the same whether or not the entry was swapped,
        // so the new object itself is looked up too.
        const auto m = message(c.id);
        PanelTextEntry::add(m, c.position, c.moveToTop);
        EXPECT_EQ(boardIds(), c.after) << c.what;
        EXPECT_TRUE(PanelTextEntry::messages.contains(m)) << c.what << ": the new object replaces the old";
    }
}

TEST_F(PanelTextEntryTest, TwentyFirstMessageDropsTheLast) {
    std::vector<int32_t> ids;
    for (int32_t id = 1; id <= 20; ++id) ids.push_back(id);
    board(ids);
    PanelTextEntry::add(message(21), -1, false);
    EXPECT_EQ(PanelTextEntry::messages.size(), 20);
    EXPECT_EQ(PanelTextEntry::messages.lastElement()->id, 20) << "appended, then dropped again";

    // At the front of the full board, 22 pushes out the oldest entry, 20, leaving 22, 1, 2 and so
    // on to 19.
    PanelTextEntry::add(message(22), 0, false);
    EXPECT_EQ(PanelTextEntry::messages.size(), 20);
    EXPECT_EQ(PanelTextEntry::messages.firstElement()->id, 22);
    EXPECT_EQ(PanelTextEntry::messages.lastElement()->id, 19);
}

TEST_F(PanelTextEntryTest, FilledBeanRequestGoesAtTheNextInsertion) {
    PanelTextEntry::messages.addElement(message(1));
    PanelTextEntry::messages.addElement(message(2, 5, 5));   // filled
    PanelTextEntry::messages.addElement(message(3, 2, 5));   // still open
    PanelTextEntry::messages.addElement(message(4, 5, 5));   // filled
    PanelTextEntry::messages.addElement(message(5));
    // Adding 6 drops 2 and 4, both at 5 of 5. Message 3 has only 2 of 5 and stays.
    PanelTextEntry::add(message(6), 0, false);
    EXPECT_EQ(boardIds(), (std::vector<int32_t>{6, 1, 3, 5}));
}

TEST_F(PanelTextEntryTest, FilledRequestsBeforeTheRepeatedIdGoOnly) {
    PanelTextEntry::messages.addElement(message(1, 5, 5));
    PanelTextEntry::messages.addElement(message(2));
    PanelTextEntry::messages.addElement(message(3, 5, 5));
    // The walk removes 1 as filled, then meets id 2, replaces it and ends. Message 3 is filled as
    // well but lies behind the match, so it survives this insertion.
    PanelTextEntry::add(message(2), 0, false);
    EXPECT_EQ(boardIds(), (std::vector<int32_t>{2, 3})) << "the walk stops at the repeated id";
}

TEST_F(PanelTextEntryTest, AgeFollowsTheClockUnlessTimeIsZero) {
    PanelTextEntry m;
    m.update();
    EXPECT_EQ(m.elapsed, 0);
    // A time of 0 left elapsed at 0 above. Here time is in seconds while the clock counts
    // milliseconds, hence the division by 1000.
    m.time = kNow / 1000 - 90;
    m.update();
    EXPECT_EQ(m.elapsed, 90);
    // Part seconds are cut off: 90 seconds plus 10,999 ms gives 100, not 101.
    engine::Clock::advance(10'999);
    m.update();
    EXPECT_EQ(m.elapsed, 100);
}

}  // namespace
