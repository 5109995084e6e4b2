#pragma once
// A homing missile with a fading trail, launched by a skill attack. Each tick it turns toward the
// owner's current target by at most 15 degrees per sub-step, speeds up and, once within 20
// pixels of the aim point, triggers the owner's attack. Motion in fixed point, 10 fraction bits.
#include <cstdint>
#include <memory>
#include <vector>

#include "world/objects/GridPoint.h"

class Char;
class FrameTable;
class GraphicsContext;
class WorldRecordA;

class FlyingEffect {
public:
    static constexpr int32_t kMaxSpeed = 8192;        // acceleration stops at the first value at or above
    static constexpr int32_t kAcceleration = 1024;
    static constexpr int32_t kTurnStep = 15;          // degrees per sub-step
    static constexpr int32_t kSnapRange = 14;         // a smaller turn takes the aim at once
    static constexpr int32_t kArrivalRange = 19;      // |dx| and |dy| at most this: arrived
    static constexpr int32_t kCloseRangeSquared = 4096;   // 64 pixels

    // The owner holds the effect, so the effect must not keep the owner alive.
    std::weak_ptr<Char> owner;
    std::shared_ptr<FrameTable> template_;
    std::shared_ptr<WorldRecordA> attackRecord;   // kept for the owner
    std::vector<GridPoint> trail;
    int32_t x = 0, y = 0;                 // map pixels
    int32_t angle = 0;                    // heading 0..359, y down
    int32_t speed = 0;                    // 1/1024 pixel per sub-step
    int32_t velocityX = 0, velocityY = 0;
    int32_t dx = 0, dy = 0;
    int32_t subSteps = 0;
    bool isActive = true;
    bool noAcceleration = false;

    // Aims at the owner's target from (x, y). std::out_of_range when templateIndex names no
    // entry of the dart templates.
    FlyingEffect(const std::shared_ptr<Char>& owner, int32_t templateIndex, std::shared_ptr<WorldRecordA> attackRecord,
                 int32_t x, int32_t y);

    void update();
    void paint(GraphicsContext& g);
    void paintParts(GraphicsContext& g);
    void onHit();

private:
    void setVelocity();
    // Turns the heading toward a by at most one step.
    void turnToward(int32_t a);
};
