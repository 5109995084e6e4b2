#pragma once
// What the map handlers share: the lookups the server's ids and indexes go through.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"
#include "world/objects/monsters/Monster.h"

namespace maphandler {

// The own character when the id is its own, else the character of that id in the list.
inline std::shared_ptr<Char> findOwnFirst(int32_t charId) {
    std::shared_ptr<Char> me = Char::getMyChar();
    if (me->charId == charId) return me;
    return WorldScreen::findCharacter(charId);
}

// The monster at a server index of the monster list; none past either end.
inline std::shared_ptr<Monster> monsterAt(int32_t index) { return WorldScreen::getNpc(index); }

// The monster at a server index that the command cannot do without.
inline Monster& requireMonster(int32_t index) {
    std::shared_ptr<Monster> m = monsterAt(index);
    if (!m) throw std::out_of_range("no monster at index " + std::to_string(index));
    return *m;
}

}  // namespace maphandler
