#pragma once
// Template 72: a boss drawn from its own effect data with a charge, a thrown attack and a leap.
#include <memory>
#include <vector>

#include "world/objects/monsters/BossSupport.h"

class MonsterVariantC : public BossMonster {
public:
    static constexpr int32_t kEffectDataId = 109;

    // Shared by every instance; each construction reloads it.
    static std::shared_ptr<EffectDataReader> effectData;
    static std::shared_ptr<Image> shadowImage;

    MonsterVariantC() = default;
    // The map loader's form; the kind is not read.
    MonsterVariantC(int32_t mobId, int16_t x, int16_t y, int32_t templateId, int32_t hp, int32_t maxHp, int32_t kind);

    void loadEffectData();
    void doAttack(const boss::Targets& targets, const boss::Damages& damages, int32_t kind);

    void update() override;
    void paint(GraphicsContext& g) override;
    int32_t getX() override { return x; }
    int32_t getY() override { return y - 50; }
    int32_t getWidth() override { return 50; }
    int32_t getHeight() override { return 40; }
    bool isDead() override { return status < STATUS_STAND; }


    const std::vector<int32_t> standFrames{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    const std::vector<int32_t> attackFrames0{0, 0, 0, 7, 7, 7, 8, 8, 8, 9, 9, 9};
    const std::vector<int32_t> attackFrames1{0, 0, 0, 10, 10, 10, 11, 11, 11, 12, 12, 12};
    const std::vector<int32_t> attackFrames2{4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6, 6, 3, 3, 3, 2, 2, 2, 1, 1, 1};

private:
    void updateDying();
    void updateAttack();
};
