#include "world/WorldScreen.h"

#include "ui/BubbleManager.h"
#include "ui/CountdownNotice.h"

std::shared_ptr<WorldScreen> WorldScreen::instance;
int32_t WorldScreen::camX = 0;
int32_t WorldScreen::camY = 0;
int32_t WorldScreen::viewWidth = 0;
int32_t WorldScreen::viewHeight = 0;
int32_t WorldScreen::viewRange = 0;
bool WorldScreen::serverChatOn = true;
int32_t WorldScreen::dragStartX = 0;
int32_t WorldScreen::dragStartY = 0;
bool WorldScreen::dragActive = false;
std::shared_ptr<BubbleManager> WorldScreen::infoBubbles = std::make_shared<BubbleManager>();
std::shared_ptr<BubbleManager> WorldScreen::chatBubbles = std::make_shared<BubbleManager>();
std::shared_ptr<Image> WorldScreen::menuButtonImage;

std::shared_ptr<WorldScreen> WorldScreen::getInstance() {
    if (!instance) instance = std::make_shared<WorldScreen>();
    return instance;
}

bool WorldScreen::isAnalog = false;

void WorldScreen::loadImages() {}
