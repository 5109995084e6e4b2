// What a text typed into the panel's input does, by the input's title: refusals, requests byte
// for byte, whether the input stays and the fields it sets. The security code never reaches the log.
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "panel/ListPanel.h"
#include "panel_fixture.h"
#include "support/Harness.h"
#include "support/WireBytes.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"
#include "ui/TextPopup.h"
#include "ui/UiText.h"
#include "world/objects/InfoRecord.h"

namespace {

using tsupport::Bytes;
using tsupport::int16;
using tsupport::int32;
using tsupport::utf;
using tsupport::operator+;

// Hands typed texts to panel->onChatSubmit and checks what follows, which depends on the title of
// the input. The fixture makes the chat input, sends the log to a file of its own and puts a
// recording object in place of the info bubbles. typeInto prepares title, text and an item stack,
// a case may then alter that state, and only after this is the text submitted. Results are read
// from the message dialog, session->sent, the recorded bubbles and the fields of panel and item.
class RecordingBubbles : public BubbleManager {
public:
    // Keeps the text instead of showing it. The list is not emptied between cases, so checks look
    // at back(), the latest bubble.
    void showChat(const std::string& text, int32_t /*type*/) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// The two numbers differ so that a mix-up shows in the bytes: trade requests carry the slot, 2,
// and consignment requests the item id, 77.
constexpr int32_t kStackSlot = 2, kSaleId = 77;

class ChatSubmitTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PanelTest::SetUp());
        savedBubbles = WorldScreen::infoBubbles;
        WorldScreen::infoBubbles = bubbles;
        // The accepted speed case sets the engine's scale to 2; without the saved value later
        // tests would run at that speed.
        savedScale = engine::Engine::get().timeScale();
        // The log on, into a file of this test.
        ASSERT_TRUE(engine::log::setTarget(logDir.file("error.log")));
        engine::log::setEnabled(true);
        engine::Engine::get().setLogEnabled(true);
        panel->makeChatInput();
        // typeInto follows both pointers without a check, so a missing one has to end the test
        // here.
        ASSERT_TRUE(panel->chatInput && panel->chatInput->textField);
    }
    void TearDown() override {
        engine::log::setTarget("");
        engine::Engine::get().setLogEnabled(false);
        WorldScreen::infoBubbles = savedBubbles;
        engine::Engine::get().setTimeScale(savedScale);
        // The accepted attack speed case switches this static on.
        WorldScreen::autoHitOn = false;
        PanelTest::TearDown();
    }
    std::string logText() const {
        std::ifstream in(logDir.file("error.log"));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Gives the text of the message dialog, and nothing when another dialog or none is current.
    // The dialog holds its text in lines, so the lines are joined and the spaces dropped: where a
    // line was broken then makes no difference to a comparison.
    static std::string dialogText() {
        if (GameCanvas::currentDialog != GameCanvas::messageDialog || !GameCanvas::messageDialog) return "";
        std::string text;
        for (const std::string& line : GameCanvas::messageDialog->lines) text += line;
        std::erase(text, ' ');
        return text;
    }
    // Brings an expected text into the form dialogText() returns. Applying it twice changes
    // nothing, so table entries may already have gone through it.
    static std::string withoutSpaces(std::string s) {
        std::erase(s, ' ');
        return s;
    }
    // The input shown with that title and text, in digit mode, about a stack of 5 in bag slot 2.
    void typeInto(const std::string& title, const std::string& text) {
        ChatInput& in = *panel->chatInput;
        in.title = title;
        in.isShown = true;
        // Starts from digit mode on purpose: a check for INPUT_ANY can then tell that the submit
        // reset the mode.
        in.textField->setInputMode(TextField::INPUT_NUMERIC);
        in.textField->setText(text);
        // A new stack for each call, so a chosen quantity, a price or a selected mark from an
        // earlier case is not carried over.
        stack = makeItem(paneltest::kPotion, "Dau");
        stack->quantity = 5;
        stack->slotIndex = kStackSlot;
        stack->itemId = kSaleId;
        // The panel and the fixture share this one object, so what a case's setup changes in stack
        // is what the panel sees.
        panel->detailItem = stack;
    }

    std::shared_ptr<ItemInstance> stack;
    std::shared_ptr<RecordingBubbles> bubbles = std::make_shared<RecordingBubbles>();
    std::shared_ptr<BubbleManager> savedBubbles;
    float savedScale = 1;
    tsupport::TempDir logDir{"tessera-log"};
};

