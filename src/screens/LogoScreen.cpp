#include "screens/LogoScreen.h"

#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"

std::shared_ptr<LogoScreen> LogoScreen::instance;
int32_t LogoScreen::tick = 0;
std::shared_ptr<Image> LogoScreen::logoImage;

void LogoScreen::loadLogo() { logoImage = GameCanvas::loadImage("/gamelogo.png"); }

void LogoScreen::resetTicks() { tick = 0; }

void LogoScreen::update() { tick += 1; }

void LogoScreen::paint(GraphicsContext& g) {
    g.setColor(0xFFFFFF);
    g.fillRect(0, 0, GameCanvas::width, GameCanvas::height);
    g.drawImage(logoImage, GameCanvas::halfWidth, GameCanvas::halfHeight, DrawConstants::VCENTER_HCENTER);
}
