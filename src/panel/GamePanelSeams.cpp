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

// The clan tab, the friend, enemy and chat lists, the clan icon picker and the bean line.
void GamePanel::layoutClanInfo() { HandlerSeam::note("GamePanel.layoutClanInfo", {this}); }
void GamePanel::layoutClanTab() { HandlerSeam::note("GamePanel.layoutClanTab", {this}); }
void GamePanel::openType11() { HandlerSeam::note("GamePanel.openType11", {this}); }
void GamePanel::layoutType11List() { HandlerSeam::note("GamePanel.layoutType11List", {this}); }
void GamePanel::openType16() { HandlerSeam::note("GamePanel.openType16", {this}); }
void GamePanel::layoutLogList() { HandlerSeam::note("GamePanel.layoutLogList", {this}); }
void GamePanel::openClanIconPicker() { HandlerSeam::note("GamePanel.openClanIconPicker", {this}); }
void GamePanel::setBeansReceivedLine(int32_t received, int32_t needed) {
    HandlerSeam::note("GamePanel.setBeansReceivedLine", {this, received, needed});
}

// The character menu's list layout.
void GamePanel::layoutCharMenuList() { HandlerSeam::note("GamePanel.layoutCharMenuList", {this}); }

std::string GamePanel::shopQuestion;
// The type-18 opener, and the layouts of the item tab and the type-17 list.
void GamePanel::openType18() { HandlerSeam::note("GamePanel.openType18", {this}); }
void GamePanel::layoutItemTab() { HandlerSeam::note("GamePanel.layoutItemTab", {this}); }
void GamePanel::layoutType17List() { HandlerSeam::note("GamePanel.layoutType17List", {this}); }
