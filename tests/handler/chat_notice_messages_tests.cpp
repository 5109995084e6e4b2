// Chat lines, the world chat log, server notices and dialogs, the top banner, timed world icons
// and the question boxes, as the server's messages set them.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hero_fixture.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "ui/ChatBubble.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/CountdownNotice.h"
#include "ui/MessageDialog.h"
#include "ui/TextPopup.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/objects/items/TimedIcon.h"

namespace herotest {
namespace {

// fresh() gives these two ids to the hero and to the one character on the map. The cases use 99
// for a character that is neither of them.
constexpr int32_t kHero = 1;
constexpr int32_t kOther = 7;

// Stands in for the chat log and does not call the base method, so a line is recorded here and no
// bubble is built. Holding the speaker as a shared pointer keeps it alive after the dispatch, and
// its fields can then be checked.
class NotingChat : public BubbleManager {
public:
    void addCharChat(const std::string& text, const std::shared_ptr<Char>& speaker, bool isPrivate) override {
        lines.push_back({text, speaker, isPrivate});
    }
    struct Line {
        std::string text;
        std::shared_ptr<Char> speaker;
        bool isPrivate;
    };
    std::vector<Line> lines;
};

// A screen that tells whether it was made current.
class NotingScreen : public ServerListScreen {
public:
    // Only counts and leaves the current screen as it was, so a case can tell one switch from none
    // or from two.
    void switchToMe() override { ++switches; }
    int switches = 0;
};

// Gives the newest queued text. A missing bubble and an empty queue both come back as "", which is
// how the cases check that nothing was said; the size test has to come before lastElement().
std::string bubbleText(const std::shared_ptr<Char>& c) {
    return c->chatBubble && c->chatBubble->queue.size() > 0 ? c->chatBubble->queue.lastElement()->text : "";
}

class ChatNoticeTest : public HeroHandlerTest {
protected:
    // The base set-up runs first and fresh() last, because fresh() writes to the hero, world and
    // panel of the base fixture. The old canvas is kept so that TearDown() can put it back.
    void SetUp() override {
        HeroHandlerTest::SetUp();
        previousCanvas = GameCanvas::instance;
        GameCanvas::instance = std::make_shared<GameCanvas>();
        GameCanvas::messageDialog = std::make_shared<MessageDialog>();
        WorldScreen::chatBubbles = chat;
        GameCanvas::serverListScreen = serverList;
        fresh();
    }
    // These are statics that outlive the test, so whatever a case left in them would reach the
    // next test. They are reset before the base fixture goes down.
    void TearDown() override {
        WorldScreen::charList.removeAllElements();
        WorldScreen::timedIcons.removeAllElements();
        WorldScreen::chatBubbles = std::make_shared<BubbleManager>();
        GameCanvas::currentScreen = nullptr;
        GameCanvas::currentDialog = nullptr;
        GameCanvas::messageDialog = nullptr;
        GameCanvas::loginScreen = nullptr;
        GameCanvas::serverListScreen = nullptr;
        GameCanvas::instance = previousCanvas;
        GameCanvas::menu->showing = false;
        HeroHandlerTest::TearDown();
    }
    // Brings all state the cases touch back to one starting point. A case's own setup has to run
    // after it, or values such as readyStepA = 2 would be wiped again.
    void fresh() {
        hero->charId = kHero;
        hero->chatBubble = nullptr;
        // A new character each time drops any bubble from the case before. The hero is not put in
        // charList, so a line for the own id has to find the hero some other way.
        other = std::make_shared<Char>();
        other->charId = kOther;
        WorldScreen::charList.removeAllElements();
        WorldScreen::charList.addElement(other);
        WorldScreen::timedIcons.removeAllElements();
        bubbles->chats.clear();
        chat->lines.clear();
        world->readyStepA = world->readyStepB = 0;
        world->countdown = nullptr;
        panel->isShown = false;
        panel->type = 0;
        panel->shows = 0;
        serverList->switches = 0;
        GameCanvas::currentScreen = world;
        GameCanvas::currentDialog = nullptr;
        GameCanvas::loginScreen = nullptr;
        GameCanvas::menu->showing = false;
        // Several flags start at the opposite of what a case expects. With isShown, isLoggingIn
        // and loadingMap true beforehand, finding them false proves that the message cleared them.
        TopNotice::isShown = true;
        TopNotice::isWaiting = false;
        LoginScreen::isLoggingIn = true;
        Char::loadingMap = true;
        ServerListScreen::connectionState = 0;
        main->sent.clear();
    }
    // Id and text in list order, so one comparison covers the number of icons, their order and
    // their contents.
    std::vector<std::pair<int16_t, std::string>> icons() const {
        std::vector<std::pair<int16_t, std::string>> out;
        for (const auto& i : WorldScreen::timedIcons) out.push_back({i->iconId, i->text});
        return out;
    }

