// The panel's input step: keys, taps, long presses, drags with a fling, the wheel and the soft
// keys of its own chat input. Input never fires a row at once; it sets fireCountdown and the
// tick fires it.
#include <algorithm>
#include <cstdlib>

#include "device/MainPlatform.h"
#include "panel/GamePanel.h"
#include "panel/ListPanel.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/ScrollList.h"
#include "ui/SoundManager.h"
#include "ui/TopNotice.h"
#include "world/RequestSender.h"

namespace {

// Turns one step of keys, pointer and wheel into changes of tab, selection and scroll position.
// pointerEvent first gives way to whatever covers the panel, then handles closing and the fire
// key, then the tabs, and last the input of the current type. Tabs go before lists because a new
// tab lays out its rows anew. One press spans many steps: isDragging, pressStartY, pressTicks and
// recentPointerY carry it from first touch to release, and updateTabs does nothing meanwhile. The
// wheel and the chat input have entry points of their own.
constexpr int32_t kLeftSoftKey = 12, kRightSoftKey = 13;
constexpr int32_t kTapSlop = 19;          // a release this close to the press is a tap
constexpr int32_t kLongPressTicks = 6;
constexpr int32_t kFlickDistance = 11;
constexpr int32_t kFlingSpeed = 1000;     // hundredths of a pixel per tick
// Written to pressStartY once a press has been used. It is far more than kTapSlop from any height
// on the screen, so the same press can neither repeat its long press nor end as a tap.
constexpr int32_t kUsedPress = -1000;
constexpr int32_t kTapFireTicks = 10, kSelectFireTicks = 2, kLongPressFireTicks = 1;
constexpr int32_t kTabY = 52, kTabHeight = 25;
constexpr int32_t kWheelStep = 12;
constexpr int32_t kTextListType = 24;     // moves three rows per key
constexpr int32_t kPagedShop = 2;

int32_t keyFire() { return MainPlatform::isPC ? 25 : 5; }
int32_t keyUp() { return MainPlatform::isPC ? 21 : 2; }
int32_t keyDown() { return MainPlatform::isPC ? 22 : 8; }
int32_t keyLeft() { return MainPlatform::isPC ? 23 : 4; }
int32_t keyRight() { return MainPlatform::isPC ? 24 : 6; }
bool pressed(int32_t key) { return GameCanvas::isKeyPressed(key); }

int32_t entryOr(const std::vector<int32_t>& values, int32_t i, int32_t fallback) {
    return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : fallback;
}
void setEntry(std::vector<int32_t>& values, int32_t i, int32_t value) {
    if (i >= 0 && static_cast<size_t>(i) < values.size()) values[static_cast<size_t>(i)] = value;
}

}  // namespace

// With a limit of -20 the result is -20 for every value: 5 passes the first test and the second
// lowers it. std::clamp would be undefined there, as its lower bound would exceed the upper.
int32_t GamePanel::limitScroll(int32_t value) const {
    // Two tests in order: the zone and two-line lists keep a negative limit on purpose.
    if (value < 0) value = 0;
    if (value > scrollLimitY) value = scrollLimitY;
    return value;
}

int32_t GamePanel::rowAt(int32_t listY) const {
    // Guards the division before a layout has set a height. With rows of 24 pixels, 70 / 24 gives
    // row 2; in a list of 10 rows, 250 / 24 = 10 is past the end and gives -1.
    if (rowHeight < 1) return -1;
    const int32_t row = listY / rowHeight;
    return row < 0 || row >= rowCount ? -1 : row;
}

bool GamePanel::isPagedShop() const {
    return this == GameCanvas::panel.get() && shopMode == kPagedShop && currentTab <= 3 &&
           entryOr(shopPageCount, currentTab, 0) > 1;
}

// Wraps at both ends: of 3 pages, next from page 2 asks for 0 and previous from 0 asks for 2. Call
// it after isPagedShop, which ensures more than one page. shopPage is not changed here; this just
// sends the request.
void GamePanel::requestShopPage(bool next) {
    const int32_t page = entryOr(shopPage, currentTab, 0);
    const int32_t count = entryOr(shopPageCount, currentTab, 0);
    int32_t wanted;
    if (next) {
        wanted = page >= count - 1 ? 0 : page + 1;
    } else {
        wanted = page < 1 ? count - 1 : page - 1;
    }
    TopNotice::showNotice();
    RequestSender::getInstance()->consignAction(4, 0, currentTab, wanted, 0);
}

