// SysUtil's members that reach the canvas, the world screen and the message handler.
#include "device/SysUtil.h"

#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "handler/GameMessageHandler.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"

std::shared_ptr<Image> SysUtil::loadImage(const std::string& path) { return GameCanvas::loadImage(path); }

void SysUtil::paintQuickSlots(GraphicsContext& g) {
    for (int32_t i = 0; i < WorldScreen::kFlyTextSlots; ++i) {
        const size_t s = static_cast<size_t>(i);
        if (WorldScreen::flyTextAge[s] == -1) continue;
        if (!GameCanvas::isInWorldView(WorldScreen::flyTextX[s], WorldScreen::flyTextY[s])) continue;
        BitmapFont::drawFlyText(g, WorldScreen::flyTextColor[s], WorldScreen::flyTexts[s], WorldScreen::flyTextX[s],
                                WorldScreen::flyTextY[s]);
    }
}

void SysUtil::setMessageFlagB() { GameMessageHandler::connectedFlag = true; }

void SysUtil::onDisconnected() { GameMessageHandler::disconnectedFlag = true; }

void SysUtil::onConnectFailed() { GameMessageHandler::connectFailedFlag = true; }
