// The own clan, its members and board, other clans' members, search results and the emblem
// catalogue, as the server's clan messages set them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/FormatUtil.h"
#include "hero_fixture.h"
#include "panel/ListPanel.h"
#include "ui/ChatPopup.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/objects/EffectFrameSet.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/PanelTextEntry.h"

namespace herotest {
namespace {

constexpr int32_t kHero = 1;
constexpr int32_t kMate = 7;

// A clan member of the wire: the own clan's long form has the personal capsules.
Payload& member(Payload& p, int32_t id, int8_t role, const std::string& name, bool longForm) {
    // The order on the wire is id, head, legs, body, name, role, power, three ints and the join
    // time. The last of the three ints, 5, is the clan capsules.
    p.intv(id).shortv(30).shortv(31).shortv(32).utf(name).byte(role).utf("9k").intv(3).intv(4).intv(5);
    // The extra int sits before the join time, so a reader that expects the wrong form would take
    // 6 for the time or run past the end of the record.
    if (longForm) p.intv(6);
    // Returning the same payload lets calls be nested. A temporary passed in lives only to the end
    // of the full expression, so callers take bytes() within it.
    return p.intv(120);
}

// Kind 0. The fields up to the time, here 50, are common to the three kinds; a chat line then adds
// its text and a style byte.
Payload& chatEntry(Payload& p, int32_t id, const std::string& text, int32_t from = kMate) {
    return p.byte(0).intv(id).intv(from).utf("Bo").byte(2).intv(50).utf(text).byte(1);
}

// Kind 1. After the common fields come the beans received, the beans needed and a flag that asks
// for the entry to go to the top, which also decides whether the alert is raised.
Payload& beanEntry(Payload& p, int32_t id, int32_t from, int8_t received, int8_t needed, int8_t top = 0) {
    return p.byte(1).intv(id).intv(from).utf("Bo").byte(2).intv(50).byte(received).byte(needed).byte(top);
}

// Kind 2 ends after the common fields and has nothing of its own.
Payload& joinEntry(Payload& p, int32_t id) { return p.byte(2).intv(id).intv(kMate).utf("Cy").byte(2).intv(50); }

// The same, each as a payload of its own.
Payload chatEntry(Payload&& p, int32_t id, const std::string& text) { return chatEntry(p, id, text); }
// Takes a temporary and returns by value, so the result does not refer to a payload that is gone.
// Inside, p is a named variable and therefore an lvalue, so the call picks the overload above and
// not this one again.
Payload beanEntry(Payload&& p, int32_t id, int32_t from, int8_t received, int8_t needed, int8_t top = 0) {
    return beanEntry(p, id, from, received, needed, top);
}
Payload joinEntry(Payload&& p, int32_t id) { return joinEntry(p, id); }

// -53 for clan 44 with the given members (long form); the board count and entries follow.
Payload myClan(const std::vector<int32_t>& memberIds, int8_t role = 0) {
    Payload p;
    // The emblem id 200 does not fit a signed byte, where it would read as -56, so the check for
    // 200 proves an unsigned read. The member count is a single byte and has to match the records
    // added below.
    p.intv(44).utf("Oaks").utf("Grow").byte(200).utf("1M").utf("Al").byte(static_cast<int32_t>(memberIds.size()));
    p.byte(30).byte(role).intv(900).byte(3);
    for (int32_t id : memberIds) member(p, id, 2, "m" + std::to_string(id), true);
    // Ends before the board count, so a caller appends that itself or leaves it out on purpose.
    // The length for one member also marks where the second begins: 10 bytes more, an int and
    // three shorts, cut that record just before its name.
    return p;
}

// Ids from front to back, so the checks cover the order as well as the contents.
std::vector<int32_t> boardIds() {
    std::vector<int32_t> out;
    for (const auto& m : PanelTextEntry::messages) out.push_back(m->id);
    return out;
}

// A null list and an empty one both give an empty result, so a case that cares about the
// difference checks the pointer itself. A null slot shows as -1.
std::vector<int32_t> memberIds(const std::shared_ptr<Vector<std::shared_ptr<LabelLookup>>>& list) {
    std::vector<int32_t> out;
    if (list)
        for (const auto& m : *list) out.push_back(m ? m->memberId : -1);
    return out;
}

class ClanMessagesTest : public HeroHandlerTest {
protected:
    void SetUp() override {
        HeroHandlerTest::SetUp();
        fresh();
    }
    // The board and the emblem catalogue are static and would carry their entries into the next
    // test.
    void TearDown() override {
        PanelTextEntry::messages.removeAllElements();
        EffectFrameSet::emblems.removeAllElements();
        GameCanvas::currentScreen = nullptr;
        HeroHandlerTest::TearDown();
    }
    // What the clan tab's buttons hold until a layout of the clan tab sets them.
    static GamePanel::LabelSet unlaid() { return {{"not laid out"}}; }
    // Tells whether a layout replaced the placeholder labels, not how many times: two layouts
    // still give 1.
    int laidOut() const { return panel->clanButtonLabels != unlaid() ? 1 : 0; }
    // Sets the common starting point: no clan, role 2, no member lists and no view on. "old" in
    // the subtitle and the placeholder labels are markers that show whether a message touched
    // them.
    void fresh() {
        hero->charId = kHero;
        hero->clan = nullptr;
        hero->clanRole = 2;
        PanelTextEntry::messages.removeAllElements();
        EffectFrameSet::emblems.removeAllElements();
        WorldScreen::clanMessageAlert = false;
        GameCanvas::currentScreen = world;
        panel->clanMembers = nullptr;
        panel->clanMembersOther = nullptr;
        panel->clanList.clear();
        panel->clanSubtitle = "old";
        panel->clanViewList = panel->clanViewMembers = panel->clanViewMessages = false;
        panel->type = 0;
        panel->isShown = false;
        panel->clanButtonLabels = unlaid();
        panel->currentTab = 0;
        panel->rowCount = 0;
        panel->detailPopup = nullptr;
        TopNotice::isShown = true;
        main->sent.clear();
    }
    // Puts the hero in a clan whose members have only an id. Their names stay empty, which lets a
    // case see that a record was not replaced.
    std::shared_ptr<InfoRecord> clanWith(std::vector<int32_t> ids) {
        auto clan = std::make_shared<InfoRecord>();
        hero->clan = clan;
        panel->clanMembers = std::make_shared<Vector<std::shared_ptr<LabelLookup>>>();
        for (int32_t id : ids) {
            auto m = std::make_shared<LabelLookup>();
            m->memberId = id;
            panel->clanMembers->addElement(m);
        }
        return clan;
    }
    // Throws on a missing id, so the test fails at once and no null is read. The reference is good
    // only while the board still holds that entry.
    const PanelTextEntry& entry(int32_t id) const {
        for (const auto& m : PanelTextEntry::messages)
            if (m->id == id) return *m;
        throw std::out_of_range("no board entry");
    }
};

TEST_F(ClanMessagesTest, OwnClanReadsItsRecordMembersAndBoardInServerOrder) {
    Payload p = myClan({kHero, kMate}, 1);
    // The board count, which myClan() leaves to the caller.
    p.byte(2);
    chatEntry(beanEntry(p, 11, kMate, 1, 3), 12, "hi");
    // An entry already on the board. The loaded entries are placed behind it in the order sent,
    // giving 0, 11, 12, whereas a single new message goes in front.
    PanelTextEntry::add(std::make_shared<PanelTextEntry>(), -1, false);   // id 0 stays first
    // Without a clan view turned on the tab would not be laid out again, as the case with no view
    // on shows.
    panel->clanViewMessages = true;
    dispatch(-53, p.bytes());

    ASSERT_TRUE(hero->clan);
    const InfoRecord& c = *hero->clan;
    EXPECT_EQ(c.clanId, 44);
    EXPECT_EQ(c.name, "Oaks");
    EXPECT_EQ(c.slogan, "Grow");
    EXPECT_EQ(c.emblemId, 200);
    EXPECT_EQ(c.leaderName, "Al");
    EXPECT_EQ(c.memberCount, 2);
    EXPECT_EQ(c.maxMembers, 30);
    EXPECT_EQ(c.clanValue, 900);
    EXPECT_EQ(c.level, 3);
    EXPECT_EQ(hero->clanRole, 1);
    EXPECT_EQ(memberIds(panel->clanMembers), (std::vector<int32_t>{kHero, kMate}));
    const LabelLookup& m = *panel->clanMembers->elementAt(1);
    // The shorts 30, 31 and 32 are head, legs and body, in that order; the different values would
    // reveal a swap.
    EXPECT_EQ(m.headPart, 30);
    EXPECT_EQ(m.legPart, 31);
    EXPECT_EQ(m.bodyPart, 32);
    EXPECT_EQ(m.power, "9k");
    EXPECT_EQ(m.clanCapsules, 5);
    EXPECT_EQ(m.personalCapsules, 6);
    EXPECT_EQ(m.joinDate, FormatUtil::formatTimeLeft(120));
    EXPECT_EQ(boardIds(), (std::vector<int32_t>{0, 11, 12}));
    // The time on the wire is an offset: 50 is stored as 1000000050.
    EXPECT_EQ(entry(12).time, 50 + 1000000000LL);
    EXPECT_EQ(entry(12).lines, (std::vector<std::string>{"hi"}));
    EXPECT_EQ(entry(12).textStyle, 1);
    EXPECT_EQ(laidOut(), 1);
    EXPECT_FALSE(TopNotice::isShown);
}

TEST_F(ClanMessagesTest, EdgeCases) {
    auto members = [] { return std::make_shared<Vector<std::shared_ptr<LabelLookup>>>(); };
    const std::vector<MessageCase> cases{
        {"no clan empties the board and both lists and relays the tab on the world screen",
         [&] {
             // Both lists and the board hold something beforehand, so a size of 0 afterwards means
             // that they were emptied.
             clanWith({kHero});
             panel->clanMembersOther = members();
             panel->clanMembersOther->addElement(std::make_shared<LabelLookup>());
             PanelTextEntry::add(std::make_shared<PanelTextEntry>(), -1, false);
         },
         -53, Payload().intv(-1).bytes(),
         [&] {
             EXPECT_FALSE(hero->clan);
             EXPECT_EQ(PanelTextEntry::messages.size(), 0);
             // The lists stay in place with no elements; they are not set to null, and the check
             // reads them through their pointers.
             EXPECT_EQ(panel->clanMembers->size(), 0);
             EXPECT_EQ(panel->clanMembersOther->size(), 0);
             EXPECT_EQ(laidOut(), 1);
         }},
        {"no clan off the world screen does not relay", [] { GameCanvas::currentScreen = nullptr; }, -53,
         Payload().intv(-1).bytes(), [&] { EXPECT_EQ(laidOut(), 0); }},
        {"own clan with no view on is not relaid", [] {}, -53, myClan({}).byte(0).bytes(),
         [&] {
             ASSERT_TRUE(hero->clan);
             // The clan itself is taken over even though the tab is left alone.
             EXPECT_EQ(laidOut(), 0);
         }},
        {"own clan cut inside its members keeps those read", [] {}, -53,
         myClan({kHero, kMate}).cut(myClan({kHero}).bytes().size() + 10),
         [&] { EXPECT_EQ(memberIds(panel->clanMembers), (std::vector<int32_t>{kHero})); }},
        {"member added in the short form without a list", [] {}, -52,
         member(Payload().byte(0), kMate, 2, "Bo", false).bytes(),
         [&] {
             // fresh() left no list, so adding a member has to create one first. The short form
             // has no personal capsules, and they stay 0.
             EXPECT_EQ(memberIds(panel->clanMembers), (std::vector<int32_t>{kMate}));
             EXPECT_EQ(panel->clanMembers->elementAt(0)->personalCapsules, 0);
             EXPECT_EQ(laidOut(), 1);
         }},
        {"member removed by index",
         [&] {
             clanWith({kHero, kMate});
             panel->clanViewMembers = true;   // the member view counts its rows
             // A deliberately stale value. It must become the count for the members that remain.
             panel->rowCount = 4;
         },
         -52,
         Payload().byte(1).byte(0).bytes(),
         [&] {
             EXPECT_EQ(memberIds(panel->clanMembers), (std::vector<int32_t>{kMate}));
             // The member view has two rows besides its members, so the one member left gives 3.
             EXPECT_EQ(panel->rowCount, 3);
             EXPECT_EQ(laidOut(), 1);
         }},
        {"removal past the list is a caught failure", [&] { clanWith({kHero}); panel->rowCount = 4; }, -52,
         Payload().byte(1).byte(1).bytes(),
         [&] {
             // The list has one member, so index 1 is just past the end. The failure comes before
             // the row count and the layout are touched, and both keep their earlier values.
             EXPECT_EQ(memberIds(panel->clanMembers), (std::vector<int32_t>{kHero}));
             EXPECT_EQ(panel->rowCount, 4);
             EXPECT_EQ(laidOut(), 0);
         }},
        {"negative removal index is a caught failure", [&] { clanWith({kHero}); }, -52,
         Payload().byte(1).byte(-1).bytes(),
         [&] { EXPECT_EQ(memberIds(panel->clanMembers), (std::vector<int32_t>{kHero})); }},
        {"removal without a list is a caught failure", [] {}, -52, Payload().byte(1).byte(0).bytes(),
         [&] {
             // A removal does not create the list, unlike an addition.
             EXPECT_FALSE(panel->clanMembers);
             EXPECT_EQ(laidOut(), 0);
         }},
        {"own record replaced changes the hero's role, in place", [&] { clanWith({kMate, kHero, 9}); }, -52,
         member(Payload().byte(2), kHero, 1, "Me", false).bytes(),
         [&] {
             // The record carries the hero's own id, so its role 1 also replaces the role 2 held
             // by the hero.
             EXPECT_EQ(hero->clanRole, 1);
             // The order is unchanged: the record takes the slot of the old one and does not move
             // to the end.
             EXPECT_EQ(memberIds(panel->clanMembers), (std::vector<int32_t>{kMate, kHero, 9}));
             EXPECT_EQ(panel->clanMembers->elementAt(1)->name, "Me");
             EXPECT_EQ(laidOut(), 0);
         }},
        {"replacement of an unknown id changes nothing", [&] { clanWith({kMate}); }, -52,
         member(Payload().byte(2), 99, 0, "X", false).bytes(),
         [&] {
             // The name is still empty, so the record for id 99 did not overwrite the only member.
             // Its role 0 does not reach the hero either.
             EXPECT_EQ(panel->clanMembers->elementAt(0)->name, "");
             EXPECT_EQ(hero->clanRole, 2);
         }},
        {"another clan's members show personal capsules 0 in the member view",
         [&] { panel->clanViewList = true; }, -50,
         member(member(Payload().byte(2), 3, 0, "A", false), 4, 2, "B", false).bytes(),
         [&] {
             // These go to the separate list for other clans, not to the own clan's members.
             EXPECT_EQ(memberIds(panel->clanMembersOther), (std::vector<int32_t>{3, 4}));
             EXPECT_EQ(panel->clanMembersOther->elementAt(1)->personalCapsules, 0);
             // The message also switches the panel from the search list to the members, whose two
             // entries and two further rows give 4.
             EXPECT_TRUE(panel->clanViewMembers);
             EXPECT_FALSE(panel->clanViewList);
             EXPECT_EQ(panel->rowCount, 4);
             EXPECT_EQ(laidOut(), 1);
         }},
        {"a negative member count reads none", [] {}, -50, Payload().byte(-3).bytes(),
         [&] {
             EXPECT_EQ(memberIds(panel->clanMembersOther), std::vector<int32_t>{});
             // No members are read, which leaves the two fixed rows.
             EXPECT_EQ(panel->rowCount, 2);
         }},
        {"search with no result", [&] { panel->clanViewMembers = true; }, -47, Payload().byte(0).bytes(),
         [&] {
             // Here the switch goes the other way, from the members to the search list, and the
             // subtitle carries the result.
             EXPECT_EQ(panel->clanSubtitle, UiText::canNotFindClan);
             EXPECT_TRUE(panel->clanList.empty());
             EXPECT_TRUE(panel->clanViewList);
             EXPECT_FALSE(panel->clanViewMembers);
             EXPECT_EQ(laidOut(), 1);
         }},
        {"search cut inside the second record keeps an empty slot", [] {}, -47,
         Payload().byte(2).intv(5).utf("A").utf("s").byte(1).utf("p").utf("L").byte(3).byte(9).intv(77).intv(6).bytes(),
         [&] {
             // The list is sized from the count before the records are read. The second record
             // ends after its id 6, so its slot exists but stays null, and code that walks this
             // list has to allow for that.
             ASSERT_EQ(panel->clanList.size(), 2u);
             ASSERT_TRUE(panel->clanList[0]);
             EXPECT_EQ(panel->clanList[0]->clanId, 5);
             EXPECT_EQ(panel->clanList[0]->birthday, 77);
             EXPECT_EQ(panel->clanList[0]->maxMembers, 9);
             EXPECT_FALSE(panel->clanList[1]);
             // The cut ends the handling before the layout.
             EXPECT_EQ(laidOut(), 0);
         }},
        {"a negative search count ends after the banner", [&] { panel->clanList.push_back(nullptr); }, -47,
         Payload().byte(-1).bytes(),
         [&] {
             // The banner is hidden first and the count is judged afterwards. The slot placed in
             // the setup and the subtitle "old" both survive, so the earlier results are not
             // cleared.
             EXPECT_FALSE(TopNotice::isShown);
             EXPECT_EQ(panel->clanList.size(), 1u);
             EXPECT_EQ(panel->clanSubtitle, "old");
             EXPECT_EQ(laidOut(), 0);
         }},
        {"own emblem without a clan is a caught failure", [] {}, -46, Payload().byte(4).byte(9).utf("s").bytes(),
         [&] { EXPECT_FALSE(hero->clan); }},
        {"own emblem and slogan", [&] { clanWith({}); }, -46, Payload().byte(4).byte(250).utf("New").bytes(),
         [&] {
             // 250 would be -6 as a signed byte, so the emblem id has to be read unsigned here
             // too.
             EXPECT_EQ(hero->clan->emblemId, 250);
             EXPECT_EQ(hero->clan->slogan, "New");
         }},
        {"catalogue without a clan asks for new emblems and opens no picker",
         [] { EffectFrameSet::emblems.addElement(std::make_shared<EffectFrameSet>()); }, -46,
         Payload().byte(1).byte(2).byte(200).utf("Star").intv(10).intv(1).byte(200).utf("Sun").intv(20).intv(2).bytes(),
         [&] {
             // The catalogue held one emblem before, and the payload lists id 200 twice. One entry
             // is left, with the second record's name "Sun" and price 20, so the later record
             // wins.
             ASSERT_EQ(EffectFrameSet::emblems.size(), 1);
             const EffectFrameSet& e = *EffectFrameSet::emblems.elementAt(0);
             EXPECT_EQ(e.id, 200);
             EXPECT_EQ(e.name, "Sun");
             EXPECT_EQ(e.goldPrice, 20);
             EXPECT_EQ(sentOf(-62).size(), 1u);
             // The picker may not have been created at all, so the pointer is tested before its
             // flag.
             EXPECT_FALSE(panel->listPanel && panel->listPanel->isShown);
         }},
        {"catalogue with a clan opens the picker", [&] { clanWith({}); }, -46, Payload().byte(3).byte(0).bytes(),
         [&] { ASSERT_TRUE(panel->listPanel); EXPECT_TRUE(panel->listPanel->isShown); }},
        {"catalogue cut short keeps the emblems read", [] {}, -46,
         Payload().byte(1).byte(2).byte(5).utf("A").intv(1).intv(1).byte(6).bytes(),
         [&] { EXPECT_EQ(EffectFrameSet::emblems.size(), 1); }},
    };
    runCases(cases, [this] { fresh(); });
}

TEST_F(ClanMessagesTest, BoardMessagesTheirButtonsAndTheAlert) {
    // No actions at all is std::nullopt, which differs from an empty list of buttons.
    struct Case {
        const char* what;
        int8_t role;
        Bytes payload;
        std::optional<std::vector<std::string>> actions;
        bool alert;
    };
    // A bean request gets a donate button only if it is another's and still open: 1 of 5 does, 5
    // of 5 does not. A join request gets buttons, and raises the alert, only for role 0. A bean
    // request raises the alert only when it goes to the top.
    const std::vector<Case> cases{
        {"chat line", 2, chatEntry(Payload(), 5, "hello").bytes(), std::nullopt, true},
        {"own bean request", 2, beanEntry(Payload(), 5, kHero, 1, 5).bytes(), std::nullopt, false},
        {"another's open bean request", 2, beanEntry(Payload(), 5, kMate, 1, 5).bytes(),
         std::vector<std::string>{UiText::donate}, false},
        {"another's bean request to the top", 2, beanEntry(Payload(), 5, kMate, 1, 5, 1).bytes(),
         std::vector<std::string>{UiText::donate}, true},
        {"another's filled bean request", 2, beanEntry(Payload(), 5, kMate, 5, 5).bytes(), std::nullopt, false},
        {"join request to the leader", 0, joinEntry(Payload(), 5).bytes(),
         std::vector<std::string>{UiText::cancel, UiText::receive2}, true},
        {"join request to a member", 2, joinEntry(Payload(), 5).bytes(), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // Has to follow fresh(), which sets the role back to 2.
        hero->clanRole = c.role;
        dispatch(-51, c.payload);
        // Stops before entry(5), which would throw if the message was not on the board.
        ASSERT_EQ(boardIds(), (std::vector<int32_t>{5}));
        EXPECT_EQ(entry(5).actions, c.actions);
        EXPECT_EQ(WorldScreen::clanMessageAlert, c.alert);
    }

    // The board in view, or another screen, takes the alert back.
    fresh();
    // The alert is for messages not yet seen, so it stays off while the panel shows tab 3.
    panel->isShown = true;
    panel->currentTab = 3;
    dispatch(-51, chatEntry(Payload(), 5, "seen").bytes());
    EXPECT_FALSE(WorldScreen::clanMessageAlert);
    fresh();
    GameCanvas::currentScreen = nullptr;
    dispatch(-51, chatEntry(Payload(), 5, "away").bytes());
    EXPECT_FALSE(WorldScreen::clanMessageAlert);
}

TEST_F(ClanMessagesTest, NewMessagesGoInFrontAKnownIdIsReplacedAndTheBoardKeepsTwenty) {
    // Each message goes in front of the last, so sending 1 to 20 leaves 20 first and 1 at the
    // back.
    for (int32_t id = 1; id <= 20; ++id) dispatch(-51, chatEntry(Payload(), id, "t").bytes());
    EXPECT_EQ(boardIds().front(), 20);
    EXPECT_EQ(boardIds().back(), 1);
    // The board is already full, but id 7 is known, so its entry is replaced and nothing is pushed
    // out.
    dispatch(-51, chatEntry(Payload(), 7, "again").bytes());
    EXPECT_EQ(PanelTextEntry::messages.size(), 20);
    EXPECT_EQ(entry(7).lines, (std::vector<std::string>{"again"}));
    // An unknown id on a full board drops the last entry. Id 1 goes, and 2 becomes the last.
    dispatch(-51, chatEntry(Payload(), 21, "new").bytes());
    EXPECT_EQ(PanelTextEntry::messages.size(), 20);
    EXPECT_EQ(boardIds().front(), 21);
    EXPECT_EQ(boardIds().back(), 2);

    // The clan tab is relaid while the board shows: the shown main panel on its clan tab (of
    // five) in the message view; another panel type, tab, view or a hidden panel is left alone.
    struct View {
        // The first row meets all the conditions. Each of the others breaks exactly one, so a
        // failure points to the condition that was missed.
        const char* what;
        bool shown;
        int32_t type, tab;
        size_t tabs;
        bool messages;
        int relaid;
    };
    const View views[] = {
        {"the board", true, 0, 3, 5, true, 1},       {"hidden", false, 0, 3, 5, true, 0},
        {"panel type 5", true, 5, 3, 5, true, 0},    {"another tab", true, 0, 2, 5, true, 0},
        {"the functions tab", true, 0, 3, 4, true, 0}, {"the member view", true, 0, 3, 5, false, 0},
    };
    // Goes on from 21 so that each message is new and not a replacement.
    int32_t id = 22;
    for (const View& v : views) {
        SCOPED_TRACE(v.what);
        panel->isShown = v.shown;
        panel->type = v.type;
        panel->currentTab = v.tab;
        panel->mainTabLabels.assign(v.tabs, {"tab"});
        panel->clanViewMessages = v.messages;
        // fresh() is not called between these rows, so the marker is set again by hand; otherwise
        // the first layout would count for all of them.
        panel->clanButtonLabels = unlaid();
        dispatch(-51, chatEntry(Payload(), id++, "x").bytes());
        EXPECT_EQ(laidOut(), v.relaid);
    }
}

TEST_F(ClanMessagesTest, ABeanRequestRewritesTheOpenDescriptionsLastLine) {
    auto popup = std::make_shared<ChatPopup>();
    // The last line holds the received count, which starts at 0/7 for the request that follows.
    popup->lines = {"|0|mate", "--", "|6|" + UiText::received + " 0/7"};
    panel->detailPopup = popup;
    dispatch(-51, beanEntry(Payload(), 5, kMate, 2, 7).bytes());
    // The whole last line is written anew from the received 2 and needed 7, so its "|6|" prefix
    // goes too. The lines above it are untouched.
    EXPECT_EQ(popup->lines, (std::vector<std::string>{"|0|mate", "--", UiText::received + " 2/7"}));

    // A popup without lines keeps none.
    popup->lines.clear();
    // With no last line to rewrite, the message must leave the popup empty and not add a line.
    dispatch(-51, beanEntry(Payload(), 6, kMate, 3, 7).bytes());
    EXPECT_TRUE(popup->lines.empty());
}

}  // namespace
}  // namespace herotest