// The order of the tests decides who gets the input. A shown chat input, a disabled main panel or
// a notice stops the step, and the main panel's flag holds back a second panel too. An open list
// panel then takes the input for itself, before any key can close the panel beneath it.
void GamePanel::pointerEvent() {
    if (chatInput && chatInput->isShown) return;
    if (const std::shared_ptr<GamePanel> main = GameCanvas::panel; main && !main->inputEnabled) return;
    if (TopNotice::isShown) return;
    if (listPanel && listPanel->isShown) {
        listPanel->pointerEvent();
        return;
    }
    if (isClosing || !isShown) return;
    if (GameScreen::isCommandReleased(closeCommand)) {
        closeCommand->perform();
        return;
    }
    if (pressed(kRightSoftKey)) {
        if (type != 4) {
            goBack();
            return;
        }
        // Type 4 goes back to the main view instead of closing. Position and target are both set
        // to 0, so the panel has no distance left to slide.
        openMain();
        slideTargetX = slideX = 0;
    }
    if (pressed(kLeftSoftKey) || pressed(keyFire())) {
        if (!selectCommand || selectCommand->actionId < 1) {
            fireCountdown = kSelectFireTicks;
        } else {
            perform(selectCommand->actionId, selectCommand->param);
        }
    }
    // A release outside a lone main panel closes it. The isDragging test keeps a list drag that
    // ends outside from doing the same.
    if (this == GameCanvas::panel.get() && !GameCanvas::panel2 && GameCanvas::pointerUp && !isDragging) {
        const int32_t px = GameCanvas::pointerX, py = GameCanvas::pointerY;
        if (px < x || px > x + width || py < y || py > y + height) {
            goBack();
            return;
        }
    }
    if (!onClanButtonRow) updateTabs();
    switch (type) {
        case 0:
            if (currentTab == 0) {
                updateTaskInput();
                GameCanvas::clearKeyPressed();
                return;
            }
            updateList();
            if (currentTab == 3 && mainTabLabels.size() > 4) moveClanButton();
            break;
        case 4:
            updateMapInput();
            GameCanvas::clearKeyPressed();
            return;
        case 5:
        case 6:
        case 22:
        case 26:
            break;
        case 12:
            updateCombineInput();
            break;
        case 13:
            updateTradeInput();
            break;
        default:
            updateList();
            break;
    }
    GameCanvas::clearKeyHold();
    GameCanvas::keysPressed.fill(false);   // the release stays for the canvas
}

void GamePanel::selectTab(int32_t tab) {
    currentTab = tab;
    selectedRow = entryOr(tabSelection, currentTab, -1);
    setEntry(lastTabByType, type, currentTab);
}

void GamePanel::updateTabs() {
    if ((scrollList && scrollList->isDown) || isDragging) return;
    const int32_t old = currentTab;
    const int32_t tabs = static_cast<int32_t>(tabLabels.size());
    if (tabs < 1) return;
    if (pressed(keyRight())) {
        int32_t tab = currentTab + 1;
        // Past the last tab, of four for instance, the index 4 becomes 0. With a second panel it
        // stays at 3 and that panel becomes active instead; the left key hands control back.
        if (tab >= tabs) {
            if (GameCanvas::panel2) {
                tab = tabs - 1;
                GameCanvas::panel2Active = true;
            } else {
                tab = 0;
            }
        }
        selectTab(tab);
    }
    if (pressed(keyLeft())) {
        int32_t tab = currentTab - 1;
        if (tab < 0) tab = tabs - 1;
        GameCanvas::panel2Active = false;
        selectTab(tab);
    }
    pointedTab = -1;
    for (int32_t i = 0; i < tabs; ++i) {
        if (!GameCanvas::isPointerIn(tabStartX + i * tabWidth, kTabY, tabWidth - 1, kTabHeight)) continue;
        pointedTab = i;
        if (GameCanvas::pointerUp) {
            GameCanvas::pointerUp = false;
            selectTab(i);
            // Tapping the tab that is already open returns its list to the top, unless the list is
            // still in a fling.
            if (i == old && scrollVelocity == 0) {
                scrollTargetY = 0;
                selectedRow = GameCanvas::isTouch ? -1 : 0;
            }
        }
        break;
    }
    if (currentTab == old) return;
    SoundManager::getInstance()->playSound10();
    layoutCurrentTab();
    // Read again after the layout, so the row remembered for this tab wins over whatever the
    // layout left in selectedRow.
    selectedRow = entryOr(tabSelection, currentTab, -1);
}

