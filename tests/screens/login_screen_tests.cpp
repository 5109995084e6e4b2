#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "login_screen_fixture.h"
#include "engine/RecordingPainter.h"
#include "gfx/GraphicsContext.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameApp.h"

namespace logintest {
namespace {

// Saved credentials win over a guest account, and a guest is used only when the account is missing
// or empty. The guest login carries the quick-play password q from the settings and the flag 1.
TEST_F(LoginScreenTest, LoadSavedAccountSendsTheStoredOrGuestLoginOrNothing) {
    struct Case {
        const char* name;
        // An absent value means the record does not exist, which differs from one that holds an
        // empty string. A missing password leaves the focus on 0, whereas an empty one moves it to
        // the password field at 1.
        std::optional<std::string> acc, pass, guest;
        std::vector<std::pair<int, Bytes>> expected;
        bool isGuest;
        int32_t focus;
    } cases[] = {
        {"account", "player1", "Secret9", std::nullopt, {{-29, loginBytes("player1", "Secret9", 0)}}, false, 0},
        {"account over a guest", "player1", "Secret9", "guest7", {{-29, loginBytes("player1", "Secret9", 0)}}, false,
         0},
        {"empty account, guest", "", "", "guest7", {{-29, loginBytes("guest7", "q", 1)}}, true, 0},
        {"no account, guest", std::nullopt, std::nullopt, "guest7", {{-29, loginBytes("guest7", "q", 1)}}, true, 0},
        {"empty account, empty guest", "", "x", "", {}, false, 0},
        {"nothing stored", std::nullopt, std::nullopt, std::nullopt, {}, false, 0},
        {"no password record", "player1", std::nullopt, std::nullopt, {}, false, 0},
        {"empty password", "player1", "", std::nullopt, {}, false, 1},
    };
    for (const Case& c : cases) {
        // Deletes the records, renews both sessions and clears the loading flag, so each case
        // starts from nothing.
        SetUp();
        // Writes only the records a case names; the others stay deleted.
        for (const auto& [record, value] : {std::pair{"acc", c.acc}, std::pair{"pass", c.pass},
                                            std::pair{"userAo3", c.guest}})
            if (value) RecordStore::saveString(record, *value);
        // Whatever building and showing the screen sends is discarded here, so the comparison
        // below sees only what loadSavedAccount sends.
        makeScreen();
        screen->loadSavedAccount();
        EXPECT_EQ(sent(), c.expected) << c.name;
        EXPECT_EQ(screen->isGuest, c.isGuest) << c.name;
        EXPECT_EQ(screen->focus, c.focus) << c.name;
        EXPECT_EQ(screen->passwordField->focused, c.focus == 1) << c.name;
        // Only a sent login waits, and only one that connects.
        EXPECT_EQ(Char::loadingMap, !c.expected.empty()) << c.name;
        EXPECT_EQ(canvasSession->connects, 0) << c.name;
    }
}

// The login message goes out in all three cases; what varies is whether the screen then waits. A
// connect call that leaves the session unconnected must end in the failure dialog instead of a
// loading state that nothing would finish.
TEST_F(LoginScreenTest, ALoginWaitsWhileTheSessionIsConnectedOrConnecting) {
    struct Case {
        const char* name;
        // The second flag is the value that connected takes once connect is called. False then
        // true is a connection under way, and false twice is one refused at once.
        bool connected, connectStarts;
        int connects;
        bool waiting;
    } cases[] = {
        {"connected", true, true, 0, true},
        {"connecting", false, true, 1, true},
        {"connect refused at once", false, false, 1, false},
    };
    for (const Case& c : cases) {
        SetUp();
        RecordStore::saveString("acc", "player1");
        RecordStore::saveString("pass", "Secret9");
        makeScreen();
        // Set after SetUp and makeScreen, because SetUp replaces the session with one that counts
        // as connected.
        canvasSession->connected = c.connected;
        canvasSession->connectStarts = c.connectStarts;
        screen->loadSavedAccount();
        EXPECT_EQ(canvasSession->connects, c.connects) << c.name;
        EXPECT_EQ(countOf(-29), 1) << c.name;
        EXPECT_EQ(Char::loadingMap, c.waiting) << c.name;
        EXPECT_EQ(dialogText(), c.waiting ? "" : UiText::connectFailTryAgain) << c.name;
    }
}

TEST_F(LoginScreenTest, AcceptedLoginRemembersOrForgetsTheAccountAndKeepsThePasswordCase) {
    struct Case {
        bool remember;
        std::optional<std::string> acc, pass;
        // The check record holds 1 for remember and 2 for forget. Forgetting also makes both
        // stored texts read back as empty.
        int32_t check;
    } cases[] = {
        {true, "player@mail.com", "MiXed9", 1},
        {false, "", "", 2},
    };
    for (const Case& c : cases) {
        SetUp();
        makeScreen();
        screen->remember = c.remember;
        screen->accountField->setText("  Player@Mail.com ");
        screen->passwordField->setText(" MiXed9  ");
        screen->onTextCommand();
        EXPECT_EQ(RecordStore::loadString("acc"), c.acc) << c.remember;
        EXPECT_EQ(RecordStore::loadString("pass"), c.pass) << c.remember;
        EXPECT_EQ(RecordStore::loadByte("check"), c.check) << c.remember;
    }
}

// Covers the whole round trip: the first screen stores the login, and a second one built from the
// same records must send it with the password's capitals intact.
TEST_F(LoginScreenTest, ARememberedMixedCasePasswordLogsInNextTime) {
    makeScreen();
    screen->accountField->setText("Player1");
    screen->passwordField->setText("MiXed9");
    screen->onTextCommand();

    auto next = makeScreen();
    EXPECT_TRUE(next->remember);
    EXPECT_EQ(next->passwordField->text, "MiXed9");
    next->loadSavedAccount();
    // The account typed as Player1 goes out as player1, the form in which it was stored.
    EXPECT_EQ(sent(), (std::vector<std::pair<int, Bytes>>{{-29, loginBytes("player1", "MiXed9", 0)}}));
}

TEST_F(LoginScreenTest, RememberFollowsTheCheckRecordAndItsToggle) {
    RecordStore::saveByte("check", 2);
    // makeScreen also replaces the fixture's screen member, so the action below toggles this very
    // screen.
    EXPECT_FALSE(makeScreen()->remember);
    screen->perform(LoginScreen::kActionRemember, {});
    EXPECT_TRUE(screen->remember);
    // Written out explicitly, so the second half doesn't depend on whether the toggle saves
    // anything.
    RecordStore::saveByte("check", 1);
    EXPECT_TRUE(makeScreen()->remember);
}

// checkRegistration is static and needs no screen. The rows sit close to the limits: 10 and 11
// digits pass while 7 and 13 fail, and an e-mail address of 6 characters passes while one of 5 is
// refused for its length.
TEST_F(LoginScreenTest, RegistrationRulesGiveTheFirstFailingMessage) {
    struct Case {
        const char* account;
        const char* password;
        int32_t language;
        // No value means the registration is accepted.
        std::optional<std::string> error;
        bool isPhone;
    } cases[] = {
        {"0912345678", "pw", 0, std::nullopt, true},            // 10 digits from 0
        {"84918765432", "pw", 1, std::nullopt, true},           // from 84
        {"123456789", "pw", 0, UiText::phoneNumberIsInvalid, true},    // 9 digits from 1
        {"0912345678901", "pw", 0, UiText::phoneNumberIsInvalid, true},  // 13 digits
        {"0912345", "pw", 0, UiText::phoneNumberIsInvalid, true},         // 7 digits
        {"0912345678", "pw", 2, UiText::emailIsInvalidEnter, false},     // language 2: e-mail only
        {"ab@c.d", "pw", 2, std::nullopt, false},                         // 6 characters
        {"a@b.c", "pw", 0, UiText::accountNameMustBe, false},             // 5 characters
        {"abcdefg", "pw", 1, UiText::emailIsInvalidEnter, false},
        {"abc@defg", "pw", 1, UiText::emailIsInvalidEnter, false},
        {"", "pw", 0, UiText::didntEnterEmailOr, false},
        {"0912345678", "", 0, UiText::didntEnterPassword, false},
    };
    for (const Case& c : cases) {
        const LoginScreen::RegistrationCheck check = LoginScreen::checkRegistration(c.account, c.password, c.language);
        EXPECT_EQ(check.error, c.error) << c.account << " " << c.language;
        // The phone flag is compared only for accepted input, so its column has no effect in rows
        // that expect an error.
        if (!check.error) {
            EXPECT_EQ(check.isPhone, c.isPhone) << c.account;
        }
    }
}

// Registering takes two steps. The action only opens a dialog that repeats the account and masks
// the password, and the message leaves when the dialog's left command is performed.
TEST_F(LoginScreenTest, ARegistrationIsConfirmedWithTheMaskedPasswordThenSentWithTheGuest) {
    RecordStore::saveString("userAo3", "guest7");
    makeScreen();
    screen->accountField->setText("0912345678");
    screen->passwordField->setText("Hunter22");
    screen->perform(LoginScreen::kActionRegister, {});
    const std::string text = dialogText();
    EXPECT_NE(text.find("0912345678"), std::string::npos);
    // Eight asterisks for the eight characters of Hunter22.
    EXPECT_NE(text.find("********"), std::string::npos);
    EXPECT_EQ(text.find("Hunter22"), std::string::npos);
    EXPECT_TRUE(sent().empty());

    // The command is used on the next line, so a missing one has to stop the test here.
    ASSERT_TRUE(GameCanvas::messageDialog->left);
    GameCanvas::messageDialog->left->perform();
    // The leading 1 sets a registration apart from a login, which starts with 0. The stored guest
    // name and the quick-play password follow the new credentials.
    EXPECT_EQ(sent(), (std::vector<std::pair<int, Bytes>>{
                          {-29, Bytes{1} + utf("0912345678") + utf("Hunter22") + utf("guest7") + utf("q")}}));
    // The credentials are already stored at this point, although no answer has come in and the
    // screen is still waiting for one.
    EXPECT_EQ(RecordStore::loadString("acc"), "0912345678");
    EXPECT_EQ(RecordStore::loadString("pass"), "Hunter22");
    EXPECT_TRUE(screen->waitingRegister);
}

// The account has 9 digits and starts with 1, so the rule fails before any confirmation: the
// dialog shows the reason and no message goes out.
TEST_F(LoginScreenTest, AFailedRuleShowsItsMessageAndSendsNothing) {
    makeScreen();
    screen->accountField->setText("123456789");
    screen->passwordField->setText("pw");
    screen->perform(LoginScreen::kActionRegister, {});
    EXPECT_EQ(dialogText(), UiText::phoneNumberIsInvalid);
    EXPECT_TRUE(sent().empty());
}

TEST_F(LoginScreenTest, GuestPlayAsksForAGuestOrLogsInWithTheStoredOne) {
    makeScreen();
    screen->perform(LoginScreen::kActionGuest, {});
    // Without a stored guest, the request is -101 with an empty name and the byte 1. The screen
    // isn't in guest mode yet, since there is no guest account to play with.
    EXPECT_EQ(sent(), (std::vector<std::pair<int, Bytes>>{{-101, utf("") + Bytes{1}}}));
    EXPECT_FALSE(screen->isGuest);

    RecordStore::saveString("userAo3", "guest7");
    makeScreen();
    screen->perform(LoginScreen::kActionGuest, {});
    // Both messages are -29, so their number alone can't tell them apart; the first byte does, 2
    // for the client information and 0 for the login. The count is asserted because the entries
    // are indexed next.
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].first, -29);
    EXPECT_EQ(sent()[0].second.at(0), 2);   // client information first
    // Started from this action, the guest login has an empty password, whereas loadSavedAccount
    // sends q for the same guest.
    EXPECT_EQ(sent()[1], (std::pair<int, Bytes>{-29, loginBytes("guest7", "", 1)}));
    EXPECT_TRUE(screen->isGuest);
}

