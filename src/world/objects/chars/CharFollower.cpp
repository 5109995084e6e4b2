/*
 * Drives a small sprite that trails a target point set from outside. Each update moves x and y a
 * quarter of the way to targetX and targetY, with the remainder kept in sixteenths, and every
 * third tick takes the next frame from the sequence. paint then draws that frame, 3 pixels below
 * y, and adds the bob while no custom strip has been given.
 */
#include "world/objects/chars/CharFollower.h"

#include "device/GameMath.h"
#include "panel/EffectObjectB.h"
#include "ui/GameCanvas.h"
#include "world/objects/SmallImageCache.h"

namespace {

// A quarter of the remaining distance in sixteenths, the remainder carried.
void ease(int32_t& pos, int32_t target, int32_t& fraction) {
    if (pos == target) return;
    // From 0 to 10 this gives 40 sixteenths, so 2 pixels and 8 carried. The carry is what lets a
    // gap of 1 close, after four ticks of 4 sixteenths.
    const int64_t a = static_cast<int64_t>(fraction) + (static_cast<int64_t>(target) - pos) * 4;
    pos += static_cast<int32_t>(a >> 4);
    fraction = static_cast<int32_t>(a & 15);
}

}  // namespace

CharFollower::CharFollower() : frame(GameMath::random(0, 3)) {}

void CharFollower::setFrames(int32_t count, const std::vector<int32_t>& newFrames, int32_t width, int32_t height) {
    if (count < 1 || newFrames.empty()) return;
    frames = newFrames;
    frameCount = count;
    frameW = width;
    frameH = height;
}

int32_t CharFollower::bob() const { return GameCanvas::gameTick % 10 > 5 ? 1 : 0; }

void CharFollower::vanish() {
    EffectObjectB::createEffect(60, x, y + 3 + bob(), 1);
}

void CharFollower::update() {
    ease(y, targetY, yFraction);
    ease(x, targetX, xFraction);
    if (GameCanvas::gameTick % 3 == 0 && frameStep >= 0 && frameStep < static_cast<int32_t>(frames.size())) {
        frame = frames[static_cast<size_t>(frameStep)];
        ++frameStep;
    }
    // Also catches a sequence that setFrames replaced with a shorter one, since frameStep is not
    // reset there.
    if (frameStep >= static_cast<int32_t>(frames.size())) frameStep = 0;
}

void CharFollower::paint(GraphicsContext& g) {
    const bool server = frameCount >= 1;
    const int32_t w = server ? frameW : kDefaultFrameSize;
    const int32_t h = server ? frameH : kDefaultFrameSize;
    const int32_t b = server ? 0 : bob();
    SmallImageCache::drawIconFrame(g, iconId, frame, x, y + 3 + b, w, h, dir == 1 ? 0 : 2, 3);
}
