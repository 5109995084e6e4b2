// The hero's points and money: -30 sub-commands 4, 5, 6, 19, 20 and 21, and the point values,
// level captions and reward list of -42, -41 and -76.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "device/TextEntryRecord.h"
#include "gfx/BitmapFont.h"
#include "handler/MessageHandlerTable.h"
#include "handler/SubCommandFamily.h"
#include "net/NetMessage.h"
#include "panel/GamePanel.h"
#include "ui/GameCanvas.h"
#include "ui/SoundManager.h"
#include "ui/TopNotice.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/CharEffect.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/CharFollower.h"

namespace {

// Applies what the server reports about the own hero's points, money, captions and rewards to the
// one Char that Char::getMyChar returns. Two tables at the end tie message numbers to the
// handlers, which read their fields strictly in stream order and store them on the hero. The hp
// and KI handlers also pass the old and new value through showChange, which turns the difference
// into rising text, and then copy the new value to the WorldScreen. The reward handler works in
// two stages: one kind of message builds the list and opens the panel, a later kind changes single
// entries by index.
constexpr int32_t kHpFollowerItem = 5003;
constexpr int32_t kKiFollowerItem = 5001;
constexpr int32_t kFollowerEffect = 29;

bool isDeadState(const Char& hero) { return hero.status == Char::STATUS_DEAD || hero.status == Char::STATUS_DYING; }

// Effect 29 at the follower that the item brings.
void followerEffect(const std::shared_ptr<Char>& hero, int32_t itemId) {
    // A hero without a follower, or with one brought by another item, gets no effect, so callers
    // need not test for it first.
    const std::shared_ptr<CharFollower>& f = hero->follower;
    if (!f || f->iconId != itemId) return;
    // The effect sits 10 to the side given by dir: a follower at x 200 gets it at 210 when dir is
    // 1 and at 190 otherwise.
    CharEffect::create(f->dir == 1 ? f->x + 10 : f->x - 10, f->y + 10, true, -1, -1, hero, kFollowerEffect);
}

// A rise or fall of hp or KI as rising text over the hero; a rise may also play the sound
// and the follower's effect.
struct PointText {
    // Held by reference, so a PointText must not outlive its label; the ones built here last just
    // for the showChange call.
    const std::string& label;
    // Extra distance over the hero's head, added to the hero's height.
    int32_t above;
    int32_t direction;
    int32_t colour;
    // Icon id that the follower must have before a rise shows its effect.
    int32_t followerItem;
};

// Equal values show nothing, and riseShown mutes gains only. With hp going from 100 to 130 the
// text is "+30" and the label; with riseShown false neither branch runs.
void showChange(const std::shared_ptr<Char>& hero, int32_t before, int32_t after, bool riseShown,
                const PointText& kind) {
    const int32_t y = hero->y - hero->height - kind.above;
    if (after > before && riseShown) {
        WorldScreen::addFlyText("+" + std::to_string(after - before) + " " + kind.label, hero->x, y, 0, kind.direction,
                                kind.colour);
        if (auto sound = SoundManager::getInstance()) sound->playSoundA();
        followerEffect(hero, kind.followerItem);
    } else if (after < before) {
        // The operands are swapped so that the number stays positive and the sign comes from the
        // literal: 130 to 100 gives "-30".
        WorldScreen::addFlyText("-" + std::to_string(before - after) + " " + kind.label, hero->x, y, 0, kind.direction,
                                kind.colour);
    }
}

// 4
void loadInfo(NetMessage& message) {
    Char& hero = *Char::getMyChar();
    ByteReader& r = message.reader();
    // These reads follow the wire order. Hp and mp are set silently here, without showChange and
    // without touching shownHp or shownMp.
    hero.gold = r.readInt();
    hero.gems = r.readInt();
    hero.hp = r.readInt();
    hero.mp = r.readInt();
    hero.lockedGems = r.readInt();
}

// 5
void loadHp(NetMessage& message) {
    std::shared_ptr<Char> hero = Char::getMyChar();
    // The old value has to be taken before the next line overwrites it, or the difference would be
    // zero.
    const int32_t before = hero->hp;
    hero->hp = message.reader().readInt();
    // With pkType 4 a gain has no text, sound or follower effect, but a loss is still shown.
    showChange(hero, before, hero->hp, hero->pkType != 4,
               {UiText::hp, 20, -1, BitmapFont::hpColour, kHpFollowerItem});
    WorldScreen::getInstance()->shownHp = hero->hp;
}

// 6: nothing is read while the hero is dead or dying.
void loadMp(NetMessage& message) {
    std::shared_ptr<Char> hero = Char::getMyChar();
    // Both mp and shownMp keep their old values in this state. loadHp has no such test, so hp
    // still changes for a dead hero.
    if (isDeadState(*hero)) return;
    const int32_t before = hero->mp;
    hero->mp = message.reader().readInt();
    showChange(hero, before, hero->mp, true, {UiText::ki, 23, -2, BitmapFont::kiColour, kKiFollowerItem});
    WorldScreen::getInstance()->shownMp = hero->mp;
}

// 19
void boxSort(NetMessage&) { Char::getMyChar()->boxSort(); }

// 20 and 21: the amount moves between the hero's gold and the box; a negative one moves back.
void goldToBox(NetMessage& message) {
    Char& hero = *Char::getMyChar();
    const int32_t v = message.reader().readInt();
    // The sum of both stays the same: gold 500 and box 100 with v = 200 become 300 and 300.
    hero.gold -= v;
    hero.boxInfo += v;
}

void goldFromBox(NetMessage& message) {
    Char& hero = *Char::getMyChar();
    const int32_t v = message.reader().readInt();
    hero.boxInfo -= v;
    hero.gold += v;
}

// -42: each value is stored as soon as it is read.
void mePoints(NetMessage& message) {
    Char& hero = *Char::getMyChar();
    ByteReader& r = message.reader();
    // Widths differ from field to field (int, byte, short, long), so moving or retyping one read
    // shifts all that follow.
    hero.baseHp = r.readInt();
    hero.baseMp = r.readInt();
    hero.baseDamage = r.readInt();
    hero.maxHp = r.readInt();
    hero.maxMp = r.readInt();
    hero.hp = r.readInt();
    hero.mp = r.readInt();
    hero.speed = r.readByte();
    hero.hpStep = r.readByte();
    hero.mpStep = r.readByte();
    hero.damageStep = r.readByte();
    hero.damage = r.readInt();
    hero.defense = r.readInt();
    hero.critPercent = r.readByte();
    hero.potentialPoints = r.readLong();
    hero.upgradeCostFactor = r.readShort();
    hero.baseDefense = r.readShort();
    hero.baseCrit = r.readByte();
    TopNotice::clearNotice();
}

// -41
void levelCaptions(NetMessage& message) {
    Char& hero = *Char::getMyChar();
    ByteReader& r = message.reader();
    const int8_t n = r.readByte();
    // Must come before the cast to size_t, where a negative count would turn into a huge one.
    if (n < 0) throw std::out_of_range("LEVEL CAPTIONS COUNT " + std::to_string(n));
    // Old captions are dropped even when n is 0, which leaves an empty list.
    hero.levelNames.assign(static_cast<size_t>(n), std::string());
    for (std::string& caption : hero.levelNames) caption = r.readUTF();
}

GamePanel& mainPanel() {
    // By the time rewardList calls this, the new list is already stored, so a missing panel stops
    // only the display.
    if (!GameCanvas::panel) throw std::runtime_error("NO PANEL");
    return *GameCanvas::panel;
}

// -76: 0 replaces the list and opens it, 1 marks a reward as taken.
void rewardList(NetMessage& message) {
    Char& hero = *Char::getMyChar();
    ByteReader& r = message.reader();
    const int8_t kind = r.readByte();
    if (kind == 0) {
        const int8_t n = r.readByte();
        // A count of zero or less keeps the old list and opens nothing.
        if (n < 1) return;
        // Slots start as null and are filled one by one. If a read throws midway, the rest stay
        // null, which is why kind 1 tests the entry before using it.
        hero.rewardList.assign(static_cast<size_t>(n), nullptr);
        for (int32_t i = 0; i < n; ++i) {
            auto entry = std::make_shared<TextEntryRecord>();
            // Titles count from 1 while the index sent with kind 1 counts from 0: the entry titled
            // "3. ..." is index 2.
            entry->title = std::to_string(i + 1) + ". " + r.readUTF();
            entry->description = r.readUTF();
            entry->reward = r.readShort();
            entry->done = r.readBoolean();
            entry->claimed = r.readBoolean();
            hero.rewardList[static_cast<size_t>(i)] = entry;
        }
        GamePanel& panel = mainPanel();
        panel.openType9();
        panel.show();
    } else if (kind == 1) {
        // Read as unsigned, so only the upper bound needs a test; an index past the end is
        // ignored.
        const int32_t index = r.readUnsignedByte();
        if (index < static_cast<int32_t>(hero.rewardList.size())) {
            if (const auto& entry = hero.rewardList[static_cast<size_t>(index)]) entry->claimed = true;
        }
    }
}

const SubCommandTable::Rows subRows{{4, &loadInfo},   {5, &loadHp},     {6, &loadMp},
                                    {19, &boxSort},   {20, &goldToBox}, {21, &goldFromBox}};
const MessageHandlerTable::Rows rows{{-42, &mePoints}, {-41, &levelCaptions}, {-76, &rewardList}};

}  // namespace
