// Rows fired and entries chosen as the player does, from the server's message to the bytes that
// go out: the item, clan and ranking rows name what the player chose, and the skills rows, the
// typed count of the bag beside a shop and the settings row of a guest reach their ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "handler/GameMessageHandler.h"
#include "net/NetMessage.h"
#include "panel_fixture.h"
#include "screens/LoginScreen.h"
#include "support/WireBytes.h"
#include "ui/ChatInput.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/TaskInfo.h"

namespace paneltest {
namespace {

using tsupport::Bytes;
using tsupport::int16;
using tsupport::int32;
using tsupport::utf;
using tsupport::operator+;

constexpr int32_t kWorn = 2;    // worn slots ahead of the bag rows
// The ids differ from each other and from the row numbers used, so a payload shows whether an id
// or an index was sent.
constexpr int32_t kHeroId = 1, kMateId = 7, kListedId = 777;

// Drives the panel from both ends: receive() feeds a server message through the real handler,
// choose() and fireRow() act for the player, and sentOf() reads the requests that result.
class PanelRoadTest : public PanelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        // The width and the login screen are class-wide values that the tests change, so they are
        // saved here and restored in TearDown.
        savedWidth = GamePanel::panelWidth;
        savedLogin = GameCanvas::loginScreen;
        GamePanel::panelWidth = 176;
        hero->status = Char::STATUS_STAND;
        hero->charId = kHeroId;
        hero->discipleMenuFlag = false;
        hero->bodyItems.assign(kWorn, nullptr);
        closeMenu();
    }
    void TearDown() override {
        GamePanel::panelWidth = savedWidth;
        GameCanvas::loginScreen = savedLogin;
        PanelTest::TearDown();
    }

    static void receive(int8_t command, const Bytes& payload) {
        GameMessageHandler::getInstance()->onMessage(std::make_shared<NetMessage>(command, payload));
    }
    // The entry of the open menu that carries the action, chosen as a tap on it does.
    static bool choose(int32_t actionId) {
        // The local pointer keeps the menu alive while perform() runs, even if the command
        // replaces GameCanvas::menu.
        const std::shared_ptr<CommandMenu> menu = GameCanvas::menu;
        for (int32_t i = 0; menu->showing && i < menu->commands.size(); ++i) {
            const std::shared_ptr<Command> c = menu->commands.elementAt(i);
            if (c && c->actionId == actionId) {
                c->perform();
                // Leaves at the first match, so the loop does not go on over a list the command
                // may have changed. A hidden menu or a missing action gives false, which the
                // callers check.
                return true;
            }
        }
        return false;
    }
    // A potion stack of five in bag slot 0, the one bag row after the worn rows.
    std::shared_ptr<ItemInstance> bagStack() {
        auto stack = makeItem(kPotion, "Dau");
        stack->quantity = 5;
        // The slot index is what requests name, as the last byte 0 of {1, 1, 0}, while the panel
        // row is 2 because the worn slots come first.
        stack->slotIndex = 0;
        hero->bagItems = {stack};
        return stack;
    }
    // The clan tab's button with that label tapped.
    static void tapClanButton(GamePanel& p, const TextList& label) {
        const auto& labels = p.clanButtonLabels;
        const auto at = std::find(labels.begin(), labels.end(), label);
        // The button set depends on the view and the members, so a label missing from it fails
        // here instead of firing some other button.
        ASSERT_NE(at, labels.end());
        // The clan buttons share row 0, and clanSelectedButton picks among them: in the set of
        // messages, slogan and icon, the slogan is button 1.
        p.selectedRow = 0;
        p.clanSelectedButton = static_cast<int32_t>(at - labels.begin());
        p.fireRow();
    }
    // The hero leading a clan of these members, as -53 left it, its tab open on the member view.
    void leadOnTheMemberView(const std::vector<int32_t>& ids) {
        auto clan = std::make_shared<InfoRecord>();
        clan->name = "Oaks";
        clan->memberCount = static_cast<int32_t>(ids.size());
        hero->clan = clan;
        // Role 0 is the leader, which decides the buttons offered.
        hero->clanRole = 0;
        panel->clanMembers = std::make_shared<Vector<std::shared_ptr<LabelLookup>>>();
        for (const int32_t id : ids) {
            auto m = std::make_shared<LabelLookup>();
            m->memberId = id;
            panel->clanMembers->addElement(m);
        }
        panel->mainTabLabels = panel->tabLabelsByType[0] = UiText::mainTabsWithClan;
        panel->lastTabByType[0] = 3;
        panel->openMain();
        // The member view is reached by its button and not by setting the flag, so its buttons are
        // those the panel itself builds.
        tapClanButton(*panel, UiText::memberList);
        ASSERT_TRUE(panel->clanViewMembers);
    }
    // -52's join of a member in the short form.
    static Bytes joinOf(int32_t id) {
        // The leading 0 marks a join, where the removal used below starts with 1. The handler
        // reads the fields in sequence, so their order and widths must match what it expects.
        return Bytes{0} + int32(id) + int16(30) + int16(31) + int16(32) + utf("Bo") + Bytes{2} + utf("9k") +
               int32(3) + int32(4) + int32(5) + int32(120);
    }

