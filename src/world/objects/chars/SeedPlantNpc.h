#pragma once
// The player's tree on the home map. Built as far as the map loader and the state messages need
// it: the constructor and the state the server sends; its info box, update and painting come later.
#include <cstdint>
#include <string>
#include <vector>

#include "world/objects/chars/Npc.h"

class SeedPlantNpc : public Npc {
public:
    SeedPlantNpc(int32_t index, int32_t status, int32_t x, int32_t y, int32_t templateId, int32_t avatar)
        : Npc(index, status, x, y, templateId, avatar) {}

    int32_t iconId = 0;            // small image of the tree; 0 draws nothing
    int32_t level = 0;             // as received; the tree does not use it
    int32_t valueA = 0, valueB = 0;   // as received; the tree does not move
    int32_t count = 0;             // peas on the tree now
    int32_t countAfterHarvest = 0; // where the harvest animation stops
    int32_t maximum = 0;           // peas of a full tree
    std::string extraText;         // as received, not shown
    int32_t secondsReceived = 0;   // the countdown of the last state message
    bool upgrading = false;        // the countdown runs to the end of an upgrade
    std::vector<int32_t> peaX, peaY;   // pea spots from the picture's top-left, in filling order
    bool refreshText = false;      // the box's text is rebuilt on the next tick
    inline static bool boxShown = false;   // the tutorial's seed step shows the tree's box
    bool harvesting = false;       // peas fly off one per tick
    int32_t secondsLeft = 0;       // countdown, never below 0
    int64_t lastSecondTime = 0;    // ms of the last countdown step
    int64_t now = 0;               // ms of the last update
    bool requestPending = false;   // a state request is due
    int32_t requestDelay = 0;      // ticks since requestPending was set
};
