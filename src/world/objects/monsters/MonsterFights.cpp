// Stand-ins of the monster's fight operations until its fights are built.
#include "handler/HandlerSeam.h"
#include "world/objects/monsters/Monster.h"

void Monster::setAttackTargetChar(const std::shared_ptr<Char>& target) {
    HandlerSeam::note("Monster.setAttackTargetChar", {this, target});
}

void Monster::setAttackTargetMonster(const std::shared_ptr<Monster>& target) {
    HandlerSeam::note("Monster.setAttackTargetMonster", {this, target});
}

void Monster::startDie() { HandlerSeam::note("Monster.startDie", {this}); }
