/*
 * Runs the trip as an animation whose progress also decides when to ask for arrival. Each update()
 * advances progress by clock, by a fixed submarine step or by the faster paid step, moves the
 * streaks, and sends one transport request once progress passes half the width plus a margin.
 * paint() draws the vehicle at vehicleOffset + progress. The speed-up command leads through a
 * yes/no dialog in perform() to spedUp, which changes how the next updates count.
 */
#include "screens/TravelScreen.h"

#include <algorithm>

#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "gfx/GraphicsContext.h"
#include "handler/GameMessageHandler.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/RequestSender.h"
#include "world/objects/chars/Char.h"

std::shared_ptr<Image> TravelScreen::shipImage;
std::shared_ptr<Image> TravelScreen::submarineImage;
bool TravelScreen::imagesLoaded = false;
std::shared_ptr<TravelScreen> TravelScreen::instance;

namespace {

constexpr int32_t kSpaceFill = 0x000000, kSeaFill = 0x2EA4FF;
constexpr int32_t kSpaceFar = 0xE1DEDE, kSeaFar = 0xA9FEFF;
constexpr int32_t kSpaceNear = 0xE3E3E3, kSeaNear = 0x72FDFF;
constexpr int32_t kFarW = 10, kFarH = 2, kNearW = 18, kNearH = 3;
constexpr int32_t kStreakRestart = -20;
constexpr int32_t kSpeedCap = 25, kSpedUpSpeedCap = 80;
constexpr int32_t kSubmarineStep = 2, kSpedUpStep = 3;
constexpr int64_t kSecondMs = 1000;

void moveStreaks(std::array<int32_t, TravelScreen::kStreaks>& xs, int32_t step, int32_t width) {
    for (int32_t& x : xs) {
        x -= step;
        // The restart point lies further left than the widest streak, 18, so a streak has left the
        // screen before it jumps back to the right edge.
        if (x < kStreakRestart) x = width;
    }
}

void paintStreaks(GraphicsContext& g, const std::array<int32_t, TravelScreen::kStreaks>& xs,
                  const std::array<int32_t, TravelScreen::kStreaks>& ys, int32_t w, int32_t h, int32_t colour) {
    g.setColor(colour);
    for (size_t i = 0; i < xs.size(); ++i) g.fillRect(xs[i], ys[i], w, h);
}

}  // namespace

std::shared_ptr<TravelScreen> TravelScreen::getInstance() {
    if (!instance) instance = std::make_shared<TravelScreen>();
    return instance;
}

TravelScreen::TravelScreen() : relay_(std::make_shared<ScreenRelay<TravelScreen>>(this)) {
    const int32_t w = GameCanvas::width;
    const int32_t rowGap = GameCanvas::height / kStreaks;
    for (int32_t i = 0; i < kStreaks; ++i) {
        farX[static_cast<size_t>(i)] = GameMath::random(0, w);
        // Rows are spread evenly and stay fixed; on a height of 320 they are 16 apart, from 0 to
        // 304. Only the x values change later.
        farY[static_cast<size_t>(i)] = i * rowGap;
    }
    for (int32_t i = 0; i < kStreaks; ++i) {
        nearX[static_cast<size_t>(i)] = GameMath::random(0, w);
        nearY[static_cast<size_t>(i)] = i * rowGap;
    }
    speedUpCommand = std::make_shared<Command>(UiText::speedUp, relay_, kActionSpeedUp, std::any());
}

TravelScreen::~TravelScreen() { relay_->screen = nullptr; }

bool TravelScreen::mayPay() {
    const std::shared_ptr<Char> me = Char::myChar;
    return me && me->getCombinedValue() >= 1;
}

void TravelScreen::switchToMe() {
    if (!imagesLoaded) {
        // Marks the attempt, not its success, so a failed load is not tried again.
        imagesLoaded = true;
        shipImage = GameCanvas::loadImage("/mainImage/myTexture2dfutherShip.png");
        submarineImage = GameCanvas::loadImage("/mainImage/taungam.png");
    }
    spedUp = false;
    arrivalSent = false;
    // vehicle has to be set before this call, since a submarine trip gets no speed-up key.
    center = mayPay() && !isSubmarine() ? speedUpCommand : nullptr;
    progress = 0;
    GameScreen::switchToMe();
}

