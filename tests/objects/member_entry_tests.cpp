// Collection cards: the description built by the setters, the figure of a character or a
// monster card (data asked for at most every 1.5 s), and the sparkles of a complete card.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gfx/FrameStrip.h"
#include "gfx/Image.h"
#include "objects_fixture.h"
#include "ui/ChatPopup.h"
#include "ui/UiText.h"
#include "world/objects/SpotRecord.h"
#include "screens/RadarScreen.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/MemberEntry.h"

namespace {

// The texts, option templates and sparkle strip that a card reads are static, so the fixture sets
// them to known values and puts them back or clears them.
class MemberEntryTest : public objtest::ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        // An option's text is its template with # replaced by the parameter, so template 0 with 10
        // reads +10 HP. Template 2 is empty on purpose, to get an option without text.
        WorldScreen::itemOptionTemplates = {std::make_shared<ItemOptionTemplate>(0, "+# HP", 0),
                                            std::make_shared<ItemOptionTemplate>(1, "+#% damage", 0),
                                            std::make_shared<ItemOptionTemplate>(2, "", 0)};
        savedUnlock = UiText::unlock;
        savedEquip = UiText::equip;
        UiText::unlock = "Unlock";
        UiText::equip = "Equip";
        // The clock starts well above 1500 so that a first request for monster data is not held
        // back by the waiting time.
        GameCanvas::coarseTime = 10000;
        GameCanvas::gameTick = 0;
    }
    void TearDown() override {
        UiText::unlock = savedUnlock;
        UiText::equip = savedEquip;
        WorldScreen::itemOptionTemplates.clear();
        RadarScreen::sparkleFrames = nullptr;
        ObjectsTest::TearDown();
    }
    // The level is the group in which the option is listed: 0 is the unlock group, higher ones are
    // equip levels.
    static std::shared_ptr<ItemOption> option(int32_t templateId, int32_t param, int8_t level) {
        auto o = std::make_shared<ItemOption>(templateId, param);
        o->activeLevel = level;
        return o;
    }
    std::string savedUnlock, savedEquip;
};

TEST_F(MemberEntryTest, TheDescriptionGroupsOptionsByLevelAndColoursThoseInForce) {
    const std::string head = "\n|6|Old friend\n--";
    const std::string unlockHeader = "\n|6|2|--Unlock--";
    // Equip groups start at level 1; level 0 has the unlock header above instead.
    auto equipHeader = [](int lv) { return "\n|6|2|--Equip Lv." + std::to_string(lv) + "--"; };
    struct Row {
        const char* name;
        std::vector<std::shared_ptr<ItemOption>> options;
        // These go to setValueA and setValueB, which the description reads as the card's level and
        // whether it is in use.
        int8_t level, inUse;
        std::string expected;
    };
    // Groups are listed from level 0 upwards until one has no options, so options at 0 and 2 show
    // only the first group. The unlock group is in colour 1 once the level is at least 1, even
    // when the card is not in use; an equip group needs the card in use and its own level reached.
    // A group whose texts are all empty loses its header too.
    const Row rows[] = {
        {"no options", {}, 1, 1, head},
        {"a gap at level 1 ends the list", {option(0, 10, 0), option(1, 5, 2)}, 2, 1,
         head + unlockHeader + "\n|1|1|+10 HP"},
        {"locked: everything in colour 2", {option(0, 10, 0), option(1, 5, 1)}, 0, 1,
         head + unlockHeader + "\n|2|1|+10 HP" + equipHeader(1) + "\n|2|1|+5% damage"},
        {"unlocked, not in use", {option(0, 10, 0), option(1, 5, 1)}, 3, 0,
         head + unlockHeader + "\n|1|1|+10 HP" + equipHeader(1) + "\n|2|1|+5% damage"},
        {"in use at level 2",
         {option(0, 10, 0), option(1, 5, 1), option(1, 7, 2), option(0, 9, 3)},
         2,
         1,
         head + unlockHeader + "\n|1|1|+10 HP" + equipHeader(1) + "\n|1|1|+5% damage" + equipHeader(2) +
             "\n|1|1|+7% damage" + equipHeader(3) + "\n|2|1|+9 HP"},
        {"empty option texts are left out", {option(2, 1, 0), option(0, 4, 0), option(2, 1, 1)}, 1, 1,
         head + unlockHeader + "\n|1|1|+4 HP"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MemberEntry card;
        card.setInfo(12, 1, 400, 2, 0, -1, "Friend", "Old friend", nullptr, r.options);
        card.setValueA(r.level);
        card.setValueB(r.inUse);
        EXPECT_EQ(card.buildDescription(), r.expected);
        ASSERT_TRUE(card.popup);
        EXPECT_EQ(card.popup->life, 10000000);
    }
}

TEST_F(MemberEntryTest, CardsAreFoundByIdAndTheirFiguresMade) {
    Vector<std::shared_ptr<MemberEntry>> list;
    // The id 8 appears twice so that the search can be seen to return the first match.
    for (int32_t id : {3, 8, 8}) {
        auto card = std::make_shared<MemberEntry>();
        // Only the card with id 3 gets a monster template; -1 means no monster, and its figure
        // stays null.
        card->setInfo(id, list.size() + 1, 0, 0, 0, id == 3 ? 17 : -1, "", "", nullptr, {});
        list.addElement(card);
    }
    EXPECT_EQ(MemberEntry::findById(&list, 8), list.elementAt(1));
    EXPECT_EQ(MemberEntry::findById(&list, 9), nullptr);
    // A missing list is accepted and gives the same result as an id that is not found.
    EXPECT_EQ(MemberEntry::findById(nullptr, 8), nullptr);
    ASSERT_TRUE(list.elementAt(0)->shownMonster);
    EXPECT_EQ(list.elementAt(0)->shownMonster->templateId, 17);
    EXPECT_EQ(list.elementAt(1)->shownMonster, nullptr);

    const std::shared_ptr<Char> c = MemberEntry::createChar(10, 11, 12, 13);
    EXPECT_EQ(std::vector<int32_t>({c->head, c->body, c->leg, c->bag}), std::vector<int32_t>({10, 11, 12, 13}));
}

TEST_F(MemberEntryTest, ACharacterCardPaintsItsBodyFrameByFrame) {
    std::vector<int32_t> frames;
    MemberEntry card;
    card.setInfo(1, 1, 0, 0, 1, -1, "", "", MemberEntry::createChar(1, 2, 3, 4), {});
    GraphicsContext g;
    for (int i = 0; i < 11; ++i) {
        card.paintEntry(g, 50, 60);
        // Read after the paint, which has already moved the index on; this is why the first run
        // has four zeros while the run of ones has five. The game tick stands still here, so the
        // figure advances by paints and not by the clock.
        frames.push_back(card.frames[static_cast<size_t>(card.frameIndex)]);
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0}));
}

