// What a text typed into the panel's input does; the input's title tells which input it was.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "device/FormatUtil.h"
#include "device/RecordStore.h"
#include "device/TextUtil.h"
#include "engine/Engine.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "ui/TextPopup.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

// The message shown for a lower value spells out 300, so both have to change together.
constexpr int32_t kMinAttackInterval = 300;
// The range 1 to 3 is also written out in the message for a wrong speed.
constexpr int32_t kMaxGameSpeed = 3;
constexpr size_t kSecurityCodeLength = 6;
constexpr int32_t kMaxConsignCount = 127;   // the sale request carries the count as a byte
// These must equal the ids handled in performOtherAction(): 11000 sells one piece, 11001 the typed
// count, and 11002 just closes the input and the dialog.
constexpr int32_t kActionConsignGemOne = 11000, kActionConsignGemStack = 11001, kActionConsignGemNo = 11002;

void bubble(const std::string& s) {
    if (WorldScreen::infoBubbles) WorldScreen::infoBubbles->showChat(s, 0);
}

// A price: a number of at least 0.
std::optional<int32_t> parsePrice(const std::string& s) {
    const std::optional<int32_t> n = TextUtil::parseInt(s);
    // Turns "-5" into the same empty result as text that is no number, so callers test once for
    // both. A price of 0 passes.
    if (n && *n < 0) return std::nullopt;
    return n;
}

}  // namespace

