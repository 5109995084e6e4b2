#pragma once
// Will hold template 72's own effect data, frame tables and boss states.
#include "world/objects/monsters/Monster.h"

class MonsterVariantC : public Monster {};
