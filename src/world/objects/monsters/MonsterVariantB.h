#pragma once
// A boss-flagged monster: drawn from its template's effect data, animated by the frame tables
// the server sends with that data.
#include <memory>
#include <vector>

#include "world/objects/monsters/BossSupport.h"
#include "world/objects/monsters/Monster.h"

class MonsterVariantB : public Monster {
public:
    // Row positions in the server's table set.
    static constexpr size_t kStandRow = 0, kWalkRow = 1, kDyingRow = 13, kHitIndexRow = 15, kHitEffectRow = 16;
    static constexpr size_t kMinRows = 17;

    static std::shared_ptr<Image> shadowImage;

    MonsterVariantB() = default;
    // The map loader's form; the level is not used.
    MonsterVariantB(int32_t mobId, int16_t x, int16_t y, int32_t templateId, int32_t hp, int32_t maxHp, int32_t level);

    // The handler's rows for the template. A set too short or without its stand, walk and dying
    // rows is not taken: the monster keeps still.
    void loadFrameTables();
    // y -1: walk to x on the same line.
    void moveTo(int32_t x, int32_t y);
    void setAttack(const boss::Targets& targets, const boss::Damages& damages, int32_t kind, int32_t direction);
    void setDead() { status = STATUS_LANDED; }
    void setIdle() { status = STATUS_GONE; }
    void groundSnap();
    void paintShadow(GraphicsContext& g);

    void update() override;
    void paint(GraphicsContext& g) override;
    int32_t getX() override { return x; }
    int32_t getY() override { return y; }
    int32_t getWidth() override { return w; }
    int32_t getHeight() override { return h; }
    bool isDead() override { return status < STATUS_STAND; }

    // Own copies; the base's fields of these names are not used.
    int32_t targetX = 0, targetY = 0;
    int32_t xShadow = 0, yShadow = 0;
    int32_t frameIndex = 0;
    int32_t frame = 0;
    boss::Targets targets;
    boss::Damages damages;
    int8_t attackType = 0;
    std::shared_ptr<std::vector<std::vector<int32_t>>> frameTables;

private:
    // The template's effect data, or none; never throws.
    std::shared_ptr<EffectDataReader> templateReader() const;
    int32_t templateSpeed() const;
    void updateAttack();
    void updateWalk();
};