    std::shared_ptr<GameCanvas> previousCanvas;
    std::shared_ptr<NotingChat> chat = std::make_shared<NotingChat>();
    std::shared_ptr<NotingScreen> serverList = std::make_shared<NotingScreen>();
    std::shared_ptr<Char> other;
};

TEST_F(ChatNoticeTest, EdgeCases) {
    using Chats = std::vector<std::pair<std::string, int32_t>>;
    // Each case gives a name, a setup, the message id, the payload and the check. The checks
    // capture by reference and read the fixture's live state.
    const std::vector<MessageCase> cases{
        {"chat from the own id shows on the hero", [] {}, 44, Payload().intv(kHero).utf("me").bytes(),
         [&] {
             EXPECT_EQ(bubbleText(hero), "me");
             EXPECT_EQ(bubbleText(other), "");
         }},
        {"chat from a character on the map", [] {}, 44, Payload().intv(kOther).utf("yo").bytes(),
         [&] { EXPECT_EQ(bubbleText(other), "yo"); }},
        {"chat from an id not on the map shows nothing", [] {}, 44, Payload().intv(99).utf("who").bytes(),
         [&] {
             EXPECT_EQ(bubbleText(hero), "");
             EXPECT_EQ(bubbleText(other), "");
         }},
        {"world chat with an empty name is a notice and reads no character", [] {}, 92,
         Payload().utf("").utf("Server up").intv(5).bytes(),
         [&] {
             // The 5 that follows the text has no effect: the line goes out as a notice and the
             // chat log gets no speaker.
             EXPECT_EQ(bubbles->chats, (Chats{{"Server up", 0}}));
             EXPECT_TRUE(chat->lines.empty());
             EXPECT_FALSE(TopNotice::isShown);
         }},
        {"world chat with a name reads the bag before the legs",
         [&] {
             // The chat list is laid out again only if it is in view, so the panel is shown with
             // type 8 before the message arrives.
             panel->isShown = true;
             panel->type = 8;
         },
         92, Payload().utf("Ann").utf("hello").intv(3).shortv(10).shortv(11).shortv(12).shortv(13).byte(0).bytes(),
         [&] {
             // Stops the case here if no line came, since lines[0] below would read past an empty
             // vector.
             ASSERT_EQ(chat->lines.size(), 1u);
             const NotingChat::Line& l = chat->lines[0];
             EXPECT_EQ(l.text, "hello");
             EXPECT_TRUE(l.isPrivate);
             EXPECT_EQ(l.speaker->name, "Ann");
             EXPECT_EQ(l.speaker->charId, 3);
             EXPECT_EQ(l.speaker->head, 10);
             EXPECT_EQ(l.speaker->body, 11);
             // The four shorts are 10, 11, 12 and 13 and all differ, so reading legs before bag
             // would show up as bag 13 and leg 12.
             EXPECT_EQ(l.speaker->bag, 12);
             EXPECT_EQ(l.speaker->leg, 13);
             // Still only the character added by fresh(): the speaker is built for the log and
             // does not join the map.
             EXPECT_EQ(WorldScreen::charList.size(), 1);
             EXPECT_EQ(panel->rowCount, panel->logLines.size() + 1);   // the chat list laid out again
         }},
        {"a named world chat one field short shows nothing", [] {}, 92,
         Payload().utf("Ann").utf("hello").intv(3).shortv(10).shortv(11).shortv(12).shortv(13).bytes(),
         [&] {
             // The payload lacks just the final byte of the case above. Nothing may be shown until
             // the whole record is read, neither as a chat line nor as a notice.
             EXPECT_TRUE(chat->lines.empty());
             EXPECT_TRUE(bubbles->chats.empty());
         }},
        {"notice", [] {}, -25, Payload().utf("Hi").bytes(), [&] { EXPECT_EQ(bubbles->chats, (Chats{{"Hi", 0}})); }},
        {"second notice", [] {}, 94, Payload().utf("Ho").bytes(), [&] { EXPECT_EQ(bubbles->chats, (Chats{{"Ho", 0}})); }},
        {"the server's dialog on the login screen returns to the server list",
         [&] {
             // The login screen has to exist and also be the current one; the next dialog case has
             // neither and stays where it is.
             GameCanvas::loginScreen = std::make_shared<LoginScreen>();
             GameCanvas::currentScreen = GameCanvas::loginScreen;
         },
         -26, Payload().utf("Maintenance").bytes(),
         [&] {
             EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
             EXPECT_EQ(ServerListScreen::connectionState, 2);
             EXPECT_FALSE(LoginScreen::isLoggingIn);
             EXPECT_FALSE(Char::loadingMap);
             EXPECT_FALSE(TopNotice::isShown);
             EXPECT_EQ(serverList->switches, 1);
         }},
        {"the server's dialog elsewhere stays on the screen", [] {}, -26, Payload().utf("Bye").bytes(),
         [&] {
             EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
             EXPECT_EQ(serverList->switches, 0);
         }},
        {"the notice banner waits for both steps", [] {}, 39, Bytes{},
         [&] {
             // The message moves its own step from 0 to 2. The banner waits for readyStepA to be 2
             // as well, so here it does not start, while the next case sets that step beforehand
             // and it does.
             EXPECT_EQ(world->readyStepB, 2);
             EXPECT_FALSE(TopNotice::isWaiting);
         }},
        {"the notice banner starts after the other step", [&] { world->readyStepA = 2; }, 39, Bytes{},
         [&] { EXPECT_TRUE(TopNotice::isWaiting); }},
        {"a new world icon with seconds 0 is still added", [] {}, 65, Payload().byte(4).utf("Fog").shortv(0).bytes(),
         [&] { EXPECT_EQ(icons(), (std::vector<std::pair<int16_t, std::string>>{{4, "Fog"}})); }},
        {"a known icon with seconds 0 goes",
         [] {
             // Same id as in the payload. The identical payload adds an icon when id 4 is unknown
             // and removes it when it is known, so only this setup separates the two cases.
             auto i = std::make_shared<TimedIcon>();
             i->setIcon(4, "Fog", 60);
             WorldScreen::timedIcons.addElement(i);
         },
         65, Payload().byte(4).utf("Fog").shortv(0).bytes(), [&] { EXPECT_TRUE(icons().empty()); }},
        {"a known icon is updated; -1 has no countdown",
         [] {
             auto i = std::make_shared<TimedIcon>();
             i->setIcon(4, "Fog", 60);
             WorldScreen::timedIcons.addElement(i);
         },
         65, Payload().byte(4).utf("Mist").shortv(-1).bytes(),
         [&] {
             // Still one entry, with the text changed from "Fog" to "Mist": a known id is updated
             // and not added a second time.
             EXPECT_EQ(icons(), (std::vector<std::pair<int16_t, std::string>>{{4, "Mist"}}));
             EXPECT_TRUE(WorldScreen::timedIcons.elementAt(0)->isPermanent);
         }},
        {"the zone list opens even when its list fails", [] {}, 29, Payload().byte(1).byte(3).bytes(),
         [&] { EXPECT_EQ(panel->shows, 1); }},
        {"an invitation from a character on the map", [] {}, -59,
         Payload().byte(4).intv(kOther).intv(0).utf("Join?").bytes(),
         [&] {
             ASSERT_TRUE(world->countdown);
         }},
        {"an invitation from a character off the map shows nothing", [] {}, -59,
         Payload().byte(3).intv(99).intv(0).utf("Join?").bytes(), [&] { EXPECT_FALSE(world->countdown); }},
        {"a confirmation", [] {}, -57, Payload().utf("Sure?").intv(5).intv(6).bytes(),
         [&] { EXPECT_TRUE(world->countdown); }},
        {"a confirmation one field short shows nothing", [] {}, -57, Payload().utf("Sure?").intv(5).bytes(),
         [&] { EXPECT_FALSE(world->countdown); }},
        {"a yes/no of another kind only hides the menu", [] { GameCanvas::menu->showing = true; }, -98,
         Payload().byte(1).bytes(),
         [&] {
             // The first byte is the kind. Kind 1 opens no dialog, while kind 0 opens the question
             // tested at the end of the file.
             EXPECT_FALSE(GameCanvas::menu->showing);
             EXPECT_FALSE(GameCanvas::currentDialog);
         }},
    };
    runCases(cases, [this] { fresh(); });
}

TEST_F(ChatNoticeTest, TheSameNoticeTwiceInARowIsShownOnce) {
    // A real manager is needed here because the check counts the entries in its bubble's queue.
    auto real = std::make_shared<BubbleManager>();
    WorldScreen::infoBubbles = real;
    dispatch(-25, Payload().utf("Twice").bytes());
    // Both message ids feed the same queue, so a repeat is dropped even when it comes by the other
    // id. The count stays 1, and a different text then makes it 2.
    dispatch(94, Payload().utf("Twice").bytes());
    EXPECT_EQ(real->bubble->queue.size(), 1);
    dispatch(-25, Payload().utf("Other").bytes());
    EXPECT_EQ(real->bubble->queue.size(), 2);
}

TEST_F(ChatNoticeTest, YesAndNoOfTheServersQuestionBothOnlyClose) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        fresh();
        dispatch(-98, Payload().byte(0).utf("Go?").utf("param").bytes());
        ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
        // Yes is the left command and no the right one. The pointer is copied because performing
        // the command closes the dialog.
        const std::shared_ptr<Command> choice = yes ? GameCanvas::messageDialog->left : GameCanvas::messageDialog->right;
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->caption, yes ? UiText::yes : UiText::no);
        EXPECT_EQ(choice->actionId, yes ? 888397 : 888396);
        // any_cast throws if the parameter is not held as a std::string, so this checks the type
        // as well as the text.
        if (yes) { EXPECT_EQ(std::any_cast<std::string>(choice->param), "param"); }
        choice->perform();
        EXPECT_FALSE(GameCanvas::currentDialog);
        // fresh() emptied the sent list, so an empty list here means that neither answer sends a
        // reply.
        EXPECT_TRUE(main->sent.empty());
    }
}

}  // namespace
}  // namespace herotest
