#include "world/WorldScreen.h"

#include "gfx/GraphicsContext.h"
#include "ui/BubbleManager.h"
#include "ui/CountdownNotice.h"
#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/objects/MapItem.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/monsters/Monster.h"
#include "world/objects/TaskInfo.h"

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
bool WorldScreen::hideTopNotice = false;

void WorldScreen::loadImages() {
    imgNpcArrow = GameCanvas::loadImage("/mainImage/myTexture2darrow3.png");
}

Vector<std::shared_ptr<Char>> WorldScreen::charList;
Vector<std::shared_ptr<Npc>> WorldScreen::npcList;
Vector<std::shared_ptr<Monster>> WorldScreen::monsterList;
Vector<std::shared_ptr<MapItem>> WorldScreen::itemList;
std::vector<int32_t> WorldScreen::npcTaskTable;
std::vector<int32_t> WorldScreen::taskValueTable;
int32_t WorldScreen::beanButtonX = 0;
int32_t WorldScreen::beanButtonY = 0;
std::shared_ptr<Image> WorldScreen::imgNpcArrow;
std::array<std::string, WorldScreen::kFlyTextSlots> WorldScreen::flyTexts;
std::array<int32_t, WorldScreen::kFlyTextSlots> WorldScreen::flyTextColor{}, WorldScreen::flyTextX{},
    WorldScreen::flyTextY{}, WorldScreen::flyTextDx{}, WorldScreen::flyTextDy{},
    WorldScreen::flyTextAge{-1, -1, -1, -1, -1}, WorldScreen::flyTextRise{}, WorldScreen::flyTextHold{};

void WorldScreen::addFlyText(const std::string& text, int32_t x, int32_t y, int32_t dx, int32_t dyDirection,
                             int32_t colour) {
    int32_t slot = -1;
    for (int32_t i = 0; i < kFlyTextSlots && slot < 0; ++i) {
        if (flyTextAge[static_cast<size_t>(i)] == -1) slot = i;
    }
    if (slot < 0) return;
    const size_t s = static_cast<size_t>(slot);
    flyTextColor[s] = colour;
    flyTexts[s] = text;
    flyTextX[s] = x;
    flyTextY[s] = y;
    flyTextDx[s] = dx;
    flyTextDy[s] = dyDirection < 0 ? -5 : 5;
    flyTextAge[s] = 0;
    flyTextHold[s] = 0;
    flyTextRise[s] = 10;
    // Texts born at one place rise one after the other.
    for (size_t i = 0; i < static_cast<size_t>(kFlyTextSlots); ++i) {
        if (i == s || flyTextAge[i] == -1) continue;
        const int64_t apart = static_cast<int64_t>(flyTextX[i]) - x;
        if (flyTextDy[s] == -5 && apart >= -20 && apart <= 20 && flyTextRise[i] == flyTextRise[s]) flyTextRise[s] += 10;
    }
}

void WorldScreen::resetClipTall(GraphicsContext& g) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, -200, GameCanvas::width, GameCanvas::height + 200);
}

bool WorldScreen::isInSpecialMap() {
    const int32_t map = TileMap::mapId;
    if (map != 51 && map != 112 && map != 113 && map != 129 && map != 130) return false;
    return Char::getMyChar()->pkType != 0;
}

int32_t WorldScreen::getPlayerTableValueA() {
    const std::shared_ptr<TaskInfo> task = Char::getMyChar()->task;
    if (!task) return -1;
    const int32_t step = task->stepIndex;
    if (step < 0 || static_cast<size_t>(step) >= taskValueTable.size()) return -1;
    return taskValueTable[static_cast<size_t>(step)];
}

int32_t WorldScreen::getPlayerTableValueB() {
    const std::shared_ptr<TaskInfo> task = Char::getMyChar()->task;
    if (!task) return -1;
    const int32_t step = task->stepIndex;
    if (step < 0 || static_cast<size_t>(step) >= npcTaskTable.size()) return 0;
    return static_cast<int8_t>(npcTaskTable[static_cast<size_t>(step)]);
}

std::shared_ptr<Npc> WorldScreen::findItemInList() {
    const int32_t templateId = getPlayerTableValueB();
    for (const std::shared_ptr<Npc>& npc : npcList) {
        if (npc && npc->template_ && npc->template_->id == templateId) return npc;
    }
    return nullptr;
}
