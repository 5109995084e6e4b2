// The canvas's dialog operations and its action ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actions_fixture.h"
#include "gfx/GraphicsContext.h"
#include "screens/LogoScreen.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/InputDialog.h"
#include "ui/TextField.h"
#include "ui/TopNotice.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"

using namespace actionstest;
using tsupport::Bytes;
using tsupport::int16;
using tsupport::int32;
using tsupport::operator+;
using tsupport::utf;

namespace {

// Takes the place of the canvas's menu and only records what it was asked to open. The mode stays
// -1 until startMenu is called, and the tests set the selection by hand.
class RecordingMenu : public CommandMenu {
public:
    void startMenu(const Vector<std::shared_ptr<Command>>& commands, int32_t mode) override {
        opened = commands;
        openedMode = mode;
    }
    Vector<std::shared_ptr<Command>> opened;
    int32_t openedMode = -1;
};

}  // namespace

// Both forms use the same messageDialog object, so the waiting form goes first: its flag and
// Cancel button must not survive into the plain message.
TEST_F(ActionsTest, MessageAfterWaitingDialogDropsTheSpinnerAndSaysOk) {
    GameCanvas::showWaitingDialog("Loading");
    ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
    EXPECT_TRUE(GameCanvas::messageDialog->waiting);
    EXPECT_EQ(GameCanvas::messageDialog->center->caption, "Cancel");
    EXPECT_EQ(GameCanvas::messageDialog->center->actionId, 8882);

    GameCanvas::showMessageDialog("Done");
    EXPECT_FALSE(GameCanvas::messageDialog->waiting);
    EXPECT_EQ(dialogText(), "Done");
    EXPECT_EQ(GameCanvas::messageDialog->left, nullptr);
    EXPECT_EQ(GameCanvas::messageDialog->right, nullptr);
    EXPECT_EQ(GameCanvas::messageDialog->center->caption, "OK");
    EXPECT_EQ(GameCanvas::messageDialog->center->listener, GameCanvas::instance);

    // The two-argument form is the waiting form; without text only the loading cover shows.
    GameCanvas::showMessageDialog("Sent", 0);
    EXPECT_TRUE(GameCanvas::messageDialog->waiting);
    // Cleared by hand, since the dialog from the call above would otherwise hide whether the form
    // without text opens one.
    GameCanvas::currentDialog = nullptr;
    Char::loadingMap = false;
    GameCanvas::showWaitingDialog();
    EXPECT_TRUE(Char::loadingMap);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
}

TEST_F(ActionsTest, DialogOperationsDropTheKeyboardOffset) {
    // Starts from a non-zero offset, so the 0 below can only come from showDialog.
    GraphicsContext::yOffset = 50;
    GameCanvas::showDialog("Go", 9000, std::any());
    EXPECT_EQ(GraphicsContext::yOffset, 0);
    EXPECT_EQ(GameCanvas::messageDialog->center->actionId, 9000);
    EXPECT_EQ(GameCanvas::messageDialog->center->caption, "OK");
}

TEST_F(ActionsTest, YesNoWithIdsPutsYesOnLeftAndFireAndNoOnTheRight) {
    GameCanvas::showYesNoDialogIds("Sure?", 888391, std::any(std::string("123456")), 8882, std::any());
    const auto& d = *GameCanvas::messageDialog;
    // The buttons are dereferenced below, so a missing one has to stop the test here.
    ASSERT_TRUE(d.left && d.center && d.right);
    EXPECT_EQ(d.left->caption, "Yes");
    EXPECT_EQ(d.center->caption, "");
    EXPECT_EQ(d.right->caption, "No");
    EXPECT_EQ(d.left->actionId, 888391);
    EXPECT_EQ(d.center->actionId, 888391);
    EXPECT_EQ(d.right->actionId, 8882);
    // any_cast throws on a different type, so this checks that the parameter is still a
    // std::string as well as its text.
    EXPECT_EQ(std::any_cast<std::string>(d.center->param), "123456");
    EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
}

TEST_F(ActionsTest, CloseActionsRemoveTheDialogAndTheTopNotice) {
    for (const int32_t id : {8882, 999, 888394, 888395, 888396}) {
        SCOPED_TRACE(id);
        // The previous round closed both the dialog and the notice, so each id needs them raised
        // again to prove anything.
        GameCanvas::showMessageDialog("x");
        TopNotice::showNotice();
        perform(id);
        EXPECT_EQ(GameCanvas::currentDialog, nullptr);
        EXPECT_FALSE(TopNotice::isShown);
    }
}

