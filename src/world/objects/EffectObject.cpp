#include "world/objects/EffectObject.h"

Vector<std::shared_ptr<EffectObject>> EffectObject::effectList;
Vector<std::shared_ptr<EffectObject>> EffectObject::effectList2;
