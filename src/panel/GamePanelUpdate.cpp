// The panel's tick: the slide and the glides, the fling, the end of the slide-out and what
// waited for it, the fire countdown with its dispatch, the delayed price input and the combine
// animation.
#include <cstdlib>

#include "device/MainPlatform.h"
#include "panel/GamePanel.h"
#include "panel/ListPanel.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/ScrollList.h"
#include "ui/TextField.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/objects/PanelTextEntry.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"

namespace {

constexpr int32_t kPriceInputTicks = 10;
constexpr int32_t kPriceMaxLength = 9;
constexpr int32_t kPullForPage = 50;      // pixels past an end that ask for another page
constexpr int32_t kSlideSnap = 9;
constexpr int32_t kOutMargin = 10;
constexpr int32_t kExhausted = 14;        // Char::status while the hero is exhausted
// Compared with nine times the velocity: 112 gives 1008 and goes on decaying, 111 gives 999 and
// stops.
constexpr int32_t kFlingDecayFloor = 1000;

}  // namespace

// Runs one tick, with the overlays first: a shown chat input, a waiting price input or a shown
// list panel ends the tick early, and then neither the slide, the scroll nor the fire countdown
// advances.
void GamePanel::update() {
    if (chatInput && chatInput->isShown) {
        chatInput->update();
        return;
    }
    if (consignGoldPricePending || consignGemPricePending) {
        // Nine ticks pass with nothing else updated and the tenth opens the input. If both flags
        // are set, gold goes first and the gem flag stays set for a later round.
        if (++priceInputDelay < kPriceInputTicks) return;
        openPriceInput(consignGoldPricePending);
        return;
    }
    if (scrollList) scrollList->update();
    if (listPanel && listPanel->isShown) {
        listPanel->update();
        return;
    }
    updateScroll();
    // The decrement happens inside the test, so a countdown of 3 fires on the third tick and rests
    // at 0. The row is stored for its tab before fireRow, which may switch the panel to something
    // else.
    if (fireCountdown > 0 && fireCountdown-- == 1) {
        if (currentTab >= 0 && static_cast<size_t>(currentTab) < tabSelection.size())
            tabSelection[static_cast<size_t>(currentTab)] = selectedRow;
        fireRow();
    }
    for (int32_t i = 0; i < PanelTextEntry::messages.size(); ++i) {
        if (const std::shared_ptr<PanelTextEntry> entry = PanelTextEntry::messages.elementAt(i)) entry->update();
    }
    updateCombineAnimation();
}

// Turns the shared chat input into a price field. The pending flag and the delay are reset before
// the null check, so a missing input ends the wait and is not tried again every tick.
void GamePanel::openPriceInput(bool gold) {
    (gold ? consignGoldPricePending : consignGemPricePending) = false;
    priceInputDelay = 0;
    const std::shared_ptr<ChatInput> input = chatInput;
    if (!input || !input->textField) return;   // only the quantity input makes it
    input->textField->setText("");
    // The typed-text results tell gold and gem apart by the spaces after the title.
    input->title = gold ? UiText::consignByGold2 + " " : UiText::consignByGem2 + "  ";
    input->textField->hint = UiText::enterMoney;
    input->target.clear();
    input->isShown = true;
    input->textField->setInputMode(TextField::INPUT_NUMERIC);
    input->textField->maxLength = kPriceMaxLength;
    if (GameCanvas::isTouch) input->textField->emptyTextHook();
    if (!MainPlatform::isPC) input->openChat(shared_from_this(), "");
}

// Moves the panel and its list by one tick. The order matters: page requests read scrollY before
// the glide pulls it back inside its limits, and the tab's scroll position is stored last, after
// all movement.
void GamePanel::updateScroll() {
    if (closeGuardTicks > 0) --closeGuardTicks;
    // Only the main panel in shop mode 2 asks for pages, and only on a tab with more than one. A
    // release at scrollY -51 asks for one; at -50 it does not.
    if (releasedThisTick && this == GameCanvas::panel.get() && shopMode == 2 && currentTab >= 0 &&
        static_cast<size_t>(currentTab) < shopPageCount.size() && shopPageCount[static_cast<size_t>(currentTab)] > 1) {
        if (scrollY < -kPullForPage) {
            releasedThisTick = false;
            requestShopPage(false);
        } else if (scrollY > scrollLimitY + kPullForPage) {
            releasedThisTick = false;   // once per release, as at the top
            requestShopPage(true);
        }
    }
    // Covers about half the remaining distance per tick. From 100 to 0 the panel stands at 50, 25
    // and 13, then reaches 7, which is within the snap distance and becomes 0.
    if (slideX != slideTargetX && !isDragging) {
        const int32_t s = slideFraction + 4 * (slideTargetX - slideX);
        slideX += s >> 3;
        slideFraction = s & 15;
    }
    if (std::abs(slideTargetX - slideX) <= kSlideSnap) slideX = slideTargetX;

    // The target changes after this tick's glide, so a panel that is fully in starts to move out
    // on the next tick.
    if (isClosing) {
        isClosing = false;
        slideTargetX = contentWidth;
    }
    // Both the target and the panel must be within 10 pixels of the out position. Testing the
    // target too keeps a panel that is still sliding in from counting as closed.
    if (slideTargetX >= contentWidth - kOutMargin && slideX >= contentWidth - kOutMargin && position == 0)
        finishSlideOut();

    // The velocity is in hundredths of a pixel per tick: 1500 moves the list 15 pixels and decays
    // to 1350. Past an end only the target is set, and the glide below brings scrollY there.
    if (scrollVelocity != 0 && !isDragging) {
        const int32_t target = scrollTargetY + scrollVelocity / 100;
        if (target < 0) {
            scrollTargetY = 0;
        } else if (target > scrollLimitY) {
            scrollTargetY = scrollLimitY;
        } else {
            scrollTargetY = scrollY = target;
        }
        scrollVelocity = std::abs(9 * scrollVelocity) >= kFlingDecayFloor ? scrollVelocity * 9 / 10 : 0;
    }
    if (scrollTargetY != scrollY && !isDragging) {
        // Moves a quarter of the distance and carries the low four bits over, so short distances
        // are still covered. With 10 pixels to go, s is 40: the list moves 2 and keeps 8 for the
        // next tick.
        const int32_t s = scrollFraction + 4 * (scrollTargetY - scrollY);
        scrollY += s >> 4;
        scrollFraction = s & 15;
    }
    if (currentTab >= 0 && static_cast<size_t>(currentTab) < tabScrollY.size())
        tabScrollY[static_cast<size_t>(currentTab)] = scrollY;
}

