/*
 * Runs a row of buttons through three phases: slide in, choose, slide out. startMenu parks the
 * buttons below the screen, update moves them, and updateKey ignores input until the last one has
 * arrived. A confirming key or tap does not act at once: it sets selectDelay, which update counts
 * down before it starts the closing slide, and close then runs the chosen command. scroll is where
 * the row should be and visualScroll is where it is painted. Both are class-wide, as are the
 * button heights, so they describe one open menu at a time.
 */
#include "ui/CommandMenu.h"
#include "world/WorldScreen.h"

#include <algorithm>
#include <cstdlib>

#include "device/MainPlatform.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/SoftKeyBar.h"
#include "ui/SoundManager.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/EffectObject.h"

std::vector<int32_t> CommandMenu::itemY;
int32_t CommandMenu::scroll = 0;
int32_t CommandMenu::visualScroll = 0;
int32_t CommandMenu::maxScroll = 0;
std::shared_ptr<Image> CommandMenu::buttonImage;
std::shared_ptr<Image> CommandMenu::buttonSelectedImage;

namespace {

// With no world screen yet, nothing counts as loading and the menu works normally.
bool worldLoading() {
    const std::shared_ptr<WorldScreen> w = WorldScreen::instance;
    return w && w->getStateValue();
}

void click() { SoundManager::getInstance()->playSoundE(); }

// Game keys of the direction and fire keys: desktop and phone layouts differ.
int32_t keyUp() { return MainPlatform::isPC ? 21 : 2; }
int32_t keyDown() { return MainPlatform::isPC ? 22 : 8; }
int32_t keyLeft() { return MainPlatform::isPC ? 23 : 4; }
int32_t keyRight() { return MainPlatform::isPC ? 24 : 6; }
int32_t keyFire() { return MainPlatform::isPC ? 25 : 5; }
constexpr int32_t kLeftSoftKey = 12;
constexpr int32_t kRightSoftKey = 13;

}  // namespace

void CommandMenu::loadImages() {
    buttonImage = GameCanvas::loadImage("/mainImage/myTexture2dbtMenu1.png");
    buttonSelectedImage = GameCanvas::loadImage("/mainImage/myTexture2dbtMenu2.png");
}

CommandMenu::CommandMenu()
    : left(std::make_shared<Command>(std::string(), 0)), right(std::make_shared<Command>(std::string(), 0, 0, 0)) {}

void CommandMenu::refreshSoftKeys() {
    left->caption = UiText::select;
    right->caption = UiText::close;
    right->x = GameCanvas::width - 71;
    right->y = GameCanvas::height - GameScreen::commandHeight + 1;
}

void CommandMenu::startMenu(const Vector<std::shared_ptr<Command>>& newCommands, int32_t /*mode*/) {
    // A menu that is already open wins, and the new commands are ignored.
    if (showing) return;
    performOnClose = false;
    cancelled = false;
    closing = false;
    slideStep = 0;
    // A countdown or drag left by a menu that closed early must not act on this one.
    selectDelay = 0;
    resetDrag();
    flingSpeed = 0;
    fraction = 0;

    const int32_t n = newCommands.size();
    if (n == 1) {
        const std::shared_ptr<Command> only = newCommands.elementAt(0);
        if (only && only->caption == UiText::chat2) {
            only->perform();
            TopNotice::showNotice();
            return;
        }
    }

    click();
    noCancel = false;
    ChatPopup::current = nullptr;
    EffectObject::overlayEffects.removeAllElements();
    EffectObject::effects.removeAllElements();
    TopNotice::clearNotice();
    // An empty list still gets the click and the clearing of popup, effects and notice above.
    if (n == 0) return;

    commands = newCommands;
    itemWidth = itemHeight = kItemSize;
    for (int32_t i = 0; i < n; ++i) {
        const std::shared_ptr<Command> c = commands.elementAt(i);
        if (!c) continue;
        // This changes the caller's own command object, and closing the menu does not turn the
        // sound back on.
        c->playSound = false;   // the menu clicks itself
        if (BitmapFont::regularYellow) c->wrappedCaption = BitmapFont::regularYellow->splitToWidth(c->caption, kCaptionWidth);
    }

    const int32_t w = GameCanvas::width, h = GameCanvas::height;
    const int32_t rowWidth = kItemSize * n;
    itemY.assign(static_cast<size_t>(n), h);   // every button starts below the screen
    // Centres a row that fits, else starts it at 1 and lets it scroll. On a 320-wide canvas three
    // buttons start at (320 - 180) / 2 = 70. Six need 360, so they start at 1 with a maxScroll of
    // 40 and a tappable width of 318.
    menuX = w - rowWidth < 2 ? 1 : (w - rowWidth) / 2;
    menuY = h - kItemSize - SoftKeyBar::barHeight - 2 + 27;
    if (GameCanvas::isTouch) menuY -= 3;
    selected = 0;
    showing = true;
    scroll = visualScroll = 0;
    maxScroll = std::max(0, rowWidth - w);
    menuWidth = std::min(rowWidth - 1, w - 2);
    // On a touch phone no button is highlighted until the player picks one.
    if (GameCanvas::isTouch && !MainPlatform::isPC) selected = -1;
    refreshSoftKeys();
}

