#include "screens/ButtonPanelScreen.h"

#include "handler/HandlerSeam.h"

std::shared_ptr<ButtonPanelScreen> ButtonPanelScreen::instance;

std::shared_ptr<ButtonPanelScreen> ButtonPanelScreen::getInstance() {
    if (!instance) instance = std::make_shared<ButtonPanelScreen>();
    return instance;
}

// --- status ---
void ButtonPanelScreen::showButtons(const std::vector<int16_t>& ids, int32_t currency, int32_t price,
                                    int16_t ticketItemId) {
    HandlerSeam::note("ButtonPanelScreen.showButtons", {ids, currency, price, ticketItemId});
}

void ButtonPanelScreen::setItemsMode3(const std::vector<int16_t>& prizes) {
    HandlerSeam::note("ButtonPanelScreen.setItemsMode3", {prizes});
}
