/*
 * Keeps the shared lists that own the short-lived world objects and runs their update and paint
 * passes. Each tick first drains the queued removals and then updates the lists in a fixed order;
 * painting is split into separate passes, so one list can be drawn partly by the world and partly
 * by the canvas.
 */
#include "world/objects/effects/EffectObject.h"

#include "gfx/GraphicsContext.h"
#include "ui/ChatPopup.h"
#include "ui/GameCanvas.h"

EffectObject::List EffectObject::worldEffects;
EffectObject::List EffectObject::effects;
EffectObject::List EffectObject::pendingRemovals;
EffectObject::List EffectObject::overlayEffects;
EffectObject::List EffectObject::detailEffects;
EffectObject::List EffectObject::tickedEffects;

namespace {

// A null pointer counts as no popup.
bool isPopup(const EffectObject* e) { return dynamic_cast<const ChatPopup*>(e) != nullptr; }

// By index with the size read before each step: members appended during the walk are updated
// in it. The element is held for its own call, since it may leave the list meanwhile.
void updateAll(const EffectObject::List& list) {
    for (int32_t i = 0; i < list.size(); ++i) {
        if (const std::shared_ptr<EffectObject> e = list.elementAt(i)) e->update();
    }
}

template <class Pick>
void paintAll(const EffectObject::List& list, GraphicsContext& g, Pick&& pick) {
    for (int32_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<EffectObject> e = list.elementAt(i);
        if (e && pick(e.get())) e->paint(g);
    }
}

bool any(const EffectObject*) { return true; }

}  // namespace

void EffectObject::updateWorldLists() {
    // Draining comes before the updates, so a queued object gets no further update through
    // effects. Walking backwards keeps the indexes still to be visited valid while entries are
    // taken out.
    for (int32_t i = pendingRemovals.size() - 1; i >= 0; --i) {
        const std::shared_ptr<EffectObject> e = pendingRemovals.elementAt(i);
        effects.removeElement(e);
        pendingRemovals.removeElement(e);
    }
    updateAll(effects);
    updateAll(overlayEffects);
    updateAll(detailEffects);
    updateAll(tickedEffects);
    updateAll(worldEffects);
}

void EffectObject::paintWorldLists(GraphicsContext& g) {
    paintAll(effects, g, [](const EffectObject* e) { return !isPopup(e); });
    if (!GameCanvas::lowGraphics) paintAll(detailEffects, g, any);
    paintAll(overlayEffects, g, any);
}

void EffectObject::paintPopups(GraphicsContext& g, const EffectObject* skipA, const EffectObject* skipB) {
    // paintAll passes on no null members, so a null skip argument excludes nothing.
    paintAll(effects, g, [&](const EffectObject* e) { return e != skipA && e != skipB && isPopup(e); });
}

void EffectObject::paintWorldEffects(GraphicsContext& g, int32_t cameraX, int32_t cameraY) {
    g.translate(-cameraX, -cameraY);
    paintAll(worldEffects, g, any);
    // Undoes the first move, leaving later drawing with the context's previous origin.
    g.translate(cameraX, cameraY);
}

void EffectObject::clearWorldLists() {
    effects.removeAllElements();
    detailEffects.removeAllElements();
    overlayEffects.removeAllElements();
    tickedEffects.removeAllElements();
    worldEffects.removeAllElements();
}

void EffectObject::leave(List& list) {
    for (int32_t i = 0; i < list.size(); ++i) {
        // Compares identity, not content. The list may hold the last reference to this object, so
        // the function returns at once after the removal; updateAll keeps its own reference during
        // update.
        if (list.elementAt(i).get() == this) {
            list.removeElementAt(i);
            return;
        }
    }
}
