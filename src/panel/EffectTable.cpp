/*
 * Defines the shared effect list that addEffect appends to.
 */
#include "panel/EffectTable.h"

Vector<std::shared_ptr<EffectTemplate>> EffectTable::effects;
