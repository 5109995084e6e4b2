// The hero's own choice of a focus while the player picks none: the nearest NPC, item,
// monster or character around it, or the focus it already has.
#include <array>
#include <cstdlib>

#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/Monster.h"

namespace {

// The values index the nearest array and pick the kind passed to clearFocusExcept. The final
// comparison there is strict, so at equal distances the lower number wins: monster, then NPC,
// character, item.
enum Kind { kMonster = 0, kNpc = 1, kCharacter = 2, kItem = 3 };

// All four edges count as inside, and the 64-bit fields leave room for adding margins to
// coordinates.
struct Box {
    int64_t left, right, top, bottom;
    bool holds(int64_t px, int64_t py) const { return px >= left && px <= right && py >= top && py <= bottom; }
};

Box around(int64_t x, int64_t y, int64_t dx, int64_t dy) { return {x - dx, x + dx, y - dy, y + dy}; }

// The longer of the two axis gaps, not the straight line: 30 across and 40 down gives 40, not 50.
int64_t distance(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    const int64_t dx = std::llabs(x1 - x2), dy = std::llabs(y1 - y2);
    return dx > dy ? dx : dy;
}

bool isAutoPlaying() { return WorldScreen::autoPlayOn; }
bool bagFull() { return WorldScreen::isAllSlotsFilled(); }

}  // namespace

