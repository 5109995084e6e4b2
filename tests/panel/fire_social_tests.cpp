// The fire handlers of the social list, the zone lists, the notice texts and the quest rewards,
// and the repeated use of one item: the requests byte for byte on the recording session.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "device/Settings.h"
#include "device/TextEntryRecord.h"
#include "engine/Clock.h"
#include "panel_fixture.h"
#include "screens/LoginScreen.h"
#include "screens/TwoFieldInputScreen.h"
#include "ui/ChatInput.h"
#include "ui/GameApp.h"
#include "ui/TextField.h"
#include "ui/UiText.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/TextPairRecord.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace paneltest {
namespace {

// Drives the panel's row handlers directly and reads what they leave behind: requests on the
// recording session, panel fields, notices, dialogs and opened addresses. A test shapes the list,
// picks a row, fires the handler and then compares the state. The fixture swaps the static
// urlOpener for a recorder and puts it and paymentPage back afterwards, because both outlive a
// single test. Sent requests pile up on the session, so a case either clears them first or
// compares running totals.
class FireSocialTest : public PanelTest {
protected:
    void SetUp() override {
        // A fatal assertion in the base SetUp only returns from that function; without this
        // wrapper the lines below would go on with a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        savedOpener = GameApp::urlOpener;
        GameApp::urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        savedPage = Settings::paymentPage;
    }
    void TearDown() override {
        // The recorder holds a pointer to this fixture, so leaving it installed would let a later
        // test write into a destroyed vector.
        GameApp::urlOpener = savedOpener;
        Settings::paymentPage = savedPage;
        PanelTest::TearDown();
    }
    // Shapes six rows of type 20 anew on each call, because a fired row can change the type or
    // close the panel. Rows 0 to 5 are valid and 6 is the first one past the end.
    void fireSocialRow(int32_t row) {
        shapeList(*panel, 6, 20);
        panel->selectedRow = row;
        panel->fireSocial();
    }
    // Only the id varies between the tests; the other arguments are fixed filler.
    static std::shared_ptr<TaskInfo> task(int16_t id) {
        return std::make_shared<TaskInfo>(id, 0, "t", "d", std::vector<std::string>{"s"}, std::vector<int16_t>{0},
                                          static_cast<int16_t>(0), std::vector<std::string>{});
    }

    // Addresses in the order they were opened; cases compare the whole vector, so it has to be
    // cleared between them.
    std::vector<std::string> opened;
    decltype(GameApp::urlOpener) savedOpener;
    std::string savedPage;
};

TEST_F(FireSocialTest, FriendsAndEnemiesAskWithThePleaseWaitNoticeAndTheMessagesOpenAsType8) {
    struct Case {
        int32_t row, command;
        tsupport::Bytes payload;
    };
    for (const Case& c : {Case{1, -80, {0}}, Case{2, -99, {0}}}) {
        SCOPED_TRACE(c.row);
        session->sent.clear();
        // The flag is static: without this reset the second case could pass on the notice raised
        // by the first.
        TopNotice::isShown = false;
        fireSocialRow(c.row);
        const auto sent = sentOf(c.command);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].payload, c.payload);
        EXPECT_TRUE(TopNotice::isShown);
    }
    session->sent.clear();
    TopNotice::isShown = false;
    // Row 3 is handled locally: it switches the panel and creates the chat input, so neither a
    // request nor a waiting notice may appear.
    fireSocialRow(3);
    EXPECT_EQ(panel->type, 8);
    EXPECT_EQ(panel->currentTab, 0);
    EXPECT_EQ(panel->selectedRow, -1);
    EXPECT_TRUE(panel->chatInput);
    EXPECT_FALSE(TopNotice::isShown);
    EXPECT_TRUE(session->sent.empty());
    // Rows past the list do nothing.
    fireSocialRow(6);
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(FireSocialTest, TheSecurityCodeIsTypedMaskedAsDigits) {
    fireSocialRow(0);
    ASSERT_TRUE(panel->chatInput);
    const std::shared_ptr<TextField> field = panel->chatInput->textField;
    EXPECT_TRUE(panel->chatInput->isShown);
    EXPECT_EQ(panel->chatInput->title, UiText::enterSecurityPassword);
    EXPECT_TRUE(field->focused);
    EXPECT_TRUE(field->isMasked());
    // The text goes through the field's filter: "12ab34" loses its letters and becomes "1234", and
    // the mask has one star for each character kept, four rather than six.
    field->setText("12ab34");
    EXPECT_EQ(field->text, "1234");
    EXPECT_EQ(field->maskedText, "****");
    EXPECT_FALSE(TopNotice::isShown);
}

