// A shop's tabs and entries and the panels it opens on wide and narrow screens.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hero_fixture.h"
#include "ui/UiText.h"
#include "world/objects/items/ItemInstance.h"

namespace herotest {
namespace {

constexpr int16_t kRing = 40;   // equipment
constexpr int16_t kBean = 41;

using LabelSet = GamePanel::LabelSet;

// Opens shops by dispatching -44 and looks at the main panel, the optional second panel and the
// hero's item lists. The second panel is static, so it is cleared both before and after a test.
class ShopTest : public HeroHandlerTest {
protected:
    void SetUp() override {
        HeroHandlerTest::SetUp();
        itemTemplate(kRing, 32);
        itemTemplate(kBean, 6);
        // Must stay equal to the 176 used in wide() and narrow(), which set the screen width from
        // it.
        GamePanel::panelWidth = 176;
        wide();
        GameCanvas::panel2 = nullptr;
        // A marker text: finding it unchanged later shows that the message set no notice.
        GamePanel::noticeText = "before";
        hero->shopItems.clear();
    }
    void TearDown() override {
        GameCanvas::panel2 = nullptr;
        HeroHandlerTest::TearDown();
    }

    // The two widths lie on either side of the limit: 353 is wide, while 352, exactly two panels
    // of 176, still counts as narrow.
    static void wide() { GameCanvas::width = 2 * 176 + 1; }
    static void narrow() { GameCanvas::width = 2 * 176; }

