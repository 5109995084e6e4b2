#pragma once
// An empty world on screen, for frames and inputs that need the world behind them.
#include <cstdint>

namespace tsupport {

// A 40 x 20 map of empty tiles in low graphics, no dialog, no character, monster, NPC or item on
// it, and a fresh hero at (heroX, heroY); the world screen is current.
void showEmptyLowWorld(int32_t heroX, int32_t heroY);

}  // namespace tsupport
