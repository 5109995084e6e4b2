// The functions tab and the lists it leads to: options (19), notices (26) and settings (27).
#include <algorithm>
#include <charconv>
#include <optional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/FormatUtil.h"
#include "device/MainPlatform.h"
#include "device/RecordStore.h"
#include "device/SysUtil.h"
#include "engine/Engine.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "world/RequestSender.h"

#include "panel/PanelPaint.h"
#include "screens/LoginScreen.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "ui/TextField.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace {

// Runs the functions tab and paints and handles the option, notice and settings lists behind it.
// fireFunctionsTab picks its action by the text of the selected row, while fireOptions and
// fireSettings go by the row number, so the order of those two lists is fixed by the code. Actions
// that need a typed value go through openPanelInput, which shows the shared chatInput and leaves
// the result to the submit handler. Switches change a static or panel flag, and the paint methods
// read the same flags on the next frame to show the state.
constexpr int32_t kNoticeRowHeight = 36, kNoticeLineHeight = 10;
constexpr int32_t kExhaustedStatus = 14;
constexpr int32_t kWorldChatCost = 5;
// Action ids handed to the listener with the yes and no commands of the exit question.
constexpr int32_t kActionResizeYes = 170391, kActionResizeNo = 4005;

// The functions tab's first two rows read the same in every language.
const char kServerNoticeRow[] = "Th\u00f4ng b\u00e1o server";
// Used as a key as well as a label: fireFunctionsTab compares rows with it, so the code filling
// functionTabRows must use exactly the same text.
const char kSettingsRow[] = "Ch\u1ee9c n\u0103ng";
const char kNoNotices[] = "Kh\u00f4ng c\u00f3 th\u00f4ng b\u00e1o";
const char kAutoHitOff[] = "T\u1ef1 \u0111\u1ed9ng \u0111\u00e1nh \u0111\u00e3 t\u1eaft";
// Ends in a space because kOn or kOff is appended directly.
const char kStarsShown[] = "Hi\u1ec7n th\u1ecb s\u1ed1 sao pha l\u00ea \u0111\u00e3 ";
const char kOn[] = "b\u1eadt", kOff[] = "t\u1eaft";
const char kStateOn[] = "\u0110ang b\u1eadt", kStateOff[] = "\u0110ang t\u1eaft";

using panelpaint::fill;
using panelpaint::kSelectedRow;
using panelpaint::kOtherRow;
using panelpaint::kSelectedCell;
using panelpaint::kOtherCell;
using panelpaint::text;
// A whole decimal 64-bit number, or none.
std::optional<int64_t> parseLong(const std::string& s) {
    int64_t v = 0;
    const char* end = s.data() + s.size();
    // from_chars accepts a minus sign but no plus, so one leading plus is skipped by hand.
    const char* from = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
    const auto [ptr, ec] = std::from_chars(from, end, v);
    // The number must fill the string: "12a" stops early, "" and "+" have no digits, and a value
    // beyond 64 bits sets the error code. All of them give no result.
    if (ec != std::errc() || ptr != end || from == end) return std::nullopt;
    return v;
}

void bubble(const std::string& s) {
    // Without the bubble manager the text is dropped, so callers need no check of their own.
    if (WorldScreen::infoBubbles) WorldScreen::infoBubbles->showChat(s, 0);
}

}  // namespace

// Shows chatInput (made when missing) for one typed value; the submit handler tells it by title.
static void openPanelInput(GamePanel& p, const std::string& title, const std::string& label, int32_t mode) {
    // The input is created on demand, so the reference to it is taken only after this call.
    p.makeChatInput();
    const std::shared_ptr<ChatInput>& in = p.chatInput;
    if (!in || !in->textField) return;
    in->title = title;
    in->textField->hint = label;
    // Title, hint and target are rewritten on each opening, as the same ChatInput serves several
    // questions and would otherwise show what the last one left.
    in->target = "";
    in->isShown = true;
    in->textField->focused = true;
    in->textField->setInputMode(mode);
    if (MainPlatform::isWindowsPhone) in->textField->keyboardTitle = title;
    // Outside the PC the chat is opened explicitly; on a PC the shown and focused field is enough.
    if (!MainPlatform::isPC) in->openChat(in->listener, "");
}

