/*
 * Puts a fresh main panel on the canvas and sets its tab, slide position and row directly instead
 * of through input.
 */
#include "support/BagTabPanel.h"

#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"

namespace tsupport {

std::shared_ptr<GamePanel> showBagTab() {
    auto panel = std::make_shared<GamePanel>();
    GameCanvas::panel = panel;
    GameCanvas::panel2 = nullptr;
    panel->mainTabLabels = panel->tabLabelsByType[0] = UiText::mainTabs;
    panel->openMain();
    panel->show();
    panel->currentTab = 1;
    panel->layoutBagList();
    // With position and target equal, no slide is left to run.
    panel->slideX = panel->slideTargetX = 0;
    panel->selectedRow = 3;
    return panel;
}

}  // namespace tsupport
