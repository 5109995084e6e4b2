/*
 * Defines the shared effect lists, which start empty and keep their effects alive through shared
 * pointers.
 */
#include "world/objects/EffectObject.h"

Vector<std::shared_ptr<EffectObject>> EffectObject::effectList;
Vector<std::shared_ptr<EffectObject>> EffectObject::effectList2;
Vector<std::shared_ptr<EffectObject>> EffectObject::backList;
Vector<std::shared_ptr<EffectObject>> EffectObject::decorList;
Vector<std::shared_ptr<EffectObject>> EffectObject::frontList;