TEST_F(MemberEntryTest, AMonsterCardAsksForMissingDataAtMostEvery1500Ms) {
    // Creates templates 0 to 2, which leaves 40 and -4 outside the table for the rows without a
    // figure.
    loadTemplates(3);
    struct Row {
        const char* name;
        int32_t templateId;
        std::vector<int64_t> clocks;
        size_t requests;
    };
    // The wait must be longer than 1500 ms: 11500 - 10000 is exactly 1500 and asks nothing, 11501
    // asks again. The last request time starts at 0, so a paint at clock 0 does not ask and only
    // the one at 1501 does.
    const Row rows[] = {
        {"asked once within 1.5 s", 2, {10000, 10500, 11499, 11500}, 1},
        {"asked again after 1.5 s", 2, {10000, 11501, 13002}, 3},
        {"the clock at the first ask", 2, {0, 1501}, 1},
        {"outside the table: no figure", 40, {10000, 20000}, 0},
        {"negative id: no figure", -4, {10000, 20000}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        main->sent.clear();
        // Cleared along with the sent messages so that no template counts as already loaded from
        // an earlier row.
        Monster::loadedTemplateIds.removeAllElements();
        MemberEntry card;
        card.setInfo(1, 1, 0, 0, 0, r.templateId, "", "", nullptr, {});
        GraphicsContext g;
        for (int64_t t : r.clocks) {
            // The data asked for has not arrived: the template holds none again.
            if (r.templateId >= 0 && r.templateId < 3) templateData(r.templateId) = nullptr;
            GameCanvas::coarseTime = t;
            card.paintEntry(g, 0, 0);
        }
        EXPECT_EQ(requests(11).size(), r.requests);
    }
    // Loaded data is painted and asks for nothing.
    main->sent.clear();
    auto reader = std::make_shared<EffectDataReader>();
    reader->image = Image::createImage(4, 4);
    templateData(1) = reader;
    MemberEntry card;
    card.setInfo(1, 1, 0, 0, 0, 1, "", "", nullptr, {});
    // Far past the waiting time, so it is the loaded data and not the clock that keeps the card
    // from asking.
    GameCanvas::coarseTime = 50000;
    GraphicsContext g;
    card.paintEntry(g, 0, 0);
    EXPECT_TRUE(requests(11).empty());
}

TEST_F(MemberEntryTest, ACompleteCardSparklesUntilEachSparkleHasRunItsFrames) {
    // The strip has the frames 0 to 2, so the frame number 3 reached by the counter has no picture
    // and marks the end.
    auto strip = std::make_shared<FrameStrip>(Image::createImage(8, 24), 8, 8);   // 3 frames
    RadarScreen::sparkleFrames = strip;
    struct Row {
        const char* name;
        int8_t amount, maxAmount;
        bool sparkles;
    };
    // A card is complete when the amount equals the maximum, which makes 0 of 0 complete as well.
    for (const Row& r : {Row{"3 of 5", 3, 5, false}, Row{"5 of 5", 5, 5, true}, Row{"0 of 0", 0, 0, true}}) {
        SCOPED_TRACE(r.name);
        MemberEntry card;
        card.setPair(r.amount, r.maxAmount);
        GraphicsContext g;
        GameCanvas::gameTick = 0;
        card.paintMembers(g, 100, 100);
        if (!r.sparkles) {
            EXPECT_EQ(card.sparkles.size(), 0);
            continue;
        }
        const int32_t n = card.sparkles.size();
        // The number of sparkles and their places vary from run to run, so only their ranges are
        // checked: one to four sparkles, with both coordinates from 5 to 24.
        ASSERT_GE(n, 1);
        ASSERT_LT(n, 5);
        for (const auto& s : card.sparkles) {
            EXPECT_GE(s->x, 5);
            EXPECT_LT(s->x, 25);
            EXPECT_GE(s->y, 5);
            EXPECT_LT(s->y, 25);
        }
        // Frame = tick / 3 mod 4: frame 3 ends a sparkle; the longest delay is 3 x 7 paints.
        for (int frame = 0; frame < 40 && card.sparkles.size() > 0; ++frame) {
            // Stepping the tick by 3 gives 0, 3, 6, 9 and so the frames 0 to 3 in four paints. The
            // longest delay of 21 paints and one such round make 25, within the limit of 40.
            GameCanvas::gameTick = frame * 3 % 12;
            card.paintMembers(g, 100, 100);
        }
        EXPECT_EQ(card.sparkles.size(), 0);
    }
}

}  // namespace