void GamePanel::fireFunctionsTab() {
    if (selectedRow < 0 || static_cast<size_t>(selectedRow) >= functionTabRows.size()) return;
    // A reference into functionTabRows. It is read only while the branch is being chosen, so an
    // action may rebuild the list.
    const std::string& row = functionTabRows[static_cast<size_t>(selectedRow)];
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // Matching by text lets rows be left out or reordered without a change here. Should two labels
    // read the same in some language, the earlier branch takes both.
    if (row == kServerNoticeRow) {
        openNotices();
    } else if (row == kSettingsRow) {
        openSettings();
    } else if (row == UiText::disciple) {
        TopNotice::showNotice();
        RequestSender::getInstance()->requestCommandNeg107();
        closeGuardTicks = 20;
    } else if (row == UiText::changeFlag) {
        RequestSender::getInstance()->requestService(0, -1);
        TopNotice::showNotice();
    } else if (row == UiText::changeZone) {
        // In this status the hero may not change zone; the refusal is shown at once and no request
        // goes out.
        if (hero->status == kExhaustedStatus)
            GameCanvas::showMessageDialog(UiText::canNotPerformThis);
        else
            RequestSender::getInstance()->requestCommand29();
    } else if (row == UiText::worldChat) {
        // Done before the balance check, since showMessageDialog may open a new dialog that must
        // not be closed again.
        GameCanvas::endDialog();
        // A value of 4 is refused and 5 opens the input. Nothing is deducted here.
        if (hero->getCombinedValue() < kWorldChatCost)
            GameCanvas::showMessageDialog(UiText::dontHaveEnoughGem);
        else
            openPanelInput(*this, UiText::chatOnWorldChannel, UiText::chat, TextField::INPUT_ANY);
    } else if (row == UiText::account) {
        openSocialList();
    } else if (row == UiText::option) {
        openOptions();
    } else if (row == UiText::changeAccount) {
        if (GameCanvas::loginScreen) GameCanvas::loginScreen->applySettings();
    } else if (row == UiText::registerToProtectAccount) {
        // The row has an effect only for a guest login; for others it does nothing.
        if (GameCanvas::loginScreen && GameCanvas::loginScreen->isGuest) SoundManager::getInstance()->logoutToLogin();
    }
}

void GamePanel::fireOptions() {
    if (selectedRow == 0) {
        SoundManager::getInstance()->toggleSound();
    } else if (selectedRow == 1) {
        // Row 1 has two meanings: on a PC it asks whether to exit, elsewhere it switches the
        // analog control.
        if (MainPlatform::isPC) {
            GameCanvas::showYesNoDialog(UiText::doWantToExit,
                                        std::make_shared<Command>(UiText::yes, selfListener(), kActionResizeYes, std::any()),
                                        std::make_shared<Command>(UiText::no, selfListener(), kActionResizeNo, std::any()));
            return;
        }
        WorldScreen::isAnalog = !WorldScreen::isAnalog;
        // The label names what the next press will do, so it reads "turn off" while the control is
        // on. The size check covers a list that was built without this row.
        if (optionsList.size() > 1) optionsList[1] = WorldScreen::isAnalog ? UiText::turnOffAnalog : UiText::turnOnAnalog;
        RecordStore::saveByte("analog", WorldScreen::isAnalog ? 1 : 0);
        // Comes after the flag has changed, so the HUD is set up again with the new mode in force.
        WorldScreen::initHudArrays();
    }
}

void GamePanel::fireSettings() {
    switch (selectedRow) {
        case 0:
            GameCanvas::endDialog();
            openPanelInput(*this, UiText::gameSpeedLabel, "1", TextField::INPUT_ANY);
            break;
        case 1:
            // Turning auto hit off takes one press. Turning it on needs an interval first, so the
            // flag is not set here but only the input is opened.
            if (WorldScreen::autoHitOn) {
                WorldScreen::autoHitOn = false;
                bubble(kAutoHitOff);
                break;
            }
            GameCanvas::endDialog();
            openPanelInput(*this, UiText::attackSpeedMillis, "500", TextField::INPUT_NUMERIC);
            break;
        case 2:
            // Flipped first, so that the bubble and the saved byte both report the new state.
            showItemStars = !showItemStars;
            bubble(std::string(kStarsShown) + (showItemStars ? kOn : kOff));
            RecordStore::saveByte("isPaintStarItem", showItemStars ? 1 : 0);
            break;
        default: break;
    }
}