TEST_F(FireSocialTest, TheRechargeRowByLanguageAndTask) {
    struct Case {
        const char* name;
        int16_t taskId;
        bool messageShown, inputScreen;
    };
    const Case cases[] = {
        {"task 10 shows the message", 10, true, false},
        {"task 11 opens the card input", 11, false, true},
        {"no task shows the message", -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dialog, screen and instance are static; clearing them makes a non-null value afterwards
        // the work of this case.
        GameCanvas::currentDialog = nullptr;
        TwoFieldInputScreen::instance = nullptr;
        GameCanvas::currentScreen = nullptr;
        // A negative id stands for no task at all, a null pointer, not for a task with that id.
        hero->task = c.taskId < 0 ? nullptr : task(c.taskId);
        fireSocialRow(4);
        EXPECT_FALSE(panel->isShown);   // closed first
        EXPECT_EQ(GameCanvas::currentDialog != nullptr, c.messageShown);
        // The null check is needed because both pointers start as null here, and comparing them
        // alone would then count as an open input screen.
        EXPECT_EQ(GameCanvas::currentScreen != nullptr && GameCanvas::currentScreen == TwoFieldInputScreen::instance,
                  c.inputScreen);
        EXPECT_TRUE(opened.empty());
    }
}

TEST_F(FireSocialTest, IndonesianRechargeOpensThePaymentPageWithTheAccountEncoded) {
    const std::shared_ptr<LoginScreen> savedLogin = GameCanvas::loginScreen;
    if (!GameCanvas::loginScreen) GameCanvas::loginScreen = std::make_shared<LoginScreen>();
    ASSERT_TRUE(GameCanvas::loginScreen->accountField);
    // Language 2 sends row 4 to the payment page. Task 10 shows a message in the test above, so
    // the check for no dialog below proves that the language is decided first.
    UiText::setLanguage(2);
    hero->task = task(10);
    struct Case {
        const char* page;
        const char* account;
        const char* url;   // nullptr: nothing opens
    };
    // A page without a query gets ?username=, one that already has a question mark gets
    // &username=. The account is escaped byte by byte as UTF-8, so ü becomes %C3%BC and a slash
    // %2F, while dots stay. The scheme matches in either case and keeps its spelling; an empty
    // page, file: and javascript: open nothing.
    const Case cases[] = {
        {"https://pay.test/topup", "ana", "https://pay.test/topup?username=ana"},
        {"http://pay.test/?game=1", "a&b=c d#e", "http://pay.test/?game=1&username=a%26b%3Dc%20d%23e"},
        {"HTTPS://pay.test/", "ü/../x?", "HTTPS://pay.test/?username=%C3%BC%2F..%2Fx%3F"},
        {"", "ana", nullptr},
        {"file:///etc/passwd", "ana", nullptr},
        {"javascript:alert(1)", "ana", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        opened.clear();
        GameCanvas::currentDialog = nullptr;
        Settings::paymentPage = c.page;
        GameCanvas::loginScreen->accountField->text = c.account;
        fireSocialRow(4);
        EXPECT_FALSE(panel->isShown);   // closed first
        // Comparing the whole vector checks the address and also that it was opened exactly once.
        EXPECT_EQ(opened, c.url ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_EQ(GameCanvas::currentDialog, nullptr);   // never the task message
    }
    // A browser that fails is ignored.
    GameApp::urlOpener = [](const std::string&) { return false; };
    // The last case left a page that is refused before the opener is called, so a valid one is
    // needed to reach the failing opener.
    Settings::paymentPage = "https://pay.test/";
    EXPECT_NO_THROW(fireSocialRow(4));
    GameCanvas::loginScreen = savedLogin;
}

TEST_F(FireSocialTest, TheAutoFunctionRowOpensTheRebirthList) {
    GamePanel::rebornList = {"a", "b", "c"};
    fireSocialRow(5);
    EXPECT_EQ(panel->type, 22);
    EXPECT_EQ(panel->rowCount, 3);
    EXPECT_EQ(panel->rowHeight, 24);
    EXPECT_EQ(panel->slideX, 0);
    // The tab's saved scroll comes back, a negative one as 0.
    for (const int32_t saved : {-5, 10}) {
        panel->currentTab = 0;
        panel->tabScrollY = {saved};
        // Three rows of 24 make 72 pixels; less the 40 visible ones that leaves the scroll limit
        // of 32, which the saved 10 stays below.
        panel->contentHeight = 40;
        panel->layoutRebirthList();
        EXPECT_EQ(panel->scrollLimitY, 32);
        EXPECT_EQ(panel->scrollY, std::max(0, saved));
        EXPECT_EQ(panel->scrollTargetY, std::max(0, saved));
    }
}

TEST_F(FireSocialTest, TheZoneListsGoBackAndSendOnlyWithARow) {
    for (const int32_t row : {-1, 2}) {
        shapeList(*panel, 5, 3);
        panel->requestAfterClose = false;
        panel->selectedRow = row;
        panel->fireZone();
        // The request is not sent at once: row 2 raises the flag and starts the closing, whereas
        // -1, no selection, leaves both off.
        EXPECT_EQ(panel->requestAfterClose, row != -1);
        EXPECT_EQ(panel->isClosing, row != -1);   // back on a zone row waiting to send: the slide-out
    }
}

TEST_F(FireSocialTest, ANoticeEntryIsMarkedReadInTheRecordStoreAndReopensRead) {
    GamePanel::type23Rows.removeAllElements();
    // The read mark is a stored record named after the entry's id. A leftover from an earlier run
    // would make the entry start as read.
    RecordStore::deleteRecord("4242");
    GamePanel::type23Rows.addElement(std::make_shared<TextPairRecord>(7, "first", "one"));
    GamePanel::type23Rows.addElement(std::make_shared<TextPairRecord>(4242, "second", "line one two three"));
    ASSERT_FALSE(GamePanel::type23Rows.elementAt(1)->isRead);
    shapeList(*panel, 2, 23);
    panel->selectedRow = 1;
    panel->fireType23();
    EXPECT_EQ(panel->type, 24);
    EXPECT_EQ(panel->type23Row, 1);
    EXPECT_EQ(panel->rowHeight, 16);
    EXPECT_FALSE(GamePanel::type24Rows.empty());
    EXPECT_EQ(panel->rowCount, static_cast<int32_t>(GamePanel::type24Rows.size()));
    EXPECT_TRUE(GamePanel::type23Rows.elementAt(1)->isRead);
    EXPECT_FALSE(GamePanel::type23Rows.elementAt(0)->isRead);
    // A newly built entry with the same id starts as read, so the mark comes from the store and
    // not just from the object changed above.
    EXPECT_TRUE(TextPairRecord(4242, "again", "").isRead);

    // A row outside the list changes nothing.
    for (const int32_t row : {-1, 2, 99}) {
        shapeList(*panel, 2, 23);
        // 0 is none of the rows tried, so any write of the selected row would show. Row 2 is the
        // first index past the two entries.
        panel->type23Row = 0;
        panel->selectedRow = row;
        panel->fireType23();
        EXPECT_EQ(panel->type, 23);
        EXPECT_EQ(panel->type23Row, 0);
    }
    RecordStore::deleteRecord("4242");
}

TEST_F(FireSocialTest, ARewardIsClaimedOnlyWhenDoneAndNotReceivedAndInTouchModeByItsButton) {
    const auto reward = [](bool done, bool claimed) {
        auto r = std::make_shared<TextEntryRecord>();
        r->done = done;
        r->claimed = claimed;
        return r;
    };
    // The position is the row: 0 can be claimed, 1 is not done, 2 is already received and 3 is an
    // empty slot.
    hero->rewardList = {reward(true, false), reward(false, false), reward(true, true), nullptr};
    struct Case {
        const char* name;
        bool touch;
        // The pointer counts only in touch mode: there 134 is refused and 135 accepted, while the
        // key case claims with 10.
        int32_t row, pointerX;
        bool sent;
    };
    // The button is right of contentX + contentWidth - 40 = 134.
    const Case cases[] = {
        {"a tap on the button", true, 0, 135, true},
        {"a tap left of it", true, 0, 134, false},
        {"the keys need no button", false, 0, 10, true},
        {"not done", false, 1, 150, false},
        {"already received", false, 2, 150, false},
        {"an empty slot", false, 3, 150, false},
        {"a row past the list", false, 4, 150, false},
        {"no row", false, -1, 150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->sent.clear();
        shapeList(*panel, 5, 9);
        GameCanvas::isTouch = c.touch;
        GameCanvas::pointerX = c.pointerX;
        panel->selectedRow = c.row;
        panel->fireRewards();
        const auto sent = sentOf(-76);
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            // The payload is the row as a single byte.
            EXPECT_EQ(sent[0].payload, (tsupport::Bytes{static_cast<int8_t>(c.row)}));
        }
    }
}

TEST_F(FireSocialTest, TheRepeatedUseStopsWhenTheSlotChanges) {
    const auto item = [](int16_t templateId, int32_t slot) {
        auto i = std::make_shared<ItemInstance>();
        i->template_ = std::make_shared<ItemTemplate>(templateId, 0, 0, "x", "", 0, 0, 0, -1, false);
        i->slotIndex = slot;
        return i;
    };
    hero->bagItems = {item(5, 0), item(9, 1)};
    // A separate object with the same template id and slot as the bag's second item, so the run
    // cannot depend on both being the same pointer.
    panel->detailItem = item(9, 1);
    panel->useManyActive = true;
    panel->useManyCount = 5;
    panel->useManyDone = 0;
    engine::Clock::useManual(100000);
    panel->useManyNextTime = 0;
    const auto step = [&] {
        // 11 ms is just past the 10 ms pause between two uses, so each step allows one more.
        engine::Clock::advance(11);
        panel->updateTimer();
    };
    step();
    step();
    EXPECT_EQ(panel->useManyDone, 2);
    ASSERT_EQ(sentOf(-43).size(), 2u);
    EXPECT_EQ(sentOf(-43)[0].payload, (tsupport::Bytes{0, 1, 1}));
    // Within 10 ms of the last use nothing goes out.
    panel->updateTimer();
    EXPECT_EQ(sentOf(-43).size(), 2u);

    // Slot 1 now holds template 5 while the run is for template 9. The next step ends it with two
    // of the five uses done and sends nothing.
    hero->bagItems[1] = item(5, 1);
    step();
    EXPECT_FALSE(panel->useManyActive);
    EXPECT_EQ(sentOf(-43).size(), 2u);

    // A slot index outside the bag ends the run too, sending nothing.
    panel->useManyActive = true;
    // The bag has two slots, so index 7 must be caught before the bag is read.
    panel->detailItem = item(9, 7);
    step();
    EXPECT_FALSE(panel->useManyActive);
    EXPECT_EQ(sentOf(-43).size(), 2u);
}

}  // namespace
}  // namespace paneltest