    // A stack of five in the bag beside a plain shop: "Sử dụng nhiều", 3 typed and sent, and the
    // uses that follow, one per world tick as the world screen runs the main panel's timer.
    void useThreeFromTheBagBesideAShop() {
        // At this width the bag opens as a second panel beside the shop, which is what this
        // scenario needs.
        sizeCanvas(400, 320);
        bagStack();
        receive(-44, Bytes{0, 1} + utf("x") + Bytes{1} + int16(-1));   // one tab with one empty slot
        const std::shared_ptr<GamePanel> bag = GameCanvas::panel2;
        ASSERT_TRUE(bag);
        ASSERT_EQ(panel->type, 1);
        bag->selectedRow = kWorn;
        bag->fireRow();
        ASSERT_TRUE(choose(90001));
        // The count is typed into the bag panel's own input, but the uses are run by the main
        // panel's timer, so the count has to cross from one panel to the other.
        const std::shared_ptr<ChatInput> input = bag->chatInput;
        ASSERT_TRUE(input && input->isShown && input->left);
        input->textField->setText("3");
        input->left->perform();
        EXPECT_FALSE(input->isShown);
        // Five ticks for three uses: the two spare ones would expose a timer that does not stop at
        // the typed count.
        for (int32_t tick = 0; tick < 5; ++tick) {
            engine::Clock::advance(11);
            if (GameCanvas::panel->useManyActive) GameCanvas::panel->updateTimer();
        }
        const std::vector<tsupport::Sent> uses = sentOf(-43);
        ASSERT_EQ(uses.size(), 3u);
        // Compared with the throw-away payload {1, 1, 0}, the first byte is 0 for use and 1 for
        // throw. The second is 1 for the bag, and the last is the slot.
        for (const tsupport::Sent& use : uses) EXPECT_EQ(use.payload, (Bytes{0, 1, 0}));
        EXPECT_FALSE(GameCanvas::panel->useManyActive);
    }

    int32_t savedWidth = 0;
    std::shared_ptr<LoginScreen> savedLogin;
};