TEST_F(ActionsTest, EndDialogGivesTheInputFieldBackItsFullLength) {
    // Stands for a limit left by an earlier prompt; endDialog has to lift it although this test
    // never raised the input dialog.
    GameCanvas::inputDialog->field->maxLength = 6;
    GameCanvas::endDialog();
    EXPECT_EQ(GameCanvas::inputDialog->field->maxLength, 500);
}

// Actions that hand one request on, and whether they close the dialog.
TEST_F(ActionsTest, RequestActionsSendTheirRequestWithTheirParameter) {
    // Sets only the slot index, the one value the request is expected to carry.
    const auto slot = [](int32_t index) {
        auto item = std::make_shared<ItemInstance>();
        item->slotIndex = index;
        return item;
    };
    // One action with what it is given and what must follow. input is the text typed into the
    // input dialog, an empty sent means that nothing may go out, and closes tells whether no
    // dialog is left afterwards.
    struct Row {
        int32_t id;
        std::any param;
        std::string input;
        Wire sent;                // on the main session
        bool closes;
    };
    // In the expected bytes 31 is the focused NPC and 2 the menu selection, both set below the
    // table. 88821 puts its parameter 5 between them, as the outer choice, while 888392 names 4
    // whatever the focus. 70000 goes out as 4464 because 70000 - 65536 = 4464. " 42 " is accepted
    // with its blanks, whereas "4x2" sends nothing yet still closes, and an empty name for 88829
    // sends nothing and stays open.
    const Row rows[] = {
        {8886, std::string("abc"), "", {{53, utf("abc")}}, true},
        {8887, int32_t{5}, "", {{76, int32(5)}}, true},
        {8888, int32_t{-7}, "", {{77, int32(-7)}}, true},
        {8889, std::string("x y"), "", {{17, utf("x y")}}, true},
        {88810, int32_t{3}, "", {{37, int32(3)}}, true},
        {88811, {}, "", {{50, {}}}, true},
        // The waiting dialog takes the closed one's place; the empty entry is skipped.
        {88814, std::vector<std::shared_ptr<ItemInstance>>{slot(4), nullptr, slot(9)}, "", {{13, Bytes{4, 9}}}, false},
        {88818, int16_t{7}, "hello", {{88, int16(7) + utf("hello")}}, true},
        {88819, int32_t{70000}, "", {{27, int16(4464)}}, false},   // the low 16 bits
        {888392, {}, "", {{22, {4, 2, 0}}}, false},
        {88817, {}, "", {{22, {31, 2, 0}}}, false},
        {88822, {}, "", {{22, {31, 2, 0}}}, false},
        {88821, int32_t{5}, "", {{22, {31, 5, 2}}}, false},
        {88829, int32_t{9}, "NewName", {{-28, Bytes{18} + int32(9) + utf("NewName")}}, false},
        {88829, int32_t{9}, "", {}, false},
        {88837, {}, " 42 ", {{-28, Bytes{39} + int32(42)}}, true},
        {88837, {}, "4x2", {}, true},
        {888397, {}, "", {}, true},    // the server's yes/no: Yes closes like No
        {101023, {}, "", {}, false},
    };
    focusNpc(31);
    GameCanvas::menu->selected = 2;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // wire() is compared as a whole, so requests of earlier rows must be gone.
        mainSession->sent.clear();
        // An earlier row may have closed the dialog, so it is set up afresh before the row's text
        // is typed in.
        GameCanvas::inputDialog->setNotice("Title", nullptr, TextField::INPUT_ANY);
        GameCanvas::inputDialog->field->setText(row.input);
        perform(row.id, row.param);
        EXPECT_EQ(mainSession->wire(), row.sent);
        EXPECT_TRUE(auxSession->sent.empty());
        // Checks both directions: a row that does not close must still have a dialog up.
        EXPECT_EQ(GameCanvas::currentDialog == nullptr, row.closes);
    }
    // Without an NPC in focus, or with a speaker that has no template, the menu requests go nowhere.
    for (const bool speaker : {false, true}) {
        SCOPED_TRACE(speaker);
        Char::getMyChar()->npcFocus = speaker ? std::make_shared<Npc>(-1, 0, 0, 0, 0, 0) : nullptr;
        mainSession->sent.clear();
        // 88821 reads an int32_t, so it gets a valid one; the NPC is then the only thing that can
        // hold the request back.
        for (const int32_t id : {88817, 88821, 88822}) perform(id, int32_t{1});
        // A list of one string is the form that sends at once when an NPC is in focus, so silence
        // here is due to the speaker.
        perform(88820, std::vector<std::string>{"a"});
        EXPECT_TRUE(mainSession->sent.empty());
    }
}

