// The world screen's per-tick step and the small animations it drives.
#include <cstdlib>

#include "device/SysUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/ImageCache.h"
#include "handler/GameMessageHandler.h"
#include "panel/EffectObjectB.h"
#include "panel/GamePanel.h"
#include "screens/LoginScreen.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/CountdownNotice.h"
#include "ui/GameCanvas.h"
#include "ui/PopupBox.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/TransportAnimation.h"
#include "world/WeatherEffects.h"
#include "world/WorldScreen.h"
#include "world/WorldScreenParts.h"
#include "world/objects/IconRecord.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectObject.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/items/TimedIcon.h"
#include "world/objects/monsters/Monster.h"

namespace {

using namespace worldscreen;

// The bar eases down toward the value, jumps up at once, and holds while flashing.
void stepBar(bool& flash, int32_t& flashTicks, int32_t& shown, int32_t value) {
    // A flash comes first: until it has run its ticks the shown value stays put, and the easing
    // starts on the call after.
    if (flash) {
        if (++flashTicks >= WorldScreen::kBarFlashTicks) {
            flash = false;
            flashTicks = 0;
        }
        return;
    }
    if (value < shown) {
        const int64_t gap = static_cast<int64_t>(shown) - value;
        // Halves the gap but moves by at least 1, since half of 1 would be 0 and the bar would
        // never arrive. From 100 down to 60 it shows 80, 70, 65, 63, 62, 61, 60.
        shown = static_cast<int32_t>(shown - (gap > 1 ? gap / 2 : 1));
    } else {
        shown = value;
    }
}

// A key number beyond the array reads as not pressed.
bool pressed(size_t key) { return key < GameCanvas::keysPressed.size() && GameCanvas::keysPressed[key]; }

}  // namespace

// Handles keys and timed triggers first, then runs the bulk of the tick inside one try block. What
// stands before that block, auto-play and the letter effect included, is not covered by its catch,
// so an exception there leaves the method.
void WorldScreen::update() {
    const std::shared_ptr<Char> hero = Char::getMyChar();
    if (pressed(16)) {
        // Clearing the key makes one press act once rather than on each tick until it is released.
        GameCanvas::keysPressed[16] = false;
        hero->updateFocus();
    }
    // The screens over the world run this tick too; the right soft key and the pick-up key stay theirs.
    const bool current = GameCanvas::currentScreen.get() == this;
    const std::shared_ptr<GamePanel> panel = GameCanvas::panel;
    if (current && pressed(13) && !(panel && panel->isShown)) {
        GameCanvas::keysPressed[13] = false;
        hero->updateFocus();
    }
    if (current && pressed(17)) {
        GameCanvas::keysPressed[17] = false;
        hero->pickNearItem();
        if (hero->itemFocus) pickUpFocusedItem();
    }
    if (GameCanvas::gameTick % 100 == 0 && TileMap::mapId == 137) screenShake = 30;
    if (fighting && GameCanvas::gameTick % 20 == 0) autoPlayStep();
    updateLetterEffect();
    SmallImageCache::update();
    if (LoginScreen::isLoggingIn) LoginScreen::isLoggingIn = false;

    try {
        const int64_t now = SysUtil::currentTimeMillis();
        // The start is renewed on each tick in state 1, so the time counts from the last such
        // tick. State 100 then closes the measurement once: from 10000 to 73500 ms, 63 whole
        // seconds are sent.
        if (stopwatchState == 1) stopwatchStart = now;
        if (stopwatchState == 100) {
            stopwatchState = 0;
            stopwatchEnd = now;
            const int32_t elapsed = static_cast<int32_t>(now) - static_cast<int32_t>(stopwatchStart);
            RequestSender::getInstance()->requestCommandNeg78(elapsed / 1000);
        }
        if (handlerHoldTicks > 0) {
            // The test sees the value before the decrement, so a hold of 3 is released in the
            // third tick.
            if (handlerHoldTicks-- == 1) GameMessageHandler::holdMessages = false;
        }
        updateCamera();
        ChatInput::getInstance()->update();
        forEachLive(charList, [](Char& c) { c.update(); });
        TransportAnimation::updateAll();
        hero->update();
        // The local copy keeps the notice alive should its own update clear countdown.
        if (const std::shared_ptr<CountdownNotice> c = countdown) c->update();
        EffectTable::update();
        forEachLive(monsterList, [](Monster& m) { m.update(); });
        forEachLive(npcList, [](Npc& n) { n.update(); });

        // Ends as the highest filled slot plus one, gaps included: with slots 0 and 3 filled it is
        // 4. With no slot filled the decrements bring it to 0.
        screenSkillCount = kSkillSlots;
        for (int32_t i = kSkillSlots - 1; i >= 0; --i) {
            if (screenSkills[static_cast<size_t>(i)]) {
                screenSkillCount = i + 1;
                break;
            }
            --screenSkillCount;
        }
        if (screenSkillCount == 1 && GameCanvas::isTouch) {
            // The negative position doubles as a marker: once the count is no longer 1, it makes
            // the branch below run initHudArrays.
            skillBarX = -200;
        } else if (skillBarX < 0) {
            initHudArrays();
        }

        if (const std::shared_ptr<GameCanvas> canvas = GameCanvas::instance) canvas->updateTwoLayers();
        updateFlyTexts();
        PopupBox::updateAll();
        updateMarkers();
        updateListScroll();
        updateTapMark();
        forEachLive(itemList, [](MapItem& item) { item.update(); });
        EffectObject::updateWorldLists();
        WeatherEffects::updateAll();
        if (infoBubbles) infoBubbles->update();
        if (chatBubbles) chatBubbles->update();
        // The extra character may be the hero, who has already been updated above and must not
        // move twice in one tick.
        if (const std::shared_ptr<Char> extra = extraChar; extra && extra != hero) extra->update();
        blinkPhase = blinkPhase + 1 >= 4 ? 0 : blinkPhase + 1;
        stepBar(hpFlash, hpFlashTicks, shownHp, hero->hp);
        stepBar(mpFlash, mpFlashTicks, shownMp, hero->mp);
        if (npcTalkDelay > 0) --npcTalkDelay;
        // Applied after updateCamera, so that the limit has the last word over it. With a
        // capCameraY of 600, camY stays at 500 or less.
        if (capCamera && camY > capCameraY - 100) camY = capCameraY - 100;
        forEachLive(Char::timedIcons, [](TimedIcon& t) { t.update(); });
        forEachLive(timedIcons, [](TimedIcon& t) { t.update(); });
        updateRunningText();
        if (autoHitOn) autoHitStep();
        if (const std::shared_ptr<GamePanel> panel = GameCanvas::panel; panel && panel->useManyActive)
            panel->updateTimer();
    } catch (...) {
        // The rest of this tick's block is skipped; the next tick starts over.
    }
    // Stands outside the try block, so it also runs after a failed tick: at 1000, 5000, 9000 and
    // so on.
    if (GameCanvas::gameTick % 4000 == 1000) ImageCache::checkDelHash(ImageCache::images, 10, false);
}

