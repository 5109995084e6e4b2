// RequestSender's requests that read the hero, the map and the world's objects.
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "handler/GameMessageHandler.h"
#include "ui/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/monsters/Monster.h"

namespace {

// Guards the dereference of list entries while a payload is being written: a null pointer throws
// instead of being read. The result is a reference into the object the shared_ptr owns, so it must
// not outlive that pointer.
template <class T>
const T& present(const std::shared_ptr<T>& object) {
    if (!object) throw std::invalid_argument("missing object in a request");
    return *object;
}

}  // namespace

// Sends nothing while the hero is dead. Otherwise the item is named by its index, and the template
// id is added just when the index is -1: 3 bytes for index 4, 3 + 2 = 5 bytes for index -1.
void RequestSender::useItem(int32_t kind, int32_t where, int8_t index, int32_t templateId) {
    if (Char::getMyChar()->status == Char::STATUS_DEAD) return;
    request(Route::main, -43, [=](ByteWriter& w) {
        w.writeByte(kind);
        w.writeByte(where);
        w.writeByte(index);
        if (index == -1) w.writeShort(templateId);
    });
}

void RequestSender::requestCombine(int8_t action, const Vector<std::shared_ptr<ItemInstance>>& items) {
    request(Route::main, -81, [&](ByteWriter& w) {
        w.writeByte(action);
        // Actions other than 1 consist of the action byte alone, and the item list is then ignored
        // even if it is filled.
        if (action != 1) return;
        w.writeByte(items.size());
        for (const auto& item : items) {
            // The count is already written at this point, so skipping a null entry would leave
            // fewer slots than announced. Throwing keeps count and slots in step.
            if (!item) throw std::invalid_argument("missing item to combine");
            w.writeByte(item->slotIndex);
        }
    });
}

// Puts the wait dialog up first, if there is one, then writes the slots with no count in front.
// That is why null entries can simply be skipped here, unlike in requestCombine.
void RequestSender::requestCommand13(const std::vector<std::shared_ptr<ItemInstance>>& items) {
    if (GameCanvas::messageDialog) GameCanvas::messageDialog->showPleaseWait();
    request(Route::main, 13, [&](ByteWriter& w) {
        for (const auto& item : items)
            if (item) w.writeByte(item->slotIndex);
    });
}

// Reports the hero's position when it differs from the last one sent. The early returns leave
// sentX and sentY untouched, so a move held back by one of them is still seen as a difference on a
// later call.
void RequestSender::charMove() {
    const std::shared_ptr<Char> me = Char::getMyChar();
    if (Char::exitRequested) return;
    if (me->x == me->sentX && me->y == me->sentY) return;
    if (GameMessageHandler::holdMessages) return;
    if (Char::inputLocked) return;   // world input locked: transport, map change, server placement
    if (me->y < 1) return;

    request(
        Route::main, -7,
        [&](ByteWriter& w) {
            // The old y has to be saved before sentY is overwritten; the test at the end of the
            // payload would otherwise compare y with itself and drop it every time.
            const int32_t previousY = me->sentY;
            me->sentX = me->x;
            me->sentY = me->y;
            me->lastSentDir = me->dir;
            me->lastSentStatus = me->status;

            // Pixel coordinates are divided by the tile size to find the tile at the hero's
            // position; a type other than 0 counts as ground.
            if (TileMap::tileTypeAt(me->x / TileMap::tileSize, me->y / TileMap::tileSize) != 0) {
                w.writeByte(0);   // standing on something
            } else {
                w.writeByte(1);   // in the air
                if (me->airMoveCost) {
                    if (!me->hasMount) {
                        // The cost is one hundredth of baseMp in integer division, doubled for
                        // transform 1: baseMp 1250 gives 12, or 24 when transformed, and a baseMp
                        // below 100 costs nothing. A mount avoids the charge altogether.
                        int32_t cost = me->baseMp / 100;
                        if (me->transform == 1) cost *= 2;
                        me->mp -= cost;
                    }
                    // The subtraction can take mp below zero, so it is clamped before anything
                    // else uses it.
                    if (me->mp < 0) me->mp = 0;
                    const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
                    world->airMoveFlag = true;
                    world->airMoveCounter = 0;
                }
            }
            w.writeShort(me->x);
            // The server tells the two forms apart by their length.
            if (me->y != previousY) w.writeShort(me->y);
        },
        [] { ++WorldScreen::moveMessageCount; });
}

// Picks the command from which lists are filled, then writes the matching layout. Monsters alone
// give 54 and characters alone -60, for any kind but 0; both together give 67 for kind 2 and -4
// for kind 1. Kind 0, two empty lists, or both lists with another kind produce no message. The
// tests in create and in the payload body must stay in agreement, or a command would carry the
// wrong layout.
void RequestSender::sendAttack(const Vector<std::shared_ptr<Monster>>& monsters,
                               const Vector<std::shared_ptr<Char>>& chars, int32_t kind) {
    const bool withMonsters = monsters.size() > 0;
    const bool withChars = chars.size() > 0;
    const auto create = [&]() -> std::shared_ptr<NetMessage> {
        if (kind == 0) return nullptr;
        if (withMonsters && withChars) {
            if (kind == 2) return std::make_shared<NetMessage>(67);
            if (kind == 1) return std::make_shared<NetMessage>(-4);
            return nullptr;
        }
        if (withMonsters) return std::make_shared<NetMessage>(54);
        if (withChars) return std::make_shared<NetMessage>(-60);
        return nullptr;
    };
    build(Route::main, create, [&](ByteWriter& w) {
        if (withMonsters && withChars) {
            // The mixed form needs the monster count to show where the character ids begin. The
            // ids then fill the rest of the payload, so they have no count of their own.
            w.writeByte(monsters.size());
            for (const auto& m : monsters) w.writeByte(present(m).mobId);
            for (const auto& c : chars) w.writeInt(present(c).charId);
        } else if (withMonsters) {
            for (const auto& m : monsters) {
                const Monster& monster = present(m);
                if (monster.isSummoned) {
                    // A pet's id is its owner's character id: it needs the full int.
                    w.writeByte(-1);
                    w.writeInt(monster.mobId);
                } else {
                    w.writeByte(monster.mobId);
                }
            }
        } else {
            for (const auto& c : chars) w.writeInt(present(c).charId);
        }
    });
}
