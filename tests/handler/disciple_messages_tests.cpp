// Whether the hero has a disciple, and the disciple's description opened as its view.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero_fixture.h"
#include "ui/TopNotice.h"
#include "world/objects/items/ItemInstance.h"

namespace herotest {
namespace {

constexpr int16_t kCloth = 60;   // type 0, part 44

// The record up to its skill count: head, one worn garment and the points.
Payload disciple(int16_t vitality = -1) {
    Payload p;
    // Action 2 announces a full record. After the head come two garment slots: the cloth takes
    // five values, while the empty slot is a lone -1 with nothing behind it.
    p.byte(2).shortv(3).byte(2).shortv(kCloth).intv(1).utf("").utf("").byte(0).shortv(-1);
    p.intv(100).intv(200).intv(30).intv(40).intv(55).utf("Pupil").utf("Rank 3");
    // Both longs lie above 2147483647, so reading them as 32-bit values would show up in the
    // checks. The default vitality of -1 does the same for the sign of a short. Defense comes
    // last, which the case of the shortened record relies on.
    p.longv(5000000000LL).longv(3000000000LL).byte(2).shortv(vitality).shortv(900).byte(7).shortv(120);
    return p;
}

class DiscipleTest : public HeroHandlerTest {
protected:
    // The cloth's template has to exist before a record naming it arrives, because the body part
    // 44 comes from the template and not from the message.
    void SetUp() override {
        HeroHandlerTest::SetUp();
        itemTemplate(kCloth, 0, 44);
        // Dropping the shared instance first makes getStaticChar() hand out a new one, so nothing
        // read by an earlier test is left in it.
        Char::staticChar = nullptr;
        d = Char::getStaticChar();
        d->race = 1;
        GameCanvas::panel2 = nullptr;
        GamePanel::panelWidth = 176;
        // Exactly two panel widths, 352, still count as narrow. One pixel more, 353, is enough for
        // the second panel.
        GameCanvas::width = 176 * 2;
    }
    void TearDown() override {
        GameCanvas::panel2 = nullptr;
        Char::staticChar = nullptr;
        HeroHandlerTest::TearDown();
    }
    std::shared_ptr<Char> d;
};

TEST_F(DiscipleTest, EdgeCasesOfTheDisciple) {
    // This puts skill 7 into the table, and the pointer is kept so that a case can check for the
    // very same record rather than an equal one.
    const std::shared_ptr<IconRecord> kick = skill(7, 1, 0);
    // A case gives its name, a preparation, the command, the payload and the check that follows
    // the dispatch.
    const std::vector<MessageCase> cases{
        {"action 0 clears only the hero's flag", [] {}, -107, Payload().byte(0).bytes(),
         [this] {
             EXPECT_FALSE(hero->discipleMenuFlag);
             EXPECT_EQ(d->name, "");
         }},
        {"action 1 sets it", [this] { hero->discipleMenuFlag = false; }, -107, Payload().byte(1).bytes(),
         [this] { EXPECT_TRUE(hero->discipleMenuFlag); }},
        {"the whole record on a narrow screen", [] { TopNotice::isShown = true; }, -107,
         disciple().byte(3).shortv(-1).utf("Fly high").shortv(7).shortv(99).bytes(),
         [&] {
             EXPECT_FALSE(TopNotice::isShown);
             EXPECT_EQ(d->head, 3);
             EXPECT_EQ(d->body, 44);   // the garment wins over the race default
             ASSERT_EQ(d->bodyItems.size(), 2u);
             EXPECT_FALSE(d->bodyItems[1]);
             EXPECT_EQ(d->hp, 100);
             EXPECT_EQ(d->maxMp, 40);
             EXPECT_EQ(d->damage, 55);
             EXPECT_EQ(d->rankName, "Rank 3");
             EXPECT_EQ(d->exp, 5000000000LL);
             EXPECT_EQ(d->potentialPoints, 3000000000LL);
             EXPECT_EQ(d->discipleMode, 2);
             EXPECT_EQ(d->vitality, -1);
             EXPECT_EQ(d->maxVitality, 900);
             EXPECT_EQ(d->critPercent, 7);
             EXPECT_EQ(d->defense, 120);
             // The three entries take different paths. A skill of -1 is followed by a text and
             // becomes a record without a template, 7 is found in the table, and 99 is not found
             // and gives a blank record. The text is sent for -1 alone, so 7 follows it directly.
             ASSERT_EQ(d->skills.size(), 3);
             EXPECT_FALSE(d->skills.elementAt(0)->template_);
             EXPECT_EQ(d->skills.elementAt(0)->moreInfo, "Fly high");
             EXPECT_EQ(d->skills.elementAt(1), kick);   // the shared record itself
             EXPECT_FALSE(d->skills.elementAt(2)->template_);   // a skill the table lacks
             EXPECT_EQ(d->skills.elementAt(2)->moreInfo, "");
             EXPECT_FALSE(GameCanvas::panel2);
             EXPECT_EQ(panel->type, 21);
             EXPECT_EQ(panel->tabLabels.size(), 3u);   // the bag as a tab
             EXPECT_EQ(panel->shows, 1);
             EXPECT_TRUE(hero->discipleMenuFlag);
         }},
        {"no skills on a wide screen: the bag beside", [] { GameCanvas::width = 176 * 2 + 1; }, -107,
         disciple().byte(0).bytes(),
         [this] {
             EXPECT_EQ(d->skills.size(), 0);
             ASSERT_TRUE(GameCanvas::panel2);
             EXPECT_EQ(GameCanvas::panel2->tabLabelsByType[7], (GamePanel::LabelSet{{""}}));
             EXPECT_EQ(GameCanvas::panel2->type, 7);
             EXPECT_TRUE(GameCanvas::panel2->isShown);
             EXPECT_EQ(panel->type, 21);
             // One tab fewer than on the narrow screen, as the bag now has a panel of its own.
             EXPECT_EQ(panel->tabLabels.size(), 2u);
         }},
        {"a negative skill count ends before the array", [this] { d->skills.addElement(std::make_shared<IconRecord>()); },
         -107, disciple().byte(-1).shortv(7).bytes(),
         [this] {
             // The points come before the skill count and are kept. The old skill list is left as
             // it was, with the one record added beforehand, and the 7 in the payload is never
             // used.
             EXPECT_EQ(d->defense, 120);
             EXPECT_EQ(d->skills.size(), 1);
             EXPECT_EQ(panel->shows, 0);
         }},
        {"a record cut short keeps what was read and opens nothing", [] {}, -107,
         disciple().cut(disciple().bytes().size() - 1),
         [this] {
             // Fields are stored as they are read. The missing byte is the second half of the
             // defense value, so that read fails, while the crit value just before it is already
             // in place.
             EXPECT_EQ(d->critPercent, 7);
             EXPECT_EQ(d->defense, 0);
             EXPECT_EQ(panel->shows, 0);
         }},
        {"another action does nothing", [] {}, -107, Payload().byte(3).bytes(),
         [this] {
             EXPECT_EQ(panel->shows, 0);
             EXPECT_FALSE(GameCanvas::panel2);
         }},
    };
    // The reset runs before a case's own preparation, which can then override it, as the wide
    // screen case does with 353. It must renew d along with the static, or the checks would look
    // at the old disciple.
    runCases(cases, [this] {
        panel->shows = 0;
        hero->discipleMenuFlag = true;
        Char::staticChar = nullptr;
        d = Char::getStaticChar();
        d->race = 1;
        GameCanvas::panel2 = nullptr;
        GameCanvas::width = 176 * 2;
    });
}

// The power and rank the server sends reach the disciple the panel shows, and only while it shows it.
TEST_F(DiscipleTest, ThePowerMessageReachesTheShownDisciple) {
    // A plain GamePanel takes the place of the fixture's panel, because this test depends on the
    // shown state and the type that opening the view really sets.
    const auto real = std::make_shared<GamePanel>();
    GameCanvas::panel = real;
    const Bytes power = Payload().intv(1).longv(9000000000LL).utf("Top 3").bytes();
    dispatch(-107, disciple().byte(0).bytes());
    // The rest of the test means nothing unless the record opened the disciple's view, so both
    // conditions are asserted before the power message is sent.
    ASSERT_TRUE(real->isShown);
    ASSERT_EQ(real->type, 21);
    dispatch(-79, power);
    EXPECT_EQ(d->exp, 9000000000LL);
    EXPECT_EQ(d->rankName, "Top 3");

    real->isShown = false;   // closed: the message stops after the int
    dispatch(-79, Payload().intv(1).longv(7).utf("Top 9").bytes());
    EXPECT_EQ(d->exp, 9000000000LL);
    real->isShown = true;
    real->type = 0;   // another view
    dispatch(-79, Payload().intv(1).longv(7).utf("Top 9").bytes());
    // Being shown is not enough: with type 0 in place of 21 the new rank is ignored as well.
    EXPECT_EQ(d->rankName, "Top 3");
}

}  // namespace
}  // namespace herotest