TEST_F(ChatSubmitTest, TypedTextsByTitle) {
    // The title alone decides how a text is read, down to its trailing spaces: the quantity title
    // with one space leads to a gold price, with two to a gem price. A price title with a trailing
    // space likewise means that a quantity was chosen before.
    const std::string count = UiText::quantityLabel, attack = UiText::attackSpeedMillis, speed = UiText::gameSpeedLabel,
                      code = UiText::enterSecurityPassword, world = UiText::chatOnWorldChannel,
                      chat = UiText::chatPlayer, tradeQty = UiText::enterQuantityWantTo,
                      tradeMoney = UiText::enterMoneyToTrade, gold = UiText::consignByGold2,
                      gem = UiText::consignByGem2, qtyGold = UiText::enterQuantity + " ",
                      qtyGem = UiText::enterQuantity + "  ";
    // The quantity text answers 0, 6 from a stack of 5, and also 128 from a stack of 200, because
    // the quantity travels as a single byte in the sale request.
    const std::string wrongQty = UiText::enterWrongQuantityTry, wrongAmount = UiText::enterWrongAmountTry;
    auto other = std::make_shared<Char>();
    // The ids must differ: a message to speaker 9 is sent with that id, while one whose speaker is
    // the hero himself sends nothing.
    other->charId = 9;
    hero->charId = 4;
    // Sets up the one state in which a private message can go out: list type 8, a single row and
    // that row picked. Cases call it first and then spoil one part, such as the row or the type.
    const auto rowsOf = [&](std::shared_ptr<Char> speaker) {
        auto row = std::make_shared<TextPopup>("x");
        row->speaker = std::move(speaker);
        panel->type = 8;
        panel->logLines.removeAllElements();
        panel->logLines.addElement(row);
        panel->menuRow = 0;
    };
    struct Case {
        std::string name, title, text;
        std::function<void()> setup;
        std::string refusal;            // the message dialog's text, empty none
        int command = 0;                // the request sent, 0 none
        // An entry written {} leaves this without a value, which means the bytes are not compared;
        // it does not mean an empty payload.
        std::optional<Bytes> payload;   // its bytes, when checked
        bool shown = false;             // the input after the text
        std::function<void()> check;
    };
    // Numbers are tried on both sides of their limits, for instance 5 and 6 for a stack of 5, or
    // 299 and 300 for the attack speed. 4294967297 is 2^32 + 1 and would turn into 1 if it were
    // cut to 32 bits, so it has to be refused as no number.
    const Case cases[] = {
        {"empty text", count, "", nullptr, "", 0, {}, false, nullptr},
        {"count 0", count, "0", nullptr, "Số lượng không thể nhỏ hơn 0.", 0, {}, false, [&] {
             // A refused count must not start the repeated use, yet the input closes and leaves
             // digit mode.
             EXPECT_FALSE(panel->useManyActive);
             EXPECT_EQ(panel->chatInput->textField->inputMode, TextField::INPUT_ANY);   // reset
         }},
        {"count not a number", count, "abc", nullptr, "Số lượng phải là một số."},
        {"count past 32 bits", count, "4294967297", nullptr, "Số lượng phải là một số."},
        {"count over the stack", count, "6", nullptr, "Số lượng không thể lớn hơn 5."},
        {"count of the stack", count, "5", nullptr, "", 0, {}, false, [&] {
             // The whole stack is the largest count accepted. Submitting only notes the target of
             // 5 with 0 done; no request goes out at this point.
             EXPECT_TRUE(panel->useManyActive);
             EXPECT_EQ(panel->useManyCount, 5);
             EXPECT_EQ(panel->useManyDone, 0);
         }},
        {"count without item", count, "2", [&] { panel->detailItem = nullptr; }, "", 0, {}, true, nullptr},
        {"attack 299", attack, "299", nullptr, "Tốc độ đánh không thể nhỏ hơn 300.", 0, {}, false,
         [&] { EXPECT_FALSE(WorldScreen::autoHitOn); }},
        {"attack 300", attack, "300", nullptr, "", 0, {}, false, [&] {
             EXPECT_TRUE(WorldScreen::autoHitOn);
             EXPECT_EQ(WorldScreen::autoHitInterval, 300);
             EXPECT_EQ(bubbles->shown.back(), "Tự động đánh đã bật.");
         }},
        {"speed 4", speed, "4", nullptr, "Tốc độ Game phải là một số từ 1 đến 3."},
        {"speed 2", speed, "2", nullptr, "", 0, {}, false, [&] {
             EXPECT_EQ(engine::Engine::get().timeScale(), 2.0f);
             // The speed is stored as well as applied, so both places are checked.
             EXPECT_EQ(RecordStore::loadByte("speed"), 2);
             EXPECT_EQ(bubbles->shown.back(), "Tốc độ Game: 2");
         }},
        {"code of 5 digits", code, "12345", nullptr, withoutSpaces(UiText::securityPasswordMustBe), 0, {}, true,
         [&] { EXPECT_EQ(panel->chatInput->textField->text, "12345"); }},
        {"code not a number", code, "12a456", nullptr, withoutSpaces(UiText::enterNumberForPrivate), 0, {}, true},
        {"code of 6 digits", code, "012345", nullptr, "", -104, int32(12345), false,
         [&] {
             // The code goes out as a number, so 012345 is sent as 12345 without its leading zero.
             // An accepted code is wiped from the field, whereas the refused 12345 stays there to
             // be corrected.
             EXPECT_EQ(panel->chatInput->textField->text, "");
             EXPECT_EQ(panel->chatInput->textField->inputMode, TextField::INPUT_ANY);
         }},
        {"world chat", world, "hi", nullptr, "", -71, utf("hi"), false},
        {"private message", chat, "yo", [&] { rowsOf(other); }, "", -72, int32(9) + utf("yo")},
        {"private message to oneself", chat, "yo", [&] { rowsOf(hero); }},
        {"private message without speaker", chat, "yo", [&] { rowsOf(nullptr); }},
        {"private message past the rows", chat, "yo", [&] {
             // Only row 0 exists, so row 1 is the first one past the end.
             rowsOf(other);
             panel->menuRow = 1;
         }},
        {"private message from another list", chat, "yo", [&] {
             // The row and its speaker are valid here; the list type alone stops the message.
             rowsOf(other);
             panel->type = 7;
         }},
        {"trade quantity over the stack", tradeQty, "6", nullptr, withoutSpaces(wrongQty)},
        {"trade quantity 3", tradeQty, "3", [&] { panel->tradeGiveItems.removeAllElements(); }, "", -86,
         Bytes{2, kStackSlot} + int32(3), false, [&] {
             // The stack is marked as offered, and the offer entry has the same template and slot
             // but the typed 3 as its quantity. Money uses the same request with -1 in place of
             // the slot.
             EXPECT_TRUE(stack->isSelected);
             ASSERT_EQ(panel->tradeGiveItems.size(), 1);
             const auto given = panel->tradeGiveItems.elementAt(0);
             EXPECT_EQ(given->template_, stack->template_);
             EXPECT_EQ(given->slotIndex, kStackSlot);
             EXPECT_EQ(given->quantity, 3);
         }},
        {"trade money below 0", tradeMoney, "-5", nullptr, withoutSpaces(wrongAmount)},
        {"trade money over the gold", tradeMoney, "2000", [&] { hero->gold = 1000; },
         withoutSpaces(UiText::notEnoughMoneyTry)},
        {"trade money", tradeMoney, "500", [&] { hero->gold = 1000; }, "", -86, Bytes{2, -1} + int32(500), false,
         [&] { EXPECT_EQ(panel->tradeMoneyGive, 500); }},
        {"gold price, one item", gold, "100", nullptr, "", -100, Bytes{0} + int16(kSaleId) + Bytes{0} + int32(100) + Bytes{1}},
        {"gold price after 3", gold + " ", "100", [&] { stack->chosenQuantity = 3; }, "", -100,
         Bytes{0} + int16(kSaleId) + Bytes{0} + int32(100) + Bytes{3}},
        {"gold price below 0", gold, "-1", nullptr, "", 0, {}, true},
        {"gold price not a number", gold + " ", "x", nullptr, "", 0, {}, true},
        {"gem quantity 3", qtyGem, "3", nullptr, "", 0, {}, false, [&] {
             // The quantity step sends nothing: it keeps the 3 on the item and notes which price
             // to ask for next. The two trailing spaces of the title must raise the gem flag and
             // not the gold one.
             EXPECT_EQ(stack->chosenQuantity, 3);
             EXPECT_TRUE(panel->consignGemPricePending);
             EXPECT_FALSE(panel->consignGoldPricePending);
         }},
        {"gold quantity 0", qtyGold, "0", nullptr, withoutSpaces(wrongQty), 0, {}, true},
        {"gold quantity over the stack", qtyGold, "6", nullptr, withoutSpaces(wrongQty), 0, {}, true},
        {"gold quantity over a byte", qtyGold, "128", [&] { stack->quantity = 200; }, withoutSpaces(wrongQty), 0, {},
         true},
        {"gold quantity not a number", qtyGold, "x", nullptr, "", 0, {}, true},
        {"gem price not a number", gem, "x", nullptr, withoutSpaces(wrongAmount)},
        {"slogan without clan", UiText::enterClansSlogan, "go", [&] { hero->clan = nullptr; }},
        {"slogan", UiText::enterClansSlogan, "go", [&] {
             // The slogan request carries the clan's current emblem, 7, ahead of the text, so it
             // needs a clan; the case before has none and sends nothing.
             hero->clan = std::make_shared<InfoRecord>();
             hero->clan->emblemId = 7;
         }, "", -46, Bytes{4, 7} + utf("go")},
        {"clan name", UiText::enterClansName, "abc", nullptr, "", -47, utf("abc"), false,
         [&] { EXPECT_TRUE(TopNotice::isShown); }},
        {"clan chat", UiText::clanChat, "abc", nullptr, "", -51, Bytes{0} + utf("abc")},
        {"unknown title", "Chat ", "abc", nullptr, "", 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests, dialog, notice and flags of the previous case would otherwise be taken for
        // results of this one.
        session->sent.clear();
        GameCanvas::currentDialog = nullptr;
        TopNotice::isShown = false;
        panel->useManyActive = false;
        panel->consignGoldPricePending = panel->consignGemPricePending = false;
        WorldScreen::autoHitOn = false;
        typeInto(c.title, c.text);
        // Must come after typeInto, which makes a new stack and sets detailItem again; the other
        // way round a removed item or a chosen quantity would be undone.
        if (c.setup) c.setup();
        panel->onChatSubmit(c.text, "");
        EXPECT_EQ(dialogText(), withoutSpaces(c.refusal));
        // Also proves that refused texts send nothing. It has to stop the test on a mismatch,
        // since sent[0] is read next.
        ASSERT_EQ(session->sent.size(), c.command ? 1u : 0u);
        if (c.command) {
            EXPECT_EQ(session->sent[0].command, c.command);
            if (c.payload) { EXPECT_EQ(session->sent[0].payload, *c.payload); }
        }
        EXPECT_EQ(panel->chatInput->isShown, c.shown);
        if (c.check) c.check();
    }
    const std::string log = logText();
    // Read once after all cases. Searching for 12345 finds the accepted 012345 as well, both as
    // typed and as the number sent.
    EXPECT_EQ(log.find("12345"), std::string::npos);
    EXPECT_EQ(log.find("12a456"), std::string::npos);
}

// The name is handed to the icon picker and no request goes out yet; founding needs an icon too,
// and the picker sends both together.
TEST_F(ChatSubmitTest, TheNewClanOpensTheIconPickerWithTheName) {
    typeInto(UiText::enterClansNameWant, "Rong");
    panel->onChatSubmit("Rong", "");
    ASSERT_TRUE(panel->listPanel);
    EXPECT_EQ(panel->listPanel->clanName, "Rong");
    EXPECT_FALSE(panel->chatInput->isShown);
    EXPECT_TRUE(session->sent.empty());
}

TEST_F(ChatSubmitTest, ADiamondSaleOfThreeAsksForThePriceThenTheQuestion) {
    typeInto(UiText::enterQuantity + "  ", "3");
    panel->onChatSubmit("3", "");
    ASSERT_FALSE(panel->chatInput->isShown);
    // The price input is opened by the panel's update and not by the submit itself; ten updates
    // are enough for it to appear.
    for (int i = 0; i < 10; ++i) panel->update();
    ASSERT_TRUE(panel->chatInput->isShown);
    // The two spaces are carried on from the quantity title and tell the next submit that a
    // quantity has already been chosen.
    EXPECT_EQ(panel->chatInput->title, UiText::consignByGem2 + "  ");
    panel->chatInput->textField->setText("50");
    panel->onChatSubmit("50", "");
    // The price only lands on the item. The sale waits for the answer to the question, so the list
    // of sent requests is still empty at the end.
    EXPECT_EQ(stack->consignPrice, 50);
    EXPECT_EQ(stack->chosenQuantity, 3);
    EXPECT_FALSE(panel->chatInput->isShown);
    EXPECT_EQ(dialogText(), withoutSpaces(UiText::whenSellingSuccessfullyWill));
    // Both buttons are followed through their pointers just below.
    ASSERT_TRUE(GameCanvas::currentDialog->left && GameCanvas::currentDialog->right);
    EXPECT_EQ(GameCanvas::currentDialog->left->actionId, 11001);    // yes: the stack's sale
    EXPECT_EQ(GameCanvas::currentDialog->right->actionId, 11002);
    EXPECT_TRUE(session->sent.empty());
}

}  // namespace
