#pragma once
// What the handlers that fill and open the game panel share: the main panel, whether the
// screen is wide enough for a second panel beside it, and that second panel as the own bag.
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"

namespace panelsupport {

inline GamePanel& mainPanel() {
    if (!GameCanvas::panel) throw std::logic_error("no game panel");
    return *GameCanvas::panel;
}

// Exactly twice the panel width is narrow.
inline bool isWideScreen() { return GameCanvas::width > 2 * GamePanel::panelWidth; }

// A fresh second panel, shown as the own bag under one empty tab.
inline void openSecondBag() {
    constexpr size_t kBagType = 7;
    auto second = std::make_shared<GamePanel>();
    GameCanvas::panel2 = second;
    second->tabLabelsByType.at(kBagType) = {{""}};
    second->openBag();
    second->show();
}

}  // namespace panelsupport
