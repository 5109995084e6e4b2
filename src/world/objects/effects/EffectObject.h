#pragma once
// Base of the short-lived objects drawn in and over the world (darts, effect-definition
// animations, speech popups). An object lives while it is a member of one of the six lists
// and ends by taking itself out.
#include <memory>

#include "device/Vector.h"

class GraphicsContext;

class EffectObject {
public:
    using List = Vector<std::shared_ptr<EffectObject>>;

    static List worldEffects;      // WorldEffect; ticked last, painted by the panel's world view
    static List effects;           // darts, panel effects, popups; the world paints all but popups
    static List pendingRemovals;   // to leave `effects` at the start of the next world tick
    static List overlayEffects;    // painted last by the world
    static List detailEffects;     // painted by the world unless in low-graphics mode
    static List tickedEffects;     // ticked, never painted

    EffectObject() = default;
    virtual ~EffectObject() = default;
    virtual void update() {}
    virtual void paint(GraphicsContext& /*g*/) {}

    // The world screen's effect stage: drain pendingRemovals, then update the five ticked lists.
    static void updateWorldLists();
    // The world frame's pass, in map coordinates: effects (not popups), detailEffects, overlayEffects.
    static void paintWorldLists(GraphicsContext& g);
    // The canvas overlay pass: the popups of `effects` except the two the canvas paints itself.
    static void paintPopups(GraphicsContext& g, const EffectObject* skipA, const EffectObject* skipB);
    // The panel's world view: worldEffects with the context moved by the negated camera position.
    static void paintWorldEffects(GraphicsContext& g, int32_t cameraX, int32_t cameraY);
    // WorldScreen.clearWorldLists: every list but pendingRemovals.
    static void clearWorldLists();

protected:
    // Takes this object out of the list (the first member that is it).
    void leave(List& list);
};
