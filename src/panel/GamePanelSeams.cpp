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

// The character menu's list layout.
void GamePanel::layoutCharMenuList() { HandlerSeam::note("GamePanel.layoutCharMenuList", {this}); }

std::string GamePanel::shopQuestion;
// The type-18 opener, and the layouts of the item tab and the type-17 list.
void GamePanel::openType18() { HandlerSeam::note("GamePanel.openType18", {this}); }
void GamePanel::layoutItemTab() { HandlerSeam::note("GamePanel.layoutItemTab", {this}); }
void GamePanel::layoutType17List() { HandlerSeam::note("GamePanel.layoutType17List", {this}); }
