#pragma once
// The lucky pick over the dimmed world: the server's hidden prizes circle above the hero as item
// icons, stop, and are picked by taps or the number keys, each dropping beside the hero; the
// first picks are paid with tickets from the bag, later ones with gold or gems. The left button
// opens them (the hero's pose and a beam, then the open request), the prizes fly to the hero and
// a box slides down showing them; the left button then asks for a new draw, the right one closes.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/GameScreen.h"

class CharEffectState;
class FrameStrip;
class GraphicsContext;
class Image;

class ButtonPanelScreen : public GameScreen {
public:
    static constexpr int32_t kOrbitPoints = 175;
    static constexpr int32_t kNumberKeys = 7;

    static std::shared_ptr<ButtonPanelScreen> instance;   // none until first use
    static std::shared_ptr<ButtonPanelScreen> getInstance();

    std::vector<std::shared_ptr<CharEffectState>> items;   // the icons, in the order sent
    int8_t state = 0;      // 0 circling, 1 picking, 2 opening, 3 prizes received, 4 handed out, 5 result shown
    int8_t currency = 0;   // 0 gold, else gems
    int32_t orbitRadius = 0;
    int32_t orbitCenterX = 0, orbitCenterY = 0;   // world pixels
    int32_t orbitAngle = 0;   // degrees, while the path is filled
    int32_t orbitStep = 2;
    int32_t orbitCount = kOrbitPoints;
    int32_t groundY = 0;      // where picked icons land
    int32_t focusedButton = -1;   // -1 none, 0 left, 1 right
    int32_t tickets = 0;
    int32_t boxX = 0, boxY = -40;
    int32_t boxWidth = 230, boxHeight = 40;
    int32_t price = 0;
    int64_t cost = 0;         // price x paid picks
    int32_t poseIndex = 0;
    int32_t effectIndex = 0;
    int32_t effectFrame = 0;
    int32_t boxSpeed = 0;
    std::vector<int32_t> orbitDx, orbitDy;   // distance of each path point from the centre
    std::vector<int32_t> orbitX, orbitY;     // the path points
    std::vector<int16_t> prizes;
    int64_t spinEnd = 0;      // canvas clock, ms
    int64_t openTime = 0;     // the open request waits for this
    bool beamOn = false;
    bool requestSent = false;
    int16_t ticketItemId = 0;
    static int32_t buttonY;
    static std::array<int32_t, 2> buttonX;
    static std::shared_ptr<FrameStrip> beamFrames, burstFrames;
    static std::shared_ptr<Image> imgCloseButton, imgOpenButton;
    std::array<int8_t, 21> heroPoses{};
    std::array<int8_t, 12> effectFrames{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};

    ButtonPanelScreen();

    // A new draw of these item icons; none does nothing.
    void showButtons(const std::vector<int16_t>& ids, int32_t currency, int32_t price, int16_t ticketItemId);
    void setItemsMode3(const std::vector<int16_t>& prizes);
    void setupOrbit();
    void computeOrbit();
    void countTickets();
    int32_t paidPicks() const;
    void pickItem(int32_t index);
    void pressButton(int32_t button);

    void updateKey() override;
    void paint(GraphicsContext& g) override;
    void update() override;
    void switchToMe() override;
    void updatePointer();

    int32_t landedCount() const;

private:
    void step();
    void dropPicked();
    void flyAway();
    void handOut();
    void slideBox();
    void paintScreen(GraphicsContext& g);
    void paintBars(GraphicsContext& g);
};