// Runs what was put off until the panel is out. Each flag is cleared before its action, so a
// second call does not repeat it. selectedRow must still hold the row that was fired.
void GamePanel::finishSlideOut() {
    isShown = false;
    clearCombineItems();
    if (requestAfterClose) {
        requestAfterClose = false;
        const std::shared_ptr<Char> hero = Char::getMyChar();
        // Dropped when the hero has no hit points left or is exhausted; the panel still closes.
        if (hero->hp >= 1 && hero->status != kExhausted) {
            TopNotice::showNotice();
            if (type == 14) {
                RequestSender::getInstance()->requestMagicTree(selectedRow);
            } else if (type == 3) {
                RequestSender::getInstance()->requestCommand21(selectedRow, 0);
            }
        }
    }
    if (performOnHidden) {
        performOnHidden = false;
        // The command runs before the menu is emptied, as it is looked up there. Anything it adds
        // to charMenuCommands is removed right after.
        if (selectedRow >= 0 && selectedRow < charMenuCommands.size()) {
            if (const std::shared_ptr<Command> command = charMenuCommands.elementAt(selectedRow)) command->perform();
        }
    }
    charMenuCommands.removeAllElements();
    otherChar = nullptr;
}

void GamePanel::clearCombineItems() {
    // The items outlive this list, so their marks have to be taken off before the list lets go of
    // them.
    for (int32_t i = 0; i < combineItems.size(); ++i) {
        if (const std::shared_ptr<ItemInstance> item = combineItems.elementAt(i)) item->isSelected = false;
    }
    combineItems.removeAllElements();
}

void GamePanel::fireRow() {
    switch (type) {
        case 0: fireMainPanel(); break;
        case 1:
        case 17: fireShop(); break;
        case 2: fireBox(); break;
        case 3:
        case 14: fireZone(); break;
        case 4: closeMapToMain(); break;
        case 7:
            // Type 7 as the second panel beside a box panel (type 2) acts for the box; otherwise
            // it acts as the bag tab.
            if (this == GameCanvas::panel2.get() && GameCanvas::panel && GameCanvas::panel->type == 2) {
                fireBox();
            } else {
                fireBagTab();
            }
            break;
        case 8: fireMessages(); break;
        case 9: fireRewards(); break;
        case 10:
            if (selectedRow >= 0) {
                // The command is not run here: goBack starts the closing, and finishSlideOut
                // performs the selected command once the panel is out.
                performOnHidden = true;
                goBack();
            }
            break;
        case 11: fireFriends(); break;
        case 12: fireCombine(); break;
        case 13: fireTrade(); break;
        case 15: fireType15(); break;
        case 16: fireEnemies(); break;
        case 18: fireType18(); break;
        case 19: fireOptions(); break;
        case 20: fireSocial(); break;
        case 21: firePet(); break;
        case 23: fireType23(); break;
        case 27: fireSettings(); break;
        default: break;   // 5, 6, 22, 24, 25 and 26 fire nothing
    }
}

void GamePanel::fireMainPanel() {
    switch (currentTab) {
        case 0: openWorldMap(); break;
        case 1: fireBagTab(); break;
        case 2: fireSkillsTab(); break;
        case 3:
            // The clan tab exists only with more than four labels. Then tab 3 is the clan and tab
            // 4 the functions; with four labels the functions are tab 3.
            if (mainTabLabels.size() > 4) {
                fireClanTab();
            } else {
                fireFunctionsTab();
            }
            break;
        case 4: fireFunctionsTab(); break;
        default: break;
    }
}
