#pragma once
// A started host with a fresh main panel shaped as a shown list, a recording session for its
// requests and helpers that set the canvas's key and pointer state tick by tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "host/Main.h"
#include "panel/GamePanel.h"
#include "support/HostFixture.h"
#include "support/SessionStandIns.h"
#include "texts/VietnameseTexts.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/TopNotice.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace paneltest {

// Desktop key indices.
// Item template types: a weapon is equipment, a potion not.
constexpr int8_t kWeapon = 4, kPotion = 6;
constexpr int32_t kUp = 21, kDown = 22, kLeft = 23, kRight = 24, kFire = 25, kLeftSoft = 12, kRightSoft = 13;

class PanelTest : public tsupport::PaintedHostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PaintedHostTest::SetUp());
        sizeCanvas(240, 320);
        clearDialogAndInput();
        VietnameseTexts::load();
        Main::isPC = true;
        GameCanvas::isTouch = true;
        GameCanvas::gameTick = 0;
        TopNotice::isShown = false;
        GamePanel::mapAvailable = true;   // the start-up values another test may have changed
        TileMap::mapId = 0;
        savedPanel = GameCanvas::panel;
        panel = std::make_shared<GamePanel>();
        GameCanvas::panel = panel;
        GameCanvas::panel2 = nullptr;
        GameCanvas::panel2Active = false;
        Char::myChar = nullptr;
        hero = Char::getMyChar();
        hero->hp = 100;
        RequestSender::getInstance()->useSessions(session, session);
        shapeList(*panel, 20);
    }
    void TearDown() override {
        RequestSender::getInstance()->useSessions(nullptr, nullptr);
        GameCanvas::panel2 = nullptr;
        GameCanvas::panel = savedPanel;
        clearDialogAndInput();
        PaintedHostTest::TearDown();
    }

    // A shown list of n rows of 24 at the left edge, 176 wide, its content at (2, 80, 172, 224).
    static void shapeList(GamePanel& p, int32_t rows, int32_t type = 7) {
        p.type = type;
        p.isShown = true;
        p.x = p.y = 0;
        p.width = 176;
        p.height = 320;
        p.contentX = 2;
        p.contentY = 80;
        p.contentWidth = 172;
        p.contentHeight = 224;
        p.rowHeight = 24;
        p.rowCount = rows;
        p.scrollLimitY = std::max(0, rows * 24 - 224);
        p.selectedRow = -1;
        p.tabLabels = {{""}};
        p.tabSelection = {-1};
        p.tabScrollY = {0};
        p.lastTabByType.assign(GamePanel::kTypeCount, -1);
        p.tabWidth = 39;
        p.tabStartX = 68;
    }

    // One canvas tick of the main panel: its update, then its input.
    void tick(int32_t n = 1) {
        for (int32_t i = 0; i < n; ++i) {
            ++GameCanvas::gameTick;
            panel->update();
            panel->pointerEvent();
        }
    }
    static void key(int32_t index) { GameCanvas::keysPressed[static_cast<size_t>(index)] = true; }
    static void press(int32_t px, int32_t py) { GameCanvas::pointerPressed(px, py); }
    static void drag(int32_t px, int32_t py) { GameCanvas::pointerDragged(px, py); }
    static void release(int32_t px, int32_t py) { GameCanvas::pointerReleased(px, py); }

    // Fires of the bag list so far, for an exhausted hero: each shows the exhausted message, which
    // this takes down again.
    int32_t bagFires() {
        if (GameCanvas::currentDialog) {
            ++firedBags;
            GameCanvas::currentDialog = nullptr;
        }
        return firedBags;
    }
    int32_t firedBags = 0;

    // An item of that template type (0..5 and 32 are equipment), for every race, no options.
    static std::shared_ptr<ItemInstance> makeItem(int8_t templateType, const std::string& name = "item") {
        auto it = std::make_shared<ItemInstance>();
        it->template_ = std::make_shared<ItemTemplate>(1, templateType, 3, name, "", 0, 0, 7, -1, false);
        it->quantity = 1;
        return it;
    }
    // The shared menu closed and emptied, as before any fire.
    static void closeMenu() {
        GameCanvas::menu->showing = false;
        GameCanvas::menu->commands.removeAllElements();
    }
    // What the last fire opened: the first menu entry's action, -1 for a dialog, 0 nothing.
    static int32_t firstMenuAction() {
        const std::shared_ptr<CommandMenu> menu = GameCanvas::menu;
        if (menu->showing && menu->commands.size() > 0) return menu->commands.elementAt(0)->actionId;
        return GameCanvas::currentDialog ? -1 : 0;
    }

    std::vector<tsupport::Sent> sentOf(int command) const {
        std::vector<tsupport::Sent> out;
        for (const tsupport::Sent& s : session->sent)
            if (s.command == command) out.push_back(s);
        return out;
    }

    std::shared_ptr<GamePanel> panel, savedPanel;
    std::shared_ptr<Char> hero;
    std::shared_ptr<tsupport::RecordingSession> session = std::make_shared<tsupport::RecordingSession>();
};

}  // namespace paneltest
