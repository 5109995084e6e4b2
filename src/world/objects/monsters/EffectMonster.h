#pragma once
// Template 70: a boss with two bodies drawn from its own effect data, four attack kinds, a roar
// and a fly-off that lands with a ground crack.
#include <memory>
#include <vector>

#include "world/objects/monsters/BossSupport.h"

class EffectMonster : public BossMonster {
public:
    static constexpr int32_t kFirstDataId = 101;
    static constexpr int32_t kSecondDataId = 100;

    // Shared by every instance; each construction reloads it.
    static std::shared_ptr<EffectDataReader> effectData;
    static std::shared_ptr<Image> shadowImage;

    EffectMonster() = default;
    // kind 0 loads the first body's data, 1 the second's, 2 the second's in the second form.
    EffectMonster(int32_t mobId, int16_t x, int16_t y, int32_t templateId, int32_t hp, int32_t maxHp, int32_t kind);

    void loadEffectData();
    // Also stands the monster.
    void loadSecondEffectData();
    // kinds below 3 and 7 attack, 3 flies off, 4 damages at once; the rest only store.
    void doAttack(const boss::Targets& targets, const boss::Damages& damages, int32_t kind);
    void flyAway();

    void update() override;
    void paint(GraphicsContext& g) override;
    int32_t getX() override { return x; }
    int32_t getY() override { return secondForm ? y - 20 : y - 60; }
    int32_t getWidth() override { return 60; }
    int32_t getHeight() override { return 40; }
    bool isDead() override { return status < STATUS_STAND; }

    bool secondForm = false;
    bool flyingUp = false;
    bool landing = false;
    int32_t flightSpeed = 0;

    const std::vector<int32_t> standFrames{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    const std::vector<int32_t> standFramesSecond{37, 37, 37, 38, 38, 38, 39, 39, 40, 40, 40, 39, 39, 39, 38, 38, 38};
    const std::vector<int32_t> attackFrames0{0, 0, 34, 34, 35, 35, 36, 36, 2, 2, 1, 1};
    const std::vector<int32_t> attackFrames1{0,  0,  0,  4,  4,  6,  6,  9,  9,  10, 10, 13,
                                             13, 15, 15, 17, 17, 19, 19, 21, 21, 23, 23};
    const std::vector<int32_t> attackFrames1Second{37, 37, 5,  5,  7,  7,  11, 11, 14, 14,
                                                   16, 16, 18, 18, 20, 20, 22, 22, 24, 24};
    const std::vector<int32_t> attackFrames2{0,  0,  1,  1,  4,  4,  6,  6,  8, 8, 25, 25,
                                             26, 26, 28, 28, 30, 30, 32, 32, 2, 2, 1,  1};
    const std::vector<int32_t> attackFrames2Second{37, 37, 37, 38, 38, 5,  5,  7,  7,  11, 11,
                                                   27, 27, 29, 29, 31, 31, 33, 33, 38, 38};
    const std::vector<int32_t> risingFrames{8, 8, 9, 9, 10, 10, 12, 12};

private:
    void updateDying();
    void updateAttack();
    void updateRoar();
    void updateFlight();
    const std::vector<int32_t>& standTable() const { return secondForm ? standFramesSecond : standFrames; }
};