// A slot with age -1 is free. A text moves until its age, which grows by the size of dy, has
// passed flyTextRise; then it rests for the hold ticks and frees the slot. With age 0, rise 40 and
// dy -4 it takes 11 steps and climbs 44. A dy of 0 would not advance the age, so a moving text
// needs another value.
void WorldScreen::updateFlyTexts() {
    for (size_t i = 0; i < static_cast<size_t>(kFlyTextSlots); ++i) {
        if (flyTextAge[i] == -1) continue;
        if (flyTextRise[i] < flyTextAge[i]) {
            if (++flyTextHold[i] >= kFlyTextHoldTicks) {
                flyTextAge[i] = -1;
                flyTextRise[i] = 0;
                flyTextDx[i] = 0;
                flyTextX[i] = 0;
            }
        } else {
            flyTextAge[i] += std::abs(flyTextDy[i]);
            flyTextX[i] += flyTextDx[i];
            flyTextY[i] += flyTextDy[i];
        }
    }
}

void WorldScreen::updateMarkers() {
    // The shortest array sets the limit, so arrays of unequal length are not read past their end.
    const size_t n = std::min(markerAge.size(),
                              std::min({markerX.size(), markerY.size(), markerDx.size(), markerFrame.size()}));
    for (size_t i = 0; i < n; ++i) {
        if (markerAge[i] == -1) continue;
        markerAge[i] += 1;
        markerX[i] += 4 * markerDx[i];
        markerY[i] -= 1;
        if (markerAge[i] <= 5) {
            // A marker starting at age 0 shows the frames 0, 1, 1, 2, 2 over five calls, and the
            // sixth frees its slot with age -1.
            markerFrame[i] = (markerAge[i] / 2) % 3;
        } else {
            markerAge[i] = -1;
        }
    }
}

