// Operations the panel's later parts fill in; until then they do nothing.
#include "panel/GamePanel.h"

#include "handler/HandlerSeam.h"
#include "world/objects/TextPairRecord.h"

// The action handler: an id it does not know does nothing.
void GamePanel::perform(int32_t /*actionId*/, const std::any& /*param*/) {}

// The typed-text results, told apart by the input's title.
void GamePanel::onChatSubmit(const std::string& /*text*/, const std::string& /*to*/) {}

// The world-map drag anchors and the per-type last tabs.
void GamePanel::init() {}

void GamePanel::openType9() { HandlerSeam::note("GamePanel.openType9", {this}); }
void GamePanel::openMain() { HandlerSeam::note("GamePanel.openMain", {this}); }
void GamePanel::openType10(const std::shared_ptr<Char>& c) { HandlerSeam::note("GamePanel.openType10", {this, c}); }
void GamePanel::onClose() { HandlerSeam::note("GamePanel.onClose", {this}); }
void GamePanel::show() { HandlerSeam::note("GamePanel.show", {this}); }
void GamePanel::goBack() { HandlerSeam::note("GamePanel.goBack", {this}); }
void GamePanel::openBox() { HandlerSeam::note("GamePanel.openBox", {this}); }
void GamePanel::openBag() { HandlerSeam::note("GamePanel.openBag", {this}); }
void GamePanel::openType1(int32_t mode) { HandlerSeam::note("GamePanel.openType1", {this, mode}); }
void GamePanel::openType17() { HandlerSeam::note("GamePanel.openType17", {this}); }
void GamePanel::openTrade(const std::shared_ptr<Char>& partner) {
    HandlerSeam::note("GamePanel.openTrade", {this, partner});
}
void GamePanel::openType21() { HandlerSeam::note("GamePanel.openType21", {this}); }
void GamePanel::openType14() { HandlerSeam::note("GamePanel.openType14", {this}); }
void GamePanel::openType15(int32_t flag) { HandlerSeam::note("GamePanel.openType15", {this, flag}); }
void GamePanel::openType25() { HandlerSeam::note("GamePanel.openType25", {this}); }
void GamePanel::openCombine() { HandlerSeam::note("GamePanel.openCombine", {this}); }
void GamePanel::confirmServerOffer(int32_t type, const std::string& text, int32_t id) {
    HandlerSeam::note("GamePanel.confirmServerOffer", {this, type, text, id});
}
void GamePanel::confirmServerOfferWithParam(int32_t type, const std::string& text, int32_t param, int32_t id) {
    HandlerSeam::note("GamePanel.confirmServerOfferWithParam", {this, type, text, param, id});
}
void GamePanel::layoutTradeList(int32_t side) { HandlerSeam::note("GamePanel.layoutTradeList", {this, side}); }
void GamePanel::layoutType12List() { HandlerSeam::note("GamePanel.layoutType12List", {this}); }
int16_t GamePanel::specialIcon = 0;
std::optional<std::string> GamePanel::specialText;

// The clan tab, the friend, enemy and chat lists and the clan icon picker.
void GamePanel::layoutClanInfo() { HandlerSeam::note("GamePanel.layoutClanInfo", {this}); }
void GamePanel::layoutClanTab() { HandlerSeam::note("GamePanel.layoutClanTab", {this}); }
void GamePanel::openType11() { HandlerSeam::note("GamePanel.openType11", {this}); }
void GamePanel::layoutType11List() { HandlerSeam::note("GamePanel.layoutType11List", {this}); }
void GamePanel::openType16() { HandlerSeam::note("GamePanel.openType16", {this}); }
void GamePanel::layoutLogList() { HandlerSeam::note("GamePanel.layoutLogList", {this}); }
void GamePanel::openClanIconPicker() { HandlerSeam::note("GamePanel.openClanIconPicker", {this}); }

// The character menu's list layout.
void GamePanel::layoutCharMenuList() { HandlerSeam::note("GamePanel.layoutCharMenuList", {this}); }

std::string GamePanel::shopQuestion;
// The type-18 opener, and the layouts of the item tab and the type-17 list.
void GamePanel::openType18() { HandlerSeam::note("GamePanel.openType18", {this}); }
void GamePanel::layoutItemTab() { HandlerSeam::note("GamePanel.layoutItemTab", {this}); }
void GamePanel::layoutType17List() { HandlerSeam::note("GamePanel.layoutType17List", {this}); }

