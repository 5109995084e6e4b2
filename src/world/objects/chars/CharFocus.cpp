// The own hero's focus: the list it cycles through, the switch between the four kinds, the
// attack permission against other characters, the nearest-item pick and the view tests.
#include <cstdlib>

#include "ui/GameCanvas.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/ByteIntPair.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"
#include "world/objects/items/ItemTemplate.h"
#include "world/objects/items/MapItem.h"
#include "world/objects/monsters/Monster.h"

namespace {

bool canTarget(const std::shared_ptr<Monster>& m) {
    return WorldScreen::getInstance()->canTarget(m);
}

// A missing template gives -1, so the item fails the test for type 9.
int32_t itemType(const MapItem& item) { return item.template_ ? item.template_->type : -1; }

}  // namespace

// Each call rebuilds the list in a fixed order, characters first, and then moves to the entry
// after the current focus. Repeated calls therefore walk through the candidates and start over at
// the end.
void Char::updateFocus() {
    // A running skill or effect blocks the switch only when the previous call left the list empty.
    if ((skillInUse || directedEffect || flyingEffect) && focusList.size() == 0) return;
    focusList.removeAllElements();
    const int64_t left = static_cast<int64_t>(WorldScreen::camX) + 10;
    const int64_t right = static_cast<int64_t>(WorldScreen::camX) + GameCanvas::width - 10;
    const int64_t top = static_cast<int64_t>(WorldScreen::camY) + 10;
    const int64_t bottom = static_cast<int64_t>(WorldScreen::camY) + WorldScreen::viewHeight;
    auto inWindow = [&](int64_t px, int64_t py) { return px >= left && px <= right && py >= top && py <= bottom; };
    // The size just after adding the current focus is the index of the entry behind it. It stays 0
    // when the current focus is not found, so the walk begins at the front.
    int32_t resume = 0;
    auto add = [&](const std::shared_ptr<MapObject>& o, bool isCurrent) {
        focusList.addElement(o);
        if (isCurrent) resume = focusList.size();
    };

    // On map 129 the hero's own y decides, not that of the other character: at 264 or less no
    // character enters the list.
    const bool charsAllowed = TileMap::mapId != 129 || y > 264;
    for (const std::shared_ptr<Char>& c : WorldScreen::charList) {
        if (!c || c->status == STATUS_HIDDEN || c->hasSpecialEffect) continue;
        if (inWindow(c->x, c->y) && c->charId != -114 && charsAllowed) add(c, c == charFocus);
    }
    // Characters added above remain candidates in this state. Monsters are admitted by canTarget
    // alone, without the window test, while items and NPCs are left out and lose their focus.
    if (isInSpecialState()) {
        for (const std::shared_ptr<Monster>& m : WorldScreen::monsterList) {
            if (!m) continue;
            if (canTarget(m)) {
                focusList.addElement(m);
                if (mobFocus) resume = focusList.size();
            } else {
                mobFocus = nullptr;
            }
        }
        npcFocus = nullptr;
        itemFocus = nullptr;
    } else {
        for (const std::shared_ptr<MapItem>& i : WorldScreen::itemList) {
            if (i && inWindow(i->x, i->y)) add(i, i == itemFocus);
        }
        for (const std::shared_ptr<Monster>& m : WorldScreen::monsterList) {
            if (m && m->status > 1 && inWindow(m->x, m->y)) add(m, m == mobFocus);
        }
        for (const std::shared_ptr<Npc>& n : WorldScreen::npcList) {
            if (n && n->status != STATUS_HIDDEN && inWindow(n->x, n->y)) add(n, n == npcFocus);
        }
    }

    // With nothing to choose, the hold flag is dropped too, which leaves updateAutoFocus free to
    // search by range.
    if (focusList.size() == 0) {
        mobFocus = nullptr;
        clearNpcFocus();
        charFocus = nullptr;
        itemFocus = nullptr;
        keepFocusOnScreen = false;
        return;
    }
    // In a list of four, a focus at index 1 sets resume to 2, the next entry. A focus at index 3
    // sets it to 4, which equals the size and wraps to 0.
    setFocus(focusList.elementAt(resume == focusList.size() ? 0 : resume));
}

// An object of a known kind takes its own field and the other three are emptied. A null pointer
// matches no cast, so the fields stay as they are, but the flag is still raised.
void Char::setFocus(const std::shared_ptr<MapObject>& o) {
    // an NPC is a character too: test it first
    if (auto m = std::dynamic_pointer_cast<Monster>(o)) {
        mobFocus = m;
        clearNpcFocus();
        charFocus = nullptr;
        itemFocus = nullptr;
    } else if (auto n = std::dynamic_pointer_cast<Npc>(o)) {
        mobFocus = nullptr;
        // The clearing comes before the assignment so that it acts on the old NPC and not on the
        // one being chosen.
        clearNpcFocus();
        npcFocus = n;
        charFocus = nullptr;
        itemFocus = nullptr;
    } else if (auto c = std::dynamic_pointer_cast<Char>(o)) {
        mobFocus = nullptr;
        clearNpcFocus();
        charFocus = c;
        itemFocus = nullptr;
    } else if (auto i = std::dynamic_pointer_cast<MapItem>(o)) {
        mobFocus = nullptr;
        clearNpcFocus();
        charFocus = nullptr;
        itemFocus = i;
    }
    // This makes updateAutoFocus hold the choice while it is in view instead of replacing it with
    // something nearer.
    keepFocusOnScreen = true;
}