void WorldScreen::updateListScroll() {
    if (popupRowCount == -1) return;
    if (listScrollY != listScrollTargetY) {
        // Moves a quarter of the distance, counted in sixteenths with the remainder kept. At 0
        // with target 100 the step is 400, or 25 pixels; at distance 1 it is 4, so the last pixel
        // takes four calls instead of stalling.
        const int32_t step = 4 * (listScrollTargetY - listScrollY);
        const int32_t a = listScrollFrac + step;
        listScrollFrac = a & 15;
        listScrollSpeed = step;
        listScrollY += a >> 4;
    }
    // A target beyond either end is let stand until the list has come within 14 pixels of it; then
    // the target becomes the edge and the list springs back.
    if (std::abs(listScrollTargetY - listScrollY) <= 14) {
        if (listScrollY < 0) {
            listScrollTargetY = 0;
        } else if (listScrollY > listScrollMax) {
            listScrollTargetY = listScrollMax;
        }
    }
}

void WorldScreen::updateRunningText() {
    if (!runningTextOn) return;
    runningTextX -= 2;
    // The text has left on the left side once its position is below minus its width: for a width
    // of 100, -100 still waits.
    if (runningTextX >= -runningTextWidth) return;
    runningTextX = GameCanvas::width;
    // The finished text must go first, since the width below is measured on the new first entry.
    runningTexts.removeElementAt(0);
    if (runningTexts.size() > 0) {
        const std::shared_ptr<BitmapFont> font = BitmapFont::boldYellow;
        runningTextWidth = font ? font->getWidth(runningTexts.elementAt(0)) : 0;
    } else {
        runningTextOn = false;
        runningTextShown = false;
    }
}

void WorldScreen::updateTapMark() {
    if (targetMarkDelay > 0) --targetMarkDelay;
    if (!tapMarkPending) return;
    // The flag is cleared before the search, so one tap gives at most one mark.
    tapMarkPending = false;
    const std::shared_ptr<MapObject> target = findTargetAt(tapX, tapY);
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const bool focusedNpc = target && hero->npcFocus &&
                            target.get() == static_cast<MapObject*>(hero->npcFocus.get());
    // A mark at the tap point means that nothing was found there; on map 51 the focused NPC is
    // treated the same way.
    if (!target || (focusedNpc && TileMap::mapId == 51))
        EffectObjectB::createEffect(134, tapX, tapY + GameCanvas::objectOffsetY / 2, 3);
}

// Rolls digits like a counter wheel, settling the cells from left to right on letterTarget.
// letterLife of 0 means off; it counts down after the digits have settled or time is up, which
// keeps the result in view for a while.
void WorldScreen::updateLetterEffect() {
    if (letterLife == 0) return;
    letterNow = SysUtil::currentTimeMillis();
    if (letterNow - letterSecondStart > 1000) {
        // Restarting from now means that a long pause adds one second, however long it lasted.
        letterSecondStart = letterNow;
        ++letterSeconds;
    }
    const size_t cells = std::min({letterTarget.size(), letterShown.size(), letterDelay.size(), letterTick.size(),
                                   letterExtra.size()});
    const auto finish = [this](bool resetSeconds) {
        // The call that finds the counter at 1 closes the effect and shows the result; earlier
        // ones just count down.
        if (letterLife-- != 1) return;
        letterText.clear();
        if (infoBubbles) infoBubbles->showChat(letterResult, 0);
        if (resetSeconds) letterSeconds = 0;
    };
    if (letterSeconds > kLetterMaxSeconds) {
        // The seconds stay above the limit until finish resets them, so this branch repeats on the
        // following ticks.
        for (size_t i = 0; i < cells; ++i) letterShown[i] = letterTarget[i];
        finish(true);
        return;
    }
    // An index past the last cell means all have settled. With no cells at all it holds from the
    // start.
    if (letterIndex < 0 || static_cast<size_t>(letterIndex) >= cells) {
        finish(false);
        return;
    }
    const size_t c = static_cast<size_t>(letterIndex);
    if (letterDelay[c] == kLetterSettledDelay) {
        // One digit before the target the wheel lingers ten ticks longer, so a target of 5 rests
        // on 4 first.
        if (letterTarget[c] == letterShown[c] + 1) letterExtra[c] = 10;
        if (letterShown[c] == letterTarget[c]) {
            letterDelay[c] = -1;
            ++letterIndex;
        }
    } else if (GameCanvas::gameTick % 5 == 0) {
        // A larger delay means fewer digit changes, so the current cell slows down step by step
        // until it may settle.
        ++letterDelay[c];
    }
    for (size_t i = 0; i < cells; ++i) {
        if (letterDelay[i] == -1) continue;
        // With delay 2 and no extra, the digit changes on the third tick. Cells waiting for their
        // turn keep rolling at their own delay.
        if (++letterTick[i] > letterDelay[i] + letterExtra[i]) {
            letterTick[i] = 0;
            letterShown[i] = letterShown[i] >= 9 ? 0 : letterShown[i] + 1;
        }
    }
}