TEST_F(ActionsTest, ItemSlotsRequestShowsTheWaitingDialogAndRefusesOtherParameters) {
    GameCanvas::showMessageDialog("x");
    // An empty list is no reason to skip the request: it goes out with an empty payload.
    perform(88814, std::vector<std::shared_ptr<ItemInstance>>{});
    EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
    EXPECT_EQ(dialogText(), UiText::wait2);
    EXPECT_EQ(mainSession->wire(), (Wire{{13, {}}}));

    mainSession->sent.clear();
    // The parameter must be the exact vector type. The cast has to fail before anything is sent,
    // which is why the record was cleared first.
    EXPECT_THROW(perform(88814, std::vector<int32_t>{1, 2}), std::bad_any_cast);
    EXPECT_TRUE(mainSession->sent.empty());
}

TEST_F(ActionsTest, RenameRequestRaisesTheWaitingNotice) {
    GameCanvas::inputDialog->setNotice("Rename", nullptr, TextField::INPUT_ANY);
    // The name must not be empty, as 88829 sends nothing without one.
    GameCanvas::inputDialog->field->setText("Ann");
    perform(88829, int32_t{4});
    EXPECT_TRUE(TopNotice::isShown);
    EXPECT_TRUE(TopNotice::isWaiting);
}

TEST_F(ActionsTest, NpcMenuEntryAsksDirectlyOrOpensASubMenu) {
    auto menu = std::make_shared<RecordingMenu>();
    // The outer choice, which becomes the second byte of the requests below.
    menu->selected = 3;
    GameCanvas::menu = menu;
    focusNpc(12);

    // A single string leaves nothing to choose from, so the request goes out directly with 0 as
    // the inner choice.
    perform(88820, std::vector<std::string>{"Only"});
    EXPECT_EQ(mainSession->wire(), (Wire{{22, {12, 3, 0}}}));
    EXPECT_EQ(menu->opened.size(), 0);

    mainSession->sent.clear();
    // The first string is not offered as an entry; the other two become the commands, and nothing
    // is sent until one is chosen.
    perform(88820, std::vector<std::string>{"Title", "First", "Second"});
    EXPECT_TRUE(mainSession->sent.empty());
    ASSERT_EQ(menu->opened.size(), 2);
    EXPECT_EQ(menu->openedMode, 3);
    EXPECT_EQ(menu->opened.elementAt(0)->caption, "First");
    EXPECT_EQ(menu->opened.elementAt(1)->caption, "Second");
    EXPECT_EQ(menu->opened.elementAt(1)->actionId, 88821);
    // The outer choice travels in the command's parameter because the menu's selection is
    // overwritten by the choice in the sub-menu.
    EXPECT_EQ(std::any_cast<int32_t>(menu->opened.elementAt(1)->param), 3);

    // Choosing an entry of the sub-menu names the outer entry and the chosen one.
    menu->selected = 1;
    // Runs the command itself rather than calling perform with its id, so its listener and
    // parameter are tested too. 3 comes from the parameter and 1 from the new selection.
    menu->opened.elementAt(1)->perform();
    EXPECT_EQ(mainSession->wire(), (Wire{{22, {12, 3, 1}}}));
}

