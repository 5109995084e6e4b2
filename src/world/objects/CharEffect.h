#pragma once
// A dart thrown at a character: it homes in with a limited turn and a growing speed, leaves a
// fading trail and plays its hit on arrival. Its direction tables and sector lookup are shared
// with the flying effect: sixteen sectors of the circle, each with the frame (one of three
// images) and the image transform that draw a projectile pointing that way.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "device/RandomGen.h"
#include "world/objects/GridPoint.h"
#include "world/objects/effects/EffectObject.h"

class Char;
class FrameTable;
class GraphicsContext;

class CharEffect : public EffectObject {
public:
    static constexpr int32_t kSectorCount = 16;
    static constexpr int32_t kHitRange = 15;       // |dx| and |dy| at most this: arrived
    static constexpr int32_t kAimAbove = 10;       // the aim point above the target's feet
    static constexpr int32_t kStepLimit = 60;
    static constexpr int32_t kStepLimitMap0 = 600;
    static constexpr int32_t kMaxSpeed = 8192;
    static constexpr int32_t kAcceleration = 1024;
    static constexpr int32_t kHitOnly = -100;      // mpDamage: the hit animation only
    static constexpr int32_t kNoLoss = -1;         // mpDamage: impact without a loss

    // Degrees, y pointing up; the seventeenth range (345..370) wraps round to sector 0.
    static constexpr std::array<int32_t, 18> sectorBounds = {0,   15,  37,  52,  75,  105, 127, 142, 165,
                                                             195, 217, 232, 255, 285, 307, 322, 345, 370};
    static constexpr std::array<int32_t, kSectorCount> sectorTransforms = {0, 0, 0, 7, 6, 6, 6, 2,
                                                                           2, 3, 3, 4, 5, 5, 5, 1};
    // Only the first sixteen entries are ever read.
    static constexpr std::array<int8_t, 25> sectorFrames = {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0,
                                                            1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0};
    // Head, trail, overlay and sparkles of a dart of template t heading that way, shared with the
    // flying effect.
    static void paintDart(GraphicsContext& g, const FrameTable& t, int32_t heading, int32_t x, int32_t y,
                          const std::vector<GridPoint>& trail);
    // The trail sparkles' generator, shared with the flying effect.
    static RandomGen random;

    int32_t speed = 0;   // 1/1024 pixel per step
    std::shared_ptr<FrameTable> template_;
    int32_t heading = 0;   // degrees 0..359, y down
    int32_t vx = 0, vy = 0;
    int32_t x = 0, y = 0;
    int32_t steps = 0;
    int32_t damage = 0;
    int32_t mpDamage = 0;
    std::shared_ptr<Char> target;
    std::vector<GridPoint> trail;   // oldest first
    int32_t dx = 0, dy = 0;
    bool isBoss = false;   // stored; nothing depends on it

    // The sector 0..15 of v; a value on a shared bound belongs to the lower sector, and a value
    // outside 0..370 gives 0.
    static int32_t findRangeIndex(int32_t v);

    // Throws a dart of dart kind templateIndex into EffectObject::effects. A kind without a
    // template makes no dart: its hit applies at once. No target, nothing.
    static void create(int32_t x, int32_t y, bool flag, int32_t damage, int32_t mpDamage,
                       const std::shared_ptr<Char>& target, int32_t templateIndex);
    // std::out_of_range when templateIndex names no dart template; target must be set.
    CharEffect(int32_t x, int32_t y, bool flag, int32_t damage, int32_t mpDamage, std::shared_ptr<Char> target,
               int32_t templateIndex);

    void update() override;
    void paint(GraphicsContext& g) override;

private:
    static void applyHit(Char& target, int32_t damage, int32_t mpDamage, int32_t x);
    void setVelocity();
};
