#pragma once
// Will hold template 70's two bodies, fly-off, landing and four attack kinds.
#include "world/objects/monsters/Monster.h"

class EffectMonster : public Monster {};
