// Arbitrary bytes as the main session's stream while the main panel is open over the world of a
// headless host: the first byte picks the panel's tab, every decoded message of the rest goes to
// the listener, and after each the canvas runs a tick and paints a frame, so the panel's handlers
// and the panel's drawing of what they left are both reached.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Threads.h"
#include "frame_stream.h"
#include "host/Main.h"
#include "net/AuxSession.h"
#include "net/Session_ME.h"
#include "panel/GamePanel.h"
#include "support/BagTabPanel.h"
#include "support/EmptyWorld.h"
#include "support/Harness.h"
#include "support/SessionStandIns.h"
#include "ui/ChatPopup.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/ItemTemplateTable.h"

namespace {

constexpr int32_t kMainTabs = 4;   // task, bag, skills, functions
constexpr int16_t kItemTemplates = 32;   // ids 0 .. 31, of every item type in turn
constexpr int32_t kOptionTemplates = 32;

// The host started once for the run and stepped past its set-up, as the frame tests start it;
// the harness keeps records and art in folders of its own.
struct PanelHost {
    PanelHost() {
        host = std::make_shared<Main>();
        h.start(*host);
        h.fixedStep(Main::kSetUpStep);
        engine::setCurrentThreadName("Main");
        tsupport::useClosedServerAddress();
    }
    tsupport::EngineHarness h;
    std::shared_ptr<Main> host;
};

PanelHost& panelHost() {
    static PanelHost host;
    return host;
}

// Each input starts alike: an empty 40 x 20 world on screen with a fresh hero in it, small item
// and option tables, nothing over the world but the main panel, still on the tab.
void showPanelOverWorld(int32_t tab) {
    GameCanvas::useSessions(std::make_shared<tsupport::NeverCanvasSession>(), std::make_shared<tsupport::NeverCanvasSession>());
    Session_ME::getInstance()->clearSendQueue();
    AuxSession::getInstance()->clearSendQueue();
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    GameCanvas::clearPointerState();
    ChatPopup::current = nullptr;
    if (GameCanvas::menu) GameCanvas::menu->showing = false;
    GameCanvas::isMapLoading = false;
    GameMessageHandler::holdMessages = false;
    WorldScreen::clearWorldLists();
    tsupport::showEmptyLowWorld(200, 200);

    // Small template tables, so item messages get past their template lookups.
    ItemTemplateTable::templates.clear();
    for (int16_t id = 0; id < kItemTemplates; ++id)
        ItemTemplateTable::add(std::make_shared<ItemTemplate>(id, static_cast<int8_t>(id % 16), 0, "Item", "Text", 1, 0,
                                                              id, id, id % 2 == 0));
    WorldScreen::itemOptionTemplates.clear();
    for (int32_t id = 0; id < kOptionTemplates; ++id)
        WorldScreen::itemOptionTemplates.push_back(std::make_shared<ItemOptionTemplate>(id, "+#", id % 4));

    const std::shared_ptr<GamePanel> panel = tsupport::showBagTab();
    panel->selectTab(tab);
    panel->layoutCurrentTab();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PanelHost& host = panelHost();
    if (size == 0) return 0;
    showPanelOverWorld(data[0] % kMainTabs);
    fuzzing::readStream(data + 1, size - 1, true, [&host] {
        host.h.fixedStep();
        host.h.frame();
    });
    return 0;
}
