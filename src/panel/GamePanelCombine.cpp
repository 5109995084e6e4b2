// The combine scene's motion: the placed items' icons orbit the combine NPC, spiral in and out
// while turning faster inward, then burst into the result or fly apart. The panel takes no
// input while it plays; at the end the hero's bag may open beside the panel.
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "device/GameMath.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/effects/WorldEffect.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

struct ModeSetup {
    int32_t icons, rounds, startAngle;
};
// The mode is the index. Mode 0 places five icons, runs two rounds and starts at 90 degrees;
// kModeCount has to follow when an entry is added.
constexpr ModeSetup kModes[] = {{5, 2, 90}, {2, 1, 0}, {7, 1, 25}, {1, 4, 1}};
constexpr int32_t kModeCount = 4;
constexpr int32_t kStartRadius = 90;
constexpr int32_t kStoneType = 14;    // the item type that orbits in mode 0
// Values of combineEffectState. While it is kNone the icons stay where they were first placed.
constexpr int32_t kSuccess = 0, kFailure = 1, kNone = -1;
constexpr int32_t kEffectLayer = 4;
constexpr int32_t kWorldEffectLoops = 2;

// Brings an angle into 0 to 359: 360 becomes 0 and -1 becomes 359.
int32_t wrapAngle(int32_t a) {
    while (a > 359) a -= 360;
    while (a < 0) a += 360;
    return a;
}

void addTableEffect(int32_t id, int32_t x, int32_t y, int32_t loops) {
    EffectTable::addEffect(std::make_shared<EffectTemplate>(id, x, y, kEffectLayer, loops, 1));
}

void addWorldEffect(int32_t id, int32_t x, int32_t y) {
    try {
        WorldEffect::createEffect(id, x, y, kWorldEffectLoops);
    } catch (const std::out_of_range&) {
        // no definition of that number yet: the scene goes on without it
    }
}

}  // namespace

// Sets up a scene but leaves combineEffectState alone; the motion in updateCombineAnimation()
// waits until that holds a result. An unknown mode gives input back to the panel and starts
// nothing.
void GamePanel::startCombineAnimation(int32_t mode) {
    if (mode < 0 || mode >= kModeCount) {
        combineEffectState = kNone;
        inputEnabled = true;
        return;
    }
    const ModeSetup& setup = kModes[mode];
    bool first = true;
    for (int32_t i = 0; i < combineItems.size(); ++i) {
        const std::shared_ptr<ItemInstance> item = combineItems.elementAt(i);
        if (!item || !item->template_) continue;
        const int16_t icon = item->template_->iconId;
        if (mode == 0) {
            (item->template_->type == kStoneType ? combineIconB : combineIconA) = icon;
        } else if (mode == 1) {
            (first ? combineIconA : combineIconB) = icon;
        } else {
            combineIconA = icon;
        }
        // Reached by usable items alone, so an empty entry at the front does not take the first
        // place in mode 1.
        first = false;
    }
    if (mode == 3) {
        // Mode 3 plays in the middle of the screen; the other modes keep the centre set before
        // this call.
        combineCenterX = GameCanvas::halfWidth;
        combineCenterY = GameCanvas::halfHeight;
    }
    combineMode = mode;
    combineIconCount = setup.icons;
    combineRounds = setup.rounds;
    combineRadius = kStartRadius;
    combineAngle = combineBaseAngle = setup.startAngle;
    combineContracting = true;
    combineEffectReady = false;
    inputEnabled = false;
    combineSpin = 1;
    // Whole degrees: five icons stand 72 apart, while seven stand 51 apart with a last gap of 54.
    // The icon count must not be 0.
    combineAngleStep = 360 / combineIconCount;
    const size_t n = static_cast<size_t>(combineIconCount);
    // Sized before the first placement, which covers no more entries than the shortest of these
    // lists holds.
    combineSlots.assign(n, 0);
    combineOffsetX.assign(n, 0);
    combineIconX.assign(n, 0);
    combineIconY.assign(n, 0);
    placeCombineIcons();
    combineStartDelay = 10;
    combinePause = 30;
    combineEndTicks = 10;
    combineOrbiting = true;
    // combineMode has to be set by now, as npcSay() decides by it whether to speak.
    npcSay(combineNpcId, UiText::abracadabra);
}

// Walks backwards from combineAngle, one step per icon, and so leaves combineAngle changed.
// combineBaseAngle keeps the true start of the ring.
void GamePanel::placeCombineIcons() {
    const size_t n = std::min({combineSlots.size(), combineOffsetX.size(), combineIconX.size(), combineIconY.size()});
    const int32_t cx = combineCenterX, cy = combineCenterY;
    for (size_t i = 0; i < n; ++i) {
        combineAngle = wrapAngle(combineAngle);
        const int32_t slot = std::abs(combineRadius * GameMath::sinFixed(combineAngle) / 1024);
        const int32_t offset = std::abs(combineRadius * GameMath::cosFixed(combineAngle) / 1024);
        combineSlots[i] = slot;
        combineOffsetX[i] = offset;
        // The distances above have lost their sign, so the side comes from the angle: 200 degrees
        // is neither right nor above, which puts the icon left of and below the centre.
        const bool right = combineAngle < 90 || combineAngle >= 270;
        const bool above = combineAngle < 180;
        combineIconX[i] = right ? cx + offset : cx - offset;
        combineIconY[i] = above ? cy - slot : cy + slot;
        combineAngle -= combineAngleStep;
    }
}

