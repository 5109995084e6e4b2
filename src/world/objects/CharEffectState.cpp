#include "world/objects/CharEffectState.h"

#include "device/GameMath.h"
#include "world/objects/chars/Char.h"

void CharEffectState::createChar() {
    char_ = std::make_shared<Char>();
    char_->charId = GameMath::random(-999, -800);
    char_->name.clear();
    // Seam: head, body, leg and bag -1 and hp and maxHp 20 once Char carries those fields.
}