// Existing focuses are tested in the order NPC, item, monster, character. The first one still in
// its box ends the call and clears the other kinds, even if something else is nearer. Otherwise
// each kind offers its nearest candidate and the closest of those wins.
void Char::updateAutoFocus() {
    if (skillInUse || directedEffect || flyingEffect) {
        // The countdown restarts on each call during a skill or effect, so 200 more calls pass
        // idle afterwards and the 201st can search again.
        autoFocusDelay = 200;
        return;
    }
    if (autoFocusDelay >= 1) {
        --autoFocusDelay;
        return;
    }
    if (keepFocusOnScreen && charFocus && (charFocus->status == STATUS_HIDDEN || charFocus->hasSpecialEffect)) {
        charFocus = nullptr;
    }
    if (GameCanvas::gameTick % 2 == 0) return;
    // A character the hero may fight stays in focus at any distance. With no character focused,
    // canUseOn returns false and the search goes on.
    if (canUseOn(charFocus)) return;

    // The flag is raised by setFocus. Such a focus is held while it is in view, with 10 spare
    // units at the left, right and bottom; once it leaves, the flag drops and the ordinary range
    // rules apply.
    if (keepFocusOnScreen) {
        const int64_t cx = WorldScreen::camX, cy = WorldScreen::camY;
        const Box screen{cx - 10, cx + WorldScreen::viewWidth + 10, cy,
                         cy + WorldScreen::viewHeight - WorldScreen::hudBandHeight + 10};
        const bool onScreen = (mobFocus && mobFocus->status > 1 && screen.holds(mobFocus->x, mobFocus->y)) ||
                              (npcFocus && screen.holds(npcFocus->x, npcFocus->y)) ||
                              (charFocus && screen.holds(charFocus->x, charFocus->y)) ||
                              (itemFocus && screen.holds(itemFocus->x, itemFocus->y));
        if (onScreen) return;
        keepFocusOnScreen = false;
    }

    // Here -1 means that no candidate of that kind has been found in this call.
    std::array<int64_t, 4> nearest{-1, -1, -1, -1};
    auto better = [&](Kind k, int64_t d) { return nearest[k] < 0 || d < nearest[k]; };

    auto npcBox = [&](const Npc& n) {
        const bool small = n.template_ && n.template_->id == 6;
        return small ? around(x, y, 20, 10) : around(x, y, 80, 30);
    };
    if (npcFocus) {
        if (npcBox(*npcFocus).holds(npcFocus->x, npcFocus->y)) {
            mobFocus = nullptr;
            charFocus = nullptr;
            itemFocus = nullptr;
            return;
        }
        clearNpcFocus();
    }
    for (const std::shared_ptr<Npc>& n : WorldScreen::npcList) {
        if (!n || n->status == STATUS_HIDDEN || !npcBox(*n).holds(n->x, n->y)) continue;
        const int64_t d = distance(x, y, n->x, n->y);
        if (!better(kNpc, d)) continue;
        npcFocus = n;
        nearest[kNpc] = d;
    }

    const Box itemBox = around(x, y, 80, 30);
    // A new item must lie within 48 units on both axes. If the focused item has just been left
    // behind, this one call searches the 80 by 30 box instead, so an item 60 across and 10 down
    // can be taken over.
    Box itemReach = around(x, y, 48, 48);
    if (itemFocus) {
        if (itemBox.holds(itemFocus->x, itemFocus->y)) {
            mobFocus = nullptr;
            clearNpcFocus();
            charFocus = nullptr;
            return;
        }
        itemFocus = nullptr;
        itemReach = itemBox;
    }
    for (const std::shared_ptr<MapItem>& i : WorldScreen::itemList) {
        if (!i || !itemReach.holds(i->x, i->y)) continue;
        // With a full bag during auto play, only items of type 9 stay candidates; an item without
        // a template is passed over.
        if (isAutoPlaying() && bagFull() && !(i->template_ && i->template_->type == 9)) continue;
        const int64_t d = distance(x, y, i->x, i->y);
        if (!better(kItem, d)) continue;
        itemFocus = i;
        nearest[kItem] = d;
    }

    const int64_t rx = mySkill ? mySkill->rangeX : 0, ry = mySkill ? mySkill->rangeY : 0;
    const int32_t classKind = charClass ? charClass->id : -1;
    const int64_t up = (classKind == 0 || classKind == 1 || classKind == 3 || classKind == 5) ? -60 : -20;
    // The reach downwards is the smaller of rangeY + 20 and 30. With y 200, rangeY 30 and class 0,
    // the box runs from 200 - 60 - 30 = 110 down to 230; with rangeY 5 it would end at 225.
    const int64_t below = y + ry + 20 < y + 30 ? y + ry + 20 : y + 30;
    const Box fightBox{x - rx - 10, x + rx + 10, y + up - ry, below};
    // Clearing the other kinds here also discards an NPC or item found earlier in this same call,
    // so a monster still in the box outranks them.
    if (mobFocus && mobFocus->status > 1 && fightBox.holds(mobFocus->x, mobFocus->y)) {
        clearNpcFocus();
        charFocus = nullptr;
        itemFocus = nullptr;
        return;
    }
    mobFocus = nullptr;
    for (const std::shared_ptr<Monster>& m : WorldScreen::monsterList) {
        if (!m || !fightBox.holds(m->x, m->y)) continue;
        const int64_t d = distance(x, y, m->x, m->y);
        if (!better(kMonster, d)) continue;
        mobFocus = m;
        nearest[kMonster] = d;
    }
    auto attackable = [&](const Char& c) {
        return c.status != STATUS_HIDDEN && !c.hasSpecialEffect && fightBox.holds(c.x, c.y);
    };
    if (charFocus && attackable(*charFocus)) {
        mobFocus = nullptr;
        clearNpcFocus();
        itemFocus = nullptr;
        return;
    }
    charFocus = nullptr;
    // a hero about to die somewhere else takes no character
    if (dieToX == 0 && dieToY == 0) {
        for (const std::shared_ptr<Char>& c : WorldScreen::charList) {
            if (!c || !attackable(*c)) continue;
            const int64_t d = distance(x, y, c->x, c->y);
            if (!better(kCharacter, d)) continue;
            charFocus = c;
            nearest[kCharacter] = d;
        }
    }

    int32_t best = -1;
    // Monster 40, NPC 25 and item 25 gives the NPC, because the item is not strictly nearer. Kinds
    // still at -1 are skipped.
    for (int32_t k = 0; k < 4; ++k) {
        if (nearest[k] >= 0 && (best < 0 || nearest[k] < nearest[best])) best = k;
    }
    if (best >= 0) clearFocusExcept(best);

    // This runs after the choice and can undo it: in the special state only a summoned monster or
    // a character may remain focused.
    if (isInSpecialState()) {
        npcFocus = nullptr;
        itemFocus = nullptr;
        if (mobFocus && !mobFocus->isSummoned) mobFocus = nullptr;
    }
}