// Four flags mark data that is still due. While any of them is set, a tick must send nothing; the
// first tick that finds all four clear sends -38.
TEST_F(LoginScreenTest, DataWaitSendsNeg38OnceInTheFirstTickAfterTheLastPartArrives) {
    makeScreen();
    LoginScreen::waitingForData = true;
    for (bool* part : {&LoginScreen::pendingPartA, &LoginScreen::pendingPartB, &LoginScreen::pendingPartC,
                       &LoginScreen::pendingPartD})
        *part = true;
    // The parts arrive in a different order from the one they were set in, so the result can't
    // hang on a particular part being last.
    bool* parts[] = {&LoginScreen::pendingPartC, &LoginScreen::pendingPartA, &LoginScreen::pendingPartD,
                     &LoginScreen::pendingPartB};
    for (bool* part : parts) {
        // Each tick runs before the next flag is cleared, so it sees four, three, two and then one
        // part outstanding.
        GameCanvas::instance->update();
        EXPECT_EQ(countOf(-38), 0);
        *part = false;
    }
    GameCanvas::instance->update();
    EXPECT_EQ(countOf(-38), 1);
    EXPECT_FALSE(LoginScreen::waitingForData);
    // Sending has cleared waitingForData, which is what keeps later ticks from repeating the
    // message.
    for (int i = 0; i < 3; ++i) GameCanvas::instance->update();
    EXPECT_EQ(countOf(-38), 1);
}

