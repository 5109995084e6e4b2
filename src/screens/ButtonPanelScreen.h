#pragma once
// The button-panel screen. Minimal until it is built: its instance, so the canvas can tell
// when it is current.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/GameScreen.h"

class ButtonPanelScreen : public GameScreen {
public:
    static std::shared_ptr<ButtonPanelScreen> instance;   // none until first use
    static std::shared_ptr<ButtonPanelScreen> getInstance();

    // --- status ---
    // Stand-ins until the screen is built: a new draw of these item icons, and the prizes of
    // the draw; they report their calls (HandlerSeam).
    void showButtons(const std::vector<int16_t>& ids, int32_t currency, int32_t price, int16_t ticketItemId);
    void setItemsMode3(const std::vector<int16_t>& prizes);
};
