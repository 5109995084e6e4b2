// What a fired row of the clan tab and of the smaller lists opens: the menu's entries by the
// hero's and the row's state, the clan buttons' requests and inputs, and the trade rows.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "panel_fixture.h"
#include "ui/ChatInput.h"
#include "ui/TextField.h"
#include "ui/TextPopup.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/PanelTextEntry.h"

namespace paneltest {
namespace {

using Ids = std::vector<int32_t>;

// Fires single rows directly, without the panel's tick, and checks what comes out: menu entries, a
// text input, a dialog or a sent message. Most tests work on the clan tab, where inClan builds the
// member lists and sets the view flags and selectedRow and clanSelectedButton then choose the
// target. Rows 0 and 1 come before the clan's entries, so row 2 is the first member or message. A
// fire can clear the selection, which is why the tests set it again before the next one.
class RowMenuTest : public PanelTest {
protected:
    void SetUp() override {
        // The base fixture must come first, since the hero and the panel are used right after it.
        // If it fails, the macro leaves this function before they are touched.
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        closeMenu();
        // The hero's id is what marks a member or a message as his own; the tests use 100 for him
        // and other numbers for everyone else.
        hero->charId = 100;
        panel->type = 0;
        panel->currentTab = 3;
        // The message list is static and shared between tests, so it is emptied both before and
        // after a test.
        PanelTextEntry::messages.removeAllElements();
    }
    void TearDown() override {
        PanelTextEntry::messages.removeAllElements();
        PanelTest::TearDown();
    }
    static Ids menuIds() {
        Ids out;
        const std::shared_ptr<CommandMenu> menu = GameCanvas::menu;
        // A closed menu gives an empty list even if it still holds old commands, so an empty
        // result means that nothing was opened.
        if (!menu->showing) return out;
        for (int32_t i = 0; i < menu->commands.size(); ++i) out.push_back(menu->commands.elementAt(i)->actionId);
        return out;
    }
    static std::shared_ptr<LabelLookup> member(int32_t id, int8_t role) {
        auto m = std::make_shared<LabelLookup>();
        m->memberId = id;
        // A lower number is a higher rank: 0 is the leader, 1 a deputy and 2 a plain member.
        m->role = role;
        return m;
    }
    // The hero in a clan of the given members, the member view shown.
    void inClan(int8_t heroRole, std::vector<std::shared_ptr<LabelLookup>> members) {
        hero->clan = std::make_shared<InfoRecord>();
        hero->clanRole = heroRole;
        panel->clanMembers = std::make_shared<Vector<std::shared_ptr<LabelLookup>>>();
        for (auto& m : members) panel->clanMembers->addElement(m);
        // A list of another clan's members would be shown in place of the hero's own, so it is
        // removed here.
        panel->clanMembersOther = nullptr;
        panel->clanViewMembers = true;
        panel->clanViewList = panel->clanViewMessages = false;
    }
};

TEST_F(RowMenuTest, MemberEntriesFollowTheRolesAndSelf) {
    struct Case {
        const char* name;
        int8_t heroRole, memberRole;
        bool self;
        Ids ids;
    };
    // Entries beyond the lone 8000 appear when the hero's role number is lower than the member's.
    // A leader gets 5001 as well, while a deputy facing a plain member has 5002 and 5004. The
    // order of the ids is compared too.
    const Case cases[] = {
        {"leader on himself", 0, 0, true, {8000}},
        {"leader on a deputy", 0, 1, false, {8000, 5001, 5003, 5004}},
        {"leader on a member", 0, 2, false, {5002, 5001, 5004}},
        {"deputy on a member", 1, 2, false, {5002, 5004}},
        {"deputy on the leader", 1, 0, false, {8000}},
        {"deputy on a deputy", 1, 1, false, {8000}},
        {"member on the leader", 2, 0, false, {8000}},
        {"member on a member", 2, 2, false, {8000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeMenu();
        // The first member is a filler on row 2, so the one under test sits at index 1 and is
        // reached with row 3.
        inClan(c.heroRole, {member(1, 0), member(c.self ? 100 : 7, c.memberRole)});
        panel->selectedRow = 3;
        panel->fireClanTab();
        EXPECT_EQ(menuIds(), c.ids);
        ASSERT_TRUE(panel->selectedMember);
        EXPECT_EQ(panel->selectedMember->memberId, c.self ? 100 : 7);
    }
    // Another clan's members: one close entry whatever the roles.
    closeMenu();
    // The hero leads his clan and the other member has role 2, a pairing that gives three entries
    // within one clan. The single 8000 below therefore comes from the list being another clan's.
    inClan(0, {member(1, 0)});
    panel->clanMembersOther = std::make_shared<Vector<std::shared_ptr<LabelLookup>>>();
    panel->clanMembersOther->addElement(member(8, 2));
    panel->selectedRow = 2;
    panel->fireClanTab();
    EXPECT_EQ(menuIds(), Ids{8000});
    // A row past the list opens nothing.
    closeMenu();
    // The other clan's list has one member, on row 2, so row 3 would be index 1 and lies just past
    // its end.
    panel->selectedRow = 3;
    panel->fireClanTab();
    EXPECT_TRUE(menuIds().empty());
}

TEST_F(RowMenuTest, ClanButtonsByViewAndMemberCount) {
    // Message view: button 0 chats with company, a lone member switches to the members.
    inClan(2, {member(1, 0), member(100, 2)});
    // inClan leaves the member view on, so both flags are switched to get the message view.
    panel->clanViewMessages = true;
    panel->clanViewMembers = false;
    panel->selectedRow = 0;
    panel->clanSelectedButton = 0;
    panel->fireClanTab();
    ASSERT_TRUE(panel->chatInput);
    EXPECT_EQ(panel->chatInput->title, UiText::clanChat);
    EXPECT_TRUE(panel->clanViewMessages);

    inClan(0, {member(100, 0)});
    // Dropped so that the input opened by the first part cannot be mistaken for one opened here.
    panel->chatInput = nullptr;
    panel->clanViewMessages = true;
    panel->clanViewMembers = false;
    panel->selectedRow = 0;
    panel->clanSelectedButton = 0;
    panel->fireClanTab();
    EXPECT_FALSE(panel->chatInput);
    EXPECT_TRUE(panel->clanViewMembers);

    // Member view, leader alone: button 1 the slogan input, button 2 the icon request.
    inClan(0, {member(100, 0)});
    panel->selectedRow = 0;
    panel->clanSelectedButton = 1;
    panel->fireClanTab();
    ASSERT_TRUE(panel->chatInput);
    EXPECT_EQ(panel->chatInput->title, UiText::enterClansSlogan);
    // Opening the slogan input sends nothing yet, so the icon request below is the first message
    // of the test.
    EXPECT_TRUE(session->sent.empty());
    // The button before may have reset the row and the button to -1, as it does in touch mode, so
    // both are set again.
    panel->selectedRow = 0;
    panel->clanSelectedButton = 2;
    panel->fireClanTab();
    ASSERT_EQ(session->sent.size(), 1u);
    EXPECT_EQ(session->sent[0].command, -46);
}

TEST_F(RowMenuTest, TouchModeClearsTheRowAndTheButtonAfterAFire) {
    for (const bool touch : {true, false}) {
        SCOPED_TRACE(touch);
        GameCanvas::isTouch = touch;
        hero->clan = nullptr;
        panel->clanViewList = true;
        panel->selectedRow = 1;
        panel->clanSelectedButton = 0;
        panel->fireClanTab();
        // In touch mode the selection is gone after the fire; without touch it stays at row 1 and
        // button 0.
        EXPECT_EQ(panel->selectedRow, touch ? -1 : 1);
        EXPECT_EQ(panel->clanSelectedButton, touch ? -1 : 0);
    }
    // The flag is static and the last pass leaves it false, so it is set back to true for whatever
    // runs next.
    GameCanvas::isTouch = true;
}

TEST_F(RowMenuTest, ABeanRequestOfTheHeroHimselfDoesNothing) {
    inClan(2, {member(100, 2)});
    panel->clanViewMessages = true;
    panel->clanViewMembers = false;
    auto own = std::make_shared<PanelTextEntry>();
    own->type = PanelTextEntry::kBeanRequest;
    own->playerId = 100;
    own->id = 5;
    PanelTextEntry::messages.addElement(own);
    // Row 2 is the first message. The same message is fired twice and only its player id changes,
    // from the hero's 100 to 9, so the difference in what is sent comes from the owner alone.
    panel->selectedRow = 2;
    panel->clanSelectedButton = 0;
    panel->fireClanTab();
    EXPECT_TRUE(session->sent.empty());
    own->playerId = 9;
    panel->selectedRow = 2;
    panel->clanSelectedButton = 0;
    panel->fireClanTab();
    ASSERT_EQ(session->sent.size(), 1u);
    EXPECT_EQ(session->sent[0].command, -54);
}

TEST_F(RowMenuTest, SocialRowsOpenTheirMenusOnlyForARowWithSpeaker) {
    auto row = std::make_shared<TextPopup>();
    row->speaker = std::make_shared<Char>();
    panel->type = 11;
    panel->type11Rows.addElement(std::make_shared<TextPopup>());   // no speaker
    panel->type11Rows.addElement(row);
    panel->selectedRow = 0;
    panel->fireFriends();
    EXPECT_TRUE(menuIds().empty());
    // Two rows are filled, so row 5 is past the end and must open nothing, like the row without a
    // speaker.
    panel->selectedRow = 5;
    panel->fireFriends();
    EXPECT_TRUE(menuIds().empty());
    panel->selectedRow = 1;
    panel->fireFriends();
    EXPECT_EQ(menuIds(), (Ids{8001, 8002, 8004}));
    EXPECT_EQ(panel->menuRow, 1);

    closeMenu();
    panel->logLines.addElement(row);
    panel->selectedRow = 1;
    panel->fireMessages();
    EXPECT_EQ(menuIds(), (Ids{8001, 8003}));
    // In the friends list row 1 is entry 1, but the message list has one row ahead of its entries,
    // so row 1 there is entry 0.
    EXPECT_EQ(panel->menuRow, 0);
}

TEST_F(RowMenuTest, CombineAndTradeRows) {
    panel->type = 12;
    panel->currentTab = 0;
    panel->selectedRow = 0;
    panel->fireCombine();   // an empty list: not even the combine row
    EXPECT_TRUE(session->sent.empty());

    panel->type = 13;
    panel->currentTab = 1;
    panel->rowCount = 3;   // money, lock and trade rows only
    // With a finished trade still marked, the first fire on the lock row merely clears the mark.
    // It takes a second fire to lock and to send the payload 5.
    panel->tradeDone = true;
    panel->selectedRow = 1;
    panel->fireTrade();
    EXPECT_FALSE(panel->tradeDone);
    EXPECT_FALSE(panel->tradeLocked);
    EXPECT_TRUE(session->sent.empty());

    panel->selectedRow = 1;
    panel->fireTrade();
    EXPECT_TRUE(panel->tradeLocked);
    ASSERT_EQ(session->sent.size(), 1u);
    EXPECT_EQ(session->sent[0].payload, tsupport::Bytes{5});

    // The hero's side is already locked, so with the other side locked too the trade row gets as
    // far as a dialog.
    panel->tradeOtherLocked = true;
    panel->selectedRow = 2;
    panel->fireTrade();
    EXPECT_TRUE(GameCanvas::currentDialog);
    GameCanvas::currentDialog = nullptr;

    // The money row is refused while locked; unlocked it opens the money input.
    panel->selectedRow = 0;
    panel->fireTrade();
    // Passes both when no input was created and when one exists but is hidden.
    EXPECT_FALSE(panel->chatInput && panel->chatInput->isShown);
    panel->tradeLocked = false;
    panel->selectedRow = 0;
    panel->fireTrade();
    ASSERT_TRUE(panel->chatInput);
    EXPECT_EQ(panel->chatInput->title, UiText::enterMoneyToTrade);
    EXPECT_EQ(panel->chatInput->textField->maxLength, 9);
}

}  // namespace
}  // namespace paneltest