void CommandMenu::startMenu(const Vector<std::shared_ptr<Command>>& newCommands, int32_t x, int32_t y) {
    startMenu(newCommands, 0);
    // Set after the shared start, which computes a centred place of its own.
    menuX = x;
    menuY = y;
    // Raised two pixels at a time until the buttons fit above the bottom edge.
    const int64_t over = int64_t{y} + itemHeight - GameCanvas::height;
    // The overshoot is rounded up to an even number. On a canvas 240 high, y 190 overshoots by 10
    // and becomes 180, while y 191 overshoots by 11 and becomes 179. The 64-bit sum keeps a very
    // large y from overflowing.
    if (over > 0) menuY = static_cast<int32_t>(int64_t{y} - 2 * ((over + 1) / 2));
}

void CommandMenu::startMenuFlagged(const Vector<std::shared_ptr<Command>>& newCommands, int32_t mode) {
    startMenu(newCommands, mode);
    // Must follow startMenu, which clears the flag.
    noCancel = true;
}

// Testing the last button is enough: all make the same move, each one tick after its neighbour, so
// the last one finishes last.
bool CommandMenu::isAnimating() const {
    const int32_t n = std::min<int32_t>(itemCount(), static_cast<int32_t>(itemY.size()));
    if (n <= 0) return false;
    const int32_t last = itemY[static_cast<size_t>(n - 1)];
    return closing ? last < GameCanvas::height : menuY < last;
}

void CommandMenu::update() {
    if (flingSpeed != 0 && !dragging) {
        // A fling of 1000 moves the row 10 pixels on the first tick, then 9, then 8, and ends once
        // the speed is 111 or less. Between the ends the painted scroll is set directly; at an end
        // the easing below brings it in.
        scroll += flingSpeed / 100;
        if (scroll < 0)
            scroll = 0;
        else if (scroll > maxScroll)
            scroll = maxScroll;
        else
            visualScroll = scroll;
        flingSpeed = std::abs(9 * flingSpeed) > 999 ? flingSpeed * 9 / 10 : 0;
    }
    if (!dragging && visualScroll != scroll) {
        // A quarter of the distance per tick, keeping the remainder in sixteenths.
        const int32_t a = fraction + 4 * (scroll - visualScroll);
        visualScroll += a >> 4;
        fraction = a & 15;
    }

    slideStep += 1;
    const int32_t h = GameCanvas::height;
    const int32_t n = std::min<int32_t>(itemCount(), static_cast<int32_t>(itemY.size()));
    if (closing) {
        for (int32_t i = 0; i < n && i < slideStep; ++i) {
            int32_t& y = itemY[static_cast<size_t>(i)];
            // The extra 2 keeps integer halving from stalling just short of the edge: a distance
            // of 60 shrinks to 28, 12, 4 and 0.
            if (y < h) y += (h - y) / 2 + 2;
        }
        if (n <= 0 || itemY[static_cast<size_t>(n - 1)] >= h) {
            slideStep = 0;
            close();
        }
        return;
    }
    for (int32_t i = 0; i < n && i < slideStep; ++i) {
        int32_t& y = itemY[static_cast<size_t>(i)];
        if (y > menuY) {
            const int32_t d = y - menuY;
            // Halves the distance but moves at least 1, so the button lands exactly on menuY.
            y -= d > 1 ? d / 2 : 1;
        }
    }
    // Held at 0 while the row rests, so that the closing slide again starts with the first button.
    if (n > 0 && itemY[static_cast<size_t>(n - 1)] <= menuY) slideStep = 0;

    if (isAnimating()) return;

    if (selectDelay >= 1) {
        selectDelay -= 1;
        if (selectDelay == 0) {
            // Confirming with nothing selected only clears the notice; the menu stays open.
            if (selected < 0) {
                TopNotice::clearNotice();
            } else {
                performOnClose = true;
                closing = true;
                if (const std::shared_ptr<GamePanel> panel = GameCanvas::panel) panel->detailPopup = nullptr;
            }
        }
    }
}

