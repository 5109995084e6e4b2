// Operations the panel's later parts fill in; until then they do nothing or report their call.
#include "panel/GamePanel.h"

#include "handler/HandlerSeam.h"
#include "world/objects/TextPairRecord.h"

// The action handler: an id it does not know does nothing.
void GamePanel::perform(int32_t /*actionId*/, const std::any& /*param*/) {}

// The typed-text results, told apart by the input's title.
void GamePanel::onChatSubmit(const std::string& /*text*/, const std::string& /*to*/) {}

void GamePanel::startCombineAnimation(int32_t mode) {
    HandlerSeam::note("GamePanel.startCombineAnimation", {this, mode});
}
int16_t GamePanel::specialIcon = 0;
std::optional<std::string> GamePanel::specialText;

// The clan icon picker and the bean line.
void GamePanel::openClanIconPicker() { HandlerSeam::note("GamePanel.openClanIconPicker", {this}); }
void GamePanel::setBeansReceivedLine(int32_t received, int32_t needed) {
    HandlerSeam::note("GamePanel.setBeansReceivedLine", {this, received, needed});
}

std::string GamePanel::shopQuestion;