    // The shop mode the main panel was opened with; -1 when it was not opened as the shop.
    int openedType() const { return panel->type == 1 ? panel->shopMode : -1; }
};

// A shop of a type whose tabs each hold one empty slot.
Bytes emptyTabs(int8_t type, const std::vector<std::string>& labels) {
    Payload p;
    p.byte(type).byte(static_cast<int32_t>(labels.size()));
    for (const std::string& l : labels) {
        p.utf(l);
        // Only type 2 has this extra byte per tab, its number of pages; the 3 comes back in
        // shopPageCount.
        if (type == 2) p.byte(3);
        // One slot follows, and a template id of -1 marks it as empty, so no further fields are
        // written for it.
        p.byte(1).shortv(-1);
    }
    return p.bytes();
}

TEST_F(ShopTest, EdgeCasesOfTheShop) {
    const std::vector<MessageCase> cases{
        {"no tabs on a narrow screen: only the bag tab", &ShopTest::narrow, -44, Payload().byte(0).byte(0).bytes(),
         [this] {
             // There is no room for a second panel, so the bag becomes a tab of the main one. On a
             // wide screen the same message leaves the main panel without tabs and opens panel2
             // for the bag.
             EXPECT_EQ(panel->tabLabelsByType[1], (LabelSet{{"Inven-", "tory"}}));
             EXPECT_FALSE(GameCanvas::panel2);
             EXPECT_EQ(openedType(), 0);
             EXPECT_EQ(panel->shows, 1);
             // A shop of type 0 leaves the notice alone, unlike types 1 and 3 below.
             EXPECT_EQ(GamePanel::noticeText, "before");
         }},
        {"no tabs on a wide screen: an empty shop with the bag beside it", &ShopTest::wide, -44,
         Payload().byte(0).byte(0).bytes(),
         [this] {
             EXPECT_TRUE(panel->tabLabelsByType[1].empty());
             ASSERT_TRUE(GameCanvas::panel2);
             EXPECT_EQ(GameCanvas::panel2->tabLabelsByType[7], (LabelSet{{""}}));
             EXPECT_EQ(GameCanvas::panel2->type, 7);
             EXPECT_EQ(GameCanvas::panel2->position, 1);
             EXPECT_TRUE(GameCanvas::panel2->isShown);
             EXPECT_EQ(panel->shows, 1);
         }},
        {"labels of one, two and three parts", &ShopTest::wide, -44, emptyTabs(3, {"one", "up\ndown", "a\nb\nc"}),
         [this] {
             // A label is split at its line breaks into two parts. A single part leaves the second
             // one empty, and a label of three parts ends up as two empty strings instead of being
             // cut to its first two.
             EXPECT_EQ(panel->tabLabelsByType[1], (LabelSet{{"one", ""}, {"up", "down"}, {"", ""}}));
             EXPECT_EQ(GamePanel::noticeText, UiText::whatDoWantTo);
             EXPECT_EQ(hero->shopItems.size(), 3u);
         }},
        {"a learning shop asks what to learn", &ShopTest::wide, -44, emptyTabs(1, {"x"}),
         [] { EXPECT_EQ(GamePanel::noticeText, "What do you want to learn?"); }},
        {"a paged shop on a wide screen: four tabs and the own consignments beside", &ShopTest::wide, -44,
         emptyTabs(2, {"a", "b", "c", "d", "mine"}),
         [this] {
             // Five tabs arrive but four are shown here, as the fifth, the hero's own
             // consignments, belongs to the second panel. The page data below keeps all five
             // entries, so it is longer than the list of labels.
             EXPECT_EQ(panel->tabLabelsByType[1].size(), 4u);
             EXPECT_EQ(panel->shopPageCount, (std::vector<int32_t>{3, 3, 3, 3, 3}));
             EXPECT_EQ(panel->shopPage.size(), 5u);
             ASSERT_TRUE(GameCanvas::panel2);
             EXPECT_EQ(GameCanvas::panel2->type, 17);
             EXPECT_EQ(GameCanvas::panel2->shopMode, 2);
             EXPECT_EQ(openedType(), 2);
         }},
        {"a paged shop on a narrow screen keeps five tabs and drops the bag", &ShopTest::narrow, -44,
         emptyTabs(2, {"a", "b", "c", "d", "mine"}),
         [this] {
             // With no second panel to hold it, the fifth tab stays in the main one, and the usual
             // bag tab is not added.
             EXPECT_EQ(panel->tabLabelsByType[1],
                       (LabelSet{{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"mine", ""}}));
             EXPECT_FALSE(GameCanvas::panel2);
         }},
    };
    // Puts back what a previous case may have changed, so that old labels, a leftover second panel
    // or an old notice cannot satisfy the next check.
    runCases(cases, [this] {
        panel->shows = 0;
        panel->tabLabelsByType[1].clear();
        GameCanvas::panel2 = nullptr;
        GamePanel::noticeText = "before";
    });
}

// Sends one tab of three slots per shop type: an entry with all its optional parts, one with none
// of them, and an empty slot. A type that read too few or too many field bytes would shift what
// follows, so the later slots check the length of the fields as well.
TEST_F(ShopTest, EntriesCarryTheirShopTypesFields) {
    struct Case {
        const char* what;
        int8_t type;
        // The same bytes are used for both entries; they sit right after the template id.
        Bytes fields;   // between the template id and the option count
        std::function<void(const ItemInstance&)> check;
    };
    const std::vector<Case> cases{
        {"coins and gems", 0, Payload().intv(70000).intv(12).bytes(),
         [](const ItemInstance& i) {
             EXPECT_EQ(i.goldPrice, 70000);
             EXPECT_EQ(i.gemPrice, 12);
         }},
        {"a 64-bit learning price", 1, Payload().longv(5000000000LL).bytes(),
         [](const ItemInstance& i) { EXPECT_EQ(i.longPrice, 5000000000LL); }},
        {"a consigned entry with a byte quantity", 2,
         Payload().shortv(77).intv(100).intv(2).byte(1).byte(0xC8).byte(1).bytes(),
         [](const ItemInstance& i) {
             EXPECT_EQ(i.itemId, 77);
             EXPECT_EQ(i.goldPrice, 100);
             EXPECT_EQ(i.buyType, 1);
             // The quantity is a signed byte here: 0xC8 is 200, which reads as 200 - 256 = -56.
             EXPECT_EQ(i.quantity, -56);
             EXPECT_EQ(i.newMark, 1);
         }},
        {"priced in another item", 3, Payload().shortv(9).intv(4).bytes(),
         [](const ItemInstance& i) {
             EXPECT_TRUE(i.paysWithItem);
             EXPECT_EQ(i.otherPriceIcon, 9);
             EXPECT_EQ(i.otherPrice, 4);
         }},
        {"a receiving list's reason", 4, Payload().utf("gift").bytes(),
         [](const ItemInstance& i) { EXPECT_EQ(i.reason, "gift"); }},
        {"another type reads no fields", 9, {}, [](const ItemInstance& i) { EXPECT_EQ(i.goldPrice, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Payload m;
        m.byte(c.type).byte(1).utf("tab");
        // The page count stands between the tab's name and its number of slots, and only for type
        // 2.
        if (c.type == 2) m.byte(1);
        m.byte(3);
        // An entry with an option, the new marker and the look preview.
        m.shortv(kRing);
        for (int8_t b : c.fields) m.byte(b);
        // The last four values are the look's parts in order: the first becomes headPart 1 and the
        // fourth bagPart 4.
        m.byte(1).byte(1).shortv(40).byte(1).byte(1).shortv(1).shortv(2).shortv(3).shortv(4);
        // A parts byte of 2 reads no parts: the empty slot follows at once.
        m.shortv(kBean);
        for (int8_t b : c.fields) m.byte(b);
        m.byte(0).byte(0).byte(2);
        m.shortv(-1);
        dispatch(-44, m.bytes());
        // Has to stop the test on failure, since the lines below index into the list.
        ASSERT_EQ(hero->shopItems.size(), 1u);
        const auto& tab = hero->shopItems[0];
        ASSERT_EQ(tab.size(), 3u);
        ASSERT_TRUE(tab[0] && tab[1]);
        // An empty slot keeps its place as a null pointer, so the tab still has three slots and
        // positions match those sent.
        EXPECT_FALSE(tab[2]);
        c.check(*tab[0]);
        EXPECT_EQ(tab[0]->statusCode, 40);
        EXPECT_TRUE(tab[0]->isNew);
        EXPECT_EQ(tab[0]->headPart, 1);
        EXPECT_EQ(tab[0]->bagPart, 4);
        EXPECT_FALSE(tab[1]->isNew);
        // Without parts in the message headPart stays at -1, and an option count of 0 leaves
        // options null rather than an empty list.
        EXPECT_EQ(tab[1]->headPart, -1);
        EXPECT_FALSE(tab[1]->options);
    }
}

// A paged shop short of tabs opens no panel at all, so no unseen second panel stays behind.
TEST_F(ShopTest, APagedShopShortOfTabsOpensNeitherPanel) {
    for (const bool isWide : {true, false}) {
        SCOPED_TRACE(isWide ? "wide" : "narrow");
        isWide ? wide() : narrow();
        panel->shows = 0;
        GameCanvas::panel2 = nullptr;
        // Three tabs where the paged cases above send five. Both widths are tried because only the
        // wide one would create a second panel.
        dispatch(-44, emptyTabs(2, {"a", "b", "c"}));
        EXPECT_FALSE(GameCanvas::panel2);
        // No show is recorded for the main panel, so panel2 must be null too.
        EXPECT_EQ(panel->shows, 0);
        EXPECT_EQ(hero->shopItems.size(), 3u);   // the lists read stay
        // One page count is kept per tab that was read, even though no panel opens.
        EXPECT_EQ(panel->shopPageCount, (std::vector<int32_t>{3, 3, 3}));
    }
}

TEST_F(ShopTest, AShopOneFieldShortKeepsItsListsAndOpensNothing) {
    const Bytes full = emptyTabs(0, {"a", "b"});
    dispatch(-44, Payload().bytes());   // nothing read: nothing changes
    // Removes the second byte of the last -1, so the message ends in the middle of the only slot
    // of tab "b".
    Bytes cut(full.begin(), full.end() - 1);
    dispatch(-44, cut);
    EXPECT_EQ(hero->shopItems.size(), 2u);
    // The slot count of "b" had already been read, so its list has its one slot although the entry
    // itself could not be read.
    EXPECT_EQ(hero->shopItems[1].size(), 1u);
    EXPECT_FALSE(GameCanvas::panel2);
    // The panels are opened only after the whole message has been read, so a cut one shows
    // neither.
    EXPECT_EQ(panel->shows, 0);
}

}  // namespace
}  // namespace herotest
