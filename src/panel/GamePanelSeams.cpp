// Operations the panel's later parts fill in; until then they do nothing or report their call.
#include "panel/GamePanel.h"

#include "handler/HandlerSeam.h"
#include "world/objects/TextPairRecord.h"

// The action handler: an id it does not know does nothing.
void GamePanel::perform(int32_t /*actionId*/, const std::any& /*param*/) {}

int16_t GamePanel::specialIcon = 0;
std::optional<std::string> GamePanel::specialText;

std::string GamePanel::shopQuestion;

// The fire handlers of the lists, the clan button rows, the task tab's and the world map's input.
void GamePanel::fireMessages() { HandlerSeam::note("GamePanel.fireMessages", {this}); }
void GamePanel::fireFriends() { HandlerSeam::note("GamePanel.fireFriends", {this}); }
void GamePanel::fireCombine() { HandlerSeam::note("GamePanel.fireCombine", {this}); }
void GamePanel::fireTrade() { HandlerSeam::note("GamePanel.fireTrade", {this}); }
void GamePanel::fireType15() { HandlerSeam::note("GamePanel.fireType15", {this}); }
void GamePanel::fireEnemies() { HandlerSeam::note("GamePanel.fireEnemies", {this}); }
void GamePanel::fireType18() { HandlerSeam::note("GamePanel.fireType18", {this}); }
void GamePanel::fireClanTab() { HandlerSeam::note("GamePanel.fireClanTab", {this}); }
