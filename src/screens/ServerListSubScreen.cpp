/*
 * Shows the server table as a centred grid and makes the picked entry the current server. Each
 * switchToMe rebuilds the buttons from ServerListScreen::serverNames, so a button's position is
 * also its index in that table. Touch devices fire a button on release; otherwise the keys move a
 * blinking selection. Both ways end in perform, which stores the index and goes back to the main
 * menu.
 */
#include "screens/ServerListSubScreen.h"

#include "device/SysUtil.h"
#include "screens/ServerListScreen.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "ui/UiText.h"
#include "ui/WeakListener.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"

ServerListSubScreen::ServerListSubScreen() {
    // The remainder is 0 to 8, and 5 and 6 are folded into 4, so type 4 comes from three of the
    // nine values.
    int32_t type = static_cast<int32_t>(SysUtil::currentTimeMillis() % 9);
    if (type == 5 || type == 6) type = 4;
    TileMap::backdropType = type;
    GameCanvas::loadBackdrop(type);
    WorldScreen::initLayout(true, -1, -1);
    WorldScreen::camX = 100;
    WorldScreen::camY = 200;
}

void ServerListSubScreen::switchToMe() {
    SoundManager::getInstance()->stopAllSounds();
    GameScreen::switchToMe();
    // shared_from_this needs a shared_ptr that already owns the screen, so this cannot move into
    // the constructor.
    const std::shared_ptr<ActionListener> self = std::make_shared<WeakListener<ServerListSubScreen>>(
        std::static_pointer_cast<ServerListSubScreen>(shared_from_this()));
    buttons.clear();
    const int32_t k = static_cast<int32_t>(ServerListScreen::serverNames.size());
    for (int32_t i = 0; i < k; ++i)
        buttons.push_back(std::make_shared<Command>(ServerListScreen::serverNames[static_cast<size_t>(i)], self,
                                                    kFirstServerAction + i, std::any()));
    selected = ServerListScreen::selectedServer;
    gap = 5;
    buttonWidth = 76;
    buttonHeight = GameScreen::commandHeight;
    // Three columns take 3 * (76 + 5) = 243 pixels, hence the limit.
    columns = GameCanvas::width > 243 ? 3 : 2;
    // Rounds up so a part-filled last row counts: 7 servers in 3 columns give (7 + 2) / 3 = 3
    // rows.
    rows = (k + columns - 1) / columns;
    for (int32_t i = 0; i < k; ++i) {
        Command& b = *buttons[static_cast<size_t>(i)];
        const int32_t c = i % columns, r = i / columns;
        b.x = GameCanvas::halfWidth + (buttonWidth + gap) * c - columns * (buttonWidth + gap) / 2;
        b.y = GameCanvas::halfHeight + r * (buttonHeight + gap) - rows * (buttonHeight + gap) / 2;
        b.w = buttonWidth;
        b.h = buttonHeight;
    }
    if (!GameCanvas::isTouch) {
        selectCommand = std::make_shared<Command>(UiText::select, self, kSelectAction, std::any());
        center = selectCommand;
    }
}

void ServerListSubScreen::update() {
    WorldScreen::camX += 1;
    if (WorldScreen::camX > 3 * GameCanvas::width + 100) WorldScreen::camX = 100;
    if (GameCanvas::isTouch) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            // The copied pointer keeps the command alive while it runs, even if its action clears
            // buttons.
            const std::shared_ptr<Command> b = buttons[i];
            if (b->isPointerReleased()) {
                b->perform();
                return;   // the grid may have been left
            }
        }
        return;
    }
    // Lit for 4 ticks out of every 10.
    const bool on = GameCanvas::gameTick % 10 < 4;
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->isFocused = on && static_cast<int32_t>(i) == selected;
}

void ServerListSubScreen::updateKey() {
    GameScreen::updateKey();
    // The base handler may have switched screens; the remaining keys are then not handled here.
    if (GameCanvas::currentScreen.get() != this) return;
    auto& keys = GameCanvas::keysPressed;
    const int32_t k = static_cast<int32_t>(buttons.size());
    if (columns > 0 && k > 0) {
        const int32_t c = selected % columns, r = selected / columns;
        if (keys[4]) {
            keys[4] = false;
            if (c > 0) selected -= 1;
        }
        if (keys[6]) {
            keys[6] = false;
            if (c < columns - 1) selected += 1;
        }
        if (keys[2]) {
            keys[2] = false;
            if (r > 0) selected -= columns;
        }
        if (keys[8]) {
            keys[8] = false;
            if (r < rows - 1) selected += columns;
        }
        if (selected < 0) selected = 0;
        // The last row may be short: with 7 servers in 3 columns, down from 5 gives 8, which
        // becomes 6.
        if (selected > k - 1) selected = k - 1;
        if (keys[5]) {
            keys[5] = false;
            const std::shared_ptr<Command> b = buttons[static_cast<size_t>(selected)];
            b->perform();
        }
    }
    GameCanvas::clearKeyPressed();
}

void ServerListSubScreen::paint(GraphicsContext& g) {
    GameCanvas::paintBackdrop(g);
    for (const std::shared_ptr<Command>& b : buttons) b->paint(g);
    GameScreen::paint(g);
}

void ServerListSubScreen::perform(int32_t actionId, const std::any& /*param*/) {
    // The centre command carries no index, so it takes the highlighted entry.
    const int32_t index = actionId == kSelectAction ? selected : actionId - kFirstServerAction;
    ServerListScreen::selectedServer = index;
    // Takes no argument, so selectedServer must be set first.
    ServerListScreen::selectServer();
    if (GameCanvas::serverListScreen) GameCanvas::serverListScreen->switchToMe();
}