void GamePanel::paintOptions(GraphicsContext& g) {
    beginList(g);
    paintLabelRows(g, optionsList);
    paintScrollArrows(g);
}

void GamePanel::paintSettings(GraphicsContext& g) {
    beginList(g);
    for (size_t i = 0; i < settingsLabels.size(); ++i) {
        const int32_t row = static_cast<int32_t>(i);
        // y ignores the scroll position; rowVisible decides whether the row is painted.
        const int32_t y = contentY + row * rowHeight;
        if (!rowVisible(y)) continue;
        // One pixel less in width and height leaves a thin gap between neighbouring rows.
        fill(g, row == selectedRow ? kSelectedRow : kOtherRow, contentX, y, contentWidth - 1, rowHeight - 1);
        std::string s = settingsLabels[i];
        // The states are tied to the row numbers and must match the cases of fireSettings. The
        // time scale is cut to a whole number, so 2.5 is shown as (2).
        if (row == 0)
            s += " (" + std::to_string(static_cast<int32_t>(engine::Engine::get().timeScale())) + ")";
        else if (row == 1)
            s += std::string(" (") + (WorldScreen::autoHitOn ? kStateOn : kStateOff) + ")";
        else if (row == 2)
            s += std::string(" (") + (showItemStars ? kStateOn : kStateOff) + ")";
        text(g, BitmapFont::boldBrown, s, contentX + contentWidth / 2, y + 6, BitmapFont::CENTER);
    }
    paintScrollArrows(g);
}

void GamePanel::paintNotices(GraphicsContext& g) {
    const auto& notices = WorldScreen::noticeList;
    if (notices.empty()) {
        const int32_t lineHeight = BitmapFont::regular ? BitmapFont::regular->getHeight() : 0;
        // The message is centred in the content area and lowered by 24; a missing font counts as
        // height 0.
        text(g, BitmapFont::regularGreen2, kNoNotices, contentX + contentWidth / 2,
             contentY + contentHeight / 2 - lineHeight / 2 + 24, BitmapFont::CENTER);
        return;
    }
    beginList(g);
    const int64_t now = SysUtil::currentTimeMillis();
    for (size_t i = 0; i < notices.size(); ++i) {
        const int32_t row = static_cast<int32_t>(i);
        const int32_t y = contentY + kNoticeRowHeight * row;
        // Skips rows that are wholly outside the view. With contentY 80 and scrollY 100 the upper
        // limit is 44: row 1 lies at 16 and is skipped, row 2 at 52 is painted.
        if (y - scrollY < contentY - kNoticeRowHeight || y - scrollY > contentY + contentHeight) continue;
        // The list is shown back to front: of 5 notices, row 0 shows index 4. Code that turns
        // selectedRow into a notice has to reverse it the same way.
        const auto& notice = notices[notices.size() - 1 - i];
        // A time that is not a number reads as now.
        const std::optional<int64_t> sent = parseLong(notice[1]);
        // Both times are in milliseconds and the age is in seconds, so a notice sent 90000 ms ago
        // gives 90.
        const int32_t age = sent ? static_cast<int32_t>(static_cast<uint32_t>(now - *sent)) / 1000 : 0;
        fill(g, row == selectedRow ? kSelectedRow : kOtherRow, contentX, y, contentWidth - 1, kNoticeRowHeight - 1);
        // The row's background is already drawn, so without the font the list still shows its
        // rows, only empty.
        if (!BitmapFont::regularGrey) continue;
        const std::vector<std::string> lines = BitmapFont::regularGrey->splitToWidth(
            notice[0] + " (" + FormatUtil::numberToText2(age) + " tr\u01b0\u1edbc)", contentWidth - 6);
        // Lines are 10 apart in a row of 36, so lines at offsets 0, 10 and 20 fit within it.
        for (size_t l = 0; l < lines.size(); ++l)
            text(g, BitmapFont::regularGrey, lines[l], contentX + 5, y + static_cast<int32_t>(l) * kNoticeLineHeight,
                 BitmapFont::LEFT);
    }
    paintScrollArrows(g);
}
