/*
 * Runs a character whose numbered actions replace the normal update and drawing. setAction stores
 * the goal, targets and damages; paint advances the animation through stepAction, while update
 * moves the trail or dash and deals the damage. Action 0 turns into 2 and action 1 into 3 when
 * their tables end, so drawing also drives the logic: without paint calls the trail would never
 * start. The grab runs beside this, scripted or not.
 */
#include "world/objects/chars/EffectCharacter.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/effects/EffectDataReader.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"

std::shared_ptr<EffectDataReader> EffectCharacter::effectDataA, EffectCharacter::effectDataB;
const std::vector<int32_t> EffectCharacter::frames0{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5,
                                                    5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
const std::vector<int32_t> EffectCharacter::frames1{0, 0, 6, 6, 7, 7, 8, 8, 9, 9, 9, 9, 9, 10, 10};
const std::vector<int32_t> EffectCharacter::frames2{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12};
const std::vector<int32_t> EffectCharacter::frames3{13, 13, 14, 14, 15, 15, 16, 16};
const std::array<const std::vector<int32_t>*, 4> EffectCharacter::actionFrames{&frames0, &frames1, &frames2,
                                                                              &frames3};

namespace {
// Never returns null. If the data load throws, the image is not tried and the reader is returned
// without it.
std::shared_ptr<EffectDataReader> loadData(int32_t id) {
    auto reader = std::make_shared<EffectDataReader>();
    try {
        const std::string d = std::to_string(id);
        reader->loadResourceUnsigned("/x" + std::to_string(GraphicsContext::zoomLevel) + "/effectdata/" + d + "/data");
        reader->image = GameCanvas::loadImage("/effectdata/" + d + "/img.png");
    } catch (const std::exception&) {
        // the reader keeps what was read
    }
    return reader;
}

std::shared_ptr<EffectTemplate> placeEffect(int32_t id, int32_t x, int32_t y) {
    auto e = std::make_shared<EffectTemplate>(id, x, y, 2, 1, -1);
    EffectTable::addEffect(e);
    return e;
}
}  // namespace

// Both readers are static, so each new instance replaces them for all.
EffectCharacter::EffectCharacter() {
    effectDataA = loadData(102);
    effectDataB = loadData(103);
}

void EffectCharacter::setAction(int32_t a, int32_t px, int32_t py, std::vector<std::shared_ptr<Char>> t,
                                std::vector<int32_t> d) {
    targetX = px;
    targetY = py;
    action = static_cast<int8_t>(a);
    frameIndex = 0;   // every action plays its table from the start
    savedDir = dir;
    dir = x < px ? 1 : -1;
    targets = std::move(t);
    damages = std::move(d);
}

// Takes the player's own character or looks one up by id; if that gives null, updateGrab does
// nothing.
void EffectCharacter::attachEffect(int32_t id) {
    grabEffect = placeEffect(105, x, y + 20);
    const std::shared_ptr<Char> me = Char::getMyChar();
    grabbed = id == me->charId ? me : WorldScreen::findCharacter(id);
}

void EffectCharacter::hit(size_t i) {
    if (i < targetCount() && targets[i]) targets[i]->setHp(damages[i], 0, false, false);
}

// For the effect's first 30 frames it closes a third of its gap to the grabbed character each
// tick, so 90 pixels shrink to 60, then 40. After that it drifts back to this character by
// quarters, carrying the paused one along.
void EffectCharacter::updateGrab() {
    if (!grabbed || !grabEffect) return;
    EffectTemplate& e = *grabEffect;
    if (e.frameIndex < 30) {
        e.flipMode = grabbed->x < e.x ? 1 : 0;
        e.x += (grabbed->x - e.x) / 3;
        e.y += (grabbed->y - e.y) / 3;
    } else {
        e.x += (x - e.x) / 4;
        e.y += (y - e.y) / 4;
        grabbed->x = e.x;
        grabbed->y = e.y;
        grabbed->paused = true;
    }
}

// Lays an effect every second tick, 30 pixels further each time, without moving the character.
// From x 100 to a target at 170 the offsets are 30, 60 and 90; 190 passes the goal, so the action
// ends and the targets are all hit together.
void EffectCharacter::updateTrail() {
    if (!trailOn || GameCanvas::gameTick % 2 != 0) return;
    const bool right = x < targetX;
    trailOffset += right ? 30 : -30;
    placeEffect(103, x + trailOffset, y + 20)->flipMode = right ? 0 : 1;
    const bool reached = dir == -1 ? targetX >= x + trailOffset : x + trailOffset >= targetX;
    if (!reached) return;
    action = -1;
    trailOn = false;
    trailOffset = 0;
    frameIndex = 0;
    dir = savedDir;
    for (size_t i = 0; i < targetCount(); ++i) hit(i);
}

void EffectCharacter::updateDash() {
    // Skips entries naming no character; none left ends the dash.
    while (static_cast<size_t>(targetIndex) < targetCount() && !targets[static_cast<size_t>(targetIndex)])
        ++targetIndex;
    // A negative index casts to a huge value, which stops the loop above at once; this test then
    // catches it.
    if (targetIndex < 0 || static_cast<size_t>(targetIndex) >= targetCount()) {
        targetIndex = 0;
        action = -1;
        return;
    }
    const Char& t = *targets[static_cast<size_t>(targetIndex)];
    // Re-read each tick, so a moving target is followed. A gap of 90 on one axis shrinks to 60,
    // 40, 27, then 18; once both axes are within 20 the dash snaps to the target and hits.
    targetX = t.x;
    targetY = t.y;
    x += (targetX - x) / 3;
    y += (targetY - y) / 3;
    if (GameCanvas::gameTick % 5 == 0) placeEffect(19, x, y);
    if (std::abs(x - targetX) <= 20 && std::abs(y - targetY) <= 20) {
        x = targetX;
        y = targetY;
        hit(static_cast<size_t>(targetIndex));
        ++targetIndex;
        if (static_cast<size_t>(targetIndex) >= targetCount()) {
            targetIndex = 0;
            action = -1;
        }
    }
}

void EffectCharacter::update() {
    updateGrab();
    if (!scripted()) {
        Char::update();
        return;
    }
    if (action == 0) updateTrail();
    else if (action == 3) updateDash();
}

void EffectCharacter::stepAction() {
    if (!scripted()) return;
    const std::vector<int32_t>& t = *actionFrames[static_cast<size_t>(action)];
    const int32_t last = static_cast<int32_t>(t.size()) - 1;
    if (action == 0) {
        if (frameIndex == 11) {
            trailOn = true;
            placeEffect(19, x, y + 20);
        }
        if (frameIndex >= last) {
            action = 2;
            return;
        }
    }
    if (action == 1 && frameIndex >= last) {
        action = 3;
        y -= 15;
        return;
    }
    // The index moves before the read, so the first paint after setAction shows entry 1. Each
    // table opens with a doubled frame, so no pose is lost.
    ++frameIndex;
    // A switch of action keeps the old index: 29 from action 0 becomes 30, past action 2's last
    // index of 25, and wraps to 0.
    if (frameIndex < 0 || frameIndex > last) frameIndex = 0;
    frame = t[static_cast<size_t>(frameIndex)];
}

void EffectCharacter::paint(GraphicsContext& g) {
    if (!scripted()) {
        Char::paint(g);
        return;
    }
    paintShadow(g);
    const int32_t offsetY = GameCanvas::objectOffsetY;
    g.translate(0, offsetY);
    stepAction();
    const std::shared_ptr<EffectDataReader>& data = action <= 1 ? effectDataA : effectDataB;
    if (data) data->paint(g, frame, x, y + bobOffset, dir != 1 ? 1 : 0, 2);
    g.translate(0, -offsetY);
}