// Must split types and tabs as paintHeader does, or the header would describe other rows than
// those listed. Types without a case keep the rows they have.
void GamePanel::layoutCurrentTab() {
    switch (type) {
        case 0:
            switch (currentTab) {
                case 0: taskScrollY = 0; break;
                case 1: layoutBagList(); break;
                case 2: layoutSkills(); break;
                case 3:
                    if (mainTabLabels.size() > 4) {
                        layoutClanInfo();
                    } else {
                        layoutFunctionsTab();
                    }
                    break;
                case 4: layoutFunctionsTab(); break;
                default: break;
            }
            break;
        case 1: layoutItemTab(); break;
        case 2: currentTab == 0 ? layoutBoxList() : layoutBagList(); break;
        case 3: layoutZoneList(); break;
        case 12: currentTab == 0 ? layoutType12List() : layoutBagList(); break;
        case 13:
            if (currentTab == 0) {
                this == GameCanvas::panel.get() ? layoutBagList() : layoutTradeList(0);
            } else {
                layoutTradeList(currentTab == 1 ? 1 : 0);
            }
            break;
        case 21:
            if (currentTab == 0) {
                layoutPetBag();
            } else if (currentTab == 1) {
                layoutPetCommands();
            } else {
                layoutBagList();
            }
            break;
        case 25: layoutType25List(); break;
        default: break;
    }
}

void GamePanel::updateList() {
    if (rowCount < 1) return;
    bool moved = false;
    if (pressed(keyUp())) {
        moved = true;
        if (type == kTextListType) {
            selectedRow = std::max(0, selectedRow - 3);
        } else if (--selectedRow < 0) {
            // Stepping off either end of a paged shop asks for the neighbouring page and drops the
            // selection, since the row belongs to the old page. Other lists wrap, from row 0 to
            // row 9 of ten.
            if (isPagedShop()) {
                requestShopPage(false);
                selectedRow = -1;
                return;
            }
            selectedRow = onClanButtonRow ? -1 : rowCount - 1;
        }
    } else if (pressed(keyDown())) {
        moved = true;
        if (type == kTextListType) {
            selectedRow = std::min(rowCount - 1, selectedRow + 3);
        } else if (++selectedRow > rowCount - 1) {
            if (isPagedShop()) {
                requestShopPage(true);
                selectedRow = -1;
                return;
            }
            selectedRow = 0;
        }
    }
    if (moved) {
        setEntry(tabSelection, currentTab, selectedRow);
        clanSelectedButton = 0;
        updateClanButtonMode();
        // Aims to put the row mid-view: row 10 at 24 pixels in a view of 120 gives 240 - 60 = 180,
        // while row 2 gives -12, which is raised to 0 when the list can scroll.
        scrollTargetY = limitScroll(rowHeight * selectedRow - contentHeight / 2);
        if (selectedRow == 0) scrollY = scrollTargetY;
    }

    const int32_t py = GameCanvas::pointerY;
    if (GameCanvas::pointerDown) {
        releasedThisTick = false;
        if (!isDragging) {
            if (GameCanvas::isPointerIn(contentX, contentY, contentWidth, contentHeight)) {
                recentPointerY.fill(py);
                isDragging = true;
                pressStartY = py;
                // Taken before the velocity is cleared. A press that catches a moving list merely
                // stops it, and must not count as a tap or a long press.
                pressStoppedFling = scrollVelocity != 0;
                scrollVelocity = 0;
            }
        } else {
            ++pressTicks;
            // Holding still for six ticks selects the row under the pointer, but firing waits for
            // the release. Marking the press as used makes this happen once per press.
            if (pressTicks >= kLongPressTicks && py == pressStartY && !pressStoppedFling) {
                selectedRow = rowAt(pressStartY + scrollTargetY - contentY);
                pressStartY = kUsedPress;
                pickClanButton();
            } else {
                wheelRow = -1;
            }
            if (py != recentPointerY[0] && selectedRow != -1) {
                selectedRow = -1;
                clanSelectedButton = -1;
            }
            const int32_t d = py - recentPointerY[0];
            recentPointerY = {py, recentPointerY[0], recentPointerY[1]};
            // The target stays within the limits while scrollY may run past them at half speed. A
            // pointer moving down 10 pixels lowers scrollY by 10 inside the range, and by 5 once
            // it is beyond an edge.
            scrollTargetY = limitScroll(scrollTargetY - d);
            scrollY -= scrollY < 0 || scrollY > scrollLimitY ? d / 2 : d;
        }
    }

    if (GameCanvas::pointerUp && isDragging) {
        releasedThisTick = true;
        GameCanvas::pointerUp = false;
        // A tap must end near both its start and the last sample. After a long press the start is
        // -1000, so this fails and the last branch fires the selected row.
        if (std::abs(py - recentPointerY[0]) <= kTapSlop && std::abs(py - pressStartY) <= kTapSlop &&
            !pressStoppedFling) {
            pressStartY = kUsedPress;
            scrollVelocity = 0;
            scrollTargetY = scrollY;
            selectedRow = rowAt(scrollY + py - contentY);
            pickClanButton();
            fireCountdown = kTapFireTicks;
            pressTicks = 0;
            SoundManager::getInstance()->playSound10();
        } else if (selectedRow < 0) {
            if (!pressStoppedFling) {
                if (scrollY < 0) {
                    scrollTargetY = 0;
                } else if (scrollY > scrollLimitY) {
                    scrollTargetY = scrollLimitY;
                } else {
                    // Compares the release with the oldest of three samples, so the last movement
                    // counts and not the whole drag. Moving down 15 pixels gives -1000, towards
                    // the top; under 11 either way gives no fling.
                    const int32_t e = py - recentPointerY[2];
                    scrollVelocity = e >= kFlickDistance ? -kFlingSpeed : e <= -kFlickDistance ? kFlingSpeed : 0;
                }
            }
        } else if (pressTicks >= kLongPressTicks) {
            fireCountdown = kLongPressFireTicks;
        }
        pressTicks = 0;
        isDragging = false;
    }
}

