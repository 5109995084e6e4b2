/*
 * Turns keys and taps into the performing of a screen's left, centre and right commands. On each
 * updateKey a key entry or a tap found by isCommandReleased triggers a command, and the key and
 * the tap are used up before it runs. Which command a tap can reach depends on shared canvas
 * state: an open dialog takes over the three slots, and a shown chat input supplies the left and
 * right commands. switchToMe replaces the current screen after clearing input meant for the old
 * one.
 */
#include "ui/GameScreen.h"

#include <typeinfo>

#include "device/MainPlatform.h"
#include "device/NoOpHooks.h"
#include "gfx/GraphicsContext.h"
#include "ui/ChatInput.h"
#include "ui/ChatPopup.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/Dialog.h"
#include "ui/GameCanvas.h"
#include "ui/SoftKeyBar.h"

int32_t GameScreen::rowHeight = 0;
int32_t GameScreen::commandWidth = 68;
int32_t GameScreen::commandHeight = 26;
int32_t GameScreen::pressedSoftKey = -1;
int32_t GameScreen::hoverKey = -1;

// With a canvas 240 wide and commands 68 wide the slots start at 0, 86 and 172.
int32_t GameScreen::slotX(int32_t slot) {
    switch (slot) {
        case 0:
            return 0;
        case 1:
            return (GameCanvas::width - commandWidth) >> 1;
        default:
            return GameCanvas::width - commandWidth;
    }
}

// The touch area is taller than the command: at height 320 and command height 26 it starts at 289
// and is 36 high, past the bottom edge.
int32_t GameScreen::slotTop() { return GameCanvas::height - commandHeight - 5; }

int32_t GameScreen::slotHeight() { return commandHeight + 10; }

namespace {

bool inSlot(int32_t slot) {
    return GameCanvas::isPointerHoldIn(GameScreen::slotX(slot), GameScreen::slotTop(), GameScreen::commandWidth,
                                       GameScreen::slotHeight());
}

// A drag beyond the tap slop clears pointerClick, so sliding onto a slot and letting go does not
// count.
bool tapReleased() { return GameCanvas::pointerClick && GameCanvas::pointerUp; }

bool chatInputShown() { return ChatInput::instance && ChatInput::instance->isShown; }

}  // namespace

bool GameScreen::isCommandReleased(const std::shared_ptr<Command>& command) {
    if (!command) return false;
    if (command->isPositioned()) return command->isPointerReleased();

    // While a dialog is open each path in this block returns, so the screen's own soft keys cannot
    // fire behind it. pressedSoftKey is set for the touched slot even when the command asked about
    // is another one.
    if (const std::shared_ptr<Dialog> dialog = GameCanvas::currentDialog) {
        if (dialog->center && inSlot(1)) {
            pressedSoftKey = 1;
            if (command == dialog->center && tapReleased()) return true;
        }
        if (dialog->left && inSlot(0)) {
            pressedSoftKey = 0;
            if (command == dialog->left && tapReleased()) return true;
        }
        if (!dialog->right || !inSlot(2)) return false;
        pressedSoftKey = 2;
        // The chat input's right command shares the dialog's right slot, so it is accepted there
        // too.
        const bool chatRight = ChatInput::instance && command == ChatInput::instance->right;
        if (command != dialog->right && !chatRight) return false;
        return tapReleased();
    }

    const std::shared_ptr<GameScreen> screen = GameCanvas::currentScreen;
    if (screen && command == screen->left && inSlot(0)) {
        pressedSoftKey = 0;
        if (tapReleased()) return true;
    }
    if (screen && command == screen->right && inSlot(2)) {
        pressedSoftKey = 2;
        if (tapReleased()) return true;
    }
    // While a speech popup is up every command left over is tested on the centre slot.
    if ((!screen || command != screen->center) && !ChatPopup::current) return false;
    if (!inSlot(1)) return false;
    pressedSoftKey = 1;
    return tapReleased();
}

void GameScreen::updateKey() {
    auto& keys = GameCanvas::keysPressed;
    const std::shared_ptr<GameScreen> screen = GameCanvas::currentScreen;
    // PC reads entry 25, set by enter, the other platforms entry 5, the digit 5.
    const int32_t fire = MainPlatform::isPC ? 25 : 5;
    // Locals keep the commands alive while they act.
    if (keys[fire] || isCommandReleased(screen ? screen->center : nullptr)) {
        // Key and tap are consumed before the command runs, so it cannot fire again next tick, and
        // the left and right tests below no longer see the same tap.
        keys[fire] = false;
        pressedSoftKey = -1;
        GameCanvas::pointerUp = false;
        if (std::shared_ptr<Command> c = center) c->perform();
    }
    if (keys[12] || isCommandReleased(screen ? screen->left : nullptr)) {
        keys[12] = false;
        pressedSoftKey = -1;
        GameCanvas::pointerUp = false;
        std::shared_ptr<Command> c = chatInputShown() ? ChatInput::instance->left : left;
        if (c) c->perform();
    }
    if (keys[13] || isCommandReleased(screen ? screen->right : nullptr)) {
        keys[13] = false;
        pressedSoftKey = -1;
        GameCanvas::pointerUp = false;
        std::shared_ptr<Command> c = chatInputShown() ? ChatInput::instance->right : right;
        if (c) c->perform();
    }
}

void GameScreen::paint(GraphicsContext& g) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, GameCanvas::width, GameCanvas::height + 1);
    // On PC the bar gives way to an open chat input; a dialog or menu hides it on any platform.
    if (chatInputShown() && MainPlatform::isPC) return;
    if (GameCanvas::currentDialog) return;
    if (GameCanvas::menu && GameCanvas::menu->showing) return;
    if (GameCanvas::softKeyBar) GameCanvas::softKeyBar->paintCommands(g, left, center, right);
}

void GameScreen::switchToMe() {
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    // The old screen leaves while it is still the current one; the swap follows.
    if (const std::shared_ptr<GameScreen> previous = GameCanvas::currentScreen) previous->onLeave();
    // shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the screen.
    GameCanvas::currentScreen = shared_from_this();
    NoOpHooks::logError(std::string("cur Screen: ") + typeid(*this).name());
}
