#include "ui/Dialog.h"

#include "device/MainPlatform.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/SoftKeyBar.h"

namespace {

// A centre command without caption is never painted; testing taps on it would let it swallow
// taps meant for the buttons it lies under (the yes/no dialog's hidden centre overlaps "No").
// Its key still performs it.
bool takesTaps(const Command& c) { return !c.caption.empty(); }

// One soft key: its key flag or a tap on it performs the command.
void fire(const std::shared_ptr<Command>& command, int32_t keyIndex, bool tapTest) {
    if (!command) return;
    auto& keys = GameCanvas::keysPressed;
    if (!keys[keyIndex] && !(tapTest && GameScreen::isCommandReleased(command))) return;
    keys[keyIndex] = false;
    GameCanvas::pointerClick = false;
    GameCanvas::pointerUp = false;
    GameScreen::pressedSoftKey = -1;
    command->perform();
    GameScreen::pressedSoftKey = -1;
}

}  // namespace

void Dialog::paint(GraphicsContext& g) {
    GameCanvas::resetClip(g);
    if (const std::shared_ptr<SoftKeyBar> bar = GameCanvas::softKeyBar) {
        bar->paintNothing();
        bar->paintCommands(g, left, center, right);
    }
}

int32_t Dialog::gameKeyOf(int32_t keyCode) {
    switch (keyCode) {
        case 10:
        case -5:
            return MainPlatform::isPC ? 25 : 5;
        case -2:
        case -39:
            return MainPlatform::isPC ? 22 : 8;
        case -1:
        case -38:
            return MainPlatform::isPC ? 21 : 2;
        case -7:
        case -22:
            return 13;
        case -6:
        case -21:
            return 12;
        default:
            return -1;
    }
}

void Dialog::keyPress(int32_t keyCode) {
    const int32_t key = gameKeyOf(keyCode);
    if (key < 0) return;
    GameCanvas::keysPressed[key] = true;
    GameCanvas::keysHeld[key] = true;
}

void Dialog::update() {
    // Each step reads the command afresh: a perform may have rebuilt the dialog.
    {
        const std::shared_ptr<Command> c = center;
        fire(c, MainPlatform::isPC ? 25 : 5, c && takesTaps(*c));
    }
    fire(std::shared_ptr<Command>(left), 12, true);
    fire(std::shared_ptr<Command>(right), 13, true);
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
}

void Dialog::makeCurrent() {
    if (std::shared_ptr<Dialog> self = weak_from_this().lock()) GameCanvas::currentDialog = std::move(self);
}