// The same key can count on one platform and not on another: 24 moves the focus on a phone but not
// on a desktop. The entry in keysPressed is expected to be cleared in both cases.
TEST_F(LoginScreenTest, FocusKeysOutsideTheKeyTableReadAsNotSet) {
    struct Case {
        bool pc;
        int32_t key;
        bool applied;
    } cases[] = {
        {false, 18, true}, {false, 24, true}, {true, 24, false}, {true, 25, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // Has to follow SetUp, which resets the platform to a phone.
        Main::isPC = c.pc;
        makeScreen();
        // Only the index is changed here. The password field gains the focus if updateKey accepts
        // the key and applies the index.
        screen->focus = 1;
        GameCanvas::keysPressed[static_cast<size_t>(c.key)] = true;
        screen->updateKey();
        EXPECT_EQ(screen->passwordField->focused, c.applied) << c.pc << " " << c.key;
        EXPECT_FALSE(GameCanvas::keysPressed[static_cast<size_t>(c.key)]);
    }
}

TEST_F(LoginScreenTest, LinksOpenOnlyWithHttpOrHttps) {
    std::vector<std::string> opened;
    // Replaces the opener with one that notes the address and reports success, so no browser
    // starts.
    GameApp::urlOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    makeScreen();
    // Two of the four addresses have a permitted scheme; the file and javascript ones must be
    // dropped without reaching the opener.
    for (const char* url : {"https://example.org/a", "file:///etc/passwd", "javascript:alert(1)", "http://x/"})
        screen->perform(LoginScreen::kActionOpenLink, std::any(std::string(url)));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a", "http://x/"}));
    screen->perform(LoginScreen::kActionOpenLink, std::any(42));   // not a text: nothing opens
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(LoginScreenTest, OkStoresTheTrimmedFormAndCancelLeavesRegistration) {
    makeScreen();
    screen->accountField->setText(" Player1 ");
    screen->passwordField->setText(" PassWord ");
    screen->perform(LoginScreen::kActionOk, {});
    // OK trims like the login does but keeps the account's capitals: " Player1 " is stored as
    // Player1.
    EXPECT_EQ(RecordStore::loadString("acc"), "Player1");
    EXPECT_EQ(RecordStore::loadString("pass"), "PassWord");

    makeScreen();
    screen->perform(LoginScreen::kActionRegisterMode, {});
    EXPECT_TRUE(screen->registerMode);
    // The soft keys follow the mode only on a tick, so update has to run before center and left
    // are compared.
    screen->update();
    EXPECT_EQ(screen->center, screen->registerCommand);
    EXPECT_EQ(screen->left, screen->cancelCommand);
    screen->perform(LoginScreen::kActionCancel, {});
    EXPECT_FALSE(screen->registerMode);
    screen->update();
    EXPECT_EQ(screen->center, screen->okCommand);
}

}  // namespace
}  // namespace logintest