TEST_F(ActionsTest, MessageActionsShowTheirTexts) {
    struct Row {
        int32_t id;
        // A pointer, so the comparison uses the text as it is when the row runs.
        const std::string* text;
        bool waiting;
    };
    const Row rows[] = {
        {88823, &UiText::sentMessageWaitFor, false},  {88824, &UiText::messageCanNotBe, false},
        {88825, &UiText::messageDelivered, true},     {88826, &UiText::canNotSendMessage, true},
        {88827, &UiText::congratulationHaveJustSend, false}, {88828, &UiText::messageSendingFailed, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        perform(row.id);
        ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
        // Without this an unset text would match an empty dialog and the row would pass while
        // showing nothing.
        EXPECT_FALSE(row.text->empty());
        EXPECT_EQ(dialogText(), *row.text);
        EXPECT_EQ(GameCanvas::messageDialog->waiting, row.waiting);
    }
}

TEST_F(ActionsTest, OpenUrlActionOpensOnlyWebAddressesAndAlwaysDropsTheDialog) {
    std::vector<std::string> opened;
    // Records the address instead of starting a browser, and reports success.
    GameApp::urlOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    for (const char* url : {"https://example.org/news", "file:///etc/passwd", "javascript:alert(1)"}) {
        SCOPED_TRACE(url);
        GameCanvas::showMessageDialog("link");
        // A refused address is dropped quietly: no exception, and the dialog goes just as it does
        // for the accepted one.
        EXPECT_NO_THROW(perform(8881, std::string(url)));
        EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    }
    // Checked after the loop, so it covers all three addresses at once and shows that the other
    // two never reached the opener.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/news"}));
    // A browser that fails is ignored as well.
    GameApp::urlOpener = [](const std::string&) { return false; };
    // The opener now in place captures nothing, unlike the first one, which refers to the local
    // list.
    EXPECT_NO_THROW(perform(8881, std::string("http://example.org/")));
}

TEST_F(ActionsTest, LoginActionsUseTheLoginScreenMakingItWhenMissing) {
    // With no login screen the action has to make one; the recording screen comes later, because
    // this step would not create that type.
    GameCanvas::loginScreen = nullptr;
    perform(888393);
    ASSERT_TRUE(GameCanvas::loginScreen);

    auto login = std::make_shared<RecordingLogin>(log);
    GameCanvas::loginScreen = login;
    perform(888393);
    EXPECT_EQ(log, (Log{"login.loadSavedAccount"}));

    log.clear();
    // Recognisable values, so the log line proves that the connection uses these two settings.
    GameApp::serverHost = "h2";
    GameApp::serverPort = 14447;
    GameCanvas::showMessageDialog("x");
    perform(9999);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_EQ(log, (Log{"main.connect h2:14447", "login.loadSavedAccount"}));
    // The client information must go out once with the new connection.
    EXPECT_EQ(clientInfoCount(*mainSession), 1);

    // Already connecting: no second connect.
    log.clear();
    // Set by hand to put the session in the state that must suppress connecting; the saved account
    // is still loaded.
    mainSession->connected = true;
    perform(9999);
    EXPECT_EQ(log, (Log{"login.loadSavedAccount"}));

    log.clear();
    // Leaving the world must be logged as part of the switch to the login screen.
    perform(8884);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<GameScreen>(login));
    EXPECT_EQ(log, (Log{"world.onLeave"}));
}

TEST_F(ActionsTest, DataConfirmedDropsTheLogoAndShowsTheMenuUnlessOnTheLoginScreen) {
    LogoScreen::loadLogo();
    // These fields start away from their expected results, so each check below shows a change made
    // by the action.
    ServerListScreen::dataReady = false;
    ServerListScreen::downloadDone = false;
    WorldScreen::hpBarWidth = 0;
    WorldScreen::markerAge = {3, 3};
    perform(9000);
    EXPECT_EQ(LogoScreen::logoImage, nullptr);
    EXPECT_TRUE(ServerListScreen::dataReady);
    EXPECT_TRUE(ServerListScreen::downloadDone);
    EXPECT_EQ(WorldScreen::hpBarWidth, 66);
    EXPECT_EQ(WorldScreen::markerAge, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(log, (Log{"serverList.doLogin"}));

    log.clear();
    auto login = std::make_shared<RecordingLogin>(log);
    GameCanvas::loginScreen = login;
    // Being the current screen is what matters here. The same action then must not call doLogin,
    // hence the empty log.
    GameCanvas::currentScreen = login;
    perform(9000);
    EXPECT_TRUE(log.empty());
}

TEST_F(ActionsTest, ExitActionLeavesExceptOnKindSix) {
    // The refusing client goes first: a quit request raised by the other one would still be set
    // and spoil the check.
    Main::typeClient = Main::WINDOWSPHONE;
    perform(8885);
    EXPECT_FALSE(h.engine().quitRequested());
    Main::typeClient = Main::PC_VERSION;
    perform(8885);
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(ActionsTest, PauseEndsTheApplicationOnlyForItsThreeConditions) {
    // A dialog with the waiting text must not end the application by itself. The notice, map
    // loading and login flags are all cleared, so the true answer below can only come from the
    // notice.
    GameCanvas::showMessageDialog(UiText::wait2);
    TopNotice::clearNotice();
    Char::loadingMap = false;
    LoginScreen::isLoggingIn = false;
    EXPECT_FALSE(GameCanvas::onPause());
    TopNotice::showNotice();
    EXPECT_TRUE(GameCanvas::onPause());
}