TEST_F(PanelRoadTest, ChosenEntriesNameWhatThePlayerChose) {
    struct Case {
        const char* what;
        // The actions capture the fixture, so they need std::function; a plain function pointer
        // could not hold them.
        std::function<void()> act;
        int command;
        bool sent;       // one request of that command, else none
        Bytes payload;
    };
    const Case cases[] = {
        {"Bỏ ra on the box view's bag tab in remove mode throws the bag item away",
         [this] {
             bagStack();
             panel->openBox();
             panel->boxRemoveMode = true;
             // On the narrow screen the bag is the box view's second tab. The tab is switched by
             // hand, so the bag rows must be laid out before one is fired.
             panel->currentTab = 1;
             panel->layoutBagList();
             panel->selectedRow = kWorn;
             panel->fireRow();
             EXPECT_TRUE(choose(2003));
         },
         -43, true, Bytes{1, 1, 0}},
        {"Bỏ ra on the bag beside the box in remove mode throws the bag item away",
         [this] {
             sizeCanvas(400, 320);
             bagStack();
             panel->openBox();
             // The mode is set on the main panel while the row is fired on the second one, so the
             // bag has to take it from its neighbour.
             panel->boxRemoveMode = true;
             const std::shared_ptr<GamePanel> bag = GameCanvas::panel2;
             ASSERT_TRUE(bag);
             bag->selectedRow = kWorn;
             bag->fireRow();
             EXPECT_TRUE(choose(2003));
         },
         -43, true, Bytes{1, 1, 0}},
        {"Bỏ ra on a box row in remove mode still throws the box slot away",
         [this] {
             // Slot 0 is empty and the potion sits in slot 1. The last payload byte 1 thus names
             // the chosen slot, and the middle byte 2 stands for the box.
             hero->boxItems = {nullptr, makeItem(kPotion)};
             panel->openBox();
             panel->boxRemoveMode = true;
             panel->selectedRow = 1;
             panel->fireRow();
             EXPECT_TRUE(choose(2011));
         },
         -43, true, Bytes{1, 2, 1}},
        {"the slogan button after a join to a leader alone opens the slogan input",
         [this] {
             // Starts with the leader alone, then the join arrives while the member view is open.
             // The buttons must be rebuilt at that moment, or the tap would act on the set for a
             // leader alone. Opening the slogan input sends no -55 yet.
             leadOnTheMemberView({kHeroId});
             receive(-52, joinOf(kMateId));
             tapClanButton(*panel, UiText::sloganList);
             ASSERT_TRUE(panel->chatInput);
             EXPECT_TRUE(panel->chatInput->isShown);
             EXPECT_EQ(panel->chatInput->title, UiText::enterClansSlogan);
         },
         -55, false, {}},
        {"the leave button after that join leaves the clan",
         [this] {
             // A leader alone is offered messages, slogan and icon, with no leave button; it
             // appears once the join brings a second member.
             leadOnTheMemberView({kHeroId});
             receive(-52, joinOf(kMateId));
             tapClanButton(*panel, UiText::leaveList);
         },
         -55, true, {}},
        {"after a removal leaves the leader alone, the slogan button opens the slogan input",
         [this] {
             leadOnTheMemberView({kHeroId, kMateId});
             // The second byte is the place in the member list, not an id: 1 removes kMateId and
             // leaves the leader at place 0.
             receive(-52, Bytes{1, 1});
             EXPECT_EQ(panel->clanButtonLabels,
                       (GamePanel::LabelSet{UiText::messageList, UiText::sloganList, UiText::iconList}));
             tapClanButton(*panel, UiText::sloganList);
             EXPECT_EQ(panel->chatInput->title, UiText::enterClansSlogan);
         },
         -55, false, {}},
        {"Challenge on a ranking row names the listed player",
         [this] {
             // The row starts with two numbers, 3 and the player id 777. Expecting 777 in the
             // request shows that the id is sent, not the number ahead of it.
             const Bytes row = int32(3) + int32(kListedId) + int16(1) + int16(2) + int16(3) + utf("Ann") +
                               utf("l1") + utf("l2");
             receive(-96, Bytes{0} + utf("Top") + Bytes{1} + row);
             ASSERT_EQ(panel->type, 15);
             panel->selectedRow = 0;
             panel->fireRow();
             EXPECT_TRUE(choose(9999));
         },
         -118, true, int32(kListedId)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases widen the screen to 400 and open a second panel, so the narrow layout is
        // restored before each one.
        sizeCanvas(240, 320);
        GameCanvas::panel2 = nullptr;
        hero->clan = nullptr;
        hero->boxItems.clear();
        panel->chatInput = nullptr;
        closeMenu();
        c.act();
        const std::vector<tsupport::Sent> sent = sentOf(c.command);
        // Requests with other commands are ignored, so those a case causes while setting up do not
        // disturb the count.
        EXPECT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent && sent.size() == 1) {
            EXPECT_EQ(sent[0].payload, c.payload);
        }
        // The recording is shared by the cases; without this the next one would also count the
        // requests of this one.
        session->sent.clear();
    }
}