void GamePanel::updateCombineInput() {
    updateList();
    if (currentTab != 0) return;
    combineButtonPressed = -1;
    // The row after the last item acts as the button: with items in rows 0 to 2 it is row 3. The
    // click is consumed, and the flag falls back to -1 on the next step.
    if (selectedRow == combineItems.size() && GameCanvas::pointerClick) {
        GameCanvas::pointerClick = false;
        combineButtonPressed = 1;
    }
}

void GamePanel::updateTradeInput() {
    if (currentTab >= 0 && currentTab <= 2) updateList();
}

// A positive amount moves towards the top: from row 5, an amount of 1 gives row 4 and a target of
// 48. A wheelRow of -1, which dragging sets, means starting from the selected row.
void GamePanel::scrollBy(int32_t amount) {
    if (contentWidth < GameCanvas::mouseX) return;
    if (wheelRow == -1) wheelRow = selectedRow;
    const int32_t row = wheelRow - amount;
    if (amount != 0 || row < 0) wheelRow = std::max(0, row);
    if (amount != 0) scrollTargetY = limitScroll(wheelRow * kWheelStep);
}

void GamePanel::updateChatInputKeys() {
    const std::shared_ptr<ChatInput> input = chatInput;
    if (!input || !input->isShown) return;
    const auto tapped = [](const std::shared_ptr<Command>& c) { return GameScreen::isCommandReleased(c); };
    if (const std::shared_ptr<Command> c = input->left; c && (pressed(kLeftSoftKey) || tapped(c))) c->perform();
    if (const std::shared_ptr<Command> c = input->right; c && (pressed(kRightSoftKey) || tapped(c))) c->perform();
    if (const std::shared_ptr<Command> c = input->center; c && (pressed(keyFire()) || tapped(c))) c->perform();
    // Tested again because a command above may have closed the input; the typed character must not
    // go into a closed field.
    if (input->isShown && GameCanvas::lastChar != 0) {
        input->keyPress(GameCanvas::lastChar);
        GameCanvas::lastChar = 0;
    }
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
}
