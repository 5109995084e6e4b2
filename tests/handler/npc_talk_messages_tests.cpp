// NPC speech, answers, server menus and what their picks send, the large message, the input
// prompt, the hero's task and the seed plant, as the server's messages set them.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "hero_fixture.h"
#include "host/Main.h"
#include "server_session_fixture.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameApp.h"
#include "ui/InputDialog.h"
#include "ui/TextField.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/chars/SeedPlantNpc.h"

namespace herotest {
namespace {

constexpr int16_t kShop = 12;      // a template with a plain entry and one with a sub-menu
// Ids run from 0 to 29, so kTemplates itself is the first id outside the table; one speech case
// uses it that way.
constexpr int32_t kTemplates = 30;

// Flattens the menu to its captions in display order, so one assertion covers number, order and
// text of the entries.
std::vector<std::string> captions(const CommandMenu& m) {
    std::vector<std::string> out;
    for (const auto& c : m.commands) out.push_back(c->caption);
    return out;
}

std::vector<int32_t> actions(const CommandMenu& m) {
    std::vector<int32_t> out;
    for (const auto& c : m.commands) out.push_back(c->actionId);
    return out;
}

// One task step of the wire.
struct Step {
    std::string title;
    int8_t npc;
    int16_t map;
    std::string content;
};

// Writes the part of message 40 that must be present: id, current step, two texts, a one-byte step
// count and the steps. The Payload is returned open, so a case can append the optional tail
// (progress, then one target per step) or cut the bytes short.
Payload task(int16_t id, int8_t step, const std::vector<Step>& steps) {
    Payload p;
    p.shortv(id).byte(step).utf("Find").utf("Go far").byte(static_cast<int32_t>(steps.size()));
    for (const Step& s : steps) p.utf(s.title).byte(s.npc).shortv(s.map).utf(s.content);
    return p;
}

// Fixture for the talk messages. SetUp builds what the cases share (templates, canvas, link
// opener), and fresh resets what a message can change. Most of this state is static, so anything a
// new case alters has to be reset in fresh and released in TearDown.
class NpcTalkTest : public HeroHandlerTest {
protected:
    void SetUp() override {
        HeroHandlerTest::SetUp();
        Npc::templates.clear();
        // A template's position in the vector equals its id, which is what lets the tests index
        // the table with kShop.
        for (int32_t id = 0; id < kTemplates; ++id) {
            auto t = std::make_shared<NpcTemplate>();
            t->id = id;
            Npc::templates.push_back(t);
        }
        // The first string of an entry is its caption and the others are its sub-menu: "Buy"
        // stands alone, while "Quest" opens "Easy" and "Hard".
        Npc::templates[kShop]->menu = {{"Buy"}, {"Quest", "Easy", "Hard"}};
        // The canvas instance is replaced for the test only; the former one is kept here and put
        // back in TearDown.
        previousCanvas = GameCanvas::instance;
        GameCanvas::instance = std::make_shared<GameCanvas>();
        // The button positions checked for the large message are computed from this 400 by 300
        // size.
        GameCanvas::width = 400;
        GameCanvas::height = 300;
        GameCanvas::inputDialog = std::make_shared<InputDialog>();
        // Records the address instead of opening it and reports success. The lambda captures this
        // fixture, so TearDown has to remove it before the fixture object is gone.
        GameApp::urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        WorldScreen::infoBubbles->iconTable = {{0, 0, 41}, {0, 0, 42}, {0, 0, 43}};
        wasPc = Main::isPC;
        Main::isPC = true;   // an opened link closes the notice instead of leaving the game
        // Tests that dispatch directly, without runCases, also start from the reset state.
        fresh();
    }
    void TearDown() override {
        WorldScreen::npcList.removeAllElements();
        ChatPopup::current = ChatPopup::notice = nullptr;
        Char::npcSpeech = nullptr;
        GameCanvas::menu->showing = false;
        GameCanvas::currentDialog = nullptr;
        GameCanvas::inputDialog = nullptr;
        GameCanvas::instance = previousCanvas;
        GameApp::urlOpener = nullptr;
        Main::isPC = wasPc;
        hero->task = nullptr;
        hero->npcFocus = nullptr;
        world->seedPlant = nullptr;
        Npc::templates.clear();
        HeroHandlerTest::TearDown();
    }
    // Handed to runCases as the reset between rows. It clears what earlier rows may have left,
    // such as popups, menu entries, focus, task and plant, so a row has to set up whatever it
    // needs in its own prepare step.
    void fresh() {
        WorldScreen::npcList.removeAllElements();
        ChatPopup::current = ChatPopup::notice = nullptr;
        Char::npcSpeech = nullptr;
        GameCanvas::menu->showing = false;
        GameCanvas::menu->commands.removeAllElements();
        GameCanvas::currentDialog = nullptr;
        hero->npcFocus = nullptr;
        hero->race = 1;
        hero->task = nullptr;
        // One-element marker tables: a rejected task message must leave exactly {7} and {70},
        // while an accepted one replaces both with one value per step.
        WorldScreen::npcTaskTable = {7};
        WorldScreen::taskValueTable = {70};
        world->seedPlant = nullptr;
        opened.clear();
        main->sent.clear();
    }
    // Puts an NPC on the map and returns the same pointer, so a test can tell this object from a
    // detached NPC with an equal template id. Being on the map and being focused are separate,
    // because speech depends on the first and questions on the second.
    std::shared_ptr<Npc> onMap(int32_t templateId, bool focused = false) {
        auto npc = std::make_shared<Npc>(0, 0, 50, 60, templateId, 0);
        WorldScreen::npcList.addElement(npc);
        if (focused) hero->npcFocus = npc;
        return npc;
    }
    // Performs a menu entry as a confirmed pick does: the row has slid out first.
    static void pick(int32_t index) {
        CommandMenu& m = *GameCanvas::menu;
        // A failed ASSERT returns from pick only, so the calling test goes on; the check keeps
        // elementAt below within range.
        ASSERT_LT(index, m.commands.size());
        m.selected = index;
        // Cleared before perform and not after it, because performing an entry with a sub-menu
        // opens the menu again.
        m.showing = false;
        m.commands.elementAt(index)->perform();
    }
    CommandMenu& menu() { return *GameCanvas::menu; }