namespace logintest {
namespace {

// Pins the exact tick: after 20 updates the screen still waits and the session is open, and the
// 21st ends the wait and closes the session once.
TEST_F(LoginScreenTest, TheThirdPhonePlatformGivesUpARegistrationAfter21Ticks) {
    Main::isWindowsPhone = true;
    makeScreen();
    screen->waitingRegister = true;
    screen->registerTimeout = LoginScreen::kRegisterWaitTicks;
    for (int i = 0; i < 20; ++i) screen->update();
    EXPECT_TRUE(screen->waitingRegister);
    EXPECT_EQ(canvasSession->closes, 0);
    screen->update();
    EXPECT_FALSE(screen->waitingRegister);
    EXPECT_EQ(canvasSession->closes, 1);
}

// Entry 1004 is the one missing in guest play, and a desktop adds the exit action at the end. The
// ids are compared in order, so moving an entry fails as well.
TEST_F(LoginScreenTest, TheMenuOffersServerChoiceOnlyOutsideGuestPlayAndExitOnDesktops) {
    struct Case {
        bool guest, pc;
        std::vector<int32_t> ids;
    } cases[] = {
        {false, false, {2004, 1004, 1003, 1005}},
        {true, false, {2004, 1003, 1005}},
        {false, true, {2004, 1004, 1003, 1005, GameCanvas::kActionExit}},
    };
    for (const Case& c : cases) {
        SetUp();
        Main::isPC = c.pc;
        makeScreen();
        // Set on the finished screen, so the menu is built from this flag and not from stored
        // records.
        screen->isGuest = c.guest;
        screen->perform(LoginScreen::kActionMenu, {});
        ASSERT_TRUE(GameCanvas::menu);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < GameCanvas::menu->commands.size(); ++i)
            ids.push_back(GameCanvas::menu->commands.elementAt(i)->actionId);
        EXPECT_EQ(ids, c.ids) << c.guest << " " << c.pc;
    }
}

// Adds a recording painter to the login fixture, so tests can ask which texts a paint call drew
// without a real display.
class LoginPaintTest : public LoginScreenTest {
protected:
    void SetUp() override {
        // Stops here if the base could not start the host, leaving the painter uninstalled.
        ASSERT_NO_FATAL_FAILURE(LoginScreenTest::SetUp());
        GraphicsContext::setPainter(&painter);
    }
    void TearDown() override {
        // The graphics context holds a plain pointer to a member of this fixture, so it must be
        // cleared before the fixture is destroyed.
        GraphicsContext::setPainter(nullptr);
        LoginScreenTest::TearDown();
    }
    std::vector<std::string> paintedTexts() {
        // Forgets earlier drawing, so the result covers this one paint call.
        painter.clearRecords();
        screen->paint(*Main::g);
        std::vector<std::string> out;
        for (const engine::PaintRecord& r : painter.of(engine::PaintRecord::Kind::Label)) out.push_back(r.text);
        return out;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    engine::RecordingPainter painter{1024, 600};
};

TEST_F(LoginPaintTest, NarrowCanvasesLabelTheFieldsAndNameTheServer) {
    LoginScreen::serverName = "D";
    struct Case {
        int32_t w, h;
        bool labels;
    } cases[] = {{175, 220, true}, {176, 220, false}, {320, 240, false}};
    // The field labels and the server name appear at a width of 175 and are gone at 176, while the
    // version text is drawn at every size listed.
    for (const Case& c : cases) {
        sizeCanvas(c.w, c.h);
        makeScreen();
        const std::vector<std::string> texts = paintedTexts();
        EXPECT_TRUE(has(texts, "v1.0.2")) << c.w;
        EXPECT_EQ(has(texts, UiText::server + ":D"), c.labels) << c.w;
        EXPECT_EQ(has(texts, UiText::acc + ":"), c.labels) << c.w;
    }
}

TEST_F(LoginPaintTest, APasswordIsPaintedMaskedAndASpeechPopupHidesTheForm) {
    // At this width the form has labels, so the account label can serve as the sign of whether the
    // form was painted.
    sizeCanvas(175, 220);
    makeScreen();
    screen->passwordField->setText("Hunter22");
    std::vector<std::string> texts = paintedTexts();
    // Searches inside each painted text, so the password would also be found as part of a longer
    // label.
    for (const std::string& t : texts) EXPECT_EQ(t.find("Hunter22"), std::string::npos) << t;
    EXPECT_TRUE(has(texts, UiText::acc + ":"));

    ChatPopup::current = std::make_shared<ChatPopup>();
    texts = paintedTexts();
    // The popup is static, so it is removed before the checks and can't reach later tests.
    ChatPopup::current = nullptr;
    EXPECT_TRUE(has(texts, "v1.0.2"));
    EXPECT_FALSE(has(texts, UiText::acc + ":"));
}

}  // namespace
}  // namespace logintest
