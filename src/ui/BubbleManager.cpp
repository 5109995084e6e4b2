#include "ui/BubbleManager.h"

std::shared_ptr<BubbleManager> BubbleManager::instance;

std::shared_ptr<BubbleManager> BubbleManager::getInstance() {
    if (!instance) instance = std::make_shared<BubbleManager>();
    return instance;
}

void BubbleManager::initSlots() { iconTable.assign(3, {0, 0, 0}); }