// The fire handlers of the lists, the clan button rows, the task tab's and the world map's input.
void GamePanel::fireShop() { HandlerSeam::note("GamePanel.fireShop", {this}); }
void GamePanel::fireBox() { HandlerSeam::note("GamePanel.fireBox", {this}); }
void GamePanel::fireBagTab() { HandlerSeam::note("GamePanel.fireBagTab", {this}); }
void GamePanel::fireSkillsTab() { HandlerSeam::note("GamePanel.fireSkillsTab", {this}); }
void GamePanel::firePet() { HandlerSeam::note("GamePanel.firePet", {this}); }
void GamePanel::fireMessages() { HandlerSeam::note("GamePanel.fireMessages", {this}); }
void GamePanel::fireFriends() { HandlerSeam::note("GamePanel.fireFriends", {this}); }
void GamePanel::fireCombine() { HandlerSeam::note("GamePanel.fireCombine", {this}); }
void GamePanel::fireTrade() { HandlerSeam::note("GamePanel.fireTrade", {this}); }
void GamePanel::fireType15() { HandlerSeam::note("GamePanel.fireType15", {this}); }
void GamePanel::fireEnemies() { HandlerSeam::note("GamePanel.fireEnemies", {this}); }
void GamePanel::fireType18() { HandlerSeam::note("GamePanel.fireType18", {this}); }
void GamePanel::fireClanTab() { HandlerSeam::note("GamePanel.fireClanTab", {this}); }
void GamePanel::fireOptions() { HandlerSeam::note("GamePanel.fireOptions", {this}); }
void GamePanel::fireSettings() { HandlerSeam::note("GamePanel.fireSettings", {this}); }
void GamePanel::fireFunctionsTab() { HandlerSeam::note("GamePanel.fireFunctionsTab", {this}); }
void GamePanel::fireZone() { HandlerSeam::note("GamePanel.fireZone", {this}); }
void GamePanel::fireRewards() { HandlerSeam::note("GamePanel.fireRewards", {this}); }
void GamePanel::fireSocial() { HandlerSeam::note("GamePanel.fireSocial", {this}); }
void GamePanel::fireType23() { HandlerSeam::note("GamePanel.fireType23", {this}); }
void GamePanel::openWorldMap() { HandlerSeam::note("GamePanel.openWorldMap", {this}); }
void GamePanel::updateClanButtonMode() { HandlerSeam::note("GamePanel.updateClanButtonMode", {this}); }
void GamePanel::pickClanButton() { HandlerSeam::note("GamePanel.pickClanButton", {this}); }
void GamePanel::moveClanButton() { HandlerSeam::note("GamePanel.moveClanButton", {this}); }
void GamePanel::updateTaskInput() { HandlerSeam::note("GamePanel.updateTaskInput", {this}); }
void GamePanel::updateMapInput() { HandlerSeam::note("GamePanel.updateMapInput", {this}); }

// The common layout step, the way back from the world map and the list layouts.
void GamePanel::initLayout(int32_t position) { HandlerSeam::note("GamePanel.initLayout", {this, position}); }
void GamePanel::closeMapToMain() { HandlerSeam::note("GamePanel.closeMapToMain", {this}); }
void GamePanel::layoutBagList() { HandlerSeam::note("GamePanel.layoutBagList", {this}); }
void GamePanel::layoutSkills() { HandlerSeam::note("GamePanel.layoutSkills", {this}); }
void GamePanel::layoutFunctionsTab() { HandlerSeam::note("GamePanel.layoutFunctionsTab", {this}); }
void GamePanel::layoutBoxList() { HandlerSeam::note("GamePanel.layoutBoxList", {this}); }
void GamePanel::layoutZoneList() { HandlerSeam::note("GamePanel.layoutZoneList", {this}); }
void GamePanel::layoutPetBag() { HandlerSeam::note("GamePanel.layoutPetBag", {this}); }
void GamePanel::layoutPetCommands() { HandlerSeam::note("GamePanel.layoutPetCommands", {this}); }
void GamePanel::layoutType25List() { HandlerSeam::note("GamePanel.layoutType25List", {this}); }
