// Stand-ins of the monster's fight operations until its fights are built; they report their calls.
#include "handler/HandlerSeam.h"
#include "world/objects/monsters/Monster.h"

void Monster::setAttackTargetChar(const std::shared_ptr<Char>& target) {
    HandlerSeam::note("Monster.setAttackTargetChar", {this, target});
}

void Monster::setAttackTargetMonster(const std::shared_ptr<Monster>& target) {
    HandlerSeam::note("Monster.setAttackTargetMonster", {this, target});
}

// The fall and its speeds come with the monster's update; the state is set here already.
void Monster::startDie() {
    status = STATUS_DYING;
    hp = 0;
    isKilled = true;
    HandlerSeam::note("Monster.startDie", {this});
}