    std::shared_ptr<GameCanvas> previousCanvas;
    std::vector<std::string> opened;
    bool wasPc = false;
};

TEST_F(NpcTalkTest, SpeechAndQuestions) {
    // Declared outside the table because the lambdas capture it by reference: the prepare step
    // assigns it and the check step of the same row compares against it.
    std::shared_ptr<Npc> mapNpc;
    const std::vector<MessageCase> cases{
        {"speech of an NPC on the map reads no portrait",
         [&] {
             mapNpc = onMap(kShop);
             // The panel starts open with its guard at zero, so the check can see that the speech
             // closed it.
             panel->isShown = true;
             panel->closeGuardTicks = 0;
         },
         38,
         Payload().shortv(kShop).utf("Hi\nBye").bytes(),
         [&] {
             // The ASSERT leaves only this lambda, which is enough to keep the lines below from
             // reading through a null popup.
             ASSERT_TRUE(ChatPopup::current);
             EXPECT_EQ(ChatPopup::current->npc, mapNpc);
             // The line break in the text splits the speech into pages, so "Hi\nBye" gives two.
             EXPECT_EQ(ChatPopup::current->pages, (std::vector<std::string>{"Hi", "Bye"}));
             EXPECT_EQ(ChatPopup::current->nextCommand->actionId, ChatPopup::kNextAction);
             EXPECT_FALSE(panel->isShown);   // closed for the speech
         }},
        {"speech of an NPC off the map takes the portrait", [] {}, 38,
         Payload().shortv(kShop).utf("Hi").shortv(777).bytes(),
         [&] {
             ASSERT_TRUE(ChatPopup::current);
             const Npc& n = *ChatPopup::current->npc;
             // The speaker is created for the popup only and must not be added to the NPC list.
             // Its portrait, 777, is the short that follows the text.
             EXPECT_TRUE(WorldScreen::npcList.size() == 0);
             EXPECT_EQ(n.templateId(), kShop);
             EXPECT_EQ(n.avatarIcon, 777);
             EXPECT_EQ(n.x, 0);
         }},
        {"the guide off the map gets its character id", [] {}, 38, Payload().shortv(5).utf("Hi").shortv(1).bytes(),
         [&] {
             ASSERT_TRUE(ChatPopup::current);
             EXPECT_EQ(ChatPopup::current->npc->charId, 5);
         }},
        {"speech off the map without its portrait is not shown", [&] { panel->isShown = true; }, 38,
         Payload().shortv(kShop).utf("Hi").bytes(),
         [&] {
             // The portrait is missing, so the message has to end before anything visible happens:
             // no popup is made and the open panel is not closed.
             EXPECT_FALSE(ChatPopup::current);
             EXPECT_TRUE(panel->isShown);
         }},
        {"speech for a template outside the table is not shown", [] {}, 38,
         Payload().shortv(kTemplates).utf("Hi").shortv(1).bytes(), [&] { EXPECT_FALSE(ChatPopup::current); }},
        {"a question of the focused NPC offers its answers", [&] { mapNpc = onMap(kShop, true); }, 32,
         Payload().shortv(kShop).utf("Which?").byte(2).utf("Yes").utf("No").bytes(),
         [&] {
             EXPECT_TRUE(menu().showing);
             EXPECT_EQ(captions(menu()), (std::vector<std::string>{"Yes", "No"}));
             // Both answers share one action id, and the command's parameter carries the NPC that
             // asked, as a shared pointer to the very object on the map.
             EXPECT_EQ(actions(menu()), (std::vector<int32_t>{11057, 11057}));
             EXPECT_EQ(std::any_cast<std::shared_ptr<Npc>>(menu().commands.elementAt(0)->param), mapNpc);
             ASSERT_TRUE(Char::npcSpeech);
             EXPECT_EQ(Char::npcSpeech->npc, mapNpc);
         }},
        {"a question of an unfocused NPC comes from a detached one with the portrait last",
         [&] { mapNpc = onMap(kShop); }, 32, Payload().shortv(kShop).utf("Which?").byte(1).utf("Yes").shortv(55).bytes(),
         [&] {
             EXPECT_TRUE(menu().showing);
             ASSERT_TRUE(Char::npcSpeech);
             const Npc& n = *Char::npcSpeech->npc;
             // An NPC with this template stands on the map, but without the focus it is not used.
             // The question gets a separate object, with the portrait read after the answers and a
             // position of -100, 100.
             EXPECT_NE(Char::npcSpeech->npc, mapNpc);
             EXPECT_EQ(n.avatarIcon, 55);
             EXPECT_EQ(n.x, -100);
             EXPECT_EQ(n.y, 100);
         }},
        {"a question with a negative answer count shows nothing", [&] { onMap(kShop, true); }, 32,
         Payload().shortv(kShop).utf("Which?").byte(-1).bytes(),
         [&] {
             // The count is read as a signed byte, so -1 must not be taken as 255 answers.
             EXPECT_FALSE(menu().showing);
             EXPECT_FALSE(Char::npcSpeech);
         }},
        {"a detached question without its portrait shows nothing", [] {}, 32,
         Payload().shortv(kShop).utf("Which?").byte(1).utf("Yes").bytes(),
         [&] {
             // The one answer is complete, yet the portrait after it is missing. Neither menu nor
             // speech may appear until the whole message has been read.
             EXPECT_FALSE(menu().showing);
             EXPECT_FALSE(Char::npcSpeech);
         }},
    };
    runCases(cases, [this] { fresh(); });
}

TEST_F(NpcTalkTest, Menus) {
    const std::vector<MessageCase> cases{
        {"an empty menu message shows the focused NPC's own menu", [&] { onMap(kShop, true); }, 33, Bytes{},
         [&] {
             EXPECT_TRUE(menu().showing);
             // With no captions from the server the template's own entries are used, and "Quest"
             // shows only its caption, not its sub-menu.
             EXPECT_EQ(captions(menu()), (std::vector<std::string>{"Buy", "Quest"}));
             EXPECT_EQ(actions(menu()), (std::vector<int32_t>{88820, 88820}));
         }},
        {"without a focused NPC the captions show nothing", [] {}, 33, Payload().utf("Talk").bytes(),
         [&] { EXPECT_FALSE(menu().showing); }},
        {"a caption cut short ends the captions and the menu still opens", [&] { onMap(kShop, true); }, 33,
         Payload().utf("Talk").utf("Trade").cut(10),
         [&] {
             // "Talk" takes 6 bytes, a two-byte length and four letters. The cut keeps 10 bytes,
             // so "Trade" has its length and two letters left and is dropped, while the NPC's own
             // entries still follow.
             EXPECT_EQ(captions(menu()), (std::vector<std::string>{"Talk", "Buy", "Quest"}));
             // The server's captions come first with their own action id and the template's
             // entries after them, so a pick can tell the two sources apart.
             EXPECT_EQ(actions(menu()), (std::vector<int32_t>{88822, 88820, 88820}));
         }},
        {"menu values, the title not shown", [] {}, 27,
         Payload().utf("Title").byte(2).utf("One").shortv(301).utf("Two").shortv(302).bytes(),
         [&] {
             EXPECT_TRUE(menu().showing);
             EXPECT_TRUE(menu().noCancel);
             EXPECT_EQ(captions(menu()), (std::vector<std::string>{"One", "Two"}));
             // any_cast needs the exact stored type: the value has to be kept as int16_t, and an
             // int32_t holding 302 would throw here.
             EXPECT_EQ(std::any_cast<int16_t>(menu().commands.elementAt(1)->param), 302);
         }},
        {"menu values with a negative count read none", [] {}, 27, Payload().utf("Title").byte(-2).bytes(),
         [&] { EXPECT_EQ(menu().commands.size(), 0); }},
        {"menu values one field short open nothing", [] {}, 27, Payload().utf("Title").byte(1).utf("One").bytes(),
         [&] { EXPECT_FALSE(menu().showing); }},
        {"a one-entry menu", [] {}, 57, Payload().utf("Leave").bytes(),
         [&] {
             EXPECT_EQ(captions(menu()), (std::vector<std::string>{"Leave"}));
             EXPECT_EQ(actions(menu()), (std::vector<int32_t>{88817}));
         }},
        {"the tree's menu", [] {}, -34, Payload().byte(1).utf("Grow").utf("Pick").bytes(),
         [&] {
             // After the kind byte 1 the captions run to the end of the payload, with no count in
             // front. That is why the next two rows can pass none at all, or cut at 8 bytes, which
             // leaves "Grow" whole and one byte of the next length.
             EXPECT_EQ(captions(menu()), (std::vector<std::string>{"Grow", "Pick"}));
             EXPECT_EQ(actions(menu()), (std::vector<int32_t>{888392, 888392}));
         }},
        {"the tree's menu without captions stays closed", [] {}, -34, Payload().byte(1).bytes(),
         [&] { EXPECT_FALSE(menu().showing); }},
        {"the tree's menu with a caption cut short", [] {}, -34, Payload().byte(1).utf("Grow").utf("Pick").cut(8),
         [&] { EXPECT_EQ(captions(menu()), (std::vector<std::string>{"Grow"})); }},
    };
    runCases(cases, [this] { fresh(); });
}

TEST_F(NpcTalkTest, TheBigMessagesButtonsAndItsLink) {
    // Kind 0 gives a single Close button, placed from the canvas size: x is 200 - 35 = 165 and y
    // is 300 - 35 = 265.
    dispatch(-70, Payload().shortv(9).utf("News").byte(0).bytes());
    ASSERT_TRUE(ChatPopup::notice);
    EXPECT_EQ(ChatPopup::notice->npc->avatarIcon, 9);
    ASSERT_TRUE(ChatPopup::notice->leftCommand);
    EXPECT_EQ(ChatPopup::notice->leftCommand->actionId, ChatPopup::kCloseNoticeAction);
    EXPECT_EQ(ChatPopup::notice->leftCommand->x, 400 / 2 - 35);
    EXPECT_EQ(ChatPopup::notice->leftCommand->y, 300 - 35);
    EXPECT_FALSE(ChatPopup::notice->rightCommand);

    // Sent without a reset in between: the popup from the first message had a left button, so its
    // absence shows that this message put its own popup in place. An unlisted kind still shows the
    // text, but with no left button.
    dispatch(-70, Payload().shortv(9).utf("News").byte(7).bytes());
    ASSERT_TRUE(ChatPopup::notice);
    EXPECT_FALSE(ChatPopup::notice->leftCommand);

    // Kind 1: the link left of centre, Close right of it. Only web addresses open.
    struct Link {
        const char* url;
        bool opens;
    };
    for (const Link& l : {Link{"https://example.org/a", true}, Link{"file:///etc/passwd", false},
                          Link{"javascript:alert(1)", false}, Link{"", false}}) {
        SCOPED_TRACE(l.url);
        // Empties the list of opened addresses and removes the last notice, so a link is judged by
        // its own result.
        fresh();
        dispatch(-70, Payload().shortv(9).utf("News").byte(1).utf(l.url).utf("Open").bytes());
        // A copy of the pointer keeps the popup alive while its command runs, since opening a link
        // can clear ChatPopup::notice.
        const std::shared_ptr<ChatPopup> popup = ChatPopup::notice;
        ASSERT_TRUE(popup);
        ASSERT_TRUE(popup->leftCommand && popup->rightCommand);
        EXPECT_EQ(popup->leftCommand->caption, "Open");
        EXPECT_EQ(popup->leftCommand->actionId, ChatPopup::kLinkAction);
        // On a width of 400 the link button sits at 125 and Close at 211.
        EXPECT_EQ(popup->leftCommand->x, 400 / 2 - 75);
        EXPECT_EQ(popup->rightCommand->caption, UiText::close);
        EXPECT_EQ(popup->rightCommand->x, 400 / 2 + 11);
        popup->leftCommand->perform();
        // An accepted address must reach the opener once and unchanged; a refused one must not
        // reach it at all.
        EXPECT_EQ(opened, l.opens ? std::vector<std::string>{l.url} : std::vector<std::string>{});
        // After a refused link the same notice is still up, so the player can close it.
        if (!l.opens) { EXPECT_EQ(ChatPopup::notice, popup); }
    }
}

TEST_F(NpcTalkTest, TheInputPromptCarriesTheValue) {
    // The negative value shows that the short keeps its sign on the way into the command's
    // parameter.
    dispatch(88, Payload().utf("Name?").shortv(-5).bytes());
    EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::inputDialog);
    const std::shared_ptr<Command> accept = GameCanvas::inputDialog->center;
    ASSERT_TRUE(accept);
    EXPECT_EQ(accept->caption, UiText::accept);
    EXPECT_EQ(accept->actionId, 88818);
    EXPECT_EQ(std::any_cast<int16_t>(accept->param), -5);
    // The prompt has to come up with an empty field that takes any input, whatever the shared
    // dialog was used for before.
    EXPECT_EQ(GameCanvas::inputDialog->field->text, "");
    EXPECT_EQ(GameCanvas::inputDialog->field->inputMode, TextField::INPUT_ANY);
}

TEST_F(NpcTalkTest, TheTaskAndItsProgress) {
    // The middle step has an empty title on purpose. It keeps its place in the lists, so indexes
    // still match the targets, but its content "hidden" must not be shown.
    const std::vector<Step> steps{{"Go", 7, 70, "to the hill"}, {"", 8, 80, "hidden"}, {"Back", 9, 90, "home"}};
    // Copies both tables into one pair, so a row checks in a single comparison that they changed
    // together or not at all.
    auto stepTables = [] { return std::pair{WorldScreen::npcTaskTable, WorldScreen::taskValueTable}; };
    const std::vector<MessageCase> cases{
        {"a whole task", [] {}, 40, task(3, 1, steps).shortv(4).shortv(10).shortv(11).shortv(12).bytes(),
         [&] {
             ASSERT_TRUE(hero->task);
             const TaskInfo& t = *hero->task;
             EXPECT_EQ(t.taskId, 3);
             EXPECT_EQ(t.stepIndex, 1);
             // The tail after the steps is the progress, 4, followed by one target for each of the
             // three steps.
             EXPECT_EQ(t.count, 4);
             EXPECT_EQ(t.stepCounts, (std::vector<int16_t>{10, 11, 12}));
             EXPECT_EQ(t.stepTexts, (std::vector<std::string>{"Go", "", "Back"}));
             // The second place text is blank because that step has no title; the other two pass
             // through unchanged.
             EXPECT_EQ(t.placeTexts, (std::vector<std::string>{"to the hill", "", "home"}));
             EXPECT_EQ(stepTables(), (std::pair{std::vector<int32_t>{7, 8, 9}, std::vector<int32_t>{70, 80, 90}}));
         }},
        {"a task without its tail has progress and targets -1", [] {}, 40, task(3, 0, steps).bytes(),
         [&] {
             ASSERT_TRUE(hero->task);
             // Without a tail the value is -1, which stays distinct from a real progress of 0.
             EXPECT_EQ(hero->task->count, -1);
             EXPECT_EQ(hero->task->stepCounts, (std::vector<int16_t>{-1, -1, -1}));
         }},
        {"a task cut among its targets keeps the rest at -1", [] {}, 40,
         task(3, 0, steps).shortv(2).shortv(10).byte(0).bytes(),
         [&] {
             ASSERT_TRUE(hero->task);
             EXPECT_EQ(hero->task->count, 2);
             // After the progress 2 and the target 10 one single byte is left, half a short, so
             // the second and third targets keep their default.
             EXPECT_EQ(hero->task->stepCounts, (std::vector<int16_t>{10, -1, -1}));
         }},
        {"a task cut inside its steps keeps the old task and its tables",
         [&] { hero->task = std::make_shared<TaskInfo>(1, 0, "Old", "", std::vector<std::string>{"a"},
                                                       std::vector<int16_t>{1}, 0, std::vector<std::string>{"b"}); },
         40, task(3, 0, steps).cut(task(3, 0, {steps[0]}).bytes().size() + 3),
         [&] {
             // The cut is taken from the size of a one-step message plus 3 bytes. These are the
             // second step's empty title (two bytes of length) and its NPC byte, so the map is
             // missing. Task and tables may be replaced only once all steps have been read.
             ASSERT_TRUE(hero->task);
             EXPECT_EQ(hero->task->taskId, 1);
             EXPECT_EQ(stepTables(), (std::pair{std::vector<int32_t>{7}, std::vector<int32_t>{70}}));
         }},
        {"a negative step count changes nothing", [] {}, 40, Payload().shortv(3).byte(0).utf("F").utf("D").byte(-1).bytes(),
         [&] {
             EXPECT_FALSE(hero->task);
             EXPECT_EQ(stepTables(), (std::pair{std::vector<int32_t>{7}, std::vector<int32_t>{70}}));
         }},
        {"the next step resets the progress",
         [&] { hero->task = std::make_shared<TaskInfo>(9, 0, "T", "", std::vector<std::string>{"a", "b"},
                                                       std::vector<int16_t>{1, 2}, 5, std::vector<std::string>{"x", "y"}); },
         41, Bytes{},
         [&] {
             // The message has no payload: the step goes from 0 to 1 and the old progress of 5
             // falls back to 0.
             EXPECT_EQ(hero->task->stepIndex, 1);
             EXPECT_EQ(hero->task->count, 0);
         }},
        {"the next step without a task changes nothing", [] {}, 41, Bytes{}, [&] { EXPECT_FALSE(hero->task); }},
        {"the progress count",
         [&] { hero->task = std::make_shared<TaskInfo>(9, 0, "T", "", std::vector<std::string>{"a"},
                                                       std::vector<int16_t>{1}, 5, std::vector<std::string>{"x"}); },
         43, Payload().shortv(6).bytes(), [&] { EXPECT_EQ(hero->task->count, 6); }},
        {"the progress count without a task changes nothing", [] {}, 43, Payload().shortv(6).bytes(),
         [&] { EXPECT_FALSE(hero->task); }},
    };
    runCases(cases, [this] { fresh(); });
}

TEST_F(NpcTalkTest, TheSeedPlantsStateAndHarvest) {
    // Builds the full plant message of kind 0, ending in the spot count, the spots and the
    // upgrading flag. A negative count writes no spots, because the loop doesn't run, but the flag
    // still follows.
    auto state = [](int8_t spots) {
        Payload p;
        p.byte(0).shortv(501).utf("Tree").shortv(30).shortv(40).byte(2).shortv(3).shortv(7).utf("extra").intv(90);
        p.byte(spots);
        // X is positive and Y is negative, (1, -1) and (2, -2), so swapped coordinates would show
        // up.
        for (int8_t i = 0; i < spots; ++i) p.byte(i + 1).byte(-(i + 1));
        return p.byte(1);
    };
    std::shared_ptr<SeedPlantNpc> tree;
    // Called in a row's prepare step, since fresh clears world->seedPlant. A row without it tests
    // the message with no tree.
    auto plant = [&] {
        tree = std::make_shared<SeedPlantNpc>(0, 0, 10, 20, 4, 0);
        world->seedPlant = tree;
    };
    const std::vector<MessageCase> cases{
        {"the state", plant, -34, state(2).bytes(),
         [&] {
             EXPECT_EQ(tree->iconId, 501);
             EXPECT_EQ(tree->name, "Tree");
             EXPECT_EQ(tree->valueA, 30);
             EXPECT_EQ(tree->valueB, 40);
             // The 30 and 40 of the message go to valueA and valueB; the tree stays where its
             // constructor put it.
             EXPECT_EQ(tree->x, 10);
             EXPECT_EQ(tree->level, 2);
             EXPECT_EQ(tree->count, 3);
             EXPECT_EQ(tree->maximum, 7);
             EXPECT_EQ(tree->extraText, "extra");
             // The received seconds are kept next to the running ones; both start at 90, and the
             // second clock starts from the tree's current time.
             EXPECT_EQ(tree->secondsReceived, 90);
             EXPECT_EQ(tree->secondsLeft, 90);
             EXPECT_EQ(tree->peaX, (std::vector<int32_t>{1, 2}));
             EXPECT_EQ(tree->peaY, (std::vector<int32_t>{-1, -2}));
             EXPECT_TRUE(tree->upgrading);
             EXPECT_TRUE(tree->refreshText);
             EXPECT_EQ(tree->lastSecondTime, tree->now);
         }},
        {"a negative spot count keeps the old spots", [&] { plant(); tree->peaX = tree->peaY = {5}; }, -34,
         state(-1).bytes(),
         [&] {
             EXPECT_EQ(tree->peaX, (std::vector<int32_t>{5}));
             // Reading stops at the negative count: the flag after it is 1 but is not applied, and
             // no text refresh is asked for.
             EXPECT_FALSE(tree->upgrading);
             EXPECT_FALSE(tree->refreshText);
         }},
        {"the harvest", plant, -34, Payload().byte(2).shortv(1).intv(30).bytes(),
         [&] {
             // Kind 2 carries the count left after the harvest as a short and the new waiting time
             // as an int.
             EXPECT_EQ(tree->countAfterHarvest, 1);
             EXPECT_EQ(tree->secondsLeft, 30);
             EXPECT_TRUE(tree->harvesting);
             EXPECT_TRUE(tree->refreshText);
         }},
        {"the state without a tree is ignored", [] {}, -34, state(2).bytes(), [&] { EXPECT_FALSE(world->seedPlant); }},
    };
    runCases(cases, [this] { fresh(); });
}

class NpcTalkServerTest : public WithServerSession<NpcTalkTest> {};

// Plays a whole conversation against a local server. The named waitFor points hold back the next
// message until the test has finished its picks; otherwise a new menu could replace the one being
// picked from.
TEST_F(NpcTalkServerTest, PicksSendTheirRequestsByteForByte) {
    onMap(kShop, true);
    FakeGameServer server;
    server.accept()
        .expectKeyRequest()
        .sendKey({0x11, 0x22, 0x33})
        .send(33, Payload().utf("Talk").bytes())
        .expect(22)
        .expect(22)
        .waitFor("27")
        .send(27, Payload().utf("Pick").byte(1).utf("Ten").shortv(1234).bytes())
        .expect(27)
        .waitFor("88")
        .send(88, Payload().utf("Name?").shortv(-2).bytes())
        .expect(88)
        .waitFor("-34")
        .send(-34, Payload().byte(1).utf("Grow").utf("Pick").bytes())
        .expect(22);
    server.start();
    session->connect("127.0.0.1", server.port());
    // The reference is taken once for the whole test, so later messages have to refill this menu
    // object.
    CommandMenu& m = menu();

    ASSERT_TRUE(pumpUntil([&] { return m.showing; }));
    ASSERT_EQ(captions(m), (std::vector<std::string>{"Talk", "Buy", "Quest"}));
    pick(0);                    // the server's caption
    pick(2);                    // the two-text entry opens its sub-menu
    ASSERT_EQ(captions(m), (std::vector<std::string>{"Easy", "Hard"}));
    // "Hard" is sub-entry 1 of "Quest", which stands at index 2 behind the server's "Talk" and the
    // shop's "Buy". The request is therefore template 12, entry 2, sub-entry 1.
    pick(1);

    server.release("27");
    // pick has set showing to false, so this wait ends only when the next menu opens.
    ASSERT_TRUE(pumpUntil([&] { return m.showing; }));
    pick(0);

    server.release("88");
    ASSERT_TRUE(pumpUntil([&] { return GameCanvas::currentDialog == GameCanvas::inputDialog; }));
    GameCanvas::inputDialog->field->setText("Ann");
    GameCanvas::inputDialog->center->perform();
    // Accepting sends the name and closes the prompt in the same call.
    EXPECT_FALSE(GameCanvas::currentDialog);

    server.release("-34");
    ASSERT_TRUE(pumpUntil([&] { return m.showing; }));
    pick(1);

    expectClean(server);
    std::vector<std::pair<int, Bytes>> sent;
    for (const auto& f : requests(server)) sent.push_back({f.command, f.payload});
    // The prompt's value -2 as a big-endian short, FF FE, then the text with its two-byte length,
    // 0 3, and the letters.
    Bytes named{static_cast<int8_t>(0xFF), static_cast<int8_t>(0xFE), 0, 3, 'A', 'n', 'n'};
    // The value 1234 is 0x04D2 and goes out high byte first. The cast is needed because 0xD2
    // doesn't fit int8_t and braces don't allow narrowing.
    EXPECT_EQ(sent, (std::vector<std::pair<int, Bytes>>{{22, {kShop, 0, 0}},
                                                         {22, {kShop, 2, 1}},
                                                         {27, {0x04, static_cast<int8_t>(0xD2)}},
                                                         {88, named},
                                                         {22, {4, 1, 0}}}));
}

}  // namespace
}  // namespace herotest
