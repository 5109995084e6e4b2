#include "ui/GameCanvas.h"

#include "screens/LoginScreen.h"
#include "ui/TopNotice.h"
#include "world/objects/Char.h"

std::shared_ptr<GameCanvas> GameCanvas::instance;
int32_t GameCanvas::width = 0;
int32_t GameCanvas::height = 0;
bool GameCanvas::isTouch = false;

void GameCanvas::update() {}

void GameCanvas::paint(const std::shared_ptr<GraphicsContext>& /*g*/) {}

bool GameCanvas::onPause() { return TopNotice::isShown || Char::isLoading || LoginScreen::isWaiting; }

// Seam: the canvas fills this in (resource path by zoom level, ".png" removed).
std::shared_ptr<Image> GameCanvas::loadImage(const std::string& /*path*/) { return nullptr; }
