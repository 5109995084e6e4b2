#pragma once
// Will hold template 71's own effect data, frame tables and boss states.
#include "world/objects/monsters/Monster.h"

class BigMonster : public Monster {};
