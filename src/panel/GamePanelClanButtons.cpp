// The clan tab's rows of buttons: which row takes left and right, the button under a tap, the
// button moved by the keys; and the clan icon picker opened over the panel.
#include "device/MainPlatform.h"
#include "panel/GamePanel.h"
#include "panel/ListPanel.h"
#include "ui/ChatInput.h"
#include "ui/GameCanvas.h"
#include "ui/TextField.h"
#include "world/objects/PanelTextEntry.h"

namespace {

// Tab 3 is the clan tab just when the main panel has five tabs, which is why both values are
// tested together.
constexpr int32_t kClanTab = 3, kMainTabsWithClan = 5;
constexpr int32_t kButtonWidth = 40;

int32_t keyLeft() { return MainPlatform::isPC ? 23 : 4; }
int32_t keyRight() { return MainPlatform::isPC ? 24 : 6; }

// Gives 0 for no message and for one without buttons, so callers need no null check.
int32_t buttonCount(const std::shared_ptr<PanelTextEntry>& m) {
    return m && m->actions ? static_cast<int32_t>(m->actions->size()) : 0;
}

}  // namespace

void GamePanel::openClanIconPicker() {
    if (!listPanel) listPanel = std::make_shared<ListPanel>();
    // The name is copied out of the input before the input is hidden; without an input the picker
    // gets an empty name.
    listPanel->clanName = chatInput && chatInput->textField ? chatInput->textField->text : "";
    listPanel->open();
    if (chatInput) chatInput->isShown = false;
}

// Row 0 offers one entry per clan button, and rows from 2 on offer a single entry unless the clan
// list is showing. On other rows the flag is cleared while clanButtonIndices keeps its last value.
void GamePanel::updateClanButtonMode() {
    onClanButtonRow = false;
    if (type != 0 || mainTabLabels.size() != kMainTabsWithClan || currentTab != kClanTab) return;
    if (selectedRow == 0) {
        std::vector<int32_t> indices(clanButtonLabels.size());
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int32_t>(i);
        clanButtonIndices = std::move(indices);
        onClanButtonRow = !clanViewMembers;
    } else if (selectedRow >= 2 && !clanViewList) {
        clanButtonIndices = std::vector<int32_t>{0};
        onClanButtonRow = true;
    }
}

std::shared_ptr<PanelTextEntry> GamePanel::getSelectedClanMessage() const {
    // Messages start at row 2. With 5 of them, rows 2 to 6 give messages 0 to 4, and row 7 gives
    // null.
    if (selectedRow <= 1 || selectedRow > PanelTextEntry::messages.size() + 1) return nullptr;
    return PanelTextEntry::messages.elementAt(selectedRow - 2);
}

void GamePanel::pickClanButton() {
    if (type != 0 || currentTab != kClanTab || mainTabLabels.size() != kMainTabsWithClan || selectedRow == -1)
        return;
    const int32_t px = GameCanvas::pointerX;
    int32_t a = 0;
    if (selectedRow == 0) {
        // Centres the row: with contentX 0, width 300 and three buttons of 60 it starts at 60, and
        // a tap at 130 picks (130 - 60) / 60 = 1.
        a = contentX + contentWidth / 2 - tabWidth * static_cast<int32_t>(clanButtonLabels.size()) / 2;
        if (tabWidth > 0) clanSelectedButton = (px - a) / tabWidth;
    } else {
        selectedClanMessage = getSelectedClanMessage();
        if (const int32_t n = buttonCount(selectedClanMessage); n > 0) {
            // Message buttons end 2 pixels before the right edge: two of them in a width of 300
            // start at 218, and a tap at 260 picks 42 / 40 = 1.
            a = contentX + contentWidth - n * kButtonWidth - 2;
            clanSelectedButton = (px - a) / kButtonWidth;
        }
    }
    // Needed because integer division rounds toward zero: a tap 10 pixels left of the first button
    // would otherwise count as button 0.
    if (px < a) clanSelectedButton = -1;
}

void GamePanel::moveClanButton() {
    if (!clanButtonIndices) return;
    const bool left = GameCanvas::isKeyPressed(keyLeft());
    // Left wins when both keys are pressed.
    const bool right = !left && GameCanvas::isKeyPressed(keyRight());
    if (!left && !right) return;
    selectedClanMessage = getSelectedClanMessage();
    const int32_t messageButtons = selectedRow > 1 && clanViewMessages ? buttonCount(selectedClanMessage) : 0;
    const int32_t rowButtons = static_cast<int32_t>(clanButtonIndices->size());
    if (left) {
        // Steps first and wraps after: with three clan buttons, left from 0 goes to -1 and then to
        // 2. Row 0 wraps at the clan buttons, message rows at the buttons of their message.
        --clanSelectedButton;
        if (clanSelectedButton < 0) {
            if (selectedRow == 0) clanSelectedButton = rowButtons - 1;
            else if (messageButtons > 0) clanSelectedButton = messageButtons - 1;
        }
    } else {
        ++clanSelectedButton;
        if (selectedRow == 0 && clanSelectedButton > rowButtons - 1) clanSelectedButton = 0;
        else if (messageButtons > 0 && clanSelectedButton > messageButtons - 1) clanSelectedButton = 0;
    }
}