void CommandMenu::dropPanelPopups() {
    if (const std::shared_ptr<GamePanel> panel = GameCanvas::panel) panel->detailPopup = nullptr;
    if (const std::shared_ptr<GamePanel> panel = GameCanvas::panel2) panel->detailPopup = nullptr;
}

void CommandMenu::close() {
    showing = false;
    closing = false;
    TopNotice::clearNotice();
    // A cancelled menu never performs a command, because this is tested before performOnClose.
    if (cancelled) {
        dropPanelPopups();
        Char::npcSpeech = nullptr;
    } else if (performOnClose) {
        dropPanelPopups();
        // The menu is closed first, so the command may open another one.
        if (const std::shared_ptr<Command> chosen = commands.elementAt(selected)) {
            click();
            chosen->perform();
        }
    }
}

// Only raises flags: update plays the slide-out and close does the clean-up afterwards.
void CommandMenu::cancel() {
    cancelled = true;
    closing = true;
    click();
}

void CommandMenu::resetDrag() {
    dragging = false;
    holdTicks = 0;
    // This value is far from any x on the canvas, so neither the long-press test nor the tap test
    // can match until a new press.
    pressX = kUsedPress;
    wasFlinging = false;
}

void CommandMenu::updateKey() {
    if (worldLoading() || !showing || isAnimating()) return;
    const int32_t n = itemCount();
    auto& keys = GameCanvas::keysPressed;

    bool moved = false;
    if (keys[keyUp()] || keys[keyLeft()]) {
        selected -= 1;
        // From no selection (-1), going back lands on the last button and going forward on the
        // first.
        if (selected < 0) selected = n - 1;
        moved = true;
    } else if (keys[keyDown()] || keys[keyRight()]) {
        selected += 1;
        if (selected > n - 1) selected = 0;
        moved = true;
    }
    if (moved) {
        // Aims the right edge of the selected button at mid-screen. With ten buttons on a 320-wide
        // canvas, item 4 gives 300 - 160 = 140, while item 0 gives -100, clamped to 0.
        scroll = std::clamp(kItemSize * (selected + 1) - GameCanvas::width / 2, 0, maxScroll);
        // At either end the view jumps, so wrapping round does not glide across the whole row.
        if (selected == 0 || selected == n - 1) visualScroll = scroll;
    } else if (keys[keyFire()]) {
        selectDelay = kKeyConfirmTicks;
    } else if (keys[kLeftSoftKey] && !worldLoading()) {
        // Select carries no action of its own: it confirms like fire.
        selectDelay = kKeyConfirmTicks;
        click();
    } else if (!worldLoading() && !noCancel &&
               (keys[kRightSoftKey] || GameScreen::isCommandReleased(right))) {
        cancel();
    }

    // Runs before handleDrag, which clears dragging. A drag that began on the row and is released
    // outside it therefore does not cancel.
    if (GameCanvas::pointerUp && !GameCanvas::isPointerIn(menuX, menuY, menuWidth, itemHeight) && !dragging &&
        !noCancel && !worldLoading()) {
        resetDrag();
        GameCanvas::clearPointerState();
        cancel();
        return;
    }
    handleDrag();
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
}

