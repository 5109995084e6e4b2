#include <memory>

#include "handler/HandlerSeam.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/SeedPlantNpc.h"

bool WorldScreen::viewFlag = false;

void WorldScreen::startEffectTimer() {
    summonActive = true;
    HandlerSeam::note("WorldScreen.startEffectTimer");
}

void WorldScreen::setLoadingState(bool withEffect) { HandlerSeam::note("WorldScreen.setLoadingState", {withEffect}); }

void WorldScreen::resetScroll() { HandlerSeam::note("WorldScreen.resetScroll"); }

void WorldScreen::showSummonAt(int32_t x, int32_t y) { HandlerSeam::note("WorldScreen.showSummonAt", {x, y}); }
