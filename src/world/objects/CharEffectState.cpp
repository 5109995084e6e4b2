/*
 * Each call replaces char_ with a new nameless character at full health, its four part ids set to
 * -1.
 */
#include "world/objects/CharEffectState.h"

#include "device/GameMath.h"
#include "world/objects/chars/Char.h"

void CharEffectState::createChar() {
    char_ = std::make_shared<Char>();
    char_->charId = GameMath::random(-999, -800);
    char_->head = char_->body = char_->leg = char_->bag = -1;
    char_->name.clear();
    char_->hp = char_->maxHp = 20;
}