void CommandMenu::handleDrag() {
    const int32_t px = GameCanvas::pointerX;
    if (GameCanvas::pointerDown) {
        if (!dragging) {
            if (GameCanvas::isPointerIn(menuX, menuY, menuWidth, itemHeight)) {
                dragHistory.fill(px);
                pressX = px;
                // Remembers that this touch stopped a moving row, so that it counts neither as a
                // tap nor as a long press.
                wasFlinging = flingSpeed != 0;
                flingSpeed = 0;
                dragging = true;
            }
        } else {
            holdTicks += 1;
            // Held still: a long press selects without confirming.
            if (holdTicks > kLongPressTicks && px == pressX && !wasFlinging) {
                selected = (pressX + scroll - menuX) / kItemSize;
                // Spending the press makes the selection happen once per hold and keeps the
                // release from counting as a tap as well.
                pressX = kUsedPress;
            }
            if (px != dragHistory[0]) selected = -1;
            // Taken before the history shifts; afterwards the newest entry is px itself and the
            // difference would be 0.
            const int32_t delta = px - dragHistory[0];
            dragHistory[2] = dragHistory[1];
            dragHistory[1] = dragHistory[0];
            dragHistory[0] = px;
            // The target stays within its limits while the painted scroll may pass them, so after
            // release the row eases back.
            scroll = std::clamp(scroll - delta, 0, maxScroll);
            // Past its ends the row follows at half speed.
            visualScroll -= (visualScroll < 0 || visualScroll > maxScroll) ? delta / 2 : delta;
        }
    }

    if (GameCanvas::pointerUp && dragging) {
        GameCanvas::pointerUp = false;
        if (std::abs(px - dragHistory[0]) <= kTapSlop && std::abs(px - pressX) <= kTapSlop && !wasFlinging) {
            flingSpeed = 0;
            scroll = visualScroll;
            pressX = kUsedPress;
            // For these 10 ticks the button is painted as selected before the row slides away.
            selectDelay = kTapConfirmTicks;
            holdTicks = 0;
            // Turns the pointer x into an index: with menuX 1 and a scroll of 40, a tap at 200
            // gives 239 / 60 = 3.
            selected = (visualScroll + px - menuX) / kItemSize;
        } else if (selected < 0) {
            if (!wasFlinging) {
                if (visualScroll < 0) {
                    scroll = 0;
                } else if (visualScroll > maxScroll) {
                    scroll = maxScroll;
                } else {
                    const int32_t d = px - dragHistory[2];
                    // Compares the release with the oldest of the last three held positions.
                    // Moving from 200 to 180 gives -20, hence a positive speed that carries the
                    // row further left.
                    flingSpeed = d >= kFlingDistance ? -kFlingSpeed : d <= -kFlingDistance ? kFlingSpeed : 0;
                }
            }
        } else if (holdTicks > kLongPressTicks) {
            // Letting go after a long press confirms it at the next update. Any movement since
            // then has reset the selection to -1 and does not get here.
            selectDelay = 1;
            holdTicks = 0;
        }
        holdTicks = 0;
        dragging = false;
        GameCanvas::pointerUp = false;
    }
}

void CommandMenu::paint(GraphicsContext& g) {
    if (worldLoading()) return;
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    // The clip is set with the origin at zero and before the scroll shift, so that it covers the
    // whole canvas.
    g.setClip(0, 0, GameCanvas::width, GameCanvas::height);
    g.translate(-visualScroll, 0);
    const int32_t n = std::min<int32_t>(itemCount(), static_cast<int32_t>(itemY.size()));
    for (int32_t b = 0; b < n; ++b) {
        const std::shared_ptr<Command> c = commands.elementAt(b);
        if (!c) continue;
        const bool isSelected = b == selected;
        const int32_t top = itemY[static_cast<size_t>(b)];
        const int32_t buttonX = menuX + kItemSize * b;
        g.drawImage(isSelected ? buttonSelectedImage : buttonImage, buttonX + 1, top, 0);
        const std::shared_ptr<BitmapFont>& font = isSelected ? BitmapFont::boldGreen2 : BitmapFont::boldBrown;
        if (!font) continue;
        // An unwrapped caption is its own single line.
        const std::vector<std::string>& wrapped = c->wrappedCaption;
        const int32_t count = wrapped.empty() ? 1 : static_cast<int32_t>(wrapped.size());
        // Centres the block of lines in the button: two lines start at (60 - 28) / 2 + 1 = 17
        // below its top, three at 10.
        const int32_t first = top + (kItemSize - kCaptionLineHeight * count) / 2 + 1;
        for (int32_t i = 0; i < count; ++i)
            font->drawString(g, wrapped.empty() ? c->caption : wrapped[static_cast<size_t>(i)], buttonX + kItemSize / 2,
                             first + kCaptionLineHeight * i, BitmapFont::CENTER);
    }
    // Leaves the origin at zero, not at the translation the caller had.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
}
