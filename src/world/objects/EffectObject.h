#pragma once
// Base of timed world effects; the world screen updates both lists every tick.
// Minimal until the effects are built.
#include <memory>

#include "device/Vector.h"

class GraphicsContext;

class EffectObject {
public:
    static Vector<std::shared_ptr<EffectObject>> effectList;
    static Vector<std::shared_ptr<EffectObject>> effectList2;
    // The world frame's layers: behind the NPCs, decoration (dropped in low graphics) and in front.
    static Vector<std::shared_ptr<EffectObject>> backList, decorList, frontList;

    EffectObject() = default;
    virtual ~EffectObject() = default;
    virtual void update() {}
    virtual void paint(GraphicsContext& /*g*/) {}
};