// Finds the branch by comparing the input's title with the UiText entries, trailing spaces
// included, so two prompts must not share a title. Some branches close the input even on a wrong
// value, while others return early and leave it open for another try.
void GamePanel::onChatSubmit(const std::string& text, const std::string& /*to*/) {
    // The local pointer keeps the input alive, and with it the title and field referred to below,
    // even if a call such as goBack() lets go of chatInput.
    const std::shared_ptr<ChatInput> input = chatInput;
    if (!input || !input->textField) return;
    TextField& field = *input->textField;
    // An empty text closes the input whichever prompt it was, and nothing is sent.
    if (field.text.empty() || text.empty()) {
        input->isShown = false;
        return;
    }
    // Puts the field back to accepting any text, so that a digits-only mode does not carry over to
    // a later use.
    const auto hideAndReset = [&] {
        input->isShown = false;
        field.setInputMode(TextField::INPUT_ANY);
    };
    const std::string& title = input->title;
    const std::optional<int32_t> number = TextUtil::parseInt(text);
    RequestSender& send = *RequestSender::getInstance();
    const std::shared_ptr<Char> hero = Char::getMyChar();

    if (title == UiText::quantityLabel) {
        const std::shared_ptr<ItemInstance> item = detailItem;
        if (!item) return;
        FormatUtil::debugLog("item: " + (item->template_ ? item->template_->name : std::string()));
        if (!number) {
            GameCanvas::showMessageDialog("S\u1ed1 l\u01b0\u1ee3ng ph\u1ea3i l\u00e0 m\u1ed9t s\u1ed1.");
        } else if (*number < 1) {
            GameCanvas::showMessageDialog("S\u1ed1 l\u01b0\u1ee3ng kh\u00f4ng th\u1ec3 nh\u1ecf h\u01a1n 0.");
        } else if (*number > item->quantity) {
            GameCanvas::showMessageDialog("S\u1ed1 l\u01b0\u1ee3ng kh\u00f4ng th\u1ec3 l\u1edbn h\u01a1n " +
                                          std::to_string(item->quantity) + ".");
        } else {
            // The world screen runs the main panel's timer: a count the bag beside a shop took
            // goes to the main panel with its item.
            const std::shared_ptr<GamePanel> main = GameCanvas::panel;
            GamePanel& runner = main ? *main : *this;
            // A run needs all four values: the item, how many to use, how many are done, and the
            // active flag. The done count restarts at 0 so that an earlier run does not count
            // towards this one.
            runner.detailItem = item;
            runner.useManyCount = *number;
            runner.useManyDone = 0;
            runner.useManyActive = true;
        }
        hideAndReset();
    } else if (title == UiText::attackSpeedMillis) {
        if (!number) {
            GameCanvas::showMessageDialog("T\u1ed1c \u0111\u1ed9 \u0111\u00e1nh ph\u1ea3i l\u00e0 m\u1ed9t s\u1ed1.");
        } else if (*number < kMinAttackInterval) {
            GameCanvas::showMessageDialog("T\u1ed1c \u0111\u1ed9 \u0111\u00e1nh kh\u00f4ng th\u1ec3 nh\u1ecf h\u01a1n 300.");
        } else {
            WorldScreen::autoHitInterval = *number;
            WorldScreen::autoHitOn = !WorldScreen::autoHitOn;
            bubble("T\u1ef1 \u0111\u1ed9ng \u0111\u00e1nh \u0111\u00e3 b\u1eadt.");
        }
        hideAndReset();
    } else if (title == UiText::gameSpeedLabel) {
        // Text that is no number, 0 and 4 all end here, before the engine or the record is
        // touched, so this branch saves nothing outside 1 to 3.
        if (!number || *number < 1 || *number > kMaxGameSpeed) {
            GameCanvas::showMessageDialog("T\u1ed1c \u0111\u1ed9 Game ph\u1ea3i l\u00e0 m\u1ed9t s\u1ed1 t\u1eeb 1 \u0111\u1ebfn 3.");
            hideAndReset();
            return;
        }
        engine::Engine::get().setTimeScale(static_cast<float>(*number));
        hideAndReset();
        bubble("T\u1ed1c \u0111\u1ed9 Game: " + std::to_string(*number));
        RecordStore::saveByte("speed", *number);
    } else if (title == UiText::enterClansName) {
        TopNotice::showNotice();
        input->isShown = false;
        send.requestCommandNeg47(text);
    } else if (title == UiText::clanChat) {
        TopNotice::showNotice();
        input->isShown = false;
        // The counterpart of action 4000: code 0 carries a text and -1 for the clan id, code 2
        // there carries a clan id and an empty text.
        send.requestCommandNeg51(0, text, -1);
    } else if (title == UiText::enterClansNameWant) {
        // The picker reads the clan name out of the still filled field and hides the input itself,
        // so the field must not be cleared before this call.
        openClanIconPicker();
    } else if (title == UiText::enterClansSlogan) {
        // The request carries emblem and slogan together, so the current emblem is sent along with
        // the new text. A hero without a clan sends nothing.
        if (hero->clan) send.requestCommandNeg46(4, static_cast<int8_t>(hero->clan->emblemId), text);
        input->isShown = false;
    } else if (title == UiText::enterSecurityPassword) {
        // The code goes to the server and nowhere else: no log, record or screen.
        if (!number) {
            GameCanvas::showMessageDialog(UiText::enterNumberForPrivate);
            return;
        }
        if (text.size() != kSecurityCodeLength) {
            GameCanvas::showMessageDialog(UiText::securityPasswordMustBe);
            return;
        }
        send.setLockInventory(text);
        // Emptied before the input is hidden, so the code does not stay in the field for the next
        // prompt.
        field.setText("");
        hideAndReset();
        goBack();
    } else if (title == UiText::chatOnWorldChannel) {
        send.requestCommandNeg71(text);
        input->isShown = false;
        goBack();
    } else if (title == UiText::chatPlayer) {
        input->isShown = false;
        // The recipient comes from the row whose menu was opened: type 11 and type 8 keep their
        // rows in different lists, and other types have none. The index is checked against the
        // list as it is now. A row without a speaker, or with the hero as speaker, sends nothing.
        const Vector<std::shared_ptr<TextPopup>>* rows = type == 11 ? &type11Rows : type == 8 ? &logLines : nullptr;
        if (!rows || menuRow < 0 || menuRow >= rows->size()) return;
        const std::shared_ptr<TextPopup> row = rows->elementAt(menuRow);
        if (!row || !row->speaker || row->speaker->charId == hero->charId) return;
        send.chatPlayer(text, row->speaker->charId);
    } else if (title == UiText::enterQuantityWantTo) {
        const std::shared_ptr<ItemInstance> item = detailItem;
        // A missing item is treated like a wrong count, so this one message covers both.
        if (!number || *number < 1 || !item || *number > item->quantity) {
            GameCanvas::showMessageDialog(UiText::enterWrongQuantityTry);
        } else {
            item->isSelected = true;
            // Finishes what action 7000 began for a stack: a separate offer object with the typed
            // count, tied to the bag item by its slot index. With 20 pieces in the bag and 5
            // typed, the offer holds 5 and the bag item keeps 20.
            auto offered = std::make_shared<ItemInstance>();
            offered->template_ = item->template_;
            offered->options = item->options;
            offered->slotIndex = item->slotIndex;
            offered->quantity = *number;
            if (const std::shared_ptr<GamePanel> main = GameCanvas::panel) main->tradeGiveItems.addElement(offered);
            send.tradeAction(2, -1, item->slotIndex, *number);
        }
        hideAndReset();
    } else if (title == UiText::enterMoneyToTrade) {
        if (!number || *number < 0) {
            GameCanvas::showMessageDialog(UiText::enterWrongAmountTry);
        } else if (*number > hero->gold) {
            GameCanvas::showMessageDialog(UiText::notEnoughMoneyTry);
        } else {
            tradeMoneyGive = *number;
            // Money uses the same code 2 as an item offer; a slot of -1 marks it as money, and the
            // last argument is then the amount.
            send.tradeAction(2, -1, -1, *number);
        }
        hideAndReset();
    } else if (title == UiText::consignByGold2 || title == UiText::consignByGold2 + " ") {
        const std::shared_ptr<ItemInstance> item = detailItem;
        const std::optional<int32_t> price = parsePrice(text);
        if (!item || !price) return;
        // The title without the trailing space belongs to a single piece and sends a count of 1;
        // with the space it follows the quantity prompt and sends the count stored there.
        send.consignAction(0, item->itemId, 0, *price, title == UiText::consignByGold2 ? 1 : item->chosenQuantity);
        input->isShown = false;
    } else if (title == UiText::consignByGem2 || title == UiText::consignByGem2 + "  ") {
        // Called while the field still holds the price, as confirmConsignPrice() reads it from
        // there instead of taking it as an argument.
        confirmConsignPrice(title == UiText::consignByGem2 ? 0 : 1);
        input->isShown = false;
    } else if (title == UiText::enterQuantity + " " || title == UiText::enterQuantity + "  ") {
        const std::shared_ptr<ItemInstance> item = detailItem;
        if (!item || !number) return;
        // The byte limit applies as well as the stack: with 300 pieces, 127 is accepted and 128
        // refused.
        if (*number < 1 || *number > kMaxConsignCount || *number > item->quantity) {
            GameCanvas::showMessageDialog(UiText::enterWrongQuantityTry);
            return;
        }
        // Nothing is sent yet. The count waits on the item, and the flag set next records whether
        // a gold or a gem price is still to be asked for.
        item->chosenQuantity = *number;
        (title == UiText::enterQuantity + " " ? consignGoldPricePending : consignGemPricePending) = true;
        input->isShown = false;
    }
}

// Stores the price on the item and asks for confirmation; the sale request itself is sent by the
// yes button's action. kind 0 sells one piece, any other value sells the quantity chosen earlier.
void GamePanel::confirmConsignPrice(int32_t kind) {
    const std::shared_ptr<ItemInstance> item = detailItem;
    const std::optional<int32_t> price = chatInput && chatInput->textField ? parsePrice(chatInput->textField->text) : std::nullopt;
    if (!price || !item) {
        GameCanvas::showMessageDialog(UiText::enterWrongAmountTry);
        if (chatInput) chatInput->isShown = false;
        return;
    }
    item->consignPrice = *price;
    // The commands carry no param: their actions read detailItem, so it has to remain the same
    // item until the dialog is answered.
    GameCanvas::showYesNoDialog(
        UiText::whenSellingSuccessfullyWill,
        std::make_shared<Command>(UiText::yes, selfListener(), kind == 0 ? kActionConsignGemOne : kActionConsignGemStack,
                                  std::any()),
        std::make_shared<Command>(UiText::no, selfListener(), kActionConsignGemNo, std::any()));
}