// These cases have no expected bytes in the table; each action makes its own checks.
TEST_F(PanelRoadTest, RowsAndInputsReachWhatTheyShow) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"the skills tab counts the class's 7 skills, 2 of them learnt, as 13 rows and fires the last",
         [this] {
             hero->charClass = std::make_shared<ServerRecordA>();
             for (int8_t id = 0; id < 7; ++id) {
                 auto skill = std::make_shared<IconTemplate>();
                 skill->id = id;
                 skill->maxPoint = 3;
                 skill->levels = {std::make_shared<IconRecord>()};
                 hero->charClass->skillTemplates.push_back(skill);
             }
             for (size_t learnt : {0u, 1u}) {
                 auto level = std::make_shared<IconRecord>();
                 // A learnt level points to the very template object in the class list, which
                 // links it to its skill.
                 level->template_ = hero->charClass->skillTemplates[learnt];
                 level->point = 1;
                 hero->skills.addElement(level);
             }
             panel->mainTabLabels = panel->tabLabelsByType[0] = UiText::mainTabs;
             panel->lastTabByType[0] = 2;
             panel->openMain();
             ASSERT_EQ(panel->currentTab, 2);
             // Six rows stand ahead of the seven skills, 6 + 7 = 13. Counting the two learnt
             // skills instead would give 8, and the last skill could not be reached.
             EXPECT_EQ(panel->rowCount, 13);
             EXPECT_EQ(panel->scrollLimitY, 13 * 30 - panel->contentHeight);
             panel->selectedRow = 12;   // the last skill, not learnt: "Học"
             panel->fireRow();
             EXPECT_TRUE(choose(9004));
         }},
        {"a count typed into the bag beside a shop uses that many, on a desktop",
         [this] { useThreeFromTheBagBesideAShop(); }},
        {"a count typed into the bag beside a shop uses that many, on a phone",
         [this] {
             // The loop sets the flag back to true before each case, so this holds for this case
             // alone.
             Main::isPC = false;
             useThreeFromTheBagBesideAShop();
         }},
        {"a guest past task 1 reaches the settings list from the functions tab",
         [this] {
             GameCanvas::loginScreen = std::make_shared<LoginScreen>();
             GameCanvas::loginScreen->isGuest = true;
             hero->task = std::make_shared<TaskInfo>();
             hero->task->taskId = 2;
             panel->mainTabLabels = panel->tabLabelsByType[0] = UiText::mainTabs;
             panel->lastTabByType[0] = 3;
             panel->openMain();
             // Read after openMain, since the list depends on the guest and task state set above.
             const GamePanel::Labels& rows = GamePanel::functionTabRows;
             ASSERT_FALSE(rows.empty());
             EXPECT_EQ(rows.back(), UiText::registerToProtectAccount);
             // The row is looked up by its text because the rows offered depend on the player, so
             // a fixed index could fire a different one.
             const auto settings = std::find(rows.begin(), rows.end(), "Ch\u1ee9c n\u0103ng");
             ASSERT_NE(settings, rows.end());
             panel->selectedRow = static_cast<int32_t>(settings - rows.begin());
             panel->fireRow();
             EXPECT_EQ(panel->type, 27);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sizeCanvas(240, 320);
        Main::isPC = true;
        GameCanvas::panel2 = nullptr;
        closeMenu();
        c.act();
        // The shop scenario runs twice and expects exactly three uses each time, so the first
        // run's requests must be gone before the second.
        session->sent.clear();
    }
}

}  // namespace
}  // namespace paneltest