// Permission is worked out for myChar, not for the object the method is called on. Without a
// target, a hero or a selected skill with a template the answer is no, and skills of type 2 or 4
// are refused as well.
bool Char::canUseOn(const std::shared_ptr<Char>& t) const {
    const Char* hero = myChar.get();
    if (!t || !hero || !hero->mySkill) return false;
    const std::shared_ptr<IconTemplate>& skill = hero->mySkill->template_;
    if (!skill || skill->type == 2 || skill->type == 4) return false;
    const bool alive = t->status != STATUS_DEAD && t->status != STATUS_DYING;
    // Types 1, 3 and 4 must be matched by both sides, while a 5 on either side is enough: 3
    // against 1 stays closed, 3 against 5 is open. A negative partner id means none. The
    // fightPartnerId match holds on every map, but fightPartnerId2, checked in both directions,
    // does not count on a safe map.
    const bool open = (hero->pkType == 3 && t->pkType == 3) || hero->pkType == 5 || t->pkType == 5 ||
                      (hero->pkType == 1 && t->pkType == 1) || (hero->pkType == 4 && t->pkType == 4) ||
                      (hero->fightPartnerId >= 0 && hero->fightPartnerId == t->charId) ||
                      (hero->fightPartnerId2 >= 0 && hero->fightPartnerId2 == t->charId && !isSafeMap()) ||
                      (t->fightPartnerId2 >= 0 && t->fightPartnerId2 == hero->charId && !isSafeMap());
    if (open) return alive;
    const int8_t mine = hero->cflag, theirs = t->cflag;
    // Flag 0 on either side gives no permission, and neither do equal flags, whatever their
    // number.
    if (mine == 0 || theirs == 0 || mine == theirs) return false;
    // two different flags fight; flag 8 fights every flag
    return alive;
}

// A focused monster is enough by itself; only a character has to pass canUseOn.
bool Char::canAttackFocus() const {
    if (mobFocus) return true;
    if (charFocus) return canUseOn(charFocus);
    return false;
}

bool Char::isFlagAllowed(int8_t flag) { return ByteIntPair::allows(WorldScreen::flagTable, flag); }

// An item already in focus is kept. Otherwise the nearest one less than 49 units away on both axes
// is taken, measured by the longer axis: 30 across and 48 down counts as 48.
void Char::pickNearItem() {
    if (itemFocus) return;
    const std::shared_ptr<WorldScreen>& world = WorldScreen::instance;
    const bool autoPicking = world && world->attackRepeat != 0 && WorldScreen::autoPlayOn;
    int64_t chosen = -1;
    for (const std::shared_ptr<MapItem>& item : WorldScreen::itemList) {
        if (!item) continue;
        const int64_t dx = std::llabs(static_cast<int64_t>(x) - item->x);
        const int64_t dy = std::llabs(static_cast<int64_t>(y) - item->y);
        if (dx >= 49 || dy >= 49) continue;
        const int64_t d = dx > dy ? dx : dy;
        // The value of chosen changes only when an item is taken, so a near item refused for its
        // type does not shut out a farther one. On equal distance the earlier item in the list
        // stays.
        if (chosen >= 0 && d >= chosen) continue;
        if (autoPicking && itemType(*item) != 9) continue;
        itemFocus = item;
        chosen = d;
    }
}

// The width here is that of the canvas, whereas isOffScreenX uses viewWidth. The top edge is drawn
// in by 10 units.
bool Char::isOnScreen(const Char& c) {
    if (c.status == STATUS_HIDDEN || c.hasSpecialEffect) return false;
    const int64_t cx = WorldScreen::camX, cy = WorldScreen::camY;
    return cx <= c.x && c.x <= cx + GameCanvas::width && cy + 10 <= c.y && c.y <= cy + WorldScreen::viewHeight;
}

bool Char::isInCameraView() const {
    const int64_t cy = WorldScreen::camY;
    return !isOffScreenX() && cy <= y && y <= cy + WorldScreen::viewHeight;
}

// A position exactly on either edge still counts as on screen.
bool Char::isOffScreenX() const {
    const int64_t cx = WorldScreen::camX;
    return x < cx || x > cx + WorldScreen::viewWidth;
}

bool Char::isPaintable() const {
    const int64_t cx = WorldScreen::camX, cy = WorldScreen::camY;
    if (y < cy) return false;
    if (y > cy + WorldScreen::viewHeight + 77) return true;
    // Within the view's width, an invisible character is still painted while blinkPending is set.
    if (cx <= x && x <= cx + WorldScreen::viewWidth) return blinkPending || !invisible;
    return false;
}
