#pragma once
// The player's pea tree on the home map: its picture with the peas on their spots, a box above
// it with the count and the time to the next pea (tapped, it asks for the tree's menu), the
// state request once the countdown has run out, and the harvest, one pea off per tick.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/objects/chars/Npc.h"

class Image;
class PopupBox;

class SeedPlantNpc : public Npc {
public:
    static constexpr int32_t kActionMenu = 1;      // the box's command
    static constexpr int32_t kRequestTicks = 20;   // a due state request waits this long
    static constexpr int32_t kPeaEffect = 98;

    static std::shared_ptr<Image> imgPea;   // "/mainImage/myTexture2dhatdau.png", loaded by the first tree

    // The tree with its box's command, which reaches the tree weakly: the box outlives the map's
    // NPC list in the boxes' list, and must not keep the tree.
    static std::shared_ptr<SeedPlantNpc> create(int32_t index, int32_t status, int32_t x, int32_t y,
                                                int32_t templateId, int32_t avatar);
    // A tree whose box has no command yet; create gives it one.
    SeedPlantNpc(int32_t index, int32_t status, int32_t x, int32_t y, int32_t templateId, int32_t avatar);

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
    std::shared_ptr<PopupBox> infoBox;   // the text box above the tree, in the boxes' list
    bool refreshText = false;      // the box's text is rebuilt on the next tick
    inline static bool boxShown = true;   // the tutorial clears it until its seed step
    bool harvesting = false;       // peas fly off one per tick
    int32_t secondsLeft = 0;       // countdown, never below 0
    int64_t lastSecondTime = 0;    // ms of the last countdown step
    int64_t now = 0;               // ms of the last update
    bool requestPending = false;   // a state request is due
    int32_t requestDelay = 0;      // ticks since requestPending was set

    void update() override;
    void paint(GraphicsContext& g) override;
    // Action 1 asks for the tree's menu; any other does nothing.
    void perform(int32_t actionId, const std::any& param);

    // The picture's size from the small images' region table; 0 x 0 without a row.
    int32_t pictureWidth() const;
    int32_t pictureHeight() const;

private:
    bool countingDown() const;
    void rebuildText();
    void harvestStep();
    void paintOverheadIcon(GraphicsContext& g, int32_t pictureW);
};
