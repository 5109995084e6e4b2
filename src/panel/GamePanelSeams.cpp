// Operations the panel's later parts fill in; until then they do nothing or report their call.
#include "panel/GamePanel.h"

#include "handler/HandlerSeam.h"
#include "world/objects/TextPairRecord.h"

// The typed-text results, told apart by the input's title.
void GamePanel::onChatSubmit(const std::string& /*text*/, const std::string& /*to*/) {}

int16_t GamePanel::specialIcon = 0;
std::optional<std::string> GamePanel::specialText;

std::string GamePanel::shopQuestion;

// The fire handlers of the lists, the clan button rows, the task tab's and the world map's input.
void GamePanel::fireOptions() { HandlerSeam::note("GamePanel.fireOptions", {this}); }
void GamePanel::fireSettings() { HandlerSeam::note("GamePanel.fireSettings", {this}); }
void GamePanel::fireFunctionsTab() { HandlerSeam::note("GamePanel.fireFunctionsTab", {this}); }
