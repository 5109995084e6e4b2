#pragma once
// Will hold a boss-flagged monster with a server frame table.
#include "world/objects/monsters/Monster.h"

class MonsterVariantB : public Monster {};
