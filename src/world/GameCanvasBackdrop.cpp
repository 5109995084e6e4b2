// The map backdrop: the canvas's static sky, layer and sun state, loaded per backdrop type and
// painted first by every screen that shows a scene.
#include "ui/GameCanvas.h"

#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"

int32_t GameCanvas::currentBackdropType = -1;
int32_t GameCanvas::backdropLayerCount = 0;
std::vector<std::shared_ptr<Image>> GameCanvas::backdropLayerImages;
std::vector<int32_t> GameCanvas::backdropLayerWidths, GameCanvas::backdropLayerHeights;
std::vector<int32_t> GameCanvas::backdropColors, GameCanvas::backdropBottomColors;
std::array<int32_t, 5> GameCanvas::backdropLayerY{};
std::array<int32_t, 5> GameCanvas::backdropScrollShift{1, 2, 3, 7, 8};
std::array<int32_t, 5> GameCanvas::backdropDrift{}, GameCanvas::backdropDriftStep{};
std::shared_ptr<Image> GameCanvas::sunImage, GameCanvas::backdropExtraImage, GameCanvas::treeImage,
    GameCanvas::lowBandImage;
int32_t GameCanvas::sunX = 0, GameCanvas::sunY = 0;
int32_t GameCanvas::skyColor = 0;
int32_t GameCanvas::objectOffsetY = 12;
std::vector<int32_t> GameCanvas::backdropSpotX, GameCanvas::backdropSpotY;
std::vector<std::shared_ptr<Image>> GameCanvas::backdropSpotImages;
bool GameCanvas::lightningOn = false, GameCanvas::flashActive = false;
int32_t GameCanvas::flashFrame = 0;
bool GameCanvas::backdropLoaded = false, GameCanvas::backdropReady = false;
int32_t GameCanvas::loginBackdropType = 0;

void GameCanvas::loadBackdrop(int32_t) {}
void GameCanvas::paintBackdrop(GraphicsContext&) {}