void TravelScreen::update() {
    const int32_t w = GameCanvas::width;
    const int32_t half = w / 2;
    if (isSubmarine()) {
        progress += kSubmarineStep;
    } else if (!spedUp) {
        // A trip of no length counts as one second long.
        const int32_t duration = std::max<int32_t>(durationSeconds, 1);
        // Multiplies before dividing to keep the fraction: 5 of 10 seconds with half 120 gives 60.
        // Arrival needs 150, so it is asked for when elapsedSeconds reaches 13 (156), not 12
        // (144).
        progress = elapsedSeconds * half / duration;
    }
    GameMessageHandler::holdMessages = false;
    if (isSubmarine()) {
        vehicleOffset = 0;
    } else {
        const int32_t l = vehicleOffset;
        // Covers about an eighth of the remaining way per tick: with half 120, 0 becomes 15.
        // Integer division stops it a little short, at 113.
        vehicleOffset = (l + (l + (l + half) / 2) / 2) / 2;
    }
    moveStreaks(farX, speed / 2, w);
    moveStreaks(nearX, speed, w);
    if (GameCanvas::gameTick % 3 == 0) {
        speed += spedUp ? 2 : 1;
        // Caps the streak speed after the step: 79 + 2 becomes 80 on a sped-up trip.
        speed = std::min(speed, spedUp ? kSpedUpSpeedCap : kSpeedCap);
    }
    const int64_t now = SysUtil::currentTimeMillis();
    if (now - secondMark >= kSecondMs) {
        elapsedSeconds = static_cast<int16_t>(elapsedSeconds + 1);
        // Restarts from now, so a tick that comes late still counts a single second.
        secondMark = now;
    }
    // Adds to the progress already made, because the clocked branch above no longer overwrites it
    // once spedUp is set.
    if (spedUp) progress += kSpedUpStep;
    if (progress >= half + kArrivalMargin && !arrivalSent) {
        // progress goes on growing past the limit, so without this flag the request would be sent
        // again at each tick.
        arrivalSent = true;
        RequestSender::getInstance()->requestTransportNow();
    }
}

void TravelScreen::paint(GraphicsContext& g) {
    const int32_t w = GameCanvas::width;
    const int32_t h = GameCanvas::height;
    const bool sea = isSubmarine();
    g.setColor(sea ? kSeaFill : kSpaceFill);
    g.fillRect(0, 0, w, h);
    paintStreaks(g, farX, farY, kFarW, kFarH, sea ? kSeaFar : kSpaceFar);
    const int32_t x = vehicleOffset + progress;
    const int32_t centred = GraphicsContext::HCENTER | GraphicsContext::VCENTER;
    if (sea) {
        g.drawRegion(submarineImage, 0, 0, 144, 79, GraphicsContext::TRANSFORM_MIRROR, x, h / 2, centred);
    } else {
        g.drawRegion(shipImage, 0, 0, 72, 95, GraphicsContext::TRANSFORM_FLIP_V_ROT270, x, h / 2, centred);
    }
    // Drawn after the vehicle, so the near streaks pass in front of it and the far ones behind.
    paintStreaks(g, nearX, nearY, kNearW, kNearH, sea ? kSeaNear : kSpaceNear);
    GameScreen::paint(g);
}

void TravelScreen::perform(int32_t actionId, const std::any&) {
    switch (actionId) {
        case kActionSpeedUp:
            GameCanvas::showYesNoDialog(UiText::doWantGoTo,
                                        std::make_shared<Command>(UiText::yes, relay_, kActionYes, std::any()),
                                        std::make_shared<Command>(UiText::no, relay_, kActionNo, std::any()));
            break;
        case kActionYes:
            // Checked again because the player's value may have changed since the key was offered.
            if (!mayPay()) break;
            spedUp = true;
            GameCanvas::endDialog();
            center = nullptr;
            break;
        case kActionNo:
            GameCanvas::endDialog();
            break;
        default:
            break;
    }
}
