#pragma once
// A character with its own effect frames (the server's clan id -100). Will hold those frames
// and their actions.
#include "world/objects/chars/Char.h"

class EffectCharacter : public Char {};
