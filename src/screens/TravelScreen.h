#pragma once
// The full-screen journey by spaceship or submarine: the vehicle crosses two layers of passing
// streaks and, once it has gone far enough, the client asks to arrive (once per trip). A
// spaceship trip may be sped up by a player holding a gem.
#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "ui/ActionListener.h"
#include "ui/GameScreen.h"
#include "ui/WeakListener.h"

class Command;
class GraphicsContext;
class Image;

class TravelScreen : public GameScreen, public ActionListener {
public:
    static constexpr int32_t kActionSpeedUp = 1;
    static constexpr int32_t kActionYes = 2;
    static constexpr int32_t kActionNo = 3;
    static constexpr int32_t kStreaks = 20;
    static constexpr int8_t kSubmarine = 1;
    static constexpr int32_t kArrivalMargin = 30;

    static std::shared_ptr<Image> shipImage;        // loaded at the first showing
    static std::shared_ptr<Image> submarineImage;
    static bool imagesLoaded;

    static std::shared_ptr<TravelScreen> instance;   // kept for the run once made
    static std::shared_ptr<TravelScreen> getInstance();

    int8_t vehicle = 0;              // 1 submarine; anything else flies
    int16_t durationSeconds = 0;
    int16_t elapsedSeconds = 0;
    int64_t secondMark = 0;          // ms of the last counted second
    int32_t progress = 0;
    int32_t vehicleOffset = 0;       // eases in to half the width and stays between trips
    int32_t speed = 5;
    bool spedUp = false;
    bool arrivalSent = false;
    int32_t streakCount = kStreaks;
    std::array<int32_t, kStreaks> farX{}, farY{}, nearX{}, nearY{};
    std::shared_ptr<Command> speedUpCommand;

    TravelScreen();
    ~TravelScreen() override;
    TravelScreen(const TravelScreen&) = delete;
    TravelScreen& operator=(const TravelScreen&) = delete;

    bool isSubmarine() const { return vehicle == kSubmarine; }

    void switchToMe() override;
    void update() override;
    void paint(GraphicsContext& g) override;
    void perform(int32_t actionId, const std::any& param) override;

private:
    std::shared_ptr<ScreenRelay<TravelScreen>> relay_;

    static bool mayPay();
};