void GamePanel::npcSay(int32_t npcId, const std::string& text) {
    // Mode 3 has no speaker. In the other modes every listed NPC with that template id says the
    // line.
    if (combineMode > 2) return;
    for (int32_t i = 0; i < WorldScreen::npcList.size(); ++i) {
        const std::shared_ptr<Npc> npc = WorldScreen::npcList.elementAt(i);
        if (npc && npc->templateId() == npcId) npc->showChat(text);
    }
}

// Runs one step per call: first the start delay, then the ending if the rounds are over, otherwise
// the orbit. Several changes wait for a game tick divisible by 10 or 20, so their length depends
// on when the scene began.
void GamePanel::updateCombineAnimation() {
    const int32_t t = GameCanvas::gameTick;
    const int32_t cx = combineCenterX, cy = combineCenterY;
    const int32_t delay = combineStartDelay;
    combineStartDelay = std::max(0, delay - 1);
    combinePause = std::max(0, combinePause - 1);
    // Tests the value from before the decrement: starting at 10, nine calls stop here and the
    // tenth goes on. combinePause counts down meanwhile.
    if (delay >= 2) return;

    if (combineEffectReady) {
        if (combineEffectState == kSuccess) {
            // True on the first call of a success, so the burst and the line come once; the count
            // drops below 10 right after.
            if (combineEndTicks == 10) {
                if (combineMode == 2) {
                    addTableEffect(20, cx - 3, cy + 15, 2);
                } else {
                    addTableEffect(21, cx - 10, cy + 25, 1);
                }
                npcSay(combineNpcId, UiText::congratulationsMyDear);
                combineOrbiting = false;
            }
            if (combineOrbiting) return;
            const int32_t before = combineEndTicks--;
            // Counting from 10 down to -50 holds the result for 61 calls before the scene ends. In
            // mode 3 no bag is opened.
            if (before <= -50) {
                combineEndTicks = -50;
                endCombineAnimation(combineMode <= 2);
            }
        } else if (combineEffectState == kFailure) {
            if (combineEndTicks == 10) addTableEffect(22, cx - 3, cy + 25, 1);
            combineEndTicks = std::max(0, combineEndTicks - 1);
            if (combineRadius <= 299) {
                // The icons fly outward by 10 a call until 300. In modes 0 to 2 they start from
                // radius 0, so 20 comes on the second call and the line is spoken once.
                combineRadius = std::abs(combineRadius + 10);
                if (combineRadius == 20) npcSay(combineNpcId, UiText::betterLuckNextTime);
            } else if (t % 20 == 0) {
                endCombineAnimation(true);
            }
            placeCombineIcons();
        }
        return;
    }

    if (combineRounds < 1) {
        if (t % 20 == 0) combineEffectReady = true;
    } else if (combineEffectState != kNone) {
        const bool f = t % 10 == 0;
        if (combineMode <= 2) {
            // On even ticks the turning speeds up by 2 until it reaches 41 inward, and slows to 9
            // outward.
            if (t % 2 == 0) {
                if (combineContracting && combineSpin <= 39) {
                    combineSpin += 2;
                } else if (!combineContracting && combineSpin > 10) {
                    combineSpin -= 2;
                }
            }
            if (combinePause == 0) {
                if (combineContracting) {
                    if (combineRadius > 0) {
                        combineRadius -= 5;
                    } else if (f) {
                        combineContracting = false;
                        combinePause = 5;
                        combineEndTicks = 10;
                        // A round counts as done at the centre, not after the way back. With two
                        // rounds the icons go in, out and in again, then stay at the centre for
                        // the ending.
                        --combineRounds;
                    }
                } else if (combineRadius <= 89) {
                    combineRadius += 5;
                } else if (f) {
                    combinePause = 10;
                    combineContracting = true;
                }
            }
            // Restores combineAngle from the base, since each placement moves it on; the ring then
            // turns by exactly combineSpin.
            combineAngle = combineBaseAngle = wrapAngle(combineBaseAngle - combineSpin);
            placeCombineIcons();
        } else if (f) {
            // Mode 3 has no orbit: each round is one burst, every tenth tick, four in all.
            addTableEffect(21, cx - 10, cy + 25, 1);
            --combineRounds;
        }
    }
    if (t % 20 == 0) {
        if (combineMode != 3) addWorldEffect(132, cx, cy);
        addWorldEffect(114, cx, cy + 20);
    }
}

void GamePanel::endCombineAnimation(bool bagBeside) {
    // The bag opens just when two panels leave room to spare: a panel width of 180 needs a screen
    // wider than 360. The new panel is laid out before it becomes panel2 and is shown last.
    if (bagBeside && 2 * panelWidth < GameCanvas::width) {
        const auto bag = std::make_shared<GamePanel>();
        bag->tabLabelsByType[7] = LabelSet{Labels{""}};
        bag->type = 7;
        bag->initLayout(1);
        bag->layoutBagList();
        bag->currentTab = 0;
        GameCanvas::panel2 = bag;
        bag->show();
    }
    // Undoes the input lock from startCombineAnimation(), whether or not a bag was opened. With
    // the state back at kNone, later updates add no further ending.
    inputEnabled = true;
    combineEffectState = kNone;
}
