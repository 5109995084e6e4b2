// Fire handlers of the smaller panel types: the zone lists, the social list (security code,
// friends, enemies, messages, recharge, auto function), the notice texts, the quest rewards;
// and the repeated use of one item that the world screen's tick drives.
#include <algorithm>
#include <string>

#include "device/MainPlatform.h"
#include "device/NoOpHooks.h"
#include "device/RecordStore.h"
#include "device/Settings.h"
#include "device/SysUtil.h"
#include "device/TextEntryRecord.h"
#include "gfx/BitmapFont.h"
#include "panel/GamePanel.h"
#include "screens/LoginScreen.h"
#include "screens/TwoFieldInputScreen.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/WorldScreen.h"
#include "world/objects/TaskInfo.h"
#include "world/objects/TextPairRecord.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

// Carries out what happens when a row is fired in several smaller lists of the panel, and drives
// the repeated use of one item. The handlers read selectedRow, where -1 means nothing is selected,
// and then either send a request, open an input or switch the panel to another list. Such a switch
// sets type, calls initLayout and then sets the row height and scroll range of the new list.
// Firing a type 23 row stores its index in type23Row, from which openType24 builds the wrapped
// text. updateTimer is separate: it is called again and again and sends at most one use per call.
constexpr int32_t kIndonesian = 2;
constexpr int32_t kRechargeTask = 11;      // recharging needs this task reached
constexpr int32_t kRewardButton = 40;      // a reward row's claim button at its right end
constexpr int64_t kUseIntervalMs = 10;
constexpr int32_t kTextRowHeight = 16;

// The value of a query parameter: unreserved characters stay, every other byte is %XX.
std::string percentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // The cast matters: a plain char may be negative for bytes above 127, and the shift below
        // would then index outside hex. As an unsigned value, both halves stay within 0 to 15.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Works byte by byte, so a two-byte UTF-8 letter turns into two groups, as in %C3%A9,
            // and a space becomes %20.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool isWebAddress(const std::string& url) {
    // Eight characters are enough to hold the longer of the two prefixes. The head is lower-cased
    // first, so an address written in capitals is accepted too.
    std::string head = url.substr(0, std::min<size_t>(url.size(), 8));
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

}  // namespace

std::string GamePanel::paymentPageUrl(const std::string& account) {
    const std::string& page = Settings::paymentPage;
    // The empty string is the signal for no usable page, and fireSocial stops on it.
    if (!isWebAddress(page)) return "";
    // A page that already has a query is extended with &, any other gets its first ?. For the
    // account "a b", a page ending in /pay gets ?username=a%20b, and one ending in ?lang=2 gets
    // &username=a%20b.
    const char joint = page.find('?') == std::string::npos ? '?' : '&';
    return page + joint + "username=" + percentEncode(account);
}

void GamePanel::fireZone() {
    if (selectedRow == -1) return;
    NoOpHooks::logDebug("FIRE ZONE");
    // Set before goBack, so the flag is already up when the closing starts. No request is sent
    // from here.
    requestAfterClose = true;
    if (const std::shared_ptr<GamePanel> main = GameCanvas::panel) main->goBack();
}

void GamePanel::fireSocial() {
    switch (selectedRow) {
        case 0: {
            GameCanvas::endDialog();
            makeChatInput();
            // makeChatInput may leave no input or no field behind, and everything below writes to
            // the field.
            if (!chatInput || !chatInput->textField) return;
            const std::shared_ptr<TextField>& field = chatInput->textField;
            field->setText("");
            // The title is more than a caption: the submit handler tells by it which value was
            // typed.
            chatInput->title = UiText::enterSecurityPassword;
            field->hint = UiText::enterSecurityPassword;
            chatInput->target = "";
            chatInput->isShown = true;
            field->focused = true;
            // The code is a secret: digits only, masked while typed.
            field->setInputMode(TextField::INPUT_NUMERIC);
            field->setSecretNumeric(true);
            if (GameCanvas::isTouch) field->emptyTextHook();
            if (!MainPlatform::isPC) chatInput->openChat(chatInput->listener, "");
            break;
        }
        case 1:
            RequestSender::getInstance()->friendAction(0, -1);
            TopNotice::showNotice();
            break;
        case 2:
            RequestSender::getInstance()->enemyAction(0, -1);
            TopNotice::showNotice();
            break;
        case 3:
            // Rows 3 and 5 keep the same panel and turn it into another list. The row height is
            // set after initLayout, so the value chosen here is the one that stays.
            type = 8;
            initLayout(0);
            rowHeight = 24;
            layoutLogList();
            currentTab = 0;
            selectedRow = GameCanvas::isTouch ? -1 : 0;
            makeChatInput();
            break;
        case 4: {
            // The panel closes first in both branches, whether a page, a dialog or the input
            // screen follows.
            onClose();
            if (UiText::language == kIndonesian) {
                const std::shared_ptr<LoginScreen> login = GameCanvas::loginScreen;
                // Falls back to an empty name when the login screen or its account field does not
                // exist.
                const std::string account = login && login->accountField ? login->accountField->text : "";
                const std::string url = paymentPageUrl(account);
                if (url.empty()) return;   // no payment page set, or not a web address
                try {
                    GameApp::platformRequest(url);
                } catch (const std::exception&) {
                    // The address carries the account name: not logged.
                    NoOpHooks::logError("PAYMENT PAGE NOT OPENED");
                }
                return;
            }
            const std::shared_ptr<TaskInfo> task = Char::getMyChar()->task;
            // Task 10 is still refused and 11 is enough; having no task counts as not reached.
            if (!task || task->taskId < kRechargeTask) {
                GameCanvas::showMessageDialog(UiText::mustFinishMissionFind);
            } else if (const std::shared_ptr<TwoFieldInputScreen> screen = TwoFieldInputScreen::getInstance()) {
                screen->switchToMe();
            }
            break;
        }
        case 5:
            type = 22;
            initLayout(0);
            layoutRebirthList();
            // Position and target are set together, so there is no distance left to slide.
            slideTargetX = slideX = 0;
            break;
        default: break;
    }
}

