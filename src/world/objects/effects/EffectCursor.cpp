/*
 * Resolves a cursor's current frame to an image id, throwing on bad state instead of returning a
 * default.
 */
#include "world/objects/effects/EffectCursor.h"

#include <stdexcept>
#include <string>

#include "world/objects/IntTriple.h"
#include "world/objects/effects/EffectDef.h"

int32_t EffectCursor::getFrameImageId() const {
    if (!def) throw std::out_of_range("effect cursor without a definition");
    // A null entry within the range throws too; the bounds are tested before indexing.
    if (frame < 0 || frame >= static_cast<int32_t>(def->frames.size()) || !def->frames[static_cast<size_t>(frame)])
        throw std::out_of_range("effect cursor frame " + std::to_string(frame));
    return def->frames[static_cast<size_t>(frame)]->imageId;
}
