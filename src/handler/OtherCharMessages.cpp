// Sub-commands about the other characters on the map: points, parts, speed, a fresh record,
// a reappearance, fight modes (the hero's too) and the server's action list about the focused
// character.
#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "handler/GameMessageHandler.h"
#include "handler/SubCommandFamily.h"
#include "net/NetMessage.h"
#include "panel/EffectObjectB.h"
#include "panel/GamePanel.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/TopNotice.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/monsters/Monster.h"

namespace {

constexpr int32_t kCharActionId = 11115;
constexpr int32_t kCountdownMap = 130;

// The character the sub-command names; none stops it before the rest is read.
std::shared_ptr<Char> named(NetMessage& message) { return WorldScreen::findCharacter(message.reader().readInt()); }

// Each value is stored as it is read, so a payload that ends between the two leaves new points
// beside the old maximum.
void readPoints(ByteReader& r, Char& c) {
    c.hp = r.readInt();
    c.maxHp = r.readInt();
}

// Twelve bytes in wire order: two ints, then two shorts. Sub-command 13 is just this block, while
// 10 to 12 carry one more short after it.
void readRegen(ByteReader& r, Char& c) {
    readPoints(r, c);
    c.hpRegen = r.readShort();
    c.mpRegen = r.readShort();
}

// 7 PLAYER_LOAD_ALL
void loadAll(NetMessage& message) {
    const std::shared_ptr<Char> c = named(message);
    if (!c) return;
    // The clan id stands ahead of the player record, so it has to be consumed before
    // readPlayerRecord takes over the reader.
    c->clanId = message.reader().readInt();
    if (c->clanId == -2) c->specialAura = true;
    GameMessageHandler::readPlayerRecord(*c, message);
}

// 8 PLAYER_SPEED
void speed(NetMessage& message) {
    const std::shared_ptr<Char> c = named(message);
    if (!c) return;
    c->speed = message.reader().readByte();
}

// 9 PLAYER_HP
void hp(NetMessage& message) {
    const std::shared_ptr<Char> c = named(message);
    if (!c) return;
    readPoints(message.reader(), *c);
}

// 10, 11, 12: the points, then one body part; -1 takes the race's default.
template <int32_t Char::*Part, void (Char::*RaceDefault)()>
void part(NetMessage& message) {
    const std::shared_ptr<Char> c = named(message);
    if (!c) return;
    ByteReader& r = message.reader();
    // The points come first on the wire; skipping them would make the part number come out of the
    // hp bytes.
    readRegen(r, *c);
    (*c).*Part = r.readShort();
    // The default is applied after the store, so the race method runs with -1 already in the
    // field.
    if ((*c).*Part == -1) ((*c).*RaceDefault)();
}

// 13 PLAYER_REGEN
void regen(NetMessage& message) {
    const std::shared_ptr<Char> c = named(message);
    if (!c) return;
    readRegen(message.reader(), *c);
}

// 14 PLAYER_LOAD_HP
void loadHp(NetMessage& message) {
    const std::shared_ptr<Char> c = named(message);
    if (!c) return;
    ByteReader& r = message.reader();
    c->hp = r.readInt();
    // This byte is always present between the points and the maximum, so it is read even when no
    // effect is to be played.
    if (r.readByte() == 1) {
        EffectObjectB::createEffect(11, *c, 5);
        EffectObjectB::createEffect(104, *c, 4);
    }
    // The server may leave the maximum out.
    try {
        // The read throws before the assignment happens, so without the four bytes maxHp keeps its
        // old value while the new hp and the effects stay.
        c->maxHp = r.readInt();
    } catch (const std::exception&) {
    }
}

// 15 PLAYER_APPEAR
void appear(NetMessage& message) {
    const std::shared_ptr<Char> c = named(message);
    if (!c) return;
    ByteReader& r = message.reader();
    readPoints(r, *c);
    c->x = r.readShort();
    c->y = r.readShort();
    c->statusTick = 3;
    c->status = Char::STATUS_STAND;
    EffectObjectB::createEffect(109, *c, 2);
}

// 35 UPDATE_TYPE_PK
void updateTypePk(NetMessage& message) {
    ByteReader& r = message.reader();
    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
    const std::shared_ptr<Char> hero = Char::getMyChar();
    const int32_t charId = r.readInt();
    // Tested before the character is looked up: on this map the countdown starts even when the id
    // matches nobody.
    if (TileMap::mapId == kCountdownMap) world->startCountdown();
    if (charId == hero->charId) {
        hero->pkType = r.readByte();
        if (WorldScreen::isInSpecialMap() && hero->pkType != 0) world->startCountdown();
        hero->npcFocus = nullptr;
        // The monster focus survives the hero's mode change only if it can still be targeted under
        // the new mode, which is why pkType is stored first.
        if (!world->canTarget(hero->mobFocus)) hero->mobFocus = nullptr;
        hero->itemFocus = nullptr;
    } else if (const std::shared_ptr<Char> c = WorldScreen::findCharacter(charId)) {
        c->pkType = r.readByte();
        if (c->isInSpecialState()) hero->charFocus = c;
    }
    // Runs after the new mode is stored, whoever it was for. One character sharing the hero's
    // non-zero mode is enough, so the loop stops there: hero 3 and another 3 drop the focuses,
    // while a hero at 0 matches nobody because zeros are skipped.
    for (int32_t i = 0; i < WorldScreen::charList.size(); ++i) {
        const std::shared_ptr<Char> other = WorldScreen::charList.elementAt(i);
        if (!other || other->pkType == 0 || other->pkType != hero->pkType) continue;
        // A summoned monster is the one target that stays in focus here.
        if (!hero->mobFocus || !hero->mobFocus->isSummoned) hero->mobFocus = nullptr;
        hero->npcFocus = nullptr;
        hero->itemFocus = nullptr;
        break;
    }
}

// 63 PLAYER_MENU
void playerMenu(NetMessage& message) {
    ByteReader& r = message.reader();
    // The byte is signed: 200 would arrive as -56 and end the command like an empty list.
    const int32_t n = r.readByte();
    if (n < 1) return;
    const std::shared_ptr<Char> focus = Char::getMyChar()->charFocus;
    if (!focus) return;
    const std::shared_ptr<GamePanel> panel = GameCanvas::panel;
    if (!panel) throw std::runtime_error("no game panel");
    TopNotice::showNotice();
    for (int32_t i = 0; i < n; ++i) {
        const std::string label = r.readUTF();
        const std::string hint = r.readUTF();
        const int16_t value = r.readShort();
        focus->actionValue = value;
        // Each command keeps its own value; actionValue ends as the last one's.
        auto command = std::make_shared<Command>(label, kCharActionId, std::any(WorldScreen::CharAction{focus, value}));
        command->detail = hint;
        panel->charMenuCommands.addElement(command);
    }
    TopNotice::clearNotice();
    panel->layoutCharMenuList();
}

// The three part rows share one template; each pairs the field to fill with the race method that
// replaces a -1 in that same field.
const SubCommandTable::Rows rows{{7, &loadAll},
                                 {8, &speed},
                                 {9, &hp},
                                 {10, &part<&Char::headDefault, &Char::clearForRace0>},
                                 {11, &part<&Char::body, &Char::applyRaceDefault2>},
                                 {12, &part<&Char::leg, &Char::applyRaceDefault1>},
                                 {13, &regen},
                                 {14, &loadHp},
                                 {15, &appear},
                                 {35, &updateTypePk},
                                 {63, &playerMenu}};

}  // namespace