void GamePanel::layoutRebirthList() {
    rowHeight = 24;
    rowCount = static_cast<int32_t>(rebornList.size());
    // On touch no row is selected at first; with keys the first one is, so there is a row to move
    // from.
    selectedRow = GameCanvas::isTouch ? -1 : 0;
    // 20 rows are 480 high, so in a 300 high area the list can scroll by 180. A list that fits
    // gives a negative difference, which becomes 0.
    scrollLimitY = std::max(0, rowCount * 24 - contentHeight);
    // The index is checked because currentTab may have no saved position; the list then starts at
    // the top.
    const int32_t saved =
        currentTab >= 0 && static_cast<size_t>(currentTab) < tabScrollY.size() ? tabScrollY[currentTab] : 0;
    scrollY = scrollTargetY = std::max(0, saved);
}

void GamePanel::fireType23() {
    if (selectedRow < 0 || selectedRow >= type23Rows.size()) return;
    const std::shared_ptr<TextPairRecord> entry = type23Rows.elementAt(selectedRow);
    if (!entry) return;
    // The index must be saved before openType24, which finds the entry by it and then resets
    // selectedRow for its own list.
    type23Row = selectedRow;
    entry->isRead = true;
    // The read mark is stored under the entry's id as the key, so it does not depend on the row's
    // place in the list.
    RecordStore::saveByte(std::to_string(entry->id), 1);
    openType24();
}

void GamePanel::openType24() {
    if (type23Row < 0 || type23Row >= type23Rows.size()) return;
    const std::shared_ptr<TextPairRecord> entry = type23Rows.elementAt(type23Row);
    if (!entry) return;
    const std::shared_ptr<BitmapFont>& font = BitmapFont::regularGrey;
    // Without a font the whole text becomes a single unwrapped row.
    type24Rows = font ? font->splitToWidth(entry->text, contentWidth - 40) : Labels{entry->text};
    rowHeight = kTextRowHeight;
    rowCount = static_cast<int32_t>(type24Rows.size());
    selectedRow = GameCanvas::isTouch ? -1 : 0;
    scrollLimitY = std::max(0, rowCount * kTextRowHeight - contentHeight);
    // The scroll position is carried over from the list before, so it is brought into the range of
    // the new text.
    scrollY = std::clamp(scrollY, 0, scrollLimitY);
    scrollTargetY = std::clamp(scrollTargetY, 0, scrollLimitY);
    type = 24;
    initLayout(0);
    // Written once more after initLayout, so the height of 16 that the scroll limit was based on
    // holds whatever initLayout leaves behind.
    rowHeight = kTextRowHeight;
}

void GamePanel::fireRewards() {
    const std::vector<std::shared_ptr<TextEntryRecord>>& rows = Char::getMyChar()->rewardList;
    // The test for a negative index comes first, as -1 cast to size_t would be a huge number.
    if (selectedRow < 0 || static_cast<size_t>(selectedRow) >= rows.size()) return;
    const std::shared_ptr<TextEntryRecord>& r = rows[static_cast<size_t>(selectedRow)];
    if (!r || !r->done || r->claimed) return;
    // On touch only a tap on the button claims the reward. With contentX 5 and a width of 170 the
    // edge is 135: a tap at 135 does nothing, one at 136 goes on. With keys, firing the row is
    // enough.
    if (GameCanvas::isTouch && GameCanvas::pointerX <= contentX + contentWidth - kRewardButton) return;
    RequestSender::getInstance()->requestCommandNeg76(selectedRow);
}

void GamePanel::updateTimer() {
    const std::shared_ptr<ItemInstance> item = detailItem;
    if (!item) return;
    const int64_t now = SysUtil::currentTimeMillis();
    // A use at 1000 sets the next time to 1010; a call at 1010 still returns and one at 1011 goes
    // ahead. Calls that come less often than that simply give a slower run.
    if (now <= useManyNextTime) return;
    useManyNextTime = now + kUseIntervalMs;
    const std::vector<std::shared_ptr<ItemInstance>>& bag = Char::getMyChar()->bagItems;
    const int32_t i = item->slotIndex;
    // An index outside the bag ends the run as another item in the slot would.
    const std::shared_ptr<ItemInstance> held =
        i >= 0 && static_cast<size_t>(i) < bag.size() ? bag[static_cast<size_t>(i)] : nullptr;
    // The slot is compared by template id, because once the item is used up the slot may be empty
    // or hold something else.
    if (held && held->template_ && item->template_ && held->template_->id == item->template_->id &&
        useManyDone != useManyCount) {
        // Counts the requests sent and not the answers. With useManyCount 3, three passing calls
        // send a use each and the fourth ends the run.
        ++useManyDone;
        RequestSender::getInstance()->useItem(0, 1, static_cast<int8_t>(i), -1);
        return;
    }
    useManyActive = false;
    if (WorldScreen::infoBubbles) WorldScreen::infoBubbles->showChat("Sử dụng số lượng nhiều thành công.", 0);
}

