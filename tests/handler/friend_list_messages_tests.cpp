// The panel's friend and enemy lists and the friends' logged-in state, as the server sends them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hero_fixture.h"
#include "ui/TextPopup.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"

namespace herotest {
namespace {

// A friend of -80: the bag a byte, the flag before the text.
Payload& friendRow(Payload& p, int32_t id, bool online, const std::string& power) {
    // The payload is returned so that rows can be nested. A bag of 200 doesn't fit a signed byte
    // and would come out as -56 if read as one.
    return p.intv(id).shortv(10).shortv(11).shortv(12).byte(200).utf("f" + std::to_string(id)).byte(online).utf(power);
}

// An enemy of -99: the bag a short, the flag after the text.
Payload& enemyRow(Payload& p, int32_t id, bool online, const std::string& text) {
    // A bag of 300 is too large for a byte, so a handler that read it in the friends' format would
    // get a wrong bag and lose its place in the rest of the row.
    return p.intv(id).shortv(10).shortv(11).shortv(12).shortv(300).utf("e" + std::to_string(id)).utf(text).byte(online);
}

std::vector<int32_t> idsOf(const Vector<std::shared_ptr<TextPopup>>& rows) {
    std::vector<int32_t> out;
    for (const auto& r : rows) out.push_back(r->speaker->charId);
    return out;
}

// Builds a row that is in the list before the message arrives. Its speaker is needed because rows
// are looked up and compared by the speaker's id.
std::shared_ptr<TextPopup> row(int32_t id, bool online = false) {
    auto r = std::make_shared<TextPopup>("old");
    r->speaker = std::make_shared<Char>();
    r->speaker->charId = id;
    r->isConnected = online;
    return r;
}

class FriendListTest : public HeroHandlerTest {
protected:
    // The starting values are chosen so that a change can be seen: a laid out list has a row count
    // of 0 or more, so -1 means no layout took place, and the notice starts shown so that a
    // handler taking it down is noticed.
    void fresh() {
        panel->type11Rows.removeAllElements();
        panel->type16Rows.removeAllElements();
        panel->isShown = false;
        panel->shows = 0;
        panel->type = 0;
        panel->rowCount = -1;
        TopNotice::isShown = true;
    }
};

TEST_F(FriendListTest, EdgeCases) {
    const std::vector<MessageCase> cases{
        {"the whole friend list replaces the old and opens it", [&] { panel->type11Rows.addElement(row(9)); }, -80,
         friendRow(friendRow(Payload().byte(0).byte(2), 3, true, "12k"), 4, false, "5").bytes(),
         [&] {
             // Row 9 must be gone, which shows that the list is replaced and not added to. The
             // size is part of this comparison, so the elements can be fetched below.
             ASSERT_EQ(idsOf(panel->type11Rows), (std::vector<int32_t>{3, 4}));
             const TextPopup& f = *panel->type11Rows.elementAt(0);
             EXPECT_EQ(f.text, UiText::power2 + ": 12k");
             EXPECT_TRUE(f.isConnected);
             EXPECT_EQ(f.speaker->name, "f3");
             EXPECT_EQ(f.speaker->bag, 200);
             EXPECT_EQ(f.speaker->leg, 12);
             EXPECT_FALSE(panel->type11Rows.elementAt(1)->isConnected);
             EXPECT_EQ(panel->type, 11);
             EXPECT_EQ(panel->rowCount, 2);
             EXPECT_EQ(panel->shows, 1);
             EXPECT_FALSE(TopNotice::isShown);
         }},
        {"an empty friend list still opens", [&] { panel->type11Rows.addElement(row(9)); }, -80,
         Payload().byte(0).byte(0).bytes(),
         [&] {
             EXPECT_EQ(panel->type11Rows.size(), 0);
             EXPECT_EQ(panel->type, 11);
             // Zero rather than the starting -1 proves that the empty list was laid out.
             EXPECT_EQ(panel->rowCount, 0);
         }},
        {"a friend list cut short keeps the rows read and opens nothing", [] {}, -80,
         friendRow(Payload().byte(0).byte(2), 3, true, "1").cut(30),
         [&] {
             // The count promises two rows but the data holds one, so reading the second fails.
             // The first was added as soon as it was complete and stays, while the opening step is
             // never reached.
             EXPECT_EQ(idsOf(panel->type11Rows), (std::vector<int32_t>{3}));
             EXPECT_EQ(panel->shows, 0);
         }},
        {"removal of a friend relays a shown list",
         [&] {
             panel->type11Rows.addElement(row(3));
             panel->type11Rows.addElement(row(4));
             panel->isShown = true;
         },
         -80, Payload().byte(2).intv(3).bytes(),
         [&] {
             EXPECT_EQ(idsOf(panel->type11Rows), (std::vector<int32_t>{4}));
             // The count goes from -1 to the one row left, so it was taken after the removal.
             EXPECT_EQ(panel->rowCount, 1);
         }},
        {"removal of an unknown id still relays a shown list",
         [&] {
             panel->type11Rows.addElement(row(3));
             panel->isShown = true;
         },
         -80, Payload().byte(2).intv(8).bytes(),
         [&] {
             EXPECT_EQ(idsOf(panel->type11Rows), (std::vector<int32_t>{3}));
             // Nothing was removed, yet the count went from -1 to 1: the layout depends on the
             // panel being shown, not on a match.
             EXPECT_EQ(panel->rowCount, 1);
         }},
        {"removal with the panel hidden does not relay", [&] { panel->type11Rows.addElement(row(3)); }, -80,
         Payload().byte(2).intv(3).bytes(), [&] { EXPECT_EQ(panel->rowCount, -1); }},
        {"a friend logs in", [&] { panel->type11Rows.addElement(row(3)); }, -80,
         Payload().byte(3).intv(3).byte(1).bytes(), [&] { EXPECT_TRUE(panel->type11Rows.elementAt(0)->isConnected); }},
        {"an unknown id reads no flag", [&] { panel->type11Rows.addElement(row(3, true)); }, -80,
         Payload().byte(3).intv(8).bytes(),
         [&] {
             // The payload ends after the id, so there is no flag to read. The row starts as
             // connected so that a wrongly applied default would show.
             EXPECT_TRUE(panel->type11Rows.elementAt(0)->isConnected);
         }},
        {"the enemy list has no prefix and the flag last", [&] { panel->type16Rows.addElement(row(9)); }, -99,
         enemyRow(Payload().byte(0).byte(1), 5, true, "Beat me").bytes(),
         [&] {
             ASSERT_EQ(idsOf(panel->type16Rows), (std::vector<int32_t>{5}));
             const TextPopup& e = *panel->type16Rows.elementAt(0);
             // The text is stored just as sent, unlike a friend's power, which gets a label in
             // front.
             EXPECT_EQ(e.text, "Beat me");
             EXPECT_TRUE(e.isConnected);
             EXPECT_EQ(e.speaker->bag, 300);
             EXPECT_EQ(panel->type, 16);
             EXPECT_EQ(panel->rowCount, 1);
             EXPECT_EQ(panel->shows, 1);
         }},
        {"another enemy sub-type changes nothing", [&] { panel->type16Rows.addElement(row(9)); }, -99,
         Payload().byte(1).byte(0).bytes(),
         [&] {
             EXPECT_EQ(idsOf(panel->type16Rows), (std::vector<int32_t>{9}));
             // The notice goes down even for a sub-type that leaves the list alone, so that step
             // doesn't depend on the sub-type being known.
             EXPECT_FALSE(TopNotice::isShown);
         }},
    };
    // fresh() runs ahead of a case's preparation, so rows and a shown panel set up there are still
    // in place when the message arrives.
    runCases(cases, [this] { fresh(); });
}

}  // namespace
}  // namespace herotest
