#pragma once
// The craft that carries a character off the map or brings one in: it comes down to the ground
// under the character, stands a moment and rises out of the map. One object per craft.
#include <array>
#include <cstdint>
#include <memory>

#include "device/Vector.h"

class Char;
class GraphicsContext;
class Image;

class TransportAnimation {
public:
    int32_t x = 0, y = 5;
    int32_t headPart = 0;
    int32_t arriving = 0;   // 1 arrival, 0 departure
    bool isOwn = false;
    int32_t groundY = 0;
    int32_t charId = 0;
    int32_t dir = 1;
    int32_t kind = 0;       // 0..2 small crafts, 3 and above the big craft
    bool descending = true;
    bool leaving = false;
    bool moving = false;
    bool riderShown = false;
    int32_t ticks = 0;
    int32_t fallSpeed = 1;
    bool landed = false;
    bool impactDone = false;
    int32_t holeTicks = 0;
    bool soundOn = false;

    static constexpr int32_t kSmallWait = 10, kBigWait = 30, kHoleTicks = 80, kFreeTicks = 12, kStandTicks = 30;

    static Vector<std::shared_ptr<TransportAnimation>> list;
    static std::array<std::shared_ptr<Image>, 5> craftImages;
    static std::shared_ptr<Image> holeImage;

    // Finds the landing height below (x, y) on the current map, loads the pictures, starts the sound.
    TransportAnimation(int32_t x, int32_t y, int32_t headPart, int32_t dir, int32_t arriving, bool isOwn,
                       int32_t kind);
    static void addAnimation(const std::shared_ptr<TransportAnimation>& animation) { list.addElement(animation); }
    // One tick of every craft; a craft may leave the list meanwhile.
    static void updateAll();

    void update();
    void paint(GraphicsContext& g) const;
    void paintHole(GraphicsContext& g) const;

    bool isBig() const { return kind >= 3; }

private:
    std::shared_ptr<Char> rider() const;
    void followCraft() const;   // the camera target on the craft
    void descend();
    void land();
    void rise();
    void leaveMap();
    void releaseRider();
    bool riderLocked() const;
    void setRiderLocked(bool locked) const;
};
